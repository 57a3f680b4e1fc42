// TButton: a pressable control with a title (a tilde pair marks the hot
// letter) that sends its command. The default button is pressed by Enter
// anywhere in the dialog; a focused button becomes the default meanwhile.
#pragma once

#include <string>

#include "tv/view.h"

enum : uint8_t {
  bfNormal = 0x00,
  bfDefault = 0x01,
  bfLeftJust = 0x02,
  bfBroadcast = 0x04,
  bfGrabFocus = 0x08,
};

class TButton : public TView {
public:
  TButton(const TRect& bounds, std::string title, uint16_t command, uint8_t flags);
  explicit TButton(TInStream& in);
  static constexpr uint16_t StreamTypeNumber = 60;
  static constexpr const char* StreamTypeName = "TButton";
  void Write(TOutStream& out) const override;
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t state, bool enable) override;
  TPalette GetPalette() const override { return "\x0A\x0B\x0C\x0D\x0E\x0E\x0E\x0F"; }
  virtual void Press();
  void MakeDefault(bool enable);

  std::string Title;
  uint16_t Command = 0;
  uint8_t Flags = bfNormal;
  bool AmDefault = false;

private:
  void DrawState(bool down);
  void Init();
  bool Down = false;
};
