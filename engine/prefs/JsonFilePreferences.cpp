#include "engine/prefs/JsonFilePreferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>
#include <utility>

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
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  /// Closes now and reports the result, which can carry a delayed write error.
  int close() { return ::close(std::exchange(fd_, -1)); }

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

fs::path temporaryFileFor(const fs::path& file) { return fs::path(file).concat(".tmp"); }

fs::path folderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

void writeSynced(const fs::path& path, std::string_view text) {
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (file.get() < 0) {
    throw errnoError("create", path);
  }
  while (!text.empty()) {
    const ssize_t count = ::write(file.get(), text.data(), text.size());
    if (count >= 0) {
      text.remove_prefix(static_cast<size_t>(count));
    } else if (errno != EINTR) {
      throw errnoError("write", path);
    }
  }
  if (::fsync(file.get()) != 0) {
    throw errnoError("sync", path);
  }
  if (file.close() != 0) {
    throw errnoError("close", path);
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
  std::error_code ignored;
  fs::remove(temporaryFileFor(file_), ignored);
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

bool JsonFilePreferences::write() {
  const fs::path temporary = temporaryFileFor(file_);
  try {
    createFolder(folderOf(file_));
    writeSynced(temporary, encode(values_.entries()));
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
  fs::remove(temporaryFile, ignored);
  logLine(kLogModule, "could not save " + file_.string() + ": " + std::string(error) +
                          "; the values are kept in memory only");
  return false;
}

}  // namespace engine
