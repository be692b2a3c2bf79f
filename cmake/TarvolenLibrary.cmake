# tarvolen_expose(TARGET FOLDER): TARGET, and whatever links it, may include
# "FOLDER/..." headers. Each folder gets an include root of its own in the
# build tree that holds nothing but a link to it, so a library sees the
# folders of the libraries it links and no others: including a header of a
# library it does not link fails to build.
function(tarvolen_expose target folder)
    set(root ${PROJECT_BINARY_DIR}/include/${folder})
    set(link ${root}/${folder})
    if(NOT IS_SYMLINK ${link})
        get_filename_component(parent ${link} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
