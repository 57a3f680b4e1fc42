#include "tv/help_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <string_view>

namespace {

// "VORNATVH", then the format's version; all numbers little-endian.
constexpr std::string_view Magic = "VORNATVH";
constexpr uint16_t FormatVersion = 1;
constexpr uint8_t WrapFlag = 0x01;
// Far beyond any help text, so a huge file is refused before it is read.
constexpr off_t MaxFileSize = 16 * 1024 * 1024;

class TWriter {
public:
  void U8(uint8_t v) { Bytes.push_back(v); }
  void U16(uint16_t v) {
    U8(static_cast<uint8_t>(v));
    U8(static_cast<uint8_t>(v >> 8));
  }
  void U32(uint32_t v) {
    U16(static_cast<uint16_t>(v));
    U16(static_cast<uint16_t>(v >> 16));
  }
  void Text(std::string_view text) { Bytes.insert(Bytes.end(), text.begin(), text.end()); }
  std::vector<uint8_t> Bytes;
};

// Reads numbers and texts from the front of the bytes; once a read runs past
// the end every later read fails too.
class TReader {
public:
  explicit TReader(std::span<const uint8_t> bytes) : Rest(bytes) {}
  bool U8(uint8_t& v) {
    if (Rest.empty()) return false;
    v = Rest[0];
    Rest = Rest.subspan(1);
    return true;
  }
  bool U16(uint16_t& v) {
    uint8_t lo = 0, hi = 0;
    if (!U8(lo) || !U8(hi)) return false;
    v = static_cast<uint16_t>(lo | hi << 8);
    return true;
  }
  bool U32(uint32_t& v) {
    uint16_t lo = 0, hi = 0;
    if (!U16(lo) || !U16(hi)) return false;
    v = lo | static_cast<uint32_t>(hi) << 16;
    return true;
  }
  bool Text(size_t size, std::string& text) {
    if (size > Rest.size()) return false;
    text.assign(reinterpret_cast<const char*>(Rest.data()), size);
    Rest = Rest.subspan(size);
    return true;
  }
  // Whether count items of at least itemSize bytes each can still follow;
  // checked before any room is reserved for them.
  bool Holds(size_t count, size_t itemSize) const { return count <= Rest.size() / itemSize; }
  bool AtEnd() const { return Rest.empty(); }

private:
  std::span<const uint8_t> Rest;
};

constexpr size_t ParagraphMinSize = 1 + 4;
constexpr size_t CrossRefSize = 2 + 4 + 2 + 2;
constexpr size_t TopicMinSize = 2 + 2 + 2;

bool ReadParagraph(TReader& in, THelpParagraph& paragraph) {
  uint8_t flags = 0;
  uint32_t size = 0;
  if (!in.U8(flags) || !in.U32(size) || (flags & ~WrapFlag)) return false;
  paragraph.Wrap = flags & WrapFlag;
  return in.Text(size, paragraph.Text);
}

bool ReadCrossRef(TReader& in, THelpCrossRef& ref) {
  return in.U16(ref.Paragraph) && in.U32(ref.Offset) && in.U16(ref.Length) && in.U16(ref.Target);
}

bool ReadTopic(TReader& in, THelpTopic& topic) {
  uint16_t paragraphs = 0, refs = 0;
  if (!in.U16(topic.Context) || !in.U16(paragraphs) || !in.Holds(paragraphs, ParagraphMinSize))
    return false;
  topic.Paragraphs.resize(paragraphs);
  for (THelpParagraph& paragraph : topic.Paragraphs)
    if (!ReadParagraph(in, paragraph)) return false;
  if (!in.U16(refs) || !in.Holds(refs, CrossRefSize)) return false;
  topic.CrossRefs.resize(refs);
  for (THelpCrossRef& ref : topic.CrossRefs)
    if (!ReadCrossRef(in, ref)) return false;
  return true;
}

bool Before(const THelpCrossRef& a, const THelpCrossRef& b) {
  return a.Paragraph < b.Paragraph || (a.Paragraph == b.Paragraph && a.Offset < b.Offset);
}

std::string TopicProblem(const THelpTopic& topic, const std::set<uint16_t>& contexts) {
  const std::string where = "topic " + std::to_string(topic.Context) + ": ";
  for (const THelpParagraph& paragraph : topic.Paragraphs)
    if (paragraph.Text.find('\n') != std::string::npos) return where + "a line break in a paragraph";
  const THelpCrossRef* previous = nullptr;
  for (const THelpCrossRef& ref : topic.CrossRefs) {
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

}  // namespace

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
  for (const THelpTopic& topic : file.Topics) {
    std::string problem = TopicProblem(topic, contexts);
    if (!problem.empty()) return problem;
  }
  return {};
}

std::vector<uint8_t> EncodeHelpFile(const THelpFile& file) {
  TWriter out;
  out.Text(Magic);
  out.U16(FormatVersion);
  out.U16(static_cast<uint16_t>(file.Topics.size()));
  for (const THelpTopic& topic : file.Topics) {
    out.U16(topic.Context);
    out.U16(static_cast<uint16_t>(topic.Paragraphs.size()));
    for (const THelpParagraph& paragraph : topic.Paragraphs) {
      out.U8(paragraph.Wrap ? WrapFlag : 0);
      out.U32(static_cast<uint32_t>(paragraph.Text.size()));
      out.Text(paragraph.Text);
    }
    out.U16(static_cast<uint16_t>(topic.CrossRefs.size()));
    for (const THelpCrossRef& ref : topic.CrossRefs) {
      out.U16(ref.Paragraph);
      out.U32(ref.Offset);
      out.U16(ref.Length);
      out.U16(ref.Target);
    }
  }
  return std::move(out.Bytes);
}

std::optional<THelpFile> DecodeHelpFile(std::span<const uint8_t> bytes) {
  TReader in(bytes);
  std::string magic;
  uint16_t version = 0, topics = 0;
  if (!in.Text(Magic.size(), magic) || magic != Magic || !in.U16(version) ||
      version != FormatVersion || !in.U16(topics) || !in.Holds(topics, TopicMinSize))
    return std::nullopt;
  THelpFile file;
  file.Topics.resize(topics);
  for (THelpTopic& topic : file.Topics)
    if (!ReadTopic(in, topic)) return std::nullopt;
  if (!in.AtEnd() || !HelpFileProblem(file).empty()) return std::nullopt;
  return file;
}

std::optional<THelpFile> ReadHelpFile(const std::string& path) {
  // Non-blocking, so that a FIFO of that name cannot hang the program.
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::vector<uint8_t> bytes;
  bool whole = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= MaxFileSize;
  if (whole) {
    bytes.resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (whole && done < bytes.size()) {
      ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
      if (n <= 0) whole = false;
      else done += static_cast<size_t>(n);
    }
  }
  close(fd);
  if (!whole) return std::nullopt;
  return DecodeHelpFile(bytes);
}
