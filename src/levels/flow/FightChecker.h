#pragma once

#include "engine/core/Component.h"
#include "framework/delayed/RookDelayed.h"

namespace Brackwater {

class CameraService;

/// Turns the card phase of a stage into its fight, once the hand has run out.
class FightChecker : public Component {
public:
    /// Raised by every `StartFight`, so listeners must bear repeats.
    Event<> OnFightStarted;

    /// That of the loaded level, or null.
    static FightChecker* Current();

    bool IsFightStarted() const { return _isFightStarted; }
    void CheckCardsLeft();
    void StartFight();

    /// Back to waiting for a hand to run out. Units that were about to turn aggressive no longer do.
    void ResetFight();

    void OnCreate() override;
    void Start() override;

    DESCRIBE(FightChecker, Component, FIELDS(_startFightOnCardsRunOut, _hideHealthOnFightStart),
             PROPERTIES(IsFightStarted), INJECT(_cameraService))

private:
    void FrameFight() const;
    void ShowFightLabel() const;

    bool _startFightOnCardsRunOut = true;
    bool _hideHealthOnFightStart = false;
    Ref<CameraService> _cameraService;
    DelayedCall _aggroCall;
    bool _isFightStarted = false;
};

}  // namespace Brackwater
