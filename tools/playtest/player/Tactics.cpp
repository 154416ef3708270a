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
constexpr float Leeway = 2;  // more than the body of any unit
constexpr float FarthestFreeGround = 12;

/// How far along the way from the friends to the foes a trap goes.
constexpr float TrapShare = 0.65f;

using Units = std::vector<Ref<Unit>>;

/// `Troops` are the foes other than bosses, whom most cards that remove or convert pass over.
enum class Aim { Friends, Foes, Troops, BeforeFriends, Lane };

enum class Turn { Convert, Divide, Remove, Weaken, Strike, Build, Recruit, Transform, Arm, Strengthen, Multiply, Fuse };

struct Plan {
    Turn turn;
    Aim aim;
};

bool IsAtEnemies(Aim aim) {
    return aim == Aim::Foes || aim == Aim::Troops;
}

bool KeyHas(const Card& card, std::initializer_list<std::string_view> words) {
    std::string key = card.UniversalKey();
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return std::ranges::any_of(words, [&](std::string_view word) { return key.find(word) != key.npos; });
}

Plan PlanFor(const Card& card) {
    if (KeyHas(card, {"charm"})) return {Turn::Convert, Aim::Troops};
    if (KeyHas(card, {"divide"})) return {Turn::Divide, Aim::Troops};
    if (KeyHas(card, {"minus"})) return {Turn::Remove, Aim::Foes};
    if (KeyHas(card, {"chicken", "poison", "bubble", "saucer"})) return {Turn::Remove, Aim::Troops};
    if (KeyHas(card, {"curse", "shrink"})) return {Turn::Weaken, Aim::Foes};
    if (KeyHas(card, {"trap", "barrel", "creeper", "tar"})) return {Turn::Build, Aim::Lane};
    if (KeyHas(card, {"wall", "cannon", "ballista", "portal", "squad", "archers"}))
        return {Turn::Build, Aim::BeforeFriends};
    if (KeyHas(card, {"plus"})) return {Turn::Recruit, Aim::Friends};
    if (KeyHas(card, {"times"})) return {Turn::Multiply, Aim::Friends};
    if (KeyHas(card, {"fusion"})) return {Turn::Fuse, Aim::Friends};
    switch (card.GetCardCategory()) {
        case CardCategory::Spells: return {Turn::Strike, Aim::Foes};
        case CardCategory::Units:
        case CardCategory::Animals: return {Turn::Transform, Aim::Friends};
        case CardCategory::Weapons: return {Turn::Arm, Aim::Friends};
        default: return {Turn::Strengthen, card.IsAffectingPlayerUnits() ? Aim::Friends : Aim::Foes};
    }
}

float StrengthOf(const Unit& unit) {
    return std::sqrt(unit.CurrentHP() * unit.Damage());
}

/// Of the units that the card would light there: those in its circle, or as many of the nearest as it takes.
float StrengthUnder(const Card& card, const Units& units, Vec3 spot) {
    std::vector<std::pair<float, float>> lit;  // distance, strength
    for (const Unit* unit : units) {
        const float distance = Distance(Flat(unit->Position()), spot);
        if (distance <= card.UpgradedRadius() + BodyRadius) lit.emplace_back(distance, StrengthOf(*unit));
    }
    std::ranges::sort(lit);
    if (const int most = card.UpgradedAffectedUnits(); most > 0 && std::ssize(lit) > most) lit.resize(most);
    return std::accumulate(lit.begin(), lit.end(), 0.f, [](float sum, const auto& unit) { return sum + unit.second; });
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

/// Places among those of the units that are on the screen, by the strength that the card covers there.
std::vector<Vec3> BestSpots(const Card& card, const Units& units) {
    const float radius = card.UpgradedRadius();
    std::vector<std::pair<float, Vec3>> rated;
    for (const Unit* unit : units) {
        if (!VisibleCenterOf(unit->GetObject())) continue;
        for (const Vec3& spot : {MiddleOfCrowd(units, *unit, radius), Flat(unit->Position())}) {
            rated.emplace_back(StrengthUnder(card, units, spot), spot);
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

bool IsFree(Vec3 spot, float radius) {
    const auto isInTheWay = [&](const Unit* unit) { return Distance(Flat(unit->Position()), spot) < radius + Leeway; };
    return std::ranges::none_of(The<UnitsSystem>().PlayerUnits(), isInTheWay) &&
           std::ranges::none_of(The<UnitsSystem>().EnemyUnits(), isInTheWay);
}

/// The nearest empty ground beside or beyond that place, for a card that asks for it.
Vec3 FreeGroundNear(Vec3 place, float radius) {
    for (float distance = 1; distance <= FarthestFreeGround; ++distance) {
        for (const Vec3& way :
             {Vec3(0, 0, 1), Vec3(-0.7f, 0, 0.7f), Vec3(0.7f, 0, 0.7f), Vec3(-1, 0, 0), Vec3(1, 0, 0)}) {
            if (IsFree(place + way * distance, radius)) return place + way * distance;
        }
    }
    return place;
}

std::vector<Vec3> SpotsFor(const Card& card, Aim aim) {
    Units enemies = The<UnitsSystem>().EnemyUnits();
    const auto isBoss = [](const Unit* unit) { return unit->IsBoss(); };
    if (aim == Aim::Troops && !std::ranges::all_of(enemies, isBoss)) std::erase_if(enemies, isBoss);
    std::vector<Vec3> foes = BestSpots(card, enemies);
    if (IsAtEnemies(aim)) return foes;

    std::vector<Vec3> friends = BestSpots(card, The<UnitsSystem>().PlayerUnits());
    for (Vec3& spot : friends) {
        if (aim == Aim::BeforeFriends) spot.z += SummonDistance;
        if (aim == Aim::Lane && !foes.empty()) spot = Lerp(spot, foes.front(), TrapShare);
    }
    if (aim != Aim::Friends && !friends.empty())
        friends.push_back(FreeGroundNear(friends.front(), card.UpgradedRadius()));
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
        for (const Vec3& spot : SpotsFor(card, PlanFor(card).aim)) moves.push_back({index, spot});
    }
    // A card that its own side refuses must still leave the hand, or there is no fight.
    for (int index : order) {
        const Aim other = IsAtEnemies(PlanFor(*hand[index]).aim) ? Aim::Friends : Aim::Foes;
        for (const Vec3& spot : SpotsFor(*hand[index], other)) moves.push_back({index, spot});
    }
    return moves;
}

std::vector<CardMove> CarelessMoves(RandomStream& random) {
    std::vector<CardMove> moves = SensibleMoves();
    for (int last = int(moves.size()) - 1; last > 0; --last) std::swap(moves[last], moves[random.Range(0, last + 1)]);
    return moves;
}

}  // namespace Playtest
