/*
 * Packs bytes into a gzip stream in one step and unpacks such a stream chunk by chunk, checking
 * the size as it grows.
 */
#include "storage/crypto/gzip_compressor.h"

#include <zlib.h>

#include <array>

std::string GZipCompressor::Compress(std::string_view raw) {
  z_stream zs{};
  // 15 + 16: a gzip wrapper rather than a zlib one.
  deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  // Sized for the worst case, so the single deflate call with Z_FINISH has room to complete.
  std::string out(deflateBound(&zs, static_cast<uLong>(raw.size())) + 32, '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
  zs.avail_in = static_cast<uInt>(raw.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

std::optional<std::string> GZipCompressor::DecompressToByte(std::string_view compressed,
                                                            size_t limit) {
  if (!IsGzip(compressed)) return std::nullopt;
  z_stream zs{};
  if (inflateInit2(&zs, 15 + 16) != Z_OK) return std::nullopt;
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  zs.avail_in = static_cast<uInt>(compressed.size());
  std::string out;
  std::array<char, 4096> chunk;
  int rc = Z_OK;
  while (rc == Z_OK) {
    zs.next_out = reinterpret_cast<Bytef*>(chunk.data());
    zs.avail_out = static_cast<uInt>(chunk.size());
    rc = inflate(&zs, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) break;
    out.append(chunk.data(), chunk.size() - zs.avail_out);
    // Checked after each chunk, so the text exceeds the limit by at most 4096 bytes before it is
    // given up. Exactly `limit` bytes still pass.
    if (out.size() > limit) {
      rc = Z_MEM_ERROR;
      break;
    }
    // Input is used up with output room to spare, so no end mark can follow; rc stays Z_OK and is
    // refused below.
    if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) break;  // cut short
  }
  inflateEnd(&zs);
  if (rc != Z_STREAM_END) return std::nullopt;
  return out;
}
