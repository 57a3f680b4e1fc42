// Names for the cases of parameterised tests, so that ctest and gtest show
// what a case is about instead of its index.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// Words of a text as a test name: letters and digits kept, every run of
// anything else one '_' ("VTE (GNOME Terminal)" gives "VTE_GNOME_Terminal").
std::string WordsName(std::string_view text);

// Bytes as a test name that tells them apart: letters and digits kept, Esc
// "[" as "Csi", Esc "O" as "Ss3", another Esc as "Esc", ";" as '_', any
// other byte as '_' and its two hex digits ("\x1b[1;5A" gives "Csi1_5A").
std::string BytesName(std::string_view bytes);

// A case named by what its PrintTo prints.
struct TPrintedName {
  template <class T>
  std::string operator()(const testing::TestParamInfo<T>& info) const {
    return WordsName(testing::PrintToString(info.param));
  }
};
