/*
 * Turns a script's text into a tree of lines, and hands out the words of one line in turn. Reading
 * checks only that blocks and includes are well formed; other first words pass through unjudged.
 * Line::Fail throws a ScriptError naming file and line, whereas Words throws a plain runtime_error
 * that knows neither.
 */
#include "replay/Script.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <utility>

#include <fmt/format.h>

#include "engine/platform/Files.h"

namespace replay {
namespace {

constexpr int kMaxIncludeDepth = 16;

// Quotes let a word hold spaces. A # starts a comment only where a word would begin, so a#b stays
// one word.
std::vector<std::string> SplitWords(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
    return words;
}

// `open` is a stack of unfinished blocks; its first entry stands for the file itself and collects
// the result. Each file has its own stack, so a block must end in the file that began it.
std::vector<Line> Read(const std::filesystem::path& file, int depth) {
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text) throw ScriptError(file.string() + ": cannot be read");

    std::vector<Line> open(1);
    std::istringstream stream(*text);
    int number = 0;
    for (std::string written; std::getline(stream, written);) {
        Line line{file, ++number, SplitWords(written), {}};
        if (line.words.empty()) continue;
        if (line.words[0] == "repeat" || line.words[0] == "define") {
            open.push_back(std::move(line));
        } else if (line.words[0] == "end") {
            if (open.size() == 1) line.Fail("there is nothing to end");
            open[open.size() - 2].body.push_back(std::move(open.back()));
            open.pop_back();
        } else if (line.words[0] == "include" && line.words.size() == 2) {
            if (depth == kMaxIncludeDepth) line.Fail("the script includes itself");
            std::ranges::move(Read(file.parent_path() / line.words[1], depth + 1),
                              std::back_inserter(open.back().body));
        } else {
            open.back().body.push_back(std::move(line));
        }
    }
    if (open.size() > 1) open.back().Fail("this has no end");
    return std::move(open.front().body);
}

}  // namespace

void Line::Fail(std::string_view problem) const {
    throw ScriptError(fmt::format("{}:{}: {}: {}", file.string(), number, fmt::join(words, " "), problem));
}

std::vector<Line> ReadScript(const std::filesystem::path& file) {
    return Read(file, 0);
}

const std::string& Words::Next() {
    if (_words.empty()) throw std::runtime_error("the line ends too early");
    // The reference points into the caller's strings, so it lasts as long as they do.
    return std::exchange(_words, _words.subspan(1)).front();
}

float Words::NextNumber() {
    const std::string& word = Next();
    float value = 0.0f;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars accepts "inf" and "nan", and stops quietly at a stray character: without these
    // checks 1.5x would read as 1.5.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        throw std::runtime_error(fmt::format("\"{}\" is no number", word));
    }
    return value;
}

bool Words::Accept(std::string_view word) {
    if (_words.empty() || _words.front() != word) return false;
    Next();
    return true;
}

void Words::RequireEnd() const {
    if (!_words.empty()) throw std::runtime_error(fmt::format("did not expect \"{}\"", _words.front()));
}

}  // namespace replay
