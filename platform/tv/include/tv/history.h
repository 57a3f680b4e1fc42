// THistory: the small button right of an input line that opens the list of
// what was entered there before. The lists are kept in memory for the run,
// by number, so that two input lines with the same number share one list.
#pragma once

#include <string>
#include <vector>

#include "tv/view.h"

class TInputLine;

// The entries of a history list, the latest first.
const std::vector<std::string>& HistoryEntries(uint8_t historyId);
// Puts a text at the top of its list (once: an older copy goes). Empty
// texts are not kept.
void HistoryAdd(uint8_t historyId, const std::string& text);
// Forgets every list.
void ClearHistory();

class THistory : public TView {
public:
  THistory(const TRect& bounds, TInputLine* link, uint8_t historyId);
  explicit THistory(TInStream& in);
  static constexpr uint16_t StreamTypeNumber = 80;
  static constexpr const char* StreamTypeName = "THistory";
  void Write(TOutStream& out) const override;
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }
  void ResolvePeers(const std::vector<TView*>& tabOrder) override;

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  // Arrow, sides.
  TPalette GetPalette() const override { return "\x16\x17"; }

  // Opens the list under the input line; the entry chosen there replaces
  // the line's text.
  void OpenList();

  TInputLine* Link = nullptr;
  uint8_t HistoryId = 0;

private:
  uint16_t LinkIndex = 0;
};
