/*
 * Draws a user interface from files written on the spot and checks single pixels for orientation,
 * clipping, text and order. The other tests check the two parts beneath it: the atlas that places
 * pictures on pages, and the typeface that measures and rasterises letters.
 */
#include "engine/assets/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/render/GlContext.h"
#include "platform/render/Renderer.h"
#include "platform/render/ui/Atlas.h"
#include "platform/render/ui/Typeface.h"
#include "support/TempAssets.h"

namespace Platform {
namespace {

using Pixel = Image::Pixel;

TEST(UIPass, DrawsSpritesUprightClippedAndLettered) {
    TempAssets assets;
    assets.WriteFile("Sprites/flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">
        <rect width="20" height="10" fill="#f00"/><rect y="10" width="20" height="10" fill="#00f"/></svg>)");
    assets.Write("Scene", R"({"UIRoot": {"activeHeight": 200}, "children": {
        "ground": {"UISprite": {"stretch": 0, "color": "#00FF00"}},
        "window": {"position": [0, 50, 0], "UIPanel": {"size": [40, 100], "clip": true},
                   "children": {"flag": {"UISprite": {"sprite": "flag", "size": [100, 100]}}}},
        "letter": {"position": [0, -50, 0], "UILabel": {"text": "I", "fontSize": 80, "outlineColor": "#000000"}}}})");
    const GlContext context;
    Renderer renderer;
    Engine::World world({.assetFolders = {assets.Folder()}, .screenWidth = 200, .screenHeight = 200});
    Engine::Scenes::Load("Scene");
    const Image frame = renderer.Capture();

    // Screen and active height are both 200, so a UI unit is a pixel. The window is centred on row
    // 50 and clips to columns 80 to 120, while its flag spans 50 to 150: column 130 lies within
    // the flag but outside the clip and shows the green ground.
    EXPECT_EQ(frame.At(100, 25), Pixel(255, 0, 0, 255));
    EXPECT_EQ(frame.At(100, 75), Pixel(0, 0, 255, 255));
    EXPECT_EQ(frame.At(130, 25), Pixel(0, 255, 0, 255));
    EXPECT_EQ(frame.At(100, 150), Pixel(255, 255, 255, 255));
    EXPECT_EQ(frame.At(100, 184), Pixel(0, 0, 0, 255));
    EXPECT_EQ(renderer.DrawCalls(), 3);
}

TEST(Atlas, RegionsNeverOverlapAndSpillOntoNewPages) {
    const GlContext context;
    Atlas atlas;
    std::vector<Engine::AtlasRegion> regions;
    for (int i = 0; i < 60; ++i) {
        Engine::AtlasRegion region = atlas.Add(Image({50 + i * 137 % 600, 50 + i * 211 % 500}));
        // The regions come with their vertical ends reversed. Without the swap the intersection
        // would work on inverted rectangles and could miss an overlap.
        std::swap(region.uv.min.y, region.uv.max.y);
        EXPECT_LT(std::max(region.uv.max.x, region.uv.max.y), 1);
        for (const auto& other : regions) {
            EXPECT_TRUE(other.page != region.page || other.uv.Intersection(region.uv).IsEmpty());
        }
        regions.push_back(region);
    }
    EXPECT_GT(atlas.PagesInUse(), 1);
}

TEST(Typeface, KernsPairsAndSurvivesAMissingFile) {
    Typeface font;
    EXPECT_LT(font.Advance('A', 'V'), font.Advance('A', 'H'));

    // The recorder starts after the good font is loaded, so the one error belongs to the missing
    // file. Such a font measures 0 and yields empty letters.
    const Engine::LogRecorder log;
    Typeface missing("no-such-font.otf");
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(missing.Advance('A', 'V'), 0);
    EXPECT_TRUE(missing.Rasterise({.size = 40}, 'A').body.pixels.empty());
}

}  // namespace
}  // namespace Platform
