#include "shell/text_lines.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char CtrlZ = '\x1a';

// How many lines the text holds: one per LF, and one more for a last line
// without its LF.
size_t LineCount(std::string_view text) {
  size_t count = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
  return count + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

}  // namespace

TTextLineCollection::TTextLineCollection(std::string bytes) {
  const size_t end = std::min(bytes.find(CtrlZ), bytes.size());
  const size_t lines = LineCount(std::string_view(bytes).substr(0, end));
  Lengths.reserve(lines);
  BlockStarts.reserve(lines / BlockLines + 1);
  // The kept characters move to the front of the same buffer: a line never
  // starts later in the result than in the file.
  Text = std::move(bytes);
  size_t read = 0;
  size_t kept = 0;
  while (read < end) {
    const auto* found = static_cast<const char*>(std::memchr(Text.data() + read, '\n', end - read));
    const size_t lineEnd = found ? static_cast<size_t>(found - Text.data()) : end;
    size_t contentEnd = lineEnd;
    if (found && contentEnd > read && Text[contentEnd - 1] == '\r') --contentEnd;
    const size_t length = std::min(contentEnd - read, MaxLineLength);
    if (Lengths.size() % BlockLines == 0) BlockStarts.push_back(kept);
    if (kept != read) std::memmove(Text.data() + kept, Text.data() + read, length);
    kept += length;
    Lengths.push_back(static_cast<uint8_t>(length));
    Longest = std::max(Longest, length);
    read = found ? lineEnd + 1 : end;
  }
  Text.resize(kept);
}

std::string_view TTextLineCollection::At(size_t index) const {
  if (index >= Lengths.size()) return {};
  const size_t first = index - index % BlockLines;
  size_t start = BlockStarts[index / BlockLines];
  for (size_t i = first; i < index; ++i) start += Lengths[i];
  return std::string_view(Text).substr(start, Lengths[index]);
}
