// TFileInfoPane: the file dialog's two bottom rows. The first shows the
// directory listed and the wildcard, shortened in the middle when too
// long; the second the name, size, date and time of the focused entry.
#pragma once

#include <optional>
#include <string>

#include "tv/file_list.h"
#include "tv/view.h"

class TFileInfoPane : public TView {
public:
  explicit TFileInfoPane(const TRect& bounds);
  explicit TFileInfoPane(TInStream& in);
  static constexpr uint16_t StreamTypeNumber = 83;
  static constexpr const char* StreamTypeName = "TFileInfoPane";
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  TPalette GetPalette() const override { return "\x1E"; }

  // Shows what the list lists and the entry it focuses (none for null).
  void Show(const std::string& directory, const std::string& wildCard, const TFileEntry* entry);

  std::string Path;  // the directory and the wildcard, as one path (UTF-8)
  std::optional<TFileEntry> Entry;
};
