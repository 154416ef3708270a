#include "framework/json/RookJSON.h"

using namespace Rookery;

/// The binary reader gives a tree or a `RookJSONError`, and whatever tree it gives it can read again once written.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    RookJSONPtr tree;
    try {
        tree = RookJSON::LoadFromAsStream({data, size});
    } catch (const RookJSONError&) {
        return 0;
    }
    tree->ToString();
    if (RookJSONItem::LoadFromBase64(tree->SaveToBase64())->NumChildren() != tree->NumChildren()) std::abort();
    return 0;
}
