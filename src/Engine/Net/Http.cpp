/*
 * Runs all downloads on one libcurl pool without blocking the frame. `Get` adds to the list, and
 * `Poll` moves the bytes each frame, then answers those that ended. `FinishDownloads` drives the
 * same `Advance` in a waiting loop but leaves the answers to `Poll`.
 */
#include "Engine/Net/Http.h"

#include <algorithm>
#include <list>

#include "Engine/Core/FrameLoop.h"
#include "Engine/Net/HttpTransfer.h"
#include "Engine/Tasks/Wait.h"

namespace Engine {
namespace {

constexpr int kLongestWaitMilliseconds = 100;

/// A transfer, and who waits for it.
struct Download {
  Download(CURLM* pool, const HttpRequest& request, Callback<const HttpResponse&> callback)
      : transfer(pool, request), onDone(std::move(callback)) {}

  HttpTransfer transfer;
  Callback<const HttpResponse&> onDone;
};

}  // namespace

struct Http::Transfers {
  /// Moves whatever bytes are ready, without waiting. Returns whether any transfer goes on.
  bool Advance() {
    // A callback that has become empty has nobody to answer; erasing its download takes the
    // transfer out of the pool.
    std::erase_if(downloads, [](const Download& download) { return !download.onDone; });
    if (downloads.empty()) return false;

    int running = 0;
    curl_multi_perform(pool.get(), &running);
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(pool.get(), &queued)) {
      for (Download& download : downloads) {
        if (download.transfer.Uses(message->easy_handle))
          download.transfer.End(message->data.result);
      }
    }
    return running > 0;
  }

  // Declared before the list so that it is destroyed after it: each transfer removes itself from
  // the pool as it goes.
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> pool{curl_multi_init(), curl_multi_cleanup};
  // A list, because libcurl holds the address of each transfer, and splicing moves none of them.
  std::list<Download> downloads;
};

Http::Http() {
  // Runs once per process, and before `Transfers` creates its pool.
  [[maybe_unused]] static const CURLcode kOnce = curl_global_init(CURL_GLOBAL_DEFAULT);
  _transfers = std::make_unique<Transfers>();
  FrameLoop::I().Every(Phase::Platform, this, [this] { Poll(); });
}

Http::~Http() = default;

void Http::Get(const HttpRequest& request, Callback<const HttpResponse&> onDone) {
  HttpRequest capped = request;
  capped.timeoutSeconds = std::min(capped.timeoutSeconds, _timeoutCap);
  _transfers->downloads.emplace_back(_transfers->pool.get(), capped, std::move(onDone));
}

TaskOf<HttpResponse> Http::Get(HttpRequest request) {
  HttpResponse received;
  co_await Wait([&](Scope& wait, Resumer resume) {
    // Tied to `wait`, so the download is dropped with the wait and cannot write to `received`
    // afterwards. Errors come back in the response, too.
    Get(request, {wait, [&received, resume](const HttpResponse& response) {
                    received = response;
                    resume();
                  }});
  });
  co_return received;
}

bool Http::IsDownloading() const {
  return std::ranges::any_of(_transfers->downloads,
                             [](const Download& download) { return bool(download.onDone); });
}

void Http::FinishDownloads() {
  while (_transfers->Advance()) {
    // Sleeps until a connection has something to do or the time is up, so the loop does not spin.
    curl_multi_poll(_transfers->pool.get(), nullptr, 0, kLongestWaitMilliseconds, nullptr);
  }
}

void Http::Poll() {
  _transfers->Advance();

  // A callback may start or drop downloads, so the ended ones leave the list first.
  std::list<Download>& downloads = _transfers->downloads;
  std::list<Download> ended;
  for (auto next = downloads.begin(); next != downloads.end();) {
    // Steps on first, since splicing takes this node to the other list.
    const auto download = next++;
    if (download->transfer.HasEnded()) ended.splice(ended.end(), downloads, download);
  }
  for (const Download& download : ended) {
    download.onDone(download.transfer.Response());
  }
}

}  // namespace Engine
