/*
 * Adapts LZ4's block functions to the compressor interface of Detour's tile cache, turning LZ4's
 * integer results into dtStatus values and writing the output size only on success.
 */
#include "engine/nav/NavTileCompressor.h"

#include <lz4.h>

namespace engine {

int NavTileCompressor::maxCompressedSize(int bufferSize) { return LZ4_compressBound(bufferSize); }

dtStatus NavTileCompressor::compress(const unsigned char* buffer, int bufferSize,
                                     unsigned char* compressed, int maxCompressedSize,
                                     int* compressedSize) {
  const int size =
      LZ4_compress_default(reinterpret_cast<const char*>(buffer),
                           reinterpret_cast<char*>(compressed), bufferSize, maxCompressedSize);
  // LZ4 returns 0 when the result does not fit the given capacity; a buffer of maxCompressedSize
  // bytes is large enough.
  if (size <= 0) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
  *compressedSize = size;
  return DT_SUCCESS;
}

dtStatus NavTileCompressor::decompress(const unsigned char* compressed, int compressedSize,
                                       unsigned char* buffer, int maxBufferSize, int* bufferSize) {
  const int size =
      LZ4_decompress_safe(reinterpret_cast<const char*>(compressed),
                          reinterpret_cast<char*>(buffer), compressedSize, maxBufferSize);
  // Only negative values mean malformed input or too small a buffer here; 0 is a valid decoded
  // size.
  if (size < 0) return DT_FAILURE | DT_INVALID_PARAM;
  *bufferSize = size;
  return DT_SUCCESS;
}

}  // namespace engine
