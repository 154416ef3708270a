/*
 * Renders small scenes through the real renderer and judges them by the pixels read back, mostly
 * with thresholds rather than exact colours. The fixture loads a field with one block, and a test
 * changes the block, the light or the camera and then asks for the colour at a world point. Each
 * such question captures a new picture, so the order of changes, world steps and questions
 * matters. Some tests leave the field aside and check edge smoothing or the studio's pictures
 * directly.
 */
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Screen.h"
#include "engine/model/Model.h"
#include "engine/render/Camera.h"
#include "engine/render/DissolveMask.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "platform/render/GlContext.h"
#include "platform/render/PictureStudio.h"
#include "platform/render/gl/RenderTarget.h"
#include "platform/render/scene/EdgeSmoother.h"
#include "platform/render/scene/ScenePass.h"
#include "support/WorldTest.h"

namespace Platform {
namespace {

using namespace Engine;

constexpr int Side = 128;
constexpr Vec3 BlockTop(0, 5, 0);

class RendererTest : public WorldTest {
protected:
    RendererTest() : WorldTest("render") { Screen::SetSize(Side, Side); }

    // Screen points count y from the bottom and image rows from the top, hence the flip: a point
    // at y 100 is read from row 127 - 100 = 27. The point has to lie within the camera's view.
    glm::ivec4 ColorAt(Vec3 point) {
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(point);
        return renderer.Capture().At(int(pixel.x), Side - 1 - int(pixel.y));
    }

    // The order of these members matters: the renderer needs the context, and the block is looked
    // up in the field. The base class is constructed before them, so the scene has a world to load
    // into.
    GlContext context;
    Renderer renderer;
    Object& field = *Scenes::Load("Test/Field");
    ModelRenderer& block = *field.Find("block")->GetComponent<ModelRenderer>();
};

TEST_F(RendererTest, AModelWearsItsTeamColourAndShadesTheGroundAwayFromTheSun) {
    const glm::ivec4 top = ColorAt(BlockTop);
    EXPECT_GT(top.r, 230);
    EXPECT_LT(top.b, 110);

    const Vec3 sun = Lighting::Current().sunDirection;
    // The factor makes the sun's direction fall by exactly 4. For (0.6, -0.8, 0) it is 5 and gives
    // (3, -4, 0), so the shadow of something 4 above the origin lands 3 to the side. The opposite
    // point is the sunlit ground to compare with.
    const Vec3 shadow = Flat(sun * (4 / -sun.y));
    EXPECT_LT(ColorAt(shadow).g, ColorAt(-shadow).g - 30);

    // A negative scale on one axis reverses the winding of the triangles, so culling that ignored
    // it would drop the outside and show the inside.
    block.GetObject().SetLocalScale({-1, 1, 1});
    EXPECT_EQ(ColorAt(BlockTop), top) << "a mirrored model still shows its outside";
    block.flash = Color::White();
    EXPECT_EQ(ColorAt(BlockTop), glm::ivec4(255));
}

TEST_F(RendererTest, ALitModelKeepsItsOwnColoursAndIsBrighter) {
    const glm::ivec4 unlit = ColorAt(BlockTop);
    block.highlight = Color::White().WithAlpha(0.8f);
    const glm::ivec4 lit = ColorAt(BlockTop);
    EXPECT_GT(lit.r - lit.b, 100) << "still red, not a white shape";
    // Red is already above 230 on the unlit block and has little room to rise, so the gain is
    // measured in green and blue.
    EXPECT_GT(lit.g + lit.b, unlit.g + unlit.b + 40) << "plainly lit";
}

// A tower's roof that the explosion throws about shows its broad underside. Even turned to the sun, that stays in the
// roof's own shade: a flat face no brighter than the slopes, which would read as a red disc rather than a roof.
TEST_F(RendererTest, AFallingRoofShowsItsUndersideInShade) {
    constexpr float BaseDepth = 0.9f;  // of Models/Castle/TowerTop, below its origin
    block.model = Resources::Load<Model>("Models/Castle/TowerTop");
    Object& roof = block.GetObject();
    const auto brightness = [](glm::ivec4 color) { return color.r + color.g + color.b; };

    // Seen from above, the slopes all round; the one that faces the sun is the brightest of them.
    int sunlitSlope = 0;
    const Image upright = renderer.Capture();
    for (const Image::Pixel& pixel : upright.pixels) {
        // A pixel counts as roof when its red is more than twice its green: (200, 80, 70) does, a
        // grey or green one does not. If none did, the maximum would stay 0 and the last check
        // would fail.
        if (pixel.r > 2 * pixel.g) sunlitSlope = std::max(sunlitSlope, brightness(pixel));
    }

    const Vec3 toSun = -glm::normalize(Lighting::Current().sunDirection);
    roof.SetRotation(FromToRotation(-Axis::Up, toSun));
    const glm::ivec4 underside = ColorAt(roof.Position() - toSun * BaseDepth);
    EXPECT_GT(underside.r, 2 * underside.g) << "still the roof's red";
    EXPECT_LT(brightness(underside), sunlitSlope - 40);
}

TEST_F(RendererTest, UnderAFadingScreenTheFieldOfTheFrameBeforeIsKeptWhileTheCameraStays) {
    Scenes::Load("Test/Veil");
    Object& camera = Camera::Main()->GetObject();
    const glm::ivec4 withBlock = ColorAt(BlockTop);
    // The world steps before the block moves, so a capture right after this call belongs to the
    // frame following the previous capture.
    const auto moveTheBlock = [&](Vec3 position) {
        world.Step();
        block.GetObject().SetLocalPosition(position);
    };

    moveTheBlock({30, 4, 0});
    EXPECT_EQ(ColorAt(BlockTop), withBlock) << "kept from the frame before";
    moveTheBlock({30, 4, 0});
    // The move above already made one step. This second one puts two frames between the captures,
    // and the kept field is then too old to use.
    world.Step();
    const glm::ivec4 withoutBlock = ColorAt(BlockTop);
    EXPECT_NE(withoutBlock, withBlock) << "two frames apart, the field is drawn";

    moveTheBlock({0, 4, 0});
    // The shift is tiny, so the changed colour comes from the block being drawn again, not from a
    // different view of the same field.
    camera.SetLocalPosition(camera.LocalPosition() + Vec3(0.001f, 0, 0));
    EXPECT_NE(ColorAt(BlockTop), withoutBlock) << "the camera moved, so the field is drawn";
}

TEST_F(RendererTest, SmoothingSoftensStairsButNotStraightEdges) {
    // White fills rows 0 to 2 completely and row 3 only up to x = 3, which leaves a single step
    // between x = 3 and x = 4 on row 3. Its outer ends lie on straight edges and have to keep 255
    // and 0, while the two pixels at the step blend.
    Image stairs({8, 8}, {0, 0, 0, 255});
    stairs.Draw(Image({8, 3}, Image::Pixel(255)), {});
    stairs.Draw(Image({4, 4}, Image::Pixel(255)), {});
    const Gl::Texture picture(stairs.size);
    picture.Upload(stairs);
    const Gl::RenderTarget target(stairs.size, Gl::RenderTarget::Kind::Flat);
    target.Bind();
    EdgeSmoother().Draw(picture);

    const Image smoothed = target.Read();
    const auto shadeAt = [&](int x, int y) { return smoothed.At(x, 7 - y).r; };  // reading turns it over
    EXPECT_EQ(shadeAt(0, 3), 255);
    EXPECT_EQ(shadeAt(7, 3), 0);
    EXPECT_LT(shadeAt(3, 3), 230);
    EXPECT_GT(shadeAt(4, 3), 25);
}

TEST_F(RendererTest, FogThickensWithDistance) {
    // The block's top has to be nearer than most of the fog and the ground point beyond 19, where
    // nothing but the fog's colour is left.
    Lighting::Current() = {.fog = true, .fogColor = Color::Rgb(0x0000FF), .fogStartDistance = 16, .fogEndDistance = 19};
    EXPECT_LT(ColorAt(BlockTop).b, 110);
    EXPECT_EQ(ColorAt({-6, 0, 0}), glm::ivec4(0, 0, 255, 255));
}

TEST_F(RendererTest, TheMaskCutsADissolvingModelOffAtItsHeight) {
    block.material = Resources::Load<Material>("Materials/Dissolve");
    EXPECT_LT(ColorAt(BlockTop).b, 30);
    Scenes::FindComponent<DissolveMask>()->offset = 6;
    EXPECT_GT(ColorAt(BlockTop).b, 200);
}

TEST_F(RendererTest, AThousandArmedSoldiersTakeFewDrawCalls) {
    // The grid has 32 columns, and halving brings both axes to between -8 and 7.5. Neighbours
    // never share a material and the swords cycle through three models, so 2000 models fit into 20
    // draw calls only if equal ones are gathered across the whole crowd.
    for (int i = 0; i < 1000; ++i) {
        Object& soldier =
            Instantiate(*Resources::Load("Units/Bodies/Soldier"), Vec3(i % 32 - 16, 0, i / 32 - 16) / 2.f);
        soldier.GetComponent<ModelRenderer>()->material =
            Resources::Load<Material>(i % 2 ? "Materials/Player" : "Materials/Enemy");
        Object::Create("weapon", soldier.FindDescendant("sword")).AddComponent<ModelRenderer>().model =
            Resources::Load<Model>(fmt::format("Models/Items/Sword{}", i % 3 + 1));
    }
    world.Step();
    renderer.Capture();
    EXPECT_LE(renderer.DrawCalls(), 20);
}

TEST_F(RendererTest, EveryEffectShowsSomething) {
    block.SetEnabled(false);
    // Taken with the block hidden, this picture is the reference for every effect, so any
    // difference from it is the effect's own.
    const Image empty = renderer.Capture();
    for (const std::string& path : Resources::List("Effects")) {
        const Object* original = Resources::Load(path);
        if (!original || original->GetLayer() == Layer::UI) continue;
        if (path.starts_with("Effects/Weather/")) continue;  // spread too thinly for this small view
        Object& effect = Instantiate(*original, Axis::Up * 6.f);
        if (auto* particles = effect.GetComponent<ParticleSystem>()) particles->Play();
        for (int frame = 0; frame < 8; ++frame) {
            // Eight steps carry the effect 2.4 units to the right, so one that shows only in
            // motion, such as a trail, gets the chance.
            effect.SetPosition(effect.Position() + Axis::Right * 0.3f);
            world.Step();
        }
        const auto shows = [&] { return renderer.Capture().pixels != empty.pixels; };
        // Weather is thin, and spread far wider than the picture.
        for (int second = 0; second < 20 && path.starts_with("Effects/Weather") && !shows(); ++second) world.Run(1);
        EXPECT_TRUE(shows()) << path;
        // Left active, this effect would still be in the picture and make the next one pass.
        effect.SetActive(false);
    }
}

TEST_F(RendererTest, APictureFillsItsFrameInsideAnOutline) {
    ScenePass scene;
    const Image picture = PictureStudio(scene).Shoot("Test/Block", {100, 160}, 0);
    EXPECT_EQ(picture.At(50, 5).a, 0);
    EXPECT_GT(picture.At(50, 80).b, 200);
    EXPECT_GT(picture.At(8, 80).b, 150);
    const Image dragon = PictureStudio(scene).Shoot("Models/Units/Dragon", {100, 100}, 40);
    // No pixel on the four border lines may be fully opaque, which would mean that the dragon is
    // cut off by the frame.
    for (int i = 0; i < 100; ++i) {
        EXPECT_LT(std::max({dragon.At(i, 0).a, dragon.At(i, 99).a, dragon.At(0, i).a, dragon.At(99, i).a}), 255);
    }
    const auto isInk = [](Image::Pixel pixel) { return pixel == Image::Pixel(0x1D, 0x23, 0x40, 0xFF); };
    // The span covers x = 0 to 7 of row 80 and ends just before the pixel checked above, so the
    // outline has to lie between the frame's edge and the block.
    EXPECT_TRUE(std::ranges::any_of(std::span(&picture.At(0, 80), 8), isInk));
}

}  // namespace
}  // namespace Platform
