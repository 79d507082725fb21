/*
 * Appends events to a file as lines of JSON and reads their names back. Before each append the
 * file is measured and, if the new line would take it past the limit, renamed over the previous
 * file. Reading the previous file first therefore gives the names in the order of writing.
 */
#include "Platform/Sandbox/EventLog.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "Platform/WallClock.h"

namespace Platform {

using Json = nlohmann::ordered_json;

EventLog::EventLog(const std::filesystem::path& folder, const WallClock& clock,
                   std::uintmax_t maxFileBytes)
    : _file(folder / "events.jsonl"),
      _previousFile(folder / "events.previous.jsonl"),
      _clock(clock),
      _maxFileBytes(maxFileBytes) {}

void EventLog::Append(std::string_view service, std::string_view name,
                      const std::vector<Detail>& details) {
  Json event = {{"time", _clock.LocalSeconds()}, {"service", service}, {"name", name}};
  for (const Detail& detail : details) {
    // A detail keyed "time", "service" or "name" would overwrite that field, as they share one
    // object.
    std::visit([&](const auto& value) { event[detail.key] = value; }, detail.value);
  }
  // Invalid UTF-8 is replaced, where the library's default handler would throw.
  const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

  // A lost event must never disturb the game, so failures to write pass in silence.
  MakeRoomFor(line.size());
  std::ofstream(_file, std::ios::app) << line;
}

std::vector<std::string> EventLog::Names(std::string_view service) const {
  std::vector<std::string> names;
  for (const auto& path : {_previousFile, _file}) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
      // A line that was cut short yields a discarded value, not an exception, and is skipped as no
      // object.
      const Json event = Json::parse(line, nullptr, /*allow_exceptions=*/false);
      if (!event.is_object()) continue;
      if (service.empty() || event.value("service", "") == service) {
        names.push_back(event.value("name", ""));
      }
    }
  }
  return names;
}

void EventLog::MakeRoomFor(std::size_t bytes) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(_file, error);
  // With a limit of 100, a 90-byte file still takes a 10-byte line but is moved aside for an
  // 11-byte one. A missing file sets the error, so nothing is moved.
  if (!error && size + bytes > _maxFileBytes) std::filesystem::rename(_file, _previousFile, error);
}

}  // namespace Platform
