#pragma once

#include <functional>
#include <map>
#include <string>

#include "Engine/Tasks/Task.h"

namespace Engine {
struct HttpRequest;
struct HttpResponse;
}  // namespace Engine

namespace Shared::API {

/// Makes HTTP requests and judges their answers. Each request ends in exactly one of its two
/// callbacks, either of which may be empty. A client must outlive its requests.
class BaseAPIClient {
 public:
  using OnBody = std::function<void(const std::string& body)>;
  using OnFail = std::function<void()>;
  using Form = std::map<std::string, std::string>;

  static constexpr int MAX_RETRY_COUNT = 3;

  virtual ~BaseAPIClient() = default;

  /// Adds the time to the address, so that no cache on the way answers.
  Engine::Task Get(std::string url, OnBody onSuccess, OnFail onFail);
  Engine::Task Post(std::string url, Form form, OnBody onSuccess, OnFail onFail);

  /// These try up to MAX_RETRY_COUNT times, back to back.
  Engine::Task GetWithRetry(std::string url, OnBody onSuccess, OnFail onFail);
  Engine::Task PostWithRetry(std::string url, Form form, OnBody onSuccess, OnFail onFail);

 protected:
  /// Only a status of 200 with a body is a success.
  virtual bool ValidateResponse(const Engine::HttpResponse& response) const;

  /// Each is called before the matching callback.
  virtual void OnSuccess(const std::string& /*body*/) {}
  virtual void OnError(const std::string& /*message*/) {}

 private:
  Engine::Task Send(Engine::HttpRequest request, int attempts, OnBody onSuccess, OnFail onFail);
};

}  // namespace Shared::API
