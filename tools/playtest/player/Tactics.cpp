#include "playtest/player/Tactics.h"

#include <numeric>

#include "battle/cards/hand/CardsSystem.h"
#include "battle/units/UnitsSystem.h"
#include "framework/core/RookEngine.h"
#include "playtest/driver/Targets.h"

namespace Playtest {
namespace {

using namespace Brackwater;

/// Other spots to try for a card that is handed back.
constexpr size_t SpotsPerCard = 4;
constexpr float SummonDistance = 3;
constexpr float BodyRadius = 0.5f;

/// How far along the way from the friends to the foes a trap goes.
constexpr float TrapShare = 0.65f;

using Units = std::vector<Ref<Unit>>;

enum class Aim { Friends, Foes, BeforeFriends, Lane };

struct Plan {
    int turn;  // lower first
    Aim aim;
};

bool KeyHas(const Card& card, std::initializer_list<std::string_view> words) {
    std::string key = card.UniversalKey();
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return std::ranges::any_of(words, [&](std::string_view word) { return key.find(word) != key.npos; });
}

Plan PlanFor(const Card& card) {
    if (KeyHas(card, {"charm"})) return {0, Aim::Foes};
    if (KeyHas(card, {"divide"})) return {1, Aim::Foes};
    if (KeyHas(card, {"minus", "chicken"})) return {2, Aim::Foes};
    if (KeyHas(card, {"trap", "barrel", "creeper", "tar"})) return {3, Aim::Lane};
    if (KeyHas(card, {"wall", "cannon", "ballista", "portal"})) return {4, Aim::BeforeFriends};
    if (KeyHas(card, {"plus"})) return {5, Aim::Friends};
    if (KeyHas(card, {"times"})) return {9, Aim::Friends};
    switch (card.GetCardCategory()) {
        case CardCategory::Spells: return {3, Aim::Foes};
        case CardCategory::Units: return {4, Aim::BeforeFriends};
        case CardCategory::Animals: return {6, Aim::Friends};
        case CardCategory::Weapons: return {7, Aim::Friends};
        default: return {8, card.IsAffectingPlayerUnits() ? Aim::Friends : Aim::Foes};
    }
}

float StrengthOf(const Unit& unit) {
    return std::sqrt(unit.CurrentHP() * unit.Damage());
}

float StrengthWithin(const Units& units, Vec3 spot, float radius) {
    float strength = 0;
    for (const Unit* unit : units) {
        if (Distance(Flat(unit->Position()), spot) <= radius + BodyRadius) strength += StrengthOf(*unit);
    }
    return strength;
}

/// The middle of the units that one circle might hold together with this one.
Vec3 MiddleOfCrowd(const Units& units, const Unit& member, float radius) {
    Vec3 sum(0);
    float count = 0;
    for (const Unit* unit : units) {
        if (Distance(unit->Position(), member.Position()) > 2 * radius) continue;
        sum += Flat(unit->Position());
        ++count;
    }
    return sum / count;
}

/// Places among a side's units on the screen, by the strength that a circle of that radius covers there.
std::vector<Vec3> BestSpots(Owner side, float radius) {
    const Units& units = The<UnitsSystem>().UnitsOf(side);
    std::vector<std::pair<float, Vec3>> rated;
    for (const Unit* unit : units) {
        if (!VisibleCenterOf(unit->GetObject())) continue;
        for (Vec3 spot : {MiddleOfCrowd(units, *unit, radius), Flat(unit->Position())}) {
            rated.emplace_back(StrengthWithin(units, spot, radius), spot);
        }
    }
    std::ranges::stable_sort(rated, std::greater(), [](const auto& spot) { return spot.first; });

    std::vector<Vec3> spots;
    for (const auto& [strength, place] : rated) {
        const bool isNew = std::ranges::none_of(spots, [&, p = place](Vec3 s) { return Distance(s, p) < radius / 2; });
        if (isNew && spots.size() < SpotsPerCard) spots.push_back(place);
    }
    return spots;
}

std::vector<Vec3> SpotsFor(Aim aim, float radius) {
    std::vector<Vec3> friends = BestSpots(Owner::Player, radius);
    std::vector<Vec3> foes = BestSpots(Owner::Enemy, radius);
    if (aim == Aim::Foes) return foes;
    for (Vec3& spot : friends) {
        if (aim == Aim::BeforeFriends) spot.z += SummonDistance;
        if (aim == Aim::Lane && !foes.empty()) spot = Lerp(spot, foes.front(), TrapShare);
    }
    return friends;
}

}  // namespace

std::vector<CardMove> SensibleMoves() {
    const auto& hand = The<CardsSystem>().CurrentCards();
    std::vector<int> order(hand.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int index) { return PlanFor(*hand[index]).turn; });

    std::vector<CardMove> moves;
    for (int index : order) {
        const Card& card = *hand[index];
        for (Vec3 spot : SpotsFor(PlanFor(card).aim, card.UpgradedRadius())) moves.push_back({index, spot});
    }
    // A card that its own side refuses must still leave the hand, or there is no fight.
    for (int index : order) {
        const Aim other = PlanFor(*hand[index]).aim == Aim::Foes ? Aim::Friends : Aim::Foes;
        for (Vec3 spot : SpotsFor(other, hand[index]->UpgradedRadius())) moves.push_back({index, spot});
    }
    return moves;
}

std::vector<CardMove> CarelessMoves(RandomStream& random) {
    std::vector<CardMove> moves = SensibleMoves();
    for (int last = int(moves.size()) - 1; last > 0; --last) std::swap(moves[last], moves[random.Range(0, last + 1)]);
    return moves;
}

}  // namespace Playtest
