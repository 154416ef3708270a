/*
 * Flattens a model's tree of shapes into one mesh. Build walks the root's shapes and then those of
 * each rigid part; groups and included models lead back into AddShapes with a combined matrix,
 * while primitives end in AddSurface, which appends vertices and grows the boxes. The stacks of
 * colour names and included models follow the recursion, so each push needs its pop. The current
 * part's index is stamped on each vertex.
 */
#include "engine/model/MeshBuilder.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/model/Model.h"
#include "engine/model/Paint.h"
#include "engine/model/Primitives.h"

namespace Engine {
namespace {

constexpr int MaxShapes = 20'000;  // nested repeats multiply; this keeps a slip of the pen from hanging the game
const Mat4 Mirror = glm::scale(Mat4(1), Vec3(-1, 1, 1));

std::uint8_t ToByte(float fraction) {
    return std::uint8_t(std::lround(Clamp01(fraction) * 255));
}

class MeshBuilder {
public:
    explicit MeshBuilder(const Model& model) : _model(model), _included{&model}, _names{&model.colors} {}

    Mesh Build() {
        AddShapes(_model.shapes, Mat4(1));
        for (const RigidPart& part : _model.Parts()) {
            for (const PartDefinition& definition : _model.parts) {
                // A mirrored definition "arm" matches both "armL" and "armR" through their pair;
                // an unmirrored one matches a part by its full name. With the parts in the outer
                // loop, triangles come out in part order.
                if (definition.name != (definition.mirror ? part.pair : part.name).Text()) continue;
                AddShapes(definition.shapes, definition.mirror && part.isLeft ? Mirror : Mat4(1));
            }
            ++_part;
        }
        // The count passes the limit only when a copy was refused, so exactly 20,000 is no error.
        // A copy and its mirror image count once.
        if (_shapeCount > MaxShapes) Log::Error("{}: more than {} shapes", _model.Path(), MaxShapes);
        return std::move(_mesh);
    }

private:
    void AddShapes(std::span<const Shape> shapes, const Mat4& parent) {
        for (const Shape& shape : shapes) {
            const Mat4 toNextCopy = Compose(shape.step, shape.spin, Vec3(1));
            Mat4 place = Compose(shape.at, shape.turn, Vec3(1));
            for (int copy = 0; copy < shape.repeat && ++_shapeCount <= MaxShapes; ++copy) {
                AddShape(shape, parent * place);
                if (shape.mirror) AddShape(shape, parent * Mirror * place);
                // Multiplying from the left moves the copy in the parent's space: at x = 1 with a
                // step of 2 and no spin, three copies stand at 1, 3 and 5, and their mirror images
                // at -1, -3 and -5.
                place = toNextCopy * place;
            }
        }
    }

    void AddShape(const Shape& shape, const Mat4& place) {
        _names.push_back(&shape.colors);
        if (shape.shape == ShapeKind::Group) {
            // A group's size goes into the matrix that its children inherit. A primitive gets its
            // size in MakePrimitive, so its matrix must not hold it too.
            AddShapes(shape.shapes, glm::scale(place, shape.size));
        } else if (shape.shape == ShapeKind::Model) {
            Include(shape.model.Get(), glm::scale(place, shape.size));
        } else {
            AddPrimitive(shape, place);
        }
        _names.pop_back();
    }

    /// The whole of the other model, at rest, joins the current part.
    void Include(const Model* other, const Mat4& place) {
        // Only models still open on the stack count, so one model may be included twice side by
        // side but not inside itself.
        if (!other || std::ranges::count(_included, other) > 0) {
            Log::Error("{}: model: an included model is missing or includes itself", _included.back()->Path());
            return;
        }
        _included.push_back(other);
        // Outer names stay in front and are found first, so an including model can recolour the
        // included one.
        _names.push_back(&other->colors);
        AddShapes(other->shapes, place);
        for (const PartDefinition& definition : other->parts) {
            AddShapes(definition.shapes, place);
            if (definition.mirror) AddShapes(definition.shapes, place * Mirror);
        }
        _names.pop_back();
        _included.pop_back();
    }

    void AddPrimitive(const Shape& shape, const Mat4& place) {
        Surface surface = MakePrimitive(shape);
        surface.Transform(place);
        if (shape.flat) surface = surface.Faceted();
        const std::optional<Paint> paint = FindPaint(shape.color, _names);
        if (!paint) {
            Log::Error("{}: color: \"{}\" is not a colour", _included.back()->Path(), shape.color);
        } else if (surface.indices.empty()) {
            Log::Error("{}: shape: this {} has no surface", _included.back()->Path(), EnumName(shape.shape));
        } else {
            AddSurface(surface, *paint, shape.glow);
        }
    }

    void AddSurface(const Surface& surface, const Paint& paint, float glow) {
        const auto first = std::uint32_t(_mesh.vertices.size());
        if (first == 0) _mesh.min = _mesh.max = surface.points.front().position;
        constexpr float Far = std::numeric_limits<float>::max();
        // Parts passed over without triangles get an inverted box, which the first point's min and
        // max would replace. The reference is taken after the resize, which can move the boxes.
        _mesh.parts.resize(std::max(_mesh.parts.size(), _part + size_t(1)), Box{glm::vec3(Far), glm::vec3(-Far)});
        Box& part = _mesh.parts[_part];
        const glm::u8vec3 color(ToByte(paint.color.r), ToByte(paint.color.g), ToByte(paint.color.b));
        for (const Surface::Point& point : surface.points) {
            _mesh.vertices.push_back({point.position, point.normal, color, ToByte(paint.team), ToByte(glow), _part});
            _mesh.min = glm::min(_mesh.min, point.position);
            _mesh.max = glm::max(_mesh.max, point.position);
            part = {glm::min(part.min, point.position), glm::max(part.max, point.position)};
        }
        for (const std::uint32_t index : surface.indices) _mesh.indices.push_back(first + index);
    }

    const Model& _model;
    std::vector<const Model*> _included;
    std::vector<const ColorNames*> _names;
    std::uint8_t _part = 0;
    int _shapeCount = 0;
    Mesh _mesh;
};

}  // namespace

Mesh BuildMesh(const Model& model) {
    return MeshBuilder(model).Build();
}

}  // namespace Engine
