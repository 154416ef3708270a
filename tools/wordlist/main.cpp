// Turns a text file of one name a line into the binary tree that the name generator reads. The build runs it.

#include <fstream>

#include "framework/json/RookJSON.h"

int main(int argc, char** argv) try {
    using namespace Rookery;
    if (argc != 3) throw std::runtime_error("usage: wordlist TEXT_FILE BINARY_FILE");
    std::ifstream text(argv[1]);
    if (!text) throw std::runtime_error(fmt::format("cannot read {}", argv[1]));

    RookJSONObject root;
    RookJSONItem* content = root.Add("content", std::make_unique<RookJSONObject>());
    RookJSONItem* names = content->Add("names", std::make_unique<RookJSONArray>());
    for (std::string line; std::getline(text >> std::ws, line);) {
        line.erase(line.find_last_not_of(" \t\r") + 1);
        names->Add(std::make_unique<RookJSONData>(line));
    }
    root.SaveToFileAsStream(argv[2]);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "wordlist: {}\n", error.what());
    return 1;
}
