// TTextViewer: a scroller that shows the lines of a text file, read once
// when it is made, and prints them when the active window is asked to.
#pragma once

#include <memory>
#include <string>

#include "shell/text_lines.h"
#include "tv/scroller.h"

// The most of a file a text window reads; the lines of a larger file are
// shown up to there. It also keeps the line count within the scroll bars'
// range.
inline constexpr size_t TextFileLimit = size_t{1} << 30;

class TTextViewer : public TScroller {
public:
  // Reads the file; one that cannot be read is said in an error box and
  // leaves the viewer not valid.
  TTextViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
              const std::string& fileName);
  // Shows lines the program made, with no file behind them.
  TTextViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
              TTextLineCollection lines);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t state, bool enable) override;
  bool Valid(uint16_t command) override;

  std::unique_ptr<std::string> FileName;  // null for lines with no file
  std::unique_ptr<TTextLineCollection> Lines;
  bool IsValid = true;

private:
  void ReadFile(const std::string& fileName);
  void Print();
};
