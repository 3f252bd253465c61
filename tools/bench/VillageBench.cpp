#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "core/player/Player.h"
#include "core/stage/StageManager.h"
#include "engine/Engine.h"
#include "engine/platform/Files.h"
#include "engine/platform/Offscreen.h"
#include "engine/render/Graphics.h"
#include "replay/StartingProgress.h"

using namespace engine;
using QZ::System::StageManager;

namespace {

/// From the headland across the green to the treasure shelves, the way the busiest view of the village looks.
constexpr float kVillageYaw = -114.0f;  ///< degrees
constexpr int kSettlingFrames = 300;

/// The game's heaviest view: the village with every stage behind the player, each captive home and each shelf full,
/// seen from the headland. At 1280 by 720, with reading the picture back in place of showing it.
void DrawVillage(benchmark::State& state) {
    const TemporaryFolder folder;
    const WorldSettings settings = app::MakeSettings({}, folder.Path());
    replay::StartingProgress progress;
    progress.completed = {StageKey::ST02, StageKey::ST03, StageKey::ST04,
                          StageKey::ST05, StageKey::ST06, StageKey::ST07};
    progress.isGiven = true;
    replay::WriteSaveFile(settings, progress);

    ManualHeadset headset;
    app::Game game(settings, headset);
    World& world = game.GetWorld();
    // Past the boot, which the stages need, as the stage loads' benchmark does.
    while (!Scenes::Get().Find("Attension") && world.ErrorCount() == 0) world.Step();
    Scenes::Get().Load("GameScene0");
    while (!StageManager::Instance()->IsReady() && world.ErrorCount() == 0) world.Step();
    const Ref<Object> headland = FindObject("Headland/Eye");
    if (world.ErrorCount() > 0 || !headland) return state.SkipWithError("the village did not load");

    // Once the player has been placed at the start and the view has faded in.
    for (int frame = 0; frame < kSettlingFrames; ++frame) world.Step();
    QZ::System::Player& player = *QZ::System::Player::GetPlayer();
    player.MoveToImmediate(headland->GetTransform().Position());
    player.RotToImmediate(Euler(0.0f, kVillageYaw, 0.0f));
    world.Step();

    Offscreen offscreen(static_cast<int>(state.range()));
    offscreen.Capture();
    for (auto _ : state) offscreen.Capture();
    state.counters["draw_calls"] = Graphics::Get().Stats().drawCalls;
    state.counters["triangles"] = Graphics::Get().Stats().triangles;
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(DrawVillage)
    ->ArgName("samples")
    ->Arg(1)
    ->Arg(4)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
