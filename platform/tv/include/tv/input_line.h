// TInputLine: a one-line text field of at most MaxLen characters (code
// page 437 bytes). Its data is a length byte followed by MaxLen bytes. It
// takes typed keys and pasted text (evPaste) at the cursor.
#pragma once

#include <string>

#include "tv/view.h"

class TInputLine : public TView {
public:
  TInputLine(const TRect& bounds, int maxLen);
  explicit TInputLine(TInStream& in);
  static constexpr uint16_t StreamTypeNumber = 52;
  static constexpr const char* StreamTypeName = "TInputLine";
  void Write(TOutStream& out) const override;
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t state, bool enable) override;
  TPalette GetPalette() const override { return "\x13\x13\x14\x15"; }
  size_t DataSize() override { return static_cast<size_t>(MaxLen) + 1; }
  void GetData(void* record) override;
  void SetData(const void* record) override;

  void SelectAll(bool enable);

  std::string Data;
  int MaxLen = 0;
  int CurPos = 0;
  int FirstPos = 0;
  int SelStart = 0;
  int SelEnd = 0;

private:
  void Init();
  void DeleteSelection();
  bool HandleKey(uint16_t key, uint8_t charCode);
  void InsertPaste(const std::string& text);
  void KeepCursorVisible();
};
