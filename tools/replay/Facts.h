#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "replay/Script.h"

namespace replay {

/// Something a script can ask about the running game. Every answer is a number: 1 and 0 for yes and no.
struct Fact {
    using Arguments = std::vector<std::string>;

    int argumentCount;
    double (*measure)(const Arguments& arguments);
};

using FactTable = std::map<std::string, Fact, std::less<>>;

/// Facts about objects and scenes.
FactTable SceneFacts();
/// Facts about the snake and the settings.
FactTable GameFacts();
/// Facts about the player's progress.
FactTable ProgressFacts();

/// The object that a script means by `path`, an active one if there is a choice. Throws when there is none.
engine::Object& RequireObject(std::string_view path);

/// `[not] FACT ARGUMENT... [COMPARISON NUMBER]`
class Condition {
public:
    explicit Condition(Words& words);

    bool Holds() const;
    double Measure() const { return _fact.measure(_arguments); }

private:
    bool _isNegated;
    Fact _fact;
    Fact::Arguments _arguments;
    std::function<bool(double, double)> _compare = std::not_equal_to();
    double _bound = 0.0;
};

}  // namespace replay
