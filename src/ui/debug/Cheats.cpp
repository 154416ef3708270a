/*
 * Carries out the cheats on the save record, the inventory and the running level. The coin cheats
 * change the record first and then pass the new total to the in-game screen, so that the two
 * agree. Cards are drawn from the catalogue's collection, filtered, and added in random numbers.
 * The level jump raises and stores the indices before it starts loading, because the loader works
 * from the saved record.
 */
#include "ui/debug/Cheats.h"

#include "battle/cards/Card.h"
#include "engine/core/Random.h"
#include "framework/log/A.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "game/inventory/Inventory.h"
#include "game/save/SaveSystem.h"
#include "game/utils/ArrayEx.h"
#include "game/utils/Counters.h"
#include "levels/screens/LevelChange.h"
#include "levels/screens/ingame/InGameController.h"
#include "ui/shell/lobby/LobbyController.h"

namespace Brackwater::Cheats {
namespace {

// Both ends are included.
constexpr int FewestCards = 3;
constexpr int MostCards = 5;
constexpr int MostCopies = 9;

std::vector<Ref<Card>> DrawCards() {
    std::vector<CardData> pool = Catalogue().CollectionCards();
    // The upper bound of Range is left out of the draw, hence the added 1: Range(3, 6) gives 3, 4
    // or 5.
    const int wanted = Random::Range(FewestCards, MostCards + 1);
    std::vector<Ref<Card>> drawn;
    // Each pass takes an entry out of the local pool, fitting or not, so the loop ends even when
    // too few cards qualify. The result may then be shorter than wanted, or empty.
    while (std::ssize(drawn) < wanted && !pool.empty()) {
        const auto [card, rvOnly] = ArrayEx::PopRandom(pool);
        // At display level 10, a card that unlocks at 10 or 12 passes, and one that unlocks at 9
        // does not.
        if (!rvOnly && card && card->IsConsumable() && card->unlockAtLevel >= Saved().displayLevelIndex) {
            drawn.push_back(card);
        }
    }
    return drawn;
}

}  // namespace

void AddCoins(int amount) {
    AddTo(Saved().coins, amount);
    The<InGameController>().SetCashValue(Saved().coins);
}

void AddDioramaCoins(int amount) {
    AddTo(Saved().dioramaCoins, amount);
    The<InGameController>().SetDioramaCoinsValue(Saved().dioramaCoins);
}

std::string GrantRandomCards() {
    std::string list;
    for (const Card* card : DrawCards()) {
        const int copies = Random::Range(1, MostCopies + 1);
        Inventory::AddItems(*card->entityData, copies);
        list += fmt::format("[{}] - {}\r\n", card->entityData->UniversalKey(), copies);
    }
    return list;
}

void JumpToNextLevel(Game& game, Action onLoaded) {
    AddTo(Saved().levelIndex, 1);
    AddTo(Saved().displayLevelIndex, 1);
    // Kept at once, so that the game comes back to the level that the panel and the lobby show.
    The<SaveSystem>().Save();
    A::Log(fmt::format("Jump to level: {}", Saved().levelIndex), "NextLevelCommand");
    // The battle is cleared and the lobby hidden before the load begins.
    The<InGameController>().ClearBattle();
    The<LobbyController>().Hide();
    LevelChange::LoadSaved(game, std::move(onLoaded));
}

}  // namespace Brackwater::Cheats
