/*
 * Maps 16-bit keys to texts, read from a stream or filled through TStrListMaker, and writes them
 * back in key order.
 */
#include "tv/string_list.h"

TStringList::TStringList(TInStream& in) {
  uint32_t count = in.ReadU32();
  for (uint32_t i = 0; i < count && in.Good(); ++i) {
    uint16_t key = in.ReadU16();
    std::string text = in.ReadString();
    if (!in.Good()) break;
    // Too long a text or a repeated key fails the whole stream.
    if (text.size() > MaxTextLength || !Entries.emplace(key, std::move(text)).second) in.Fail();
  }
  // A list is read whole or left empty.
  if (!in.Good()) Entries.clear();
}

const std::string& TStringList::Get(uint16_t key) const {
  // The result is a reference, so the empty text for an unknown key must outlive the call.
  static const std::string empty;
  auto found = Entries.find(key);
  return found == Entries.end() ? empty : found->second;
}

std::vector<uint16_t> TStringList::Keys() const {
  std::vector<uint16_t> keys;
  keys.reserve(Entries.size());
  for (const auto& entry : Entries) keys.push_back(entry.first);
  return keys;
}

void TStringList::Write(TOutStream& out) const {
  out.WriteU32(static_cast<uint32_t>(Entries.size()));
  for (const auto& [key, text] : Entries) {
    out.WriteU16(key);
    out.WriteString(text);
  }
}

bool TStrListMaker::Put(uint16_t key, std::string text) {
  if (text.size() > TStringList::MaxTextLength) return false;
  // The first text for a key stays; a second one gives false.
  return Made.Entries.emplace(key, std::move(text)).second;
}
