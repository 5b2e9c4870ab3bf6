# cmake -DBUILD=<build> -DCTEST=<ctest> -P CheckTestProperties.cmake
# Every test of the build carries one of the four labels and a timeout of its own,
# so that `ctest -L` reaches it and a hung test ends.

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CTEST} --test-dir ${BUILD} --show-only=json-v1
    OUTPUT_VARIABLE json RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "ctest cannot list the tests of ${BUILD}")
endif()

set(failures "")
string(JSON tests GET "${json}" tests)
string(JSON count LENGTH "${tests}")
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
    # Each call parses the whole text: the list is taken apart one test at a time.
    string(JSON test GET "${tests}" ${index})
    string(JSON name GET "${test}" name)
    # GoogleTest's stand-in for a test binary not built yet, which fails by itself.
    if(name MATCHES "_NOT_BUILT$")
        continue()
    endif()
    set(labels "")
    set(timeout "")
    string(JSON properties ERROR_VARIABLE none GET "${test}" properties)
    if(NOT none)
        string(JSON found LENGTH "${properties}")
        math(EXPR lastProperty "${found} - 1")
        foreach(property RANGE ${lastProperty})
            string(JSON key GET "${properties}" ${property} name)
            if(key STREQUAL "LABELS")
                string(JSON labels GET "${properties}" ${property} value)
            elseif(key STREQUAL "TIMEOUT")
                string(JSON timeout GET "${properties}" ${property} value)
            endif()
        endforeach()
    endif()
    if(NOT labels MATCHES "^\\[ *\"(unit|window|program|e2e)\" *\\]$")
        list(APPEND failures "${name}: labels ${labels}, not one of unit, window, program, e2e")
    endif()
    if(timeout STREQUAL "")
        list(APPEND failures "${name}: no timeout")
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "${text}")
endif()
