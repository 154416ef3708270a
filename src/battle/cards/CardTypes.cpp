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
#include "battle/units/Unit.h"

namespace Brackwater {

void RegisterCardTypes() {
    RegisterTypes<Card, UnknownCard, RandomCard>();
    RegisterTypes<CardsSystem, CardsView, CardRail, CardPicker, CardDiscountContainer>();
    RegisterTypes<CardsSpawner, LevelDeck, DecksContainer, AvailablePickerCards>();
    RegisterTypes<PredictionSettings, PredictionSystem, FirePoint, Crosshair, PlayerAttackMediator, CircleDecal,
                  UnitTrigger, UnitsHighlighter, CardActivationEffects, CardPanel>();
}

}  // namespace Brackwater
