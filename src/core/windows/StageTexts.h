#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "keys/StageKey.h"
#include "keys/StringKey.h"

namespace QZ::UI {

/// The texts that name one stage.
struct StageNameSet {
    static void Describe(engine::Schema<StageNameSet>& schema);

    ::StageKey StageKey = ::StageKey::NoSet;
    StringKey StageNum = StringKey::NoSet;
    StringKey StageName = StringKey::NoSet;
    StringKey StageUnlockMessage = StringKey::NoSet;
};

/// Gives the menus each stage's texts in the selected language. Asking for a stage that is not listed throws.
class StageTexts : public engine::Component {
public:
    static void Describe(engine::Schema<StageTexts>& schema);

    std::string StageName(StageKey stage) const;
    std::string StageNum(StageKey stage) const;
    std::string StageUnlockMessage(StageKey stage) const;

private:
    std::string Message(StageKey stage, StringKey StageNameSet::*text) const;

    std::vector<StageNameSet> _stageNameSetList;
};

}  // namespace QZ::UI
