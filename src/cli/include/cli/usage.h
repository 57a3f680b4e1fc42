// What `vorna --help` and `vorna --version` print.
#pragma once

#include <string_view>

// The version line, as GNU tools print it.
constexpr std::string_view VersionText = "vorna 1.0a\n";

// The usage text: how to call the program and every batch option.
extern const std::string_view UsageText;
