#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>

#include "engine/reflect/Enum.h"

namespace Engine {

class Json;

/// Sorts objects for physics queries and for cameras.
enum class Layer : uint8_t { Default, Ground, Obstacles, Units, Triggers, Debris, UI, WorldUI };
DESCRIBE_ENUM(Layer, Default, Ground, Obstacles, Units, Triggers, Debris, UI, WorldUI)

/// A set of layers. Assets write it as a list of their names.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : _bits(1u << unsigned(layer)) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (Layer layer : layers) _bits |= LayerMask(layer)._bits;
    }

    static constexpr LayerMask All() {
        LayerMask mask;
        mask._bits = ~0u;
        return mask;
    }
    static std::optional<LayerMask> FromJson(const Json& json);

    constexpr bool Contains(Layer layer) const { return _bits & LayerMask(layer)._bits; }

private:
    uint32_t _bits = 0;
};

}  // namespace Engine
