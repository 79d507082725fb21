/*
 * Runs HTTP requests as coroutines and sorts their answers into success and failure. The four
 * public methods differ only in the request they build and the attempts they allow; the work is
 * done in Send, which puts each answer to ValidateResponse and stops at the first that passes. The
 * virtual hooks let a derived client judge or handle answers without callbacks.
 */
#include "Shared/API/BaseAPIClient.h"

#include <fmt/format.h>

#include <utility>

#include "Engine/Net/Http.h"
#include "Shared/Utility/Global/GlobalParameter.h"
#include "Shared/Utility/QMUtil.h"

namespace Shared::API {
namespace {

using Engine::HttpRequest;
using Engine::HttpResponse;
using Engine::Task;

constexpr int kStatusOk = 200;

HttpRequest GetRequest(const std::string& url) {
  return {.url = Ravelin::QMUtil::GetTimeStampUrl(url)};
}

HttpRequest PostRequest(std::string url, BaseAPIClient::Form form) {
  return {.url = std::move(url), .form = std::move(form)};
}

std::string DescribeFailure(const HttpResponse& response) {
  if (!response.error.empty()) return response.error;
  // With the check in ValidateResponse, an answer with status 200 and no error can only have
  // failed for its empty body.
  if (response.status == kStatusOk) return "the answer is empty";
  return fmt::format("the server answered with status {}", response.status);
}

}  // namespace

Task BaseAPIClient::Get(std::string url, OnBody onSuccess, OnFail onFail) {
  return Send(GetRequest(url), 1, std::move(onSuccess), std::move(onFail));
}

Task BaseAPIClient::Post(std::string url, Form form, OnBody onSuccess, OnFail onFail) {
  return Send(PostRequest(std::move(url), std::move(form)), 1, std::move(onSuccess),
              std::move(onFail));
}

Task BaseAPIClient::GetWithRetry(std::string url, OnBody onSuccess, OnFail onFail) {
  // The address is built once, so every attempt sends the same time stamp.
  return Send(GetRequest(url), MAX_RETRY_COUNT, std::move(onSuccess), std::move(onFail));
}

Task BaseAPIClient::PostWithRetry(std::string url, Form form, OnBody onSuccess, OnFail onFail) {
  return Send(PostRequest(std::move(url), std::move(form)), MAX_RETRY_COUNT, std::move(onSuccess),
              std::move(onFail));
}

bool BaseAPIClient::ValidateResponse(const HttpResponse& response) const {
  return response.error.empty() && response.status == kStatusOk && !response.body.empty();
}

// The parameters are taken by value because the coroutine can be suspended after the caller's own
// arguments are gone.
Task BaseAPIClient::Send(HttpRequest request, int attempts, OnBody onSuccess, OnFail onFail) {
  request.timeoutSeconds = Ravelin::GlobalParameter::TimeOutSeconds;
  HttpResponse response;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    // Posts go this way too: their request differs only in having a form.
    response = co_await Engine::Http::I().Get(request);
    if (ValidateResponse(response)) {
      OnSuccess(response.body);
      if (onSuccess) onSuccess(response.body);
      co_return;
    }
  }
  // Each attempt overwrites the response, so only the last failure is described.
  OnError(DescribeFailure(response));
  if (onFail) onFail();
}

}  // namespace Shared::API
