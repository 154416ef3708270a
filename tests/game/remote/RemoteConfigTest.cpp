/*
 * Creates a local config object and reads its entries through RemoteConfig, first as a decision
 * picked by a debug key and then as numbers. The config has to be created before the lookups,
 * which find nothing without it.
 */
#include "game/remote/RemoteConfig.h"

#include "game/ServicesTest.h"
#include "game/utils/ObjectFactory.h"

namespace Brackwater {
namespace {

using RemoteConfigTest = ServicesTest;

TEST_F(RemoteConfigTest, DebugKeysOverrideAndUnknownOnesFallBack) {
    Launch();
    EXPECT_EQ(RemoteConfig::GetDecision("Intro"), nullptr);
    ObjectFactory::Create("Test/LocalConfig");
    // Key "b" picks its own decision, while "c" matches none and falls back to "a".
    for (const auto& [key, chosen] : {std::pair{"b", "b"}, {"c", "a"}}) {
        RemoteConfig::SetDebugKey("Intro", key);
        EXPECT_EQ(RemoteConfig::GetDecision("Intro")->GetObject().Name(), chosen);
    }
    EXPECT_EQ(RemoteConfig::GetDecision("Prices"), nullptr);
}

TEST_F(RemoteConfigTest, AListFillsOnlyValuesThatFit) {
    Launch();
    ObjectFactory::Create("Test/LocalConfig");
    // The sevens mark slots that were not written: the middle one of three survives, and an array
    // of the wrong length stays untouched.
    std::array three{7, 7, 7};
    std::array two{7, 7};
    RemoteConfig::GetConfigAsInt("Prices", '|', three);
    RemoteConfig::GetConfigAsInt("Prices", '|', two);
    EXPECT_THAT(three, testing::ElementsAre(1, 7, 3));
    EXPECT_THAT(two, testing::ElementsAre(7, 7));
    EXPECT_EQ(RemoteConfig::GetConfigAsInt("Prices"), -1);
}

}  // namespace
}  // namespace Brackwater
