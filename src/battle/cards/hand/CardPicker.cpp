#include "battle/cards/hand/CardPicker.h"

#include "engine/core/Instantiate.h"
#include "engine/text/Localization.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/layout/UILayout.h"
#include "ui/kit/widgets/UITweens.h"

namespace Brackwater {
namespace {

constexpr float FadeSeconds = 0.5f;
constexpr int CardDepth = 51;

}  // namespace

void CardDiscountContainer::ShowPreloader(bool isLoading) {
    _preloader->SetActive(isLoading);
    _rewardedIcon->SetActive(!isLoading && !_ticketIcon->IsActiveSelf());
}

void CardDiscountContainer::SwitchRewardForTicketsState(bool isTicket) {
    _ticketIcon->SetActive(isTicket);
    ShowPreloader(false);
}

void CardPicker::Show() {
    SetActive(true);
    _tweenAlpha = DoAlpha(*_panel, 1, FadeSeconds).SetEase(Ease::OutSine);
}

void CardPicker::Hide() {
    for (Card* card : _cards) card->Deactivate();
    _tweenAlpha = DoAlpha(*_panel, 0, FadeSeconds).SetEase(Ease::OutCubic).OnComplete([this] { SetActive(false); });
}

void CardPicker::Clear() {
    for (Card* card : std::vector(_cards)) RemoveCard(*card);
}

void CardPicker::UpdateHeader(int cardsLeft) {
    using Localization::Translate;
    const char* noun = cardsLeft > 1 ? "cards_picker_bonusCards" : "cards_picker_bonusCard";
    _header->SetText(fmt::format("{} {} {}", Translate("cards_picker_select"), cardsLeft, Translate(noun)));
}

Card& CardPicker::AddCard(const Card& prefab, bool isRewarded) {
    Card& card = Instantiate(prefab, &_grid->GetObject());
    card.SetCachedPrefab(&prefab);
    card.SetCardPickerState(true);
    card.SetCardPickerRewardedState(isRewarded);
    card.AddElementsDepth(CardDepth);
    if (isRewarded) Instantiate(*_cardDiscountPrefab, &card.GetObject());
    _cards.emplace_back(&card);
    _grid->Reposition();
    return card;
}

void CardPicker::RemoveCard(Card& card) {
    std::erase(_cards, &card);

    // It fades where it stands, out of the grid, and those left close up around the middle.
    card.GetObject().SetParent(_grid->GetObject().Parent());
    _grid->Reposition();

    // A card that is out of sight does not fade, and would be there again when the picker next opens.
    if (card.GetObject().IsActive()) {
        card.Destroy();
    } else {
        card.GetObject().Destroy();
    }
}

}  // namespace Brackwater
