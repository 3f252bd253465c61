#pragma once

#include <string>

#include "engine/Engine.h"

namespace engine {
class Animator;
}

namespace QZ::Gimmick {

enum class ParamType { Trigger, Bool, Float, Int };

/// One command that sets an animator's parameter.
struct AnimInfo {
    static void Describe(engine::Schema<AnimInfo>& schema);

    /// A `Value` that is no number is reported, and sets nothing.
    void PerformAnimation(engine::Animator& animator) const;

    Gimmick::ParamType ParamType = Gimmick::ParamType::Trigger;
    std::string ParamName;
    std::string Value;  ///< the number, for `Float` and `Int`
    bool BoolValue = false;
};

/// Gives one command to the animator on its object, when told to.
class AnimLauncher : public engine::Component {
public:
    static void Describe(engine::Schema<AnimLauncher>& schema);

    void Launch() const;

private:
    AnimInfo _animInfo;
};

/// Jumps to the end of the state that `index` picks from `states`. Without such a state or an animator, it reports the
/// mistake as `owner`'s and returns false.
bool PlayToEnd(engine::Animator* animator, std::span<const std::string> states, int index,
               const engine::Component& owner);

}  // namespace QZ::Gimmick
