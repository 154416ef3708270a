#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// Sets the height above which dissolving materials are cut off. One at a time is active.
class DissolveMask : public Component {
public:
    float offset = 0;  // world height

    DESCRIBE(DissolveMask, Component, FIELDS(offset))
};

}  // namespace Engine
