#pragma once

#include <filesystem>
#include <map>
#include <span>

#include "replay/Playthrough.h"
#include "replay/Script.h"

namespace replay {

/// Applies the lines with which a script may begin (`scene`, `content`, `left-handed`, `begin-with`) and gives the
/// rest.
std::span<const Line> ReadSetup(std::span<const Line> script, Playthrough::Setup& setup);

/// Carries out a script's lines; docs/replay.md lists them. Throws `ScriptError` at the first that fails.
class Interpreter {
public:
    /// Screenshots go to `screenshotFolder`; with none they are skipped.
    Interpreter(Playthrough& game, std::filesystem::path screenshotFolder)
        : _game(game), _screenshotFolder(std::move(screenshotFolder)) {}

    void Run(std::span<const Line> lines);

private:
    void Run(const Line& line);
    void Aim(Words& words);
    void Swing(Words& words);
    void Touch(Words& words);
    void Until(Words& words);
    void Repeat(Words& words, std::span<const Line> body);
    void RunDefined(const Line& call);

    Playthrough& _game;
    std::filesystem::path _screenshotFolder;
    std::map<std::string, std::vector<Line>> _defined;
};

}  // namespace replay
