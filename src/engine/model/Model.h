#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/model/Mesh.h"
#include "engine/model/Shape.h"

namespace Engine {

/// A rigid part as a model's file gives it. Naming a part that exists already only adds shapes to it.
struct PartDefinition {
    std::string name;
    std::string parent = "root";
    Vec3 pivot{0};
    bool mirror = false;  // makes two: the name + "R" as written, and the name + "L" as its mirror image
    std::vector<Shape> shapes;

    DESCRIBE(PartDefinition, void, FIELDS(name, parent, pivot, mirror, shapes))
};

/// A piece of a model that animations move as a whole.
struct RigidPart {
    Symbol name;
    Symbol pair;  // "arm" for "armL" and "armR"; empty for a single part
    bool isLeft = false;
    int parent = -1;  // always an earlier part
    Vec3 pivot{0};
};

/// A figure or a prop made of shaped primitives on rigid parts. Shapes and pivots are all given in the model's own
/// space, at rest, so a model that is not animated needs no pose. docs/art.md gives the format.
class Model : public Asset {
public:
    static constexpr int MaxParts = 32;

    Ref<Model> rig;  // lends its parts, without their shapes
    ColorNames colors;
    std::vector<Shape> shapes;  // those of the root
    std::vector<PartDefinition> parts;

    /// The first is "root".
    std::span<const RigidPart> Parts() const { return _parts; }
    int PartCount() const { return int(_parts.size()); }

    /// -1 when there is none.
    int FindPart(std::string_view name) const;

    /// Built on first use. The triangles lie in the order of their parts.
    const Mesh& GetMesh() const;

    void OnLoaded() override;

    DESCRIBE(Model, Asset, FIELDS(rig, colors, shapes, parts))

private:
    void AddPart(const PartDefinition& definition, std::string_view side);

    std::vector<RigidPart> _parts{{.name = Symbol("root")}};
    mutable std::optional<Mesh> _mesh;
};

}  // namespace Engine
