#include "engine/assets/ImageFile.h"

#include <system_error>

namespace engine {

std::filesystem::path ImageFile::findFile(const std::filesystem::path& folder, std::string_view name,
                                          std::string_view kind, std::string& error) {
  const std::string fileName(name);
  if (fileName.empty() || fileName.find_first_of("/\\") != std::string::npos || fileName == "." || fileName == "..") {
    error = "a " + std::string(kind) + " name is a file name without folders, got \"" + fileName + "\"";
    return {};
  }
  std::string looked;
  for (std::string_view extension : kExtensions) {
    std::filesystem::path file = folder / (fileName + std::string(extension));
    std::error_code ignored;
    if (std::filesystem::is_regular_file(file, ignored)) return file;
    looked += (looked.empty() ? "" : ", ") + std::string(extension);
  }
  error = "no picture file for the " + std::string(kind) + " \"" + fileName + "\" in " + folder.string() +
          " (looked for " + looked + ")";
  return {};
}

}  // namespace engine
