/*
 * Drives the curl client against a live local server and checks which addresses may use plain
 * HTTP. A test sends a request, which is never done on return, then polls or waits until the
 * transfer completes and reads its response. A transfer that fails without an answer from the
 * server has status -1. The server runs on its own thread and is started and stopped around each
 * test of the fixture.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "desktop/http.h"

namespace {

using eng::HttpRequest;

// A real server on a free loopback port, so that the whole of curl's path is exercised.
class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
      res.set_header("X-Kind", "greeting");
      res.set_content("hello " + req.get_header_value("X-Player"), "text/plain");
    });
    server.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.body, "text/plain");
    });
    server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(1 << 20, 'x'), "application/octet-stream");
    });
    // Answers after about 2 s (100 waits of 20 ms), far beyond the 0.2 s time-out tested below. It
    // looks at stopping between waits so that the server can shut down early.
    server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      for (int i = 0; i < 100 && !stopping; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      res.set_content("late", "text/plain");
    });
    // One request per connection, so that stopping does not wait for idle keep-alives.
    server.set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so the port is known to Url and connections have
    // somewhere to go.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    // stop() before the loop runs would be lost and leave the thread listening for ever.
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void TearDown() override {
    // Set first, so that a /slow handler leaves its loop and does not hold up the stop. The join
    // is needed as well: destroying a thread that is still joinable ends the program.
    stopping = true;
    server.stop();
    thread.join();
  }
  std::string Url(const std::string& path) {
    return "http://127.0.0.1:" + std::to_string(port) + path;
  }
  // Polls as the engine does, once a "frame", until the transfer is done.
  const eng::HttpResponse& Finish(const std::shared_ptr<eng::HttpTransfer>& t) {
    // Gives up after 500 waits of up to 20 ms, about 10 s. The check after it is an EXPECT because
    // ASSERT cannot be used in a function that returns a value. The reference returned comes from
    // the transfer, so the caller must keep that alive while reading it.
    for (int i = 0; i < 500 && !t->Done(); ++i) http.Wait(20);
    EXPECT_TRUE(t->Done());
    return t->Response();
  }

  httplib::Server server;
  std::thread thread;
  // Atomic because the test's thread sets it while a server thread reads it.
  std::atomic<bool> stopping{false};
  int port = 0;
  desk::CurlHttp http;
};

TEST_F(HttpTest, GetCarriesHeadersBothWays) {
  auto t = http.Send({.url = Url("/hello"), .headers = {{"X-Player", "haru"}}});
  EXPECT_FALSE(t->Done());  // never inside Send
  EXPECT_TRUE(http.InFlight());
  auto& r = Finish(t);
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "hello haru");
  // The server sent X-Kind; the name is looked up in lower case.
  EXPECT_EQ(r.headers.at("x-kind"), "greeting");
  EXPECT_FALSE(http.InFlight());
}

TEST_F(HttpTest, PostSendsTheFormInOrderEscaped) {
  auto t = http.Send({.method = HttpRequest::Method::Post,
                      .url = Url("/form"),
                      .form = {{"z", "1"}, {"name", "ハル & co"}, {"a", "x=y"}}});
  // Fields keep the order given, z before a. Inside a value, & and = are escaped so that they
  // cannot split it, a space becomes %20 rather than +, and ハ goes out as its UTF-8 bytes E3 83
  // 8F.
  EXPECT_EQ(Finish(t).body, "z=1&name=%E3%83%8F%E3%83%AB%20%26%20co&a=x%3Dy");
}

TEST_F(HttpTest, StatusesAndProgress) {
  // An error status is still an answer, so it comes through as 404 and not as -1.
  EXPECT_EQ(Finish(http.Send({.url = Url("/none")})).status, 404);
  auto big = http.Send({.url = Url("/big")});
  EXPECT_EQ(big->Progress(), 0.f);
  EXPECT_EQ(Finish(big).body.size(), 1u << 20);
  EXPECT_EQ(big->Progress(), 1.f);
}

TEST_F(HttpTest, TimeOutFailsTheTransfer) {
  auto t = http.Send({.url = Url("/slow"), .timeoutSeconds = 0.2});
  auto& r = Finish(t);
  EXPECT_EQ(r.status, -1);
  EXPECT_FALSE(r.ok());
  EXPECT_FALSE(r.error.empty());
}

TEST_F(HttpTest, WhileTheNetworkIsDownEveryTransferFails) {
  auto inFlight = http.Send({.url = Url("/slow")});
  // Lets the transfer get going, so that the network drops on one under way as well as on one sent
  // later.
  http.Poll();
  http.SetReachable(false);
  auto later = http.Send({.url = Url("/hello")});
  // Even a request bound to fail is not done inside Send, so callers see the same order of events
  // either way.
  EXPECT_FALSE(later->Done());
  EXPECT_EQ(Finish(inFlight).status, -1);
  EXPECT_EQ(Finish(later).status, -1);
  EXPECT_FALSE(http.Reachable());
  http.SetReachable(true);
  EXPECT_EQ(Finish(http.Send({.url = Url("/hello")})).status, 200);
}

TEST_F(HttpTest, CancelEndsATransferAtOnce) {
  auto t = http.Send({.url = Url("/slow")});
  http.Poll();
  t->Cancel();
  // Done straight after Cancel, with no poll in between.
  EXPECT_TRUE(t->Done());
  EXPECT_EQ(t->Response().status, -1);
  EXPECT_FALSE(http.InFlight());
}

TEST_F(HttpTest, RefusedAddressesFailInTheNextPoll) {
  // A plain HTTP address on another host, a different scheme on a loopback host, and a local file.
  for (const char* url : {"http://example.com/zarn/", "ftp://127.0.0.1/", "file:///etc/passwd"}) {
    auto t = http.Send({.url = url});
    EXPECT_FALSE(t->Done()) << url;
    http.Poll();
    ASSERT_TRUE(t->Done()) << url;
    EXPECT_EQ(t->Response().status, -1) << url;
  }
}

TEST(LoopbackHttp, OnlyLoopbackHostsMayUsePlainHttp) {
  // All of 127.x.x.x counts, and case, port and user name make no difference. The host is what
  // follows the @, so example.com@evil means evil, and a loopback name that merely begins a longer
  // host does not count. The https row is false because the question is about plain HTTP only;
  // RefusedUrl still accepts https below.
  const std::pair<const char*, bool> cases[] = {
      {"http://127.0.0.1:8888/zarn", true},
      {"http://127.1.2.3/", true},
      {"http://localhost/", true},
      {"http://LOCALHOST:80", true},
      {"http://[::1]:8080/", true},
      {"http://user@127.0.0.1/", true},
      {"http://example.com/", false},
      {"http://127.0.0.1.example.com/", false},
      {"http://localhost.example.com/", false},
      {"http://example.com@evil/", false},
      {"http://128.0.0.1/", false},
      {"https://127.0.0.1/", false},
  };
  for (auto& [url, ok] : cases) EXPECT_EQ(desk::LoopbackHttpUrl(url), ok) << url;
  EXPECT_EQ(desk::RefusedUrl("https://example.com/"), "");
  EXPECT_NE(desk::RefusedUrl("http://example.com/"), "");
}

}  // namespace
