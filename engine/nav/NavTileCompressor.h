#pragma once
// Engine-internal (includes Detour): how the tile cache compresses its layers.

#include <recastnavigation/DetourTileCacheBuilder.h>

namespace engine {

/// Compresses tile-cache layers with LZ4. The layers are mostly runs of equal heights and
/// areas, which LZ4 shrinks several times over at a cost far below a tile rebuild.
class NavTileCompressor final : public dtTileCacheCompressor {
 public:
  int maxCompressedSize(int bufferSize) override;
  dtStatus compress(const unsigned char* buffer, int bufferSize, unsigned char* compressed,
                    int maxCompressedSize, int* compressedSize) override;
  /// Bounded by maxBufferSize: a damaged layer fails instead of writing past the buffer.
  dtStatus decompress(const unsigned char* compressed, int compressedSize, unsigned char* buffer,
                      int maxBufferSize, int* bufferSize) override;
};

}  // namespace engine
