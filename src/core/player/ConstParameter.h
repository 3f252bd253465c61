#pragma once

#include <string_view>

/// Fade times, in unscaled seconds, and the start-anchor ids that code knows.
namespace QZ::System::ConstParameter {

inline constexpr float NormalFadeOutTime = 1.0f;
inline constexpr float NormalFadeInTime = 1.0f;
inline constexpr float NormalFadeWaitTime = 0.1f;
inline constexpr float LongFadeOutTime = 2.0f;
inline constexpr float LongFadeInTime = 2.0f;
inline constexpr float LongFadeWaitTime = 1.0f;
inline constexpr float LongLongFadeOutTime = 5.0f;

inline constexpr std::string_view AnchorIDNone = "NONE";
inline constexpr std::string_view AnchorIDTutorialEnd = "TutorialEnd";

}  // namespace QZ::System::ConstParameter
