# Helpers shared by every folder's CMakeLists.txt.

# lumadex_library(<name> SOURCES ... [LIBS ...])
# A static library for one source folder; its headers are included as "folder/File.h".
function(lumadex_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# lumadex_test(<name> LABEL <label> SOURCES ... [LIBS ...] [X11] [SUFFIX s] [ENV ...]
#              [PROCESSORS n])
# A GoogleTest executable whose cases are registered with CTest under <label>. Suites that need
# no real display run on Qt's offscreen platform; X11 suites use the display the test script
# provides. SUFFIX tells apart the CTest names of a second registration of the same cases.
# PROCESSORS reserves that many of `ctest -j`'s slots for each case (at most all of them): for a
# case that races one of the program's own time-outs, so that other tests cannot crowd it out.
function(lumadex_test name)
    cmake_parse_arguments(ARG "X11" "LABEL;SUFFIX;PROCESSORS" "SOURCES;LIBS;ENV" ${ARGN})
    if(NOT ARG_PROCESSORS)
        set(ARG_PROCESSORS 1)
    endif()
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
        TEST_SUFFIX "${ARG_SUFFIX}"
        PROPERTIES LABELS "${ARG_LABEL}" TIMEOUT 300 PROCESSORS ${ARG_PROCESSORS})
    lumadex_test_environment(${name} "${env}")
endfunction()

# lumadex_test_environment(<test program> <NAME=value list>)
# Sets the environment of every test discovered in the program. It is set by a file of our own,
# read after the discovered tests: handed through the discovery's PROPERTIES, a list lost every
# value after the first (they became property names), so a suite's ENV never reached it.
function(lumadex_test_environment name env)
    set(environment_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake")
    file(WRITE "${environment_file}"
        "if(${name}_TESTS)\n"
        "    set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT \"${env}\")\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${environment_file}")
endfunction()
