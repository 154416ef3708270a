#pragma once

#include <span>

#include "engine/reflect/Describe.h"
#include "framework/Namespaces.h"

namespace Brackwater {

class Card;
class EntityData;

enum class CardUpgradeKind { CardPowerUpgrade };
DESCRIBE_ENUM(CardUpgradeKind, CardPowerUpgrade)

/// The player's saved record. Whoever changes it calls `SaveSystem::Save` right after. A field's name is its key in
/// the stored settings, so no field may be renamed.
struct SaveBox {
    bool enableSounds = true;
    bool enableVibro = true;
    int levelIndex = 0;         // in the current level preset; past its end a random level loads
    int displayLevelIndex = 1;  // the number shown to the player, which all unlocks go by
    int coins = 0;
    float coinsEarned = 0;  // in the running level; paid out when it ends
    int gems = 0;
    int tickets = 0;     // a ticket pays for a rewarded offer in place of a video
    int freeRvUnit = 0;  // free uses of the battle's add-unit offer
    int freeRvCard = 0;  // free uses of the battle's extra-card offer
    int leadboardPlace = 4;
    std::string gameProgressJson;
    int upgradeIncomeLevel = 0;
    int upgradePowerLevel = 0;
    int currentDioramaIndex = 0;
    int lastCompletedDioramaIndex = -1;  // -1: none
    int currentDioramaValue = 0;         // diorama coins put into the current diorama so far
    int dioramaCoins = 0;
    bool hasNewCards = false;
    bool isCardsTutorialCompleted = false;
    std::string deck;  // universal keys, each followed by "|"
    std::string merge_firstCard;
    std::string merge_SecondCard;
    std::string mergedCards;
    int battlePassCurrentID = 0;
    int battlePassExp = 0;
    std::vector<int> battlePassClaimedRewards;  // one entry a level; 1: claimed
    int unpaidLevelReward = 0;       // a won level's coins that its debriefing has not paid; the next launch pays them
    int cardsTutorialItemsDone = 0;  // the collection lesson's cards put into the deck; a relaunch goes on after them
    bool cardsTutorialUpgradeDone = false;  // the lesson's free upgrade of the card after those has been granted
    int unshownLeadboardPlaces = 0;         // counted in leadboardPlace already; the next leaderboard climbs over them
    int dioramaVisitLevel = 0;  // the won level whose town visit is under way, for a launch to go on with; 0: none

    /// Upgrade levels have keys of their own, and are stored at once.
    int GetCardUpgrade(const EntityData& card, CardUpgradeKind kind = CardUpgradeKind::CardPowerUpgrade) const;
    void SetCardUpgrade(const EntityData& card, CardUpgradeKind kind, int level);
    int AddCardUpgrade(const EntityData& card, CardUpgradeKind kind, int addValue);

    void SetDeck(std::span<const Ref<Card>> cards);

    /// The catalogue's templates; a key that it does not hold is skipped.
    std::vector<Ref<Card>> GetDeck() const;

    /// True from the first save on, also while the deck is empty.
    bool HasSavedDeck() const;

    /// Null for an empty slot.
    Ref<Card> FirstCardForMerge() const;
    Ref<Card> SecondCardForMerge() const;
    void SetFirstCardForMerge(Ref<Card> card);
    void SetSecondCardForMerge(Ref<Card> card);

    DESCRIBE(SaveBox, void,
             FIELDS(enableSounds, enableVibro, levelIndex, displayLevelIndex, coins, coinsEarned, gems, tickets,
                    freeRvUnit, freeRvCard, leadboardPlace),
             KEYED(gameProgressJson, "gameProgress"),
             FIELDS(upgradeIncomeLevel, upgradePowerLevel, currentDioramaIndex, lastCompletedDioramaIndex,
                    currentDioramaValue, dioramaCoins, hasNewCards, isCardsTutorialCompleted, deck, merge_firstCard,
                    merge_SecondCard, mergedCards, battlePassCurrentID, battlePassExp, battlePassClaimedRewards,
                    unpaidLevelReward, cardsTutorialItemsDone, cardsTutorialUpgradeDone, unshownLeadboardPlaces,
                    dioramaVisitLevel))
};

}  // namespace Brackwater
