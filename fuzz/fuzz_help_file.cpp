// libFuzzer entry: arbitrary bytes as the help file VORNA.TVH. Whatever the
// reader accepts is laid out at a few widths, as the help window does when
// it opens, follows a cross-reference and is resized.
#include <cstddef>
#include <cstdint>
#include <span>

#include "tv/help_file.h"
#include "tv/help_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<THelpFile> file = DecodeHelpFile(std::span<const uint8_t>(data, size));
  if (!file) return 0;
  for (const THelpTopic& topic : file->Topics)
    for (int width : {1, 16, 48, 200}) (void)LayoutHelpTopic(topic, width);
  return 0;
}
