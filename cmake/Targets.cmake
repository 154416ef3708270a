# Gives a target every .cpp file below the folders that follow its name, and the precompiled header.
function(brackwater_sources target)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
        target_sources(${target} PRIVATE ${sources})
    endforeach()
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src/Precompiled.h)
endfunction()

function(brackwater_library target)
    add_library(${target} STATIC)
    brackwater_sources(${target} ${ARGN})
endfunction()

function(brackwater_executable target)
    add_executable(${target})
    brackwater_sources(${target} ${ARGN})
endfunction()
