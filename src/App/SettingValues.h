#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Sandbox/SandboxSettings.h"

/// Reads the text of a setting. Each function throws a `SettingError` that says what it expected.
namespace Ravelin::SettingValues {

bool Flag(const std::string& text);
/// Nothing for "auto".
std::optional<bool> FlagOrAuto(const std::string& text);
int WholeNumber(const std::string& text, int least, int most);
double Seconds(const std::string& text);
/// Seconds since 1970 of "year-month-day hour:minute:second"; nothing for the empty text.
std::optional<std::int64_t> DateTime(const std::string& text);
/// The text with exactly one "/" at its end, unless it is empty.
std::string Folder(const std::string& text);
/// The text with no "/" at its end.
std::string Host(const std::string& text);
Platform::OutcomeScript Outcomes(const std::string& text);
Platform::Buyer Buyer(const std::string& text);
Platform::AdViewer Viewer(const std::string& text);

}  // namespace Ravelin::SettingValues
