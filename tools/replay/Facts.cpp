/*
 * Answers what a replay script asks about the running game. A Condition takes its words once and
 * keeps the fact with its arguments; each call of Holds or Measure then runs the fact again on the
 * live scene. An unknown fact therefore throws when the condition is constructed, a missing object
 * only when it is measured.
 */
#include "replay/Facts.h"

#include "engine/Engine.h"
#include "engine/render/Graphics.h"

using namespace engine;

namespace replay {
namespace {

using Arguments = Fact::Arguments;

const Fact& FindFact(std::string_view name) {
    // Merged once, on the first call. Where two tables share a name, merge keeps the entry already
    // there, so scene facts win over game facts, and those over progress facts.
    static const FactTable kFacts = [] {
        FactTable facts = SceneFacts();
        facts.merge(GameFacts());
        facts.merge(ProgressFacts());
        return facts;
    }();
    const auto fact = kFacts.find(name);
    if (fact == kFacts.end()) throw std::runtime_error(fmt::format("there is no fact \"{}\"", name));
    return fact->second;
}

const Transform& TransformOf(std::string_view path) {
    return RequireObject(path).GetTransform();
}

template <int Axis>
double Coordinate(const Arguments& words) {
    return TransformOf(words[0]).Position()[Axis];
}

}  // namespace

Object& RequireObject(std::string_view path) {
    Object* object = FindObject(path);
    if (object == nullptr) object = FindObject(path, Inactive::Include);
    if (object == nullptr) throw std::runtime_error(fmt::format("there is no object \"{}\"", path));
    return *object;
}

FactTable SceneFacts() {
    return {
        {"scene", {1, [](const Arguments& words) -> double { return Scenes::Get().Find(words[0]) != nullptr; }}},
        {"active", {1, [](const Arguments& words) -> double { return FindObject(words[0]) != nullptr; }}},
        {"x", {1, Coordinate<0>}},
        {"y", {1, Coordinate<1>}},
        {"z", {1, Coordinate<2>}},
        {"yaw",
         {1, [](const Arguments& words) -> double { return DeltaAngle(0, TransformOf(words[0]).EulerAngles().y); }}},
        {"distance",
         {2,
          [](const Arguments& words) -> double {
              return Distance(TransformOf(words[0]).Position(), TransformOf(words[1]).Position());
          }}},
        // The developer's drawings asked for in the last frame.
        {"drawn-lines", {0, [](const Arguments&) -> double { return Graphics::Get().LineCount(); }}},
    };
}

// Members are initialised in the order of their declaration, so _isNegated has to stay ahead of
// _fact for "not" to be taken before the fact's name.
Condition::Condition(Words& words) : _isNegated(words.Accept("not")), _fact(FindFact(words.Next())) {
    // Facts index their words without a check and rely on getting exactly argumentCount of them.
    for (int i = 0; i < _fact.argumentCount; ++i) _arguments.push_back(words.Next());

    static const std::map<std::string_view, decltype(_compare)> kComparisons{
        {"==", std::equal_to()}, {"!=", std::not_equal_to()}, {"<", std::less()},
        {">", std::greater()},   {"<=", std::less_equal()},   {">=", std::greater_equal()}};
    // Without a sign the defaults stay, and the condition holds for any value but 0.
    for (const auto& [sign, compare] : kComparisons) {
        if (!words.Accept(sign)) continue;
        _compare = compare;
        _bound = words.NextNumber();
        return;
    }
}

bool Condition::Holds() const {
    // The outer comparison flips the result for "not": at a distance of 3, "not distance A B < 5"
    // is false.
    return _compare(Measure(), _bound) != _isNegated;
}

}  // namespace replay
