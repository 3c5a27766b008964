#pragma once
// Engine-internal (includes Detour): the scratch memory of tile rebuilds.

#include <cstddef>
#include <memory>
#include <vector>

#include <recastnavigation/DetourTileCacheBuilder.h>

namespace engine {

/// A bump allocator for the tile cache's scratch memory. The tile cache resets it at the start
/// of every tile rebuild and frees nothing it needs past the rebuild, so freeing is a no-op and
/// reset drops everything at once. A rebuild that outgrows the arena spills into separate
/// blocks, and the next reset grows the arena to the largest rebuild seen.
class NavTileAllocator final : public dtTileCacheAlloc {
 public:
  /// Starts small: a 48-voxel tile needs about 15 KiB, so the first rebuilds size the arena.
  explicit NavTileAllocator(std::size_t capacity = 8 * 1024);
  void reset() override;
  void* alloc(std::size_t size) override;
  void free(void* ptr) override;

  /// Bytes of the arena (grows after a rebuild that spilled over).
  std::size_t capacity() const { return arena_.size() * sizeof(Block); }

 private:
  /// Storage unit: keeps every allocation aligned for any type.
  using Block = std::max_align_t;
  std::vector<Block> arena_;
  std::size_t used_ = 0;    // in bytes
  std::size_t demand_ = 0;  // bytes asked since the last reset, spilled ones included
  std::vector<std::unique_ptr<Block[]>> spilled_;
};

}  // namespace engine
