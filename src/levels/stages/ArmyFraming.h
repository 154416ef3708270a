#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// Keeps the player's army whole on the screen while the cards are played, in the band that the pieces of the battle's
/// screen leave free: above the hand at rest, between the offers at the sides and below the bars at the top. It lives
/// on the level's camera, fills the camera's group with the army and gives the group that band as its limit, so that
/// the camera stands where it follows the stage until some part of a unit would leave the band, and then steps back and
/// aside just as far as it must.
class ArmyFraming : public Component {
public:
    float margin = 24;  // UI units kept clear between the army and each piece, and the screen's edges

    /// In shares of the screen's width and height, from the bottom left. None when the pieces leave no room.
    std::optional<Rect> FreeBand() const;

    void LateUpdate() override;

    DESCRIBE(ArmyFraming, Component, FIELDS(margin))
};

}  // namespace Brackwater
