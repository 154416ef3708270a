#include "engine/reflect/ValueTypeOf.h"
#include "game/remote/RemoteConfigsLoader.h"
#include "game/save/SaveBox.h"
#include "playtest/player/Menus.h"
#include "support/GameTest.h"

namespace Brackwater {
namespace {

/// Each goes into the stored keys and the remote fields of its own type, and into all others as a wrong type.
struct Junk {
    std::string name;
    int integer;
    float number;
    std::string text;
};

const Junk Table[] = {
    {"Zero", 0, 0, ""},
    {"Negative", -7, -0.5f, "-1|-1:-1|-1_-1"},
    {"Least", std::numeric_limits<int>::min(), -3e38f, "[{\"\xff|:_%s{}\n"},
    {"Greatest", std::numeric_limits<int>::max(), 3e38f, "3155378975999999999"},
    {"Large", 1'000'000, std::numeric_limits<float>::quiet_NaN(), std::string(20'000, '|')},
};

/// A player with every screen open. The save record's other fields are added to these keys.
const SettingValues SoundSave = {
    {"displayLevelIndex", 30},
    {"levelIndex", 1},
    {"coins", 5000},
    {"dioramaCoins", 20},
    {"isCardsTutorialCompleted", 1},
    {"deck", "plus5|times2|swords|"},
    {"battlePassCurrentID", 2},
    {"battlePassClaimedRewards", "1 0"},
    {"gameSession", 3},
    {"inventory_Card", "swords:3"},
    {"inventory_MergedCard", "warBear:3"},
    {"cardUpgrade_plus5", 1},
    {"cardUpgrade_times2", 1},
    {"cardUpgrade_swords", 1},
    {"bestCard0", 0},
    {"boosterTimer", ""},
    {"boosterTimerRewardIndex", 0},
    {"unopenedBoosters", 0},
    {"unopenedBoosterRewards", ""},
    {"DAILY_REWARD_LAST_REWARD_DATE", ""},
    {"DAILY_REWARD_NUMBER_DAY_CONNECTED", 1},
    {"MISSION_LAST_REFRESH_DATE", "700000000000000000"},
    {"CURRENT_MISSION_1", "1_1"},
    {"1_1", 1},
    {"offerStart_titan", "2030-01-10 11:00"},
    {"pack_recruit", 1},
    {"publisher_owedTransactions", "[]"},
    {"publisher_sales", 1},
};

SettingValues EveryStoredKey() {
    SettingValues values = SoundSave;
    SaveBox defaults;
    Value::Of(defaults).ForEachMember(MemberKind::Field, [&](const MemberInfo& member, const Value& field) {
        SettingValue& value =
            values.try_emplace(std::string(member.key.empty() ? member.name : member.key)).first->second;
        if (SoundSave.contains(member.name)) return;
        if (const int* integer = field.As<int>()) value = *integer;
        if (const float* number = field.As<float>()) value = *number;
        if (const std::string* text = field.As<std::string>()) value = *text;
    });
    return values;
}

struct RemoteField {
    std::string_view record;
    std::string_view name;
    ValueKind kind;
};

std::vector<RemoteField> EveryRemoteField() {
    std::vector<RemoteField> fields;
    RemoteConfigsLoader loader;
    for (const MemberInfo& record : TypeOf<RemoteConfigsLoader>().members) {
        record.read(&loader).ForEachMember(MemberKind::Field, [&](const MemberInfo& member, const Value& field) {
            fields.push_back({record.name, member.name, field.Kind()});
        });
    }
    return fields;
}

/// Whatever is stored or comes from afar, the game reaches its lobby, opens its tabs and plays a level.
class JunkValuesTest : public GameTest, public testing::WithParamInterface<Junk> {
protected:
    JunkValuesTest() { Reset(); }

    /// Every remote switch is on, so that the numbers behind it are used.
    void Reset() {
        _save = {};
        driver.host.services.settings = &_save;
        for (const auto& [key, value] : EveryStoredKey()) driver.Store(key, value);
        driver.remote = {};
        for (const RemoteField& field : EveryRemoteField()) {
            if (field.kind == ValueKind::Bool && field.name != "forceSkipIts") SetRemote(field, true);
        }
    }

    void SetRemote(const RemoteField& field, Json value) { driver.remote.Set(field.record, field.name, value); }

    void Spoil(const std::string& key, const SettingValue& sound) {
        const Junk& junk = GetParam();
        const SettingValue byType[] = {junk.integer, junk.number, junk.text};
        driver.Store(key, byType[sound.index()]);
    }

    void Spoil(const RemoteField& field) {
        if (field.kind == ValueKind::Int) SetRemote(field, GetParam().integer);
        if (field.kind == ValueKind::Float) SetRemote(field, GetParam().number);
        if (field.kind == ValueKind::Text) SetRemote(field, GetParam().text);
    }

    /// A tab that the junk has locked or hidden stays shut.
    void OpenTab(int tab) {
        using namespace Playtest::Menus;
        if (DismissPopup(driver)) driver.Wait(1);
        if (TryTap(driver, fmt::format("NavBarView._navBarButtons[{}]", tab))) driver.Wait(0.5);
    }

    void PlayOn() {
        driver.Launch();
        Play("until LobbyController.IsShown == true\nwait 1");
        for (const int tab : {0, 1, 3, 4, 2}) OpenTab(tab);
        Play("autoplay 1 careless");
    }

    /// Goes on after a failure, so that one run names every key that fails.
    void PlayOnAndReset(std::string_view spoilt) {
        fmt::print(stderr, "{}\n", spoilt);
        EXPECT_NO_THROW(PlayOn()) << spoilt;
        driver.Kill();
        Reset();
    }

private:
    SettingsStore _save;
};

TEST_P(JunkValuesTest, InEveryStoredKey) {
    for (const auto& [key, sound] : EveryStoredKey()) Spoil(key, sound);
    PlayOn();
}

TEST_P(JunkValuesTest, InEveryRemoteField) {
    for (const RemoteField& field : EveryRemoteField()) Spoil(field);
    PlayOn();
}

TEST_F(JunkValuesTest, OfTheWrongTypeEverywhere) {
    for (const auto& [key, sound] : EveryStoredKey()) {
        driver.Store(key, std::holds_alternative<std::string>(sound) ? SettingValue(7) : SettingValue("seven"));
    }
    for (const RemoteField& field : EveryRemoteField())
        SetRemote(field, field.kind == ValueKind::Text ? Json(7) : "seven");
    PlayOn();
}

// One junk value can hide another, but trying each alone takes too long for every run.
TEST_P(JunkValuesTest, DISABLED_InOnePlaceAtATime) {
    for (const auto& [key, sound] : EveryStoredKey()) {
        Spoil(key, sound);
        PlayOnAndReset(key);
    }
    for (const RemoteField& field : EveryRemoteField()) {
        if (field.kind == ValueKind::Bool) continue;
        Spoil(field);
        PlayOnAndReset(field.name);
    }
}

INSTANTIATE_TEST_SUITE_P(, JunkValuesTest, testing::ValuesIn(Table), [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace Brackwater
