/*
 * Runs two menu tours as small state machines, begun after a level has loaded if the save shows
 * them as still due. Each has an integer stage; a handler raises it and calls the matching Run
 * method, which sets the locks and callbacks of that stage. Collection progress goes into the save
 * as the player acts, so the stage can be rebuilt after a relaunch, while the upgrade tour goes by
 * the saved power level.
 */
#include "levels/screens/tutorials/TutorialManager.h"

#include "framework/log/A.h"
#include "game/remote/RemoteConfigsLoader.h"
#include "game/save/SaveSystem.h"
#include "game/settings/GameSettings.h"
#include "levels/loading/LevelManager.h"
#include "meta/collection/army/UnitUpgrade.h"
#include "meta/collection/screen/CollectionController.h"
#include "meta/collection/tutor/CollectionCardTutor.h"
#include "ui/shell/lobby/LobbyController.h"
#include "ui/shell/navbar/NavBarController.h"

namespace Brackwater {

void TutorialManager::OnCreate() {
    _levelManager->EventFinishLoading.Add(this, &TutorialManager::LevelChangedHandler);
}

const std::vector<CollectionTutorialItem>& TutorialManager::CollectionTutorialItems() const {
    return Remote().CollectionAB.useSortedCollection ? _sortedCollectionTutorialItems : _collectionTutorialItems;
}

void TutorialManager::LevelChangedHandler() {
    const SaveBox& saved = Saved();
    const int level = saved.displayLevelIndex;
    // The exchange stands last in the chain, so the flag is raised only once the other conditions
    // hold. A later load of the level finds it true and does not begin the tour again.
    if (_collectionTutorEnabled && level == CollectionUnlockLevelIndex("[TutorialManager]") &&
        !saved.isCardsTutorialCompleted && !std::exchange(_hasCollectionTutorialBegun, true)) {
        BeginCollectionTutorial();
    }

    // It locks all but the power button, so it must not start for a player who cannot pay.
    if (level == _gameSettings->gameplaySettings->levelToShowUnitUpgrade && saved.upgradePowerLevel == 0 &&
        The<LobbyController>().GetUnitUpgrade().CanPayPowerUpgrade()) {
        RunUpgradeTutorial();
    }
}

// An earlier launch may have ended after the last card went in, before the lesson was stored as over.
void TutorialManager::BeginCollectionTutorial() {
    const int done = Saved().cardsTutorialItemsDone;
    const int itemCount = int(CollectionTutorialItems().size());
    if (done > itemCount) {
        A::Warning(fmt::format("The save counts {} of the collection lesson's {} cards as put in; the lesson is over.",
                               done, itemCount),
                   "[TutorialManager]");
    }
    // With 3 items, a saved count of 3 or more just stores the end, while 0 to 2 starts at stage
    // -1 and waits for the collection to be shown.
    done >= itemCount ? StoreCollectionTutorialCompleted() : RunCollectionTutorial();
}

// The cards that an earlier launch put into the deck are not offered again.
void TutorialManager::CollectionShowedHandler() {
    // Leaves stage -1 for the saved count: with 2 of 5 done the tour resumes at stage 2, the third
    // card. The min turns a count beyond the list into the stage after the last item.
    _currentCollectionTutorialStage = std::min(Saved().cardsTutorialItemsDone, int(CollectionTutorialItems().size()));
    RunCollectionTutorial();
}

// Stored in the frame in which the player does it, so that a relaunch neither gives it twice nor asks for it again.
void TutorialManager::CollectionPartDoneHandler(CollectionTutorPart part) {
    SaveBox& saved = Saved();
    // At stage 2, Use stores 3, while Upgrade stores 2 and sets the flag below. Use clears that
    // flag again, since it speaks of one card only.
    saved.cardsTutorialItemsDone = _currentCollectionTutorialStage + (part == CollectionTutorPart::Use ? 1 : 0);
    saved.cardsTutorialUpgradeDone = part == CollectionTutorPart::Upgrade;
    The<SaveSystem>().Save();
}

void TutorialManager::NextCollectionStage() {
    ++_currentCollectionTutorialStage;
    RunCollectionTutorial();
}

void TutorialManager::RunCollectionTutorial() {
    auto& navBar = The<NavBarController>();
    auto& collection = The<CollectionController>();
    const Action next{this, &TutorialManager::NextCollectionStage};
    const int stage = _currentCollectionTutorialStage;
    const int itemCount = int(CollectionTutorialItems().size());
    // Both states are written at each stage, so the one for Cards is cleared as soon as the stage
    // reaches 0.
    navBar.SetTutorialState(NavBarTarget::Cards, stage < 0).SetTutorialState(NavBarTarget::Lobby, stage == itemCount);

    if (stage < 0) {
        collection.OnShowed({this, &TutorialManager::CollectionShowedHandler});
    } else if (stage < itemCount) {
        const CollectionTutorialItem& item = CollectionTutorialItems()[stage];
        // The upgrade flag belongs to this card only while the saved count equals the stage; the
        // upgrade hint is then left out.
        const bool isUpgraded = Saved().cardsTutorialUpgradeDone && Saved().cardsTutorialItemsDone == stage;
        navBar.SetInteractibleState(false);
        collection.ShowTutorOnCard(item.universalKey, item.IsShowingUseButtonTutorial,
                                   item.IsShowingUpgradeButtonTutorial && !isUpgraded, next,
                                   {this, &TutorialManager::CollectionPartDoneHandler});
    } else if (stage == itemCount) {
        collection.HideAllTutorials().SetAllContainersInteractive(false).SetCreateCardButtonInteractible(false).OnHided(
            next);
        navBar.SetInteractibleState(true);
        // Stored before the player has left the collection, so a relaunch from this stage does not
        // begin the tour again.
        StoreCollectionTutorialCompleted();
    } else {
        collection.SetAllContainersInteractive(true).SetCreateCardButtonInteractible(true);
    }
}

void TutorialManager::StoreCollectionTutorialCompleted() {
    Saved().isCardsTutorialCompleted = true;
    The<SaveSystem>().Save();
}

void TutorialManager::PowerUpgradeHandler() {
    ++_currentUnitUpgradeTutorialStage;
    RunUpgradeTutorial();
}

void TutorialManager::RunUpgradeTutorial() {
    // Stage 1 has already lifted the locks, so a further upgrade that raises the stage must change
    // nothing.
    if (_currentUnitUpgradeTutorialStage > 1) return;
    const bool isOver = _currentUnitUpgradeTutorialStage == 1;
    The<NavBarController>().SetInteractibleState(isOver);
    The<LobbyController>().SetGameStartButtonInteractable(isOver).SetSettingsButtonInteractable(isOver);

    UnitUpgrade& panel = The<LobbyController>().GetUnitUpgrade();
    panel.SetIncomeUpgradeButtonInteractable(isOver).SetIncomeTutorialHandVisible(false);
    panel.SetPowerUpgradeButtonInteractable(true).SetPowerTutorialHandVisible(!isOver);
    if (isOver) {
        panel.EventPowerUpgrade.Remove(this);
    } else {
        panel.EventPowerUpgrade.Add(this, &TutorialManager::PowerUpgradeHandler);
    }
}

}  // namespace Brackwater
