/*
 * Inflates a zlib stream in pieces of up to 64 KiB and returns the result only if the stream
 * reached its end.
 */
#include "zlib_inflate.h"

#include <zlib.h>

std::optional<std::string> ZlibInflate(std::string_view stream) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return std::nullopt;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
  z.avail_in = static_cast<uInt>(stream.size());
  std::string out;
  int status = Z_OK;
  while (status == Z_OK) {
    char buffer[65536];
    z.next_out = reinterpret_cast<Bytef*>(buffer);
    z.avail_out = sizeof buffer;
    status = inflate(&z, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - z.avail_out);
    if (status == Z_BUF_ERROR && z.avail_in == 0) break;
  }
  inflateEnd(&z);
  // Cut input ends the loop with Z_BUF_ERROR, so the bytes unpacked so far are dropped.
  if (status != Z_STREAM_END) return std::nullopt;
  return out;
}
