// THelpWindow: a framed window over one help file, titled "Help", with a
// THelpViewer and scroll bars that take the arrow and page keys. Esc or the
// close icon closes it; it can be moved, resized and zoomed.
#pragma once

#include <memory>

#include "tv/help_file.h"
#include "tv/window.h"

class THelpViewer;

class THelpWindow : public TWindow {
public:
  THelpWindow(std::shared_ptr<const THelpFile> file, uint16_t context);

  void HandleEvent(TEvent& event) override;
  // Its colours are the eight help entries at the end of the application's
  // palette.
  TPalette GetPalette() const override;

  THelpViewer* Viewer = nullptr;
};
