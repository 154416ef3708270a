#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Json;

/// A smooth function through keys of time and value, which never overshoots between two keys and is flat outside
/// them. Assets write `[[0, 0], [0.7, 1.2], [1, 1]]`, or `[0, 1.2, 1]` for values spread evenly from 0 to 1.
class Curve {
public:
    Curve() = default;

    /// The keys are (time, value), with rising times.
    explicit Curve(std::vector<Vec2> keys) : _keys(std::move(keys)) {}

    static std::optional<Curve> FromJson(const Json& json);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    bool IsEmpty() const { return _keys.empty(); }

private:
    float SlopeAt(size_t key) const;

    std::vector<Vec2> _keys;
};

}  // namespace Engine
