#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

class WallClock;

/// Writes down what would have been sent to a vendor, as one line of JSON for each event.
/// A full file replaces the one before it, so there are never more than two.
class EventLog {
 public:
  struct Detail {
    std::string key;
    std::variant<std::string, double> value;
  };

  static constexpr std::uintmax_t kDefaultMaxBytes = std::uintmax_t{512} << 10;

  EventLog(const std::filesystem::path& folder, const WallClock& clock,
           std::uintmax_t maxFileBytes = kDefaultMaxBytes);

  void Append(std::string_view service, std::string_view name,
              const std::vector<Detail>& details = {});

  /// The names of a service's events that the files still hold, oldest first, earlier runs
  /// included. With no service, the names of all events.
  std::vector<std::string> Names(std::string_view service = {}) const;
  const std::filesystem::path& File() const { return _file; }

 private:
  void MakeRoomFor(std::size_t bytes);

  std::filesystem::path _file;
  std::filesystem::path _previousFile;
  const WallClock& _clock;
  std::uintmax_t _maxFileBytes;
};

}  // namespace Platform
