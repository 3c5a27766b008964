#pragma once
// Test fixture: a tiny HTTP server on 127.0.0.1 and an ephemeral port, on its own thread.
//
// It serves a fixed number of connections (one request each, "Connection: close"), one at a
// time, and then stops accepting. Routes map a path to a canned response; a "silent" route reads
// the request and never answers, holding the connection until the client hangs up or the server
// goes. Hang-ups are counted so a test can see that a client really let go. The destructor wakes
// the thread through a pipe and joins it. It never listens on anything but loopback.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testing_support {

class LoopbackHttpServer {
 public:
  /// A canned answer to one path.
  struct Response {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    bool sendLength = true;  ///< send Content-Length; without it the body ends at the close
    bool silent = false;     ///< read the request, never answer
    bool raw = false;        ///< send the body alone as the whole reply: no status line, no headers
  };

  LoopbackHttpServer(std::map<std::string, Response> routes, int connections)
      : routes_(std::move(routes)), connectionsLeft_(connections) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 64) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe2(wake_, O_CLOEXEC) != 0) {
      throw std::runtime_error("loopback server: could not listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { run(); });
  }

  ~LoopbackHttpServer() {
    const char stop = 's';
    (void)!::write(wake_[1], &stop, 1);
    thread_.join();
    ::close(listener_);
    ::close(wake_[0]);
    ::close(wake_[1]);
  }
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  std::uint16_t port() const { return port_; }
  /// "http://127.0.0.1:<port><path>".
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  /// Waits until clients have hung up `count` connections, at most `limit` (a guard against a
  /// hang, not a measurement); whether they had.
  bool waitForHangUps(int count, std::chrono::seconds limit = std::chrono::seconds(60)) {
    std::unique_lock lock(mutex_);
    return hungUp_.wait_for(lock, limit, [&] { return hangUps_ >= count; });
  }
  /// The paths asked for so far, in order.
  std::vector<std::string> requestedPaths() const {
    std::lock_guard lock(mutex_);
    return requested_;
  }

 private:
  /// Waits until `fd` is readable; false when the server is told to stop first.
  bool waitReadable(int fd) const {
    pollfd fds[2] = {{fd, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    while (::poll(fds, 2, -1) < 0) {
    }
    return (fds[1].revents & POLLIN) == 0;
  }

  void run() {
    for (; connectionsLeft_ > 0; --connectionsLeft_) {
      if (!waitReadable(listener_)) return;
      const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      serve(client);
      ::close(client);
    }
  }

  void serve(int client) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
      if (!waitReadable(client)) return;
      const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) return noteHangUp();
      request.append(buffer, static_cast<std::size_t>(got));
    }
    const std::size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    {
      std::lock_guard lock(mutex_);
      requested_.push_back(path);
    }
    auto route = routes_.find(path);
    const Response response =
        route != routes_.end() ? route->second : Response{404, "not found", {}, true, false};
    if (response.silent) {
      // Holds the connection open and answers nothing; a readable socket now means end of file.
      if (waitReadable(client)) noteHangUp();
      return;
    }
    sendAll(client, response.raw ? response.body : head(response) + response.body);
    ::shutdown(client, SHUT_WR);
  }

  void noteHangUp() {
    {
      std::lock_guard lock(mutex_);
      ++hangUps_;
    }
    hungUp_.notify_all();
  }

  static std::string head(const Response& response) {
    std::string text = "HTTP/1.1 " + std::to_string(response.status) + " Canned\r\nConnection: close\r\n";
    if (response.sendLength) text += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    for (const auto& [name, value] : response.headers) text += name + ": " + value + "\r\n";
    return text + "\r\n";
  }

  // A client that gives up mid-body closes its end; the send then fails and the answer ends.
  static void sendAll(int client, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
      const ssize_t n = ::send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<std::size_t>(n);
    }
  }

  std::map<std::string, Response> routes_;
  int connectionsLeft_;
  int listener_ = -1;
  int wake_[2] = {-1, -1};
  std::uint16_t port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable hungUp_;
  std::vector<std::string> requested_;
  int hangUps_ = 0;
  std::thread thread_;
};

}  // namespace testing_support
