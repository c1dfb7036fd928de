/*
 * Runs HttpClient against a real httplib server on a loopback port in the same process. post_form
 * hands back an id, and the result is collected by calling poll() and take() until it arrives,
 * which wait_for does for the tests. The server listens on its own thread while the client is
 * driven from the test thread, and a gate lets a test decide when a held reply may go out.
 * Teardown has to follow the order client, gate, server, thread.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "platform/http.h"

namespace sc {
namespace {

using namespace std::chrono_literals;

// Holds replies back until the test lets them go.
class Gate {
 public:
  // The predicate covers spurious wakeups and a gate opened before the wait began, which returns
  // at once. The 20 s limit keeps a gate that is never opened from blocking a server worker for
  // good.
  void wait() {
    std::unique_lock lock(mutex_);
    cv_.wait_for(lock, 20s, [this] { return open_; });
  }
  void open() {
    {
      // Changing the flag under the mutex closes the gap in which a waiter has seen it false but
      // isn't asleep yet and would miss the notification. The gate never closes again, so TearDown
      // may open it a second time.
      std::lock_guard lock(mutex_);
      open_ = true;
    }
    cv_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool open_ = false;
};

class HttpTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A proxy from the environment must not stand between the test and its own server.
    ::setenv("no_proxy", "127.0.0.1", 1);
    ::setenv("NO_PROXY", "127.0.0.1", 1);
  }

  void SetUp() override {
    // Echoes the content type, a bar and the raw body, so a test can compare what really went over
    // the wire.
    server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
    });
    server_.Post("/fail", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("server broke", "text/plain");
    });
    // Occupies one server worker until the gate opens; other requests are served by the remaining
    // workers.
    server_.Post("/held", [this](const httplib::Request&, httplib::Response& res) {
      gate_.wait();
      res.set_content("released", "text/plain");
    });
    // 9 MiB has to stay above the client's size limit, or OversizedReplyIsRefused tests nothing.
    server_.Post("/huge", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(9 * 1024 * 1024, 'x'), "text/plain");
    });
    // The system picks a free port, and it is known before the thread starts, so no other thread
    // writes port_.
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Waits for the accept loop, so that neither a request nor the stop() in TearDown can come
    // ahead of it.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!server_.is_running() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(server_.is_running());
  }

  void TearDown() override {
    // The client first: its kept-alive connections would hold the server's workers open.
    client_.reset();
    // A handler still waiting at the gate would otherwise delay the shutdown until its 20 s run
    // out.
    gate_.open();
    server_.stop();
    // TearDown also runs when SetUp failed before the thread was started, and joining such a
    // thread would throw. Leaving a started one unjoined would terminate the program.
    if (thread_.joinable()) thread_.join();
  }

  std::string url(const char* path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  // Polls the way the frame loop does, until the result is there or a deadline passes.
  std::optional<HttpResult> wait_for(RequestId id) {
    // Longer than the largest request timeout used here, 10 s, so a timeout comes back as a result
    // and not as an empty optional.
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while (std::chrono::steady_clock::now() < deadline) {
      client_->poll();
      if (auto result = client_->take(id)) return result;
      std::this_thread::sleep_for(2ms);
    }
    return std::nullopt;
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  Gate gate_;
  // Built together with the fixture; the optional is there so TearDown can destroy the client
  // before the server.
  std::optional<HttpClient> client_{std::in_place};
};

TEST_F(HttpTest, PostsFieldsUrlEncodedInOrder) {
  // Names and values are both percent-encoded. The space becomes %20, not a plus sign, and "&",
  // "=", "+" and "%" are escaped so they can't be read as form syntax. Chinese text is escaped
  // byte by byte from its UTF-8 form.
  const FormFields fields = {
      {"uuid", "3f2a9c1e-7b4d-4e8a-9f10-2c6d8e4b5a71"},
      {"version", "0.1.0"},
      {"plan", "pc"},
      {"data", "{\"n0\":12,\"n1\":0}"},
      {"odd name", "a&b=c+d %\xE5\xAE\x97"},
      {"empty", ""},
  };
  const auto result = wait_for(client_->post_form(url("/echo"), fields, 6));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->kind, HttpResult::Kind::Ok) << result->error;
  EXPECT_EQ(result->status, 200);
  EXPECT_EQ(result->body,
            "application/x-www-form-urlencoded|"
            "uuid=3f2a9c1e-7b4d-4e8a-9f10-2c6d8e4b5a71&version=0.1.0&plan=pc&"
            "data=%7B%22n0%22%3A12%2C%22n1%22%3A0%7D&odd%20name=a%26b%3Dc%2Bd%20%25%E5%AE%97&"
            "empty=");
  EXPECT_TRUE(result->error.empty());
}

TEST_F(HttpTest, NoFieldsPostsAnEmptyForm) {
  const auto result = wait_for(client_->post_form(url("/echo"), {}, 6));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->kind, HttpResult::Kind::Ok) << result->error;
  // The content type is sent even though nothing follows the bar.
  EXPECT_EQ(result->body, "application/x-www-form-urlencoded|");
}

TEST_F(HttpTest, ErrorStatusComesApartWithItsBody) {
  const auto result = wait_for(client_->post_form(url("/fail"), {{"a", "1"}}, 6));
  ASSERT_TRUE(result);
  // The server did answer, so status and body are kept; NetworkError stands for having no usable
  // reply.
  EXPECT_EQ(result->kind, HttpResult::Kind::HttpStatusError);
  EXPECT_EQ(result->status, 500);
  EXPECT_EQ(result->body, "server broke");
}

TEST_F(HttpTest, MissingEndpointIsAnErrorStatus) {
  const auto result = wait_for(client_->post_form(url("/nothing.php"), {}, 6));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->kind, HttpResult::Kind::HttpStatusError);
  EXPECT_EQ(result->status, 404);
}

TEST_F(HttpTest, SlowReplyTimesOutAsNetworkError) {
  // Nothing opens the gate before TearDown, so only the client's own 0.3 s limit can end this
  // request. Status 0 means that no reply arrived.
  const auto result = wait_for(client_->post_form(url("/held"), {}, 0.3));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->kind, HttpResult::Kind::NetworkError);
  EXPECT_EQ(result->status, 0);
  EXPECT_NE(result->error.find("timed out"), std::string::npos) << result->error;
}

TEST_F(HttpTest, RefusedConnectionIsNetworkError) {
  // A port that is bound but not listening refuses every connection.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof addr;
  // The port in addr is still 0, which makes the system choose one; getsockname reads it back in
  // network byte order. The socket stays open until the result is in, so no other program can take
  // the port and answer.
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length), 0);
  const std::string refused = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/x";

  const auto result = wait_for(client_->post_form(refused, {{"a", "1"}}, 6));
  ::close(fd);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->kind, HttpResult::Kind::NetworkError);
  EXPECT_FALSE(result->error.empty());
  EXPECT_TRUE(result->body.empty());
}

TEST_F(HttpTest, PollNeverWaitsForTheReply) {
  const RequestId held = client_->post_form(url("/held"), {}, 10);
  const RequestId quick = client_->post_form(url("/echo"), {{"k", "v"}}, 10);
  // The quick request completes while the held one is still under way.
  const auto quick_result = wait_for(quick);
  ASSERT_TRUE(quick_result);
  EXPECT_EQ(quick_result->kind, HttpResult::Kind::Ok);
  // Polls for about 100 ms more to show that the held request neither finishes nor gets lost.
  for (int i = 0; i < 20; ++i) {
    client_->poll();
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_FALSE(client_->take(held));
  EXPECT_EQ(client_->in_flight(), 1u);

  gate_.open();
  const auto held_result = wait_for(held);
  ASSERT_TRUE(held_result);
  EXPECT_EQ(held_result->kind, HttpResult::Kind::Ok) << held_result->error;
  EXPECT_EQ(held_result->body, "released");
  EXPECT_EQ(client_->in_flight(), 0u);
}

TEST_F(HttpTest, ResultIsHandedOutOnce) {
  const RequestId id = client_->post_form(url("/echo"), {}, 6);
  ASSERT_TRUE(wait_for(id));
  // An id already taken and an id never issued look the same to the caller: both give an empty
  // optional.
  EXPECT_FALSE(client_->take(id));
  EXPECT_FALSE(client_->take(id + 100));
}

TEST_F(HttpTest, OnlyWebAddressesAreFetched) {
  for (const char* address : {"file:///etc/passwd", "ftp://127.0.0.1/", "not a url"}) {
    // Even a refused address gets an id and is reported through the usual poll and take path.
    const auto result = wait_for(client_->post_form(address, {}, 2));
    ASSERT_TRUE(result) << address;
    EXPECT_EQ(result->kind, HttpResult::Kind::NetworkError) << address;
    EXPECT_TRUE(result->body.empty());
  }
}

TEST_F(HttpTest, OversizedReplyIsRefused) {
  const auto result = wait_for(client_->post_form(url("/huge"), {}, 10));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->kind, HttpResult::Kind::NetworkError);
  // Whatever had arrived before the refusal is not handed out as a partial body.
  EXPECT_TRUE(result->body.empty());
}

}  // namespace
}  // namespace sc
