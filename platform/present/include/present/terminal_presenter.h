// A presenter on a terminal: an encoder's bytes go out through the
// terminal's raw output, one write per frame, and keys and the mouse come
// from the terminal's decoder, in the terminal's pixels while the picture
// is shown where it has them, each mouse report mapped to the framebuffer
// pixel under it where the encoder puts the picture on the terminal as it
// is at that moment, the buttons and double clicks read by the mouse
// settings. The encoder is given only the pixels that differ
// from the last frame, not all that was drawn over. A resize shows the
// picture again at the new size, a lost screen (after a suspend) whole.
#pragma once

#include <memory>
#include <string>

#include "present/frame_diff.h"
#include "present/frame_encoder.h"
#include "present/event_reader.h"
#include "present/presenter.h"
#include "term/terminal.h"

class TTerminalPresenter : public TPresenter {
 public:
  TTerminalPresenter(TTerminal& terminal, std::unique_ptr<TFrameEncoder> encoder,
                     TMouseSettings mouse = {});

  void Present(TFrameBuffer& frame) override;
  void Leave() override;
  void ReportMotion(bool on) override;
  void SetStopKeyAsKey(bool on) override { Terminal.SetStopKeyAsKey(on); }

  // The bytes of the last write, and how many writes went out.
  const std::string& LastWrite() const { return Bytes; }
  int Writes() const { return WriteCount; }

 protected:
  std::optional<TScreenEvent> PollEvent() override { return Events.Poll(); }
  TScreenEvent WaitEvent() override { return Events.Wait(); }

 private:
  void ScreenChanged(const TInputEvent& event);
  TEventReader::TMouseSpot SpotUnder(const TInputEvent& mouse) const;
  void Send();

  TTerminal& Terminal;
  std::unique_ptr<TFrameEncoder> Encoder;
  TEventReader Events;
  TFrameDiff Diff;
  TFrameBuffer* Frame = nullptr;  // the one presented last
  std::string Bytes;
  int WriteCount = 0;
};
