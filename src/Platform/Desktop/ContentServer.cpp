/*
 * Answers GET requests from a map in memory and records each path asked for. The constructor binds
 * a port, starts the listening thread and returns once the server runs, so the URL works from then
 * on.
 */
#include "Platform/Desktop/ContentServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <stdexcept>
#include <utility>

namespace Platform {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kStatusNotFound = 404;
constexpr size_t kWorkers = 2;

}  // namespace

ContentServer::ContentServer(Files files)
    : _files(std::move(files)), _server(std::make_unique<httplib::Server>()) {
  // The server takes ownership of the raw pointer and deletes the pool itself.
  _server->new_task_queue = [] {
    return std::make_unique<httplib::ThreadPool>(kWorkers).release();
  };
  // Stopping would wait for a connection that is kept alive.
  _server->set_keep_alive_max_count(1);
  // The capture leaves out the leading "/", to match the keys. Two workers may run this at once,
  // so the lock guards the list.
  _server->Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
    const std::scoped_lock lock(_requestsMutex);
    const auto file = _files.find(_requests.emplace_back(request.matches[1]));
    if (file == _files.end()) {
      response.status = kStatusNotFound;
    } else {
      response.set_content(file->second, "application/octet-stream");
    }
  });

  const int port = _server->bind_to_any_port(kLoopback);
  if (port < 0) throw std::runtime_error("The content server cannot get a loopback port");
  _url = fmt::format("http://{}:{}/", kLoopback, port);

  _listener = std::thread([this] { _server->listen_after_bind(); });
  // The server ignores a stop that comes before it runs.
  while (!_server->is_running()) {
    std::this_thread::yield();
  }
}

ContentServer::~ContentServer() {
  // Makes the listening thread return; without it the join would wait forever.
  _server->stop();
  _listener.join();
}

std::vector<std::string> ContentServer::Requests() const {
  const std::scoped_lock lock(_requestsMutex);
  return _requests;
}

}  // namespace Platform
