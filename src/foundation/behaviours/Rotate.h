#pragma once

#include "engine/Engine.h"
#include "engine/animation/Tween.h"

namespace TembrikLibrary {

/// Turns its object by a fixed angle, a number of times.
class Rotate : public engine::Component {
public:
    static void Describe(engine::Schema<Rotate>& schema);

protected:
    /// Begins one turn.
    virtual void OnRotationStart();
    /// After the last turn.
    virtual void OnRotationEnd() {}

    void Start() override;

private:
    void CompleteTurn();

    engine::Vec3 _axis = engine::kUp;
    float _degree = 30.0f;   ///< A turn goes the shortest way, so keep this below 180.
    float _duration = 1.0f;  ///< seconds for each turn
    int _loopCount = 1;      ///< 0 gives one turn too; below 0 it never ends.
    engine::Ease _ease = engine::Ease::Linear;
    bool _isLocal = false;
    bool _isAutoStart = true;
};

}  // namespace TembrikLibrary
