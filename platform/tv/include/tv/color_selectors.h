// The colour dialog's pickers and its sample: a grid of the 16 foreground
// or the 8 background colours, the four attributes of a monochrome screen,
// and a patch of text in the attribute being edited. The pickers tell
// their owner of a choice by a broadcast and follow cmColorSet.
#pragma once

#include <string>

#include "tv/cluster.h"
#include "tv/commands.h"
#include "tv/view.h"

// The colour travels in a broadcast's info pointer as a number.
inline void* ColorInfo(uint8_t value) { return reinterpret_cast<void*>(static_cast<uintptr_t>(value)); }
inline uint8_t InfoColor(const void* info) {
  return static_cast<uint8_t>(reinterpret_cast<uintptr_t>(info));
}

// Four colours a row, three cells each; the chosen one is marked.
class TColorSelector : public TView {
public:
  enum TSelectorKind : uint8_t { csBackground = 0, csForeground = 1 };
  TColorSelector(const TRect& bounds, TSelectorKind kind);
  explicit TColorSelector(TInStream& in);
  static constexpr uint16_t StreamTypeNumber = 21;
  static constexpr const char* StreamTypeName = "TColorSelector";
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }
  // Stored with its kind.
  void Write(TOutStream& out) const override;

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  // Drawn on the dialog's static text colour.
  TPalette GetPalette() const override { return "\x06"; }

  int ColorCount() const { return Kind == csForeground ? 16 : 8; }
  // Chooses a colour and tells the owner.
  void Choose(int color);

  TSelectorKind Kind;
  uint8_t Color = 0;

private:
  void Init();
  bool HandleKey(uint16_t keyCode);
  int ColorAt(TPoint local) const;
};

// The attributes of a monochrome screen as radio buttons; a choice sets
// the foreground and the background at once.
class TMonoSelector : public TRadioButtons {
public:
  explicit TMonoSelector(const TRect& bounds);
  explicit TMonoSelector(TInStream& in);
  static constexpr uint16_t StreamTypeNumber = 22;
  static constexpr const char* StreamTypeName = "TMonoSelector";
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }

  void HandleEvent(TEvent& event) override;
  void Press(int item) override;
  void MovedTo(int item) override;
  // The palette, not the dialog's record, is what the dialog exchanges.
  size_t DataSize() override { return 0; }
  void GetData(void*) override {}
  void SetData(const void*) override {}

  static constexpr uint8_t Attributes[4] = {0x07, 0x0F, 0x01, 0x70};

private:
  void Announce(int item);
};

// The sample: its text repeated over the view in the edited attribute,
// which is a screen attribute itself, not a palette index.
class TColorDisplay : public TView {
public:
  TColorDisplay(const TRect& bounds, std::string text);
  explicit TColorDisplay(TInStream& in);
  static constexpr uint16_t StreamTypeNumber = 23;
  static constexpr const char* StreamTypeName = "TColorDisplay";
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }
  // Stored with its text.
  void Write(TOutStream& out) const override;

  void Draw() override;
  void HandleEvent(TEvent& event) override;

  std::string Text;
  uint8_t Attr = 0x07;
};
