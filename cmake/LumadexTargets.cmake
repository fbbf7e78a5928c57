# Helpers shared by every folder's CMakeLists.txt.

# lumadex_library(<name> SOURCES ... [LIBS ...])
# A static library for one source folder; its headers are included as "folder/File.h".
function(lumadex_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# lumadex_test_environment(<out> [NAME=value])
# The property pair that adds one variable to a discovered test's environment. Discovered tests
# receive their properties as one flat list in which a second ENVIRONMENT entry would be read as
# a property name and silently dropped, so each test takes the platform through ENVIRONMENT and
# at most one further variable through ENVIRONMENT_MODIFICATION.
function(lumadex_test_environment out)
    list(LENGTH ARGN count)
    if(count GREATER 1)
        message(FATAL_ERROR "A test takes at most one ENV variable, got: ${ARGN}")
    endif()
    set(pair "")
    if(count EQUAL 1)
        string(REGEX REPLACE "^([^=]+)=" "\\1=set:" modification "${ARGN}")
        set(pair ENVIRONMENT_MODIFICATION "${modification}")
    endif()
    set(${out} ${pair} PARENT_SCOPE)
endfunction()

# lumadex_test(<name> LABEL <label> SOURCES ... [LIBS ...] [X11] [ENV ...])
# A GoogleTest executable whose cases are registered with CTest under <label>. Suites that need
# no real display run on Qt's offscreen platform; X11 suites use the display the test script
# provides.
function(lumadex_test name)
    cmake_parse_arguments(ARG "X11" "LABEL" "SOURCES;LIBS;ENV" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock lumadex_testsupport)
    if(NOT ARG_X11)
        set(platform "QT_QPA_PLATFORM=offscreen")
    else()
        set(platform "QT_QPA_PLATFORM=xcb")
    endif()
    lumadex_test_environment(extra ${ARG_ENV})
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS "${ARG_LABEL}" ENVIRONMENT "${platform}" ${extra} TIMEOUT 300)
endfunction()
