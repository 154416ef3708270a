#include "support/ScreenTest.h"
#include "support/TempAssets.h"

namespace Brackwater {
namespace {

using StartupTest = ScreenTest;

TEST_F(StartupTest, TheRemoteRecordPicksAmongTheAlternativePresetsIfThereAreAny) {
    TempAssets assets;
    assets.Write("OnePreset",
                 R"({"base": "Scenes/Startup", "children": {"Game": {"LevelManager": {"alternativePresets": []}}}})");
    driver.host.assetFolders.push_back(assets.Folder());
    const std::tuple<std::string, int, std::string_view> cases[] = {{"Scenes/Startup", 1, "Main"},
                                                                    {"Scenes/Startup", 2, "Quick"},
                                                                    {"Scenes/Startup", -1, "Endless"},
                                                                    {"OnePreset", 1, "Endless"}};
    for (const auto& [scene, switchTo, preset] : cases) {
        driver.scene = scene;
        Play(fmt::format(R"(remote LevelsPresetAB.switchTo {}
                            launch
                            until publisher contains NotifyGameInteractable
                            expect LevelManager.levelsPreset.Name == {}
                            kill)",
                         switchTo, preset));
    }
}

TEST_F(StartupTest, VibrationIsOffAtTheFirstLaunchOnly) {
    OpenLobby("set enableVibro 1");
    Play("expect SaveSystem.SaveBox.enableVibro == false\nkill");
    OpenLobby("set enableVibro 1");
    Play("expect SaveSystem.SaveBox.enableVibro == true");
}

}  // namespace
}  // namespace Brackwater
