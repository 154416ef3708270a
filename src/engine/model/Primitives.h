#pragma once

#include "engine/model/Surface.h"

namespace Engine {

struct Shape;

/// The surface of a primitive at its size, not yet turned or placed. Empty for a group or an included model.
Surface MakePrimitive(const Shape& shape);

}  // namespace Engine
