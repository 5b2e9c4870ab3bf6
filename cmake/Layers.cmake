# Every product folder is one layer: a target of its own that publishes only its
# own headers, so a file reaches another folder's headers only through a link.
# Includes name the folder from the top of the tree ("fileio/ReplaceFile.h"),
# or a header of the same folder by its bare name.
#
# vorlentia_layer(<target>) publishes the headers of the current CMakeLists.txt's
# folder: the target's include folder holds, under that folder's path, one link
# to each of them. Only the headers directly in the folder: a subfolder with a
# target of its own ("generator/athena") is reached only by linking that target. The layer graph (folder, targets, linked folders) goes to
# layers.txt in the build folder, which the include check reads.

set_property(GLOBAL PROPERTY VORLENTIA_LAYERS "")

function(vorlentia_layer target)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    # Made afresh, so that a header removed from the folder goes from here too.
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root}/${folder})
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
         ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    foreach(header IN LISTS headers)
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${folder}/${header} SYMBOLIC)
    endforeach()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    elseif(type STREQUAL "EXECUTABLE")
        target_include_directories(${target} PRIVATE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
    set_property(GLOBAL APPEND PROPERTY VORLENTIA_LAYERS ${target})
endfunction()

# The folders each layer target links directly, by folder name.
function(vorlentia_write_layers)
    get_property(targets GLOBAL PROPERTY VORLENTIA_LAYERS)
    set(lines "")
    foreach(target IN LISTS targets)
        get_target_property(dir ${target} SOURCE_DIR)
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
        else()
            get_target_property(links ${target} LINK_LIBRARIES)
        endif()
        set(linked "")
        foreach(link IN LISTS links)
            if(link IN_LIST targets)
                get_target_property(linkdir ${link} SOURCE_DIR)
                file(RELATIVE_PATH linkfolder ${PROJECT_SOURCE_DIR} ${linkdir})
                list(APPEND linked ${linkfolder})
            endif()
        endforeach()
        list(JOIN linked "," linked)
        string(APPEND lines "${folder} ${target} ${linked}\n")
    endforeach()
    file(WRITE ${PROJECT_BINARY_DIR}/layers.txt "${lines}")
endfunction()

# vorlentia_add_subfolders(<variable>) adds every folder below the current one
# that has a CMakeLists.txt, in name order, and sets <variable> to their names:
# a new output is a new folder, named in no list.
function(vorlentia_add_subfolders variable)
    file(GLOB lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
         ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    list(SORT lists)
    set(folders "")
    foreach(list IN LISTS lists)
        get_filename_component(folder ${list} DIRECTORY)
        add_subdirectory(${folder})
        list(APPEND folders ${folder})
    endforeach()
    set(${variable} ${folders} PARENT_SCOPE)
endfunction()
