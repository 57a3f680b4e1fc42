#include "present/click_timer.h"

#include <algorithm>
#include <chrono>

namespace {

// How far, in framebuffer pixels, the second press may land from the first.
constexpr int Slack = 3;

bool Near(const TPixelRect& first, TPixelPoint second) {
  return second.X >= first.Left - Slack && second.X <= first.Right + Slack &&
         second.Y >= first.Top - Slack && second.Y <= first.Bottom + Slack;
}

}  // namespace

uint64_t TMouseSettings::MonotonicMs() {
  using namespace std::chrono;
  return static_cast<uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

bool TClickTimer::Press(const TScreenMouse& press) {
  if (!press.Pixel || press.Covers.Empty()) {
    First.reset();
    return false;
  }
  const uint64_t now = Settings.Clock ? Settings.Clock() : TMouseSettings::MonotonicMs();
  const bool isDouble = First && First->Button == press.Button && Near(First->Covers, *press.Pixel) &&
                        now - First->Time <= static_cast<uint64_t>(std::max(Settings.DoubleClickMs, 0));
  if (isDouble) First.reset();
  else First = TFirstPress{press.Button, press.Covers, now};
  return isDouble;
}
