/*
 * Parses the command line into an Options, then has Play build the settings, the window and the
 * game and run them. A standard exception from Play ends in main, which prints its message to
 * stderr and returns 1. The window supplies both the frame time and the headset, so it is made
 * before the game.
 */
#include <cstdio>
#include <filesystem>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/BuildSettings.h"
#include "app/Game.h"
#include "engine/audio/AudioOutput.h"
#include "engine/platform/Window.h"

namespace {

constexpr const char* kControls = R"(Controls:
  Mouse                Move the ring over the view. While biting, swing to pull.
                       Pushed on past the side of the view, it turns the view.
  Right button, held   Turn the view with the mouse
  Left button          Bite, let go, travel, talk, choose
  W and S, or wheel    While biting, stretch and draw in the neck
  A and D              Turn left and right; during a talk, also the next page
  R                    Level the view and bring the ring to its middle
  Tab                  Open and close the menu in a stage
  Escape               Asks whether to leave the game
After a travel the view faces the way on.
Switching to another window frees the mouse; a click in the game takes it back.)";

// An empty folder stands for the default that MakeSettings picks.
struct Options {
    std::filesystem::path contentFolder;
    std::filesystem::path dataFolder;
    std::string firstScene{app::Game::kFirstScene};
    bool leftHanded = false;
    bool verbose = false;
};

void Play(const Options& options) {
    engine::WorldSettings settings = app::MakeSettings(options.contentFolder, options.dataFolder);
    settings.verbose = options.verbose;

    engine::Window window("Coilreach", options.leftHanded);
    // Has to be set before the settings are moved into the game.
    settings.frameTime = static_cast<float>(window.FrameTime());
    // Locals are destroyed in reverse order, so the game goes before the window whose headset it
    // uses.
    app::Game game(std::move(settings), window.GetHeadset(), options.firstScene);
    // A missing sound device is only reported; the game still runs.
    if (!engine::OpenSoundDevice()) fmt::print(stderr, "coilreach: no sound device; playing in silence\n");
    window.Run(game.GetWorld());
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine("Coilreach: a snake's adventure.", "coilreach");
    commandLine.set_version_flag("--version", fmt::format("Coilreach {}", app::BuildSettings::kVersion));
    commandLine.add_option("--content", options.contentFolder, "Read the game's content from here")->type_name("DIR");
    commandLine.add_option("--data-dir", options.dataFolder, "Keep the save and the settings here")->type_name("DIR");
    commandLine.add_flag("--left-handed", options.leftHanded, "Hold the snake on the left");
    commandLine.add_flag("--verbose", options.verbose, "Keep the debug log on");
    commandLine.add_option("--scene", options.firstScene, "Begin in this scene, by its path under scenes/")
        ->type_name("PATH")
        ->group("Developer");
    commandLine.footer(kControls);
    // The options are bound by reference, and those not given keep their defaults. On a parse
    // error, and also for --help and --version, this macro returns from main with the exit code
    // that CLI11 chooses, so no window opens.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        Play(options);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "coilreach: {}\n", failure.what());
        return 1;
    }
    return 0;
}
