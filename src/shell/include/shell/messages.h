// The one way the shell reports errors and asks questions: a message box
// whose text is a string-list entry.
#pragma once

#include <cstdint>
#include <string>

#include "files/safe_file.h"

// The flags the shell uses: an error box with an OK button, and the
// information box with Yes, No and Cancel of "Save current graph?".
inline constexpr uint16_t ErrorBoxFlags = 0x0401;
inline constexpr uint16_t SaveQuestionFlags = 0x0B02;
// An information box with an OK button, for an answer that is no error.
inline constexpr uint16_t InfoBoxFlags = 0x0402;
// A confirmation with Yes and No.
inline constexpr uint16_t ConfirmFlags = 0x0303;

// Shows the string-list entry Id (empty when missing) in the framework's
// message box; returns the command of the button that closed it (cmCancel
// for Esc).
uint16_t MessageById(uint16_t id, const void* params, uint16_t flags);

// The same with the entry's "%s" replaced by a text (a file's path, in
// UTF-8 as the file system has it; shown in the screen's code page).
uint16_t MessageWithText(uint16_t id, const std::string& text, uint16_t flags);
// The string-list entry Id with its "%s" replaced by a text in UTF-8, all of
// it in the screen's code page: a part of a longer message.
std::string EntryWithText(uint16_t id, const std::string& text);
// Adds a line below a message's text.
void AppendLine(std::string& text, const std::string& line);
// "Error writing file." in an error box; below it, where a file rewritten in
// place was left without its old content, the copy that still holds it.
void ShowWriteError(const TWriteFailure& failure);
// The same, with why the write failed below the message in parentheses,
// as the batch command says it.
void ShowWriteErrorWithCause(const TWriteFailure& failure);
// "Error writing file." with a cause of the program's own below it.
void ShowWriteErrorWithCause(const std::string& cause);
// "Error reading file." in an error box, with why below it in parentheses.
void ShowReadErrorWithCause(const std::string& cause);
