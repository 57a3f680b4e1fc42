/*
 * Turns a help topic into page lines and link positions for a given width. Each paragraph becomes
 * pairs of start and end offsets, wrapped or as one whole line. The same pairs cut out the text
 * and place the cross-references, so both agree on where a line begins.
 */
#include "tv/help_layout.h"

#include <algorithm>

namespace {

// The places where a paragraph may break: blanks outside cross-references.
std::vector<bool> BreakableBlanks(const THelpTopic& topic, size_t paragraph) {
  const std::string& text = topic.Paragraphs[paragraph].Text;
  std::vector<bool> breakable(text.size());
  for (size_t i = 0; i < text.size(); ++i) breakable[i] = text[i] == ' ';
  for (const THelpCrossRef& ref : topic.CrossRefs)
    if (ref.Paragraph == paragraph)
      std::fill_n(breakable.begin() + ref.Offset, ref.Length, false);
  return breakable;
}

// The offsets at which each line of a wrapped paragraph starts and ends.
std::vector<std::pair<size_t, size_t>> WrapParagraph(const std::string& text,
                                                     const std::vector<bool>& breakable,
                                                     size_t width) {
  // Takes the longest line that fits: "aaa bb cc" at width 6 gives 0-6 and 7-9. The blank at a
  // break may sit just past the width, as it is not part of the line.
  std::vector<std::pair<size_t, size_t>> lines;
  size_t start = 0;
  const size_t n = text.size();
  while (start < n) {
    size_t end = n;
    if (n - start > width) {
      // The last blank that keeps the line within the width, or else the
      // first one after it.
      end = start + width;
      while (end > start && !breakable[end]) --end;
      if (end == start) {
        end = start + width + 1;
        while (end < n && !breakable[end]) ++end;
      }
    }
    lines.emplace_back(start, end);
    start = end;
    while (start < n && breakable[start]) ++start;
  }
  // An empty paragraph still yields one line, which keeps blank rows on the page.
  if (lines.empty()) lines.emplace_back(0, 0);
  return lines;
}

}  // namespace

int THelpPage::Width() const {
  size_t widest = 0;
  for (const std::string& line : Lines) widest = std::max(widest, line.size());
  return static_cast<int>(widest);
}

THelpPage LayoutHelpTopic(const THelpTopic& topic, int width) {
  THelpPage page;
  // A negative width would become a huge size_t and turn wrapping off.
  const size_t columns = static_cast<size_t>(std::max(width, 1));
  for (size_t p = 0; p < topic.Paragraphs.size(); ++p) {
    const THelpParagraph& paragraph = topic.Paragraphs[p];
    std::vector<std::pair<size_t, size_t>> lines;
    if (paragraph.Wrap)
      lines = WrapParagraph(paragraph.Text, BreakableBlanks(topic, p), columns);
    else
      lines.emplace_back(0, paragraph.Text.size());
    // Taken before the paragraph's lines are added, so it is the page row of its first line.
    const int first = static_cast<int>(page.Lines.size());
    for (const auto& [start, end] : lines) page.Lines.push_back(paragraph.Text.substr(start, end - start));
    for (const THelpCrossRef& ref : topic.CrossRefs) {
      if (ref.Paragraph != p) continue;
      size_t line = 0;
      while (line + 1 < lines.size() && lines[line + 1].first <= ref.Offset) ++line;
      page.Links.push_back({TPoint{static_cast<int>(ref.Offset - lines[line].first),
                                   first + static_cast<int>(line)},
                            ref.Length, ref.Target});
    }
  }
  return page;
}
