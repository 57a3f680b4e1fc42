// TTextLineCollection: the lines of a text file, as a text window shows
// them. The characters of all lines are held once, one line after the
// other, with a length per line and the start of every 64th line, so that a
// file of any number of lines takes little more room than its own size
// (at most 1.125 times it, and far less for lines of more than one
// character).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TTextLineCollection {
public:
  // The longest line kept; the rest of a longer one is dropped.
  static constexpr size_t MaxLineLength = 255;

  TTextLineCollection() = default;
  // Takes a file's bytes and keeps its lines: up to the first Ctrl+Z (the
  // end of a DOS text file), each ended by LF or CR LF, cut at
  // MaxLineLength. Other control characters stay part of the line.
  explicit TTextLineCollection(std::string bytes);

  size_t Count() const { return Lengths.size(); }
  // The line at index; empty past the last one.
  std::string_view At(size_t index) const;
  size_t LongestLength() const { return Longest; }
  // The memory the lines take, for measuring.
  size_t HeldBytes() const {
    return Text.capacity() + Lengths.capacity() + BlockStarts.capacity() * sizeof(size_t);
  }

private:
  static constexpr size_t BlockLines = 64;

  std::string Text;
  std::vector<uint8_t> Lengths;
  std::vector<size_t> BlockStarts;
  size_t Longest = 0;
};
