#include "engine/platform/Preferences.h"
#include "replay/Facts.h"

using namespace engine;

namespace replay {
namespace {

using Arguments = Fact::Arguments;

double Setting(const Arguments& words) {
    return Preferences::Get().GetInt(words[0]);
}

}  // namespace

FactTable GameFacts() {
    return {
        {"setting", {1, Setting}},
    };
}

}  // namespace replay
