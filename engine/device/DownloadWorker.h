#pragma once
// The thread that runs every download with one libcurl multi handle. Internal to Downloads,
// which is the interface the game uses; this header keeps libcurl out all the same.
//
// The main thread only queues starts and cancels and collects results, under one mutex, and
// wakes the thread with curl_multi_wakeup. Every libcurl call on the multi handle and the easy
// handles happens on the worker thread, so libcurl's callbacks only ever touch a Transfer the
// thread owns; a cancelled transfer is removed from the multi handle before it is freed.
// Destruction stops the thread between two polls and joins it; transfers still running are
// dropped without results.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/device/DownloadSettings.h"

namespace engine {

/// A download to start: which request, which address, under which limits.
struct DownloadJob {
  std::uint64_t id = 0;
  std::string url;
  DownloadSettings settings;
};

/// How a download ended.
struct DownloadResult {
  std::uint64_t id = 0;
  long status = 0;    ///< last HTTP status, 0 when no response came
  std::string text;   ///< the body; empty when `error` is set
  std::string error;  ///< what failed, with the address; empty on success
};

/// Runs downloads on its own thread; owned by Downloads.
class DownloadWorker {
 public:
  /// Starts the thread (none when libcurl cannot be set up; start() then fails each job).
  DownloadWorker();
  /// Stops the thread and joins it; unfinished transfers are dropped.
  ~DownloadWorker();
  DownloadWorker(const DownloadWorker&) = delete;
  DownloadWorker& operator=(const DownloadWorker&) = delete;

  /// Queues a download; the thread starts it at its next wake-up.
  void start(DownloadJob job);
  /// Stops a download; its result never comes. Unknown or finished ids are ignored.
  void cancel(std::uint64_t id);
  /// The results that arrived since the last call, in the order they finished.
  std::vector<DownloadResult> takeFinished();

 private:
  struct Transfer;

  void run();
  bool takeWork(std::vector<DownloadJob>& jobs, std::vector<std::uint64_t>& cancels);
  void add(DownloadJob job);
  void remove(std::uint64_t id);
  void collectFinished();
  void publish(DownloadResult result);

  void* multi_ = nullptr;                          // CURLM*, used only by the worker thread (and wakeups)
  std::vector<std::unique_ptr<Transfer>> active_;  // worker thread only

  std::mutex mutex_;  // guards the three queues and stopping_
  std::vector<DownloadJob> pending_;
  std::vector<std::uint64_t> cancels_;
  std::vector<DownloadResult> finished_;
  bool stopping_ = false;

  std::thread thread_;
};

}  // namespace engine
