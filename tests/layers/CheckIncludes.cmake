# cmake -DSOURCE=<tree> -DLAYERS=<build>/layers.txt -P CheckIncludes.cmake
# layers.txt has one line per product target: its folder, its name, and the
# folders it links, comma-separated. A folder's files are those directly in it
# (a subfolder with a target of its own is a layer of its own). An include
# "a/b/Header.h" names the deepest layer folder that holds it; one with a bare
# name is of the file's own folder. A product header in angle brackets, or in
# a path that is not in normal form, is refused.

cmake_minimum_required(VERSION 3.25)

file(STRINGS ${LAYERS} lines)
set(folders "")
foreach(line IN LISTS lines)
    string(REPLACE " " ";" fields "${line}")
    list(GET fields 0 folder)
    list(LENGTH fields count)
    set(linked "")
    if(count GREATER 2)
        list(GET fields 2 linked)
        string(REPLACE "," ";" linked "${linked}")
    endif()
    list(APPEND folders ${folder})
    list(APPEND links_${folder} ${linked})
endforeach()
list(REMOVE_DUPLICATES folders)
# Deepest first, so "qt/canvas/X.h" is qt/canvas's and not qt's.
list(SORT folders ORDER DESCENDING)

function(layer_of path result)
    foreach(folder IN LISTS folders)
        if(path MATCHES "^${folder}/")
            set(${result} ${folder} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${result} "" PARENT_SCOPE)
endfunction()

set(failures "")
foreach(folder IN LISTS folders)
    file(GLOB files RELATIVE ${SOURCE} ${SOURCE}/${folder}/*.h ${SOURCE}/${folder}/*.cpp)
    set(used "")
    foreach(file IN LISTS files)
        # The preprocessor takes blanks around the # and either delimiter alike.
        file(STRINGS ${SOURCE}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^\">]+[\">]")
        foreach(include IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^\">]+)[\">].*" "\\1;\\2"
                   parts "${include}")
            list(GET parts 0 delimiter)
            list(GET parts 1 header)
            layer_of(${header} owner)
            # "generator/./athena/X.h" would pass as generator's own header.
            cmake_path(NORMAL_PATH header OUTPUT_VARIABLE normal)
            if(NOT normal STREQUAL header)
                list(APPEND failures "${file}: ${header} is written otherwise than ${normal}")
            elseif(delimiter STREQUAL "<")
                if(NOT owner STREQUAL "")
                    list(APPEND failures "${file}: <${header}> names a product header in angle brackets")
                endif()
            elseif(NOT header MATCHES "/")
                # A bare name is a header of the file's own folder.
            elseif(owner STREQUAL "")
                list(APPEND failures "${file}: ${header} is in no product folder")
            elseif(NOT owner STREQUAL folder)
                list(APPEND used ${owner})
                if(NOT owner IN_LIST links_${folder})
                    list(APPEND failures "${file}: includes ${header}, but ${folder}/ does not link ${owner}/")
                endif()
            endif()
        endforeach()
    endforeach()
    foreach(linked IN LISTS links_${folder})
        if(NOT linked IN_LIST used)
            list(APPEND failures "${folder}/ links ${linked}/ but includes none of its headers")
        endif()
    endforeach()
endforeach()

if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "${text}")
endif()
