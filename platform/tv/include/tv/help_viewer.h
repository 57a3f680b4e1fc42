// THelpViewer: scrolls over a help topic laid out for its width. Tab and
// Shift+Tab select the next and previous cross-reference (wrapping around),
// Enter or a click on one shows the topic it leads to.
#pragma once

#include <cstdint>
#include <memory>

#include "tv/help_file.h"
#include "tv/help_layout.h"
#include "tv/scroller.h"

class THelpViewer : public TScroller {
public:
  THelpViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
              std::shared_ptr<const THelpFile> file, uint16_t context);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  void ChangeBounds(const TRect& bounds) override;
  // Colours: normal text, a cross-reference, the selected cross-reference.
  TPalette GetPalette() const override { return "\x06\x07\x08"; }

  // Shows the topic of a help context from its top, with its first
  // cross-reference selected; a context without a topic shows a short note.
  void SwitchToTopic(uint16_t context);

  uint16_t Context() const { return CurrentContext; }
  const THelpPage& Page() const { return CurrentPage; }
  // The selected cross-reference's index in Page().Links; -1 when none.
  int Selected() const { return SelectedLink; }

private:
  void Layout();
  void SelectLink(int index);
  void SelectFirstShownLink();
  void FollowSelected();
  // The cross-reference under a cell of the view, or -1.
  int LinkAt(TPoint local) const;

  std::shared_ptr<const THelpFile> File;
  uint16_t CurrentContext = 0;
  THelpPage CurrentPage;
  int SelectedLink = -1;
};
