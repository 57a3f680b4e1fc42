#include "present/terminal_presenter.h"

TTerminalPresenter::TTerminalPresenter(TTerminal& terminal, std::unique_ptr<TFrameEncoder> encoder,
                                       TMouseSettings mouse)
    : Terminal(terminal),
      Encoder(std::move(encoder)),
      Events([this](int timeoutMs) { return Terminal.ReadInput(timeoutMs); },
             [this](const TInputEvent& event) { ScreenChanged(event); },
             [this](const TInputEvent& report) { return SpotUnder(report); }, std::move(mouse)) {}

// A framebuffer not presented before (the first after leaving, or another
// one) is sent whole: the terminal shows none of it yet.
void TTerminalPresenter::Present(TFrameBuffer& frame) {
  const bool unseen = Frame != &frame;
  Frame = &frame;
  std::vector<TPixelRect> changes = frame.TakeChanges();
  if (unseen) {
    Terminal.SetRestoreExtra(Encoder->RestoreBytes());
    Terminal.SetPixelMouse(true);
    Encoder->Reset();
    Diff.Rebase(frame);
  } else {
    changes = Diff.Changes(frame, changes);
  }
  Bytes.clear();
  Encoder->Encode(frame, changes, GeometryOf(Terminal), Bytes);
  Send();
}

void TTerminalPresenter::Leave() {
  Bytes.clear();
  Encoder->Leave(Bytes);
  Send();
  Terminal.SetRestoreExtra({});
  Terminal.SetPixelMouse(false);
  Terminal.SetMotionMouse(false);
  Frame = nullptr;
}

void TTerminalPresenter::ReportMotion(bool on) { Terminal.SetMotionMouse(on); }

void TTerminalPresenter::ScreenChanged(const TInputEvent& event) {
  // Without the reset the encoder would send only changes, and an unchanged frame has none.
  if (event.Kind == TInputKind::Redraw) Encoder->Reset();
  if (Frame != nullptr) Present(*Frame);
}

void TTerminalPresenter::Send() {
  if (Bytes.empty()) return;
  Terminal.WriteRaw(Bytes);
  ++WriteCount;
}

// A pixel report is exact; a cell report stands for the pixel under the
// cell's middle, and may stand for any that the cell shows.
TEventReader::TMouseSpot TTerminalPresenter::SpotUnder(const TInputEvent& mouse) const {
  const TTerminalGeometry geometry = GeometryOf(Terminal);
  const TPicturePlace place = Encoder->PicturePlace(geometry);
  if (mouse.Pixel) return {ScreenPixelAt(place, *mouse.Pixel), ScreenPixelsOf(place, *mouse.Pixel)};
  return {ScreenPixelAt(place, mouse.Cell, geometry), ScreenPixelsOf(place, mouse.Cell, geometry)};
}
