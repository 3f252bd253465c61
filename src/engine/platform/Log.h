#pragma once

#include <string_view>

#include <fmt/core.h>

/// The developer's debug log, on the standard error stream. Any thread may write to it. A fault that must be seen with
/// the log off goes to `ReportError` instead.
namespace engine::Log {

enum class Level { Info, Warning, Error };

bool IsEnabled();
/// Switching off has no effect in a verbose world.
void SetEnabled(bool enabled);
void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    if (IsEnabled()) Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    if (IsEnabled()) Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    if (IsEnabled()) Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::Log
