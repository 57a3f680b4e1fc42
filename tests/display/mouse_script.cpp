#include "mouse_script.h"

#include <gtest/gtest.h>

#include "present/blocks_encoder.h"
#include "present/kitty_encoder.h"
#include "present/sixel_encoder.h"

std::unique_ptr<TFrameEncoder> Kitty() { return std::make_unique<TKittyEncoder>(); }
std::unique_ptr<TFrameEncoder> Sixel() { return std::make_unique<TSixelEncoder>(); }
std::unique_ptr<TFrameEncoder> Blocks() { return std::make_unique<TBlocksEncoder>(); }

std::string CellReport(int button, int column, int row, char final) {
  return "\x1b[<" + std::to_string(button) + ";" + std::to_string(column + 1) + ";" +
         std::to_string(row + 1) + final;
}

TScriptStep CellClick(int button, int column, int row) {
  return Sent(CellReport(button, column, row, 'M') + CellReport(button, column, row, 'm'));
}

TMouseSettings PressesAt(std::vector<uint64_t> times) {
  auto next = std::make_shared<size_t>(0);
  return {8 * 55, false, [times = std::move(times), next]() -> uint64_t {
            EXPECT_LT(*next, times.size()) << "a press more than timed";
            return *next < times.size() ? times[(*next)++] : 1000000;
          }};
}

TMouseScreen::TMouseScreen(TEncoderMaker encoder, TTermSize size, const std::string& replies,
                           const std::vector<TScriptStep>& script, TMouseSettings mouse)
    : Screen(true, encoder(), size, std::move(mouse)) {
  Screen.Memory.FeedBytes(replies);
  Screen.BeforeRead = [this, script](int reads) {
    if (reads != 0) return;
    for (const TScriptStep& step : script) {
      if (step.Key != 0) Screen.Memory.PushKey(step.Key);
      else Screen.Memory.FeedBytes(step.Bytes);
    }
  };
}
