/*
 * Writes messages through one spdlog logger on standard error, which is built on first use and
 * whose level SetEnabled changes.
 */
#include "Engine/Core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace Engine::Log {
namespace {

spdlog::logger& Logger() {
  // Not destroyed at exit, so destructors of static objects can still log.
  [[clang::no_destroy]] static spdlog::logger logger = [] {
    spdlog::logger made("ravelin", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    made.set_pattern("%l: %v");
    return made;
  }();
  return logger;
}

}  // namespace

void SetEnabled(bool isEnabled) {
  Logger().set_level(isEnabled ? spdlog::level::info : spdlog::level::err);
}

void Write(Level level, std::string_view message) {
  // Must keep the order of Level, whose value is the index.
  constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  Logger().log(kLevels.at(static_cast<std::size_t>(level)), message);
}

}  // namespace Engine::Log
