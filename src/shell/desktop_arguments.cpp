/*
 * Filters the command line in one pass, keeping the order of what remains.
 */
#include "shell/desktop_arguments.h"

namespace {
constexpr const char* PresenterOption = "--presenter";
}

std::vector<std::string> DesktopArguments(const std::vector<std::string>& arguments) {
  std::vector<std::string> kept;
  bool options = true;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (options && argument == "--") {
      // Only the first "--" is dropped: from "-- --presenter a.grf" both "--presenter" and "a.grf"
      // are kept.
      options = false;
    } else if (options && argument == PresenterOption) {
      ++i;  // its value follows as the next argument
    } else if (!(options && argument.starts_with(std::string(PresenterOption) + "="))) {
      kept.push_back(argument);
    }
  }
  return kept;
}
