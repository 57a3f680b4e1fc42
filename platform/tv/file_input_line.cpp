/*
 * Shows the name of the entry focused in a file list in an input line, by answering the
 * cmFileFocused broadcast.
 */
#include "tv/file_input_line.h"

#include "tv/file_list.h"

TFileInputLine::TFileInputLine(const TRect& bounds, int maxLen) : TInputLine(bounds, maxLen) {
  EventMask |= evBroadcast;
}

TFileInputLine::TFileInputLine(TInStream& in) : TInputLine(in) { EventMask |= evBroadcast; }

void TFileInputLine::HandleEvent(TEvent& event) {
  TInputLine::HandleEvent(event);
  // A selected line is left alone, so moving through the list can't overwrite text being typed.
  if (event.What != evBroadcast || event.Message.Command != cmFileFocused || (State & sfSelected)) return;
  const auto* entry = static_cast<const TFileEntry*>(event.Message.InfoPtr);
  if (!entry) return;
  Data = DisplayName(*entry);
  SelectAll(false);
}
