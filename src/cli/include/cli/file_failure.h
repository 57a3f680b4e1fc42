// The batch command's messages about files, given as GNU tools give them:
// the file, the desktop's own message, and why it failed.
#pragma once

#include <cstdio>
#include <string_view>
#include <system_error>

// The desktop's messages, word for word.
constexpr std::string_view ReadErrorText = "Error reading file.";
constexpr std::string_view WriteErrorText = "Error writing file.";
constexpr std::string_view CannotShowText = "Cannot show requested info.";

// What the messages call standard output.
constexpr std::string_view StandardOutputName = "standard output";

// Prints "vorna: FILE: MESSAGE (CAUSE)" to `err`, the file name as
// PrintableText writes it; returns the exit status 1.
int ReportFileFailure(std::FILE* err, std::string_view fileName, std::string_view message,
                      std::string_view cause);

// Prints "vorna: FILE: PROBLEM" to `err`, the file name as PrintableText
// writes it; returns the exit status 1.
int ReportFileProblem(std::FILE* err, std::string_view fileName, std::string_view problem);

// Writes all of `text` to `stream` and flushes it; why that failed, else no error.
std::error_code WriteToStream(std::FILE* stream, std::string_view text);
