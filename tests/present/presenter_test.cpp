// A presenter on a terminal: one write per frame, the picture shown again
// after a resize or a lost screen while keys are awaited, images removed on
// leaving and on any ending in between.
#include "present/terminal_presenter.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "present/blocks_encoder.h"
#include "present/kitty_encoder.h"
#include "present/memory_presenter.h"
#include "present/sixel_encoder.h"
#include "term/linux_terminal.h"
#include "../term/pty_pair.h"
#include "test_pictures.h"

namespace {

TEST(TerminalPresenter, EachFrameThatChangesSomethingIsOneWrite) {
  TMemoryTerminal terminal;
  TTerminalPresenter presenter(terminal, std::make_unique<TBlocksEncoder>());
  TFrameBuffer frame;
  DrawGraphPicture(frame);
  presenter.Present(frame);
  EXPECT_EQ(presenter.Writes(), 1);
  EXPECT_EQ(terminal.RawOutput(), presenter.LastWrite());
  presenter.Present(frame);
  EXPECT_EQ(presenter.Writes(), 1);
  DrawCursor(frame, 300, 300);
  presenter.Present(frame);
  EXPECT_EQ(presenter.Writes(), 2);
  EXPECT_FALSE(frame.HasChanges());
}

// The editor clears and redraws its whole drawing area after every key:
// only the pixels that differ go out.
// On a terminal that shows the picture at its own size (100 x 30 cells of
// 8 x 16), so that the edit's pixels are the screen's.
TEST(TerminalPresenter, RedrawnAreaSendsOnlyThePixelsThatDiffer) {
  TMemoryTerminal terminal({100, 30});
  TTerminalPresenter presenter(terminal, std::make_unique<TKittyEncoder>());
  TFrameBuffer frame;
  DrawGraphPicture(frame);
  presenter.Present(frame);
  frame.Fill({175, 4, 635, 475}, 0);
  DrawGraphPicture(frame);
  presenter.Present(frame);
  EXPECT_EQ(presenter.Writes(), 1) << "the same picture again";
  frame.Fill({175, 4, 635, 475}, 0);
  DrawGraphPicture(frame);
  frame.Fill({300, 300, 304, 304}, 5);
  presenter.Present(frame);
  EXPECT_EQ(presenter.Writes(), 2);
  EXPECT_LE(presenter.LastWrite().size(), 200u);
  EXPECT_NE(presenter.LastWrite().find("x=300,y=300,s=5,v=5"), std::string::npos);
}

TEST(TerminalPresenter, AnotherFramebufferIsSentWhole) {
  TMemoryTerminal terminal;
  TTerminalPresenter presenter(terminal, std::make_unique<TKittyEncoder>());
  TFrameBuffer first;
  DrawGraphPicture(first);
  presenter.Present(first);
  TFrameBuffer second;
  second.Set(3, 3, 7);
  presenter.Present(second);
  EXPECT_NE(presenter.LastWrite().find("a=T"), std::string::npos);
}

TEST(TerminalPresenter, KittyImagesAreDeletedShouldTheProgramEndWhileShown) {
  TMemoryTerminal terminal;
  TTerminalPresenter presenter(terminal, std::make_unique<TKittyEncoder>());
  TFrameBuffer frame;
  presenter.Present(frame);
  EXPECT_EQ(terminal.RestoreExtra(), "\x1b_Ga=d,d=A,q=2\x1b\\");
  presenter.Leave();
  EXPECT_EQ(terminal.RestoreExtra(), "");
  EXPECT_NE(presenter.LastWrite().find("\x1b_Ga=d,d=A,q=2\x1b\\"), std::string::npos);
}

TEST(TerminalPresenter, ResizeWhileWaitingForAKeyShowsThePictureAtTheNewSize) {
  TMemoryTerminal terminal({80, 25});
  TTerminalPresenter presenter(terminal, std::make_unique<TKittyEncoder>());
  TFrameBuffer frame;
  DrawGraphPicture(frame);
  presenter.Present(frame);
  terminal.Resize({120, 40});
  terminal.FeedBytes("k");
  EXPECT_EQ(presenter.ReadKey(), 'k');
  EXPECT_EQ(presenter.Writes(), 2);
  const TCellRect cells = TKittyEncoder::Placement({120, 40, 8, 16});
  EXPECT_NE(presenter.LastWrite().find("c=" + std::to_string(cells.Columns) + ",r=" +
                                       std::to_string(cells.Rows)),
            std::string::npos);
}

TEST(TerminalPresenter, LostScreenShowsTheWholePictureAgain) {
  TMemoryTerminal terminal;
  TTerminalPresenter presenter(terminal, std::make_unique<TKittyEncoder>());
  TFrameBuffer frame;
  presenter.Present(frame);
  TInputEvent redraw;
  redraw.Kind = TInputKind::Redraw;
  terminal.PushEvent(redraw);
  EXPECT_FALSE(presenter.KeyPressed());
  EXPECT_EQ(presenter.Writes(), 2);
  EXPECT_NE(presenter.LastWrite().find("a=T"), std::string::npos);
}

// On a tty that has pixel reports (it answers as xterm does) the first
// frame asks for them before its picture, a click then lands on the pixel
// under it, and leaving gives them back, as does an end while it shows.
TEST(TerminalPresenter, OnATtyPixelReportsComeWithThePictureAndGoWithIt) {
  TPtyPair pty;
  std::thread answer([&pty] {
    if (pty.WaitFor("\x1b[c")) pty.Send("\x1b[?1016;2$y\x1b[?63;1;2;4;6;9;15;16;22;28c");
  });
  TLinuxTerminalOptions options;
  options.InputFd = options.OutputFd = pty.Slave;
  options.InstallSignalHandlers = false;
  options.ProbeTimeoutMs = 5000;
  auto terminal = TLinuxTerminal::Open(options);
  answer.join();
  ASSERT_TRUE(terminal);
  // What went out from one mark to the next.
  size_t from = 0;
  auto sentUpTo = [&](const std::string& mark) {
    terminal->WriteRaw(mark);
    EXPECT_TRUE(pty.WaitFor(mark, from));
    const size_t end = pty.Received.find(mark, from);
    std::string sent = pty.Received.substr(from, end - from);
    from = end + mark.size();
    return sent;
  };
  sentUpTo("<OPENED>");
  TTerminalPresenter presenter(*terminal, std::make_unique<TSixelEncoder>());
  TFrameBuffer frame;
  DrawGraphPicture(frame);
  presenter.Present(frame);
  const std::string shown = sentUpTo("<SHOWN>");
  ASSERT_NE(shown.find("\x1b[?1016h"), std::string::npos);
  EXPECT_LT(shown.find("\x1b[?1016h"), shown.find("\x1bP")) << "before the sixel picture";
  // 80 x 25 cells of 8 x 16 (the tty tells no pixels): the picture is
  // 512 x 384 from (64, 0), so text area pixel (356, 253) is screen pixel
  // (292 * 640 / 512, 253 * 480 / 384) = (365, 316).
  pty.Send("\x1b[<0;356;253M");
  EXPECT_EQ(presenter.ReadEvent().Mouse.Pixel, (TPixelPoint{365, 316}));
  presenter.Leave();
  EXPECT_NE(sentUpTo("<LEFT>").find("\x1b[?1016l"), std::string::npos);
  presenter.Present(frame);
  sentUpTo("<AGAIN>");
  terminal.reset();
  ASSERT_TRUE(pty.WaitFor("\x1b[?1049l", from));
  EXPECT_LT(pty.Received.find("\x1b[?1016l", from), pty.Received.find("\x1b[?1049l", from));
}

TEST(MemoryPresenter, ShowsWhatWasPresentedAndReadsScriptedKeys) {
  TMemoryPresenter presenter;
  TFrameBuffer frame;
  DrawLine(frame, 10, 10, 200, 100, 14);
  presenter.PushKey(kbCtrlRight);
  presenter.FeedBytes("a");
  presenter.Present(frame);
  frame.Set(1, 1, 9);  // after the frame: not shown
  EXPECT_EQ(presenter.Shown().At(200, 100), 14);
  EXPECT_EQ(presenter.Shown().At(1, 1), 0);
  EXPECT_EQ(presenter.Frames(), 1);
  EXPECT_FALSE(presenter.LastBytes().empty());
  EXPECT_TRUE(presenter.KeyPressed());
  EXPECT_EQ(presenter.ReadKey(), 0);
  EXPECT_EQ(presenter.ReadKey(), KeyScanCode(kbCtrlRight));
  EXPECT_EQ(presenter.ReadKey(), 'a');
  EXPECT_EQ(presenter.ReadKey(), 27) << "the script has ended";
  presenter.Leave();
  EXPECT_TRUE(presenter.Left());
}

}  // namespace
