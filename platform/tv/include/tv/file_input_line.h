// TFileInputLine: the file dialog's name line. It shows the name of the
// entry the file list focuses, in full even beyond its length limit, so
// that a long name chosen in the list is never cut.
#pragma once

#include "tv/input_line.h"

class TFileInputLine : public TInputLine {
public:
  TFileInputLine(const TRect& bounds, int maxLen);
  explicit TFileInputLine(TInStream& in);
  static constexpr uint16_t StreamTypeNumber = 82;
  static constexpr const char* StreamTypeName = "TFileInputLine";
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }

  void HandleEvent(TEvent& event) override;
};
