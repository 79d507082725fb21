#pragma once

#include <fmt/core.h>

#include <string_view>

/// Messages for developers, on standard error.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

/// Switches information and warnings on or off. Errors are always written.
void SetEnabled(bool isEnabled);
void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Engine::Log
