#pragma once

#include <nlohmann/json_fwd.hpp>

#include "Shared/API/BaseAPIClient.h"

namespace Shared::API {

/// Downloads and unpacks one master-data file. Why it failed goes to standard error.
class MasterAPIClient : public BaseAPIClient {
 public:
  /// May throw DataError to refuse the tables, which makes the download a failure.
  using OnTables = std::function<void(const nlohmann::json& tables)>;

  Engine::Task Get(std::string url, OnTables onSuccess, OnFail onFail);

 private:
  void OnSuccess(const std::string& body) override;
  void OnError(const std::string& message) override;

  std::string _url;
  OnTables _onSuccess;
  OnFail _onFail;
};

}  // namespace Shared::API
