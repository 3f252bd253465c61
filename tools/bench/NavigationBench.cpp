/*
 * Measures walking agents and the building of the mesh that they walk on. BuildYard lays out
 * colliders and then adds a NavigationArea; WalkAgents places marks as destinations and gives each
 * walker a behavior tree, while BuildMesh rebuilds the area of a larger yard. The tree passes data
 * through its variables: Spots is filled from outside, PickSpot writes Spot, and MoveTo takes it
 * as its target.
 */
#include <benchmark/benchmark.h>

#include "engine/Register.h"
#include "engine/assets/Registry.h"
#include "engine/behavior/Behavior.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationArea.h"
#include "engine/physics/Collider.h"

using namespace engine;

namespace {

/// Puts one of the objects of `from`, at random, into `to`.
class PickSpot final : public Task {
public:
    static void Describe(Schema<PickSpot>& schema) {
        schema.Field("from", &PickSpot::_from).Field("to", &PickSpot::_to);
    }

protected:
    TaskStatus OnUpdate() override {
        const ObjectList& spots = _from.Get();
        // With no spots the task fails before the draw, which would otherwise be asked for an
        // index between 0 and -1.
        if (spots.empty()) return TaskStatus::Failure;
        _to.Set(spots[Random().Range(0, static_cast<int>(spots.size()) - 1)]);
        return TaskStatus::Success;
    }

private:
    SharedObjects _from;
    SharedObject _to;
};

constexpr std::string_view kWander = R"(
tree:
  variables: {Spots: objects, Spot: object}
  root: {Sequence: [{PickSpot: {from: Spots, to: Spot}}, {MoveTo: {target: Spot, reach: 0.5}}, {Wait: {seconds: 0.5}}]}
)";

/// A floor of `size` by `size` with a pillar every 8 units, and the area that walks it.
NavigationArea& BuildYard(float size) {
    Object& yard = Object::Create("Yard");
    Object& floor = Object::Create("Floor", &yard.GetTransform());
    // Half the floor's thickness below zero, which puts its top at y = 0, where the pillars stand.
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().SetSize({size, 1, size});
    // Pillars start 4 units in from the edge: a size of 48 gives -20 to 20 in steps of 8, so 6 by
    // 6 of them, and 120 gives 15 by 15.
    for (float x = -size / 2 + 4; x < size / 2; x += 8) {
        for (float z = -size / 2 + 4; z < size / 2; z += 8) {
            Object& pillar = Object::Create("Pillar", &yard.GetTransform());
            pillar.GetTransform().SetPosition({x, 1, z});
            pillar.AddComponent<BoxCollider>().SetSize({2, 2, 2});
        }
    }
    return yard.AddComponent<NavigationArea>();
}

/// One iteration is one frame of 50 agents on one mesh, each ticking a tree that walks it from spot to spot.
void WalkAgents(benchmark::State& state) {
    Registry registry;
    RegisterEngine(registry);
    // Has to come before the tree is read, which names PickSpot.
    registry.AddTasks<PickSpot>();
    World world(registry, {});
    BuildYard(48.0f);
    ObjectList spots;
    for (int spot = 0; spot < 12; ++spot) {
        Object& mark = Object::Create("Spot");
        mark.GetTransform().SetPosition({Random().Range(-20.0f, 20.0f), 0, Random().Range(-20.0f, 20.0f)});
        spots.push_back(&mark);
    }
    const Node wander = Node::Parse(kWander, "wander");
    for (int agent = 0; agent < 50; ++agent) {
        Object& walker = Object::Create("Walker");
        // Ten starting places 4 units apart, each shared by five agents, along z = 0, which runs
        // between two rows of pillars.
        walker.GetTransform().SetPosition({-20.0f + static_cast<float>(agent % 10) * 4.0f, 0, 0});
        walker.AddComponent<NavigationAgent>();
        Behavior& behavior = walker.AddComponent<Behavior>(
            [&](Component& tree) { tree.GetClass().Read(wander, &tree, NoReferences()); });
        *behavior.Variable<ObjectList>("Spots") = spots;
    }
    // Sixty untimed frames let the agents get under way before the measuring starts.
    for (int frame = 0; frame < 60; ++frame) world.Step();
    for (auto _ : state) world.Step();
}

/// One iteration builds the mesh of a place of 120 by 120 units with 225 pillars.
void BuildMesh(benchmark::State& state) {
    Registry registry;
    RegisterEngine(registry);
    World world(registry, {});
    NavigationArea& area = BuildYard(120.0f);
    for (auto _ : state) area.Rebuild();
    state.counters["polygons"] = static_cast<double>(area.GetMesh()->PolygonCount());
}

}  // namespace

BENCHMARK(WalkAgents)->Name("NavigationAgents50")->Unit(benchmark::kMillisecond);
BENCHMARK(BuildMesh)->Name("NavigationMeshBuild")->Unit(benchmark::kMillisecond);
