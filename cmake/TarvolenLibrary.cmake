# tarvolen_expose(TARGET): TARGET, and whatever links it, may include the
# headers among TARGET's sources, by their path from the source root
# ("ui/files.h"). Each target gets an include root of its own in the build
# tree that holds links to those headers and nothing else, so a library sees
# the headers of the libraries it links and no others, not even those of a
# library in the same folder: including a header of a library it does not
# link fails to build. A header that two libraries share (a plugin's
# interface) is listed in the sources of both.
function(tarvolen_expose target)
    set(root ${PROJECT_BINARY_DIR}/include/targets/${target})
    # Made anew at every configure, so that a header dropped from the
    # sources is no longer visible either.
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root})
    get_target_property(sources ${target} SOURCES)
    get_target_property(folder ${target} SOURCE_DIR)
    set(exposed FALSE)
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.h$")
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} NORMALIZE OUTPUT_VARIABLE header)
        cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${header} NORMALIZE inside)
        if(NOT inside)
            message(FATAL_ERROR "${target}: ${source} lies outside the sources")
        endif()
        cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
        get_filename_component(parent ${root}/${relative} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${header} ${root}/${relative} SYMBOLIC)
        set(exposed TRUE)
    endforeach()
    if(NOT exposed)
        message(FATAL_ERROR "${target} lists no header to expose")
    endif()
    tarvolen_include_root(${target} ${root})
endfunction()

# tarvolen_expose_folder(TARGET FOLDER): TARGET, and whatever links it, may
# include every header of FOLDER ("tests/support/files.h"). For the tests,
# whose headers are shared between folders; the game's libraries use
# tarvolen_expose.
function(tarvolen_expose_folder target folder)
    set(root ${PROJECT_BINARY_DIR}/include/folders/${folder})
    set(link ${root}/${folder})
    if(NOT IS_SYMLINK ${link})
        get_filename_component(parent ${link} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
    endif()
    tarvolen_include_root(${target} ${root})
endfunction()

function(tarvolen_include_root target root)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
