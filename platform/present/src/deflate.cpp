#include "deflate.h"

#include <zlib.h>

namespace {

// Above this size run-length matching only: a whole screen compresses 60
// times faster so, for an eighth more bytes; small patches (a cursor's, a
// weight's) get the best; the ones between (lines that a dragged node's
// edges sweep) zlib's usual level, five times faster than the best.
constexpr size_t LargeInput = 64 * 1024;
constexpr size_t SmallInput = 8 * 1024;

}  // namespace

std::string ZlibCompress(std::string_view bytes) {
  z_stream stream{};
  const bool large = bytes.size() > LargeInput, small = bytes.size() <= SmallInput;
  if (deflateInit2(&stream, small ? Z_BEST_COMPRESSION : Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 9,
                   large ? Z_RLE : Z_DEFAULT_STRATEGY) != Z_OK)
    return {};
  std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return status == Z_STREAM_END ? out : std::string();
}
