#pragma once

#include "engine/assets/Asset.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// The tuning of the aiming arc.
class PredictionSettings : public Asset {
public:
    float step = 0.1f;  // seconds of flight between two points of the arc
    float speedFactor = 1;
    float touchOffset = 0.1f;  // the share of the screen's height that the aim lies above the pointer

    DESCRIBE(PredictionSettings, Asset, FIELDS(step, speedFactor, touchOffset))
};

}  // namespace Brackwater
