// helpcomp SOURCE OUTPUT: compiles the help text's source into the help file
// the program reads. The file is decoded again before it is written, so a
// help text the reader would refuse fails the build.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "files/safe_file.h"
#include "help_source.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "helpcomp: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: helpcomp SOURCE OUTPUT");
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream source;
  source << in.rdbuf();
  if (!in) return Fail(std::string("cannot read ") + argv[1]);
  THelpSourceResult result = ParseHelpSource(source.str());
  if (!result.File) return Fail(std::string(argv[1]) + ": " + result.Error);
  const std::vector<uint8_t> bytes = EncodeHelpFile(*result.File);
  if (DecodeHelpFile(bytes) != result.File) return Fail("the compiled help does not read back");
  const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!WriteFileSafely(argv[2], data)) return Fail(std::string("cannot write ") + argv[2]);
  return 0;
}
