/*
 * Records each frame, how many were presented and whether the screen was left, around an inner
 * presenter that does the sending.
 */
#include "present/memory_presenter.h"

TMemoryPresenter::TMemoryPresenter(std::unique_ptr<TFrameEncoder> encoder, TTermSize size)
    : Terminal(size), Inner(Terminal, std::move(encoder)) {}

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
