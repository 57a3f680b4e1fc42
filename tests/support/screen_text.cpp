#include "test_support/screen_text.h"

namespace {

// The length of the UTF-8 sequence that starts with this byte.
size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::string LineSlice(const std::string& line, int from, int count) {
  std::string out;
  int column = 0;
  for (size_t i = 0; i < line.size(); ++column) {
    const size_t length = SequenceLength(static_cast<unsigned char>(line[i]));
    if (column >= from && column < from + count) out += line.substr(i, length);
    i += length;
  }
  return out;
}
