#pragma once

#include "engine/model/Mesh.h"

namespace Engine {

/// A cheaper stand-in for a mesh, for its shadow and for crowds: corners of one colour and rigid part that share a
/// cell of a grid become one, and the triangles that this flattens are dropped.
Mesh Simplify(const Mesh& mesh, float cellSize);

}  // namespace Engine
