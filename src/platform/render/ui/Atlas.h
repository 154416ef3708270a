#pragma once

#include <vector>

#include "engine/ui/draw/UIArt.h"
#include "platform/render/gl/Texture.h"

namespace Platform {

/// Packs small images into a few large textures, row by row.
class Atlas {
public:
    static constexpr int PageSize = 2048;
    static constexpr int LargestImage = PageSize - 2;

    /// An empty or oversized image gives a blank region.
    Engine::AtlasRegion Add(const Image& image);
    /// Frees all room; the regions given out before are void.
    void Clear();

    int PagesInUse() const { return _shelves.empty() ? 0 : _shelves.back().page + 1; }
    void Bind(int page) const { _pages[page].Bind(); }

private:
    struct Shelf {
        int page = 0;
        glm::ivec2 free{};  // the top left of the room that is left
        int height = 0;
    };

    Shelf& ShelfFor(glm::ivec2 size);

    std::vector<Gl::Texture> _pages;
    std::vector<Shelf> _shelves;
};

}  // namespace Platform
