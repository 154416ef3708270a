/*
 * Reads a curve from JSON and evaluates it as a cubic Hermite spline, deriving the slope at a key
 * from its neighbours on demand. FromJson insists on strictly rising times because the slopes
 * divide by the gaps between them.
 */
#include "engine/core/Curve.h"

#include "engine/assets/Json.h"

namespace Engine {
namespace {

float Secant(Vec2 from, Vec2 to) {
    return (to.y - from.y) / (to.x - from.x);
}

}  // namespace

std::optional<Curve> Curve::FromJson(const Json& json) {
    if (!json.IsArray()) return std::nullopt;

    const Json::Array& written = json.AsArray();
    std::vector<Vec2> keys;
    for (const Json& key : written) {
        const Json::Array& pair = key.AsArray();
        if (key.IsNumber()) {
            // In [0, 1.2, 1] the middle value gets time 1/2. The max keeps a lone number from
            // dividing by zero.
            keys.emplace_back(float(keys.size()) / float(std::max<size_t>(written.size() - 1, 1)), key.AsFloat());
        } else if (pair.size() == 2 && pair[0].IsNumber() && pair[1].IsNumber()) {
            keys.emplace_back(pair[0].AsFloat(), pair[1].AsFloat());
        } else {
            return std::nullopt;
        }
        if (keys.size() > 1 && keys.back().x <= keys[keys.size() - 2].x) return std::nullopt;
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Written as a negation so that a NaN time also ends here. A single key never gets past these
    // two checks, so SlopeAt has at least two.
    if (!(time > _keys.front().x)) return _keys.front().y;
    if (time >= _keys.back().x) return _keys.back().y;

    size_t next = 1;
    while (_keys[next].x < time) ++next;
    const Vec2 from = _keys[next - 1];
    const Vec2 to = _keys[next];
    const float span = to.x - from.x;
    const float t = (time - from.x) / span;
    const float u = 1 - t;
    return Lerp(from.y, to.y, t * t * (3 - 2 * t)) + span * t * u * (SlopeAt(next - 1) * u - SlopeAt(next) * t);
}

float Curve::SlopeAt(size_t key) const {
    if (key == 0) return Secant(_keys[0], _keys[1]);
    const float before = Secant(_keys[key - 1], _keys[key]);
    if (key + 1 == _keys.size()) return before;

    // The harmonic mean, and a flat top at every turn, keep the curve between its keys.
    const float after = Secant(_keys[key], _keys[key + 1]);
    // Secants of 1 and 3 give 2 * 3 / 4 = 1.5.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace Engine
