// Decodes the bytes a terminal sends for keys, mouse and paste into input
// events: xterm, VT220, rxvt and Linux-console sequences, the kitty keyboard
// protocol, SGR mouse reports, bracketed paste and UTF-8 text. The
// terminal's answers to queries (device attributes, modes, window sizes,
// kitty graphics) are recorded as replies, never typed. Fed byte by
// byte or in chunks; it never waits itself: a lone Esc stays pending until
// the caller reports that the short timeout has passed (Flush).
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "term/terminal.h"

class TInputDecoder {
 public:
  // The wait after a lone Esc before it counts as the Esc key.
  static constexpr int EscTimeoutMs = 40;
  // The wait inside a paste after which what came so far is delivered; the
  // rest that comes is still pasted text, never keys.
  static constexpr int PasteTimeoutMs = 500;
  // The silence after such a stall that ends a paste whose end never comes.
  static constexpr int PasteGiveUpMs = 5000;

  void Feed(std::string_view bytes);
  void Feed(uint8_t byte);

  // An incomplete sequence is waiting (a lone Esc, a sequence cut short).
  bool HasPending() const;
  // How long the caller waits for more bytes before calling Flush; -1 when
  // nothing is pending.
  int PendingTimeoutMs() const;
  // The Esc timeout ran out: a pending Esc becomes the Esc key, a pending
  // Esc + O or Esc + [ becomes Alt with that key, any other incomplete
  // sequence is dropped. An unfinished paste delivers its text so far and
  // stays a paste; a second Flush with nothing new in between ends it.
  void Flush();

  std::optional<TInputEvent> Next();
  bool HasEvents() const { return !Events.empty(); }

  const TTerminalReplies& Replies() const { return Answers; }

  // SGR mouse reports count pixels instead of cells while the terminal's
  // pixel mode (1016) is on; the two look alike, so the caller says which.
  void SetPixelMouse(bool on) { PixelMouse = on; }

 private:
  enum class TState : uint8_t {
    Ground, Escape, Csi, Ss3, LinuxFn, LegacyMouse, Utf8, Paste,
    ApcStart,  // Esc _: Alt+_ typed, or the start of an application program command
    Apc,       // inside ESC _ G ... ESC \, a kitty graphics reply
    ApcEsc,    // an Esc inside it: the string's end or a new sequence
  };

  void Ground(uint8_t byte);
  void Escape(uint8_t byte);
  void EscapedByte(uint8_t byte);
  void ApcStart(uint8_t byte);
  void ApcByte(uint8_t byte);
  void ApcEsc(uint8_t byte);
  void Csi(uint8_t byte);
  void Utf8(uint8_t byte);
  void PasteByte(uint8_t byte);
  void FinishCsi(uint8_t final);
  void FinishSs3(uint8_t final);
  void RecordPrivateMode(int mode, int state);
  void RecordWindowReport(int kind, int height, int width);
  void FinishLegacyMouse();
  void KittyKey(int code, int modifier, int eventType);
  void NumberedKey(int number, uint8_t shift);
  void Mouse(int button, int x, int y, bool release);
  void StartUtf8(uint8_t byte);
  void CodePoint(char32_t code, bool alt);
  void HighBitByte(uint8_t byte);
  void StartPaste();
  void PasteText8(uint8_t byte);
  void PastePush(uint8_t ch);
  void EndPaste();
  // The text collected so far as one paste event.
  void PushPasteText();
  void Push(TInputEvent event);

  TState State = TState::Ground;
  bool EscAlt = false;     // an Esc came before this sequence: Alt is held
  std::string Sequence;    // parameter and intermediate bytes of a CSI
  char32_t Utf8Code = 0;
  int Utf8Left = 0;
  int Utf8Seen = 0;
  uint8_t Utf8Lead = 0;
  std::string PasteText;   // code page 437
  std::string PasteTail;   // bytes that may be the start of the paste's end
  std::string PasteUtf8;   // an unfinished UTF-8 character inside the paste
  bool PasteStalled = false;  // its text so far delivered at a timeout
  uint8_t MouseHeld = 0;
  bool PixelMouse = false;
  TTerminalReplies Answers;
  std::deque<TInputEvent> Events;
};
