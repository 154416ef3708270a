#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine {

class Sketch;

/// Remembers where its object has been for the last second, and draws a ribbon that tapers off behind it. The particles
/// of a system on the same object stay where they were born, and none are born while it stands still.
class Trail : public Component {
public:
    float seconds = 0.2f;  // the ribbon's length
    float width = 0.3f;    // 0 for particles alone
    Color color;

    /// Where the object was that many seconds ago, as far back as is remembered.
    Vec3 PositionAgo(float secondsAgo) const;
    bool WasMoving(float secondsAgo) const;

    void Draw(Sketch& sketch) const;

    void OnEnable() override { _sampleCount = 0; }
    void LateUpdate() override;

    DESCRIBE(Trail, Component, FIELDS(seconds, width, color))

private:
    struct Sample {
        double time = 0;
        Vec3 position;
    };

    static constexpr int Capacity = 32;

    /// 0 is the latest.
    const Sample& Recent(int index) const { return _samples[(_sampleCount - 1 - index) % Capacity]; }

    std::array<Sample, Capacity> _samples;
    int _sampleCount = 0;
};

}  // namespace Engine
