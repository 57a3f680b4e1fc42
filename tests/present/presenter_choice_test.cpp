// Which presenter a run gets, from the terminal's replies, the environment
// and the option.
#include "present/presenter_choice.h"

#include <gtest/gtest.h>

#include "present/blocks_encoder.h"
#include "present/kitty_encoder.h"
#include "present/sixel_encoder.h"

namespace {

// One row of the decision table: what the terminal answered, the environment and the option, with
// the presenter they must lead to.
struct TChoiceCase {
  const char* Name;
  const char* KittyGraphics;  // null: no reply
  const char* Attributes;     // null: no reply
  TPresenterEnvironment Environment;
  TPresenterOption Option;
  TPresenterKind Expected;
};

void PrintTo(const TChoiceCase& c, std::ostream* os) { *os << c.Name; }

class ChoosePresenterTable : public testing::TestWithParam<TChoiceCase> {};

TEST_P(ChoosePresenterTable, PicksThisPresenter) {
  const TChoiceCase& c = GetParam();
  TTerminalReplies replies;
  // A null leaves the reply unset, which differs from an answer that refuses, such as the EINVAL
  // case.
  if (c.KittyGraphics) replies.KittyGraphics = c.KittyGraphics;
  if (c.Attributes) {
    replies.DeviceAttributes = true;
    replies.DeviceAttributeParams = c.Attributes;
  }
  EXPECT_EQ(ChoosePresenter(replies, c.Environment, c.Option), c.Expected);
}

using enum TPresenterKind;
// The first flag stands for a run inside tmux and the second for one inside screen; the cases also
// set TERM without either flag, since the name alone must be enough.
const TPresenterEnvironment Xterm{"xterm-256color", false, false};
const TPresenterEnvironment XtermKitty{"xterm-kitty", false, false};
const TPresenterEnvironment InTmux{"tmux-256color", true, false};
const TPresenterEnvironment InScreen{"screen", false, true};
constexpr const char* KittyOk = "i=31;OK";
constexpr const char* KittyAttributes = "?62;c";
// Sixel shows as an item 4 after the first one, here and in the mlterm list. The xterm list has
// none, though its first item, 64, contains the digit, so items have to be compared whole.
constexpr const char* Vt340Attributes = "?63;1;2;4;6;9;15;22";
constexpr const char* MltermAttributes = "?63;1;2;3;4;6;7;15;18;22;29";
constexpr const char* XtermAttributes = "?64;1;2;6;9;15;16;17;18;21;22;28";

// Together the rows fix an order. A named option wins over everything, even inside tmux or without
// any answer. Next, tmux and screen mean blocks, whatever the terminal replied. Then comes kitty
// if its reply is OK, then sixel, and blocks when nothing else fits. In ClassFourIsNoSixel the 4
// is the first item, which names the terminal's class and not a feature.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChoosePresenterTable,
    testing::Values(
        TChoiceCase{"KittyAnswersTheGraphicsQuery", KittyOk, KittyAttributes, XtermKitty,
                    TPresenterOption::Auto, Kitty},
        TChoiceCase{"KittyRefusing", "i=31;EINVAL:bad", KittyAttributes, XtermKitty,
                    TPresenterOption::Auto, Blocks},
        TChoiceCase{"Vt340Sixel", nullptr, Vt340Attributes, Xterm, TPresenterOption::Auto, Sixel},
        TChoiceCase{"MltermSixel", nullptr, MltermAttributes, {"mlterm", false, false},
                    TPresenterOption::Auto, Sixel},
        TChoiceCase{"PlainXtermHasNoSixel", nullptr, XtermAttributes, Xterm,
                    TPresenterOption::Auto, Blocks},
        TChoiceCase{"ClassFourIsNoSixel", nullptr, "?4;6", Xterm, TPresenterOption::Auto, Blocks},
        TChoiceCase{"KittyBeforeSixel", KittyOk, Vt340Attributes, Xterm, TPresenterOption::Auto,
                    Kitty},
        TChoiceCase{"NoAnswerAtAll", nullptr, nullptr, Xterm, TPresenterOption::Auto, Blocks},
        TChoiceCase{"LinuxConsole", nullptr, "?6c", {"linux", false, false},
                    TPresenterOption::Auto, Blocks},
        TChoiceCase{"TmuxEvenWithAnAnswer", KittyOk, "?1;2", InTmux, TPresenterOption::Auto, Blocks},
        TChoiceCase{"ScreenBySty", nullptr, Vt340Attributes, InScreen, TPresenterOption::Auto,
                    Blocks},
        TChoiceCase{"TmuxByTermAlone", nullptr, Vt340Attributes, {"tmux-256color", false, false},
                    TPresenterOption::Auto, Blocks},
        TChoiceCase{"ScreenByTermAlone", nullptr, Vt340Attributes, {"screen.xterm", false, false},
                    TPresenterOption::Auto, Blocks},
        TChoiceCase{"OptionKittyInsideTmux", nullptr, "?1;2", InTmux, TPresenterOption::Kitty, Kitty},
        TChoiceCase{"OptionSixelWithoutAnswers", nullptr, nullptr, Xterm, TPresenterOption::Sixel,
                    Sixel},
        TChoiceCase{"OptionBlocksInKitty", KittyOk, KittyAttributes, XtermKitty,
                    TPresenterOption::Blocks, Blocks}),
    [](const auto& row) { return std::string(row.param.Name); });

// Names must match exactly: case, a missing letter or a trailing space is enough to be refused,
// and so is an empty name. The demo answers a refusal with its usage text and exit code 2.
TEST(PresenterOption, NamesTheFourChoicesOnly) {
  EXPECT_EQ(ParsePresenterOption("auto"), TPresenterOption::Auto);
  EXPECT_EQ(ParsePresenterOption("kitty"), TPresenterOption::Kitty);
  EXPECT_EQ(ParsePresenterOption("sixel"), TPresenterOption::Sixel);
  EXPECT_EQ(ParsePresenterOption("blocks"), TPresenterOption::Blocks);
  for (const char* wrong : {"", "Kitty", "sixels", "block", "auto "})
    EXPECT_FALSE(ParsePresenterOption(wrong)) << wrong;
}

TEST(PresenterQueries, AskGraphicsCellSizeAndLargestImageButNotTheLinuxConsole) {
  const std::string queries = PresenterQueries(Xterm);
  EXPECT_EQ(queries, "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[16t\x1b[14t\x1b[18t\x1b[?2;1;0S");
  EXPECT_EQ(PresenterQueries(XtermKitty), "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[16t\x1b[14t\x1b[18t")
      << "kitty draws no sixel";
  EXPECT_EQ(PresenterQueries({"linux", false, false}), "");
}

// tmux and screen would show the graphics query as the window's title.
TEST(PresenterQueries, MultiplexersAreAskedNoApplicationProgramCommand) {
  for (const TPresenterEnvironment& environment :
       {InTmux, TPresenterEnvironment{"screen.xterm-256color", false, true},
        TPresenterEnvironment{"screen-256color", false, false},
        TPresenterEnvironment{"tmux-256color", false, false}}) {
    const std::string queries = PresenterQueries(environment);
    EXPECT_EQ(queries.find("\x1b_"), std::string::npos) << environment.Term;
    EXPECT_EQ(queries, "\x1b[16t\x1b[14t\x1b[18t") << environment.Term;
  }
}

TEST(PresenterEncoders, EachKindGetsItsEncoder) {
  EXPECT_TRUE(dynamic_cast<TKittyEncoder*>(
      MakeFrameEncoder(Kitty, XtermKitty, TColourMode::Colour16, TGlyphSet::Utf8(), {}).get()));
  EXPECT_TRUE(dynamic_cast<TSixelEncoder*>(
      MakeFrameEncoder(Sixel, Xterm, TColourMode::Colour16, TGlyphSet::Utf8(), {}).get()));
  EXPECT_TRUE(dynamic_cast<TBlocksEncoder*>(
      MakeFrameEncoder(Blocks, Xterm, TColourMode::Colour16, TGlyphSet::Utf8(), {}).get()));
}

// xterm at 200 x 70 cells of 6 x 13 has 1200 x 897 pixels above the last
// row, but draws no sixel image wider than its answer, 1000 pixels: the
// picture is 1000 x 750.
TEST(PresenterEncoders, SixelKeepsWithinTheLargestImageTheTerminalDraws) {
  TTerminalReplies replies;
  replies.LargestGraphic = TPixelExtent{1000, 910};
  const auto encoder = MakeFrameEncoder(Sixel, Xterm, TColourMode::Colour16, TGlyphSet::Utf8(), replies);
  EXPECT_EQ(encoder->PicturePlace({200, 70, 6, 13}).Pixels, (TPixelExtent{1000, 750}));
  const auto unbounded = MakeFrameEncoder(Sixel, Xterm, TColourMode::Colour16, TGlyphSet::Utf8(), {});
  EXPECT_EQ(unbounded->PicturePlace({200, 70, 6, 13}).Pixels,
            (TPixelExtent{1196, 897}));
}

// The Linux console's font has half blocks but no quadrants.
TEST(PresenterEncoders, BlocksOnTheLinuxConsoleUseHalfBlocks) {
  TFrameBuffer frame;
  frame.Fill({0, 0, 3, 8}, 15);  // the upper left quarter of the first cell
  for (const auto& [environment, glyph] :
       {std::pair{TPresenterEnvironment{"linux", false, false}, U'\u2580'},
        std::pair{Xterm, U'\u2598'}}) {
    auto encoder = MakeFrameEncoder(Blocks, environment, TColourMode::Colour8Bold, TGlyphSet::Utf8(), {});
    std::string out;
    const TPixelRect whole{0, 0, 639, 479};
    encoder->Encode(frame, std::span(&whole, 1), {80, 25, 8, 16}, out);
    EXPECT_EQ(dynamic_cast<TBlocksEncoder&>(*encoder).Cells()[0].Glyph, glyph);
  }
}

// The terminal's glyph set decides: without UTF-8 the blocks draw in
// characters, a filled cell as a blank on its colour, as the text screen does.
TEST(PresenterEncoders, BlocksFollowTheTerminalsGlyphSet) {
  TFrameBuffer frame;
  frame.Fill({0, 0, 7, 18}, 12);  // the first cell, whole
  for (const auto& [charset, glyph] : {std::pair{"UTF-8", U'\u2588'}, std::pair{"ANSI_X3.4-1968", U' '}}) {
    auto encoder = MakeFrameEncoder(Blocks, Xterm, TColourMode::Colour16, TGlyphSet::ForCharset(charset), {});
    std::string out;
    const TPixelRect whole{0, 0, 639, 479};
    encoder->Encode(frame, std::span(&whole, 1), {80, 25, 8, 16}, out);
    EXPECT_EQ(dynamic_cast<TBlocksEncoder&>(*encoder).Cells()[0].Glyph, glyph) << charset;
  }
}

}  // namespace
