#include "framework/json/RookJSON.h"

using namespace Rookery;

/// The text reader gives a tree or a `RookJSONError`, and a tree that it gives can be written in both forms.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    try {
        if (const RookJSONPtr tree = RookJSON::LoadFromAsText({data, size})) {
            tree->ToString();
            tree->SaveToBase64();
        }
    } catch (const RookJSONError&) {
    }
    return 0;
}
