#pragma once
// Test fixture: an X display for tests that open a window. Uses $DISPLAY when one is named,
// else starts a private Xvfb server for as long as the fixture lives.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

extern char** environ;

namespace testing_support {

/// A display to open windows on, or the reason there is none.
class XvfbDisplay {
 public:
  XvfbDisplay() {
    const char* named = std::getenv("DISPLAY");
    if (named && *named) return;
    start();
  }
  ~XvfbDisplay() {
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
    unsetenv("DISPLAY");
  }
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  /// True when a display is there to use.
  bool ready() const { return problem_.empty(); }
  /// Why there is no display.
  const std::string& problem() const { return problem_; }

 private:
  void start() {
    int fds[2];
    if (pipe(fds) != 0) {
      problem_ = "no pipe for Xvfb";
      return;
    }
    // Xvfb picks a free display and writes its number to the pipe once it accepts clients.
    std::string fd = std::to_string(fds[1]);
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    int failed = posix_spawnp(&server_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (failed) {
      server_ = 0;
      close(fds[0]);
      problem_ = "no DISPLAY and Xvfb cannot be started (package xvfb)";
      return;
    }
    std::string number = readLine(fds[0]);
    close(fds[0]);
    if (number.empty()) {
      problem_ = "Xvfb started but named no display";
      return;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
  }

  static std::string readLine(int fd) {
    std::string line;
    pollfd p{fd, POLLIN, 0};
    char c = 0;
    while (poll(&p, 1, 20000) > 0 && read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
  }

  pid_t server_ = 0;
  std::string problem_;
};

}  // namespace testing_support
