/*
 * Turns the part definitions of a loaded model into a flat list of rigid parts, parents first, and
 * builds the mesh from it on demand. The mesh is kept, so later changes to the shapes do not show
 * in it.
 */
#include "engine/model/Model.h"

#include "engine/core/Log.h"
#include "engine/model/MeshBuilder.h"

namespace Engine {

int Model::FindPart(std::string_view name) const {
    const auto found = std::ranges::find_if(_parts, [&](const RigidPart& part) { return part.name.Text() == name; });
    return found == _parts.end() ? -1 : int(found - _parts.begin());
}

const Mesh& Model::GetMesh() const {
    if (!_mesh) _mesh = BuildMesh(*this);
    return *_mesh;
}

void Model::OnLoaded() {
    // The copy brings the rig's own root and keeps its indices; new parts go behind them. The rig
    // must have its parts by now.
    if (rig) _parts = rig->_parts;
    for (const PartDefinition& definition : parts) {
        AddPart(definition, definition.mirror ? "R" : "");
        if (definition.mirror) AddPart(definition, "L");
    }
}

void Model::AddPart(const PartDefinition& definition, std::string_view side) {
    const std::string name = definition.name + std::string(side);
    // The existing part keeps its parent and pivot; BuildMesh still finds the definition's shapes
    // by name.
    if (FindPart(name) >= 0) return;
    if (PartCount() == MaxParts) {
        Log::Error("{}: parts: \"{}\" is one more than the {} that a model can have", Path(), name, MaxParts);
        return;
    }

    // The same side is tried first: "handL" with the parent "arm" hangs on "armL" if there is one,
    // else on "arm".
    int parent = FindPart(definition.parent + std::string(side));
    if (parent < 0) parent = FindPart(definition.parent);
    if (parent < 0) {
        Log::Error("{}: parts: the parent \"{}\" of \"{}\" is not an earlier part", Path(), definition.parent, name);
        parent = 0;
    }
    const bool isLeft = side == "L";
    _parts.push_back({.name = Symbol(name),
                      .pair = definition.mirror ? Symbol(definition.name) : Symbol(),
                      .isLeft = isLeft,
                      .parent = parent,
                      .pivot = definition.pivot * Vec3(isLeft ? -1 : 1, 1, 1)});
}

}  // namespace Engine
