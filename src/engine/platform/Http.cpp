#include "engine/platform/Http.h"

#include <utility>

namespace mv::platform {
namespace {

constexpr long kOnlineStatus = 200;

std::unique_ptr<HttpService>& Service() {
  static std::unique_ptr<HttpService> service = std::make_unique<FakeHttpService>();
  return service;
}

}  // namespace

void FakeHttpService::Get(const std::string& url, Callback done) {
  pending_.push_back(std::move(done));
}

// Only requests made before this Poll complete in it; one made by a callback waits a frame.
void FakeHttpService::Poll() {
  auto ready = std::exchange(pending_, {});
  for (auto& done : ready) {
    if (online_)
      done({false, kOnlineStatus});
    else
      done({true, 0});
  }
}

HttpService& Http() { return *Service(); }

void SetHttp(std::unique_ptr<HttpService> service) {
  Service() = service ? std::move(service) : std::make_unique<FakeHttpService>();
}

}  // namespace mv::platform
