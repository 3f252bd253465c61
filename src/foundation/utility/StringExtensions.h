/*
 * Wraps text in rich-text tags and returns a new string each time, so calls can be nested:
 * `Bold(Red(text))` puts the bold pair around the colour pair. The named colours all go through
 * `Coloring`.
 */
#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

/// Rich-text decoration for log lines.
namespace Tuvesk::Vuvorire::Extension::Log::StringExtensions {

inline std::string Coloring(std::string_view str, std::string_view color) {
    // The numbers count the arguments after the format, so {0} is the colour and {1} the text, the
    // reverse of the parameter order.
    return fmt::format("<color={0}>{1}</color>", color, str);
}
inline std::string Red(std::string_view str) {
    return Coloring(str, "red");
}
inline std::string Green(std::string_view str) {
    return Coloring(str, "green");
}
inline std::string Blue(std::string_view str) {
    return Coloring(str, "blue");
}
inline std::string Size(std::string_view str, int size) {
    return fmt::format("<size={0}>{1}</size>", size, str);
}
inline std::string Bold(std::string_view str) {
    return fmt::format("<b>{0}</b>", str);
}
inline std::string Italic(std::string_view str) {
    return fmt::format("<i>{0}</i>", str);
}

}  // namespace Tuvesk::Vuvorire::Extension::Log::StringExtensions
