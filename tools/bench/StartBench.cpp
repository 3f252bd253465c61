/*
 * Measures how long a fresh process takes to get through its first frame, and how long each stage
 * takes to load. The first benchmark runs the replay program as a child process; the second keeps
 * the game in this process and makes a new one for every iteration. Either ends with an error
 * rather than report the time of a run that failed.
 */
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/Game.h"
#include "core/stage/StageManager.h"
#include "engine/platform/Files.h"

using namespace engine;
using QZ::System::StageManager;

namespace {

/// A whole process of `replay`, from its start through the game's first frame to its end.
void StartToFirstFrame(benchmark::State& state) {
    const TemporaryFolder folder;
    std::string script = folder.Path() / "one-frame.play";
    // On Linux this link leads to the running program, so replay is expected in the same folder as
    // the benchmark.
    std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("replay");
    ReplaceFile(script, "wait 0\n");
    char* const arguments[] = {program.data(), script.data(), nullptr};

    for (auto _ : state) {
        pid_t process = 0;
        int status = 0;
        // A status of 0 means a normal exit with code 0; a crash or another exit code ends the
        // benchmark.
        if (posix_spawn(&process, program.c_str(), nullptr, nullptr, arguments, environ) != 0 ||
            waitpid(process, &status, 0) != process || status != 0) {
            return state.SkipWithError("replay failed");
        }
    }
}

/// Every frame from the change of scene until the stage is ready, with none of its files read before.
void LoadStage(benchmark::State& state, std::string_view gameScene) {
    const TemporaryFolder folder;
    ManualHeadset headset;
    std::optional<app::Game> game;
    for (auto _ : state) {
        state.PauseTiming();
        // Destroys the previous game before making the new one, so two never exist at once, and
        // does so while the timer is paused.
        game.emplace(app::MakeSettings({}, folder.Path()), headset);
        World& world = game->GetWorld();
        while (!Scenes::Get().Find("Terms") && world.ErrorCount() == 0) world.Step();
        state.ResumeTiming();

        Scenes::Get().Load(gameScene);
        while (!StageManager::Instance()->IsReady() && world.ErrorCount() == 0) world.Step();
        world.Step();
        // Catches errors of the boot too, since both loops stop at the first one.
        if (world.ErrorCount() > 0) return state.SkipWithError("the engine reported an error");
    }
}

}  // namespace

BENCHMARK(StartToFirstFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadStage, Home, "GameScene0")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadStage, Cove, "GameScene1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadStage, Meadow, "GameScene2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadStage, Fernshade, "GameScene3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadStage, Dunes, "GameScene4")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadStage, Mistfall, "GameScene5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadStage, Heath, "GameScene6")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadStage, Terraces, "GameScene7")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadStage, Hall, "GameSceneBoss")->Unit(benchmark::kMillisecond);
