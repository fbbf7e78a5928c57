# Web page capture. lumadex_webcapture is part of the main program and links
# no web engine; the page itself is rendered by the lumadex-web-snapshot helper, the only
# program that links Qt WebEngine.
lumadex_library(lumadex_webcapture
    SOURCES
        URLCaptureService.cpp
        WebSnapshotProtocol.cpp
    LIBS lumadex_capture Qt6::Core Qt6::Gui Qt6::Concurrent nlohmann_json::nlohmann_json)

find_package(Qt6 REQUIRED COMPONENTS WebEngineCore WebEngineWidgets)

# The page renderer, shared by the helper and its test build.
add_library(lumadex_websnapshot STATIC
    PublicRequestInterceptor.cpp
    WebSnapshotSession.cpp)
target_link_libraries(lumadex_websnapshot PUBLIC
    lumadex_webcapture Qt6::Widgets Qt6::WebEngineCore Qt6::WebEngineWidgets)

add_executable(lumadex-web-snapshot WebSnapshotMain.cpp)
target_link_libraries(lumadex-web-snapshot PRIVATE lumadex_websnapshot)
set_target_properties(lumadex-web-snapshot PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# A test build of the helper that accepts --test-map-host NAME=LOOPBACK-ADDRESS, so tests can
# serve pages from a loopback server under a name the checks take for public. Never installed;
# the shipped helper has no such option.
if(LUMADEX_BUILD_TESTS)
    add_executable(lumadex-web-snapshot-testing WebSnapshotMain.cpp)
    target_compile_definitions(lumadex-web-snapshot-testing PRIVATE LUMADEX_WEB_SNAPSHOT_TEST_HOOKS)
    target_link_libraries(lumadex-web-snapshot-testing PRIVATE lumadex_websnapshot)
endif()
