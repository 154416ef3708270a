/*
 * Checks where widgets land for given margins, pivots and tables. Build reads the widgets from
 * JSON onto a screen of 800 by 1792, after which tests compare sizes and local positions with
 * values worked out by hand. Changes of the screen or its safe area are followed by a step before
 * the check, while changes to a parent's size or a call to Reposition are checked at once.
 */
#include "engine/core/Screen.h"
#include "engine/ui/WidgetFixture.h"
#include "engine/ui/layout/UILayout.h"

namespace Engine {
namespace {

using Layout = WidgetFixture;

TEST_F(Layout, AnchorsFollowTheScreenAlsoWhileSwitchedOff) {
    Build(R"("view": {"active": false, "UIWidget": {"stretch": 10, "bottom": 100}, "children": {
        "corner": {"UIWidget": {"size": [100, 60], "pivot": "Left", "right": 20, "top": 30}},
        "half": {"position": [0, 7, 0], "UIWidget": {"size": [0, 50], "left": 0, "right": 0, "area": [0.5, 0, 1, 1]}}}})");
    // 800 less 10 on both sides is 780, and 1792 less 10 above and 100 below is 1682. The unequal
    // margins raise the centre by (100 - 10) / 2 = 45.
    EXPECT_THAT(Get("view").Size(), IsAt(780, 1682));
    EXPECT_THAT(Named("view").LocalPosition(), IsAt(0, 45));
    // The pivot is the left edge: 390 - 20 - 100 = 270. The middle is at 841 - 30 - 30 = 781.
    EXPECT_THAT(Named("corner").LocalPosition(), IsAt(270, 781));

    Screen::SetSize(768, 1024);
    world.Step();
    // The height stays 1792 units, so one pixel is 1.75 units and the width becomes 768 * 1.75 =
    // 1344, less the margins of 20.
    EXPECT_THAT(Get("view").Size(), IsAt(1324, 1682));
    EXPECT_THAT(Named("corner").LocalPosition(), IsAt(542, 781));
    EXPECT_THAT(Get("half").Size(), IsAt(662, 50));
    // The area is the right half of the parent, centred at 662 / 2 = 331. No vertical margin is
    // given, so y keeps the 7 from the file.
    EXPECT_THAT(Named("half").LocalPosition(), IsAt(331, 7));
    EXPECT_THAT(UICamera::ScreenCenterOf(Named("half")), IsAt(384 + 331 / 1.75f, 512 + 52 / 1.75f));
}

TEST_F(Layout, APinnedWidgetStaysWhereItIsMovedUntilItsParentChanges) {
    Build(
        R"("box": {"UIWidget": {"size": [200, 200]}, "children": {"pin": {"UIWidget": {"size": [20, 20], "top": 0}}}})");
    Named("pin").SetLocalPosition({0, 500, 0});
    Screen::SetSize(900, 1792);
    world.Step();
    // The screen changed but the box did not, so the margin isn't applied again and the moved
    // position stays.
    EXPECT_THAT(Named("pin").LocalPosition(), IsAt(0, 500));

    Get("box").SetHeight(400);
    // Now the parent has changed and the pin returns to its top: 200 - 10 = 190.
    EXPECT_THAT(Named("pin").LocalPosition(), IsAt(0, 190));
}

TEST_F(Layout, MarginsCanCountFromTheSafeArea) {
    Build(R"("bar": {"UIWidget": {"size": [100, 100], "top": 10, "safeArea": true}})");
    Screen::SetSafeArea({{0, 50}, {800, 1692}});
    world.Step();
    // The safe area ends at 1692, 100 below the top of the screen, so the middle is at 896 - 100 -
    // 10 - 50 = 736.
    EXPECT_THAT(Named("bar").LocalPosition(), IsAt(0, 736));
}

TEST_F(Layout, ATableStacksGridsByTheRoomTheyTake) {
    assets.Write("Cell", R"({"UIWidget": {"size": [100, 100]}})");
    Build(R"("table": {"UITable": {"spacing": 10}, "children": {
        "grid": {"UIGrid": {"cellSize": [100, 100], "columns": 2, "centerRows": true}, "children": {
            "a": {"base": "Cell"}, "off": {"base": "Cell", "active": false}, "b": {"base": "Cell"}, "c": {"base": "Cell"}}},
        "footer": {"base": "Cell", "position": [30, 0, 0]}}})");
    EXPECT_THAT(Named("a").LocalPosition(), IsAt(-50, 50));
    EXPECT_THAT(Named("b").LocalPosition(), IsAt(50, 50));
    // The inactive cell takes no place, so c is alone in the second row and is centred there.
    EXPECT_THAT(Named("c").LocalPosition(), IsAt(0, -50));
    EXPECT_THAT(Named("grid").LocalPosition(), IsAt(0, -100));
    // The grid takes 200, the spacing 10 and half the footer 50, which makes 260. The table sets
    // only y, so x stays 30.
    EXPECT_THAT(Named("footer").LocalPosition(), IsAt(30, -260));

    Named("a").Destroy();
    // The destroyed cell must drop out at once, without a step: the grid shrinks to one row and
    // the footer rises by 100.
    Get<UITable>("table").Reposition();
    EXPECT_THAT(Named("footer").LocalPosition(), IsAt(30, -160));
}

}  // namespace
}  // namespace Engine
