// A dict as Python prints it ("{'weight': 3, 'label': 'a, b'}"), as NetworkX
// writes an edge's data into an edge list: split into its entries without
// reading their values.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TPythonDict {
  // Each key and value as written, without the blanks around them ("'weight'", "3").
  std::vector<std::pair<std::string, std::string>> Entries;
  bool Closed = false;  // the closing brace was found
  size_t Length = 0;    // the characters up to and with the closing brace
};

// The dict that `text` starts with ('{' first). Commas and colons inside
// quotes, brackets, parentheses or inner braces belong to the entry.
TPythonDict ReadPythonDict(std::string_view text);
