#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/reflect/Describe.h"

namespace Engine {

class Model;

enum class ShapeKind { Group, Sphere, Dome, Cylinder, Cone, Box, Torus, Lathe, Extrude, Tube, Capsule, Model };
DESCRIBE_ENUM(ShapeKind, Group, Sphere, Dome, Cylinder, Cone, Box, Torus, Lathe, Extrude, Tube, Capsule, Model)

/// Names for colours. Each stands for "#RRGGBB" or for another name.
using ColorNames = std::map<std::string, std::string, std::less<>>;

/// A primitive, a group or another model, placed in a model. docs/art.md explains the kinds.
struct Shape {
    ShapeKind shape = ShapeKind::Group;
    Vec3 at{0};
    Quat turn = NoRotation;
    Vec3 size{1};

    std::string color = "white";
    float glow = 0;  // 1 ignores the light
    int sides = 0;   // 0: chosen by size
    bool flat = false;

    std::vector<Vec2> outline;  // Lathe: radius, height. Extrude: x, y
    std::vector<Vec4> path;     // Tube, Capsule: x, y, z, radius
    float depth = 0.1f;         // Extrude
    float bevel = 0;            // Box, Extrude
    std::vector<Shape> shapes;  // Group
    Ref<Model> model;
    ColorNames colors;  // what names mean inside a group or an included model

    int repeat = 1;  // each copy is spun round the parent's origin and stepped on from the one before
    Quat spin = NoRotation;
    Vec3 step{0};
    bool mirror = false;  // adds the image in the parent's plane x = 0

    DESCRIBE(Shape, void, FIELDS(shape, at, turn, size, color, glow, sides, flat, outline, path, depth, bevel),
             FIELDS(shapes, model, colors, repeat, spin, step, mirror))
};

}  // namespace Engine
