/*
 * Links requests held by the game to transfers on a worker thread through a shared id. get
 * registers the request under its id, beginFrame brings back refusals and results, and deliver
 * looks the request up and finishes it.
 */
#include "engine/device/Downloads.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/device/AddressRules.h"
#include "engine/device/DownloadWorker.h"

namespace engine {
namespace {
constexpr std::string_view kLogModule = "downloads";
}

Downloads::Downloads(DownloadSettings settings) : worker_(std::make_unique<DownloadWorker>()) {
  // When these are refused, the defaults of DownloadSettings stay in force.
  setSettings(settings);
}

Downloads::~Downloads() = default;

bool Downloads::setSettings(const DownloadSettings& settings) {
  if (std::string problem = settings.problem(); !problem.empty()) {
    logLine(kLogModule, "refused download settings: " + problem);
    return false;
  }
  settings_ = settings;
  return true;
}

std::shared_ptr<WebRequest> Downloads::get(std::string_view url) {
  const std::uint64_t id = nextId_++;
  std::shared_ptr<WebRequest> request(new WebRequest(id, std::string(url)));
  // Held weakly, so a request the caller lets go of expires and its transfer can be cancelled.
  requests_.emplace(id, request);
  if (std::string error = downloadAddressError(url); !error.empty()) {
    refused_.push_back({id, 0, {}, "bad address " + quotedForLog(url) + ": " + error});
  } else {
    worker_->start({id, std::string(url), settings_});
  }
  return request;
}

void Downloads::beginFrame(Engine& engine) {
  (void)engine;
  for (DownloadResult& result : std::exchange(refused_, {})) deliver(std::move(result));
  for (DownloadResult& result : worker_->takeFinished()) deliver(std::move(result));
  // Runs after the deliveries, so requests that just finished have left the map and aren't
  // cancelled.
  dropAbandoned();
}

void Downloads::deliver(DownloadResult result) {
  auto found = requests_.find(result.id);
  if (found == requests_.end()) return;
  std::shared_ptr<WebRequest> request = found->second.lock();
  // Erased before the checks below, so an abandoned request stops counting as in flight too.
  requests_.erase(found);
  if (!request || request->isDone()) return;
  if (!result.error.empty()) logLine(kLogModule, "download failed: " + result.error);
  request->finish(result.status, std::move(result.text), std::move(result.error));
}

void Downloads::dropAbandoned() {
  for (auto it = requests_.begin(); it != requests_.end();) {
    std::shared_ptr<WebRequest> request = it->second.lock();
    if (request && !request->cancelled_) {
      ++it;
      continue;
    }
    worker_->cancel(it->first);
    it = requests_.erase(it);
  }
}

}  // namespace engine
