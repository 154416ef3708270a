/*
 * Loads three text files with one mistake each and checks that the good terms still work and that
 * the errors come once, in file order.
 */
#include "engine/text/Localization.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "support/TempAssets.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Localization, MergesFilesAndReportsWhatIsWrongOnce) {
    TempAssets assets;
    assets.Write("Texts/en/a", R"({"fight": "Fight!", "count": 3})");
    // "fight" is already taken by the first file, whose text stays; the second is reported and
    // dropped, while "shop" beside it is kept.
    assets.Write("Texts/en/b", R"({"shop": "Shop", "fight": "Again"})");
    assets.Write("Texts/en/c", "{");
    World world({.assetFolders = {assets.Folder()}});
    // Made after the world, so the errors expected from the files have to come with the lookups
    // and not with the world's start.
    LogRecorder log;

    EXPECT_EQ(Localization::Translate("fight"), "Fight!");
    EXPECT_EQ(Localization::Translate("shop"), "Shop");
    EXPECT_EQ(Localization::Translate("absent"), "absent");
    // A missing term gives its own key as text. The second request and HasTerm add no further
    // error.
    EXPECT_EQ(Localization::Translate("absent"), "absent");
    EXPECT_FALSE(Localization::HasTerm("absent"));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("a.json: count"), HasSubstr("b.json: fight"), HasSubstr("c.json"),
                                          HasSubstr("'absent'")));
}

}  // namespace
}  // namespace Engine
