#include "present/memory_presenter.h"

TMemoryPresenter::TMemoryPresenter(std::unique_ptr<TFrameEncoder> encoder, TTermSize size,
                                   TMouseSettings mouse)
    : Terminal(size), Inner(Terminal, std::move(encoder), std::move(mouse)) {}

void TMemoryPresenter::Present(TFrameBuffer& frame) {
  Snapshot = frame;
  Inner.Present(frame);
  ++FrameCount;
  HasLeft = false;
}

void TMemoryPresenter::Leave() {
  Inner.Leave();
  HasLeft = true;
}
