# The target word_lists turns assets/Names/*.txt into binary files in the build's folder of generated assets.
brackwater_executable(wordlist tools/wordlist)
target_link_libraries(wordlist PRIVATE game)

file(GLOB texts CONFIGURE_DEPENDS assets/Names/*.txt)
foreach(text IN LISTS texts)
    cmake_path(GET text STEM name)
    set(binary ${PROJECT_BINARY_DIR}/generated/Names/${name}.bytes)
    add_custom_command(OUTPUT ${binary} COMMAND wordlist ${text} ${binary} DEPENDS wordlist ${text} VERBATIM)
    list(APPEND word_lists ${binary})
endforeach()
add_custom_target(word_lists DEPENDS ${word_lists})
