# tarvolen_add_test(NAME [X11] SOURCES ... LIBS ...): one QtTest executable
# that ctest runs headless, with temporary XDG folders of its own. With X11
# it runs twice more on a real X server: once bare, once under a window
# manager (NAME_x11, NAME_x11_wm).
function(tarvolen_add_test name)
    cmake_parse_arguments(ARG "X11" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
    set(runner ${PROJECT_SOURCE_DIR}/cmake/run-test.sh)
    add_test(NAME ${name} COMMAND ${runner} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES TIMEOUT 300)
    if(ARG_X11)
        add_test(NAME ${name}_x11 COMMAND ${runner} --x11 $<TARGET_FILE:${name}>)
        add_test(NAME ${name}_x11_wm COMMAND ${runner} --x11 --wm $<TARGET_FILE:${name}>)
        set_tests_properties(${name}_x11 ${name}_x11_wm PROPERTIES TIMEOUT 300)
    endif()
endfunction()
