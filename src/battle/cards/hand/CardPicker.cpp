#include "battle/cards/hand/CardPicker.h"

#include "engine/core/Instantiate.h"
#include "engine/text/Localization.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/layout/UILayout.h"
#include "ui/kit/screen/UISpace.h"
#include "ui/kit/widgets/UITweens.h"

namespace Brackwater {
namespace {

constexpr float FadeSeconds = 0.5f;
constexpr int CardDepth = 51;
constexpr float ScreenMargin = 32;  // UI units that the board keeps from the sides of the screen

}  // namespace

void CardDiscountContainer::ShowPreloader(bool isLoading) {
    _preloader->SetActive(isLoading);
    _rewardedIcon->SetActive(!isLoading && !_ticketIcon->IsActiveSelf());
}

void CardDiscountContainer::SwitchRewardForTicketsState(bool isTicket) {
    _ticketIcon->SetActive(isTicket);
    ShowPreloader(false);
}

void CardPicker::Show(bool isAboveOffers) {
    _board->GetObject().SetParent(&(isAboveOffers ? _placeAboveOffers : _place)->GetObject(), Keep::LocalPose);
    FitBoard();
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
    FitBoard();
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

// It keeps its size after a pick, while the cards left close up.
void CardPicker::FitBoard() {
    const int columns = std::max(int(_cards.size()), _leastColumns);
    const float width = float(columns) * _grid->cellSize.x + 2 * _boardPadding;
    _board->SetWidth(width);
    const float room = UISize().x - 2 * ScreenMargin;
    _board->GetObject().SetLocalScale(std::min(_boardScale, room / width));
}

}  // namespace Brackwater
