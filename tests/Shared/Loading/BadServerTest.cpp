#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <limits>

#include "Engine/Net/Http.h"
#include "Playtest/Play.h"
#include "Shared/Database/SqlShell.h"
#include "Support/TestApp.h"

namespace Ravelin {
namespace {

using Playtest::Play;

/// A content server that goes wrong in the way that the first segment of the address names.
class BadServer : public testing::Test {
 protected:
  BadServer() {
    _server.Get("/rubbish/.*", [](auto&, auto& answer) { answer.body = "<html>Hello</html>"; });
    _server.Get("/cut/.*", [](auto&, auto& answer) {
      answer.set_content_provider(1000, "application/zip", [](size_t, size_t, auto& sink) {
        sink.write("PK", 2);
        return false;
      });
    });
    _server.Get("/stall/.*", [end = _testEnd.get_future().share()](auto&, auto&) { end.wait(); });
    _server.set_keep_alive_max_count(1);
    _port = _server.bind_to_any_port("127.0.0.1");
    _listener = std::jthread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) {
      std::this_thread::yield();
    }
  }

  ~BadServer() override {
    Engine::Http::CapTimeouts(std::numeric_limits<double>::infinity());
    _testEnd.set_value();
    _server.stop();
  }

  void ExpectThePopupAndNoHarm(const std::string& fault) {
    SCOPED_TRACE(fault);
    TestApp app;
    ASSERT_TRUE(Play(app, "until scene == InGame 5"));
    app.Quit();
    // A start writes one row back as it was, which changes the encrypted bytes.
    const auto dump = [&] { return RunSqlShell(app.DataFolder(), ".dump"); };
    const std::string save = dump();
    ASSERT_NE(save.find("player_info"), std::string::npos);

    app.Set("content.url", fmt::format("http://127.0.0.1:{}/{}/", _port, fault));
    app.Start();
    EXPECT_TRUE(Play(app, "until texts has \"Network is unstable...\" 20"));
    app.Quit();
    EXPECT_TRUE(dump() == save);
  }

 private:
  std::promise<void> _testEnd;
  httplib::Server _server;
  int _port = 0;
  std::jthread _listener;
};

TEST_F(BadServer, RubbishOrACutEndsOnTheErrorPopup) {
  ExpectThePopupAndNoHarm("rubbish");
  ExpectThePopupAndNoHarm("cut");
}

// The game gives a server 30 s of real time for each try, and tries several times; here a second
// does, as the server never answers at all.
TEST_F(BadServer, AStallEndsOnTheErrorPopup) {
  Engine::Http::CapTimeouts(1);
  ExpectThePopupAndNoHarm("stall");
}

}  // namespace
}  // namespace Ravelin
