/*
 * Steps through the dealt rewards by taps on Continue, replacing the last card preview with a new
 * one. A tap after the final reward calls Next.
 */
#include "meta/collection/boosters/BoosterRewardView.h"

#include "battle/cards/Card.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UILabel.h"
#include "meta/collection/CardPreview.h"
#include "meta/collection/boosters/BoosterRewards.h"
#include "ui/kit/NumberText.h"
#include "ui/kit/widgets/UITweens.h"

namespace Brackwater {
namespace {

constexpr float RevealSeconds = 0.3f;

}  // namespace

void BoosterRewardView::Show(DealtRewards rewards) {
    if (IsOpen()) return;
    PopIn();
    _rewards = std::move(rewards);
    _currentRewardIndex = 0;
    ShowNextReward();
}

void BoosterRewardView::ContinueHandler() {
    if (IsOpen()) Remaining() > 0 ? ShowNextReward() : Next();
}

void BoosterRewardView::ShowNextReward() {
    if (_currentCard) std::exchange(_currentCard, nullptr)->GetObject().Destroy();
    _lblRewardName->SetText("");
    // Counts the reward about to appear, as the index has not moved yet: three rewards read 3, 2,
    // 1.
    _lblRemaining->SetText(NumberedText("boosters_itemsRemaining", Remaining()));
    // Reached from Show with an empty deal; ContinueHandler calls Next when none is left.
    if (Remaining() == 0) return _onAllRewardsShowed.RaiseOnce();

    const DealtReward& dealt = _rewards[size_t(_currentRewardIndex++)];
    const CardBoosterReward* reward = AsCardReward(dealt.reward);
    // Anything but a card still uses up a step, with no name or preview.
    if (!reward) return;
    _currentCard = &CreateCardPreview(*reward->Reward(), *_cardContainer, dealt.quantity);
    _lblRewardName->SetTerm(reward->DisplayName());
    _particles->Play();
    DoScale(*_currentCard, Vec3(TinyScale), Vec3(1), RevealSeconds).SetEase(Ease::OutBack);
}

}  // namespace Brackwater
