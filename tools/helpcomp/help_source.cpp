/*
 * Compiles help source text into a THelpFile. Run feeds the source line by line to Line, which
 * opens topics, gathers paragraphs and leaves cross-references pending, since a reference may name
 * a topic that comes later. Once the last topic is closed, Resolve gives the references their
 * targets and HelpFileProblem checks the finished file. An error anywhere in the parser is thrown
 * by Fail with the current LineNumber, and Run turns it into the result's message.
 */
#include "help_source.h"

#include <map>
#include <vector>

#include "codepage/cp437.h"

namespace {

// Line is kept because the reference is checked after the whole source has been read, and an error
// should still point to where it stands.
struct TPendingRef {
  THelpCrossRef Ref;
  std::string Target;  // a name or a number, resolved once all topics are known
  int Line = 0;
};

struct TFailure {
  int Line;
  std::string What;
};

// Reads a help context: 1203 and 0x4B3 both give 1203. The whole word must be a number, so 12ab is
// refused because stoul stops after two characters, and 70000 because it exceeds 0xFFFF. Signs are
// refused since stoul accepts them and wraps negative values. An empty result also tells callers
// that the word may be a name.
std::optional<uint16_t> ParseContext(const std::string& word) {
  if (word.empty()) return std::nullopt;
  const bool hex = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
  size_t used = 0;
  unsigned long value = 0;
  try {
    value = std::stoul(word, &used, hex ? 16 : 10);
  } catch (...) {
    return std::nullopt;
  }
  if (used != word.size() || value > 0xFFFF || word[0] == '-' || word[0] == '+') return std::nullopt;
  return static_cast<uint16_t>(value);
}

// The next UTF-8 character of text from i, or nothing for a broken sequence.
std::optional<char32_t> NextUtf8(std::string_view text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  const uint8_t first = byte(i);
  // Counts the continuation bytes from the lead's top bits; -1 marks a byte that cannot begin a
  // character. For C3 A9 there is one, the mask 0x3F >> 1 keeps 3 from the lead, and 3 << 6 | 0x29
  // gives U+00E9.
  const int extra = first < 0x80 ? 0 : (first >> 5) == 6 ? 1 : (first >> 4) == 14 ? 2
                                                          : (first >> 3) == 30 ? 3 : -1;
  if (extra < 0 || (extra > 0 && i + static_cast<size_t>(extra) >= text.size())) return std::nullopt;
  char32_t code = extra ? first & (0x3F >> extra) : first;
  for (int k = 1; k <= extra; ++k) {
    if ((byte(i + static_cast<size_t>(k)) & 0xC0) != 0x80) return std::nullopt;
    code = code << 6 | (byte(i + static_cast<size_t>(k)) & 0x3F);
  }
  // The position moves past the character on success alone; a broken sequence leaves it where it
  // was.
  i += static_cast<size_t>(extra) + 1;
  return code;
}

// An empty line would pass too, so Line deals with empty lines before asking.
bool IsUnderline(std::string_view line) { return line.find_first_not_of('=') == std::string_view::npos; }

class TParser {
public:
  THelpSourceResult Run(std::string_view source) {
    try {
      size_t start = 0;
      while (start < source.size()) {
        size_t end = source.find('\n', start);
        // A last line without a newline is read like the others.
        if (end == std::string_view::npos) end = source.size();
        ++LineNumber;
        Line(source.substr(start, end - start));
        start = end + 1;
      }
      EndParagraph();
      // The end of the source closes the last topic as a new @topic would. This must precede
      // Resolve, which overwrites LineNumber and would make an empty topic's error name the wrong
      // line.
      EndTopic();
      Resolve();
    } catch (const TFailure& failure) {
      return {std::nullopt, "line " + std::to_string(failure.Line) + ": " + failure.What};
    }
    const std::string problem = HelpFileProblem(File);
    if (!problem.empty()) return {std::nullopt, problem};
    return {std::move(File), {}};
  }

private:
  [[noreturn]] void Fail(const std::string& what) const { throw TFailure{LineNumber, what}; }

  void Line(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Comments leave before any state changes, so one in the middle of a paragraph does not split
    // it.
    if (!line.empty() && line[0] == '#') return;
    if (line.rfind("@topic", 0) == 0) return StartTopic(line.substr(6));
    if (!Topic) {
      if (line.find_first_not_of(' ') != std::string_view::npos) Fail("text before the first @topic");
      return;
    }
    if (line.empty()) {
      EndParagraph();
      Topic->Paragraphs.push_back({false, ""});
    } else if (line[0] == ' ' || line[0] == '\t' || IsUnderline(line)) {
      EndParagraph();
      Topic->Paragraphs.push_back({false, ""});
      AddText(line);
    } else {
      // The first plain line opens a wrapped paragraph and each further one is joined by a single
      // blank: "one" and "two" become "one two".
      if (!InParagraph) Topic->Paragraphs.push_back({true, ""});
      else Topic->Paragraphs.back().Text += ' ';
      InParagraph = true;
      AddText(line);
    }
  }

  void StartTopic(std::string_view rest) {
    EndParagraph();
    EndTopic();
    std::vector<std::string> words;
    size_t i = 0;
    while (i < rest.size()) {
      while (i < rest.size() && rest[i] == ' ') ++i;
      size_t end = rest.find(' ', i);
      if (end == std::string_view::npos) end = rest.size();
      if (end > i) words.emplace_back(rest.substr(i, end - i));
      i = end;
    }
    if (words.empty() || words.size() > 2) Fail("@topic wants a help context and an optional name");
    std::optional<uint16_t> context = ParseContext(words[0]);
    if (!context) Fail("not a help context: " + words[0]);
    if (File.GetTopic(*context)) Fail("a second topic for help context " + words[0]);
    if (words.size() == 2) {
      // Resolve tries a target as a number first, so a numeric name could not be reached by its
      // name.
      if (ParseContext(words[1])) Fail("a topic name must not be a number: " + words[1]);
      if (!Names.emplace(words[1], *context).second) Fail("a second topic named " + words[1]);
    }
    File.Topics.push_back({*context, {}, {}});
    // push_back may move the topics in memory, so the pointer is taken anew after each one.
    Topic = &File.Topics.back();
  }

  void EndParagraph() { InParagraph = false; }

  // Empty lines at the end of a topic show nothing.
  void EndTopic() {
    if (!Topic) return;
    // Drops the unwrapped empty paragraphs that empty lines left at the end. A topic of nothing
    // but empty lines loses them all and is refused below.
    while (!Topic->Paragraphs.empty() && Topic->Paragraphs.back().Text.empty() &&
           !Topic->Paragraphs.back().Wrap)
      Topic->Paragraphs.pop_back();
    if (Topic->Paragraphs.empty()) Fail("topic " + std::to_string(Topic->Context) + " has no text");
  }

  // Appends a source line to the last paragraph: its characters as code
  // page 437 bytes, its cross-references noted where they stand.
  void AddText(std::string_view line) {
    std::string& text = Topic->Paragraphs.back().Text;
    size_t i = 0;
    size_t refStart = std::string::npos;
    while (i < line.size()) {
      const char c = line[i];
      if (c == '{') {
        if (refStart != std::string::npos) Fail("'{' inside a cross-reference");
        // Offsets count code page 437 bytes of the paragraph, not UTF-8 bytes of the source. In a
        // new paragraph, "See {the list|report}" gives offset 4, length 8 and the target "report".
        refStart = text.size();
        ++i;
      } else if (c == '|' && refStart != std::string::npos) {
        const size_t close = line.find('}', i);
        if (close == std::string_view::npos) Fail("a cross-reference without '}'");
        AddRef(refStart, text.size() - refStart, std::string(line.substr(i + 1, close - i - 1)));
        refStart = std::string::npos;
        i = close + 1;
      } else if (c == '}') {
        Fail("'}' outside a cross-reference");
      } else {
        AddCharacter(line, i, text);
      }
    }
    if (refStart != std::string::npos) Fail("a cross-reference must end on its line");
  }

  void AddCharacter(std::string_view line, size_t& i, std::string& text) {
    std::optional<char32_t> code = NextUtf8(line, i);
    if (!code) Fail("not UTF-8");
    if (*code == '\t') Fail("a tab; indent with blanks");
    // Control characters are refused before the code page is asked, whatever byte it might give
    // them.
    std::optional<uint8_t> byte = *code >= 0x20 && *code != 0x7F ? UnicodeToCp437(*code) : std::nullopt;
    if (!byte) Fail("a character without a code page 437 byte");
    text += static_cast<char>(*byte);
  }

  void AddRef(size_t offset, size_t length, std::string target) {
    if (length == 0) Fail("a cross-reference without words");
    if (length > 0xFFFF) Fail("a cross-reference too long");
    THelpCrossRef ref{static_cast<uint16_t>(Topic->Paragraphs.size() - 1),
                      static_cast<uint32_t>(offset), static_cast<uint16_t>(length), 0};
    Pending.push_back({ref, std::move(target), LineNumber});
    // Kept as an index, because a pointer to the topic would not survive later growth of
    // File.Topics.
    PendingTopic.push_back(static_cast<size_t>(Topic - File.Topics.data()));
  }

  // Runs after all topics and names are known. Pending is in source order, so each topic receives
  // its references in the order they appear in its text.
  void Resolve() {
    for (size_t k = 0; k < Pending.size(); ++k) {
      TPendingRef& p = Pending[k];
      // Fail reports LineNumber, so it is set back to the reference's own line.
      LineNumber = p.Line;
      std::optional<uint16_t> target = ParseContext(p.Target);
      if (!target) {
        auto named = Names.find(p.Target);
        if (named == Names.end()) Fail("a cross-reference to no topic: " + p.Target);
        target = named->second;
      }
      // A target written as a number has not been checked yet; this keeps references from leading
      // to a missing topic.
      if (!File.GetTopic(*target)) Fail("a cross-reference to no topic: " + p.Target);
      p.Ref.Target = *target;
      File.Topics[PendingTopic[k]].CrossRefs.push_back(p.Ref);
    }
  }

  THelpFile File;
  // The topic being read: always the last of File.Topics.
  THelpTopic* Topic = nullptr;
  bool InParagraph = false;
  int LineNumber = 0;
  std::map<std::string, uint16_t> Names;
  std::vector<TPendingRef> Pending;
  // Runs parallel to Pending: entry k is the index of the topic that holds reference k.
  std::vector<size_t> PendingTopic;
};

}  // namespace

THelpSourceResult ParseHelpSource(std::string_view source) { return TParser().Run(source); }
