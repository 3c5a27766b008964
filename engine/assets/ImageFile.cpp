/*
 * Finds the picture file for a bare name by trying each extension in order and really opening the
 * candidate, so a returned path was readable at that moment.
 */
#include "engine/assets/ImageFile.h"

#include "engine/assets/ContentFile.h"

namespace engine {

std::filesystem::path ImageFile::findFile(const std::filesystem::path& folder, std::string_view name,
                                          std::string_view kind, std::string& error) {
  const std::string fileName(name);
  // Separators and dot names are refused so that the name cannot lead out of the folder.
  if (fileName.empty() || fileName.find_first_of("/\\") != std::string::npos || fileName == "." || fileName == "..") {
    error = "a " + std::string(kind) + " name is a file name without folders, got \"" + fileName + "\"";
    return {};
  }
  std::string looked;
  for (std::string_view extension : kExtensions) {
    std::filesystem::path file = folder / (fileName + std::string(extension));
    ContentFile opened = ContentFile::open(file);
    if (opened.isOpen()) return file;
    // Only a missing file moves the search on. A folder called "a.png" is reported, even if
    // "a.jpg" exists.
    if (!opened.missing()) {
      error = "the picture file " + file.string() + " of the " + std::string(kind) + " \"" + fileName + "\" " +
              opened.problem();
      return {};
    }
    looked += (looked.empty() ? "" : ", ") + std::string(extension);
  }
  error = "no picture file for the " + std::string(kind) + " \"" + fileName + "\" in " + folder.string() +
          " (looked for " + looked + ")";
  return {};
}

}  // namespace engine
