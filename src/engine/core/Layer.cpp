/*
 * Reads a layer mask from a JSON list; one unknown name fails the whole mask.
 */
#include "engine/core/Layer.h"

#include "engine/assets/Json.h"

namespace Engine {

std::optional<LayerMask> LayerMask::FromJson(const Json& json) {
    if (!json.IsArray()) return std::nullopt;

    LayerMask mask;
    for (const Json& name : json.AsArray()) {
        const auto layer = ParseEnum<Layer>(name.AsText());
        if (!layer) return std::nullopt;
        // Ground (1) and Units (3) give 2 | 8 = 10.
        mask._bits |= LayerMask(*layer)._bits;
    }
    return mask;
}

}  // namespace Engine
