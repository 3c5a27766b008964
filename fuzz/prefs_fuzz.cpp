// libFuzzer target: a preferences file of arbitrary bytes is loaded by the real store.
// It must be trusted or set aside without a crash or leak. A trusted file's values must survive
// a write and a fresh load unchanged, and a set-aside file must keep its bytes.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/JsonFilePreferences.h"

namespace {
namespace fs = std::filesystem;

void quiet(std::string_view) {}

const fs::path& folder() {
  static const fs::path path =
      fs::temp_directory_path() / ("brekka-prefs-fuzz-" + std::to_string(::getpid()));
  return path;
}

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The one file in the folder besides the store's own, or an empty path.
fs::path setAsideFile() {
  for (const auto& entry : fs::directory_iterator(folder())) {
    if (entry.path().filename().string().starts_with("preferences.json.corrupt-")) return entry.path();
  }
  return {};
}

// Every value of a trusted file reads back from the store as the file has it.
void expectValuesOf(const std::string& bytes, const engine::Preferences& prefs) {
  const nlohmann::json root = nlohmann::json::parse(bytes, nullptr, false);
  if (root.is_discarded()) std::abort();
  if (auto ints = root.find("int"); ints != root.end()) {
    for (const auto& [key, value] : ints->items()) {
      if (prefs.getInt(key, 1) != value.get<int>() || prefs.getInt(key, 2) != value.get<int>()) std::abort();
    }
  }
  if (auto strings = root.find("string"); strings != root.end()) {
    for (const auto& [key, value] : strings->items()) {
      if (prefs.getString(key, "\x01") != value.get<std::string>()) std::abort();
    }
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::setLogSink(quiet);
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::error_code ignored;
  fs::remove_all(folder(), ignored);
  fs::create_directories(folder());
  const fs::path file = folder() / "preferences.json";
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(size));

  {
    engine::JsonFilePreferences prefs(file);
    if (!fs::exists(file)) {
      // Not trusted: moved aside whole, and the store starts empty.
      if (readText(setAsideFile()) != bytes) std::abort();
      if (prefs.hasKey("")) std::abort();
      return 0;
    }
    expectValuesOf(bytes, prefs);
    prefs.setString("fuzz.marker", "kept");
    prefs.flush();
    if (prefs.hasUnsavedChanges()) std::abort();
  }
  engine::JsonFilePreferences again(file);
  if (!fs::exists(file) || again.getString("fuzz.marker") != "kept") std::abort();
  if (bytes.find("fuzz.marker") == std::string::npos) expectValuesOf(bytes, again);
  return 0;
}
