#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Brackwater {

class GameSettings;
class LevelManager;
enum class CollectionTutorPart;

/// One step of the collection tutorial: a card, and which of its buttons to point at.
struct CollectionTutorialItem {
    std::string universalKey;
    bool IsShowingUseButtonTutorial = false;
    bool IsShowingUpgradeButtonTutorial = false;

    DESCRIBE(CollectionTutorialItem, void,
             FIELDS(universalKey, IsShowingUseButtonTutorial, IsShowingUpgradeButtonTutorial))
};

/// Starts the two guided tours of the menus when their levels have loaded: through the card collection, and to the
/// first power upgrade. Each locks whatever would lead the player astray, until it is done.
class TutorialManager : public Component {
public:
    /// Those of the collection's present layout.
    const std::vector<CollectionTutorialItem>& CollectionTutorialItems() const;

    /// The player has done what the present stage asks.
    void NextCollectionStage();
    void PowerUpgradeHandler();

    void OnCreate() override;

    DESCRIBE(TutorialManager, Component,
             FIELDS(_levelManager, _gameSettings, _collectionTutorEnabled, _collectionTutorialItems,
                    _sortedCollectionTutorialItems),
             PROPERTIES(_currentCollectionTutorialStage, _currentUnitUpgradeTutorialStage))

private:
    void LevelChangedHandler();
    void BeginCollectionTutorial();
    void CollectionShowedHandler();
    void CollectionPartDoneHandler(CollectionTutorPart part);
    void RunCollectionTutorial();
    void StoreCollectionTutorialCompleted();
    void RunUpgradeTutorial();

    Ref<LevelManager> _levelManager;
    Ref<GameSettings> _gameSettings;
    bool _collectionTutorEnabled = true;
    std::vector<CollectionTutorialItem> _collectionTutorialItems;
    std::vector<CollectionTutorialItem> _sortedCollectionTutorialItems;

    bool _hasCollectionTutorialBegun = false;  // its level may load again
    int _currentCollectionTutorialStage = -1;  // to the Cards tab; then each item not done yet; back to the lobby; over
    int _currentUnitUpgradeTutorialStage = 0;  // to the power button; over
};

}  // namespace Brackwater
