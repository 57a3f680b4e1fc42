// Bytes fed to the input decoder one at a time, as they may come from the
// terminal, and the events it gave for them.
#pragma once

#include <string_view>
#include <vector>

#include "term/input_decoder.h"

inline std::vector<TInputEvent> Decode(TInputDecoder& decoder, std::string_view bytes) {
  std::vector<TInputEvent> events;
  for (char c : bytes) {
    decoder.Feed(static_cast<uint8_t>(c));
    while (auto event = decoder.Next()) events.push_back(*event);
  }
  return events;
}

// The same for a fresh decoder.
inline std::vector<TInputEvent> Decode(std::string_view bytes) {
  TInputDecoder decoder;
  return Decode(decoder, bytes);
}
