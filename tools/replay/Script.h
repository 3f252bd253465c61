#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace replay {

/// A line of a script that is wrong or did not hold. Its message begins with the file and line.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Line {
    std::filesystem::path file;
    int number = 0;
    std::vector<std::string> words;
    std::vector<Line> body;  ///< What stands between a `repeat` or `define` and its `end`.

    [[noreturn]] void Fail(std::string_view problem) const;
};

/// Reads a script, with the ones it includes in their places.
std::vector<Line> ReadScript(const std::filesystem::path& file);

/// Takes a line's words one after another. Asking for one that is not there throws.
class Words {
public:
    explicit Words(std::span<const std::string> words) : _words(words) {}

    bool IsEmpty() const { return _words.empty(); }
    const std::string& Next();
    float NextNumber();
    /// Takes the next word if it is this one.
    bool Accept(std::string_view word);
    /// The number after `word`, if that comes next.
    float Option(std::string_view word, float fallback) { return Accept(word) ? NextNumber() : fallback; }
    void RequireEnd() const;

private:
    std::span<const std::string> _words;
};

}  // namespace replay
