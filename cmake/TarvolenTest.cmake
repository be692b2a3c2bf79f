# tarvolen_add_test(NAME [UNIT] [X11] SOURCES ... LIBS ...): one QtTest
# executable that ctest runs headless, with temporary XDG folders of its own.
#
# Each test carries one label, with a time-out far above its time on a
# loaded machine under the sanitizers:
#   unit         no window at all (UNIT)                   2 minutes
#   window       windows and controls                      5 minutes
#   reliability  tests/reliability: faults, kills, soak    20 minutes
# With X11 the test runs twice more on a real X server: once bare, once under
# a window manager (NAME_x11, NAME_x11_wm).

# Qt Test gives each test its source and build folders for QFINDTESTDATA,
# which no test uses; the paths differ from folder to folder and would keep
# the tests from sharing one precompiled header.
get_target_property(test_definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
list(FILTER test_definitions EXCLUDE REGEX "^QT_TESTCASE_")
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${test_definitions}")

function(tarvolen_add_test name)
    cmake_parse_arguments(ARG "UNIT;X11" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test tarvolen_testsupport ${ARG_LIBS})
    if(TARGET tarvolen_testpch)
        target_precompile_headers(${name} REUSE_FROM tarvolen_testpch)
    endif()

    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    if(ARG_UNIT)
        set(label unit)
        set(timeout 120)
    elseif(folder STREQUAL "reliability")
        set(label reliability)
        set(timeout 1200)
    else()
        set(label window)
        set(timeout 300)
    endif()

    set(runner ${PROJECT_SOURCE_DIR}/cmake/run-test.sh)
    set(tests ${name})
    add_test(NAME ${name} COMMAND ${runner} $<TARGET_FILE:${name}>)
    if(ARG_X11)
        add_test(NAME ${name}_x11 COMMAND ${runner} --x11 $<TARGET_FILE:${name}>)
        add_test(NAME ${name}_x11_wm COMMAND ${runner} --x11 --wm $<TARGET_FILE:${name}>)
        list(APPEND tests ${name}_x11 ${name}_x11_wm)
    endif()
    set_tests_properties(${tests} PROPERTIES LABELS ${label} TIMEOUT ${timeout})
endfunction()
