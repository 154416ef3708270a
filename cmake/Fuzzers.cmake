# The target fuzzers, which only tools/fuzz/run needs. Each fuzzer compiles the reader that it tries once more, with
# coverage counters, and takes the rest from the libraries.
add_custom_target(fuzzers)

function(brackwater_fuzzer name entry)
    add_executable(${name} EXCLUDE_FROM_ALL tools/fuzz/${entry})
    brackwater_sources(${name} ${ARGN})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE game nlohmann_json::nlohmann_json source_folder)
    add_dependencies(fuzzers ${name})
endfunction()

brackwater_fuzzer(fuzz_json_text JsonTreeText.cpp src/framework/json)
brackwater_fuzzer(fuzz_json_binary JsonTreeBinary.cpp src/framework/json)
brackwater_fuzzer(fuzz_template Template.cpp src/engine/assets)
