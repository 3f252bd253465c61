/*
 * Runs one replay from the command line: reads the options, plays the script and then any random
 * play, and writes the measurements. Failures in Play come back to main as exceptions, which print
 * a message and turn the exit status to failure. The statistics belong to main and are filled in
 * by reference, so they are written after a failed run as well.
 */
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/platform/Files.h"
#include "replay/Interpreter.h"
#include "replay/Monkey.h"

using namespace replay;
namespace fs = std::filesystem;

namespace {

// An empty path means that the option was not given. The frame rate is optional, so that main can
// tell a rate left out from one asked for.
struct Options {
    fs::path script;
    fs::path contentFolder;
    fs::path dataFolder;
    fs::path statsFile;
    fs::path screenshotFolder;
    std::optional<int> framesPerSecond;
    std::uint64_t seed = 1;
    std::int64_t monkeyFrames = 0;
    bool verbose = false;
    bool atDesk = false;
};

void Play(const Options& options, Stats& stats) {
    const std::vector<Line> script = ReadScript(options.script);
    Playthrough::Setup setup{app::MakeSettings(options.contentFolder, options.dataFolder)};
    setup.settings.frameTime = 1.0f / static_cast<float>(options.framesPerSecond.value_or(60));
    setup.settings.seed = options.seed;
    setup.settings.verbose = options.verbose;
    setup.isMeasured = !options.statsFile.empty();
    setup.atDesk = options.atDesk;
    // Comes after the options are filled in, so the script's opening lines add to them, and before
    // the game is made from the result. `actions` points into `script`, which has to stay alive.
    const std::span<const Line> actions = ReadSetup(script, setup);

    Playthrough game(std::move(setup), stats);
    Interpreter(game, options.screenshotFolder).Run(actions);
    try {
        // With 0 frames this does nothing. The Interpreter pictures its own failures; those of
        // random play are pictured here.
        Monkey(game, options.seed).Play(options.monkeyFrames);
    } catch (const std::exception& failure) {
        game.ScreenshotFailure(options.screenshotFolder);
        throw std::runtime_error(fmt::format("the monkey, in frame {}: {}", game.Frames(), failure.what()));
    }
    game.Quit();
}

/// Random play also tries the frame rates of other displays: each seed picks its own, the same every time.
int MonkeyFramesPerSecond(std::uint64_t seed) {
    constexpr int kSlowest = 30;
    constexpr int kFastest = 144;
    // One round of a splitmix generator, so that neighbouring seeds pick rates far apart.
    std::uint64_t mixed = seed + 0x9e3779b97f4a7c15ull;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9ull;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebull;
    mixed ^= mixed >> 31;
    // The remainder by 115 is 0 to 114, so the rate runs from 30 to 144 with both ends included.
    return kSlowest + static_cast<int>(mixed % (kFastest - kSlowest + 1));
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine("Plays the game from a script, without a window. See docs/replay.md.", "replay");
    commandLine.add_option("SCRIPT", options.script)->required();
    commandLine.add_option("--content", options.contentFolder, "Read the game's content from here")->type_name("DIR");
    commandLine.add_option("--data-dir", options.dataFolder, "Keep save and settings here, not in an empty folder")
        ->type_name("DIR");
    commandLine.add_option("--fps", options.framesPerSecond, "Frames in a second of game time")
        ->check(CLI::Range(10, 1000));
    commandLine.add_option("--seed", options.seed, "Seed the game's randomness");
    commandLine.add_option("--monkey", options.monkeyFrames, "After the script, play at random for so many frames")
        ->type_name("FRAMES");
    commandLine.add_option("--stats", options.statsFile, "Write measurements as JSON")->type_name("FILE");
    commandLine.add_option("--screenshots", options.screenshotFolder, "Take the script's screenshots into this folder")
        ->type_name("DIR");
    commandLine.add_flag("--desk", options.atDesk, "Play with the mouse and keys, and check what the view shows");
    commandLine.add_flag("--verbose", options.verbose, "Keep the debug log on");
    // Returns from main on a bad command line, and after printing help.
    CLI11_PARSE(commandLine, argc, argv);
    // A rate given by hand wins. The picked one holds for the script too, as the whole run has one
    // frame time.
    if (options.monkeyFrames > 0 && !options.framesPerSecond) {
        options.framesPerSecond = MonkeyFramesPerSecond(options.seed);
        fmt::print("{} frames a second\n", *options.framesPerSecond);
        // Flushed now, so that the rate is seen even if the run crashes.
        std::fflush(stdout);
    }

    // Declared outside the try block, so that the folder outlasts the game that saves into it.
    std::optional<engine::TemporaryFolder> emptyFolder;
    Stats stats;
    int status = EXIT_SUCCESS;
    try {
        if (options.dataFolder.empty()) options.dataFolder = emptyFolder.emplace().Path();
        Play(options, stats);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        status = EXIT_FAILURE;
    }
    // The flush forces the data out before the stream is tested; otherwise a full disk might show
    // only on closing, when nobody looks.
    if (!options.statsFile.empty() && !(std::ofstream(options.statsFile) << stats.ToJson() << std::flush)) {
        fmt::print(stderr, "cannot write {}\n", options.statsFile.string());
        status = EXIT_FAILURE;
    }
    return status;
}
