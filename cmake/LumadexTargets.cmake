# Helpers shared by every folder's CMakeLists.txt.

# lumadex_library(<name> SOURCES ... [LIBS ...])
# A static library for one source folder; its headers are included as "folder/File.h".
function(lumadex_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# lumadex_test(<name> LABEL <label> SOURCES ... [LIBS ...] [X11] [ENV ...])
# A GoogleTest executable whose cases are registered with CTest under <label>. Suites that need
# no real display run on Qt's offscreen platform; X11 suites use the display the test script
# provides.
function(lumadex_test name)
    cmake_parse_arguments(ARG "X11" "LABEL" "SOURCES;LIBS;ENV" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock lumadex_testsupport)
    set(env ${ARG_ENV})
    if(NOT ARG_X11)
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    else()
        list(APPEND env "QT_QPA_PLATFORM=xcb")
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS "${ARG_LABEL}" ENVIRONMENT "${env}" TIMEOUT 300)
endfunction()
