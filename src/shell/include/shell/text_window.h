// TTextWindow: a tileable window on the desktop that shows a text file in
// a TTextViewer between a horizontal and a vertical scroll bar.
#pragma once

#include <string>

#include "tv/window.h"

class TTextViewer;

class TTextWindow : public TWindow {
public:
  // The title is the file's name as given.
  TTextWindow(const TRect& bounds, const std::string& fileName);

  TTextViewer* Viewer = nullptr;
};
