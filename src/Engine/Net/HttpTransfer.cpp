/*
 * Carries one request through libcurl. The constructor sets up the handle and joins the pool,
 * `Receive` gathers the body as it arrives, and `End` settles the response as a status or an
 * error. libcurl keeps pointers to the object and its error buffer, so it must not move while it
 * is in the pool.
 */
#include "Engine/Net/HttpTransfer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr long kMaxRedirects = 5;

// The colon keeps out longer host names that begin alike, so only a URL with a port matches.
bool IsLoopback(std::string_view url) {
  return url.starts_with("http://127.0.0.1:") || url.starts_with("https://127.0.0.1:");
}

}  // namespace

HttpTransfer::HttpTransfer(CURLM* pool, const HttpRequest& request)
    : _pool(pool),
      _handle(curl_easy_init(), curl_easy_cleanup),
      _maxBodyBytes(request.maxBodyBytes) {
  Configure(request);
  // The pool would never report a handle that it did not take, so the transfer ends here and is
  // answered like any other.
  if (curl_multi_add_handle(_pool, _handle.get()) != CURLM_OK) End(CURLE_FAILED_INIT);
}

// The handle must leave the pool before its own cleanup, which follows when the members are
// destroyed.
HttpTransfer::~HttpTransfer() { curl_multi_remove_handle(_pool, _handle.get()); }

void HttpTransfer::End(CURLcode result) {
  _hasEnded = true;
  if (result == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);
  } else if (_isTooLarge) {
    // Replaces the whole response, so no partial body remains. Tested before the error text, which
    // would only tell of a failed write.
    _response = {.error = fmt::format("The answer is larger than {} bytes", _maxBodyBytes)};
  } else {
    _response = {.error = _errorText[0] != '\0' ? _errorText.data() : curl_easy_strerror(result)};
  }
}

std::size_t HttpTransfer::Receive(char* bytes, std::size_t size, std::size_t count,
                                  void* transfer) {
  auto& self = *static_cast<HttpTransfer*>(transfer);
  const std::size_t length = size * count;
  // Checked before appending, so the body never exceeds the limit: with 8 of 10 bytes filled, 2
  // more fit and 3 end the transfer.
  self._isTooLarge = self._response.body.size() + length > self._maxBodyBytes;
  if (self._isTooLarge) return CURL_WRITEFUNC_ERROR;
  self._response.body.append(bytes, length);
  return length;
}

void HttpTransfer::Configure(const HttpRequest& request) {
  CURL* handle = _handle.get();
  // To libcurl, zero means no limit.
  const long timeoutMilliseconds = std::max(1L, std::lround(request.timeoutSeconds * 1000));
  const bool isSecure = request.url.starts_with("https:");

  curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  // A request that began encrypted may not be redirected to plain http.
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : "http,https");
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeoutMilliseconds);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, _errorText.data());
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
  // A proxy named in the environment could not reach this machine's loopback address.
  if (IsLoopback(request.url)) curl_easy_setopt(handle, CURLOPT_PROXY, "");
  if (request.form) {
    // Makes the request a POST. libcurl copies the text, so the temporary string may go at once.
    curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, EncodeForm(*request.form).c_str());
  }
}

std::string HttpTransfer::EncodeForm(const std::map<std::string, std::string>& form) const {
  const auto escape = [this](const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(_handle.get(), text.c_str(), static_cast<int>(text.size())), curl_free);
    return std::string(escaped.get());
  };
  std::string encoded;
  for (const auto& [name, value] : form) {
    // Escaping keeps separators in the data apart from real ones: a = "1 2" and b = "x&y" give
    // "a=1%202&b=x%26y".
    encoded += fmt::format("{}{}={}", encoded.empty() ? "" : "&", escape(name), escape(value));
  }
  return encoded;
}

}  // namespace Engine
