/*
 * Measures a world's frame with animated creatures in one benchmark and with particle systems in
 * the other. Each sets up its objects from parsed YAML text, after the engine's types have been
 * registered, and then times nothing but World::Step.
 */
#include <benchmark/benchmark.h>

#include "engine/Register.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Registry.h"
#include "engine/particles/ParticleSystem.h"

using namespace engine;

namespace {

// Part1..6 gives a yaw track to each of six parts, and Part1 has y and scale besides, which makes
// eight tracks.
constexpr std::string_view kWiggle = R"(
states:
  Idle:
    loop: true
    tracks:
      Part1..6: {yaw: {wave: 12}, lag: 0.1}
      Part1: {y: [0, 0.2, 0], scale: [1, 1.1, 1]}
)";

/// One iteration is one frame of 20 creatures with eight tracks each.
void Animate(benchmark::State& state) {
    Registry registry;
    RegisterEngine(registry);
    World world(registry, {});
    const auto graph = ReadValue<Asset<AnimatorGraph>>(Node::Parse(kWiggle, "wiggle"));
    for (int creature = 0; creature < 20; ++creature) {
        Object& root = Object::Create("Creature");
        // The names have to match those in kWiggle, and the parts exist before the graph that
        // moves them is set.
        for (int part = 1; part <= 6; ++part) Object::Create(fmt::format("Part{}", part), &root.GetTransform());
        root.AddComponent<Animator>().SetGraph(graph);
    }
    for (auto _ : state) world.Step();
}

/// One iteration is one frame of 20 systems with 50 particles each.
void MoveParticles(benchmark::State& state) {
    Registry registry;
    RegisterEngine(registry);
    World world(registry, {});
    const Node settings = Node::Parse("{loop: true, prewarm: true, rate: 50, gravity: 3, flutter: 1}", "smoke");
    for (int system = 0; system < 20; ++system) {
        Object::Create("Smoke").AddComponent<ParticleSystem>(
            [&](Component& smoke) { smoke.GetClass().Read(settings, &smoke, NoReferences()); });
    }
    for (auto _ : state) world.Step();
}

}  // namespace

BENCHMARK(Animate)->Name("Animators20")->Unit(benchmark::kMillisecond);
BENCHMARK(MoveParticles)->Name("Particles1k")->Unit(benchmark::kMillisecond);
