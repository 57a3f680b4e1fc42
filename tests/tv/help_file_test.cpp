// The help file's form read from bytes: a sound file reads back as written,
// and a truncated or broken one is refused whole.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "test_support/files.h"
#include "test_support/test_names.h"
#include "tv/help_file.h"

namespace {

// Two topics that lead to each other, with a wrapped and a verbatim
// paragraph.
THelpFile TwoTopics() {
  THelpFile file;
  // Each cross-reference names a paragraph by index, an offset and a length in its text, and the
  // context of the topic it leads to. Both contexts exist in this file, so the links resolve; a
  // case that changes one field breaks that one rule.
  file.Topics.push_back({1000,
                         {{true, "See the report topic here."}, {false, "  a line as written"}},
                         {{0, 4, 6, 1203}}});
  // Offset 8 and length 8 cover "contents" in the paragraph's 17 characters.
  file.Topics.push_back({1203, {{true, "Back to contents."}}, {{0, 8, 8, 1000}}});
  return file;
}

std::vector<uint8_t> Encoded() { return EncodeHelpFile(TwoTopics()); }

// The whole file is compared by value, then topics are looked up by context: 1203 must be found,
// while 2000, which no topic has, gives null. The ASSERT lines stop the test before an empty
// optional or a null topic is dereferenced.
TEST(HelpFile, ReadsBackWhatWasWritten) {
  std::optional<THelpFile> read = DecodeHelpFile(Encoded());
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, TwoTopics());
  ASSERT_NE(read->GetTopic(1203), nullptr);
  EXPECT_EQ(read->GetTopic(1203)->Paragraphs[0].Text, "Back to contents.");
  EXPECT_EQ(read->GetTopic(2000), nullptr);
}

// Tries each proper prefix, from no bytes at all to one byte short, so a cut inside any field must
// be noticed. The full size is left out because that encoding is sound.
TEST(HelpFile, EveryTruncationIsRefused) {
  const std::vector<uint8_t> bytes = Encoded();
  for (size_t size = 0; size < bytes.size(); ++size)
    EXPECT_FALSE(DecodeHelpFile(std::span(bytes).first(size)).has_value()) << size << " bytes";
}

// Break receives a sound encoding and may change it in place or replace it. Name is what a failing
// case is reported by.
struct TBrokenCase {
  const char* Name;
  std::function<void(std::vector<uint8_t>&)> Break;
};

// GoogleTest finds this by argument-dependent lookup and prints the name, not the raw bytes of the
// struct.
void PrintTo(const TBrokenCase& c, std::ostream* os) { *os << c.Name; }

// Offsets in the encoding of TwoTopics: the magic (8 bytes), the version and
// the topic count (2 each), then topic 1000's context and paragraph count,
// its first paragraph's flag and size.
constexpr size_t VersionAt = 8, FirstContextAt = 12, FirstFlagAt = 16;

// Replaces the encoding with that of a changed file.
std::function<void(std::vector<uint8_t>&)> Encoding(std::function<void(THelpFile&)> change) {
  // The change is captured by value, since the returned function runs long after the argument is
  // gone. The bytes passed in are overwritten: the fault is made in the structure and then
  // encoded, so the sizes and counts around it stay consistent.
  return [change](std::vector<uint8_t>& bytes) {
    THelpFile file = TwoTopics();
    change(file);
    bytes = EncodeHelpFile(file);
  };
}

class BrokenHelpFile : public testing::TestWithParam<TBrokenCase> {};

// Starts from a fresh sound encoding for each case, so the one change made by Break is the sole
// reason for a refusal.
TEST_P(BrokenHelpFile, IsRefused) {
  std::vector<uint8_t> bytes = Encoded();
  GetParam().Break(bytes);
  EXPECT_FALSE(DecodeHelpFile(bytes).has_value());
}

// The byte cases rely on numbers being stored low byte first: 1203 is 0x04B3, so B3 04 written
// over topic 1000's context gives both topics the context 1203. The structure cases break one rule
// each; a length of 40 from offset 4 ends at 44, past the 26 characters of the first paragraph.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenHelpFile,
    testing::Values(
        TBrokenCase{"another magic", [](auto& b) { b[0] = 'X'; }},
        TBrokenCase{"another version", [](auto& b) { b[VersionAt] = 2; }},
        TBrokenCase{"bytes after the end", [](auto& b) { b.push_back(0); }},
        TBrokenCase{"an unknown paragraph flag", [](auto& b) { b[FirstFlagAt] = 0x80; }},
        TBrokenCase{"two topics of one context",
                    [](auto& b) { b[FirstContextAt] = 1203 & 0xFF, b[FirstContextAt + 1] = 1203 >> 8; }},
        TBrokenCase{"a huge topic count", [](auto& b) { b[VersionAt + 2] = 0xFF, b[VersionAt + 3] = 0xFF; }},
        TBrokenCase{"a cross-reference past its paragraph",
                    Encoding([](THelpFile& f) { f.Topics[0].CrossRefs[0].Length = 40; })},
        TBrokenCase{"a cross-reference of no length",
                    Encoding([](THelpFile& f) { f.Topics[0].CrossRefs[0].Length = 0; })},
        TBrokenCase{"a cross-reference in a missing paragraph",
                    Encoding([](THelpFile& f) { f.Topics[0].CrossRefs[0].Paragraph = 5; })},
        TBrokenCase{"a cross-reference to a missing topic",
                    Encoding([](THelpFile& f) { f.Topics[0].CrossRefs[0].Target = 7; })},
        TBrokenCase{"cross-references out of order",
                    Encoding([](THelpFile& f) {
                      // The new reference covers 10 to 12 and the old one 4 to 9. Both fit the
                      // text, do not overlap and have existing targets, so their order is the only
                      // thing wrong.
                      f.Topics[0].CrossRefs.insert(f.Topics[0].CrossRefs.begin(), {0, 10, 3, 1000});
                    })},
        TBrokenCase{"a line break inside a paragraph",
                    Encoding([](THelpFile& f) { f.Topics[1].Paragraphs[0].Text = "two\nlines"; })}),
    TPrintedName());

TEST(HelpFile, ReadsOnlyARegularFileThatDecodes) {
  TTempDir dir;
  const std::filesystem::path good = dir.Path() / "good.tvh", bad = dir.Path() / "bad.tvh";
  const std::vector<uint8_t> bytes = Encoded();
  WriteWholeFile(good, std::string(bytes.begin(), bytes.end()));
  // One byte short of the good file, which is enough to have it refused.
  WriteWholeFile(bad, std::string(bytes.begin(), bytes.end() - 1));
  EXPECT_EQ(ReadHelpFile(good.string()), TwoTopics());
  EXPECT_FALSE(ReadHelpFile(bad.string()).has_value());
  EXPECT_FALSE(ReadHelpFile((dir.Path() / "missing.tvh").string()).has_value());
  // The directory itself exists but is not a regular file, so it gives no value, just as the
  // missing path does.
  EXPECT_FALSE(ReadHelpFile(dir.Path().string()).has_value());
}

}  // namespace
