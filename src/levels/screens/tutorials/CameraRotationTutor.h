#pragma once

#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// At a level's first fight, pops up the hint that a swipe turns the camera. Then it removes its own object.
class CameraRotationTutor : public Component {
public:
    Ref<Object> tutorPrefab;

    void Start() override;
    void OnDestroy() override { ShrinkHint(); }

    DESCRIBE(CameraRotationTutor, Component, FIELDS(tutorPrefab, _lifetime), PROPERTIES(_spawnedObj))

private:
    void FightStartedHandler();
    void ShrinkHint();

    float _lifetime = 3;
    Ref<Object> _spawnedObj;
    bool _isSpawned = false;
};

}  // namespace Brackwater
