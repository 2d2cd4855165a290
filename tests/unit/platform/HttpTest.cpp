#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/platform/Http.h"

namespace mv::platform {
namespace {

using namespace std::chrono_literals;

TEST(FakeHttpService, CompletesOnTheNextPollOnly) {
  for (bool online : {false, true}) {
    FakeHttpService http;
    http.SetOnline(online);
    std::optional<HttpResult> result;
    http.Get("https://reach.example/", [&](const HttpResult& r) { result = r; });
    EXPECT_FALSE(result);
    http.Poll();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->networkError, !online);
    EXPECT_EQ(result->status, online ? 200 : 0);
  }
}

TEST(FakeHttpService, RequestMadeByACallbackWaitsForTheNextPoll) {
  FakeHttpService http;
  int second = 0;
  http.Get("a", [&](const HttpResult&) { http.Get("b", [&](const HttpResult&) { ++second; }); });
  http.Poll();
  EXPECT_EQ(second, 0);
  http.Poll();
  EXPECT_EQ(second, 1);
}

TEST(Http, DefaultsToTheOfflineFake) {
  SetHttp(nullptr);
  auto* fake = dynamic_cast<FakeHttpService*>(&Http());
  ASSERT_NE(fake, nullptr);
  EXPECT_FALSE(fake->Online());
}

// A listening socket on 127.0.0.1. With a response it answers one request and closes; without
// one it accepts nothing, so a client connects (the kernel completes it) and then waits.
class LocalServer {
 public:
  explicit LocalServer(std::optional<std::string> response = std::nullopt) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(fd_, 4) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
      ADD_FAILURE() << "cannot listen on 127.0.0.1";
    port_ = ntohs(addr.sin_port);
    if (response) thread_ = std::thread([this, r = *response] { Serve(r); });
  }
  ~LocalServer() {
    if (thread_.joinable()) thread_.join();
    ::close(fd_);
  }
  int port() const { return port_; }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // The request's first line, once served.
  std::string RequestLine() {
    if (thread_.joinable()) thread_.join();
    return request_.substr(0, request_.find("\r\n"));
  }

 private:
  // Bounded: gives up when no client comes or the headers do not end within 5 s.
  void Serve(const std::string& response) {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, 5000) != 1) return;
    int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) return;
    char buf[1024];
    pollfd c{client, POLLIN, 0};
    while (request_.find("\r\n\r\n") == std::string::npos && ::poll(&c, 1, 5000) == 1) {
      ssize_t n = ::read(client, buf, sizeof buf);
      if (n <= 0) break;
      request_.append(buf, static_cast<size_t>(n));
    }
    (void)!::write(client, response.data(), response.size());
    ::close(client);
  }

  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::string request_;
};

// Polls the way the frame loop does until the result arrives, for at most 8 s.
std::optional<HttpResult> Await(HttpService& http, std::optional<HttpResult>& result) {
  auto deadline = std::chrono::steady_clock::now() + 8s;
  while (!result && std::chrono::steady_clock::now() < deadline) {
    http.Poll();
    std::this_thread::sleep_for(5ms);
  }
  return result;
}

TEST(CurlHttpService, ReportsTheResponseStatusOnTheMainThread) {
  struct Case {
    const char* response;
    long status;
  };
  const Case cases[] = {
      {"HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n", 204},
      {"HTTP/1.1 503 Service Unavailable\r\nContent-Length: 4\r\n\r\nbusy", 503},
      // Redirects are not followed, whatever they point at.
      {"HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\nContent-Length: 0\r\n\r\n", 302},
  };
  CurlHttpService http;
  for (const auto& c : cases) {
    LocalServer server(c.response);
    std::optional<HttpResult> result;
    std::thread::id calledOn;
    http.Get(server.Url("/generate_204"), [&](const HttpResult& r) {
      result = r;
      calledOn = std::this_thread::get_id();
    });
    EXPECT_FALSE(result) << "the callback ran inside Get";
    ASSERT_TRUE(Await(http, result)) << c.response;
    EXPECT_FALSE(result->networkError);
    EXPECT_EQ(result->status, c.status);
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    EXPECT_EQ(server.RequestLine(), "GET /generate_204 HTTP/1.1");
  }
}

TEST(CurlHttpService, UnreachableOrForbiddenAddressesAreNetworkErrors) {
  int refusedPort = 0;
  {
    LocalServer closed;  // take a free port, then close it so connecting is refused
    refusedPort = closed.port();
  }
  const std::string urls[] = {
      "http://127.0.0.1:" + std::to_string(refusedPort) + "/",
      "file:///etc/hostname",
      "ftp://127.0.0.1:" + std::to_string(refusedPort) + "/",
      "not a url",
  };
  CurlHttpService http;
  for (const auto& url : urls) {
    std::optional<HttpResult> result;
    http.Get(url, [&](const HttpResult& r) { result = r; });
    ASSERT_TRUE(Await(http, result)) << url;
    EXPECT_TRUE(result->networkError) << url;
    EXPECT_EQ(result->status, 0) << url;
  }
}

// A server that never answers would hold the request for its 10 s timeout; destroying the
// service must abandon it at once and never run its callback.
TEST(CurlHttpService, DestructionAbandonsRequestsInFlight) {
  LocalServer silent;
  bool called = false;
  auto started = std::chrono::steady_clock::now();
  {
    CurlHttpService http;
    http.Get(silent.Url("/"), [&](const HttpResult&) { called = true; });
    std::this_thread::sleep_for(200ms);
    http.Poll();
  }
  EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace mv::platform
