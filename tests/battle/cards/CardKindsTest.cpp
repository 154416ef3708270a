/*
 * Plays cards in a running battle and compares the field, the tips and the hand with what is
 * expected. The main test walks a table: it musters a squad from text, drops the cards, reads the
 * tip on the screen, lets the field settle and reads the field back as text. Units are described
 * by how they differ from their templates, so a row tells just the differences. The other tests
 * cover units without a squad, the places of the labels and the units lit while aiming. Rows share
 * one battle, so each ends by clearing the field.
 */
#include <fmt/ranges.h>

#include "battle/cards/CardHelpers.h"
#include "battle/cards/CardPlayTest.h"
#include "battle/cards/aiming/PlayerAttackMediator.h"
#include "battle/cards/aiming/UnitsHighlighter.h"
#include "battle/units/appearance/UnitFeedback.h"
#include "battle/units/effects/UnitEffects.h"
#include "battle/units/hazards/Trap.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/text/Localization.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "ui/kit/screen/UISpace.h"
#include "ui/kit/widgets/UITweens.h"
#include "ui/overlays/labels/FlyingLabel.h"

namespace Brackwater {
namespace {

// Picks both the side that is mustered and the point of the drop. Own and Foe drop the card on the
// squad. Ground drops it on the empty place while the squad, if there is one, stands at the
// player's place, so that the card misses it.
enum Aim { Own, Foe, Ground };

// An outcome is the end of its tip's term.
constexpr std::string_view Played;
// The outcomes that begin with Needs are refusals: the tip is shown, the field is expected to stay
// as it was, and the card remains in the hand.
constexpr std::string_view NeedsUnit = "dragToUnit";
constexpr std::string_view NeedsOwn = "dragToOwnUnit";
constexpr std::string_view NeedsFoe = "dragToEnemy";
constexpr std::string_view NeedsSpace = "dragToEmptySpace";
constexpr std::string_view NeedsHuman = "dragToHuman";
constexpr std::string_view NeedsMore = "selectAtLeast";
// Unlike a refusal this spends the card, although it changes nothing on the field.
constexpr std::string_view Eaten = "eaten";

// One row of the table. For example, "Classic/Mosquito" on Own "2 Soldier" expects no tip and an
// empty hand, and "6 mosquito" as all that is left on the field.
struct Case {
    // Names are split at spaces, so "Classic/Bows Classic/Swords" drops the bows first and the
    // swords second, at the same point.
    std::string_view cards;  // played in turn; the outcome is the last one's
    Aim aim;
    std::string_view targets;  // the squad that is aimed at: its members, each after an optional count
    std::string_view outcome;
    // The text must match exactly, including the order of the groups, which is that of their
    // descriptions and not of their counts: "1 bear, 5 soldier". A field that ends up empty has to
    // be written as "nothing", because an empty text asks for no change.
    std::string_view field = {};      // all that stands afterwards, as `Census` tells it; nothing when it is unchanged
    // It can decide the outcome: "Classic/Bear" on a cannon is refused while a soldier stands by,
    // and eaten without one. The census counts it too, so it has to appear in a field that is
    // written out.
    std::string_view bystander = {};  // a unit of the player's, out of the way
};

// clang-format off
constexpr Case Cases[] = {
    // Transformations
    {"Classic/Bear", Own, "3 Soldier", Played, "2 bear, 1 soldier"},
    {"Classic/Bear", Foe, "2 Soldier", Played, "2 enemy bear"},
    {"Classic/Bear", Own, "Soldier Cannon", Played, "1 bear, 1 cannon"},
    {"Classic/Bear", Own, "Cannon", NeedsUnit, {}, "Soldier"},
    {"Classic/Bear", Own, "Cannon", Eaten},
    {"Classic/Bear", Ground, "Soldier", NeedsUnit},
    {"Classic/Hound", Own, "2 Soldier", Played, "2 hound"},
    {"Classic/Mammoth", Own, "Soldier", Played, "1 mammoth"},
    {"Classic/Scorpion", Own, "Soldier", Played, "1 scorpion"},
    {"Classic/Spider", Own, "Soldier", Played, "1 spider"},
    {"Classic/Dinosaur", Own, "Soldier", Played, "1 dinosaur"},
    {"Classic/Unicorn", Own, "Soldier", Played, "1 unicorn"},
    {"Classic/Mosquito", Own, "2 Soldier", Played, "6 mosquito"},
    {"Animals/Dragon", Own, "Soldier", Played, "1 dragon"},
    {"Animals/Chicken", Own, "Soldier", Played, "1 chicken strong"},
    {"Animals/Chicken", Foe, "Ogre Soldier", Played, "1 enemy chicken, 1 enemy ogre"},
    {"Animals/Chicken", Foe, "Ogre", Eaten},

    // Placements
    {"Classic/Cannon", Ground, "", Played, "1 cannon"},
    {"Classic/Cannon", Foe, "Soldier", NeedsSpace},
    {"Classic/Ballista", Ground, "", Played, "1 ballista"},
    {"Support/BearTrap", Ground, "", Played, "1 bearTrap"},
    {"Support/BearTrap", Own, "Soldier", NeedsSpace},
    {"Support/Barrel", Ground, "", Played, "1 explosiveBarrel"},
    {"Support/Barrel", Foe, "Soldier", NeedsSpace},
    {"Support/Creeper", Foe, "Bear", Played, "1 creeper, 1 enemy bear hurt"},
    {"Support/Tar", Foe, "Bear", Played, "1 enemy bear hurt, 1 tar"},
    {"Units/Squad", Own, "Bear", Played, "1 bear, 5 soldier"},

    // Weapons and their chains
    {"Classic/Swords", Own, "Soldier Chicken", Played, "1 chicken Sword strong, 1 soldier Sword strong"},
    {"Classic/Swords", Foe, "Soldier", NeedsOwn},
    {"Classic/Armor", Own, "Soldier", Played, "1 soldier armour tough"},
    {"Classic/Bows", Own, "Soldier Chicken", Played, "1 chicken, 1 soldier Bow strong"},
    {"Classic/Bows", Own, "Chicken", NeedsHuman, {}, "Soldier"},
    {"Classic/Bows", Own, "Chicken", Eaten},
    {"Classic/Crossbows", Own, "Soldier", Played, "1 soldier Crossbow strong tough"},
    {"Classic/Rifles", Own, "Soldier", Played, "1 soldier Rifle strong"},
    {"Classic/Spears", Own, "Soldier", Played, "1 soldier Spear strong"},
    {"Classic/Grenades", Own, "Soldier", Played, "1 soldier Grenade strong"},
    {"Classic/Hatchets", Own, "Soldier", Played, "1 soldier Hatchet strong"},
    {"Classic/Bows Classic/Swords", Own, "Soldier", Played, "1 soldier Spear strong"},
    {"Classic/Swords Classic/Bows", Own, "Soldier", Played, "1 soldier Spear strong"},
    {"Classic/Bows Classic/Bows", Own, "Soldier", Played, "1 soldier Crossbow strong tough"},
    {"Classic/Rifles Classic/Swords", Own, "Soldier", Played, "1 soldier Grenade strong"},
    {"Classic/Swords Classic/Rifles", Own, "Soldier", Played, "1 soldier Grenade strong"},
    {"Classic/Grenades Classic/Bows", Own, "Soldier", Played, "1 soldier Grenade strong"},
    {"Classic/Hatchets Classic/Swords", Own, "Soldier", Played, "1 soldier Sword strong"},

    // Numbers and health
    {"Digits/Plus5", Own, "2 Bear", Played, "2 bear, 5 soldier"},
    {"Classic/Swords Digits/Times3", Own, "2 Soldier", Played, "6 soldier Sword strong"},
    {"Digits/Times3", Foe, "Soldier", NeedsOwn},
    {"Digits/Divide3", Foe, "7 Soldier", Played, "2 enemy soldier"},
    {"Digits/Divide3", Foe, "Soldier", Played},
    {"Digits/Minus3", Foe, "Ogre", Played, "nothing"},
    {"Digits/Minus3", Ground, "", NeedsUnit},
    {"Spells/Poison", Foe, "Ogre 2 Soldier", Played, "1 enemy ogre"},
    {"Spells/Poison", Ground, "", Played},
    {"Support/Heal", Own, "Soldier", Played, "1 soldier tough"},
    {"Spells/Curse", Foe, "Ogre", Played, "1 enemy ogre hurt"},
    {"Spells/Curse", Own, "Soldier", NeedsFoe},
    {"Classic/Giant", Own, "Soldier", Played, "1 soldier big strong tough"},
    {"Spells/Shrink", Foe, "Bear", Played, "1 enemy bear small"},
    {"Classic/Swords PowerUps/Fusion", Own, "3 Soldier", Played, "1 soldier Sword big strong tough"},
    {"PowerUps/Fusion", Own, "Soldier Chicken", NeedsMore},
    {"Support/Rally", Ground, "", NeedsOwn},

    // Buffs, shots and abductions
    {"Support/ForceField", Own, "Soldier Cannon", Played, "1 cannon, 1 soldier buffed"},
    {"PowerUps/Fire", Own, "Soldier", Played, "1 soldier strong tough buffed"},
    {"PowerUps/FireBlade", Own, "Soldier", Played},
    {"Classic/Swords PowerUps/FireBlade", Own, "Soldier", Played, "1 soldier Sword strong buffed"},
    {"Spells/Freeze", Foe, "Soldier", Played, "1 enemy soldier frozen"},
    {"Spells/Freeze", Own, "Soldier", NeedsFoe},
    {"Spells/Arrows", Foe, "Golem", Played, "1 enemy golem hurt"},
    {"Spells/Fireball", Foe, "Ogre Soldier", Played, "1 enemy ogre hurt"},
    {"Spells/Fireball", Own, "Soldier", Played},
    {"Spells/Bubble", Foe, "Ogre 2 Soldier", Played, "1 enemy ogre"},
    {"Spells/Bubble", Foe, "Ogre", Eaten},
    {"Spells/Saucer", Foe, "3 Soldier", Played, "1 enemy soldier"},
    {"Spells/Saucer", Foe, "Cannon", NeedsFoe},
    {"Spells/Charm", Foe, "Ogre Soldier", Played, "1 hound, 1 ogre charmed, 1 soldier charmed", "Hound"},
    {"Spells/Charm", Foe, "Ogre", Eaten},
    {"Merged/WarBear", Own, "2 Soldier", Played, "2 bear Sword strong"},
    {"Merged/WarBear", Ground, "", NeedsOwn},
    {"Test/KillThenCopy", Own, "6 Soldier", Played, "4 soldier"},

    // Data-driven cards: the checks, the kinds and the in-battle merges
    {"Animals/Bear", Own, "3 Soldier", Played, "2 bear, 1 soldier"},
    {"Animals/Bear", Foe, "Ogre", Eaten},
    {"Animals/Bear", Own, "Cannon", Eaten, {}, "Soldier"},
    {"Animals/Bear", Ground, "Soldier", NeedsUnit},
    {"Test/Gunsmith", Own, "Cannon", NeedsUnit},
    {"Test/Gunsmith", Own, "Soldier", NeedsHuman},
    {"Weapons/Bows", Own, "Chicken", Eaten},
    {"Animals/Mosquito", Foe, "Soldier", Played, "3 enemy mosquito"},
    {"Weapons/Swords Test/Heirloom", Own, "Soldier", Played, "2 soldier Sword strong tough"},
    {"Units/Cannon", Ground, "", Played, "1 cannon"},
    {"Units/Cannon", Own, "Soldier", NeedsSpace},
    {"Test/Snare", Ground, "", Played, "1 bearTrap"},
    {"Digits/Plus3", Own, "Bear", Played, "1 bear, 3 soldier"},
    {"Test/Plus", Own, "Bear", Played, "4 bear"},
    {"Weapons/Armor Digits/Times2", Own, "2 Soldier", Played, "4 soldier armour tough"},
    {"Digits/Divide2", Foe, "5 Soldier", Played, "2 enemy soldier"},
    {"Digits/Minus5", Foe, "7 Soldier", Played, "2 enemy soldier"},
    {"Test/DivideByZero", Foe, "3 Soldier", Played},
    {"Test/NoTiers", Own, "Soldier", Played},
    {"PowerUps/Giant", Own, "Soldier", Played, "1 soldier big strong tough Giant"},
    {"Spells/Wildfire", Foe, "Bear", Played, "1 enemy bear hurt"},
    {"Spells/Toxin", Foe, "2 Bear", Played, "nothing"},
    {"Spells/Meteors", Foe, "Ogre Bear", Played, "1 enemy ogre hurt"},
    {"Weapons/Swords", Own, "Soldier Archer", Played, "1 archer Spear strong, 1 soldier Sword strong"},
    {"Weapons/Swords Weapons/Bows", Own, "Soldier", Played, "1 soldier Spear strong"},
    {"Weapons/Bows Weapons/Bows", Own, "Soldier", Played, "1 soldier Crossbow strong tough"},
    {"Weapons/Rifles Weapons/Swords", Own, "Soldier", Played, "1 soldier Grenade strong"},
    {"Weapons/Crossbows", Own, "Soldier", Played, "1 soldier Crossbow strong tough"},
    {"Weapons/Spears", Own, "Soldier", Played, "1 soldier Spear strong"},
    {"Weapons/Grenades", Own, "Soldier", Played, "1 soldier Grenade strong"},
    {"Weapons/Hatchets", Own, "Soldier", Played, "1 soldier Hatchet strong"},
    {"Weapons/Staves", Own, "Soldier", Played, "1 soldier Staff strong tough"},
    {"Weapons/Staves", Own, "Chicken", Eaten, {}, "Soldier"},
    {"Animals/Hound", Own, "2 Soldier", Played, "2 hound"},
    {"Animals/Mammoth", Own, "Soldier", Played, "1 mammoth"},
    {"Animals/Scorpion", Own, "Soldier", Played, "1 scorpion"},
    {"Animals/Spider", Own, "Soldier", Played, "1 spider"},
    {"Animals/Cobra", Foe, "Soldier", Played, "1 enemy cobra"},
    {"Animals/Dinosaur", Own, "Soldier", Played, "1 dinosaur"},
    {"Animals/Unicorn", Own, "Soldier", Played, "1 unicorn"},
    {"Animals/Tortoise", Own, "Soldier", Played, "1 cannonCarrier strong tough"},
    {"Units/Golem", Own, "Soldier", Played, "1 golem"},
    {"Units/Golem", Foe, "Soldier", NeedsOwn},
    {"Units/Knightmare", Own, "Soldier", Played, "1 knightmare"},
    {"Units/Ogre", Own, "Soldier", Played, "1 ogre"},
    {"Units/Warlock", Own, "Soldier", Played, "1 warlock"},
    {"Units/Ballista", Ground, "", Played, "1 ballista"},
    {"Units/Portal", Ground, "", Played, "1 portal"},
    {"Units/Portal", Foe, "Soldier", NeedsSpace},
    {"Support/Wall", Ground, "", Played, "1 wall"},
    {"Units/Archers", Own, "Soldier", Played, "3 archer Bow, 1 soldier"},
    {"Digits/Plus10", Own, "Bear", Played, "1 bear, 10 soldier"},
    {"Digits/Times4", Own, "2 Soldier", Played, "8 soldier"},
    {"Digits/Times5", Own, "Soldier", Played, "5 soldier"},
    {"PowerUps/Haste", Own, "Soldier", Played, "1 soldier strong tough Thunder"},
    {"PowerUps/Rage", Own, "Soldier", Played, "1 soldier strong DamageMultiplier"},
    {"PowerUps/Vigor", Own, "Soldier", Played, "1 soldier tough HealthMultiplier"},
    {"PowerUps/Thunder", Own, "Soldier", Played, "1 soldier strong tough buffed"},
    {"PowerUps/Water", Own, "Soldier", Played, "1 soldier strong tough buffed"},
    {"Classic/Swords PowerUps/ThunderBlade", Own, "Soldier", Played, "1 soldier Sword strong buffed"},
    {"Classic/Swords PowerUps/WaterBlade", Own, "Soldier", Played, "1 soldier Sword strong buffed"},
    {"Spells/Blizzard", Foe, "2 Soldier", Played, "2 enemy soldier Freeze"},
    {"Spells/Blizzard", Own, "Soldier", NeedsFoe},
    {"Spells/Lightning", Foe, "Cannon", Played, "1 enemy cannon Paralysis"},
    {"Merged/FireHounds", Own, "2 Soldier", Played, "2 hound strong tough buffed"},
    {"Merged/Firebrand", Own, "2 Soldier", Played, "2 soldier Sword strong buffed"},
    {"Merged/Firestorm", Foe, "Ogre Soldier", Played, "1 enemy ogre hurt"},
    {"Merged/GiantChicken", Own, "Soldier", Played, "1 chicken big strong tough Giant"},
    {"Merged/IronMammoth", Own, "Soldier", Played, "1 mammoth armour tough"},
    {"Merged/Knights", Own, "2 Soldier", Played, "2 soldier Sword armour strong tough"},
    {"Merged/Rangers", Own, "Soldier", Played, "2 soldier Bow strong"},
    {"Merged/SpiderNest", Own, "Soldier", Played, "2 spider"},
    {"Merged/StormUnicorn", Own, "Soldier", Played, "1 unicorn strong tough buffed"},
    {"Merged/Swamp", Foe, "2 Soldier", Played, "1 tar"},
    {"Merged/Tyrant", Own, "Soldier", Played, "1 dinosaur big strong tough Giant"},
};
// clang-format on

std::vector<std::string> Words(std::string_view text) {
    // Splits at any run of white space. An empty text gives no words, so a row without targets or
    // a bystander musters nobody.
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

// The helpers work in both directions between text and field: one puts units down from a row's
// words, and the others read units, tips and squads back, so that a row can be compared as plain
// text.
class CardKindsTest : public CardPlayTest {
protected:
    // Puts one squad on the field from a list such as "Ogre 2 Soldier": one ogre and two soldiers,
    // all in the same squad. The side is the folder of the templates, "Player" or "Enemy", and
    // becomes part of their names.
    static void Muster(std::string_view side, std::string_view members, Vec3 place) {
        UnitsSquad* squad = nullptr;
        int count = 1;
        for (const std::string& word : Words(members)) {
            // A word that starts with a digit is a count for the next member, so a member's name
            // cannot start with one.
            if (std::isdigit(word[0])) {
                count = std::stoi(word);
                continue;
            }
            const std::string name = fmt::format("{}/{}", side, word);
            // Made at the first member, so that an empty list leaves no squad behind. The members
            // themselves, the first included, come from the loop below.
            if (!squad) squad = SpawnSquad(name, 0, place);
            // The count falls back to 1 as it is taken, so in "2 Soldier Ogre" the 2 does not
            // reach the ogre.
            for (int left = std::exchange(count, 1); left > 0; --left) {
                Factory().CreateUnit(Template<Unit>("Units/" + name), {.squad = squad});
            }
        }
    }

    /// The unit's key, and how it differs from its template.
    static std::string Describe(const Unit& unit) {
        const std::string& key = unit.GetEntityData()->UniversalKey();
        // Rebuilds the template's name from the key by raising its first letter: "cannonCarrier"
        // leads to "Units/Player/CannonCarrier". Enemy units are measured against the player's
        // template as well.
        const auto& plain = Template<Unit>(fmt::format("Units/Player/{}{}", char(std::toupper(key[0])), key.substr(1)));
        // A bow counts just for units of the plain kind, so a charmed unit that holds nothing but
        // a bow is described without a weapon.
        const bool isArmed = unit.SwordsAmount() > 0 || (unit.IsBowEquipped() && unit.GetUnitKind() == UnitKind::Unit);
        // The size is relative to the template, and the margin of one percent below keeps rounding
        // from being told as a change.
        const float size = unit.GetObject().LocalScale().y / plain.GetObject().LocalScale().y;
        // The marks are added in this order, and the rows have to follow it: "soldier Sword big
        // strong tough". Damage or health below the template's leaves no mark. Any current buff
        // reads as "buffed" and any current debuff as "frozen", whatever its kind.
        const std::pair<bool, std::string_view> marks[] = {
            {isArmed, EnumName(unit.EquippedWeaponType())},
            {unit.HelmAmount() > 0 || unit.ArmorTier() >= 0, "armour"},
            {size > 1.01f, "big"},
            {size < 0.99f, "small"},
            {unit.Damage() > plain.Damage(), "strong"},
            {unit.MaxHP() > plain.MaxHP(), "tough"},
            {unit.CurrentHP() < unit.MaxHP(), "hurt"},
            {!unit.CurrentBuffs().empty(), "buffed"},
            {!unit.CurrentDebuffs().empty(), "frozen"},
            {unit.GetUnitKind() == UnitKind::Charmed, "charmed"},
        };
        // The prefix follows the present owner, not the side the unit was spawned on, which is why
        // an enemy ogre that has been charmed is expected as "ogre charmed".
        std::string text = (unit.GetOwner() == Owner::Enemy ? "enemy " : "") + key;
        for (const auto& [applies, mark] : marks) {
            if (applies) text += fmt::format(" {}", mark);
        }
        // Active effects come after all the marks and under their own names, as in "soldier big
        // strong tough Giant". A unit may have no effects object at all.
        if (const UnitEffects* effects = unit.Effects()) {
            for (const UnitEffectKind kind : effects->ActiveKinds()) text += fmt::format(" {}", EnumName(kind));
        }
        return text;
    }

    // Tells the whole field as one line. Units with the same description share a group, and the
    // map sorts the groups, so the line does not depend on the order in which units were spawned
    // or registered.
    static std::string Census() {
        std::map<std::string, int> counts;
        for (const Unit* unit : Registry().PlayerUnits()) ++counts[Describe(*unit)];
        for (const Unit* unit : Registry().EnemyUnits()) ++counts[Describe(*unit)];
        // Traps are listed by their key alone, without side or marks, and are sorted in among the
        // units: "1 enemy bear hurt, 1 tar".
        for (const Trap* trap : Scenes::FindComponents<Trap>()) ++counts[trap->GetEntityData()->UniversalKey()];

        std::vector<std::string> groups;
        for (const auto& [description, count] : counts) groups.push_back(fmt::format("{} {}", count, description));
        // An empty field gets a word of its own, since a row uses the empty text for "unchanged".
        return groups.empty() ? "nothing" : fmt::to_string(fmt::join(groups, ", "));
    }

    // Finds which of the known tips is on the screen by comparing the visible labels with the
    // translated terms. Labels that say something else, such as a change of health, are passed
    // over, and with no tip at all the result is Played.
    static std::string_view ShownTip() {
        for (const FlyingLabel* label : Scenes::FindComponents<FlyingLabel>()) {
            for (const std::string_view tip :
                 {NeedsUnit, NeedsOwn, NeedsFoe, NeedsSpace, NeedsHuman, NeedsMore, Eaten}) {
                const std::string text = Localization::Translate(fmt::format("flyingLabels_cardHelpers_{}", tip));
                // The beginning is enough, so a caption may go on after the translated term.
                // Hidden labels do not count, even while their objects still exist.
                if (label->IsVisible() && label->Caption().starts_with(text)) return tip;
            }
        }
        return Played;
    }

    /// Every squad is led by one of its living members, no unit is counted in a squad but its own (as it would be in
    /// the squad object that a copied leader brought along), and no two units share a cell.
    static void ExpectSoundSquads() {
        for (const UnitsSquad* squad : Scenes::FindComponents<UnitsSquad>()) {
            const Object* carrier = squad->GetObject().Parent();
            // Applies just to a squad whose object hangs under a unit: that unit has to be the
            // leader.
            if (carrier && carrier->GetComponent<Unit>()) EXPECT_EQ(carrier->GetComponent<Unit>(), squad->Leader());
            for (const Unit* member : squad->Units()) {
                // Empty places in the member list are allowed. This goes from squad to unit, and
                // the loop below goes back from unit to squad, so that a link missing on either
                // side is noticed.
                if (member) EXPECT_EQ(member->GetUnitsSquad(), squad) << member->GetObject().Name();
            }
        }
        // One set for both sides, so a player's unit and an enemy on the same cell are caught as
        // well.
        std::set<const UnitCell*> cells;
        for (const Owner side : {Owner::Player, Owner::Enemy}) {
            for (Unit* unit : Registry().UnitsOf(side)) {
                const UnitsSquad* squad = unit->GetUnitsSquad();
                // Units without a squad are legitimate here, since one of the tests spawns them
                // so, and they skip the check of cells too.
                if (!squad) continue;
                EXPECT_THAT(squad->Units(), testing::Contains(unit));
                EXPECT_THAT(squad->Units(), testing::Contains(squad->Leader()));
                EXPECT_EQ(squad->GetOwner(), side);
                // The insertion reports false for a cell that is already taken. Two squad members
                // that both lack a cell would fail here as well, because null is entered like any
                // other pointer.
                EXPECT_TRUE(cells.insert(unit->GetUnitCell()).second);
            }
        }
    }

    // The time a dropped card gets to finish its work before the field is counted or cleared.
    static constexpr double SettlingSeconds = 3;
};

// The checks inside record a failure and go on, so one wrong row does not keep the later ones from
// running; the trace names the row that failed.
TEST_F(CardKindsTest, EachDropHasItsOutcome) {
    for (const Case& test : Cases) {
        SCOPED_TRACE(fmt::format("{} on {}", test.cards, test.aim == Ground ? "the ground" : test.targets));
        const Vec3 place = test.aim == Foe ? EnemyPlace : PlayerPlace;
        Muster(test.aim == Foe ? "Enemy" : "Player", test.targets, place);
        // Mustered as a squad of its own, and before the census, so that it is part of the state
        // which the row starts from.
        Muster("Player", test.bystander, {-6, 0, 9});
        const std::string before = Census();

        Ref<Card> card;
        for (const std::string& name : Words(test.cards))
            card = DropCard(name, test.aim == Ground ? EmptyPlace : place);
        // Read before the wait, because a label need not last as long as the field takes to
        // settle. In a chain this is the tip seen after the last card.
        EXPECT_EQ(ShownTip(), test.outcome);

        driver.Wait(SettlingSeconds);
        // Both a card that worked and one that was eaten leave the hand empty, while a refused
        // card has to be back in it, and no longer selected.
        const bool isSpent = test.outcome == Played || test.outcome == Eaten;
        EXPECT_EQ(Hand().CardsInHand(), isSpent ? 0 : 1);
        EXPECT_EQ(Hand().SelectedCard(), nullptr);
        EXPECT_EQ(Census(), test.field.empty() ? before : test.field);
        EXPECT_EQ(Hand().InvisibleContainer().ChildCount(), 0);
        ExpectSoundSquads();
        // Whatever stayed behind would be counted in the next row's census.
        ClearField();
    }
}

// Moves the tip's point 22 units back along z, then asks that the label still lies in the middle
// half of the screen's height: on a screen 1000 high, less than 250 from the centre.
TEST_F(CardKindsTest, ATipIsOnTheScreenAlsoWhenItsPointLiesOnAnEarlierStage) {
    CardHelpers::TipOffset() = {0, 0, -22};
    DropCard("Classic/Swords", EmptyPlace);
    // Stops the test when no tip came up, since the loop below would pass without a label to look
    // at.
    ASSERT_EQ(ShownTip(), NeedsOwn);
    for (const FlyingLabel* label : Scenes::FindComponents<FlyingLabel>()) {
        EXPECT_LT(std::abs(label->GetObject().LocalPosition().y), UISize().y / 4);
    }
}

// Spawns two loose soldiers on each side and tries each card on the player's units, the enemy's
// and the empty ground in turn. A refused card stays for the next place, and by the end it must
// have been spent somewhere without being eaten.
TEST_F(CardKindsTest, EveryCardCanBePlayedOnUnitsWithoutASquad) {
    std::vector<const Card*> cards(Catalogue().AllCards().begin(), Catalogue().AllCards().end());
    for (const std::string& path : Resources::List("Cards/Classic")) cards.push_back(&Template<Card>(path));
    // Proves that the listing added cards; otherwise the classic ones would drop out of the test
    // unnoticed.
    ASSERT_GT(cards.size(), Catalogue().AllCards().size());
    for (const Card* prefab : cards) {
        SCOPED_TRACE(prefab->UniversalKey());
        for (const float x : {-1.f, 1.f}) {
            Spawn("Player/Soldier", PlayerPlace + Vec3(x, 0, 0));
            Spawn("Enemy/Soldier", EnemyPlace + Vec3(x, 0, 0));
        }
        // The hand holds this one card alone, so slot 0 below is the card under test.
        Hand().Reset().AddCard(*prefab, true);
        for (const Vec3& place : {PlayerPlace, EnemyPlace, EmptyPlace}) {
            driver.Wait(0.6);
            // The card may have been spent at an earlier place, and then there is nothing left to
            // play.
            if (Hand().CardsInHand() > 0) EXPECT_TRUE(Playtest::PlayCard(driver, 0, place));
            EXPECT_NE(ShownTip(), Eaten);
        }
        driver.Wait(1);
        EXPECT_EQ(Hand().CardsInHand(), 0);
        ExpectSoundSquads();
        ClearField();
    }
}

// Compares the whole caption, unlike the search for tips, which accepts a beginning. The labels
// stay owned by the scene, so the result is to be used before they can go away.
std::vector<const FlyingLabel*> LabelsSaying(std::string_view text) {
    std::vector<const FlyingLabel*> labels;
    for (const FlyingLabel* label : Scenes::FindComponents<FlyingLabel>()) {
        if (label->IsVisible() && label->Caption() == text) labels.push_back(label);
    }
    return labels;
}

TEST_F(CardKindsTest, ACardThatChangesUnitsFarApartSaysSoOnceOverTheirMiddle) {
    // Wide enough apart that a text over each would stand clear of the others. Their middle is a step off the drop.
    const Vec3 spread[] = {{-1, 0, 0}, {3, 0, 0}, {1, 0, 2.5f}, {1, 0, -2.5f}};
    // The mean of the four offsets: x is (-1 + 3 + 1 + 1) / 4 = 1, and the two z values cancel
    // out. It lies a full unit from the drop, so with the tolerance of 0.3 below a label placed
    // over the drop itself would fail.
    const Vec3 middle{1, 0, 0};
    const struct {
        std::string_view card, side, text;
        Vec3 place;
    } cases[] = {{"Support/Heal", "Player", "+50% HP", PlayerPlace}, {"Spells/Curse", "Enemy", "-50% HP", EnemyPlace}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.card);
        for (const Vec3& offset : spread)
            SpawnDummy(test.side == "Player" ? Owner::Player : Owner::Enemy, test.place + offset);
        DropCard(test.card, test.place);
        // One step runs before the labels are looked up, and no more, so that they are measured
        // near the start of their life.
        driver.Step();
        const auto labels = LabelsSaying(test.text);
        EXPECT_EQ(labels.size(), 1u);
        for (const FlyingLabel* label : labels) EXPECT_LT(Distance(label->WorldPosition(), test.place + middle), 0.3f);
        driver.Wait(3);
        ClearField();
    }
}

TEST_F(CardKindsTest, NoLabelCoversTheUnitsThatTheNextCardAimsAt) {
    for (const float x : {-1.5f, 1.5f}) {
        // Together the loops put four bears on the corners of a rectangle, 3 wide and 2 deep,
        // round the point of the drop.
        for (const float z : {-1.f, 1.f}) Spawn("Enemy/Bear", EnemyPlace + Vec3(x, 0, z));
    }
    DropCard("Spells/Curse", EnemyPlace);
    Deal("Spells/Fireball");
    // Without the curse's label on the screen there would be nothing that could cover a bear, and
    // the test would prove nothing.
    ASSERT_EQ(LabelsSaying("-50% HP").size(), 1u);

    // Where a bear is on the screen: round the box of its collider.
    const auto areaOf = [](const Unit& unit) {
        // Projects the collider's box to the screen, so that it can be compared with the rectangle
        // of a label's text.
        const Volume volume = unit.GetComponent<Collider>()->WorldVolume();
        return ConvertToUIRect(volume.center, volume.Extents());
    };
    // The finger stays down, which keeps the card in the aiming state while the labels are
    // examined.
    ASSERT_TRUE(Playtest::PlayCard(driver, 0, EnemyPlace, Playtest::Finger::Holds));
    const auto& lit = Scenes::FindComponent<PlayerAttackMediator>()->enemyUnitsHighlighter->HighlightedUnits();
    // The check below goes through the lit units, so a bear that was not lit would be left out of
    // it unnoticed.
    ASSERT_EQ(lit.size(), 4u);
    // Gives the labels the length of a fade to get out of the way. One that is hidden by then
    // passes, and one still visible has to stand clear of all four bears.
    driver.Wait(UIFadeSeconds);
    for (const FlyingLabel* label : Scenes::FindComponents<FlyingLabel>()) {
        if (!label->IsVisible()) continue;
        for (const Unit* bear : lit) {
            EXPECT_TRUE(label->TextRect().Intersection(areaOf(*bear)).IsEmpty()) << label->Caption();
        }
    }
    driver.Release();
}

// The units under the ring are what the card is refused on, not what it acts on.
TEST_F(CardKindsTest, ACardForEmptyGroundLightsNoUnitsWhileItIsAimed) {
    // Each card is held over three enemy soldiers. The first three cards want free ground and are
    // refused on units, as the table's rows show for the player's or the enemy's, so they should
    // light none. The last two act on the units they land on and should light all three.
    const struct {
        std::string_view card;
        bool lights;
    } cases[] = {{"Support/Barrel", false},
                 {"Support/BearTrap", false},
                 {"Units/Cannon", false},
                 {"Support/Tar", true},
                 {"Spells/Fireball", true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.card);
        Muster("Enemy", "3 Soldier", EnemyPlace);
        Deal(test.card);
        ASSERT_TRUE(Playtest::PlayCard(driver, 0, EnemyPlace, Playtest::Finger::Holds));
        // Lets the battle run one step with the card held before the lights are counted.
        driver.Step();
        int lit = 0;
        for (const Unit* unit : Registry().EnemyUnits()) {
            const auto* highlight = unit->GetComponent<UnitHighlight>();
            // A unit that has no highlight component counts as unlit.
            lit += highlight && highlight->IsHighlighted();
        }
        EXPECT_EQ(lit, test.lights ? 3 : 0);
        // Letting go ends the aiming and drops the card, so its effects get time to finish before
        // the field is cleared for the next card.
        driver.Release();
        driver.Wait(SettlingSeconds);
        ClearField();
    }
}

}  // namespace
}  // namespace Brackwater
