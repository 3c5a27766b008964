#pragma once
// The one way the engine opens content files: scenes, the build list, templates, clips, sounds
// and pictures. Only a regular file is read; a folder, a FIFO or a device in its place is refused
// at once, without waiting on it, so bad content can neither hang nor abort a load.

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

/// A content file open for reading; closes itself. Made by open().
class ContentFile {
 public:
  /// Opens `path` for reading. When it is missing, unreadable or not a regular file, the result
  /// is not open() and problem() says why ("is not a regular file (a folder)").
  static ContentFile open(const std::filesystem::path& path);
  /// Reads the whole of `path` into `bytes`; false with `problem` set as open() does.
  static bool read(const std::filesystem::path& path, std::string& bytes, std::string& problem);

  ContentFile(ContentFile&& other) noexcept;
  ContentFile& operator=(ContentFile&& other) noexcept;
  ContentFile(const ContentFile&) = delete;
  ContentFile& operator=(const ContentFile&) = delete;
  ~ContentFile();

  /// True when the file is open for reading.
  bool isOpen() const { return fd_ >= 0; }
  /// Why the file could not be opened or read, without its path; empty when nothing failed.
  const std::string& problem() const { return problem_; }
  /// True when nothing at all is at the path, for loaders that look in several places.
  bool missing() const { return missing_; }
  /// The file's size in bytes when it was opened.
  std::uintmax_t size() const { return size_; }
  /// The POSIX descriptor, for libraries that read files by descriptor; stays owned here.
  int descriptor() const { return fd_; }
  /// Reads the rest of the file into `bytes`; false with problem() set on a read error.
  bool readAll(std::string& bytes);

 private:
  ContentFile(int fd, std::string problem, bool missing = false)
      : fd_(fd), problem_(std::move(problem)), missing_(missing) {}

  int fd_ = -1;
  std::uintmax_t size_ = 0;
  std::string problem_;
  bool missing_ = false;
};

}  // namespace engine
