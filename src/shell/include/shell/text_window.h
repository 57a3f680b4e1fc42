// TTextWindow: a tileable window on the desktop that shows a text file in
// a TTextViewer between a horizontal and a vertical scroll bar.
#pragma once

#include <string>

#include "shell/text_lines.h"
#include "tv/window.h"

class TTextViewer;

class TTextWindow : public TWindow {
public:
  // The title is the file's name as given.
  TTextWindow(const TRect& bounds, const std::string& fileName);
  // Shows lines the program made, under a title in screen text.
  TTextWindow(const TRect& bounds, const std::string& title, TTextLineCollection lines);

  TTextViewer* Viewer = nullptr;

private:
  // The palette, the help context, the two scroll bars and the viewer
  // between them, of a file's name or of lines.
  template <class TSource>
  void InsertViewer(TSource&& source);
};
