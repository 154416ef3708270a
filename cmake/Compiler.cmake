if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
    message(FATAL_ERROR "Brackwater needs clang 16 or later (g++ 12 miscompiles its coroutines). Use a preset.")
endif()

option(BRACKWATER_WERROR "Treat warnings as errors" OFF)
option(BRACKWATER_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# No fused multiply-add, so that x86 and ARM play the same game from the same seed.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)

if(BRACKWATER_WERROR)
    add_compile_options(-Werror)
endif()

if(BRACKWATER_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(Ccache ccache)
if(Ccache)
    # ccache keeps users of a precompiled header only under these two settings.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${Ccache})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
