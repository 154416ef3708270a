// The yardstick for the battles: a well-known library's crowd, whose agents do nothing but walk at each other.
#include <benchmark/benchmark.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshBuilder.h>

#include "bench/Measures.h"
#include "playtest/driver/Failure.h"

namespace Bench {
namespace {

// Ten seconds at 60 frames a second.
constexpr int Frames = 600;
constexpr float FrameSeconds = 1.0f / 60;
constexpr unsigned short MeshSide = 200;
// An odd number, so one file stands in the middle with 18 on either side.
constexpr int Files = 37;

// As for a soldier.
constexpr float Radius = 0.75f;
constexpr float Height = 2.3f;
constexpr float Speed = 5.5f;
constexpr float Acceleration = 32;
constexpr float Spacing = 1.8f;
constexpr float FrontLine = 3;

/// One square, from the origin.
void BuildFlatMesh(dtNavMesh& mesh) {
    constexpr unsigned short NoNeighbour = 0x800F;
    const unsigned short corners[] = {0, 0, 0, 0, 0, MeshSide, MeshSide, 0, MeshSide, MeshSide, 0, 0};
    // The four corners by index, then one neighbour for each edge. With nvp at 4 no place is left
    // unused.
    const unsigned short polygon[] = {0, 1, 2, 3, NoNeighbour, NoNeighbour, NoNeighbour, NoNeighbour};
    // Detour's default filter passes only polygons with some flag set, so with 0 the agents would
    // find no ground.
    const unsigned short flags = 1;
    const unsigned char area = 0;
    // Fields not named are zero: the lower bound is the origin, and without a detail mesh Detour
    // makes the triangles from the polygon itself. With cs at 1 a corner's coordinates are also
    // its world units.
    dtNavMeshCreateParams params{.verts = corners,
                                 .vertCount = 4,
                                 .polys = polygon,
                                 .polyFlags = &flags,
                                 .polyAreas = &area,
                                 .polyCount = 1,
                                 .nvp = 4,
                                 .bmax = {MeshSide, 1, MeshSide},
                                 .walkableHeight = Height,
                                 .walkableRadius = Radius,
                                 .walkableClimb = 1,
                                 .cs = 1,
                                 .ch = 1};
    unsigned char* data = nullptr;
    int size = 0;
    // DT_TILE_FREE_DATA hands the buffer to the mesh, which frees it, so it must not be freed here
    // after a successful init.
    if (!dtCreateNavMeshData(&params, &data, &size) || dtStatusFailed(mesh.init(data, size, DT_TILE_FREE_DATA))) {
        throw Playtest::Failure("the reference's mesh cannot be built");
    }
}

// Changes slot 0, the one the agents use because AddAgent leaves their avoidance type at zero.
// Fewer divisions, rings and passes mean fewer velocities tried for each agent.
void UseLowQualityAvoidance(dtCrowd& crowd) {
    dtObstacleAvoidanceParams avoidance = *crowd.getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    crowd.setObstacleAvoidanceParams(0, &avoidance);
}

/// It walks to its mirror image in the other army.
void AddAgent(dtCrowd& crowd, int index) {
    const dtCrowdAgentParams params{.radius = Radius,
                                    .height = Height,
                                    .maxAcceleration = Acceleration,
                                    .maxSpeed = Speed,
                                    .collisionQueryRange = Radius * 4,
                                    .pathOptimizationRange = Radius * 30,
                                    .separationWeight = 2,
                                    .updateFlags = DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION};
    // Two neighbouring indices share a place and differ only in their side. Index 75 gives 37, so
    // file 0 and rank 1, on the far side because it is odd; 74 stands opposite.
    const int file = index / 2 % Files, rank = index / 2 / Files;
    const int fromMiddle = file - Files / 2;  // whole files either side of the middle one
    const glm::vec3 middle(MeshSide / 2.0f + float(fromMiddle) * Spacing, 0, MeshSide / 2.0f);
    const glm::vec3 offset(0, 0, (FrontLine + float(rank) * Spacing) * (index % 2 ? 1 : -1));
    // For index 75 the offset is 3 + 1.8 = 4.8, so it walks from z 104.8 to 95.2 while 74 walks
    // the other way, and the two meet head on.
    const glm::vec3 start = middle + offset, goal = middle - offset;

    const int agent = crowd.addAgent(&start.x, &params);
    // The mesh is a single polygon, so the one under the agent also holds its goal. An agent that
    // found no ground has polygon 0, which the request refuses.
    if (agent < 0 || !crowd.requestMoveTarget(agent, crowd.getAgent(agent)->corridor.getFirstPoly(), &goal.x)) {
        throw Playtest::Failure("an agent of the reference is off its mesh");
    }
}

void CrowdReference(benchmark::State& state) {
    const int agents = int(state.range());
    // Declared before the crowd, which keeps a pointer to it and so has to be destroyed first.
    dtNavMesh mesh;
    BuildFlatMesh(mesh);
    dtCrowd crowd;
    crowd.init(agents, Radius, &mesh);
    // Has to follow init, which fills the avoidance slots with defaults.
    UseLowQualityAvoidance(crowd);
    for (int index = 0; index < agents; ++index) AddAgent(crowd, index);

    Series times;
    // Building the mesh and placing the agents stay outside the timing. The figure to read is
    // ms_per_frame, the mean over the 600 updates.
    for (auto _ : state) {
        while (times.Count() < Frames) times.Add(Timed(ThreadMs, [&] { crowd.update(FrameSeconds, nullptr); }));
    }
    state.counters["ms_per_frame"] = times.Mean();
}
BENCHMARK(CrowdReference)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
