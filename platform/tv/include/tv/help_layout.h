// A help topic laid out for a width: its lines, and where each of its
// cross-references stands on them. Wrapped paragraphs break at blanks, never
// inside a cross-reference; a word longer than the width stands alone.
#pragma once

#include <string>
#include <vector>

#include "tv/geometry.h"
#include "tv/help_file.h"

struct THelpPage {
  struct TLink {
    TPoint Start;  // column and line of its first character
    int Length = 0;
    uint16_t Target = 0;
  };
  std::vector<std::string> Lines;
  std::vector<TLink> Links;  // in the topic's order
  // The widest line, for the horizontal scroll range.
  int Width() const;
};

THelpPage LayoutHelpTopic(const THelpTopic& topic, int width);
