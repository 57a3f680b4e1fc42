#include "shell/messages.h"

#include "codepage/cp437.h"
#include "resources/program_codes.h"
#include "shell/shell_globals.h"
#include "tv/message_box.h"

namespace {

std::string Entry(uint16_t id) { return AppStrings ? AppStrings->Get(id) : std::string(); }

// A text of the file system (UTF-8) in the screen's code page, line by
// line: its line ends stay line ends of the box.
std::string InCodePage(const std::string& text) {
  std::string shown;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    shown += Utf8ToCp437(std::string_view(text).substr(start, end - start));
    shown += '\n';
  }
  return shown + Utf8ToCp437(std::string_view(text).substr(start));
}

}  // namespace

uint16_t MessageById(uint16_t id, const void* params, uint16_t flags) {
  return MessageBox(Entry(id), params, flags);
}

std::string EntryWithText(uint16_t id, const std::string& text) {
  std::string message = Entry(id);
  if (const size_t mark = message.find("%s"); mark != std::string::npos)
    message.replace(mark, 2, InCodePage(text));
  return message;
}

void AppendLine(std::string& text, const std::string& line) { text.append("\n").append(line); }

uint16_t MessageWithText(uint16_t id, const std::string& text, uint16_t flags) {
  return MessageBox(EntryWithText(id, text), nullptr, flags);
}

namespace {

// The entry Id with why below it, in parentheses.
std::string WithCause(uint16_t id, const std::string& cause) {
  std::string text = Entry(id);
  AppendLine(text, EntryWithText(sidFileErrorCause, cause));
  return text;
}

// "Error writing file.", with the cause below it when asked for, and the
// copy that holds the old content where a rewrite in place lost it.
std::string WriteFailureText(const TWriteFailure& failure, bool withCause) {
  std::string text = withCause ? WithCause(sidWriteError, failure.Error.message()) : Entry(sidWriteError);
  if (!failure.KeptCopy.empty()) AppendLine(text, EntryWithText(sidKeptCopy, failure.KeptCopy));
  return text;
}

}  // namespace

void ShowWriteError(const TWriteFailure& failure) {
  MessageBox(WriteFailureText(failure, false), nullptr, ErrorBoxFlags);
}

void ShowWriteErrorWithCause(const TWriteFailure& failure) {
  MessageBox(WriteFailureText(failure, true), nullptr, ErrorBoxFlags);
}

void ShowWriteErrorWithCause(const std::string& cause) {
  MessageBox(WithCause(sidWriteError, cause), nullptr, ErrorBoxFlags);
}

void ShowReadErrorWithCause(const std::string& cause) {
  MessageBox(WithCause(sidReadError, cause), nullptr, ErrorBoxFlags);
}
