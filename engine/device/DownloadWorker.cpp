#include "engine/device/DownloadWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

// Only these schemes are started or followed: a file address could block the thread on a FIFO.
constexpr const char* kProtocols = "http,https";
constexpr int kIdlePollMilliseconds = 1000;

bool curlReady() {
  // Thread-safe since libcurl 7.84; done once per process and never undone.
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ready;
}

CURLM* multiOf(void* multi) { return static_cast<CURLM*>(multi); }

std::string secondsText(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", seconds);
  return text;
}

long milliseconds(double seconds) { return static_cast<long>(std::ceil(std::min(seconds, 1e6) * 1000.0)); }

}  // namespace

/// One easy handle and what it has received so far.
struct DownloadWorker::Transfer {
  explicit Transfer(DownloadJob j) : job(std::move(j)), easy(curl_easy_init()) {}
  ~Transfer() { curl_easy_cleanup(easy); }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user);
  void configure();
  std::string failure(CURLcode code) const;
  std::string effectiveUrl() const;
  DownloadResult result(CURLcode code);

  DownloadJob job;
  CURL* easy;
  std::string body;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};
};

std::size_t DownloadWorker::Transfer::onBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* self = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  if (bytes > self->job.settings.maxBodyBytes - self->body.size()) {
    self->tooLarge = true;
    return 0;  // anything but `bytes` makes libcurl abort the transfer
  }
  self->body.append(data, bytes);
  return bytes;
}

void DownloadWorker::Transfer::configure() {
  const DownloadSettings& s = job.settings;
  curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(s.maxRedirects));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds(s.timeoutSeconds));
  // Signals would hit whichever thread the process picks; timeouts work without them.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Refuses early when the size is announced; onBody catches bodies that are not.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(s.maxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, s.userAgent.c_str());
  if (!s.useSystemProxy) curl_easy_setopt(easy, CURLOPT_PROXY, "");
}

std::string DownloadWorker::Transfer::failure(CURLcode code) const {
  // onBody's refusal surfaces as a write error; an announced size over the cap as its own code.
  if (tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    return "too large: the body is over the cap of " + std::to_string(job.settings.maxBodyBytes) + " bytes";
  }
  const std::string detail = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
      return "timed out after " + secondsText(job.settings.timeoutSeconds) + " s";
    case CURLE_UNSUPPORTED_PROTOCOL:
      // Addresses are checked before they start, so this is a redirect elsewhere or a reply
      // that is not HTTP at all (libcurl takes one for HTTP/0.9, which it refuses).
      if (std::string to = effectiveUrl(); to != job.url) {
        return "redirected to \"" + to + "\", which is not http or https";
      }
      return "the reply is not HTTP: " + detail;
    case CURLE_WEIRD_SERVER_REPLY:
      return "the reply is not HTTP: " + detail;
    case CURLE_GOT_NOTHING:
      return "the server closed the connection without a reply";
    case CURLE_PARTIAL_FILE:
      return "the connection closed before the whole body came: " + detail;
    case CURLE_RECV_ERROR:
      return "the connection broke while the reply came: " + detail;
    case CURLE_COULDNT_RESOLVE_HOST:
      return "the host name could not be resolved: " + detail;
    case CURLE_COULDNT_CONNECT:
      return "connection refused or failed: " + detail;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
      return "the secure connection failed: " + detail;
    case CURLE_TOO_MANY_REDIRECTS:
      return "too many redirects (at most " + std::to_string(job.settings.maxRedirects) + ")";
    default:
      return detail;
  }
}

std::string DownloadWorker::Transfer::effectiveUrl() const {
  char* url = nullptr;
  curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &url);
  return url ? url : job.url;
}

DownloadResult DownloadWorker::Transfer::result(CURLcode code) {
  DownloadResult out;
  out.id = job.id;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &out.status);
  if (code != CURLE_OK) {
    out.error = failure(code);
  } else if (out.status >= 400) {
    out.error = "HTTP status " + std::to_string(out.status);
  } else {
    out.text = std::move(body);
    return out;
  }
  out.error += " (" + job.url + ")";
  return out;
}

DownloadWorker::DownloadWorker() {
  if (curlReady()) multi_ = curl_multi_init();
  // Without libcurl there is nothing to run; start() then fails each request at once.
  if (multi_) thread_ = std::thread([this] { run(); });
}

DownloadWorker::~DownloadWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  if (!multi_) return;
  curl_multi_wakeup(multiOf(multi_));
  thread_.join();
  curl_multi_cleanup(multiOf(multi_));
}

void DownloadWorker::start(DownloadJob job) {
  if (!multi_) {
    publish({job.id, 0, {}, "libcurl could not be initialised (" + job.url + ")"});
    return;
  }
  {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(job));
  }
  curl_multi_wakeup(multiOf(multi_));
}

void DownloadWorker::cancel(std::uint64_t id) {
  if (!multi_) return;
  {
    std::lock_guard lock(mutex_);
    cancels_.push_back(id);
  }
  curl_multi_wakeup(multiOf(multi_));
}

std::vector<DownloadResult> DownloadWorker::takeFinished() {
  std::lock_guard lock(mutex_);
  return std::exchange(finished_, {});
}

void DownloadWorker::run() {
  std::vector<DownloadJob> jobs;
  std::vector<std::uint64_t> cancels;
  while (takeWork(jobs, cancels)) {
    // Starts before cancels: a request cancelled right after its start is queued in that order.
    for (DownloadJob& job : jobs) add(std::move(job));
    for (std::uint64_t id : cancels) remove(id);
    jobs.clear();
    cancels.clear();
    int running = 0;
    curl_multi_perform(multiOf(multi_), &running);
    collectFinished();
    curl_multi_poll(multiOf(multi_), nullptr, 0, kIdlePollMilliseconds, nullptr);
  }
  while (!active_.empty()) remove(active_.back()->job.id);
}

bool DownloadWorker::takeWork(std::vector<DownloadJob>& jobs, std::vector<std::uint64_t>& cancels) {
  std::lock_guard lock(mutex_);
  if (stopping_) return false;
  jobs.swap(pending_);
  cancels.swap(cancels_);
  return true;
}

void DownloadWorker::add(DownloadJob job) {
  auto transfer = std::make_unique<Transfer>(std::move(job));
  if (!transfer->easy) {
    publish({transfer->job.id, 0, {}, "libcurl could not be initialised (" + transfer->job.url + ")"});
    return;
  }
  transfer->configure();
  curl_multi_add_handle(multiOf(multi_), transfer->easy);
  active_.push_back(std::move(transfer));
}

void DownloadWorker::remove(std::uint64_t id) {
  auto found = std::find_if(active_.begin(), active_.end(), [&](const auto& t) { return t->job.id == id; });
  if (found == active_.end()) return;
  curl_multi_remove_handle(multiOf(multi_), (*found)->easy);
  active_.erase(found);
}

void DownloadWorker::collectFinished() {
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multiOf(multi_), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    // The message dies with the handle's removal; read it first.
    CURL* easy = message->easy_handle;
    const CURLcode code = message->data.result;
    auto found = std::find_if(active_.begin(), active_.end(), [&](const auto& t) { return t->easy == easy; });
    if (found == active_.end()) continue;
    publish((*found)->result(code));
    remove((*found)->job.id);
  }
}

void DownloadWorker::publish(DownloadResult result) {
  std::lock_guard lock(mutex_);
  finished_.push_back(std::move(result));
}

}  // namespace engine
