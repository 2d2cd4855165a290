// HTTP: GET requests done in the background; each result reaches its caller on the main
// thread, from Poll(), in a later frame than the Get that started it.
//
// Http() is the process-wide service. It starts as an offline FakeHttpService, so nothing
// touches the network unless the program installs a CurlHttpService with SetHttp.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mv::platform {

// networkError: no HTTP response arrived (no connection, timeout, refused address, a scheme
// other than http/https). status: the response code, 0 when there was no response.
struct HttpResult {
  bool networkError = false;
  long status = 0;
};

class HttpService {
 public:
  using Callback = std::function<void(const HttpResult&)>;
  virtual ~HttpService() = default;
  // Starts a GET; `done` runs on the main thread from Poll(), never inside Get().
  virtual void Get(const std::string& url, Callback done) = 0;
  // Hands finished requests to their callbacks; called once per frame on the main thread, at
  // the start of the frame, so a result never shows up in the frame that made the request.
  virtual void Poll() = 0;
};

// libcurl on one worker thread. Only http and https are fetched; redirects are not followed
// (a 3xx is a response like any other). Connect timeout 5 s, whole request 10 s. Destruction
// stops the worker at once, abandoning requests in flight: their callbacks never run.
class CurlHttpService : public HttpService {
 public:
  CurlHttpService();
  ~CurlHttpService() override;
  void Get(const std::string& url, Callback done) override;
  void Poll() override;

 private:
  struct Worker;
  std::unique_ptr<Worker> worker_;
};

// Headless stand-in: a request completes in the next Poll (never the one running when it was
// made), with networkError = !Online() and status 200 when online.
class FakeHttpService : public HttpService {
 public:
  void Get(const std::string& url, Callback done) override;
  void Poll() override;
  void SetOnline(bool online) { online_ = online; }
  bool Online() const { return online_; }

 private:
  bool online_ = false;
  std::vector<Callback> pending_;
};

HttpService& Http();
// Replaces the process-wide service (the old one is destroyed, so never from one of its
// callbacks); null restores the offline fake.
void SetHttp(std::unique_ptr<HttpService> service);

}  // namespace mv::platform
