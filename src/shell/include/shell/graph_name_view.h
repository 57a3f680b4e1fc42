// The one-row indicator at the right end of the top row that shows the file
// name of the current graph, or "<untitled>". It learns a new name from the
// broadcast cmGraphNameChanged.
#pragma once

#include <memory>
#include <string>

#include "tv/view.h"

class TGraphNameView : public TView {
public:
  static constexpr int Width = 42;

  explicit TGraphNameView(const TRect& bounds);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  // Keeps to the 42 rightmost columns of the top row whatever the screen's
  // new size, also after a screen too narrow for it.
  void CalcBounds(TRect& bounds, TPoint delta) override;
  // Application palette entry 2, the menu bar's normal text.
  TPalette GetPalette() const override { return "\x02"; }

  // The shown file name; null for an untitled graph.
  std::unique_ptr<std::string> Text;
};

// The bounds of the indicator inside an extent: its 42 rightmost columns of
// the top row.
TRect GraphNameBounds(const TRect& extent);

// A file name as screen text: UTF-8 characters become their code page 437
// byte ('?' when there is none); bytes that are not UTF-8 stay as they are.
std::string FileNameToScreenText(const std::string& name);
