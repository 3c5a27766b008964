#pragma once
// Baked navigation meshes on disk, so that loading a scene again does not bake again.
//
// One file per cache key, "navmesh-<key>.bin", where the key hashes the bake's inputs (geometry,
// bake settings, this file format, the tile cache's layer format). A file is used only when every
// check passes: its size, magic, format version, key, payload length and checksum, then every
// count and layer header read from it, and no read goes past the end of the bytes. Anything else
// is reported as unusable and the caller bakes anew and overwrites it. Files are written to a
// temporary name, flushed to disk and renamed over the old one, so a crash never leaves half a
// file under the real name. Numbers are stored in the machine's own byte order: a cache belongs
// to one machine.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavSettings.h"
#include "engine/nav/NavTiles.h"

namespace engine {

/// The cache folder of baked meshes; NavigationWorld::bake reads and writes it.
class NavCache {
 public:
  /// Bumped whenever the file layout or what the key covers changes.
  static constexpr std::uint32_t kFormatVersion = 1;

  /// What a load found.
  struct Loaded {
    std::optional<NavTiles> tiles;  ///< the stored bake, when the file was usable
    std::string problem;            ///< why the file is unusable; empty when missing or usable
  };

  /// A cache in `folder`; an empty folder is a cache that holds nothing and stores nothing.
  explicit NavCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// False for a cache without a folder.
  bool enabled() const { return !folder_.empty(); }
  /// The file that holds the bake of `key`.
  std::filesystem::path fileFor(std::uint64_t key) const;
  /// Reads the bake stored under `key`.
  Loaded load(std::uint64_t key) const;
  /// Writes the bake under `key` atomically; returns what went wrong, empty on success.
  std::string store(std::uint64_t key, const NavTiles& tiles) const;

  /// The cache key of a bake of `geometry` with `settings`.
  static std::uint64_t keyOf(const NavGeometry& geometry, const NavSettings& settings);
  /// The file's bytes for a bake.
  static std::string encode(std::uint64_t key, const NavTiles& tiles);
  /// The bake in `bytes`, checked as described above; `key` is the key the caller expects.
  static Loaded decode(std::string_view bytes, std::uint64_t key);

 private:
  std::filesystem::path folder_;
};

}  // namespace engine
