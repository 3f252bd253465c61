/*
 * Turns described data into calls on an animator. `AnimLauncher` holds one `AnimInfo` and passes
 * it the animator of its own object; `AnimInfo` then picks the setter by its `ParamType`, reading
 * `Value` as a number where one is needed. `PlayToEnd` stands apart and works on a state instead
 * of a parameter. Bad input is reported and leaves the animator as it was.
 */
#include "gimmicks/animation/AnimInfo.h"

#include <charconv>

#include "engine/animation/Animator.h"

using namespace engine;

namespace QZ::Gimmick {
namespace {

template <class Number>
std::optional<Number> ReadNumber(const AnimInfo& command, const Animator& animator) {
    const char* end = command.Value.data() + command.Value.size();
    Number number{};
    const auto [rest, error] = std::from_chars(command.Value.data(), end, number);
    // The whole text must be used up. For an int, "12" is accepted, but "1.5" stops at the point
    // and is refused, as are an empty text and a number too large for the type.
    if (error == std::errc() && rest == end) return number;
    animator.ReportError(fmt::format("'{}' is no value for the parameter {}", command.Value, command.ParamName));
    return std::nullopt;
}

}  // namespace

void AnimInfo::Describe(Schema<AnimInfo>& schema) {
    schema.Field("ParamType", &AnimInfo::ParamType)
        .Field("ParamName", &AnimInfo::ParamName)
        .Field("Value", &AnimInfo::Value)
        .Field("BoolValue", &AnimInfo::BoolValue);
}

void AnimInfo::PerformAnimation(Animator& animator) const {
    // Before `::` only types and namespaces are looked up, so the case labels name the enum
    // although a field has the same name.
    switch (ParamType) {
        case ParamType::Trigger: animator.SetTrigger(ParamName); break;
        case ParamType::Bool: animator.SetBool(ParamName, BoolValue); break;
        case ParamType::Float:
            if (const auto number = ReadNumber<float>(*this, animator)) animator.SetFloat(ParamName, *number);
            break;
        case ParamType::Int:
            if (const auto number = ReadNumber<int>(*this, animator)) animator.SetInteger(ParamName, *number);
            break;
    }
}

void AnimLauncher::Describe(Schema<AnimLauncher>& schema) {
    schema.Required("_animInfo", &AnimLauncher::_animInfo).Operation("Launch", &AnimLauncher::Launch);
}

void AnimLauncher::Launch() const {
    _animInfo.PerformAnimation(RequireComponent<Animator>());
}

bool PlayToEnd(Animator* animator, std::span<const std::string> states, int index, const Component& owner) {
    // `std::ssize` is signed, so it compares properly with an `int`. With three states, 0 to 2 are
    // accepted and 3 is reported.
    if (animator == nullptr || index < 0 || index >= std::ssize(states)) {
        owner.ReportError(fmt::format("needs a _targetAnimator, and an entry {} in _animatorStateList", index));
        return false;
    }
    animator->Play(states[index], 0, 1.0f);
    return true;
}

}  // namespace QZ::Gimmick
