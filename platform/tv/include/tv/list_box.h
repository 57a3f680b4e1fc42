// TListBox: a list viewer over a list of strings, with one scroll bar. Its
// data record is TListBoxRec: the strings to show and the focused item.
#pragma once

#include <string>
#include <vector>

#include "tv/list_viewer.h"

struct TListBoxRec {
  // Read by SetData (copied, never kept); GetData leaves it as it is.
  const std::vector<std::string>* Items = nullptr;
  uint16_t Selection = 0;
};

class TListBox : public TListViewer {
public:
  TListBox(const TRect& bounds, uint16_t numCols, TScrollBar* scrollBar)
      : TListViewer(bounds, numCols, nullptr, scrollBar) {}
  explicit TListBox(TInStream& in);
  static constexpr uint16_t StreamTypeNumber = 54;
  static constexpr const char* StreamTypeName = "TListBox";
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }
  // The list viewer's stream form, then the strings.
  void Write(TOutStream& out) const override;

  std::string GetText(int item, size_t maxLen) const override;
  // Shows a new list with its first item focused.
  virtual void NewList(std::vector<std::string> list);
  const std::vector<std::string>& List() const { return Items; }

  size_t DataSize() override { return sizeof(TListBoxRec); }
  void GetData(void* record) override;
  void SetData(const void* record) override;

private:
  std::vector<std::string> Items;
};
