/*
 * Keeps baked navigation tiles on disk, one file for each key, where the key is a hash of what
 * went into the bake. store() encodes the tiles and puts the file in place by a rename; load()
 * reads it back and decode() checks it from the outside in: header, checksum, grid, then each
 * layer. A file that fails a check yields a reason and no tiles, so the caller can bake afresh.
 * Values are stored as raw memory, so the format follows the machine's byte order and the exact
 * struct layouts below.
 */
#include "engine/nav/NavCache.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include <lz4.h>
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

#include "engine/nav/NavHash.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Eight characters without a terminator: compare with memcmp over the size, not as a string.
constexpr char kMagic[8] = {'B', 'R', 'K', 'N', 'A', 'V', 'M', '\x1a'};
/// A cache file larger than this is not one of ours.
constexpr std::uintmax_t kMaxFileSize = 512u << 20;

struct FileHeader {
  char magic[8];
  std::uint32_t version;
  std::uint32_t reserved;
  std::uint64_t key;
  std::uint64_t payloadSize;
  std::uint64_t checksum;  // NavHash of the payload
};
// 8 + 4 + 4 + 8 + 8 + 8 bytes, so there is no padding to write out. Swapping fields of equal size
// passes this check but still changes the format, and then needs a new kFormatVersion.
static_assert(sizeof(FileHeader) == 40);

struct GridRecord {
  float origin[3];
  float cellSize, cellHeight;
  std::int32_t tileSize, borderSize, tilesX, tilesZ, maxLayersPerTile;
  float agentHeight, agentRadius, agentClimb, maxEdgeError;
  std::uint32_t layerCount;
};
// Fifteen fields of four bytes each, again without padding.
static_assert(sizeof(GridRecord) == 60);

/// Reads plain values from bytes; every read checks the bytes left first.
class Reader {
 public:
  // Keeps only a view; the bytes must outlive the reader and the pieces take() hands out.
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  template <typename T>
  bool read(T& out) {
    // memcpy rather than a cast, because layers of odd length leave later values unaligned. A
    // failed read moves nothing.
    if (left() < sizeof out) return false;
    std::memcpy(&out, bytes_.data() + at_, sizeof out);
    at_ += sizeof out;
    return true;
  }
  bool take(std::size_t size, std::string_view& out) {
    if (left() < size) return false;
    out = bytes_.substr(at_, size);
    at_ += size;
    return true;
  }
  // Cannot wrap below zero, as at_ only advances after a check against it.
  std::size_t left() const { return bytes_.size() - at_; }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

// Counterpart of Reader::read: copies the value's memory as it is, so it suits only plain types
// without pointers.
template <typename T>
void append(std::string& out, const T& value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

NavCache::Loaded unusable(std::string why) { return {std::nullopt, std::move(why)}; }

bool positive(float v) { return std::isfinite(v) && v > 0.0f; }

std::string checkGrid(const GridRecord& g) {
  const bool numbers =
      std::isfinite(g.origin[0]) && std::isfinite(g.origin[1]) && std::isfinite(g.origin[2]) &&
      positive(g.cellSize) && positive(g.cellHeight) && positive(g.agentHeight) &&
      std::isfinite(g.agentRadius) && std::isfinite(g.agentClimb) && std::isfinite(g.maxEdgeError);
  if (!numbers) return "its grid holds a number out of range";
  if (g.tileSize < 8 || g.tileSize > 255 || g.borderSize < 0 || g.borderSize > 255) {
    return "its tile size is out of range";
  }
  if (g.tilesX < 1 || g.tilesZ < 1 || g.tilesX > 1 << 14 || g.tilesZ > 1 << 14 ||
      g.maxLayersPerTile < 1 || g.maxLayersPerTile > 255) {
    return "its tile counts are out of range";
  }
  // Computed as long long, since the limits above allow products far beyond an int. A grid of 64 x
  // 64 tiles with 4 layers has 16384 slots and passes; with 5 it has 20480 and is refused.
  const long long slots = static_cast<long long>(g.tilesX) * g.tilesZ * g.maxLayersPerTile;
  if (slots > 1 << 14 || g.layerCount > slots)
    return "it holds more layers than its grid has room for";
  return {};
}

// Looks at the layer's header only; the compressed cells behind it are covered by the checksum in
// decode().
std::string checkLayer(std::string_view layer, const GridRecord& g) {
  // Detour pads the header to a multiple of four before the compressed data, so a layer must be
  // longer than the padded size.
  const auto headerSize = static_cast<std::size_t>(dtAlign4(sizeof(dtTileCacheLayerHeader)));
  if (layer.size() <= headerSize) return "a layer is shorter than its header";
  dtTileCacheLayerHeader h;
  std::memcpy(&h, layer.data(), sizeof h);
  if (h.magic != DT_TILECACHE_MAGIC || h.version != DT_TILECACHE_VERSION) {
    return "a layer has the wrong magic or version";
  }
  const bool placed = h.tx >= 0 && h.tx < g.tilesX && h.ty >= 0 && h.ty < g.tilesZ &&
                      h.tlayer >= 0 && h.tlayer < g.maxLayersPerTile;
  const bool sized = h.width == g.tileSize && h.height == g.tileSize && h.minx <= h.maxx &&
                     h.maxx < h.width && h.miny <= h.maxy && h.maxy < h.height && h.hmin <= h.hmax;
  if (!placed || !sized) return "a layer's header does not fit the grid";
  return {};
}

// Mirror of recordFrom: a field added to one must be added to the other and to GridRecord. The
// layers are left for decodePayload to fill.
NavTiles tilesFrom(const GridRecord& g) {
  NavTiles t;
  t.origin = glm::vec3(g.origin[0], g.origin[1], g.origin[2]);
  t.cellSize = g.cellSize;
  t.cellHeight = g.cellHeight;
  t.tileSize = g.tileSize;
  t.borderSize = g.borderSize;
  t.tilesX = g.tilesX;
  t.tilesZ = g.tilesZ;
  t.maxLayersPerTile = g.maxLayersPerTile;
  t.agentHeight = g.agentHeight;
  t.agentRadius = g.agentRadius;
  t.agentClimb = g.agentClimb;
  t.maxEdgeError = g.maxEdgeError;
  return t;
}

GridRecord recordFrom(const NavTiles& t) {
  GridRecord g{};
  g.origin[0] = t.origin.x;
  g.origin[1] = t.origin.y;
  g.origin[2] = t.origin.z;
  g.cellSize = t.cellSize;
  g.cellHeight = t.cellHeight;
  g.tileSize = t.tileSize;
  g.borderSize = t.borderSize;
  g.tilesX = t.tilesX;
  g.tilesZ = t.tilesZ;
  g.maxLayersPerTile = t.maxLayersPerTile;
  g.agentHeight = t.agentHeight;
  g.agentRadius = t.agentRadius;
  g.agentClimb = t.agentClimb;
  g.maxEdgeError = t.maxEdgeError;
  g.layerCount = static_cast<std::uint32_t>(t.layers.size());
  return g;
}

/// Reads the payload after the header: the grid, then each layer with its length.
NavCache::Loaded decodePayload(std::string_view payload) {
  Reader reader(payload);
  GridRecord grid;
  if (!reader.read(grid)) return unusable("its payload is shorter than its grid record");
  // Must come before the reserve, which relies on layerCount being bounded by the grid's slots.
  if (std::string why = checkGrid(grid); !why.empty()) return unusable(why);
  NavTiles tiles = tilesFrom(grid);
  tiles.layers.reserve(grid.layerCount);
  for (std::uint32_t i = 0; i < grid.layerCount; ++i) {
    std::uint32_t size = 0;
    std::string_view layer;
    if (!reader.read(size) || !reader.take(size, layer))
      return unusable("a layer runs past the end");
    if (std::string why = checkLayer(layer, grid); !why.empty()) return unusable(why);
    // Copies the layer, so the tiles do not depend on the file's bytes.
    tiles.layers.emplace_back(layer.begin(), layer.end());
  }
  if (reader.left() != 0) return unusable("bytes follow its last layer");
  return {std::move(tiles), {}};
}

// Reads errno, so call it straight after the failing call, before anything that may overwrite it.
std::string errnoText(const std::string& action, const fs::path& path) {
  return action + " " + path.string() + ": " + std::strerror(errno);
}

/// Writes, flushes to disk and closes; returns what failed, empty on success.
std::string writeSynced(const fs::path& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return errnoText("cannot create", path);
  // write() may accept only part: of 100 bytes it might take 60, and the next round offers the
  // other 40. A call interrupted by a signal is simply repeated.
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // The text is made before close(), which can change errno.
      std::string why = errnoText("cannot write", path);
      ::close(fd);
      return why;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  // The data must be on disk before store() renames the file, or a crash could leave the final
  // name on incomplete contents.
  if (::fsync(fd) != 0) {
    std::string why = errnoText("cannot flush", path);
    ::close(fd);
    return why;
  }
  return ::close(fd) == 0 ? std::string() : errnoText("cannot close", path);
}

/// Best effort: the file is complete already; this hastens the rename reaching the disk.
void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

// Pads the key to 16 hex digits: 0x2a gives navmesh-000000000000002a.bin. Every name is 28
// characters, well within the buffer.
fs::path NavCache::fileFor(std::uint64_t key) const {
  char name[40];
  std::snprintf(name, sizeof name, "navmesh-%016" PRIx64 ".bin", key);
  return folder_ / name;
}

// Every input that changes the baked tiles has to be added here, or stale files would be taken for
// current ones. Constants inside the baker, such as its edge error, are not hashed, so changing
// one calls for a new kFormatVersion.
std::uint64_t NavCache::keyOf(const NavGeometry& geometry, const NavSettings& settings) {
  NavHash h;
  h.add(kFormatVersion);
  h.add(DT_TILECACHE_VERSION);
  h.add(static_cast<std::uint32_t>(sizeof(dtTileCacheLayerHeader)));
  h.add(LZ4_versionNumber());
  h.add(geometry.hash());
  for (float f : {settings.agentRadius, settings.agentHeight, settings.agentClimb,
                  settings.maxSlope, settings.cellSize, settings.cellHeight}) {
    h.add(f);
  }
  h.add(settings.tileSize);
  return h.value();
}

// Builds the payload first, because the header needs its length and checksum. Two layers of 100
// and 50 bytes give 60 + 104 + 54 = 218 bytes of payload and a file of 258.
std::string NavCache::encode(std::uint64_t key, const NavTiles& tiles) {
  std::string payload;
  append(payload, recordFrom(tiles));
  for (const std::vector<unsigned char>& layer : tiles.layers) {
    append(payload, static_cast<std::uint32_t>(layer.size()));
    payload.append(reinterpret_cast<const char*>(layer.data()), layer.size());
  }
  // Zeroes reserved as well, which decode() insists on.
  FileHeader header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.version = kFormatVersion;
  header.key = key;
  header.payloadSize = payload.size();
  header.checksum = NavHash::of(payload);
  std::string bytes;
  append(bytes, header);
  return bytes + payload;
}

NavCache::Loaded NavCache::decode(std::string_view bytes, std::uint64_t key) {
  Reader reader(bytes);
  FileHeader header;
  if (!reader.read(header)) return unusable("it is shorter than its header");
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0) {
    return unusable("it is not a navigation cache file (wrong magic)");
  }
  if (header.reserved != 0) return unusable("its header has unknown flags");
  if (header.version != kFormatVersion) {
    return unusable("it has format version " + std::to_string(header.version) + ", not " +
                    std::to_string(kFormatVersion));
  }
  // The file name carries the key too, but this catches a file copied or renamed to another key.
  if (header.key != key) return unusable("it was baked from other inputs");
  if (header.payloadSize != reader.left())
    return unusable("its length does not match its header (truncated?)");
  const std::string_view payload = bytes.substr(sizeof header);
  if (NavHash::of(payload) != header.checksum)
    return unusable("its checksum does not match (damaged)");
  return decodePayload(payload);
}

// Neither tiles nor a reason come back when the cache is disabled or the file's size cannot be
// read; a reason means a file was there but could not be used.
NavCache::Loaded NavCache::load(std::uint64_t key) const {
  if (!enabled()) return {};
  const fs::path file = fileFor(key);
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return {};  // no file: a first bake, nothing to report
  // Checked before the buffer below is allocated at the file's size.
  if (size > kMaxFileSize) return unusable("it is larger than any navigation mesh");
  std::ifstream in(file, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size)))
    return unusable("it cannot be read");
  return decode(bytes, key);
}

// Returns what failed, and an empty string on success or when the cache is disabled.
std::string NavCache::store(std::uint64_t key, const NavTiles& tiles) const {
  if (!enabled()) return {};
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) return "cannot create folder " + folder_.string() + ": " + error.message();
  const fs::path file = fileFor(key);
  // In the same folder as the final file, so the rename stays within one file system; the process
  // id keeps two processes from writing the same temporary.
  const fs::path temporary = fs::path(file).concat(".tmp-" + std::to_string(::getpid()));
  if (std::string why = writeSynced(temporary, encode(key, tiles)); !why.empty()) {
    fs::remove(temporary, error);
    return why;
  }
  // Replaces an older file in one step, so a reader finds the old contents or the new, never a
  // half-written mix.
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    std::string why = errnoText("cannot rename " + temporary.string() + " to", file);
    fs::remove(temporary, error);
    return why;
  }
  syncFolder(folder_);
  return {};
}

}  // namespace engine
