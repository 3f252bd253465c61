#pragma once

#include "engine/Engine.h"

namespace QZ::Pelmu {
class StagePrincessEroiBehavior;
}

namespace QZ::System {

/// The end of a stage: freeing its princess clears the stage and, after a celebration, takes the player home.
class GoalArea : public engine::Component {
public:
    static void Describe(engine::Schema<GoalArea>& schema);

private:
    void Start() override;
    void OnReleasedHandler();
    engine::Routine Celebrate();

    engine::Ref<Pelmu::StagePrincessEroiBehavior> _princessBehaviour;
    engine::Ref<Pelmu::StagePrincessEroiBehavior> _dummyPrincessBehaviour;  ///< Stands in once the stage is cleared.
    engine::Ref<engine::Object> _clearEffect;
    float _startDelay = 2.0f;        ///< seconds from the release to the effect
    float _delayForBackHome = 7.0f;  ///< seconds from the effect to the fade
};

}  // namespace QZ::System
