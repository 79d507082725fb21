#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace Platform {

/// Serves files from memory over HTTP on a free loopback port, for as long as it lives.
class ContentServer {
 public:
  /// Bytes by path, with no "/" in front.
  using Files = std::map<std::string, std::string>;

  /// Listens at once. Throws std::runtime_error when no port can be had.
  explicit ContentServer(Files files);
  ContentServer(const ContentServer&) = delete;
  ContentServer& operator=(const ContentServer&) = delete;
  ~ContentServer();

  /// Ends in "/".
  const std::string& Url() const { return _url; }

  /// The paths that were asked for, found or not, in order.
  std::vector<std::string> Requests() const;

 private:
  const Files _files;
  std::string _url;
  mutable std::mutex _requestsMutex;
  std::vector<std::string> _requests;
  std::unique_ptr<httplib::Server> _server;
  std::thread _listener;
};

}  // namespace Platform
