/*
 * Fills a grid with previews of the dealt cards and adds them to the inventory once the last has
 * scaled in. Show keeps the rewards and pops the page in; OnPoppedIn then makes the cells and a
 * tween sequence, whose end raises the event and calls Grant. Both buttons go through
 * CompleteDealing, so an early tap still grants the cards. A paid bonus calls Grant again and
 * leaves the page open for Continue.
 */
#include "meta/collection/boosters/BoosterOverview.h"

#include "battle/cards/Card.h"
#include "engine/core/Instantiate.h"
#include "engine/render/ParticleSystem.h"
#include "game/inventory/Inventory.h"
#include "game/save/SaveSystem.h"
#include "meta/collection/CardPreview.h"
#include "meta/collection/boosters/BoosterRewards.h"
#include "ui/kit/payment/Payment.h"
#include "ui/kit/widgets/SimpleGrid.h"
#include "ui/kit/widgets/UITweens.h"

namespace Brackwater {
namespace {

constexpr float DealSeconds = 0.2f;
constexpr float DoublingInterval = 0.1f;
constexpr float PunchScale = 0.9f;
constexpr float PunchSeconds = 0.4f;
constexpr float SparkLifetime = 3;

}  // namespace

void BoosterOverview::OnCreate() {
    _btnContinue->EventClick.Add(this, &BoosterOverview::ContinueHandler);
    _btnRV->EventClick.Add(this, &BoosterOverview::BonusHandler);
}

void BoosterOverview::Show(DealtRewards rewards) {
    if (IsOpen()) return;
    PopIn();
    _rewards = std::move(rewards);
    _waitingAfterRV = false;
    _btnRV->SetVisible(true);
    _btnRV->SetTouchable(true);
    _btnRV->ShowPaymentLook(Saved().tickets > 0);
}

void BoosterOverview::OnPoppedIn() {
    Object& grid = _simpleGrid->GetObject();
    for (size_t i = 0; i < _rewards.size(); ++i) Object::Create("cell", &grid).SetLayer(grid.GetLayer());
    _simpleGrid->Refresh();

    _cardsSequence = Tween::Sequence(this);
    // The new cells are the last children, so older ones in the grid are passed over. They are
    // filled by the count of cards made, not by reward index: for a card, money and a card, the
    // cards take the first two cells and the third stays empty.
    const auto cells = grid.Children().last(_rewards.size());
    for (const DealtReward& dealt : _rewards) {
        const CardBoosterReward* reward = AsCardReward(dealt.reward);
        if (!reward) continue;
        Card& card = CreateCardPreview(*reward->Reward(), *cells[_cards.size()], dealt.quantity);
        _cards.emplace_back(&card);
        _cardsSequence.Append(DoScale(card, Vec3(0), Vec3(1), DealSeconds));
    }
    // At 0.2 seconds a card, five cards are done one second after the pop-in.
    _cardsSequence.OnComplete([this] {
        _onAllRewardsShowed.RaiseOnce();
        Grant();
    });
}

void BoosterOverview::OnGone() {
    _onAllRewardsShowed.Clear();
    _cards.clear();
    for (Object* cell : _simpleGrid->GetObject().Children()) cell->Destroy();
}

// The order matters: the end of the pop-in runs OnPoppedIn, which creates the sequence that the
// second call completes.
void BoosterOverview::CompleteDealing() {
    CompletePopIn();
    _cardsSequence.Complete();
}

void BoosterOverview::Grant() const {
    for (const DealtReward& dealt : _rewards) {
        if (const CardBoosterReward* reward = AsCardReward(dealt.reward)) {
            Inventory::AddItems(*reward->Reward()->entityData, dealt.quantity);
        }
    }
}

void BoosterOverview::ContinueHandler() {
    if (!IsOpen()) return;
    // Drops label changes still to come; ApplyBonus has granted the extra copies already.
    _rvAnimationSequence.Kill();
    CompleteDealing();
    Next();
}

void BoosterOverview::BonusHandler() {
    if (!IsOpen()) return;
    _btnRV->SetTouchable(false);
    CompleteDealing();
    // A video closed without payment moves on. Once ApplyBonus has set the flag, the page waits
    // for Continue.
    const auto moveOnUnlessPaid = [this] {
        if (!_waitingAfterRV) Next();
    };
    const Payment payment{.place = RewardPlace::BoosterMultiplier,
                          .heedsForcedTickets = false,
                          .reportsPlaceByName = true,
                          .onPaid = {this, &BoosterOverview::ApplyBonus},
                          .onVideoClosed = {this, moveOnUnlessPaid}};
    if (!payment.Pay()) Next();
}

// Grants the extra copies at once, while the labels double in turn: the first after 0.2 seconds,
// the third after 0.4.
void BoosterOverview::ApplyBonus() {
    _waitingAfterRV = true;
    _btnRV->SetVisible(false);
    _rvAnimationSequence = Tween::Sequence(this).AppendInterval(DoublingInterval);
    for (Card* card : _cards) {
        _rvAnimationSequence.AppendInterval(DoublingInterval).AppendCallback({card, [=, this] { ShowDoubled(*card); }});
    }
    Grant();
}

void BoosterOverview::ShowDoubled(Card& card) {
    // A label of 3 becomes 6, matching two grants of 3.
    card.SetQuantityText(card.QuantityText() * 2);
    Object& label = card.QuantityTextRansform();
    Tween::PunchScale(this, label, Vec3(PunchScale), PunchSeconds, /*vibrato=*/1);

    ParticleSystem& spark = Instantiate(*_rvQuantityVFX, label.Position(), NoRotation, &GetObject());
    spark.Play();
    spark.GetObject().DestroyAfter(SparkLifetime);
}

}  // namespace Brackwater
