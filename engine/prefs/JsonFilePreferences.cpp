#include "engine/prefs/JsonFilePreferences.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <ctime>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/assets/ContentFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Entries = MemoryPreferences::Entries;

constexpr std::string_view kLogModule = "prefs";

/// Thrown while decoding a file that must not be trusted; what() says why.
struct UntrustedFile : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Closes a POSIX file descriptor on scope exit.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

std::system_error errnoError(std::string_view action, const fs::path& path) {
  return std::system_error(errno, std::generic_category(), std::string(action) + " " + path.string());
}

/// JSON-quotes text so that odd keys stay on one log line.
std::string jsonQuoted(std::string_view text) {
  return json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
}

fs::path folderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

/// "<name>.tmp", the start of every temporary file name of `file`.
std::string temporaryPrefixFor(const fs::path& file) { return file.filename().string() + ".tmp"; }

/// "<name>.tmp-<pid>-<n>": unique among the writes of running processes, with O_EXCL as the
/// final word.
fs::path temporaryFileFor(const fs::path& file) {
  static std::atomic<unsigned long> written{0};
  return folderOf(file) / (temporaryPrefixFor(file) + "-" + std::to_string(::getpid()) + "-" +
                           std::to_string(++written));
}

/// Creates a new temporary file for `file` and locks it; its name goes to `path`. The lock
/// lasts while the descriptor is open, so that a store loading meanwhile leaves the file alone
/// (removeAbandonedTemporaries). A file that such a store removed between its creation and the
/// lock is given up for a new one.
FileDescriptor createLockedTemporary(const fs::path& file, fs::path& path) {
  for (;;) {
    path = temporaryFileFor(file);
    FileDescriptor handle(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (handle.get() < 0) {
      if (errno == EEXIST) continue;
      throw errnoError("create", path);
    }
    struct stat info {};
    if (::flock(handle.get(), LOCK_EX) != 0 || ::fstat(handle.get(), &info) != 0) {
      throw errnoError("lock", path);
    }
    if (info.st_nlink > 0) return handle;
  }
}

/// Writes all of `text` and syncs it, so that the file is complete before it is renamed.
void writeSynced(const FileDescriptor& handle, const fs::path& path, std::string_view text) {
  while (!text.empty()) {
    const ssize_t count = ::write(handle.get(), text.data(), text.size());
    if (count >= 0) {
      text.remove_prefix(static_cast<size_t>(count));
    } else if (errno != EINTR) {
      throw errnoError("write", path);
    }
  }
  if (::fsync(handle.get()) != 0) {
    throw errnoError("sync", path);
  }
}

/// Removes the temporary files of writes that never finished (a crash): those that no store
/// holds locked. Files of other names, and symbolic links, are left alone.
void removeAbandonedTemporaries(const fs::path& file) {
  const std::string prefix = temporaryPrefixFor(file);
  std::error_code error;
  std::vector<fs::path> candidates;
  for (fs::directory_iterator it(folderOf(file), error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name == prefix || name.starts_with(prefix + "-")) candidates.push_back(it->path());
  }
  for (const fs::path& candidate : candidates) {
    FileDescriptor handle(::open(candidate.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (handle.get() >= 0 && ::flock(handle.get(), LOCK_EX | LOCK_NB) == 0) {
      fs::remove(candidate, error);
    }
  }
}

void createFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    throw std::system_error(error, "create folder " + folder.string());
  }
}

/// Best effort: the new file is already complete; this only hastens the
/// rename itself reaching the disk.
void syncFolder(const fs::path& folder) {
  FileDescriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (handle.get() >= 0) {
    ::fsync(handle.get());
  }
}

void replaceFile(const fs::path& from, const fs::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    throw errnoError("rename " + from.string() + " to", to);
  }
  syncFolder(folderOf(to));
}

std::string utcTimestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

/// "<file>.corrupt-<timestamp>", numbered when that name is taken so that no
/// earlier set-aside file is replaced.
fs::path corruptNameFor(const fs::path& file) {
  const std::string base = file.string() + ".corrupt-" + utcTimestamp();
  fs::path candidate = base;
  std::error_code error;
  for (int number = 2; fs::exists(fs::symlink_status(candidate, error)); ++number) {
    candidate = base + "-" + std::to_string(number);
  }
  return candidate;
}

json parseJson(const std::string& text) {
  try {
    return json::parse(text);
  } catch (const json::parse_error& error) {
    throw UntrustedFile("not valid JSON at byte " + std::to_string(error.byte) + ": " + error.what());
  } catch (const json::exception& error) {
    // A number beyond any type is refused without a position.
    throw UntrustedFile(std::string("not valid JSON: ") + error.what());
  }
}

const json& sectionOf(const json& root, const std::string& name) {
  static const json kEmpty = json::object();
  const auto found = root.find(name);
  if (found == root.end()) {
    return kEmpty;
  }
  if (!found->is_object()) {
    throw UntrustedFile("section " + jsonQuoted(name) + " is not an object");
  }
  return *found;
}

int32_t decodeInt(const std::string& key, const json& value) {
  if (!value.is_number_integer()) {
    throw UntrustedFile("int " + jsonQuoted(key) + " is not an integer");
  }
  const bool fits = value.is_number_unsigned() ? std::in_range<int32_t>(value.get<uint64_t>())
                                               : std::in_range<int32_t>(value.get<int64_t>());
  if (!fits) {
    throw UntrustedFile("int " + jsonQuoted(key) + " is out of 32-bit range");
  }
  return static_cast<int32_t>(value.get<int64_t>());
}

Entries decode(const std::string& text) {
  const json root = parseJson(text);
  if (!root.is_object()) {
    throw UntrustedFile("top level is not an object");
  }
  for (const auto& member : root.items()) {
    if (member.key() != "int" && member.key() != "string") {
      throw UntrustedFile("unknown section " + jsonQuoted(member.key()));
    }
  }
  Entries entries;
  for (const auto& [key, value] : sectionOf(root, "int").items()) {
    entries.emplace(key, decodeInt(key, value));
  }
  for (const auto& [key, value] : sectionOf(root, "string").items()) {
    if (!value.is_string()) {
      throw UntrustedFile("string " + jsonQuoted(key) + " is not a string");
    }
    if (!entries.emplace(key, value.get<std::string>()).second) {
      throw UntrustedFile("key " + jsonQuoted(key) + " is in both sections");
    }
  }
  return entries;
}

/// Invalid UTF-8 is saved as U+FFFD rather than failing the whole write.
std::string encode(const Entries& entries) {
  json root = {{"int", json::object()}, {"string", json::object()}};
  for (const auto& [key, value] : entries) {
    if (const auto* number = std::get_if<int32_t>(&value)) {
      root["int"][key] = *number;
    } else {
      root["string"][key] = std::get<std::string>(value);
    }
  }
  return root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace

JsonFilePreferences::JsonFilePreferences(fs::path file, BeforeReplaceHook beforeReplace)
    : file_(std::move(file)), beforeReplace_(std::move(beforeReplace)) {
  load();
}

JsonFilePreferences::~JsonFilePreferences() {
  if (!hasUnsavedChanges()) {
    return;
  }
  try {
    write();
  } catch (const std::exception& error) {
    logLine(kLogModule, "could not save " + file_.string() + " on exit: " + error.what());
  }
}

int32_t JsonFilePreferences::getInt(std::string_view key, int32_t defaultValue) const {
  return values_.getInt(key, defaultValue);
}

void JsonFilePreferences::setInt(std::string_view key, int32_t value) { values_.setInt(key, value); }

std::string JsonFilePreferences::getString(std::string_view key, std::string_view defaultValue) const {
  return values_.getString(key, defaultValue);
}

void JsonFilePreferences::setString(std::string_view key, std::string_view value) {
  values_.setString(key, value);
}

bool JsonFilePreferences::hasKey(std::string_view key) const { return values_.hasKey(key); }

void JsonFilePreferences::deleteKey(std::string_view key) { values_.deleteKey(key); }

void JsonFilePreferences::deleteAll() { values_.deleteAll(); }

void JsonFilePreferences::flush() {
  const uint64_t revision = values_.revision();
  if (revision == attemptedRevision_) {
    return;
  }
  attemptedRevision_ = revision;
  if (write()) {
    savedRevision_ = revision;
  }
}

bool JsonFilePreferences::hasUnsavedChanges() const { return values_.revision() != savedRevision_; }

const fs::path& JsonFilePreferences::file() const { return file_; }

void JsonFilePreferences::load() {
  removeAbandonedTemporaries(file_);
  // Read as content is: a folder or a FIFO in its place is refused at once, never waited on.
  ContentFile opened = ContentFile::open(file_);
  std::string text;
  if (!opened.isOpen() || !opened.readAll(text)) {
    if (!opened.missing()) {
      logLine(kLogModule, "could not load preferences: " + file_.string() + " " + opened.problem() +
                              "; using defaults and leaving the file as it is until a value changes");
    }
    return;
  }
  try {
    values_ = MemoryPreferences(decode(text));
  } catch (const UntrustedFile& error) {
    setAside(error.what());
  }
}

void JsonFilePreferences::setAside(std::string_view reason) {
  const fs::path aside = corruptNameFor(file_);
  std::error_code error;
  fs::rename(file_, aside, error);
  std::string line = file_.string() + " is not trusted (" + std::string(reason) + "); ";
  line += error ? "could not move it aside: " + error.message() : "moved it to " + aside.string();
  logLine(kLogModule, line + "; using defaults");
}

// Each write has a temporary file of its own, so two games writing at once never write into
// the same file; the one renamed last wins whole. Its lock is let go only after the rename.
bool JsonFilePreferences::write() {
  fs::path temporary;
  std::optional<FileDescriptor> handle;
  try {
    createFolder(folderOf(file_));
    handle.emplace(createLockedTemporary(file_, temporary));
    writeSynced(*handle, temporary, encode(values_.entries()));
  } catch (const std::system_error& error) {
    return writeFailed(temporary, error.what());
  }
  if (beforeReplace_) {
    beforeReplace_(temporary);
  }
  try {
    replaceFile(temporary, file_);
  } catch (const std::system_error& error) {
    return writeFailed(temporary, error.what());
  }
  return true;
}

bool JsonFilePreferences::writeFailed(const fs::path& temporaryFile, std::string_view error) {
  std::error_code ignored;
  if (!temporaryFile.empty()) fs::remove(temporaryFile, ignored);
  logLine(kLogModule, "could not save " + file_.string() + ": " + std::string(error) +
                          "; the values are kept in memory only");
  return false;
}

}  // namespace engine
