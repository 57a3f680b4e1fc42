// THelpFile: the compiled help, topics keyed by help context. Each topic is
// a list of paragraphs (wrapped to the window, or shown line for line) with
// cross-references: a stretch of a paragraph that leads to another topic.
// The file form is read from untrusted bytes: anything broken or truncated is
// refused as a whole.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct THelpParagraph {
  // Wrapped at blanks to the window's width; otherwise one line as written.
  bool Wrap = true;
  std::string Text;
  bool operator==(const THelpParagraph&) const = default;
};

struct THelpCrossRef {
  uint16_t Paragraph = 0;
  uint32_t Offset = 0;
  uint16_t Length = 0;
  uint16_t Target = 0;
  bool operator==(const THelpCrossRef&) const = default;
};

struct THelpTopic {
  uint16_t Context = 0;
  std::vector<THelpParagraph> Paragraphs;
  // In reading order: by paragraph, then by offset.
  std::vector<THelpCrossRef> CrossRefs;
  bool operator==(const THelpTopic&) const = default;
};

class THelpFile {
public:
  // The topic of a help context, or null when the file has none.
  const THelpTopic* GetTopic(uint16_t context) const;
  std::vector<THelpTopic> Topics;
  bool operator==(const THelpFile&) const = default;
};

// Why a help file was refused; empty when it is sound.
std::string HelpFileProblem(const THelpFile& file);

std::vector<uint8_t> EncodeHelpFile(const THelpFile& file);
std::optional<THelpFile> DecodeHelpFile(std::span<const uint8_t> bytes);
// Reads a regular file and decodes it; nothing for a missing, unreadable or
// broken file.
std::optional<THelpFile> ReadHelpFile(const std::string& path);
