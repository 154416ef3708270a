/*
 * Starts the whole game and checks what start-up leaves behind: the registered services, the
 * menu's controllers, the remote records asked for, the chosen levels preset and the first-launch
 * settings. Most of it is observed from outside, through driver scripts and queries, while the
 * services are fetched by injection as a game class would do it. Scripts that wait for
 * NotifyGameInteractable do so because the records and the preset are settled only in the course
 * of the start. Tests that launch more than once end a run with kill before the next one.
 */
#include "battle/units/cameras/CameraService.h"
#include "engine/assets/Scenes.h"
#include "engine/host/StoredSettings.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/input/UICamera.h"
#include "framework/utils/TextForms.h"
#include "game/inventory/Inventory.h"
#include "game/remote/RemoteConfigsLoader.h"
#include "game/scenarios/Menu.h"
#include "game/settings/GameSettings.h"
#include "game/startup/Game.h"
#include "levels/loading/LevelManager.h"
#include "levels/screens/debriefing/DebriefingController.h"
#include "levels/screens/gameover/GameOverController.h"
#include "levels/screens/ingame/InGameController.h"
#include "levels/screens/message/ConstantMessageController.h"
#include "levels/screens/offers/BattleOffers.h"
#include "levels/screens/revive/ReviveController.h"
#include "levels/screens/tutorials/TutorialController.h"
#include "meta/collection/boosters/BoostersController.h"
#include "meta/collection/screen/CollectionController.h"
#include "meta/progression/diorama/DioramaController.h"
#include "meta/progression/leadboard/LeadboardController.h"
#include "meta/progression/offers/OfferController.h"
#include "meta/progression/pass/BattlePassController.h"
#include "meta/progression/shop/ShopController.h"
#include "support/ScreenTest.h"
#include "support/TempAssets.h"
#include "ui/debug/CheatPanelController.h"
#include "ui/kit/screen/ResizeScreenHandler.h"
#include "ui/overlays/coins/FlyingCoinsController.h"
#include "ui/overlays/health/HealthLevelController.h"
#include "ui/overlays/labels/FlyingLabelsController.h"
#include "ui/shell/lobby/LobbyController.h"
#include "ui/shell/navbar/NavBarController.h"
#include "ui/shell/newcard/NewCardController.h"
#include "ui/shell/nointernet/NoInternetController.h"
#include "ui/shell/settings/SettingsController.h"
#include "ui/shell/toast/PopupNotifyController.h"
#include "ui/shell/transition/TransitionController.h"

namespace Brackwater {
namespace {

using StartupTest = ScreenTest;

/// The menu's systems, each named after its type, in the order of their creation.
std::vector<std::string> ExactTypes(const Menu& menu) {
    std::vector<std::string> names;
    for (const auto& entry : menu.Systems()) {
        // The reference matters: typeid looks through it to the object's own class, which it would
        // not do for the pointer.
        const ISystem& system = *entry.System;
        names.emplace_back(typeid(system).name());
    }
    return names;
}

// Uses the same typeid names as ExactTypes, so the two lists can be compared as plain strings and
// a failure prints them.
template <class... Controllers>
std::vector<std::string> NamesOf() {
    return {typeid(Controllers).name()...};
}

/// Asks for every service that start-up registers.
struct Client : Referable {
    Ref<Game> game;
    Ref<UIRoot> uiRoot;
    Ref<UICamera> uiCamera;
    Ref<LevelManager> levelManager;
    Ref<CameraService> cameraService;
    Ref<RemoteConfigsLoader> remoteConfigsLoader;
    Ref<ResizeScreenHandler> resizeScreenHandler;
    Ref<GameSettings> gameSettings;

    // INJECT lists the fields for the container to fill. A service added to this struct needs its
    // field and its entry here.
    DESCRIBE(Client, void,
             INJECT(game, uiRoot, uiCamera, levelManager, cameraService, remoteConfigsLoader, resizeScreenHandler,
                    gameSettings))
};

TEST_F(StartupTest, RegistersTheSceneServices) {
    driver.Launch();
    Client client;
    // Stops the test if a service is missing, because the checks below go through the injected
    // references.
    ASSERT_TRUE(RookInject::Container()->Inject(client));
    // The game is checked first against the scene, as most of the later lines take their expected
    // value from it.
    EXPECT_EQ(client.game, Scenes::FindComponent<Game>());
    EXPECT_EQ(client.uiRoot.Get(), &client.game->UiRoot());
    EXPECT_EQ(client.uiCamera.Get(), &client.game->UiCamera());
    EXPECT_EQ(client.levelManager.Get(), &client.game->GetLevelManager());
    EXPECT_EQ(client.cameraService.Get(), &client.game->GetCameraService());
    EXPECT_EQ(client.remoteConfigsLoader.Get(), RemoteConfigsLoader::Instance());
    // These two are compared by the object they sit on: both have to be components of the game's
    // own object.
    EXPECT_EQ(&client.resizeScreenHandler->GetObject(), &client.game->GetObject());
    EXPECT_EQ(&client.gameSettings->GetObject(), &client.game->GetObject());
}

// A controller can look up only those created before it, and the publisher fills the remote records in this order,
// which also starts what depends on the earlier ones.
TEST_F(StartupTest, CreatesTheScreensAndFetchesTheRemoteRecordsInTheirOrder) {
    driver.Launch();
    // By this notice the records have been requested, so the publisher's log read below holds the
    // full sequence.
    Play("until publisher contains NotifyGameInteractable");
    // The second list stands in parentheses of its own, or the macro would take the commas between
    // the template arguments for its own.
    EXPECT_EQ(
        ExactTypes(The<Menu>()),
        (NamesOf<TransitionController, FlyingCoinsController, FlyingLabelsController, PopupNotifyController,
                 InGameController, DebriefingController, GameOverController, HealthLevelController, SettingsController,
                 NewCardController, TutorialController, CollectionController, InGameRVCardController,
                 InGameRVAddUnitController, NoInternetController, CheatPanelController, ConstantMessageController,
                 ReviveController, LeadboardController, DioramaController, BoostersController, BattlePassController,
                 LobbyController, ShopController, OfferController, NavBarController>()));

    std::vector<std::string> records;
    // The log has one call to a line. A missing log becomes an empty text, which yields no records
    // and fails at the comparison instead of here.
    for (const std::string& line : Split(driver.Query("publisher").value_or(""), '\n')) {
        std::optional<Json> call = Json::Parse(line);
        // Lines that are not JSON and calls of other kinds are passed over, so only the order
        // among the record requests matters.
        if (call && (*call)["call"].AsText() == "GetRemoteRecord") records.push_back((*call)["type"].AsText());
    }
    // The match is exact: a record requested twice, left out or added fails as surely as one out
    // of place.
    EXPECT_THAT(records,
                testing::ElementsAre("AdFrequency", "ExtraCardBeforeBattle", "AddUnitsBeforeBattle", "LevelsPresetAB",
                                     "MissionAndRewardsConfig", "MergeAB", "CollectionAB", "CollectionUnlockLevel",
                                     "ReducedUnitHealth", "UpgradePrices", "RVCoinsReward", "DebriefingCoinsReward",
                                     "GemCurrency", "BoosterTimerAb", "BattlePassAB", "PlayerUnitsAB",
                                     "EntitiesRegistryAB", "BoostersAB", "DioramaAB", "OffersAB"));
}

TEST_F(StartupTest, LosingTheFocusStoresTheInventoryAndRegainingItDoesNot) {
    OpenLobby();
    // Taken before the change, to show that gaining the focus leaves the store as it was.
    const std::string stored = StoredSettings::GetString("inventory_Card");
    Inventory::AddItems({EntityKind::Card, "knight"}, 2);
    // Called by hand, since each frame stores it too.
    Game& game = *Scenes::FindComponent<Game>();
    // Gaining the focus is tried first. After the loss has stored the knights, this check could no
    // longer tell whether the gain had stored them too.
    game.OnFocusChanged(true);
    EXPECT_EQ(StoredSettings::GetString("inventory_Card"), stored);
    game.OnFocusChanged(false);
    // Only the end is compared, so cards that the lobby already holds may stand before the
    // knights.
    EXPECT_THAT(StoredSettings::GetString("inventory_Card"), testing::EndsWith("knight:2"));
}

TEST_F(StartupTest, TheRemoteRecordPicksAmongTheAlternativePresetsIfThereAreAny) {
    TempAssets assets;
    // A scene that takes over the start scene and changes one thing: its level manager has no
    // alternative presets.
    assets.Write("OnePreset",
                 R"({"base": "Scenes/Startup", "children": {"Game": {"LevelManager": {"alternativePresets": []}}}})");
    driver.host.assetFolders.push_back(assets.Folder());
    // With alternatives, 1 picks Main, 2 picks Quick and -1 stays with Endless. Without them even
    // 1 ends at Endless, so the record is not used as an index into an empty list.
    const std::tuple<std::string, int, std::string_view> cases[] = {{"Scenes/Startup", 1, "Main"},
                                                                    {"Scenes/Startup", 2, "Quick"},
                                                                    {"Scenes/Startup", -1, "Endless"},
                                                                    {"OnePreset", 1, "Endless"}};
    for (const auto& [scene, switchTo, preset] : cases) {
        // Has to be set before the script launches, which is when the scene is loaded.
        driver.scene = scene;
        // Each case is a full run of its own. The kill at the end lets the next one launch with
        // another scene and another record.
        Play(fmt::format(R"(remote LevelsPresetAB.switchTo {}
                            launch
                            until publisher contains NotifyGameInteractable
                            expect LevelManager.levelsPreset.Name == {}
                            kill)",
                         switchTo, preset));
    }
}

TEST_F(StartupTest, VibrationIsOffAtTheFirstLaunchOnly) {
    // Both launches are given the same setting, 1. The first turns it off all the same and the
    // second keeps it, so a player's later choice is not overwritten at each start.
    OpenLobby("set enableVibro 1");
    Play("expect SaveSystem.SaveBox.enableVibro == false\nkill");
    OpenLobby("set enableVibro 1");
    Play("expect SaveSystem.SaveBox.enableVibro == true");
}

}  // namespace
}  // namespace Brackwater
