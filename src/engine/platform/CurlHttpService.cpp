/*
 * Runs GET requests with libcurl's multi interface on one worker thread and reports only success
 * and status, since bodies are thrown away. A request moves from queued, filled by Get, to active,
 * then to finished, which Poll empties on the calling thread. Each step hands over the unique_ptr,
 * so one side owns a request at a time. The constructor must create the multi handle before the
 * thread, and the destructor must join the thread before cleaning that handle up.
 */
#include <curl/curl.h>

#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Http.h"

namespace mv::platform {
namespace {

constexpr long kConnectTimeoutMs = 5000;
constexpr long kTotalTimeoutMs = 10000;
// Upper bound of one wait of the worker; Get and destruction wake it sooner.
constexpr int kPollTimeoutMs = 1000;

// Claims every byte as consumed; a smaller return value would make libcurl fail the transfer.
size_t DiscardBody(char*, size_t size, size_t count, void*) { return size * count; }

}  // namespace

// The worker thread owns the transfers; the main thread only queues requests and collects
// finished ones, both under `mutex`.
struct CurlHttpService::Worker {
  struct Request {
    std::string url;
    Callback done;
    HttpResult result;
    std::string error;  // logged on the main thread: the debug log is not thread-safe
  };

  CURLM* multi = nullptr;
  std::mutex mutex;
  std::vector<std::unique_ptr<Request>> queued;    // guarded by mutex
  std::vector<std::unique_ptr<Request>> finished;  // guarded by mutex
  bool stop = false;                               // guarded by mutex
  std::map<CURL*, std::unique_ptr<Request>> active;  // worker thread only
  std::thread thread;

  void Run();
  void Start(std::unique_ptr<Request> request);
  void Finish(std::unique_ptr<Request> request, HttpResult result);
};

void CurlHttpService::Worker::Run() {
  for (;;) {
    std::vector<std::unique_ptr<Request>> incoming;
    {
      std::lock_guard lock(mutex);
      if (stop) break;
      // Swapped out under the lock so that Start, which may take the same mutex through Finish,
      // runs without it.
      incoming.swap(queued);
    }
    for (auto& request : incoming) Start(std::move(request));

    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      CURL* easy = msg->easy_handle;
      // Copied now, because msg is no longer valid once the handle is removed from the multi.
      CURLcode code = msg->data.result;
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      auto request = std::move(active[easy]);
      if (code != CURLE_OK) request->error = curl_easy_strerror(code);
      active.erase(easy);
      curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
      // A 404 is a completed transfer, so it gives {false, 404}; a refused connection gives {true,
      // 0}.
      Finish(std::move(request), {code != CURLE_OK, status});
    }
    // A wakeup sent before this call is remembered and ends the wait at once, so a Get made during
    // the work above is not delayed.
    curl_multi_poll(multi, nullptr, 0, kPollTimeoutMs, nullptr);
  }
  for (auto& [easy, request] : active) {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
  }
  active.clear();
}

void CurlHttpService::Worker::Start(std::unique_ptr<Request> request) {
  CURL* easy = curl_easy_init();
  // The chain stops at the first failure, and adding to the multi comes last, so on failure the
  // handle is not attached and plain cleanup is enough.
  bool ok = easy &&
            curl_easy_setopt(easy, CURLOPT_URL, request->url.c_str()) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, kTotalTimeoutMs) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_USERAGENT, "Morvendale") == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, DiscardBody) == CURLE_OK &&
            curl_multi_add_handle(multi, easy) == CURLM_OK;
  if (!ok) {
    request->error = "cannot start the request";
    if (easy) curl_easy_cleanup(easy);
    Finish(std::move(request), {true, 0});
    return;
  }
  active[easy] = std::move(request);
}

void CurlHttpService::Worker::Finish(std::unique_ptr<Request> request, HttpResult result) {
  request->result = result;
  std::lock_guard lock(mutex);
  finished.push_back(std::move(request));
}

CurlHttpService::CurlHttpService() : worker_(std::make_unique<Worker>()) {
  static std::once_flag globalInit;
  std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  worker_->multi = curl_multi_init();
  if (!worker_->multi) throw std::runtime_error("http: cannot start libcurl");
  // The raw pointer stays valid because the destructor joins the thread before worker_ is
  // released.
  worker_->thread = std::thread([w = worker_.get()] { w->Run(); });
}

CurlHttpService::~CurlHttpService() {
  {
    std::lock_guard lock(worker_->mutex);
    worker_->stop = true;
  }
  // Without this the join could wait for the rest of a 1000 ms poll.
  curl_multi_wakeup(worker_->multi);
  worker_->thread.join();
  curl_multi_cleanup(worker_->multi);
}

void CurlHttpService::Get(const std::string& url, Callback done) {
  {
    std::lock_guard lock(worker_->mutex);
    worker_->queued.push_back(
        std::make_unique<Worker::Request>(Worker::Request{url, std::move(done), {}, {}}));
  }
  curl_multi_wakeup(worker_->multi);
}

void CurlHttpService::Poll() {
  std::vector<std::unique_ptr<Worker::Request>> ready;
  {
    std::lock_guard lock(worker_->mutex);
    // Callbacks run after the lock is released, so one may call Get, which locks the same mutex.
    ready.swap(worker_->finished);
  }
  for (auto& request : ready) {
    if (!request->error.empty()) Log::Debug("http: GET {}: {}", request->url, request->error);
    request->done(request->result);
  }
}

}  // namespace mv::platform
