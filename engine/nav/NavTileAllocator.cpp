#include "engine/nav/NavTileAllocator.h"

namespace engine {
namespace {

std::size_t blocksFor(std::size_t bytes) {
  return (bytes + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
}

}  // namespace

NavTileAllocator::NavTileAllocator(std::size_t capacity) : arena_(blocksFor(capacity)) {}

void NavTileAllocator::reset() {
  if (demand_ > capacity()) arena_.assign(blocksFor(demand_), Block{});
  spilled_.clear();
  used_ = 0;
  demand_ = 0;
}

void* NavTileAllocator::alloc(std::size_t size) {
  const std::size_t bytes = blocksFor(size) * sizeof(Block);
  demand_ += bytes;
  if (used_ + bytes <= capacity()) {
    void* p = reinterpret_cast<unsigned char*>(arena_.data()) + used_;
    used_ += bytes;
    return p;
  }
  spilled_.push_back(std::make_unique_for_overwrite<Block[]>(blocksFor(size)));
  return spilled_.back().get();
}

void NavTileAllocator::free(void* ptr) {
  // Everything goes at the next reset; the tile cache frees only what it allocated since then.
  (void)ptr;
}

}  // namespace engine
