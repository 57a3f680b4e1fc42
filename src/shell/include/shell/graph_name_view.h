// The one-row indicator at the right end of the top row that shows the file
// name of the current graph, or "<untitled>". It learns a new name from the
// broadcast cmGraphNameChanged. On a screen too narrow for its 42 columns
// beside the menu titles it gives way to them, down to no room at all.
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
  // Placed by GraphNameBounds whatever the screen's new size, so a screen
  // widened again gives back the room a narrow one took.
  void CalcBounds(TRect& bounds, TPoint delta) override;
  // Application palette entry 2, the menu bar's normal text.
  TPalette GetPalette() const override { return "\x02"; }

  // The shown file name; null for an untitled graph.
  std::unique_ptr<std::string> Text;
};

// The bounds of the indicator inside an extent: the 42 rightmost columns of
// the top row, but none left of the column after the menu bar's last title
// (MenuBar, when there is one), so every title stays visible and clickable.
TRect GraphNameBounds(const TRect& extent);

// A file name as screen text: UTF-8 characters become their code page 437
// byte ('?' when there is none); bytes that are not UTF-8 stay as they are.
std::string FileNameToScreenText(const std::string& name);
