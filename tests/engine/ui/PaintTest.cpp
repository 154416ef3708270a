/*
 * Checks the quads and batches that the painter makes from widgets, and the layout of text,
 * without a real atlas or font. PlainArt stands in for both: it answers every request with the
 * same region and fixed letter widths, so positions can be worked out by hand. Paint runs a new
 * painter over the current widgets and returns its list, and PaintedArea adds up the quads of such
 * a list. The last tests call TextLayout directly and need no widgets.
 */
#include "engine/ui/SpriteFile.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/WidgetFixture.h"
#include "engine/ui/draw/UIPainter.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Every picture fills its page, and every letter is half as wide as the font is high.
struct PlainArt : UIArt, FontMetrics {
    FontMetrics& Font() override { return *this; }
    AtlasRegion White() override { return whole; }
    AtlasRegion Sprite(const SpriteFile&, float) override { return whole; }
    AtlasRegion Picture(const std::string&, glm::ivec2, float) override { return whole; }
    const Glyph& Letter(const GlyphStyle&, char32_t) override { return glyph; }
    float Advance(char32_t, char32_t) override { return 0.5f; }
    float CapHeight() override { return 0.5f; }

    // Returned by value for every sprite and picture, so setting isOpaque here changes all of them
    // at the next painting.
    AtlasRegion whole{0, {{0, 0}, {1, 1}}};
    Glyph glyph{{{0, 0}, {10, 10}}, whole, whole};
};

class Painting : public WidgetFixture {
protected:
    Painting() {
        assets.WriteFile("Sprites/frame.svg",
                         R"(<svg stroke-width="3" width="40" height="80" data-slice="10 20 10 30"/>)");
    }

    UIDrawList Paint() {
        UIDrawList list;
        UIPainter(art, list).PaintAll();
        return list;
    }

    float PaintedArea() {
        float area = 0;
        for (const UIQuad& quad : Paint().quads) {
            // Half the cross product of the diagonals is the area of a convex quad of any shape,
            // so this also fits fills that are cut at an angle.
            const glm::mat2 diagonals(quad[2].position - quad[0].position, quad[3].position - quad[1].position);
            area += std::abs(glm::determinant(diagonals)) / 2;
        }
        return area;
    }

    PlainArt art;
};

TEST_F(Painting, NineSliceBordersKeepTheirSizeOrShrinkTogether) {
    Build(R"("sprite": {"UISprite": {"sprite": "frame", "pivot": "BottomLeft"}})");
    EXPECT_THAT(Get("sprite").Size(), IsAt(40, 80));

    Get("sprite").SetSize({200, 100});
    const UIDrawList list = Paint();
    ASSERT_EQ(list.quads.size(), 9u);
    // Quad 4 is the middle piece. The sprite's lower left corner is at 400, 896, and the borders
    // are 10 left, 20 top, 10 right and 30 bottom, so the middle runs from 410, 926 to 590, 976.
    EXPECT_THAT(list.quads[4][0].position, IsAt(410, 926));
    EXPECT_THAT(list.quads[4][2].position, IsAt(590, 976));
    EXPECT_THAT(list.quads[4][2].uv, IsAt(0.75f, 0.75f));

    Get("sprite").SetSize({200, 25});
    // The top and bottom borders need 50 but have 25, so all four are halved, even the left one
    // that would fit: 5 across and 15 up.
    EXPECT_THAT(Paint().quads[0][2].position, IsAt(405, 911));
}

TEST_F(Painting, AFillCoversItsShareOfTheSprite) {
    Build(R"("sprite": {"UISprite": {"size": [100, 100]}})");
    auto& sprite = Get<UISprite>("sprite");
    for (const Enumerator& direction : Enumerators<FillDirection>()) {
        sprite.fill = FillDirection(direction.value);
        // Amounts below 0 and above 1 count as 0 and 1. In between, the area must be the exact
        // share of 10000 for every direction.
        for (const auto& [amount, area] : {std::pair(-1.0f, 0), {0.375f, 3750}, {0.75f, 7500}, {2.0f, 10000}}) {
            sprite.SetFillAmount(amount);
            EXPECT_NEAR(PaintedArea(), area, 1) << direction.name << " " << amount;
        }
    }
}

TEST_F(Painting, AlphaMultipliesDownAndOnlyClippingBreaksABatch) {
    Build(R"("a": {"UISprite": {"size": [9, 9], "alpha": 0.5}, "children": {
            "b": {"UISprite": {"size": [9, 9], "alpha": 0.5, "color": "#FF0000"}}, "text": {"UILabel": {"text": "a b"}}}},
        "window": {"UIPanel": {"size": [100, 100], "clip": true}, "children": {
            "seen": {"UISprite": {"size": [9, 9]}}, "far": {"position": [0, 700, 0], "UISprite": {"size": [9, 9]}}}})");
    const UIDrawList list = Paint();
    // The alphas multiply to 0.25, or 64 of 255, and red is multiplied by it as well.
    EXPECT_EQ(list.quads[1][0].color, glm::u8vec4(64, 0, 0, 64));
    ASSERT_EQ(list.batches.size(), 2u);
    // Two sprites, and two quads for each of the two letters; the space adds none. In the second
    // batch the far sprite lies outside the clip and is left out.
    EXPECT_EQ(list.batches[0].quadCount, 6);
    EXPECT_EQ(list.batches[1].quadCount, 1);
    EXPECT_THAT(list.batches[1].clip.min, IsAt(350, 846));
}

TEST_F(Painting, OnlyAnOpaqueSpriteOverTheWholeScreenHidesWhatIsUnderIt) {
    Build(R"("under": {"UISprite": {"size": [9, 9]}}, "cover": {"UISprite": {"size": [800, 1792]}})");
    UIWidget& cover = Get("cover");
    EXPECT_FALSE(Paint().hidesScene) << "the drawing has holes";

    // The cover now hides the sprite below it, which is dropped from the list, leaving one quad.
    art.whole.isOpaque = true;
    EXPECT_TRUE(Paint().hidesScene);
    EXPECT_EQ(Paint().quads.size(), 1u);

    EXPECT_FALSE(Paint().veilsScene);
    // The slightest transparency ends the hiding. The scene then counts as veiled, until an alpha
    // of 0 leaves nothing in front of it.
    cover.SetAlpha(0.99f);
    EXPECT_FALSE(Paint().hidesScene);
    EXPECT_TRUE(Paint().veilsScene) << "a screen that fades in";
    cover.SetAlpha(0);
    EXPECT_FALSE(Paint().veilsScene);
    cover.SetAlpha(1);
    // 4 units short of the screen's height is enough to let the scene show through.
    cover.SetSize({800, 1788});
    EXPECT_FALSE(Paint().hidesScene);
    EXPECT_EQ(Paint().quads.size(), 2u);
}

TEST_F(Painting, BadSpritesAreReportedOnceWithoutDrawing) {
    // Borders of 30 on the left and right don't fit into a width of 40.
    assets.WriteFile("Sprites/bad.svg", R"(<svg width="40" height="80" data-slice="30 0 30 0"/>)");
    // Two widgets ask for the same missing sprite, yet only one error is expected.
    Build(R"("a": {"UISprite": {"sprite": "none"}}, "b": {"UISprite": {"sprite": "none", "size": [9, 9]}},
             "c": {"UISprite": {"sprite": "bad"}})");
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Sprites/none.svg"), HasSubstr("data-slice")));
    log.Clear();
    EXPECT_TRUE(Paint().quads.empty());
}

TEST_F(Painting, ATextSetBeforeCreationWinsOverTheTerm) {
    assets.Write("Texts/en/test", R"({"greeting": "Hello"})");
    Build(R"("label": {"active": false, "UILabel": {"term": "greeting"}})");
    auto& label = Get<UILabel>("label");
    EXPECT_EQ(label.Text(), "Hello");
    label.SetText("Bye");
    // Waking the label must not fetch the term again, or the text set while it was off would be
    // lost.
    Named("label").SetActive(true);
    EXPECT_EQ(label.Text(), "Bye");
}

TEST(TextLayout, WrapsBetweenWordsAndAlignsEachLine) {
    PlainArt font;
    // At size 20 a letter is 10 wide, so "ab cd" just fills the width of 50 and the next word
    // wraps. Spaces give no letters, which makes × number 4, and both short lines are pushed right
    // to x 40.
    const TextLayout layout({"ab cd ×\nf", {{0, 0}, {50, 100}}, 20, {1, 1}, 0, true}, font);
    EXPECT_EQ(layout.fontSize, 20);
    ASSERT_EQ(layout.letters.size(), 6u);
    EXPECT_THAT(layout.letters[0].pen, IsAt(0, 85));
    EXPECT_EQ(layout.letters[4].code, U'×');
    EXPECT_THAT(layout.letters[4].pen, IsAt(40, 62.6f));
    EXPECT_THAT(layout.letters[5].pen, IsAt(40, 40.2f));
}

TEST(TextLayout, ShrinksUntilItFits) {
    PlainArt font;
    const auto fontSize = [&](std::string text, Vec2 box, bool wrap) {
        return TextLayout({std::move(text), {{}, box}, 40, {}, 0, wrap}, font).fontSize;
    };
    // A side of 0 sets no limit, so the text keeps its full size.
    EXPECT_EQ(fontSize("ten letters", {0, 0}, false), 40);
    EXPECT_NEAR(fontSize("ten letter", {100, 0}, false), 19.5f, 0.5f);
    // Wrapping doesn't split a word: 11 letters in 110 allow a size of 20 at most.
    EXPECT_NEAR(fontSize("unbreakable word", {110, 500}, true), 19.5f, 0.5f);
    // At size 20 two lines need 20 + 22.4 = 42.4, exactly the height given.
    EXPECT_NEAR(fontSize("one\ntwo", {500, 42.4f}, false), 19.5f, 0.5f);
    EXPECT_GT(fontSize("never fits", {1, 1}, true), 0);
}

}  // namespace
}  // namespace Engine
