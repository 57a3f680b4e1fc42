// The help text's source form, compiled into a THelpFile:
//
//   # a comment (a line starting with '#')
//   @topic 1203 report      a topic for a help context (decimal or 0x hex),
//                           with an optional name for cross-references
//   Lines of text are joined into a paragraph, wrapped to the window.
//   An empty line ends the paragraph and stands as an empty line.
//     A line starting with a blank is shown as written (tables, key lists),
//   and so is a line of '=' only (a heading's underline).
//   {the shown words|report} is a cross-reference to a topic by its name
//   or its help context.
//
// The source is UTF-8; each character must have a code page 437 byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tv/help_file.h"

struct THelpSourceResult {
  std::optional<THelpFile> File;
  // "line N: what is wrong" when File is empty.
  std::string Error;
};

THelpSourceResult ParseHelpSource(std::string_view source);
