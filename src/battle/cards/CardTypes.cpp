/*
 * Passes the types of the card code to `RegisterTypes`, in one run started by `RegisterCardTypes`.
 * The types are template arguments, so a name that no included header declares stops the build,
 * while a type left out of the lists compiles all the same and is just not registered here. A new
 * type therefore needs its name in a list as well as its header above.
 */
#include "battle/cards/CardTypes.h"

#include "battle/cards/Placeholders.h"
#include "battle/cards/aiming/CardActivationEffects.h"
#include "battle/cards/aiming/CircleDecal.h"
#include "battle/cards/aiming/PlayerAttackMediator.h"
#include "battle/cards/aiming/PredictionSettings.h"
#include "battle/cards/aiming/PredictionSystem.h"
#include "battle/cards/aiming/UnitsHighlighter.h"
#include "battle/cards/dealing/AvailablePickerCards.h"
#include "battle/cards/dealing/CardsSpawner.h"
#include "battle/cards/dealing/LevelDeck.h"
#include "battle/cards/hand/CardPicker.h"
#include "battle/cards/hand/CardRail.h"
#include "battle/cards/hand/CardsSystem.h"
#include "battle/cards/scripted/AbductionCards.h"
#include "battle/cards/scripted/BuffCards.h"
#include "battle/cards/scripted/GenericMergedCard.h"
#include "battle/cards/scripted/MergeCards.h"
#include "battle/cards/scripted/NumberCards.h"
#include "battle/cards/scripted/PlacementCards.h"
#include "battle/cards/scripted/RangedWeaponCards.h"
#include "battle/cards/scripted/ShootingCards.h"
#include "battle/cards/scripted/StrengthCards.h"
#include "battle/cards/scripted/TransformingCards.h"
#include "battle/cards/unified/ArmyCards.h"
#include "battle/cards/unified/EquipCards.h"
#include "battle/cards/unified/IngameMergeRule.h"
#include "battle/cards/unified/SpellCards.h"
#include "battle/units/Unit.h"

namespace Brackwater {
namespace {

// Runs at the start of `RegisterCardTypes`, before `Card` itself and the placeholders go in.
void RegisterKinds() {
    RegisterTypes<EffectCard, EquipArmorCard, EquipMeleeWeaponCard, EquipRangedWeaponCard, MathCard, ProjectileCard,
                  ReplaceUnitCard, SpawnerCard, IngameMergeRule>();
    RegisterTypes<BearCard, HoundCard, MammothCard, ScorpionCard, SpiderCard, DinosaurCard, UnicornCard, DragonCard,
                  ChickenCard, MosquitoCard>();
    RegisterTypes<BallistaCard, CannonCard, BearTrapCard, ExplosiveBarrelCard, CreeperTrapCard, TarTrapCard,
                  SquadCard>();
    RegisterTypes<SwordsCard, BowsCard, CrossbowsCard, RiflesCard, SpearsCard, GrenadesCard, HatchetsCard, ArmorCard>();
    RegisterTypes<AddUnitsCard, MultiplyUnitsCard, DivideUnitsCard, RemoveUnitsCard, PoisonCard, IncreaseHealthCard,
                  ReduceHealthCard, GiantCard, ShrinkCard, MergeUnitsCard, MergeSquadsCard>();
    RegisterTypes<BuffForceFieldCard, ElementCard, BuffWeaponCard, DebuffFreezeCard, ArrowsCard, FireballCard,
                  BubbleCard, UFOCard, CharmCard, GenericMergedCard>();
}

}  // namespace

void RegisterCardTypes() {
    RegisterKinds();
    // `Card` is more than a base here: it has a body for each virtual method it declares, and is
    // registered in its own right. `PlaceholderCard`, the base of the other two, is not in the
    // list.
    RegisterTypes<Card, UnknownCard, RandomCard>();
    RegisterTypes<CardsSystem, CardsView, CardRail, CardPicker, CardDiscountContainer>();
    RegisterTypes<CardsSpawner, LevelDeck, DecksContainer, AvailablePickerCards>();
    // `CardPanel` has no header of its own; it comes with `CardActivationEffects.h`.
    RegisterTypes<PredictionSettings, PredictionSystem, FirePoint, Crosshair, PlayerAttackMediator, CircleDecal,
                  UnitTrigger, UnitsHighlighter, CardActivationEffects, CardPanel>();
}

}  // namespace Brackwater
