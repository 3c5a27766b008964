#pragma once
// Test fixture: a temporary content folder with scene and template files written by the test.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace testing_support {

/// A fresh folder under the system temp folder, removed when the fixture goes.
class ContentFolder {
 public:
  ContentFolder() {
    std::random_device seed;
    root_ = std::filesystem::temp_directory_path() /
            ("brekka-content-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(root_ / "scenes");
    std::filesystem::create_directories(root_ / "templates");
  }
  ~ContentFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  ContentFolder(const ContentFolder&) = delete;
  ContentFolder& operator=(const ContentFolder&) = delete;

  const std::filesystem::path& root() const { return root_; }
  /// Writes `text` to a file below the root.
  void write(const std::string& relative, const std::string& text) const {
    std::filesystem::path path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  /// Writes scenes/build.json listing `scenes`.
  void buildList(const std::vector<std::string>& scenes) const {
    std::string list;
    for (const auto& s : scenes) list += (list.empty() ? "\"" : ", \"") + s + "\"";
    write("scenes/build.json", "{\"scenes\": [" + list + "]}");
  }
  void scene(const std::string& name, const std::string& text) const {
    write("scenes/" + name + ".json", text);
  }
  void templateFile(const std::string& name, const std::string& text) const {
    write("templates/" + name + ".json", text);
  }

 private:
  std::filesystem::path root_;
};

}  // namespace testing_support
