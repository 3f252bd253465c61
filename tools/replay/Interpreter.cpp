/*
 * Plays a parsed script on a Playthrough. ReadSetup goes first, since its lines shape the Setup
 * from which the game is made; what it returns is for the Interpreter. There the first word of a
 * line picks a branch, and the branch takes its arguments in order from the same Words. Names
 * given by `define` last as long as the Interpreter and are tried after the built-in commands.
 */
#include "replay/Interpreter.h"

#include <fmt/format.h>

#include "engine/scene/Time.h"
#include "replay/Facts.h"

using namespace engine;

namespace replay {
namespace {

// These hold when a line leaves out `within`, `in` or `most`.
constexpr float kDefaultPatience = 30.0f;  ///< seconds
constexpr float kDefaultSwingTime = 0.5f;
constexpr float kDefaultRounds = 40.0f;

Vec2 NextPair(Words& words) {
    // Braces evaluate from left to right, so the first word is x; parentheses would leave the
    // order open.
    return {words.NextNumber(), words.NextNumber()};
}

Vec3 NextOffset(Words& words) {
    return words.Accept("offset") ? Vec3{words.NextNumber(), words.NextNumber(), words.NextNumber()} : kZero;
}

// Only a leading `$` is replaced: with `red`, `$-door` becomes `red-door`, and `a$` stays. Nested
// bodies are filled in too, even that of a `define` inside.
std::vector<Line> WithArgument(std::vector<Line> lines, const std::string& argument) {
    for (Line& line : lines) {
        for (std::string& word : line.words) {
            if (word.starts_with('$')) word.replace(0, 1, argument);
        }
        line.body = WithArgument(std::move(line.body), argument);
    }
    return lines;
}

[[noreturn]] void FailCondition(std::string_view what, const Condition& condition) {
    throw std::runtime_error(fmt::format("{} (it is {:g})", what, condition.Measure()));
}

}  // namespace

// The result points into `script`, which must outlive it. A `scene` or `content` line with the
// wrong number of words ends the setup, and later fails as an unknown command.
std::span<const Line> ReadSetup(std::span<const Line> script, Playthrough::Setup& setup) {
    for (; !script.empty(); script = script.subspan(1)) {
        const Line& line = script.front();
        auto& folders = setup.settings.contentFolders;
        if (line.words[0] == "scene" && line.words.size() == 2) {
            setup.firstScene = line.words[1];
        } else if (line.words[0] == "content" && line.words.size() == 2) {
            // Relative to the script's own folder, and put ahead of the folders already there, so
            // the last `content` line comes first.
            folders.insert(folders.begin(), line.file.parent_path() / line.words[1]);
        } else if (line.words[0] == "left-handed") {
            setup.leftHanded = true;
        } else if (line.words[0] == "begin-with") {
            try {
                Words words(std::span(line.words).subspan(1));
                setup.progress.Read(words);
            } catch (const std::exception& failure) {
                line.Fail(failure.what());
            }
        } else {
            break;
        }
    }
    return script;
}

void Interpreter::Run(std::span<const Line> lines) {
    for (const Line& line : lines) {
        try {
            Run(line);
        } catch (const ScriptError&) {
            // A nested line has already taken its picture and reported itself.
            throw;
        } catch (const std::exception& failure) {
            _game.ScreenshotFailure(_screenshotFolder);
            line.Fail(failure.what());
        }
    }
}

void Interpreter::Run(const Line& line) {
    Words words(line.words);
    const std::string& command = words.Next();
    if (command == "wait") {
        _game.WaitAbout(words.NextNumber());
    } else if (command == "aim") {
        Aim(words);
    } else if (command == "look" && words.Accept("for")) {
        Object& target = RequireObject(words.Next());
        _game.LookFor(&target, NextOffset(words));
    } else if (command == "look") {
        // Without `for`, Accept has taken nothing, so both numbers are still to come.
        _game.Look(NextPair(words));
    } else if (command == "swing") {
        Swing(words);
    } else if (command == "click" && words.Accept("for")) {
        _game.Hold(words.NextNumber());
    } else if (command == "click") {
        // A bare `click` clicks wherever the hand points already.
        if (!words.IsEmpty()) Aim(words);
        _game.Click();
    } else if (command == "pad") {
        _game.Click(NextPair(words));
    } else if (command == "touch") {
        Touch(words);
    } else if (command == "app" || command == "back" || command == "leave") {
        _game.Press(command == "app"    ? &HeadsetState::app
                    : command == "back" ? &HeadsetState::back
                                        : &HeadsetState::leave);
    } else if (command == "restart") {
        // An empty name restarts in the setup's first scene.
        _game.Restart(words.Accept("at") ? std::string_view(words.Next()) : std::string_view{});
        words.RequireEnd();
    } else if (command == "until") {
        Until(words);
    } else if (command == "expect") {
        if (const Condition condition(words); !condition.Holds()) FailCondition("does not hold", condition);
    } else if (command == "print") {
        fmt::print("{:.2f} s: {} = {:g}\n", Time::UnscaledNow(), fmt::join(line.words, " "),
                   Condition(words).Measure());
    } else if (command == "repeat") {
        Repeat(words, line.body);
    } else if (command == "screenshot") {
        // The name is taken even when no picture is, so that the check for leftover words passes.
        const std::filesystem::path file = _screenshotFolder / (words.Next() + ".png");
        if (!_screenshotFolder.empty()) _game.Screenshot(file);
    } else if (command == "define") {
        // A later definition of the same name replaces this one.
        _defined[words.Next()] = line.body;
    } else {
        // Returns past the check below, as the argument has not been taken from `words`.
        return RunDefined(line);
    }
    // Comes after the command has acted: `wait 1 2` waits first and then fails.
    words.RequireEnd();
}

void Interpreter::RunDefined(const Line& call) {
    // Out of reach while it runs, so that it cannot call itself.
    auto definition = _defined.extract(call.words[0]);
    // A call back to a running definition ends here too, even by way of another one.
    if (definition.empty()) throw std::runtime_error("unknown command");
    if (call.words.size() != 2) throw std::runtime_error("expected one argument");
    try {
        Run(WithArgument(definition.mapped(), call.words[1]));
    } catch (const ScriptError& failure) {
        call.Fail(std::string("\n  ") + failure.what());
    }
    // If the body defined this name anew, the newer one stays, as insert does not overwrite.
    _defined.insert(std::move(definition));
}

void Interpreter::Aim(Words& words) {
    Object& target = RequireObject(words.Next());
    _game.Aim(&target, NextOffset(words));
}

void Interpreter::Swing(Words& words) {
    Vec2 direction;
    if (words.Accept("to")) {
        const Object& target = RequireObject(words.Next());
        direction = _game.DirectionTo(target, NextOffset(words));
    } else {
        // Counted from where the hand points now: from (10, 0), `20 -5` swings to (30, -5).
        direction = _game.Hand() + NextPair(words);
    }
    _game.Swing(direction, words.Option("in", kDefaultSwingTime));
}

void Interpreter::Touch(Words& words) {
    if (words.Accept("off")) {
        _game.Touch(std::nullopt);
        // One frame, so that the game sees the pad let go.
        return _game.Step();
    }
    _game.Touch(NextPair(words));
    // Without `for` the touch stays on, and no frame passes here.
    if (!words.Accept("for")) return;
    _game.Wait(words.NextNumber());
    _game.Touch(std::nullopt);
    _game.Step();
}

void Interpreter::Until(Words& words) {
    const Condition condition(words);
    if (!_game.WaitUntil([&] { return condition.Holds(); }, words.Option("within", kDefaultPatience))) {
        FailCondition("timed out", condition);
    }
}

void Interpreter::Repeat(Words& words, std::span<const Line> body) {
    if (!words.Accept("until")) {
        // A part of a round counts as a whole one: 2.5 runs the body three times, and 0 not at
        // all.
        for (float rounds = words.NextNumber(); rounds > 0; --rounds) Run(body);
        return;
    }
    const Condition condition(words);
    for (float rounds = words.Option("most", kDefaultRounds); !condition.Holds(); --rounds) {
        // Tested after the condition, so the last round's effect still counts: `most 2` runs twice
        // and looks three times.
        if (rounds <= 0) FailCondition("ran out of rounds", condition);
        Run(body);
    }
}

}  // namespace replay
