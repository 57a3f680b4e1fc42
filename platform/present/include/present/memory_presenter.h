// A presenter in memory, for tests: scripted keys (bytes through the real
// decoder, or key codes), the framebuffer as last presented, and the bytes
// a real terminal would have been sent by the encoder given (blocks on an
// 80 x 25 terminal unless told otherwise). When the script has no more
// keys, ReadKey gives Esc, so a program under test always ends.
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
                            TTermSize size = {});

  void Present(TFrameBuffer& frame) override;
  bool KeyPressed() override { return Inner.KeyPressed(); }
  uint8_t ReadKey() override { return Inner.ReadKey(); }
  void Leave() override;

  // Scripted input, read in the order given.
  void PushKey(TKeyCode code) { Terminal.PushKey(code); }
  void FeedBytes(std::string_view bytes) { Terminal.FeedBytes(bytes); }
  // The terminal takes a new size; the presenter sees it at the next read.
  void Resize(TTermSize size) { Terminal.Resize(size); }

  // The framebuffer as last presented (blank before the first frame).
  const TFrameBuffer& Shown() const { return Snapshot; }
  int Frames() const { return FrameCount; }
  bool Left() const { return HasLeft; }
  // The bytes of the last write, and all of them so far.
  const std::string& LastBytes() const { return Inner.LastWrite(); }
  const std::string& AllBytes() const { return Terminal.RawOutput(); }

 private:
  TMemoryTerminal Terminal;
  TTerminalPresenter Inner;
  TFrameBuffer Snapshot;
  int FrameCount = 0;
  bool HasLeft = false;
};
