/*
 * Runs the resource compiler as a separate process on a scratch copy of an executable and checks
 * what it leaves behind: the store file and the same store appended to the executable. The tests
 * are built only when VORNA_RESCOMP gives the compiler's path.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "resources/build_resources.h"
#include "resources/program_codes.h"
#include "test_support/files.h"
#include "test_support/process.h"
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
    ASSERT_FALSE(Dir.Path().empty());
    Exe = Dir.Path() / "vorna";
    // The running test program serves as a ready executable; the copy is changed, never the
    // original.
    fs::copy_file("/proc/self/exe", Exe);
    ImageSize = fs::file_size(Exe);
  }

  int RunCompiler() {
    return RunProcess(VORNA_RESCOMP, {(Dir.Path() / "VORNA.TVR").string(), Exe.string()},
                      Dir.Path())
        .ExitStatus;
  }

  TTempDir Dir;
  fs::path Exe;
  uintmax_t ImageSize = 0;
};

TEST_F(ResourceCompilerTest, WritesTheStoreFileAndAppendsTheSameStoreOnce) {
  ASSERT_EQ(RunCompiler(), 0);
  // The second run has to replace the store appended by the first; otherwise the size check below
  // would find two.
  ASSERT_EQ(RunCompiler(), 0);
  TResourceFile file;
  ASSERT_TRUE(file.Open((Dir.Path() / "VORNA.TVR").string()));
  std::optional<std::vector<uint8_t>> appended = ReadAppendedStore(Exe.string());
  ASSERT_TRUE(appended.has_value());
  EXPECT_EQ(*appended, file.Bytes());
  // Image, one store and one trailer, with nothing left over from the first run.
  EXPECT_EQ(fs::file_size(Exe), ImageSize + appended->size() + AppendedTrailerSize);

  TResourceFile fromExe;
  ASSERT_TRUE(fromExe.OpenAppended(Exe.string()));
  std::unique_ptr<TStringList> strings = fromExe.GetAs<TStringList>(rkStrings);
  ASSERT_NE(strings, nullptr);
  EXPECT_EQ(strings->Get(sidReadError), "Error reading file.");
}

TEST_F(ResourceCompilerTest, FailsOnAnExecutableThatIsNotThere) {
  fs::remove(Exe);
  EXPECT_NE(RunCompiler(), 0);
}

}  // namespace
#endif
