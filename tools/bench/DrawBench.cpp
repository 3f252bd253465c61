/*
 * Times the renderer on a scene built in code, once by drawing alone and once by capturing the
 * picture as well. Both benchmarks make a HeavyView first, whose world has to stay alive while
 * Graphics draws it, and read the statistics after the timed loop, so the counters describe the
 * last frame drawn.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/Register.h"
#include "engine/assets/Registry.h"
#include "engine/platform/Offscreen.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

constexpr std::string_view kIsland = R"(
- {name: Eye, position: [0, 3, 0], rotation: [5, 0, 0], components: {Camera: }}
- {name: Sea, position: [0, -1, 0], scale: 900, components: {MeshRenderer: {mesh: Plane, material: {shader: Water, _Color: "#3fb4dc"}}}}
- {name: Land, position: [-20, -1, 40], scale: [60, 2, 90], components: {MeshRenderer: {mesh: Cube, tint: "#86c650"}}}
)";

/// Flat-shaded like the game's models, which share no vertices between triangles.
Asset<Mesh> MakeProp() {
    const Mesh& sphere = *Mesh::Of(Primitive::Sphere);
    auto prop = std::make_shared<Mesh>();
    for (const std::uint32_t index : sphere.Indices()) {
        const std::uint32_t added = prop->AddVertex(sphere.Vertices()[index]);
        // Vertices are added in threes, so every third one closes a triangle: when `added` is 5,
        // the triangle is 3, 4, 5.
        if (added % 3 == 2) prop->AddTriangle(added - 2, added - 1, added);
    }
    return prop;
}

/// The heaviest view that a stage may have: sky, sea, land, and props up to 100 draw calls and 50,000 triangles.
class HeavyView {
public:
    HeavyView() : _world(_registry, {}) {
        constexpr int kKinds = 48;
        constexpr int kProps = 194;
        RegisterEngine(_registry);
        Scenes::Get().Add("Island", Node::Parse(kIsland, "Island"));
        std::vector<Asset<Mesh>> kinds(kKinds);
        std::ranges::generate(kinds, MakeProp);
        for (int i = 0; i < kProps; ++i) {
            MeshRenderer& prop = CreatePrimitive(Primitive::Sphere);
            // The first 96 props have a material of their own and go through the 48 kinds twice;
            // the other 98 share kinds[0] and keep the material they were created with.
            if (i < 2 * kKinds) prop.OwnMaterial();
            prop.SetMesh(kinds[i < 2 * kKinds ? i % kKinds : 0]);
            // The sideways range grows with the distance, so the props fill a wedge in front of
            // the eye: up to 9 units to either side at 10, and 72 at 80.
            const float distance = Random().Range(10.0f, 80.0f);
            prop.GetTransform().SetPosition(
                {Random().Range(-0.9f, 0.9f) * distance, Random().Range(0.0f, 4.0f), distance});
            prop.GetTransform().SetLocalScale(kOne * Random().Range(1.0f, 4.0f));
        }
    }

    static void Count(benchmark::State& state) {
        state.counters["draw_calls"] = Graphics::Get().Stats().drawCalls;
        state.counters["triangles"] = Graphics::Get().Stats().triangles;
    }

private:
    Registry _registry;
    World _world;
};

void CullAndBatch(benchmark::State& state) {
    const HeavyView view;
    for (auto _ : state) Graphics::Get().DrawNow();
    HeavyView::Count(state);
}

/// At 1280 by 720, with reading the picture back in place of showing it.
void DrawHeavyView(benchmark::State& state) {
    const HeavyView view;
    Offscreen offscreen(static_cast<int>(state.range()));
    // One capture goes untimed, so that first-time work stays out of the result.
    offscreen.Capture();
    for (auto _ : state) offscreen.Capture();
    HeavyView::Count(state);
}

}  // namespace

BENCHMARK(CullAndBatch)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawHeavyView)
    ->ArgName("samples")
    ->Arg(1)
    ->Arg(4)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
