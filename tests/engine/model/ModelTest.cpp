/*
 * Checks the meshes built from model descriptions by measuring them: enclosed volume, bounds, part
 * numbers and vertex colours. Models are mostly put together in the test itself and built through
 * GetMesh, while the last test loads those in the asset folder. Faults in a shape do not stop a
 * build; they show up in the log, which is why some tests count its errors.
 */
#include "engine/model/Model.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/Application.h"

namespace Engine {
namespace {

/// Negative when the triangles face inward; wrong when the surface has holes.
float Volume(const Mesh& mesh) {
    // Adds up signed tetrahedra between this point and each triangle. On a closed surface the
    // choice of point cancels out. Measured from the origin, a missing face whose plane runs
    // through the origin would add nothing and go unnoticed.
    const Vec3 farOff(3, 5, 7);
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t offset) { return mesh.vertices[mesh.indices[i + offset]].position - farOff; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

class ModelTest : public testing::Test {
protected:
    World world{{.assetFolders = {Application::RootFolder() / "assets"}}};
    LogRecorder log;
};

TEST_F(ModelTest, PrimitivesAreClosedAndFaceOutwardAlsoWhenMirrored) {
    using enum ShapeKind;
    const std::vector<Vec2> clockwiseL = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const std::vector<Vec4> rod = {{0, 0, 0, 0.5f}, {2, 0, 0, 0.5f}};
    // Sizes are full extents, so the sphere has half axes 0.5, 1 and 1.5 and a volume of 4/3 * Pi
    // * 0.75 = Pi. The lathe is a cylinder of 2 * Pi less a bore of 0.25 * Pi, and the L has an
    // area of 3 and a depth of 2.
    const std::pair<Shape, float> cases[] = {
        {{.shape = Sphere, .size = {1, 2, 3}}, Pi},
        {{.shape = Dome, .size = {2, 1, 2}}, 2 * Pi / 3},
        {{.shape = Cylinder, .size = {2, 3, 2}}, 3 * Pi},
        {{.shape = Cone, .size = {2, 3, 2}, .flat = true}, Pi},
        {{.shape = Box, .size = {1, 2, 3}, .bevel = 0.05f}, 6},
        {{.shape = Torus, .size = {5, 1, 5}}, 4 * Pi * 0.65f},
        {{.shape = Lathe, .outline = {{0, 0}, {1, 0}, {1, 2}, {0.5f, 2}, {0.5f, 1}, {0, 1}}}, 1.75f * Pi},
        {{.shape = Extrude, .outline = clockwiseL, .depth = 2, .bevel = 0.02f}, 6},
        {{.shape = Tube, .path = rod}, Pi / 2},
        {{.shape = Capsule, .path = rod}, Pi / 2 + 0.44f},
    };
    for (auto [shape, volume] : cases) {
        shape.sides = 48;
        // A mirrored copy whose triangles kept their winding would face inward and cancel the
        // original, giving about 0 instead of twice the volume.
        shape.mirror = true;
        // Needs the qualifier, because the using enum above brings in an enumerator that is also
        // called Model.
        Engine::Model model;
        model.shapes = {shape};
        EXPECT_NEAR(Volume(model.GetMesh()), 2 * volume, 0.04f * volume) << EnumName(shape.shape);
    }
}

TEST_F(ModelTest, RepeatsMakeRowsAndRings) {
    Model row, ring;
    // Copies stand at x = 0, 2 and 4, and half a box reaches 0.5 further.
    row.shapes = {{.shape = ShapeKind::Box, .repeat = 3, .step = {2, 0, 0}}};
    // The spin turns the second copy about the origin, from (0, 0, 4) to (4, 0, 0).
    ring.shapes = {{.shape = ShapeKind::Box, .at = {0, 0, 4}, .repeat = 2, .spin = Euler({0, 90, 0})}};
    EXPECT_LT(Distance(row.GetMesh().max, {4.5f, 0.5f, 0.5f}), 0.001f);
    EXPECT_LT(Distance(ring.GetMesh().max, {4.5f, 0.5f, 4.5f}), 0.001f);
}

TEST_F(ModelTest, MirroredPartsHangOnTheirOwnSideAndARigLendsThem) {
    Model rig, glove;
    rig.parts = {{.name = "arm", .pivot = {1, 2, 0}, .mirror = true},
                 {.name = "hand", .parent = "arm", .mirror = true}};
    rig.OnLoaded();
    glove.rig = &rig;
    // Names only the hand; the arms and the hand's place below them have to come from the rig.
    glove.parts = {{.name = "hand", .mirror = true, .shapes = {{.shape = ShapeKind::Box, .at = {3, 0, 0}}}}};
    glove.OnLoaded();

    ASSERT_EQ(glove.PartCount(), 5);
    EXPECT_EQ(glove.Parts()[glove.FindPart("handL")].parent, glove.FindPart("armL"));
    EXPECT_EQ(glove.Parts()[glove.FindPart("armL")].pivot, Vec3(-1, 2, 0));
    ASSERT_FALSE(glove.GetMesh().vertices.empty());
    // The box at x = 3 is mirrored to x = -3, so the sign of x tells which hand a vertex belongs
    // to.
    for (const Vertex& vertex : glove.GetMesh().vertices) {
        ASSERT_EQ(vertex.part, glove.FindPart(vertex.position.x < 0 ? "handL" : "handR"));
    }
}

TEST_F(ModelTest, AnIncludingModelRecoloursAndShadesKeepTheTeam) {
    Model inner, outer;
    inner.colors = {{"cap", "#FF0000"}};
    inner.shapes = {{.shape = ShapeKind::Box, .color = "cap-light"}};
    outer.shapes = {{.shape = ShapeKind::Model, .model = &inner, .colors = {{"cap", "team"}}}};

    // Light goes 40% of the way to white: 0 + 0.4 * 255 = 102.
    EXPECT_EQ(inner.GetMesh().vertices.at(0).color, glm::u8vec3(255, 102, 102));
    EXPECT_EQ(inner.GetMesh().vertices.at(0).team, 0);
    EXPECT_EQ(outer.GetMesh().vertices.at(0).color, glm::u8vec3(102));
    // The white share of 102 goes into the colour and the remaining 60%, 0.6 * 255 = 153, into the
    // team channel, so the shade survives whatever the team's colour is.
    EXPECT_EQ(outer.GetMesh().vertices.at(0).team, 153);
}

TEST_F(ModelTest, ABadShapeIsReportedAndTheRestIsBuilt) {
    const Shape endless{.repeat = 1'000'000};
    for (size_t index = 0; index < 6; ++index) {
        Model model;
        // In order: an unknown colour, two colours defined by each other, a size of zero, an
        // outline of two points, a model containing itself, and nested repeats that multiply to
        // 10^12 copies. Built anew each turn because the fifth points to this turn's model.
        const Shape faults[] = {
            {.shape = ShapeKind::Box, .color = "mauve"},
            {.shape = ShapeKind::Box, .color = "a", .colors = {{"a", "b-dark"}, {"b", "a"}}},
            {.shape = ShapeKind::Sphere, .size = {1, 0, 1}},
            {.shape = ShapeKind::Extrude, .outline = {{0, 0}, {1, 1}}},
            {.shape = ShapeKind::Model, .model = &model},
            {.shapes = {endless}, .repeat = 1'000'000},
        };
        model.shapes = {{.shape = ShapeKind::Box}, faults[index]};
        log.Clear();
        // Just the good unit box is left.
        EXPECT_NEAR(Volume(model.GetMesh()), 1, 0.001f) << index;
        EXPECT_EQ(log.Errors().size(), 1u) << index;
    }
}

TEST_F(ModelTest, EveryModelOfTheGameBuilds) {
    const std::vector<std::string> paths = Resources::List("Models");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const Model* model = Resources::Load<Model>(path);
        ASSERT_TRUE(model) << path;
        for (const Vertex& vertex : model->GetMesh().vertices) ASSERT_NEAR(Length(vertex.normal), 1, 0.001f) << path;
    }
    // Shapes that could not be built are skipped with an error, so the loop alone would not reveal
    // them.
    EXPECT_EQ(log.Errors(), std::vector<std::string>());
}

}  // namespace
}  // namespace Engine
