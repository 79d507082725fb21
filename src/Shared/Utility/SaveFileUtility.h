#pragma once

#include <cstdint>
#include <string>

/// Reads "Data.bytes", a JSON object from tag to text that comes with the app and holds its keys,
/// and keeps the developer's switches.
namespace Ravelin::SaveFileUtility {

/// Replaces the data folder's "Data.bytes" with the package's. False when that cannot be done.
bool CopyDataFile();

// Each is empty when the file or the entry is missing.
std::string GetDBKey();
std::string GetServerTimeKey();
std::string GetServerTimeIV();

// A switch that is not stored yet is stored with its default.
bool Get(const std::string& key, bool defaultValue);
std::string GetStr(const std::string& key, const std::string& defaultValue);
void Set(const std::string& key, bool value);
void SetStr(const std::string& key, const std::string& value);

// A whole number of 64 bits. Reading one that is not stored stores nothing.
std::int64_t GetLong(const std::string& key, std::int64_t defaultValue);
void SetLong(const std::string& key, std::int64_t value);

}  // namespace Ravelin::SaveFileUtility
