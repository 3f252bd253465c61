/*
 * A plain value of four floats whose arithmetic runs channel by channel, alpha included and
 * nothing clamped, with named constants for common colours.
 */
#pragma once

namespace engine {

/// A display colour with straight alpha, each channel 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Adding two opaque colours gives alpha 2, so set alpha again with WithAlpha where it matters.
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
// Its colour channels are 0 too: blending kRed toward it darkens as well as fades, while
// kRed.WithAlpha(0.0f) keeps the red.
inline constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kMagenta{1.0f, 0.0f, 1.0f, 1.0f};

}  // namespace engine
