// The SVG writer on shapes recorded by hand: texts escaped for XML and
// spelt in UTF-8, painted-over shapes left out, and the crop around what
// is drawn.
#include <gtest/gtest.h>

#include <string>

#include "bgi/graphics.h"
#include "bgi/shape_record.h"
#include "cli/svg_picture.h"

namespace {

TTextMark Text(int x, int y, std::string text) {
  return {{x, y}, std::move(text), LightGray, TTextAnchor::Start, TTextAnchor::Start};
}

TEST(SvgPicture, TextsAreEscapedAndSpeltInUtf8) {
  TShapeRecord record;
  record.Add(Text(100, 100, "<a&b>\"'"));
  record.Add(Text(100, 120, std::string("\x01\x82\x9c", 3)));  // a smiley, e acute, pound
  const std::string svg = SvgPicture(record);
  EXPECT_NE(svg.find(">&lt;a&amp;b&gt;&quot;&apos;</text>"), std::string::npos) << svg;
  EXPECT_NE(svg.find(">\u263a\u00e9\u00a3</text>"), std::string::npos) << svg;
}

TEST(SvgPicture, ShapesPaintedOverAreLeftOutAndTheCropHoldsTheRest) {
  TShapeRecord record;
  record.Add(TLineShape{{50, 60}, {70, 80}, Cyan});
  record.Add(Text(300, 300, "gone"));
  record.Fill({290, 290, 400, 320}, Black);  // paints the text over, covers nothing left
  record.Fill({69, 79, 73, 83}, LightGray);  // a node square at the line's end
  const std::string svg = SvgPicture(record);
  EXPECT_EQ(svg.find("gone"), std::string::npos);
  EXPECT_EQ(svg.find("<rect x=\"290\""), std::string::npos);
  EXPECT_NE(svg.find("<line x1=\"50.5\" y1=\"60.5\" x2=\"70.5\" y2=\"80.5\" stroke=\"#00aaaa\"/>"),
            std::string::npos);
  EXPECT_NE(svg.find("<rect x=\"69\" y=\"79\" width=\"5\" height=\"5\" fill=\"#aaaaaa\"/>"),
            std::string::npos);
  // 50..73 and 60..83 with a margin of 12.
  EXPECT_NE(svg.find("width=\"48\" height=\"48\" viewBox=\"38 48 48 48\""), std::string::npos) << svg;
}

// A node's letter and an edge drawn again in a colour of their own (as a
// result picture recolours the graph) are one shape each, in the last
// colour; a line of other ends and a text elsewhere stay.
TEST(SvgPicture, AShapeDrawnAgainWhereItStandsIsKeptOnce) {
  TShapeRecord record;
  record.Add(TLineShape{{10, 10}, {90, 40}, LightGray});
  record.Add(TLineShape{{90, 40}, {10, 10}, LightGray});
  record.Add(Text(50, 50, "A"));
  record.Add(Text(50, 60, "A"));
  record.Add(TLineShape{{10, 10}, {90, 40}, Magenta});
  TTextMark coloured = Text(50, 50, "A");
  coloured.Colour = Yellow;
  record.Add(coloured);
  const std::string svg = SvgPicture(record);
  EXPECT_EQ(svg.find("x2=\"90.5\" y2=\"40.5\" stroke=\"#aaaaaa\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("x2=\"90.5\" y2=\"40.5\" stroke=\"#aa00aa\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("x2=\"10.5\" y2=\"10.5\" stroke=\"#aaaaaa\""), std::string::npos) << svg;
  EXPECT_EQ(record.Shapes().size(), 4u);
  EXPECT_NE(svg.find("<text x=\"50\" y=\"57\" text-anchor=\"start\" fill=\"#ffff55\">A</text>"),
            std::string::npos) << svg;
  EXPECT_NE(svg.find("<text x=\"50\" y=\"67\""), std::string::npos) << svg;
}

TEST(SvgPicture, ABlackBoxOverPartOfAShapeIsKept) {
  TShapeRecord record;
  record.Add(TLineShape{{0, 10}, {100, 10}, White});
  record.Fill({40, 0, 60, 20}, Black);
  const std::string svg = SvgPicture(record);
  EXPECT_NE(svg.find("<rect x=\"40\" y=\"0\" width=\"21\" height=\"21\" fill=\"#000000\"/>"),
            std::string::npos) << svg;
}

// The drawing calls themselves record: a bar, a text, a line, and an
// arrowhead as one V rather than its two wing lines.
TEST(SvgPicture, TheDrawingCallsRecordTheirShapes) {
  int driver = VGA, mode = VGAHi;
  InitGraph(driver, mode, "");
  ASSERT_GE(driver, 0);
  TShapeRecord record;
  RecordShapes(&record);
  SetViewPort(100, 50, 300, 250, true);
  SetColor(Yellow);
  Line(0, 0, 10, 0);
  Arrowhead(50, 50, 0, 10, 2.5);
  OutTextXY(20, 20, "AB");
  SetFillStyle(SolidFill, Red);
  Bar(5, 5, 9, 9);
  RecordShapes(nullptr);
  Line(0, 100, 10, 100);
  CloseGraph();
  ASSERT_EQ(record.Shapes().size(), 4u);
  const auto* line = std::get_if<TLineShape>(&record.Shapes()[0]);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->From, (TPixelPoint{100, 50}));
  EXPECT_EQ(line->To, (TPixelPoint{110, 50}));
  EXPECT_EQ(line->Colour, Yellow);
  const auto* arrow = std::get_if<TArrowMark>(&record.Shapes()[1]);
  ASSERT_TRUE(arrow);
  EXPECT_EQ(arrow->Tip, (TPixelPoint{150, 100}));
  const auto* text = std::get_if<TTextMark>(&record.Shapes()[2]);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->Text, "AB");
  EXPECT_EQ(text->At, (TPixelPoint{120, 70}));
  const auto* bar = std::get_if<TBoxShape>(&record.Shapes()[3]);
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->Box, (TPixelRect{105, 55, 109, 59}));
  EXPECT_EQ(bar->Colour, Red);
}

}  // namespace
