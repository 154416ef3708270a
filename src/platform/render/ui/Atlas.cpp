/*
 * Packs images from left to right on shelves, which are stacked downwards on square pages. Add
 * pads an image, lets ShelfFor pick or open a shelf, uploads the pixels and moves the shelf's free
 * corner right. Room comes back only through Clear, which keeps the textures for reuse.
 */
#include "platform/render/ui/Atlas.h"

#include <algorithm>

#include "platform/render/Image.h"

namespace Platform {
namespace {

constexpr int ShelfStep = 8;

/// The image with its outermost pixels repeated once, so that filtering never reaches a neighbour.
Image WithRim(const Image& image) {
    Image padded(image.size + 2);
    for (int y = 0; y < padded.size.y; ++y) {
        for (int x = 0; x < padded.size.x; ++x) {
            padded.At(x, y) = image.At(std::clamp(x - 1, 0, image.size.x - 1), std::clamp(y - 1, 0, image.size.y - 1));
        }
    }
    return padded;
}

/// The last row and column do not count, since a drawing may end inside them.
bool IsOpaque(const Image& image) {
    for (int y = 0; y < std::max(image.size.y - 1, 1); ++y) {
        for (int x = 0; x < std::max(image.size.x - 1, 1); ++x) {
            if (image.At(x, y).a < 255) return false;
        }
    }
    return true;
}

}  // namespace

Engine::AtlasRegion Atlas::Add(const Image& image) {
    // The recursion ends at once, as a 1 by 1 image passes both tests.
    if (image.pixels.empty() || std::max(image.size.x, image.size.y) > LargestImage) return Add(Image({1, 1}));

    const Image padded = WithRim(image);
    Shelf& shelf = ShelfFor(padded.size);
    _pages[shelf.page].Upload(padded, shelf.free);
    const glm::vec2 topLeft = glm::vec2(shelf.free + 1) / float{PageSize};
    const glm::vec2 size = glm::vec2(image.size) / float{PageSize};
    shelf.free.x += padded.size.x;
    // In the page v grows downwards, so the region's min, its bottom left, has the larger v.
    return {shelf.page, {{topLeft.x, topLeft.y + size.y}, {topLeft.x + size.x, topLeft.y}}, IsOpaque(image)};
}

void Atlas::Clear() {
    _shelves.clear();
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 size) {
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    // A height of 21 is rounded to 24 and accepts shelves from 24 to 36, so a low image does not
    // waste a tall shelf.
    const auto fitting = std::ranges::find_if(_shelves, [&](const Shelf& shelf) {
        return shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.free.x + size.x <= PageSize;
    });
    if (fitting != _shelves.end()) return *fitting;

    Shelf next{.height = height};
    if (!_shelves.empty()) {
        const Shelf& last = _shelves.back();
        // Only the last shelf can have unclaimed room below it.
        const int top = last.free.y + last.height;
        next = top + height <= PageSize ? Shelf{last.page, {0, top}, height} : Shelf{last.page + 1, {}, height};
    }
    // After Clear the old pages are still there, so a texture is made only when the shelves go
    // past them.
    if (next.page == std::ssize(_pages)) _pages.emplace_back(glm::ivec2(PageSize));
    return _shelves.emplace_back(next);
}

}  // namespace Platform
