#pragma once

#include <string>

#include "engine/Engine.h"
#include "keys/StageKey.h"

namespace QZ::System {

/// Says which stage its object stands for.
class StageKeyData : public engine::Component {
public:
    static void Describe(engine::Schema<StageKeyData>& schema) {
        schema.Required("_stageKey", &StageKeyData::_stageKey);
    }

    StageKey GetStageKey() const { return _stageKey; }
    /// The id of the stage's model.
    std::string StageID() const { return std::string(engine::EnumName(_stageKey)); }

private:
    StageKey _stageKey = StageKey::NoSet;
};

}  // namespace QZ::System
