#pragma once

#include "levels/finals/LevelFinal.h"

namespace Brackwater {

/// The army walks in, and its flag goes up.
class LevelFinalCastleDefault : public LevelFinal {
    DESCRIBE(LevelFinalCastleDefault, LevelFinal,
             FIELDS(_flagObject, _flagEndPoint, _doorExplosionFX, _flagRaiseFX, _delayBeforeRaisingTheFlag,
                    _flagRaisingDuration))

private:
    Routine Scenario(Action callback) override;
    void ShowDoorExplosion() override;
    void RaiseFlag();

    Ref<Object> _flagObject;
    Ref<Object> _flagEndPoint;
    Ref<Object> _doorExplosionFX;  // the effects are objects that get switched on
    std::vector<Ref<Object>> _flagRaiseFX;
    float _delayBeforeRaisingTheFlag = 1;
    float _flagRaisingDuration = 1;

    bool _isWalkCompleted = false;
};

}  // namespace Brackwater
