/*
 * Downloads a master file through the base client, unpacks it and hands over its tables. Get keeps
 * the address and callbacks in members and passes the base empty ones, since the overridden hooks
 * do the reporting; a client must therefore finish one download before it starts another.
 */
#include "Shared/API/MasterAPIClient.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <utility>

#include "Platform/Services.h"
#include "Platform/Settings.h"
#include "Shared/Database/Base/DataError.h"
#include "Shared/Database/Master/MasterFile.h"

namespace Shared::API {

Engine::Task MasterAPIClient::Get(std::string url, OnTables onSuccess, OnFail onFail) {
  _url = std::move(url);
  _onSuccess = std::move(onSuccess);
  _onFail = std::move(onFail);
  if (_url.empty()) {
    OnError("there is no address");
  } else {
    co_await BaseAPIClient::Get(_url, {}, {});
  }
}

void MasterAPIClient::OnSuccess(const std::string& body) {
  const auto scramble = static_cast<uint8_t>(Platform::Get().settings.content.scramble);
  try {
    // Must not be empty: unlike _onFail, it is called without a check. A DataError that it throws
    // is handled like one from Unpack.
    _onSuccess(Database::MasterFile::Unpack(body, scramble));
  } catch (const Database::DataError& error) {
    OnError(error.what());
  }
}

void MasterAPIClient::OnError(const std::string& message) {
  Database::ReportDataError(fmt::format("Cannot load master data <{}>: {}", _url, message));
  if (_onFail) _onFail();
}

}  // namespace Shared::API
