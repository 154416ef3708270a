#pragma once

#include "engine/model/Mesh.h"

namespace Engine {

class Model;

/// Turns a model's shapes into triangles. What cannot be made is logged as an error and left out.
Mesh BuildMesh(const Model& model);

}  // namespace Engine
