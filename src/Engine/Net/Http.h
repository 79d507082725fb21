#pragma once

#include <cstddef>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Callback.h"
#include "Engine/Core/Singleton.h"
#include "Engine/Tasks/Task.h"

namespace Engine {

/// What to download, and when to give up.
struct HttpRequest {
  std::string url;  ///< http or https.
  double timeoutSeconds = 30;
  std::size_t maxBodyBytes = std::size_t{32} << 20;
  /// With a form, the request is a POST of these names and values.
  std::optional<std::map<std::string, std::string>> form;
};

/// How a download ended: with the server's answer, whatever its status, or with an error.
struct HttpResponse {
  int status = 0;  ///< 0 when there is an error.
  std::string body;
  std::string error;  ///< Empty when a whole answer arrived.
};

/// Downloads files while frames pass. Certificates are always checked.
class Http : public Singleton<Http> {
 public:
  Http();
  ~Http() override;

  /// Answers once, on a later frame. The download is dropped when the callback's owner ends.
  void Get(const HttpRequest& request, Callback<const HttpResponse&> onDone);
  TaskOf<HttpResponse> Get(HttpRequest request);

  /// Whether a download has yet to answer.
  bool IsDownloading() const;
  /// Blocks until every download has ended, so that all of them answer in the next frame.
  void FinishDownloads();

  /// Shortens the time limit of every later download to at most `seconds`, in this process. Only
  /// for tests of a server that never answers, which could not wait out the game's own limit.
  static void CapTimeouts(double seconds) { _timeoutCap = seconds; }

 private:
  struct Transfers;

  void Poll();

  std::unique_ptr<Transfers> _transfers;
  static inline double _timeoutCap = std::numeric_limits<double>::infinity();
};

}  // namespace Engine
