#include "Platform/Desktop/DesktopDevice.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Platform {
namespace {

std::string FirstLineOf(const char* path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  return line;
}

/// The zone that a path into the tz database names, or nothing for any other path.
std::string ZoneOfPath(const std::string& path) {
  constexpr std::string_view kDatabase = "zoneinfo/";
  const auto start = path.rfind(kDatabase);
  return start == std::string::npos ? "" : path.substr(start + kDatabase.size());
}

std::string SystemTimeZone() {
  const char* variable = std::getenv("TZ");
  std::string zone = variable ? variable : "";
  if (zone.starts_with(':')) zone.erase(0, 1);
  if (zone.starts_with('/')) zone = ZoneOfPath(zone);

  std::error_code notALink;
  if (zone.empty()) zone = ZoneOfPath(std::filesystem::read_symlink("/etc/localtime", notALink));
  if (zone.empty()) zone = FirstLineOf("/etc/timezone");
  return zone.empty() ? "UTC" : zone;
}

utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

DesktopDevice::DesktopDevice(std::string timeZone)
    : _timeZone(timeZone.empty() ? SystemTimeZone() : std::move(timeZone)) {}

std::string DesktopDevice::OperatingSystem() const {
  const utsname names = SystemNames();
  return fmt::format("{} {}", names.sysname, names.release);
}

std::string DesktopDevice::Model() const {
  const std::string product = FirstLineOf("/sys/class/dmi/id/product_name");
  return product.empty() ? fmt::format("PC ({})", SystemNames().machine) : product;
}

std::string DesktopDevice::AdvertisingId() const {
  // A computer has none. This is what a phone answers when its user has opted out.
  return "00000000-0000-0000-0000-000000000000";
}

}  // namespace Platform
