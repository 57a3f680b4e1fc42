// The string list: texts of at most 255 characters (code page 437 bytes)
// fetched by a 16-bit key. The program keeps its messages and hints in one.
// Stream form: a 32-bit entry count, then for each entry in ascending key
// order the key and the text as a stream string. A list is read-only; the
// resource compiler fills one through TStrListMaker.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tv/stream.h"

class TStringList : public TStreamable {
public:
  static constexpr uint16_t StreamTypeNumber = 901;
  static constexpr const char* StreamTypeName = "TStringList";
  static constexpr size_t MaxTextLength = 255;

  TStringList() = default;
  // Fails the stream on a text longer than 255 characters or a repeated key.
  explicit TStringList(TInStream& in);

  // The text of a key; empty when the key is not in the list.
  const std::string& Get(uint16_t key) const;
  bool Contains(uint16_t key) const { return Entries.contains(key); }
  size_t Count() const { return Entries.size(); }
  std::vector<uint16_t> Keys() const;

  void Write(TOutStream& out) const override;
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }

private:
  friend class TStrListMaker;
  std::map<uint16_t, std::string> Entries;
};

// Collects the entries of a string list while resources are compiled, and
// is stored as the string list itself.
class TStrListMaker : public TStreamable {
public:
  // False, and nothing stored, for a repeated key or a text over 255 bytes.
  bool Put(uint16_t key, std::string text);
  const TStringList& List() const { return Made; }

  void Write(TOutStream& out) const override { Made.Write(out); }
  uint16_t StreamType() const override { return TStringList::StreamTypeNumber; }
  const char* StreamName() const override { return TStringList::StreamTypeName; }

private:
  TStringList Made;
};
