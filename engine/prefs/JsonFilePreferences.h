#pragma once
/// Preferences saved to a JSON file that is replaced atomically on every write.
///
/// File format, always written with both sections, keys sorted:
///
///     {
///       "int": { "audio.volume": 80 },
///       "string": { "language": "en" }
///     }
///
/// Reading accepts a missing section, but nothing else: a file that does not
/// parse, has another top-level member, a non-integer or out-of-range int, a
/// non-string string, or a key in both sections is not trusted. Such a file is
/// renamed to "<name>.corrupt-<UTC YYYYMMDDTHHMMSSZ>" (never deleted), one line
/// is logged, and the store starts from defaults.
///
/// A file that exists but cannot be read (e.g. permissions), or that is not a
/// regular file (a folder, a FIFO: never waited on), is logged once and
/// left as it is; the store starts from defaults and writes nothing until a
/// value changes, after which the next flush replaces the file.
///
/// Each write goes to a new "<name>.tmp-<pid>-<n>" in the same folder, which is
/// locked, synced to disk and then renamed over the file, so a crash leaves
/// either the old or the new file complete, and two games writing at once each
/// write a whole file (the one renamed last stays). A leftover temporary file
/// that no store holds locked (a crashed write's) is removed at load. A failed
/// write logs one line and keeps the values in memory; it is tried again at the
/// first flush after a further change, and by the destructor.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/prefs/MemoryPreferences.h"
#include "engine/prefs/Preferences.h"

namespace engine {

/// Preferences loaded from and saved to one JSON file.
class JsonFilePreferences final : public Preferences {
 public:
  /// Test seam: runs once per write, after its temporary file is complete and
  /// synced and before it replaces the file. A std::exception thrown from it leaves
  /// flush() as a crash would: the temporary file stays, the file is untouched.
  using BeforeReplaceHook = std::function<void(const std::filesystem::path& temporaryFile)>;

  /// Loads file, or starts from defaults when it is missing, unreadable or not trusted.
  explicit JsonFilePreferences(std::filesystem::path file, BeforeReplaceHook beforeReplace = {});
  /// Writes any unsaved change; a failure is logged, never thrown.
  ~JsonFilePreferences() override;
  JsonFilePreferences(const JsonFilePreferences&) = delete;
  JsonFilePreferences& operator=(const JsonFilePreferences&) = delete;

  /// The int under key, or defaultValue when absent or a string.
  int32_t getInt(std::string_view key, int32_t defaultValue = 0) const override;
  /// Stores an int under key, replacing any value there.
  void setInt(std::string_view key, int32_t value) override;
  /// The string under key, or defaultValue when absent or an int.
  std::string getString(std::string_view key, std::string_view defaultValue = "") const override;
  /// Stores a string under key, replacing any value there.
  void setString(std::string_view key, std::string_view value) override;
  /// Whether key holds a value of either kind.
  bool hasKey(std::string_view key) const override;
  /// Removes key; does nothing when it is absent.
  void deleteKey(std::string_view key) override;
  /// Removes every key.
  void deleteAll() override;
  /// Writes the file when values changed since the last attempt; failures are logged.
  void flush() override;

  /// Whether some change has not reached the file, e.g. after a failed write.
  bool hasUnsavedChanges() const;
  /// The file this store reads and writes.
  const std::filesystem::path& file() const;
  /// Every key with its value.
  const MemoryPreferences::Entries& entries() const { return values_.entries(); }

 private:
  void load();
  void setAside(std::string_view reason);
  bool write();
  bool writeFailed(const std::filesystem::path& temporaryFile, std::string_view error);

  std::filesystem::path file_;
  BeforeReplaceHook beforeReplace_;
  MemoryPreferences values_;
  uint64_t attemptedRevision_ = 0;
  uint64_t savedRevision_ = 0;
};

}  // namespace engine
