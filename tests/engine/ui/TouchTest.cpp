/*
 * Sends touches, hovers and wheel turns to widgets and checks who hears them and how lists scroll.
 * PointerProbe sits beside a touch area and writes down each event as a word; Heard returns those
 * words and clears them, so a check covers just what happened since the last one. Points are given
 * from the middle of the screen, while queued hovers use pixels from its corner. BuildList sets up
 * the scrolling list, whose offset is read from its local position.
 */
#include "engine/ui/WidgetFixture.h"
#include "engine/ui/input/UITouchArea.h"
#include "engine/ui/layout/UIScrollView.h"

namespace Engine {
namespace {

using enum TouchPhase;

struct PointerProbe : Component, IPointerListener {
    void OnHover(bool isOver) override { heard += isOver ? "over " : "out "; }
    void OnPress(bool isDown) override { heard += isDown ? "down " : "up "; }
    void OnClick() override { heard += "click "; }
    void OnDrag(Vec2) override { heard += "drag "; }

    std::string heard;

    DESCRIBE(PointerProbe, Component)
};

class Touches : public WidgetFixture {
protected:
    Touches() {
        // Must come before a Build that uses the button, since its JSON names the probe as a
        // component.
        RegisterTypes<PointerProbe>();
        assets.Write("Button", R"({"UIWidget": {"size": [200, 200]}, "UITouchArea": {}, "PointerProbe": {}})");
    }

    std::string Heard(std::string_view name) { return std::exchange(Get<PointerProbe>(name).heard, {}); }

    static std::string NameAt(Vec2 point) {
        // 400, 896 is the middle of the screen of 800 by 1792.
        const UIWidget* widget = UICamera::WidgetAt(point + Vec2(400, 896));
        return widget ? widget->GetObject().Name() : "";
    }

    /// A window 400 high on content 1200 high, with a button at the top.
    void BuildList() {
        Build(R"("window": {"UIPanel": {"size": [600, 400], "pivot": "Top", "clip": true}, "children": {
            "list": {"UIScrollView": {}, "UISpringPanel": {}, "UITable": {}, "children": {
                "button": {"base": "Button"}, "rest": {"UIWidget": {"size": [200, 1000]}}}}}})");
    }

    // Grows as the list is pushed up, from 0 at the top to 1200 - 400 = 800 at the end.
    float Offset() const { return Named("list").LocalPosition().y; }
};

TEST_F(Touches, OnlyATouchThatStaysAndEndsIsAClick) {
    Build(R"("button": {"base": "Button"})");
    Tap({99, 99});
    EXPECT_EQ(Heard("button"), "down up click ");

    Touch(Began, {0, 0});
    // The finger is still on the button, which reaches to 100, but the drag alone rules out a
    // click.
    Touch(Moved, {0, 90});
    Touch(Ended, {0, 90});
    EXPECT_EQ(Heard("button"), "down drag up ");

    Touch(Began, {0, 0});
    Touch(Canceled, {0, 0});
    EXPECT_EQ(Heard("button"), "down up ");

    Touch(Began, {0, 0});
    // Switching off the area under a finger still gives the button its "up", so it isn't left
    // pressed.
    Get<UITouchArea>("button").SetEnabled(false);
    Touch(Ended, {0, 0});
    EXPECT_EQ(Heard("button"), "down up ");
}

TEST_F(Touches, EachFingerKeepsItsOwnTargetAndOutlivesIt) {
    Build(R"("a": {"base": "Button"}, "b": {"base": "Button", "position": [0, 400, 0]})");
    Touch(Began, {0, 0}, 0);
    Touch(Began, {0, 400}, 1);
    Named("a").Destroy();
    // The finger's target is gone. Moving onto b and lifting there must not reach b, which hears
    // only its own finger.
    Touch(Moved, {0, 400}, 0);
    Touch(Ended, {0, 400}, 0);
    Touch(Ended, {0, 400}, 1);
    EXPECT_EQ(Heard("b"), "down up click ");
}

TEST_F(Touches, TheMouseHovers) {
    Build(R"("button": {"base": "Button"})");
    // The button spans 300 to 500, so the second move stays inside it and is silent.
    for (const float x : {400, 410, 10}) {
        Input::QueueHover(Vec2(x, 896));
        world.Step();
    }
    EXPECT_EQ(Heard("button"), "over out ");
}

TEST_F(Touches, TheFrontmostVisibleAreaTakesTheTouch) {
    Build(R"("low": {"UIPanel": {"depth": -1}, "children": {"sunk": {"base": "Button", "UIWidget": {"depth": 99}}}},
        "raised": {"UIWidget": {"depth": 1}, "children": {"lifted": {"base": "Button"}}},
        "inline": {"UIPanel": {}, "children": {"kept": {"base": "Button", "UIWidget": {"depth": 99}}}},
        "last": {"base": "Button"},
        "outer": {"UIPanel": {"depth": -2}, "children": {"high": {"base": "Button", "UIPanel": {"depth": 5}}}})");
    // Panels are compared before widgets: the 99 of "kept" and "sunk" counts only inside their own
    // panels. "high" wins with its own panel's 5 although the panel around it has -2, and "lifted"
    // gains from its parent's depth.
    for (const std::string expected : {"high", "lifted", "last", "kept", "sunk"}) {
        ASSERT_EQ(NameAt({0, 0}), expected);
        // A widget with no alpha takes no touch, which uncovers the next one.
        Get(expected).SetAlpha(0);
    }
    EXPECT_EQ(NameAt({0, 0}), "");
}

// Only what would take a touch at the widget's middle from in front of it covers it: not its own buttons, not a
// picture, not what lies behind or beside it.
TEST_F(Touches, AWidgetIsCoveredByAnAreaInFrontOfItsMiddle) {
    // The neighbour at 150 reaches from 50 to 250 and misses the middle, so only the popup can
    // cover the target, once it is visible.
    Build(R"("target": {"UIPanel": {"depth": 2, "size": [200, 200]}, "children": {"own": {"base": "Button"}}},
        "behind": {"base": "Button", "UIPanel": {"depth": 1}},
        "beside": {"base": "Button", "position": [150, 0, 0], "UIPanel": {"depth": 3}},
        "picture": {"UIPanel": {"depth": 3}, "children": {"art": {"UISprite": {"size": [400, 400]}}}},
        "popup": {"base": "Button", "UIPanel": {"depth": 3, "alpha": 0}})");
    const UIWidget& target = Get("target");
    EXPECT_FALSE(UICamera::IsCovered(target));
    Get("popup").SetAlpha(1);
    EXPECT_TRUE(UICamera::IsCovered(target));
    Get("target").SetAlpha(0);
    EXPECT_FALSE(UICamera::IsCovered(target)) << "one that is not drawn";
}

TEST_F(Touches, AreasAreTurnedScaledPaddedAndClipped) {
    Build(R"("turned": {"base": "Button", "rotation": [0, 0, 45], "scale": 0.5, "UITouchArea": {"padding": 20}},
        "window": {"position": [0, 500, 0], "UIPanel": {"size": [100, 100], "clip": true},
                   "children": {"cut": {"base": "Button"}}})");
    // With padding, half a side is 100 + 20, scaled to 60. Turned by 45 degrees, the corner
    // reaches 84.9 along x, while at 50, 50 the face is passed, as that point is 70.7 away.
    // Without padding the corner would end at 70.7.
    EXPECT_EQ(NameAt({80, 0}), "turned");
    EXPECT_EQ(NameAt({50, 50}), "");
    EXPECT_EQ(NameAt({40, 500}), "cut");
    EXPECT_EQ(NameAt({60, 500}), "");
}

TEST_F(Touches, ADragOnAButtonScrollsCoastsAndDoesNotClick) {
    BuildList();
    Touch(Began, {0, -100});
    Touch(Moved, {0, -80});
    Touch(Moved, {0, -60});
    // The list follows the finger one to one: twice 20.
    EXPECT_NEAR(Offset(), 40, 0.01f);
    Touch(Ended, {0, -60});
    world.Run(3);
    EXPECT_GT(Offset(), 100);
    EXPECT_EQ(Heard("button"), "down drag drag up ");
}

TEST_F(Touches, ContentSpringsBackFromBeyondItsEnds) {
    BuildList();
    for (const auto& [way, rest] : {std::pair(-300.0f, 0.0f), {3000.0f, 800.0f}}) {
        // This point is beside the button but inside the window, so the drag goes to the list
        // itself.
        Touch(Began, {250, -300});
        Touch(Moved, {250, -300 + way});
        Touch(Ended, {250, -300 + way});
        world.Run(3);
        // The list must settle on its end exactly: 0 when pulled down too far, 800 when pushed up
        // too far.
        EXPECT_EQ(Offset(), rest);
    }
    EXPECT_EQ(Get<UIScrollView>("list").ScrollPosition(), 0);
}

TEST_F(Touches, TheWheelScrollsAndTheSpringStaysWithinTheContent) {
    BuildList();
    Input::QueueHover(Vec2(650, 800));
    Input::QueueScroll(-1);
    world.Run(3);
    EXPECT_NEAR(Offset(), 180, 10);

    Get<UISpringPanel>("list").SpringTo({0, 5000, 0});
    world.Run(2);
    // The goal of 5000 is cut to the end of the content.
    EXPECT_EQ(Offset(), 800);

    Get<UISpringPanel>("list").SpringTo({0, 0, 0});
    world.Step();
    // The step before has set the spring moving, and the tap catches it on its way to 0.
    Tap({250, -300});
    world.Run(2);
    EXPECT_GT(Offset(), 600) << "a touch stops the spring";
}

}  // namespace
}  // namespace Engine
