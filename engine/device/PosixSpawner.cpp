/*
 * Starts child processes with posix_spawnp and keeps the pid of each one started until it has been
 * waited for. spawn() adds to that list and reapExited() shrinks it without blocking. available()
 * walks PATH itself and starts nothing.
 */
#include "engine/device/PosixSpawner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace engine {
namespace {

/// posix_spawn's file actions, released on scope exit.
class FileActions {
 public:
  FileActions() { posix_spawn_file_actions_init(&actions_); }
  ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
  FileActions(const FileActions&) = delete;
  FileActions& operator=(const FileActions&) = delete;
  posix_spawn_file_actions_t* get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

bool isExecutableFile(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

}  // namespace

PosixSpawner::~PosixSpawner() { reapExited(); }

std::string PosixSpawner::spawn(const std::vector<std::string>& argv) {
  if (argv.empty() || argv.front().empty()) return "no program named";
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // The pointers borrow the strings in argv, which outlive the call; the cast only satisfies the C
  // signature.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  // The argument array must end in a null pointer, which the extra reserved place holds.
  args.push_back(nullptr);
  // A helper must never read the game's terminal.
  FileActions actions;
  posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t pid = 0;
  const int rc = ::posix_spawnp(&pid, args.front(), actions.get(), nullptr, args.data(), environ);
  // posix_spawnp returns the error number itself, so errno is not consulted.
  if (rc != 0) return argv.front() + ": " + std::strerror(rc);
  children_.push_back(pid);
  return {};
}

bool PosixSpawner::available(std::string_view program) const {
  if (program.empty()) return false;
  if (program.find('/') != std::string_view::npos) return isExecutableFile(std::string(program));
  const char* path = std::getenv("PATH");
  // An unset PATH falls back to the two usual directories, while a PATH set to "" is searched as
  // one empty entry.
  std::string_view dirs = path ? path : "/usr/bin:/bin";
  while (true) {
    const std::size_t end = dirs.find(':');
    std::string dir(dirs.substr(0, end));
    // An empty PATH entry means the current directory: "/usr/bin:" tries /usr/bin first and then
    // ".".
    if (isExecutableFile((dir.empty() ? std::string(".") : dir) + "/" + std::string(program))) return true;
    if (end == std::string_view::npos) return false;
    dirs.remove_prefix(end + 1);
  }
}

void PosixSpawner::reapExited() {
  auto exited = [](pid_t pid) {
    int status = 0;
    // With WNOHANG, 0 means the child is still running, so its pid stays in the list. A reaped pid
    // must leave it, because the system may give that number to another process.
    const pid_t rc = ::waitpid(pid, &status, WNOHANG);
    // ECHILD: someone else reaped it; it is gone either way.
    return rc == pid || (rc < 0 && errno == ECHILD);
  };
  children_.erase(std::remove_if(children_.begin(), children_.end(), exited), children_.end());
}

}  // namespace engine
