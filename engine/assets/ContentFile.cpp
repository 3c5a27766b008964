/*
 * Opens a path, accepts it only if the descriptor turns out to be a regular file, and hands that
 * descriptor to an object that closes it. Failures become a problem text, with a separate flag for
 * a path where nothing exists. The static read joins opening and reading for callers that just
 * want the bytes.
 */
#include "engine/assets/ContentFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {
namespace {

std::string kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "a special file";
}

// ENOTDIR means a parent in the path is not a folder, so nothing can exist below it.
bool isMissing(int error) { return error == ENOENT || error == ENOTDIR; }

std::string openProblem(int error) {
  if (isMissing(error)) return "does not exist";
  return std::string("cannot be read (") + std::strerror(error) + ")";
}

}  // namespace

ContentFile ContentFile::open(const std::filesystem::path& path) {
  // Non-blocking, so that opening a FIFO returns at once; the check below then refuses it.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return ContentFile(-1, openProblem(errno), isMissing(errno));
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    // The text is made before close, which may change errno.
    std::string problem = openProblem(errno);
    ::close(fd);
    return ContentFile(-1, problem);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return ContentFile(-1, "is not a regular file (" + kindOf(info.st_mode) + ")");
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  ContentFile file(fd, {});
  file.size_ = static_cast<std::uintmax_t>(info.st_size);
  return file;
}

bool ContentFile::read(const std::filesystem::path& path, std::string& bytes, std::string& problem) {
  ContentFile file = open(path);
  // When opening fails, bytes keeps its old content; when reading fails, readAll has emptied it.
  bool ok = file.isOpen() && file.readAll(bytes);
  if (!ok) problem = file.problem();
  return ok;
}

ContentFile::ContentFile(ContentFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      size_(other.size_),
      problem_(std::move(other.problem_)),
      missing_(other.missing_) {}

ContentFile& ContentFile::operator=(ContentFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    size_ = other.size_;
    problem_ = std::move(other.problem_);
    missing_ = other.missing_;
  }
  return *this;
}

ContentFile::~ContentFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool ContentFile::readAll(std::string& bytes) {
  // Read straight into the string, sized from the file: scene files run to megabytes. One byte
  // more than the size lets the first read past it see the end without growing the string.
  bytes.resize(static_cast<std::size_t>(size_) + 1);
  std::size_t used = 0;
  for (;;) {
    // Keeps room for every read, because a request for zero bytes would return 0 and look like the
    // end. A 10-byte file gets an 11-byte buffer and never grows; if it has gained bytes since
    // opening, the buffer goes from 11 to 11 + 5 + 4096 = 4112.
    if (used == bytes.size()) bytes.resize(used + (used >> 1) + 4096);
    ssize_t count = ::read(fd_, bytes.data() + used, bytes.size() - used);
    if (count == 0) break;
    if (count > 0) {
      used += static_cast<std::size_t>(count);
    } else if (errno != EINTR) {
      problem_ = openProblem(errno);
      bytes.clear();
      return false;
    }
  }
  bytes.resize(used);
  return true;
}

}  // namespace engine
