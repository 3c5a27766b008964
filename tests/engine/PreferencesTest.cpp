/*
 * Checks two preference stores, one in memory and one backed by a JSON file, first against a
 * shared contract and then the file store alone. File tests work in a private temporary folder and
 * usually close one store, by scope or temporary, before opening another on the same path, so that
 * values must travel through the file. A hook passed to the file store runs between writing the
 * temporary file and replacing the real one, which lets tests count writes, fail them or
 * interleave them. The last groups cover damaged files and how the default path follows the
 * environment.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <regex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/JsonFilePreferences.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesPath.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OddFiles.h"

namespace {

namespace fs = std::filesystem;
using engine::JsonFilePreferences;
using engine::MemoryPreferences;
using engine::Preferences;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing_support::LogCapture;
using testing_support::OddFile;

// Reads the bytes unchanged. A file that can't be opened gives an empty string, not an error.
std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates missing parent folders and replaces any earlier content. The stream is a temporary, so
// the file is closed, and its data handed over, before the function returns.
void writeText(const fs::path& path, std::string_view text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The pattern must match the whole file name, so a prefix search needs a trailing ".*". Subfolders
// aren't entered, the order is unspecified, and a missing folder throws.
std::vector<fs::path> filesNamedLike(const fs::path& folder, const std::regex& pattern) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (std::regex_match(entry.path().filename().string(), pattern)) {
      found.push_back(entry.path());
    }
  }
  return found;
}

/// A fresh folder under the system temporary folder, removed with its contents.
class TempFolder {
 public:
  // The process id and a random number together keep test processes that run side by side out of
  // each other's folders.
  TempFolder()
      : path_(fs::temp_directory_path() /
              ("brekka-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device()()))) {
    fs::create_directories(path_);
  }
  ~TempFolder() {
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  // A copy would delete the same folder a second time, possibly while the other object still uses
  // it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

/// A temporary folder whose "brekka" subfolder does not exist yet, with log capture.
class PreferencesFileTest : public ::testing::Test {
 protected:
  // Only names the path. Leaving the folder uncreated lets tests see when the store makes it.
  fs::path folder() const { return temp_.path() / "brekka"; }
  fs::path file() const { return folder() / "preferences.json"; }

  LogCapture log_;

 private:
  TempFolder temp_;
};

// Picks the setter by the type the variant holds; anything that isn't an int32_t must be a string,
// or std::get throws.
void store(Preferences& prefs, const std::string& key, const MemoryPreferences::Value& value) {
  if (const auto* number = std::get_if<int32_t>(&value)) {
    prefs.setInt(key, *number);
  } else {
    prefs.setString(key, std::get<std::string>(value));
  }
}

void expectHolds(const Preferences& prefs, const std::string& key, const MemoryPreferences::Value& value) {
  SCOPED_TRACE("key " + key);
  if (const auto* number = std::get_if<int32_t>(&value)) {
    // The default is chosen to differ from the expected number: 1 when 0 is expected, 0 otherwise.
    // A missing key therefore can't pass as a stored value.
    EXPECT_EQ(prefs.getInt(key, *number == 0 ? 1 : 0), *number);
  } else {
    EXPECT_EQ(prefs.getString(key, "default"), std::get<std::string>(value));
  }
}

// Behaviour shared by every store, run against each of them.

enum class StoreKind { Memory, JsonFile };

// Takes the temporary folder from the file fixture and the store kind from the parameter, so each
// contract test runs once per store.
class PreferencesContractTest : public PreferencesFileTest, public ::testing::WithParamInterface<StoreKind> {
 protected:
  PreferencesContractTest() {
    if (GetParam() == StoreKind::Memory) {
      store_ = std::make_unique<MemoryPreferences>();
    } else {
      store_ = std::make_unique<JsonFilePreferences>(file());
    }
  }
  Preferences& prefs() { return *store_; }

 private:
  // Declared in the derived class, so it is destroyed before the base's temporary folder. The file
  // store may still save in its destructor, and the folder must exist until then.
  std::unique_ptr<Preferences> store_;
};

TEST_P(PreferencesContractTest, AbsentKeyGivesTheDefault) {
  EXPECT_FALSE(prefs().hasKey("missing"));
  EXPECT_EQ(prefs().getInt("missing"), 0);
  EXPECT_EQ(prefs().getInt("missing", 7), 7);
  EXPECT_EQ(prefs().getString("missing"), "");
  EXPECT_EQ(prefs().getString("missing", "fallback"), "fallback");
}

TEST_P(PreferencesContractTest, KeyOfTheOtherKindGivesTheDefaultAndSetReplacesTheKind) {
  // A key holds one value of one kind. Reading it as the other kind gives the default without
  // converting, and setting the other kind drops the old value, so getInt then falls back to 9.
  prefs().setInt("slot", 5);
  EXPECT_EQ(prefs().getString("slot", "fallback"), "fallback");
  prefs().setString("slot", "five");
  EXPECT_EQ(prefs().getInt("slot", 9), 9);
  EXPECT_EQ(prefs().getString("slot"), "five");
  EXPECT_TRUE(prefs().hasKey("slot"));
}

TEST_P(PreferencesContractTest, KeysAreCaseSensitive) {
  prefs().setInt("Volume", 1);
  prefs().setInt("volume", 2);
  EXPECT_EQ(prefs().getInt("Volume"), 1);
  EXPECT_EQ(prefs().getInt("volume"), 2);
  EXPECT_FALSE(prefs().hasKey("VOLUME"));
}

TEST_P(PreferencesContractTest, DeleteKeyAndDeleteAll) {
  prefs().setInt("a", 1);
  prefs().setString("b", "two");
  prefs().deleteKey("a");
  // Deleting a key that was never set is allowed and leaves the others alone.
  prefs().deleteKey("never-set");
  EXPECT_FALSE(prefs().hasKey("a"));
  EXPECT_EQ(prefs().getString("b"), "two");
  prefs().deleteAll();
  EXPECT_FALSE(prefs().hasKey("b"));
}

INSTANTIATE_TEST_SUITE_P(PreferencesStores, PreferencesContractTest,
                         ::testing::Values(StoreKind::Memory, StoreKind::JsonFile),
                         [](const auto& info) { return info.param == StoreKind::Memory ? "Memory" : "JsonFile"; });

// The file store: persistence, writes and crashes.

using PreferencesJsonFileTest = PreferencesFileTest;

TEST_F(PreferencesJsonFileTest, ValuesSurviveAFreshStoreOnTheSameFile) {
  // Edge values for both kinds, including an empty key. The string with an embedded NUL passes its
  // length of 3, because building it from the literal alone would stop after "a".
  const std::vector<std::pair<std::string, MemoryPreferences::Value>> samples = {
      {"int.min", INT32_MIN},
      {"int.max", INT32_MAX},
      {"int.zero", 0},
      {"int.negative", -1},
      {"string.empty", std::string()},
      {"string.unicode", std::string("Brekka \u2014 \u16a0 \u96ea \U0001F56F")},
      {"string.quotes", std::string(R"(say "hi" \ 'there')")},
      {"string.control", std::string("line\nbreak\ttab")},
      {"string.nul", std::string("a\0b", 3)},
      {"key with spaces and \u00fcml\u00e4uts", 1},
      {"", std::string("empty key")},
  };
  {
    JsonFilePreferences prefs(file());
    for (const auto& [key, value] : samples) {
      store(prefs, key, value);
    }
    prefs.flush();
    EXPECT_FALSE(prefs.hasUnsavedChanges());
  }
  // Opened after the first store is gone, so each value can only come from the file.
  JsonFilePreferences fresh(file());
  for (const auto& [key, value] : samples) {
    expectHolds(fresh, key, value);
  }
  EXPECT_THAT(log_.lines(), IsEmpty());
}

TEST_F(PreferencesJsonFileTest, WritesBothSectionsAsPlainJson) {
  {
    JsonFilePreferences prefs(file());
    prefs.setInt("audio.volume", 80);
    prefs.setString("language", "en");
  }
  const auto expected = nlohmann::json::parse(R"({"int": {"audio.volume": 80}, "string": {"language": "en"}})");
  // Compares parsed documents, so whitespace and key order in the file don't matter.
  EXPECT_EQ(nlohmann::json::parse(readText(file())), expected);
}

TEST_F(PreferencesJsonFileTest, DestructorSavesUnflushedChanges) {
  { JsonFilePreferences(file()).setInt("checkpoint", 3); }
  // The store above was a temporary, destroyed at the end of its statement, so its destructor has
  // already written the value without a flush.
  EXPECT_EQ(JsonFilePreferences(file()).getInt("checkpoint"), 3);
}

TEST_F(PreferencesJsonFileTest, DeletesArePersisted) {
  {
    // Each block closes its store before the next one opens, so both deleteKey and deleteAll have
    // to reach the file through the destructor.
    JsonFilePreferences prefs(file());
    prefs.setInt("a", 1);
    prefs.setString("b", "two");
  }
  { JsonFilePreferences(file()).deleteKey("a"); }
  {
    JsonFilePreferences prefs(file());
    EXPECT_FALSE(prefs.hasKey("a"));
    EXPECT_EQ(prefs.getString("b"), "two");
    prefs.deleteAll();
  }
  EXPECT_FALSE(JsonFilePreferences(file()).hasKey("b"));
}

TEST_F(PreferencesJsonFileTest, SeveralSetsThenOneFlushWriteOnce) {
  int writes = 0;
  // The hook runs once per write, which makes it a write counter.
  JsonFilePreferences prefs(file(), [&writes](const fs::path&) { ++writes; });
  prefs.setInt("a", 1);
  prefs.setInt("b", 2);
  prefs.setString("c", "three");
  EXPECT_EQ(writes, 0);
  prefs.flush();
  EXPECT_EQ(writes, 1);
  prefs.flush();
  // Setting the value a key already holds doesn't count as a change, so the flush below has
  // nothing to write. Setting 4 in place of 1 later does.
  prefs.setInt("a", 1);
  prefs.flush();
  EXPECT_EQ(writes, 1) << "nothing changed, so nothing is written";
  prefs.setInt("a", 4);
  prefs.flush();
  EXPECT_EQ(writes, 2);
}

TEST_F(PreferencesJsonFileTest, NothingIsWrittenUntilAValueChanges) {
  {
    JsonFilePreferences prefs(file());
    // Reading with a default doesn't store that default, and deleting from an empty store changes
    // nothing. Neither flush nor the destructor then creates even the folder.
    prefs.getInt("volume", 80);
    prefs.deleteKey("volume");
    prefs.deleteAll();
    prefs.flush();
  }
  EXPECT_FALSE(fs::exists(folder()));
}

// A type of its own, so that EXPECT_THROW can't be satisfied by some other runtime error.
struct SimulatedCrash : std::runtime_error {
  SimulatedCrash() : std::runtime_error("simulated crash") {}
};

TEST_F(PreferencesJsonFileTest, CrashDuringAWriteLeavesThePreviousFileReadable) {
  { JsonFilePreferences(file()).setInt("checkpoint", 3); }
  const std::string previous = readText(file());
  {
    // Leaves the temporary file half written, as a crash part-way through would.
    JsonFilePreferences crashing(file(), [](const fs::path& temporary) {
      fs::resize_file(temporary, fs::file_size(temporary) / 2);
      throw SimulatedCrash();
    });
    crashing.setInt("checkpoint", 4);
    // The hook's exception passes through flush before the temporary file has replaced the real
    // one, so the old content is still in place. The change stays unsaved, the destructor tries
    // once more, and that second exception must not leave the destructor or the program would
    // terminate.
    EXPECT_THROW(crashing.flush(), SimulatedCrash);
    EXPECT_EQ(readText(file()), previous);
  }
  const auto leftovers = filesNamedLike(folder(), std::regex(R"(preferences\.json\.tmp.*)"));
  ASSERT_FALSE(leftovers.empty()) << "the flush and the destructor's retry each leave one";
  // Drops whatever the failed writes logged, so the last check covers only the load that follows.
  log_.clear();
  JsonFilePreferences fresh(file());
  EXPECT_EQ(fresh.getInt("checkpoint"), 3);
  for (const fs::path& leftover : leftovers) {
    EXPECT_FALSE(fs::exists(leftover)) << "a crashed write's temporary file goes at load";
  }
  EXPECT_THAT(log_.lines(), IsEmpty());
}

// Two games sharing the store: each write has a temporary file of its own, which a store
// loading meanwhile leaves alone, so both writes land whole and the last one stays.
TEST_F(PreferencesJsonFileTest, TwoStoresWritingAtOnceEachWriteAWholeFile) {
  std::vector<fs::path> temporaries;
  auto note = [&temporaries](const fs::path& temporary) { temporaries.push_back(temporary); };
  // Declared before the store whose hook uses it, so it also outlives that store.
  JsonFilePreferences other(file(), note);
  // Runs inside first's flush, when its temporary file holds 80 but isn't in place yet. The other
  // store then saves 20, and a third store loads 20. When the hook returns, first puts its own
  // file in place, and 80 is the final value.
  JsonFilePreferences first(file(), [&](const fs::path& temporary) {
    note(temporary);
    const std::string written = readText(temporary);
    other.setInt("volume", 20);
    other.flush();
    JsonFilePreferences starting(file());
    EXPECT_EQ(starting.getInt("volume"), 20);
    EXPECT_EQ(readText(temporary), written) << "neither the other write nor a load touches it";
  });
  first.setInt("volume", 80);
  first.flush();

  EXPECT_THAT(log_.lines(), IsEmpty());
  EXPECT_FALSE(first.hasUnsavedChanges());
  EXPECT_FALSE(other.hasUnsavedChanges());
  // One path from each writing store. The store that only loads has no hook and writes nothing.
  ASSERT_EQ(temporaries.size(), 2U);
  EXPECT_NE(temporaries[0], temporaries[1]);
  EXPECT_EQ(temporaries[0].parent_path(), folder());
  EXPECT_TRUE(nlohmann::json::accept(readText(file())));
  EXPECT_EQ(JsonFilePreferences(file()).getInt("volume"), 80);
  EXPECT_THAT(filesNamedLike(folder(), std::regex(R"(preferences\.json\.tmp.*)")), IsEmpty());
}

TEST_F(PreferencesJsonFileTest, FailedWriteIsLoggedAndKeepsTheValues) {
  // Created while the folder is still absent, so loading logs nothing and the one line expected
  // below comes from the save.
  JsonFilePreferences prefs(file());
  writeText(folder(), "a plain file where the folder should be");
  prefs.setInt("volume", 80);
  prefs.flush();
  EXPECT_THAT(log_.lines(), ElementsAre(AllOf(HasSubstr("could not save"), HasSubstr(file().string()))));
  EXPECT_EQ(prefs.getInt("volume"), 80);
  EXPECT_TRUE(prefs.hasUnsavedChanges());
  // The change is still marked unsaved, yet a failed write isn't repeated on each flush. That
  // keeps a lasting failure from filling the log.
  prefs.flush();
  EXPECT_EQ(log_.lines().size(), 1U) << "no new attempt without a new change";

  fs::remove(folder());
  // Must differ from 80: the store already holds 80, and setting it again would be no change and
  // so start no new attempt.
  prefs.setInt("volume", 81);
  prefs.flush();
  EXPECT_FALSE(prefs.hasUnsavedChanges());
  EXPECT_EQ(log_.lines().size(), 1U);
  EXPECT_EQ(JsonFilePreferences(file()).getInt("volume"), 81);
}

TEST_F(PreferencesJsonFileTest, UnreadableFileIsKeptUntilAValueChanges) {
  if (::geteuid() == 0) {
    GTEST_SKIP() << "permissions do not stop root from reading";
  }
  writeText(file(), R"({"int": {"volume": 80}})");
  fs::permissions(file(), fs::perms::none);
  {
    JsonFilePreferences prefs(file());
    EXPECT_THAT(log_.lines(), ElementsAre(AllOf(HasSubstr(file().string()), HasSubstr("Permission denied"))));
    EXPECT_FALSE(prefs.hasKey("volume"));
  }
  // Read access is given back only so the test can see that the closed store left the content
  // alone; it is taken away again before the next store opens.
  fs::permissions(file(), fs::perms::owner_read);
  EXPECT_EQ(readText(file()), R"({"int": {"volume": 80}})");
  fs::permissions(file(), fs::perms::none);
  { JsonFilePreferences(file()).setInt("volume", 60); }
  // Succeeds although the old file had no permissions, because the write puts a new file in its
  // place. Replacing a file needs write access to the folder, not to the file.
  EXPECT_EQ(JsonFilePreferences(file()).getInt("volume"), 60);
}

TEST_F(PreferencesJsonFileTest, FolderOrFifoInPlaceOfTheFileIsLoggedAndLeftAlone) {
  for (OddFile odd : {OddFile::Folder, OddFile::Fifo}) {
    SCOPED_TRACE(odd == OddFile::Folder ? "folder" : "FIFO");
    log_.clear();
    testing_support::putOddFile(file(), odd);
    // Opening a FIFO for reading normally blocks until a writer appears, so the load runs through
    // this helper to keep a regression from hanging the test.
    bool empty = testing_support::withoutWaitingOn(file(), [this] { return !JsonFilePreferences(file()).hasKey("k"); });
    EXPECT_TRUE(empty);
    EXPECT_THAT(log_.lines(), ElementsAre(AllOf(HasSubstr(file().string()), HasSubstr("is not a regular file"))));
    EXPECT_FALSE(fs::is_regular_file(file()));
    // Clears the path for the next round. fs::remove deletes a folder only if it is empty.
    fs::remove(file());
  }
}

TEST_F(PreferencesJsonFileTest, SettingAsideNeverReplacesAnEarlierCorruptFile) {
  // Each round's store sets its file aside. The rounds can fall within one second and share a
  // timestamp, so the names need something more to stay distinct, and the pattern below accepts
  // any ending.
  for (const char* content : {"first", "second", "third"}) {
    writeText(file(), content);
    JsonFilePreferences prefs(file());
  }
  std::vector<std::string> contents;
  for (const auto& aside : filesNamedLike(folder(), std::regex(R"(preferences\.json\.corrupt-.*)"))) {
    contents.push_back(readText(aside));
  }
  EXPECT_THAT(contents, ::testing::UnorderedElementsAre("first", "second", "third"));
}

// Files that must not be trusted.

struct CorruptCase {
  const char* name;
  // A std::string because one case is built at run time, with 100000 brackets each way.
  std::string content;
  // Text that must appear within the log line, not the whole line.
  const char* reason;
};

// gtest finds this by argument-dependent lookup and prints the short name in place of the full
// content.
void PrintTo(const CorruptCase& corrupt, std::ostream* out) { *out << corrupt.name; }

class PreferencesCorruptFileTest : public PreferencesFileTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(PreferencesCorruptFileTest, IsSetAsideWithOneLogLineAndDefaults) {
  writeText(file(), GetParam().content);
  {
    JsonFilePreferences prefs(file());
    // The keys that the cases use. One bad entry rejects the whole file, so even a key with a
    // valid value must be absent.
    for (const char* key : {"volume", "language", "k"}) {
      EXPECT_FALSE(prefs.hasKey(key)) << key;
    }
  }
  // Matches date and time as 8 digits, T, 6 digits and Z with nothing after, the form used when no
  // earlier file has that name.
  const auto aside = filesNamedLike(folder(), std::regex(R"(preferences\.json\.corrupt-\d{8}T\d{6}Z)"));
  ASSERT_EQ(aside.size(), 1U);
  EXPECT_EQ(readText(aside.front()), GetParam().content);
  EXPECT_FALSE(fs::exists(file())) << "nothing changed, so no new file";
  EXPECT_THAT(log_.lines(), ElementsAre(AllOf(HasSubstr(file().string()), HasSubstr(GetParam().reason),
                                               HasSubstr(aside.front().string()))));
}

// The range cases sit one step outside int32_t: 2147483648 is its maximum plus 1, and -2147483649
// its minimum minus 1. 1e999 doesn't fit a double, so the parser itself refuses it. The deeply
// nested case would exhaust the stack of code that recurses once per level; here it must end in
// the ordinary section error.
INSTANTIATE_TEST_SUITE_P(
    PreferencesCorruptFiles, PreferencesCorruptFileTest,
    ::testing::Values(
        CorruptCase{"NotJson", "volume=80", "not valid JSON"},
        CorruptCase{"Empty", "", "not valid JSON"},
        CorruptCase{"NumberBeyondAnyType", R"({"int": {"volume": 1e999}})", "not valid JSON"},
        CorruptCase{"Truncated", R"({"int": {"volume": 8)", "not valid JSON"},
        CorruptCase{"TopLevelArray", "[1, 2]", "top level is not an object"},
        CorruptCase{"UnknownSection", R"({"float": {}})", R"(unknown section "float")"},
        CorruptCase{"SectionNotAnObject", R"({"int": [1]})", R"(section "int" is not an object)"},
        CorruptCase{"StringInIntSection", R"({"int": {"volume": "80"}})", R"(int "volume" is not an integer)"},
        CorruptCase{"FractionInIntSection", R"({"int": {"volume": 0.5}})", R"(int "volume" is not an integer)"},
        CorruptCase{"IntAboveRange", R"({"int": {"volume": 2147483648}})", R"(int "volume" is out of 32-bit range)"},
        CorruptCase{"IntBelowRange", R"({"int": {"volume": -2147483649}})", R"(int "volume" is out of 32-bit range)"},
        CorruptCase{"NumberInStringSection", R"({"string": {"language": 7}})", R"(string "language" is not a string)"},
        CorruptCase{"KeyInBothSections", R"({"int": {"k": 1}, "string": {"k": "v"}})", R"(key "k" is in both sections)"},
        CorruptCase{"NestedFarTooDeep", R"({"int": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
                    R"(section "int" is not an object)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the file lives.

/// Sets or unsets an environment variable for one scope.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      // Copies the text, since the pointer from getenv may become invalid once the variable is
      // changed.
      old_ = old;
    }
    apply(value);
  }
  // Puts the old value back, or unsets the variable if it wasn't set before.
  ~ScopedEnvironment() { apply(old_); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  void apply(const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name_, value->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // Kept as a bare pointer, so the name must outlive this object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

struct PathCase {
  const char* name;
  // nullopt leaves the variable unset, while "" sets it to an empty value. The two are separate
  // cases.
  std::optional<std::string> configHome;
  std::optional<std::string> home;
  fs::path expected;
};

void PrintTo(const PathCase& path, std::ostream* out) { *out << path.name; }

class PreferencesPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PreferencesPathTest, FollowsTheConfigFolderRules) {
  // Both variables are set before the path is computed, so the result doesn't depend on the
  // machine's own environment.
  const ScopedEnvironment configHome("XDG_CONFIG_HOME", GetParam().configHome);
  const ScopedEnvironment home("HOME", GetParam().home);
  EXPECT_EQ(engine::defaultPreferencesFile("brekka"), GetParam().expected);
}

// An absolute XDG_CONFIG_HOME wins; a relative or empty one is skipped in favour of .config under
// HOME. With "cfg" and "/home/p" the result lies under /home/p/.config. If HOME is relative or
// unset too, the path is relative to the working directory.
INSTANTIATE_TEST_SUITE_P(
    PreferencesPaths, PreferencesPathTest,
    ::testing::Values(
        PathCase{"ConfigHomeSet", "/cfg", "/home/p", "/cfg/brekka/preferences.json"},
        PathCase{"RelativeConfigHomeIgnored", "cfg", "/home/p", "/home/p/.config/brekka/preferences.json"},
        PathCase{"EmptyConfigHomeIgnored", "", "/home/p", "/home/p/.config/brekka/preferences.json"},
        PathCase{"HomeFallback", std::nullopt, "/home/p", "/home/p/.config/brekka/preferences.json"},
        PathCase{"RelativeHomeIgnored", std::nullopt, "p", "brekka/preferences.json"},
        PathCase{"NeitherSet", std::nullopt, std::nullopt, "brekka/preferences.json"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PreferencesPathRulesTest, RejectsAppIdsThatAreNotAPlainFolderName) {
  // The id becomes one folder name, so separators are refused, as is ".." anywhere, even inside
  // "a..b".
  for (const std::string appId : {"", ".", "..", "a/b", "/brekka", "../brekka", "brekka/..", "a..b"}) {
    EXPECT_THROW(engine::defaultPreferencesFile(appId), std::invalid_argument) << '"' << appId << '"';
  }
  // The length is passed so that the NUL is part of the id; C path functions would stop there and
  // see only "a".
  EXPECT_THROW(engine::defaultPreferencesFile(std::string("a\0b", 3)), std::invalid_argument);
}

}  // namespace
