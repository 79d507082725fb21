/*
 * Runs the HTTP client against a real server on the local machine, which listens on its own thread
 * at a free port. Fetch takes one request through its whole course: start, download, then the
 * frame that delivers the answer. The later tests drive the frames themselves to check coroutines
 * and cancelled owners.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "Engine/Engine.h"
#include "Engine/Net/Http.h"
#include "Engine/Scene/Runtime.h"

namespace Engine {
namespace {

using testing::HasSubstr;

// The length is given because the text holds a zero byte, at which a plain C string would end.
const std::string kBinary("a\0b\xff", 4);

class HttpTest : public testing::Test {
 protected:
  HttpTest() {
    _server.Get("/file", [](auto&, auto& answer) { answer.set_content(kBinary, "image/png"); });
    _server.Get("/moved", [](auto&, auto& answer) { answer.set_redirect("/file"); });
    _server.Get("/local", [](auto&, auto& answer) { answer.set_redirect("file:///etc/passwd"); });
    // The handler hangs until the destructor sets the promise, so such a request never answers
    // during a test. The future is shared because several requests may wait on it.
    _server.Get("/slow", [end = _testEnd.get_future().share()](auto&, auto&) { end.wait(); });
    _server.Post("/echo", [](const auto& request, auto& answer) {
      answer.set_content(request.get_param_value("a b"), "text/plain");
    });
    _server.set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so the port is already known when the root address
    // is built.
    _root = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
    _listener = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) {
      std::this_thread::yield();
    }
  }

  ~HttpTest() override {
    // This must come first: a handler still waiting in /slow would keep the listener from
    // finishing, and join would never return.
    _testEnd.set_value();
    _server.stop();
    _listener.join();
  }

  HttpResponse Fetch(const HttpRequest& request) {
    std::optional<HttpResponse> response;
    Http::I().Get(request, {_scope, [&](const HttpResponse& answer) { response = answer; }});
    EXPECT_TRUE(Http::I().IsDownloading());
    // Waits for the transfer alone. The callback runs in the Step below, so game code hears of
    // answers only during a frame.
    Http::I().FinishDownloads();
    EXPECT_FALSE(response) << "answers belong to a frame";
    _runtime.Step(0.01);
    EXPECT_FALSE(Http::I().IsDownloading());
    return response.value();
  }

  std::promise<void> _testEnd;
  httplib::Server _server;
  std::thread _listener;
  std::string _root;
  Runtime _runtime;
  Scope _scope;
};

TEST_F(HttpTest, GivesTheServersAnswerWhateverItsStatus) {
  const HttpResponse found = Fetch({.url = _root + "/moved"});
  EXPECT_EQ(found.status, 200);
  EXPECT_EQ(found.body, kBinary);

  const HttpResponse missing = Fetch({.url = _root + "/missing"});
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.error, "");
}

TEST_F(HttpTest, PostsAForm) {
  // The space, & and = have meanings of their own in a form, so they arrive intact only if name
  // and value are escaped.
  EXPECT_EQ(Fetch({.url = _root + "/echo", .form = {{{"a b", "x&y=z"}}}}).body, "x&y=z");
}

TEST_F(HttpTest, FailuresGiveAnErrorAndNoBody) {
  // The /file body has 4 bytes, one over the limit. A file address is refused both when asked for
  // directly and when a redirect leads to it.
  const std::vector<std::pair<HttpRequest, std::string>> cases = {
      {{.url = _root + "/file", .maxBodyBytes = 3}, "larger than 3"},
      {{.url = _root + "/slow", .timeoutSeconds = 0.05}, "timed out"},
      {{.url = _root + "/local"}, "file"},
      {{.url = "file:///etc/passwd"}, "file"},
      {{.url = "http://127.0.0.1:1/"}, "connect"},
  };
  for (const auto& [request, error] : cases) {
    const HttpResponse response = Fetch(request);
    EXPECT_EQ(response.status, 0) << request.url;
    EXPECT_EQ(response.body, "") << request.url;
    EXPECT_THAT(response.error, HasSubstr(error));
  }
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  // The name belongs to the certificate, so entries added here change it in place and it is not
  // freed separately.
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // An issuer equal to the subject makes the certificate self-signed. Its dates span an hour
  // either way, so they cannot be the reason for the refusal.
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // The signature covers the fields set above, so signing comes last.
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  httplib::SSLServer server(certificate.get(), key.get());
  const int port = server.bind_to_any_port("127.0.0.1");
  const std::jthread listener([&] { server.listen_after_bind(); });
  const HttpResponse response = Fetch({.url = fmt::format("https://127.0.0.1:{}/", port)});
  // The listener's thread is joined when it goes out of scope, which needs the server to have
  // stopped.
  server.stop();
  EXPECT_THAT(response.error, HasSubstr("self-signed certificate"));
}

// The address is taken by value, since the coroutine outlives the caller's temporary. The string
// behind bodies must outlive the task.
Task FetchTwice(std::string url, std::string* bodies) {
  *bodies += (co_await Http::I().Get({.url = url})).body;
  *bodies += (co_await Http::I().Get({.url = url})).body;
}

TEST_F(HttpTest, FramesAloneDriveATaskFromOneDownloadToTheNext) {
  std::string bodies;
  const Subscription task = _scope.Run(FetchTwice(_root + "/file", &bodies));
  // The second download has to begin in the frame that delivers the first, or the loop would end
  // with one body.
  while (Http::I().IsDownloading()) {
    _runtime.Step(0.01);
  }
  EXPECT_EQ(bodies, kBinary + kBinary);
  EXPECT_FALSE(task.IsActive());
}

TEST_F(HttpTest, ADownloadEndsWithItsOwner) {
  Http::I().Get({.url = _root + "/slow"}, {_scope, [](const HttpResponse&) { FAIL(); }});
  _runtime.Step(0.01);
  _scope.Clear();
  EXPECT_FALSE(Http::I().IsDownloading());
  // Nothing may arrive late for the cleared scope; the callback fails the test if it is called.
  Http::I().FinishDownloads();
  _runtime.Step(0.01);
}

}  // namespace
}  // namespace Engine
