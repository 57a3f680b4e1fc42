// TStaticText: text drawn word-wrapped into the view. A line that starts
// with the character 3 is centred; a newline starts a new line.
#pragma once

#include <string>
#include <vector>

#include "tv/view.h"

class TStaticText : public TView {
public:
  TStaticText(const TRect& bounds, std::string text);
  explicit TStaticText(TInStream& in);
  static constexpr uint16_t StreamTypeNumber = 50;
  static constexpr const char* StreamTypeName = "TStaticText";
  void Write(TOutStream& out) const override;
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }

  void Draw() override;
  TPalette GetPalette() const override { return "\x06"; }
  virtual std::string GetText() const { return Text; }

  std::string Text;
};

// One laid-out line of a static text.
struct TTextLine {
  std::string Text;
  bool Centred = false;
};

// Breaks text into lines of at most width characters at blanks.
std::vector<TTextLine> WrapText(const std::string& text, int width);
