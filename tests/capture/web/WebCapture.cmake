# Web page capture, paste and import. Included from the capture tests: paths are relative to them.
lumadex_test(lumadex_webcapture_tests LABEL capture
    SOURCES
        web/PublicURLValidatorTest.cpp
        web/WebSnapshotProtocolTest.cpp
    LIBS lumadex_webcapture Qt6::Network)

# The web page helper's forward proxy against loopback servers, and what it reads and writes.
lumadex_test(lumadex_webproxy_tests LABEL capture
    SOURCES
        web/HttpProxyHeadsTest.cpp
        web/PublicForwardProxyTest.cpp
        web/RememberingHostResolverTest.cpp
        web/LoopbackHttpServer.cpp
    LIBS lumadex_webproxy Qt6::Network)

# Loads pages from loopback servers through the test build of the web page helper.
lumadex_test(lumadex_urlcapture_tests LABEL capture
    SOURCES
        web/URLCaptureServiceTest.cpp
        web/LoopbackHttpServer.cpp
    LIBS lumadex_webcapture lumadex_webproxy Qt6::Network)
target_compile_definitions(lumadex_urlcapture_tests PRIVATE
    LUMADEX_WEB_SNAPSHOT_TESTING="$<TARGET_FILE:lumadex-web-snapshot-testing>"
    LUMADEX_WEB_SNAPSHOT="$<TARGET_FILE:lumadex-web-snapshot>")
add_dependencies(lumadex_urlcapture_tests lumadex-web-snapshot-testing lumadex-web-snapshot)

# The coordinator's web page and open-image commands, with doubles and with the real helper.
lumadex_test(lumadex_webpage_command_tests LABEL capture
    SOURCES
        WebPageCommandTest.cpp
        web/LoopbackHttpServer.cpp
    LIBS lumadex_webcapture Qt6::Network)
target_compile_definitions(lumadex_webpage_command_tests PRIVATE
    LUMADEX_WEB_SNAPSHOT_TESTING="$<TARGET_FILE:lumadex-web-snapshot-testing>")
add_dependencies(lumadex_webpage_command_tests lumadex-web-snapshot-testing)
