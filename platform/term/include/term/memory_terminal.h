// A terminal in memory, for tests: a screen of a given size whose cells,
// text and attributes can be read back, and scripted input (bytes run
// through the real decoder, or ready events). Every frame also goes through
// the real encoder, so the bytes a real terminal would have received can be
// counted.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "term/input_decoder.h"
#include "term/screen_encoder.h"
#include "term/terminal.h"

class TMemoryTerminal : public TTerminal {
 public:
  explicit TMemoryTerminal(TTermSize size = {}, TColourMode mode = TColourMode::Colour16,
                           TGlyphSet glyphs = TGlyphSet::Utf8());

  // TTerminal
  TTermSize Size() const override { return ScreenSize; }
  void Present(const std::vector<TCell>& cells, int cursorX, int cursorY,
               bool cursorVisible) override;
  // The next scripted event, or nothing at once when the script is done
  // (a pending lone Esc counts as timed out then). The timeout is ignored.
  // Throws TInputEnded as EndInput says.
  std::optional<TInputEvent> ReadInput(int timeoutMs) override;
  void Suspend() override;
  void Resume() override;
  void WriteRaw(std::string_view bytes) override;
  void SetRestoreExtra(std::string_view bytes) override { Restore = bytes; }
  // Recorded; the bytes fed from then on carry pixels where the replies fed
  // before say that the terminal has them.
  void SetPixelMouse(bool on) override;
  void SetMotionMouse(bool on) override { MotionMouse = on; }
  // Recorded only: Ctrl+Z never stops a terminal in memory.
  void SetStopKeyAsKey(bool on) override { StopKeyTaken = on; }
  // The replies among the bytes fed so far.
  const TTerminalReplies& Replies() const override { return Decoder.Replies(); }
  const TGlyphSet& Glyphs() const override { return Encoder.Glyphs(); }

  // Scripted input, read in the order given.
  void FeedBytes(std::string_view bytes);
  void PushEvent(TInputEvent event);
  void PushKey(uint16_t keyCode, uint8_t shiftState = 0);
  bool InputEmpty() const;
  // No input will ever come after what is scripted: the first read once the
  // script is read, and every one after it, throws TInputEnded(how).
  void EndInput(TInputEnd how);
  // The reads that found the input ended.
  int EndsRead() const { return EndReads; }

  // A new size: the screen is cleared to blanks, a Resize event is queued
  // and the next frame counts as a full one.
  void Resize(TTermSize size);

  // The screen as last presented.
  const std::vector<TCell>& Cells() const { return Screen; }
  TCell CellAt(int x, int y) const;
  uint8_t AttrAt(int x, int y) const { return CellAt(x, y).Attr; }
  std::string Line(int y) const;      // UTF-8, code page 437 mapped to Unicode
  std::string RawLine(int y) const;   // the code page 437 bytes
  std::vector<std::string> Lines() const;
  std::string Text() const;           // all lines, each ending in '\n'
  int CursorX() const { return CursorColumn; }
  int CursorY() const { return CursorRow; }
  bool CursorVisible() const { return CursorShown; }

  // What a real terminal would have been sent by Present.
  size_t BytesSent() const { return SentBytes; }
  size_t LastFrameBytes() const { return LastFrame.size(); }
  const std::string& LastFrameOutput() const { return LastFrame; }
  int FramesPresented() const { return Frames; }

  // What went out through WriteRaw, and the Suspend/Resume state.
  const std::string& RawOutput() const { return Raw; }
  void ClearRawOutput() { Raw.clear(); }
  // What would be sent on top of the usual reset if the program ended now.
  const std::string& RestoreExtra() const { return Restore; }
  bool Suspended() const { return IsSuspended; }
  // Whether pixel mouse reports are asked for now.
  bool PixelMouseAsked() const { return PixelMouse; }
  // Whether motion without a button is asked for now.
  bool MotionMouseAsked() const { return MotionMouse; }
  // Whether Ctrl+Z is asked for as a key now.
  bool StopKeyAsKey() const { return StopKeyTaken; }

 private:
  void FlushDecoder();

  TTermSize ScreenSize;
  std::vector<TCell> Screen;
  int CursorColumn = 0;
  int CursorRow = 0;
  bool CursorShown = false;
  TScreenEncoder Encoder;
  TInputDecoder Decoder;
  std::deque<TInputEvent> Script;
  std::string LastFrame;
  size_t SentBytes = 0;
  int Frames = 0;
  std::string Raw;
  std::string Restore;
  bool IsSuspended = false;
  bool PixelMouse = false;
  bool MotionMouse = false;
  bool StopKeyTaken = false;
  std::optional<TInputEnd> End;
  int EndReads = 0;
};
