#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>

#include "resources/build_resources.h"
#include "resources/program_codes.h"
#include "tv/resource_append.h"
#include "tv/string_list.h"

#ifdef VORNA_RESCOMP
namespace {

namespace fs = std::filesystem;

// Runs the real resource compiler on a copy of this test program.
class ResourceCompilerTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterResourceTypes();
    std::string pattern = (fs::temp_directory_path() / "vorna_rescomp_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    Dir = pattern;
    Exe = Dir / "vorna";
    fs::copy_file("/proc/self/exe", Exe);
    ImageSize = fs::file_size(Exe);
  }
  void TearDown() override { fs::remove_all(Dir); }

  int RunCompiler(const char* redirect = "") {
    std::string command = std::string(VORNA_RESCOMP) + " '" + (Dir / "VORNA.TVR").string() + "' '" +
                          Exe.string() + "'" + redirect;
    return std::system(command.c_str());
  }

  fs::path Dir, Exe;
  uintmax_t ImageSize = 0;
};

TEST_F(ResourceCompilerTest, WritesTheStoreFileAndAppendsTheSameStoreOnce) {
  ASSERT_EQ(RunCompiler(), 0);
  ASSERT_EQ(RunCompiler(), 0);
  TResourceFile file;
  ASSERT_TRUE(file.Open((Dir / "VORNA.TVR").string()));
  std::optional<std::vector<uint8_t>> appended = ReadAppendedStore(Exe.string());
  ASSERT_TRUE(appended.has_value());
  EXPECT_EQ(*appended, file.Bytes());
  EXPECT_EQ(fs::file_size(Exe), ImageSize + appended->size() + AppendedTrailerSize);

  TResourceFile fromExe;
  ASSERT_TRUE(fromExe.OpenAppended(Exe.string()));
  std::unique_ptr<TStringList> strings = fromExe.GetAs<TStringList>(rkStrings);
  ASSERT_NE(strings, nullptr);
  EXPECT_EQ(strings->Get(sidReadError), "Error reading file.");
}

TEST_F(ResourceCompilerTest, FailsOnAnExecutableThatIsNotThere) {
  fs::remove(Exe);
  EXPECT_NE(RunCompiler(" 2>/dev/null"), 0);
}

}  // namespace
#endif
