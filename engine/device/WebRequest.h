#pragma once
// One web text download as the game sees it: polled on the main loop until done.

#include <cstdint>
#include <string>

namespace engine {

/// A download started by Downloads::get. Its state changes only in Downloads' beginFrame, on the
/// main loop, so it reads the same for the whole of a frame. Main thread only.
class WebRequest {
 public:
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  /// The address as given to Downloads::get.
  const std::string& url() const { return url_; }
  /// Whether the download has ended, successfully or not.
  bool isDone() const { return done_; }
  /// Done without an error.
  bool succeeded() const { return done_ && error_.empty(); }
  /// The bytes received (not checked to be UTF-8); empty until done and after an error.
  const std::string& text() const { return text_; }
  /// What failed (a refused address, HTTP status, timeout, refused connection, a reply that is
  /// not HTTP or was cut short, too large, a redirect away from http and https, cancelled), with
  /// the address; empty unless the download failed.
  const std::string& error() const { return error_; }
  /// The HTTP status of the last response (after redirects); 0 when no response came.
  long status() const { return status_; }

  /// Ends the download now with the error "cancelled"; the transfer stops on the next frame.
  /// Dropping the last reference to a request in flight cancels it the same way.
  void cancel();

 private:
  friend class Downloads;

  WebRequest(std::uint64_t id, std::string url) : id_(id), url_(std::move(url)) {}
  void finish(long status, std::string text, std::string error);

  std::uint64_t id_;
  std::string url_;
  std::string text_;
  std::string error_;
  long status_ = 0;
  bool done_ = false;
  bool cancelled_ = false;
};

}  // namespace engine
