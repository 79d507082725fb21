/*
 * Keeps together what one request needs while libcurl works on it: the easy handle, the buffer for
 * an error text and the response. Uses tells whether a handle belongs to this transfer, and End
 * takes its result.
 */
#pragma once

#include <curl/curl.h>

#include <array>
#include <memory>

#include "Engine/Net/Http.h"

namespace Engine {

/// One request in libcurl's hands. Destroying it breaks the request off.
class HttpTransfer {
 public:
  HttpTransfer(CURLM* pool, const HttpRequest& request);
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;
  ~HttpTransfer();

  bool Uses(const CURL* handle) const { return _handle.get() == handle; }
  void End(CURLcode result);
  bool HasEnded() const { return _hasEnded; }
  const HttpResponse& Response() const { return _response; }

 private:
  // Static, as libcurl takes a plain function pointer for its callbacks; `transfer` brings the
  // object along.
  static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* transfer);

  void Configure(const HttpRequest& request);
  std::string EncodeForm(const std::map<std::string, std::string>& form) const;

  CURLM* _pool;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle;
  std::size_t _maxBodyBytes;
  // CURL_ERROR_SIZE is the least that libcurl asks of an error buffer.
  std::array<char, CURL_ERROR_SIZE> _errorText{};
  bool _isTooLarge = false;
  bool _hasEnded = false;
  HttpResponse _response;
};

}  // namespace Engine
