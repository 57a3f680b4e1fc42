#include <string>

#include "exchange/graph_import.h"

std::string RefusalText(std::string_view fileName, int line, std::string_view reason) {
  std::string text(fileName);
  text += ':';
  if (line > 0) text.append(std::to_string(line)).append(":");
  text.append(" ").append(reason);
  return text;
}

std::string RenamedNodeText(std::string_view name, char letter) {
  std::string text = "node '";
  text.append(name).append("' is ");
  text += letter;
  return text;
}
