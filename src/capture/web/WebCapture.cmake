# Web page capture. lumadex_webcapture is part of the main program and links
# no web engine; the page itself is rendered by the lumadex-web-snapshot helper, the only
# program that links Qt WebEngine. Included from the capture folder: paths are relative to it.
lumadex_library(lumadex_webcapture
    SOURCES
        web/URLCaptureService.cpp
        web/WebSnapshotProtocol.cpp
    LIBS lumadex_capture Qt6::Core Qt6::Gui Qt6::Concurrent nlohmann_json::nlohmann_json)

# The helper's forward proxy: every connection a captured page makes goes through it.
lumadex_library(lumadex_webproxy
    SOURCES
        web/ForwardProxyOptions.cpp
        web/HttpProxyHeads.cpp
        web/ProxyConnection.cpp
        web/PublicForwardProxy.cpp
        web/RememberingHostResolver.cpp
        web/WebEngineFlags.cpp
    LIBS lumadex_capture Qt6::Network Qt6::Concurrent)

find_package(Qt6 REQUIRED COMPONENTS WebEngineCore WebEngineWidgets)

# The page renderer, shared by the helper and its test build.
add_library(lumadex_websnapshot STATIC
    web/PublicRequestInterceptor.cpp
    web/WebSnapshotSession.cpp)
target_link_libraries(lumadex_websnapshot PUBLIC
    lumadex_webcapture lumadex_webproxy Qt6::Widgets Qt6::WebEngineCore Qt6::WebEngineWidgets)

add_executable(lumadex-web-snapshot web/WebSnapshotMain.cpp)
target_link_libraries(lumadex-web-snapshot PRIVATE lumadex_websnapshot)
set_target_properties(lumadex-web-snapshot PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# A test build of the helper that accepts --test-map-host NAME=127.0.0.1: the checks take NAME
# for public and the proxy connects it to the loopback server, so tests can serve pages under
# it. Never installed; the shipped helper has no such option.
if(LUMADEX_BUILD_TESTS)
    add_executable(lumadex-web-snapshot-testing web/WebSnapshotMain.cpp)
    target_compile_definitions(lumadex-web-snapshot-testing PRIVATE LUMADEX_WEB_SNAPSHOT_TEST_HOOKS)
    target_link_libraries(lumadex-web-snapshot-testing PRIVATE lumadex_websnapshot)
endif()
