// The help compiler: its source form read into topics, paragraphs and
// cross-references, errors named by line, and the real program run on a
// source file, its output read back by the program's reader.
#include <gtest/gtest.h>

#include <ostream>

#include "help_source.h"
#include "test_support/files.h"
#include "test_support/process.h"
#include "test_support/test_names.h"
#include "tv/help_file.h"

// Topics as their paragraphs and cross-references, for the failures.
void PrintTo(const THelpFile& file, std::ostream* os) {
  for (const THelpTopic& topic : file.Topics) {
    *os << "\n@" << topic.Context;
    // The letter w stands for a paragraph with Wrap set and v for one without. The quotes make an
    // empty paragraph and leading or trailing blanks visible in a failure.
    for (const THelpParagraph& p : topic.Paragraphs) *os << "\n " << (p.Wrap ? "w" : "v") << " '" << p.Text << "'";
    // The numbers come in the order of the initialisers in TwoTopics, so a printed reference can
    // be compared with the expected one directly.
    for (const THelpCrossRef& r : topic.CrossRefs)
      *os << "\n {" << r.Paragraph << " " << r.Offset << " " << r.Length << " " << r.Target << "}";
  }
}

namespace {

// The references name their targets in each accepted way: by topic name, by hexadecimal context
// (0x3E8 is 1000) and by decimal context. The one to report points forward to a topic that comes
// later, so targets can't be settled until the whole source is read.
constexpr const char* TwoTopicsSource =
    "# a comment\n"
    "@topic 1000 contents\n"
    "Contents\n"
    "========\n"
    "\n"
    "See the {report|report}\n"
    "topic, or {this one|0x3E8}.\n"
    "  a line {kept|1000} as written\n"
    "\n"
    "\n"
    "@topic 1203 report\n"
    "Caf\xc3\xa9 {back|contents}.\n";

THelpFile TwoTopics() {
  THelpFile file;
  // Paragraphs and offsets count from zero. The two source lines starting with "See the" join with
  // a blank into paragraph 3, where "report" starts at offset 8 and "this one" at 25. An indented
  // line keeps its blanks and doesn't wrap, so "kept" is at 9. The blank line inside the topic
  // stays as an empty paragraph, while the two before the next @topic are dropped.
  file.Topics.push_back({1000,
                         {{true, "Contents"},
                          {false, "========"},
                          {false, ""},
                          {true, "See the report topic, or this one."},
                          {false, "  a line kept as written"}},
                         {{3, 8, 6, 1203}, {3, 25, 8, 1000}, {4, 9, 4, 1000}}});
  // Offsets count bytes of the converted text: the two UTF-8 bytes of the accented letter become
  // the single byte 0x82, so "back" starts at 5 and not at 6.
  file.Topics.push_back({1203, {{true, "Caf\x82 back."}}, {{0, 5, 4, 1000}}});
  return file;
}

TEST(HelpSource, ReadsTopicsParagraphsAndCrossReferences) {
  THelpSourceResult result = ParseHelpSource(TwoTopicsSource);
  // This must be an ASSERT, since the next check dereferences File; on failure it shows the
  // parser's message.
  ASSERT_TRUE(result.File.has_value()) << result.Error;
  EXPECT_EQ(*result.File, TwoTopics());
}

struct TSourceError {
  const char* Name;
  const char* Source;
  const char* Error;
};

void PrintTo(const TSourceError& c, std::ostream* os) { *os << c.Name; }

class HelpSourceError : public testing::TestWithParam<TSourceError> {};

TEST_P(HelpSourceError, IsRefusedWithItsLine) {
  THelpSourceResult result = ParseHelpSource(GetParam().Source);
  EXPECT_FALSE(result.File.has_value());
  // The whole message is compared, so rewording an error or shifting its line breaks the case.
  EXPECT_EQ(result.Error, GetParam().Error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpSourceError,
    testing::Values(
        TSourceError{"text before a topic", "hello\n", "line 1: text before the first @topic"},
        TSourceError{"a context that is no number", "@topic x\n", "line 1: not a help context: x"},
        TSourceError{"a context beyond 16 bits", "@topic 65536\n", "line 1: not a help context: 65536"},
        TSourceError{"two topics of one context", "@topic 1\na\n@topic 0x1\nb\n",
                     "line 3: a second topic for help context 0x1"},
        TSourceError{"two topics of one name", "@topic 1 a\nx\n@topic 2 a\ny\n",
                     "line 3: a second topic named a"},
        TSourceError{"a topic without text", "@topic 1\n\n@topic 2\nb\n", "line 3: topic 1 has no text"},
        TSourceError{"a cross-reference to no topic", "@topic 1\nsee {it|nothing}\n",
                     "line 2: a cross-reference to no topic: nothing"},
        TSourceError{"a cross-reference to a missing context", "@topic 1\nsee {it|7}\n",
                     "line 2: a cross-reference to no topic: 7"},
        TSourceError{"a cross-reference left open", "@topic 1\nsee {it\n",
                     "line 2: a cross-reference must end on its line"},
        TSourceError{"a cross-reference without words", "@topic 1\nsee {|1}\n",
                     "line 2: a cross-reference without words"},
        TSourceError{"a stray closing brace", "@topic 1\nsee }\n", "line 2: '}' outside a cross-reference"},
        TSourceError{"a tab", "@topic 1\na\tb\n", "line 2: a tab; indent with blanks"},
        TSourceError{"broken UTF-8", "@topic 1\n\xc3\n", "line 2: not UTF-8"},
        TSourceError{"a character outside code page 437", "@topic 1\n\xe2\x82\xac\n",
                     "line 2: a character without a code page 437 byte"}),
    TPrintedName());

TEST(HelpCompiler, WritesAFileTheReaderReadsBack) {
  TTempDir dir;
  WriteWholeFile(dir.Path() / "help.txt", TwoTopicsSource);
  TProcessResult run = RunProcess(VORNA_HELPCOMP, {"help.txt", "HELP.TVH"}, dir.Path());
  ASSERT_EQ(run.ExitStatus, 0) << run.Err;
  // The expected value is the one used for the parser alone, so a difference here and not there
  // points to the file's writing or reading.
  EXPECT_EQ(ReadHelpFile((dir.Path() / "HELP.TVH").string()), TwoTopics());
}

TEST(HelpCompiler, FailsOnABrokenSourceAndWritesNothing) {
  TTempDir dir;
  WriteWholeFile(dir.Path() / "help.txt", "@topic 1\nsee {it|2}\n");
  TProcessResult run = RunProcess(VORNA_HELPCOMP, {"help.txt", "HELP.TVH"}, dir.Path());
  EXPECT_EQ(run.ExitStatus, 1);
  // The program puts its own name and the source file's name before the parser's message. The
  // reference is well formed and only its target is missing, so the source fails after its text
  // has been read.
  EXPECT_EQ(run.Err, "helpcomp: help.txt: line 2: a cross-reference to no topic: 2\n");
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "HELP.TVH"));
}

}  // namespace
