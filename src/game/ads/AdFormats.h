#pragma once

#include "engine/core/Event.h"
#include "framework/utils/RookEnum.h"

namespace Brackwater {

/// Rewarded videos. Every offer is one chain, begun while `IsReady`:
///
///     AdWrapper::Rewarded().ClearCallbacks().OnSuccess({this, &Shop::Grant}).Show(RewardPlaceTo::String(place));
///
/// Each callback runs once, the success callback before the closed one, and some frames before it when the video stays
/// up after its reward.
class AdRewarded : public Referable {
public:
    AdRewarded();

    Event<> EventReady;
    Event<> EventSuccess;
    Event<> EventClose;

    bool IsReady() const { return _isReady; }

    /// Whether the last video paid out.
    bool IsGotReward() const { return _isRewardedSuccess; }

    AdRewarded& ClearCallbacks();
    AdRewarded& OnReady(Action callback);
    AdRewarded& OnSuccess(Action callback);
    AdRewarded& OnClosed(Action callback);

    /// A value of an enumeration is sent by its own name, which is not what `RewardPlaceTo` gives.
    AdRewarded& Show(const RookEnum::Name& place);

private:
    void LoadedHandler(bool isLoaded);
    void RewardHandler();
    void CloseHandler(bool isRewarded);

    Action _readyCallback;
    Action _successCallback;
    Action _closedCallback;
    bool _isRewardedSuccess = false;
    bool _isReady = false;
};

/// Ads between levels. The publisher decides whether one plays; the closed callback runs either way.
class AdInterstitial : public Referable {
public:
    AdInterstitial();

    Event<> EventClosed;

    bool IsReady() const { return true; }

    /// Real seconds since the launch.
    float LastInterstitialTime() const { return _lastInterstitialTime; }

    AdInterstitial& ClearCallbacks() { return OnClosed(nullptr); }
    AdInterstitial& OnClosed(Action callback);
    AdInterstitial& Show(const RookEnum::Name& place);

private:
    void HiddenHandler();

    Action _closedCallback;
    float _lastInterstitialTime = 0;
};

/// The strip of advertising below the battle.
class AdBanner : public Referable {
public:
    AdBanner();

    Event<> EventExpanded;

    void Show();
    void Hide();

private:
    void DisplayedHandler(float height);
};

}  // namespace Brackwater
