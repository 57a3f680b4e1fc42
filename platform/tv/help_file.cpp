/*
 * Encodes help topics to bytes and decodes them again, with strict checks on the way in.
 * DecodeHelpFile and ReadHelpFile differ only in where the bytes come from and share Decode, which
 * checks the header, reads the topics and accepts the result only if HelpFileProblem finds
 * nothing. A fault gives nullopt rather than a partial file. EncodeHelpFile writes the fields in
 * the order the readers expect, so a change to one side needs the same change on the other.
 */
#include "tv/help_file.h"

#include <set>
#include <string_view>

#include "tv/stream.h"

namespace {

// "VORNATVH", the format's version and the topics, in the framework's
// stream form (little-endian numbers, texts as a 32-bit length and bytes).
constexpr std::string_view Magic = "VORNATVH";
constexpr uint16_t FormatVersion = 1;
constexpr uint8_t WrapFlag = 0x01;

// The fewest bytes a paragraph, a cross-reference and a topic take, so that
// a count is checked against what is left before room is made for it.
constexpr size_t ParagraphMinSize = 1 + 4;
constexpr size_t CrossRefSize = 2 + 4 + 2 + 2;
constexpr size_t TopicMinSize = 2 + 2 + 2;

bool Holds(const TInStream& in, size_t count, size_t itemSize) {
  // Dividing avoids the overflow a product could have, and rounds down: 999 bytes left hold 99
  // cross-references of 10 bytes, so a count of 100 is refused.
  return count <= in.Remaining() / itemSize;
}

void ReadParagraph(TInStream& in, THelpParagraph& paragraph) {
  const uint8_t flags = in.ReadU8();
  // Unknown flag bits are refused, so that a file using them isn't read as if they meant nothing.
  if (flags & ~WrapFlag) in.Fail();
  paragraph.Wrap = flags & WrapFlag;
  paragraph.Text = in.ReadString();
}

void ReadCrossRef(TInStream& in, THelpCrossRef& ref) {
  ref.Paragraph = in.ReadU16();
  ref.Offset = in.ReadU32();
  ref.Length = in.ReadU16();
  ref.Target = in.ReadU16();
}

// Each count is checked against the bytes left before room is made for it.
void ReadTopic(TInStream& in, THelpTopic& topic) {
  topic.Context = in.ReadU16();
  const uint16_t paragraphs = in.ReadU16();
  if (!Holds(in, paragraphs, ParagraphMinSize)) return in.Fail();
  topic.Paragraphs.resize(paragraphs);
  for (THelpParagraph& paragraph : topic.Paragraphs) ReadParagraph(in, paragraph);
  const uint16_t refs = in.ReadU16();
  if (!Holds(in, refs, CrossRefSize)) return in.Fail();
  topic.CrossRefs.resize(refs);
  for (THelpCrossRef& ref : topic.CrossRefs) ReadCrossRef(in, ref);
}

// The order is strict, so two references starting at the same place count as out of order.
bool Before(const THelpCrossRef& a, const THelpCrossRef& b) {
  return a.Paragraph < b.Paragraph || (a.Paragraph == b.Paragraph && a.Offset < b.Offset);
}

std::string TopicProblem(const THelpTopic& topic, const std::set<uint16_t>& contexts) {
  const std::string where = "topic " + std::to_string(topic.Context) + ": ";
  for (const THelpParagraph& paragraph : topic.Paragraphs)
    if (paragraph.Text.find('\n') != std::string::npos) return where + "a line break in a paragraph";
  const THelpCrossRef* previous = nullptr;
  for (const THelpCrossRef& ref : topic.CrossRefs) {
    // The index is tested before it is used, and the sum is made in 64 bits: an offset of
    // 4294967295 plus a length of 1 would wrap to 0 in 32.
    if (ref.Paragraph >= topic.Paragraphs.size() || ref.Length == 0 ||
        ref.Offset + uint64_t{ref.Length} > topic.Paragraphs[ref.Paragraph].Text.size())
      return where + "a cross-reference outside its paragraph";
    if (previous && !Before(*previous, ref)) return where + "cross-references out of order";
    if (!contexts.count(ref.Target))
      return where + "a cross-reference to missing topic " + std::to_string(ref.Target);
    previous = &ref;
  }
  return {};
}

std::optional<THelpFile> Decode(TInStream& in) {
  const std::vector<uint8_t> magic = in.ReadBytes(Magic.size());
  if (std::string_view(reinterpret_cast<const char*>(magic.data()), magic.size()) != Magic ||
      in.ReadU16() != FormatVersion)
    return std::nullopt;
  const uint16_t topics = in.ReadU16();
  if (!Holds(in, topics, TopicMinSize)) return std::nullopt;
  THelpFile file;
  file.Topics.resize(topics);
  for (THelpTopic& topic : file.Topics) ReadTopic(in, topic);
  // The readers only mark the stream as failed, so their errors surface here; bytes left over
  // after the last topic are refused too.
  if (!in.Good() || in.Remaining() != 0 || !HelpFileProblem(file).empty()) return std::nullopt;
  return file;
}

}  // namespace

// The pointer leads into Topics and holds until that vector changes; null means there is no such
// topic.
const THelpTopic* THelpFile::GetTopic(uint16_t context) const {
  for (const THelpTopic& topic : Topics)
    if (topic.Context == context) return &topic;
  return nullptr;
}

std::string HelpFileProblem(const THelpFile& file) {
  std::set<uint16_t> contexts;
  for (const THelpTopic& topic : file.Topics)
    if (!contexts.insert(topic.Context).second)
      return "two topics for help context " + std::to_string(topic.Context);
  // This second pass runs once the contexts are gathered, so a topic can refer to one that comes
  // later.
  for (const THelpTopic& topic : file.Topics) {
    std::string problem = TopicProblem(topic, contexts);
    if (!problem.empty()) return problem;
  }
  return {};
}

std::vector<uint8_t> EncodeHelpFile(const THelpFile& file) {
  TOutStream out;
  out.WriteBytes(std::span(reinterpret_cast<const uint8_t*>(Magic.data()), Magic.size()));
  out.WriteU16(FormatVersion);
  out.WriteU16(static_cast<uint16_t>(file.Topics.size()));
  for (const THelpTopic& topic : file.Topics) {
    out.WriteU16(topic.Context);
    out.WriteU16(static_cast<uint16_t>(topic.Paragraphs.size()));
    for (const THelpParagraph& paragraph : topic.Paragraphs) {
      out.WriteU8(paragraph.Wrap ? WrapFlag : 0);
      out.WriteString(paragraph.Text);
    }
    out.WriteU16(static_cast<uint16_t>(topic.CrossRefs.size()));
    for (const THelpCrossRef& ref : topic.CrossRefs) {
      out.WriteU16(ref.Paragraph);
      out.WriteU32(ref.Offset);
      out.WriteU16(ref.Length);
      out.WriteU16(ref.Target);
    }
  }
  return out.TakeBytes();
}

std::optional<THelpFile> DecodeHelpFile(std::span<const uint8_t> bytes) {
  TInStream in(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  return Decode(in);
}

std::optional<THelpFile> ReadHelpFile(const std::string& path) {
  TInStream in = TInStream::FromFile(path);
  return Decode(in);
}
