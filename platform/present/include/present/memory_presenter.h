// A presenter in memory, for tests: scripted input (bytes through the real
// decoder, key codes or input events), the framebuffer as last presented,
// and the bytes a real terminal would have been sent by the encoder given
// (blocks on an 80 x 25 terminal of 8 x 16 cells unless told otherwise). When the script
// has no more input, ReadEvent and ReadKey give Esc, so a program under test
// always ends.
#pragma once

#include <memory>
#include <string>

#include "present/blocks_encoder.h"
#include "present/terminal_presenter.h"
#include "term/keys.h"
#include "term/memory_terminal.h"

class TMemoryPresenter : public TPresenter {
 public:
  explicit TMemoryPresenter(std::unique_ptr<TFrameEncoder> encoder = std::make_unique<TBlocksEncoder>(),
                            TTermSize size = {}, TMouseSettings mouse = {});

  void Present(TFrameBuffer& frame) override;
  void Leave() override;
  void ReportMotion(bool on) override { Inner.ReportMotion(on); }
  void SetStopKeyAsKey(bool on) override { Inner.SetStopKeyAsKey(on); }

  // Scripted input, read in the order given. Bytes are decoded as they are
  // fed, with the terminal's modes as they stand then.
  void PushKey(TKeyCode code) { Terminal.PushKey(code); }
  void PushEvent(TInputEvent event) { Terminal.PushEvent(std::move(event)); }
  void FeedBytes(std::string_view bytes) { Terminal.FeedBytes(bytes); }
  // The input ends for good (TMemoryTerminal::EndInput): reading it then
  // throws TInputEnded instead of giving Esc.
  void EndInput(TInputEnd how) { Terminal.EndInput(how); }
  // The terminal takes a new size; the presenter sees it at the next read.
  void Resize(TTermSize size) { Terminal.Resize(size); }

  // The framebuffer as last presented (blank before the first frame).
  const TFrameBuffer& Shown() const { return Snapshot; }
  int Frames() const { return FrameCount; }
  bool Left() const { return HasLeft; }
  // The bytes of the last write, and all of them so far.
  const std::string& LastBytes() const { return Inner.LastWrite(); }
  const std::string& AllBytes() const { return Terminal.RawOutput(); }
  // The terminal under the presenter, for what a test asks of it.
  const TMemoryTerminal& Term() const { return Terminal; }

 protected:
  std::optional<TScreenEvent> PollEvent() override {
    return Inner.EventWaiting() ? std::optional(Inner.ReadEvent()) : std::nullopt;
  }
  TScreenEvent WaitEvent() override { return Inner.ReadEvent(); }

 private:
  TMemoryTerminal Terminal;
  TTerminalPresenter Inner;
  TFrameBuffer Snapshot;
  int FrameCount = 0;
  bool HasLeft = false;
};
