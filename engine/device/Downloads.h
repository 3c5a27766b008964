#pragma once
// Web text downloads (libcurl, off the main thread), polled on the main loop.
//
//     auto page = engine.system<engine::Downloads>()->get("https://example.org/config.txt");
//     while (!page->isDone()) co_await engine::nextFrame();
//     if (page->succeeded()) parse(page->text());
//
// Only http and https addresses are fetched, and redirects followed only to them; a
// transfer is held to the settings' timeout, body cap and redirect count. Results reach the
// requests in beginFrame, never inside get(), so a request is never done when get() returns.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/System.h"
#include "engine/device/DownloadSettings.h"
#include "engine/device/WebRequest.h"

namespace engine {

class DownloadWorker;
struct DownloadResult;

/// The download module: starts requests on its worker thread and hands results to them in
/// beginFrame. The app adds it; game components call get().
class Downloads final : public System {
 public:
  /// Starts the worker thread; `settings` as for setSettings.
  explicit Downloads(DownloadSettings settings = {});
  /// Stops the worker thread and joins it; requests still in flight never finish.
  ~Downloads() override;
  Downloads(const Downloads&) = delete;
  Downloads& operator=(const Downloads&) = delete;

  /// Starts a GET of `url`. A refused address fails the request in the next beginFrame with
  /// the reason; nothing is fetched for it.
  std::shared_ptr<WebRequest> get(std::string_view url);

  /// The limits new requests run under.
  const DownloadSettings& settings() const { return settings_; }
  /// Replaces the limits for requests started from now on; unusable settings are refused with a
  /// log line and the old ones kept. Returns whether they were taken.
  bool setSettings(const DownloadSettings& settings);

  /// Requests started and not yet done.
  std::size_t inFlight() const { return requests_.size(); }

  /// Hands finished results to their requests and stops transfers nobody waits for.
  void beginFrame(Engine& engine) override;

 private:
  void deliver(DownloadResult result);
  void dropAbandoned();

  DownloadSettings settings_;
  std::unique_ptr<DownloadWorker> worker_;
  std::unordered_map<std::uint64_t, std::weak_ptr<WebRequest>> requests_;
  std::vector<DownloadResult> refused_;
  std::uint64_t nextId_ = 1;
};

}  // namespace engine
