// Clusters: a column (or columns) of labelled items, each with a mark.
// TCheckBoxes toggles one bit of its value per item; TRadioButtons holds
// the number of the one item chosen. Both exchange a 16-bit word as data.
#pragma once

#include <string>
#include <vector>

#include "tv/view.h"

class TCluster : public TView {
public:
  TCluster(const TRect& bounds, std::vector<std::string> strings);
  explicit TCluster(TInStream& in);
  void Write(TOutStream& out) const override;

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t state, bool enable) override;
  TPalette GetPalette() const override { return "\x10\x11\x12\x12\x1F"; }
  size_t DataSize() override { return sizeof(uint16_t); }
  void GetData(void* record) override;
  void SetData(const void* record) override;

  virtual bool Mark(int item) const = 0;
  virtual void Press(int item) = 0;
  virtual void MovedTo(int item);
  // The item's box as drawn, for example " [ ] ".
  virtual std::string Icon(int item) const = 0;

  // The item under a point in view coordinates, or -1.
  int ItemAt(TPoint local) const;
  TPoint ItemPos(int item) const;

  std::vector<std::string> Strings;
  uint16_t Value = 0;
  int Sel = 0;

private:
  int ColumnWidth(int column) const;
  void MoveSel(int to);
  void Init();
};

class TCheckBoxes : public TCluster {
public:
  using TCluster::TCluster;
  static constexpr uint16_t StreamTypeNumber = 61;
  static constexpr const char* StreamTypeName = "TCheckBoxes";
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }

  bool Mark(int item) const override { return item < 16 && (Value >> item) & 1; }
  void Press(int item) override;
  std::string Icon(int item) const override { return Mark(item) ? " [X] " : " [ ] "; }
};

class TRadioButtons : public TCluster {
public:
  using TCluster::TCluster;
  static constexpr uint16_t StreamTypeNumber = 62;
  static constexpr const char* StreamTypeName = "TRadioButtons";
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }

  bool Mark(int item) const override { return item == Value; }
  void Press(int item) override;
  void MovedTo(int item) override;
  void SetData(const void* record) override;
  std::string Icon(int item) const override { return Mark(item) ? " (\x07) " : " ( ) "; }
};
