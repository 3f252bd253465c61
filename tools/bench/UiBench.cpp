/*
 * Measures the UI by the frame, by the first text laid out and by the single glyph. Each benchmark
 * keeps a UiWorld alive around the measured code, which registers the game and gives the world its
 * content folders. MenuFrame goes through World::Step, while the other two call the text code
 * directly.
 */
#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Fonts.h"

using namespace engine;

namespace {

/// A world that knows the shipped content.
struct UiWorld {
    UiWorld() : world(registry, {.contentFolders = app::MakeSettings({}, ".").contentFolders}) {
        app::RegisterGame(registry);
    }

    Registry registry;
    World world;
};

/// One frame of a screen of twenty buttons under the pointer, with or without building its mesh.
void MenuFrame(benchmark::State& state, bool draws) {
    UiWorld ui;
    const auto place = [](std::string_view path, Transform* parent = nullptr) -> Transform& {
        return Instantiate(*Resources::Load<Template>(path), parent).GetTransform();
    };
    place("templates/ui/event-system");
    Object& viewer = Object::Create("Viewer");
    viewer.AddComponent<Camera>();
    viewer.AddComponent<Pointer>();
    Transform& canvas = place("templates/ui/canvas");
    canvas.SetPosition(8.0f * kForward);
    for (int i = 0; i < 20; ++i) {
        Transform& button = place("templates/ui/bare-button", &canvas);
        // Four columns 300 apart and five rows 100 apart, by integer arithmetic: button 7 lands at
        // (600, -100).
        button.SetLocalPosition(Vec3(i % 4 * 300 - 300, i / 4 * 100 - 200, 0));
        button.GetComponentInChildren<Text>()->SetText("Windmill Meadow");
    }
    Graphics::Get().DrawNow();
    for (auto _ : state) {
        // The request is made anew for each frame; without it the same step is timed with no
        // drawing asked for.
        if (draws) Graphics::Get().RequestDraw();
        ui.world.Step();
    }
}

void FirstText(benchmark::State& state) {
    for (auto _ : state) {
        // Built within the timed loop, so that each iteration starts from a new world; its
        // construction counts towards the result.
        UiWorld ui;
        benchmark::DoNotOptimize(TextLayout::Make("Coilreach", {.area = {400, 100}, .fontSize = 32}));
    }
}

void NewGlyph(benchmark::State& state, char32_t character) {
    UiWorld ui;
    // Looked up once in advance, so that only Render is timed.
    const GlyphId glyph = Service<Fonts>().Find(character).id;
    for (auto _ : state) benchmark::DoNotOptimize(Service<Fonts>().Render(glyph));
}

}  // namespace

BENCHMARK_CAPTURE(MenuFrame, Undrawn, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MenuFrame, Drawn, true)->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstText)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NewGlyph, Latin, U'g')->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NewGlyph, Chinese, U'島')->Unit(benchmark::kMicrosecond);
