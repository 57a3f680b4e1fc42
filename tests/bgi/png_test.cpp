// PNG output, read back with libpng's reader.
#include <gtest/gtest.h>


#include "bgi/png_writer.h"
#include "bgi_test_support.h"
#include "test_support/files.h"
#include "test_support/png_picture.h"

namespace {

// A picture with every colour: stripes, a line and a text over them.
TFrameBuffer TestPicture() {
  // Sixteen stripes of 40 columns fill the 640 across, and the line falls from (0,0) to (639,479),
  // as 639 * 3 / 4 is 479 in whole numbers.
  TFrameBuffer frame;
  for (int i = 0; i < 16; ++i) frame.Fill({i * 40, 0, i * 40 + 39, 479}, static_cast<uint8_t>(i));
  for (int x = 0; x < ScreenWidth; ++x) frame.Set(x, x * 3 / 4, static_cast<uint8_t>(15 - x % 16));
  return frame;
}

// The image as RGB, three bytes a pixel.
std::vector<uint8_t> DecodeRgb(const std::string& bytes) {
  // A failed read is reported here and gives an empty vector, so callers must check the size
  // before indexing.
  std::string error;
  const auto picture = ReadPngPicture(bytes, &error);
  if (!picture) {
    ADD_FAILURE() << error;
    return {};
  }
  EXPECT_EQ(picture->Width, 640);
  EXPECT_EQ(picture->Height, 480);
  return picture->Rgb;
}

// The cast keeps a byte of 0x80 or more from being sign-extended where char is signed: 00 00 02 80
// must give 640. Four bytes must be there from at on.
uint32_t BigEndian32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

TEST(PngWriter, IsAFourBitPalettedImageOfTheScreensSize) {
  std::string bytes, error;
  ASSERT_TRUE(EncodePng(TestPicture(), bytes, error)) << error;
  // 8 bytes of signature and 25 of the IHDR chunk make 33; the fixed offsets below read within
  // them.
  ASSERT_GT(bytes.size(), 33u);
  EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(bytes.substr(12, 4), "IHDR");
  EXPECT_EQ(BigEndian32(bytes, 16), 640u);
  EXPECT_EQ(BigEndian32(bytes, 20), 480u);
  EXPECT_EQ(static_cast<int>(bytes[24]), 4) << "bit depth";
  EXPECT_EQ(static_cast<int>(bytes[25]), 3) << "colour type: palette";
  const size_t palette = bytes.find("PLTE");
  ASSERT_NE(palette, std::string::npos);
  // A chunk's length stands in the four bytes before its type; 16 entries of three bytes are 48.
  EXPECT_EQ(BigEndian32(bytes, palette - 4), 48u) << "16 entries";
}

TEST(PngWriter, ReadsBackAsTheFramebuffersColours) {
  const TFrameBuffer frame = TestPicture();
  std::string bytes, error;
  ASSERT_TRUE(EncodePng(frame, bytes, error)) << error;
  const std::vector<uint8_t> rgb = DecodeRgb(bytes);
  ASSERT_EQ(rgb.size(), 640u * 480u * 3u);
  // Counted rather than checked one by one, so a broken picture gives one failure and not up to
  // 307200.
  int wrong = 0;
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) {
      const TRgb& want = StandardPalette()[frame.At(x, y)];
      const uint8_t* got = &rgb[(static_cast<size_t>(y) * ScreenWidth + static_cast<size_t>(x)) * 3];
      if (got[0] != want.R || got[1] != want.G || got[2] != want.B) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(PngWriter, WritesTheSameBytesToAFile) {
  const TFrameBuffer frame = TestPicture();
  std::string bytes, error;
  ASSERT_TRUE(EncodePng(frame, bytes, error)) << error;
  TTempDir dir;
  ASSERT_TRUE(WritePng(frame, dir.File("screen.png"), error)) << error;
  // Holds only while encoding the same frame again gives the same bytes.
  EXPECT_EQ(ReadWholeFile(dir.File("screen.png")), bytes);
}

TEST(PngWriter, AFileThatCannotBeMadeIsAnErrorWithItsCause) {
  std::string error;
  EXPECT_FALSE(WritePng(TestPicture(), "/nonexistent-dir/screen.png", error));
  EXPECT_EQ(error, "No such file or directory");
}

}  // namespace

namespace {

// A part of odd width at an odd column, each pixel three times: the
// nibbles of a row start mid-byte, and the last one stands alone.
TEST(PngWriter, APartLargerReadsBackAsThePixelsThere) {
  const TFrameBuffer frame = TestPicture();
  const TPngArea area{{37, 11, 81, 30}, 3};
  std::string bytes, error;
  ASSERT_TRUE(EncodePng(frame, area, bytes, error)) << error;
  const auto picture = ReadPngPicture(bytes, &error);
  ASSERT_TRUE(picture) << error;
  ASSERT_EQ(picture->Width, 45 * 3);
  ASSERT_EQ(picture->Height, 20 * 3);
  int wrong = 0;
  for (int y = 0; y < picture->Height; ++y)
    for (int x = 0; x < picture->Width; ++x) {
      const TRgb& want = StandardPalette()[frame.At(37 + x / 3, 11 + y / 3)];
      wrong += picture->At(x, y, 0) != want.R || picture->At(x, y, 1) != want.G ||
               picture->At(x, y, 2) != want.B;
    }
  EXPECT_EQ(wrong, 0);
}

TEST(PngWriter, APartOffTheScreenOrAScaleOutOfRangeIsRefused) {
  const TPngArea areas[] = {
      {{-1, 0, 10, 10}, 1}, {{0, 0, 640, 10}, 1}, {{5, 5, 4, 10}, 1},
      {{0, 0, 10, 480}, 1}, {{0, 0, 10, 10}, 0},  {{0, 0, 10, 10}, 5},
  };
  for (const TPngArea& area : areas) {
    std::string bytes = "old", error;
    EXPECT_FALSE(EncodePng(TFrameBuffer(), area, bytes, error));
    EXPECT_EQ(bytes, "");
    EXPECT_EQ(error, "the picture's part or scale is out of range");
  }
}

}  // namespace
