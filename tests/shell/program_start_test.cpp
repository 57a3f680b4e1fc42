// The start-up steps before the screen: the program's own path, the help
// file's place, and which resource store is used.
#include <gtest/gtest.h>

#include <filesystem>

#include "resources/program_codes.h"
#include "shell/program_start.h"
#include "shell/shell_globals.h"
#include "test_files.h"
#include "tv/resource_file.h"

namespace fs = std::filesystem;

namespace {

// A store with everything of the program's but its string list.
void WriteStoreWithoutStrings(const fs::path& path) {
  // The types must be registered before Get can rebuild stored objects.
  RegisterShellTypes();
  TResourceFile compiled;
  // A failed ASSERT leaves only this helper, and the calling test runs on.
  ASSERT_TRUE(compiled.Open(CompiledStore().string()));
  TResourceFile store;
  for (const std::string& key : compiled.Keys()) {
    if (key == rkStrings) continue;
    std::unique_ptr<TStreamable> object = compiled.Get(key);
    ASSERT_NE(object, nullptr) << key;
    ASSERT_TRUE(store.Put(*object, key));
  }
  ASSERT_TRUE(store.Save(path.string()));
}

// Neither path exists at first; each test creates just the sources it wants found, so the outcome
// shows which one was used.
class ResourceStore : public ::testing::Test {
protected:
  fs::path Local() const { return Dir.Path() / "VORNA.TVR"; }
  fs::path Stripped() const { return Dir.Path() / "vorna"; }
  TTempDir Dir;
};

}  // namespace

TEST(ExeName, IsTheAbsolutePathOfTheRunningProgram) {
  std::string name = ExpandExeName("shell_tests");
  EXPECT_TRUE(fs::path(name).is_absolute()) << name;
  EXPECT_EQ(fs::path(name).filename(), "shell_tests");
  EXPECT_TRUE(fs::exists(name));
}

// One program path is asked three times as files appear. With bin/vorna the shared place is
// share/vorna next to bin, and with no file at all the answer is still a path, the one in bin.
TEST(HelpFile, IsBesideTheProgramUnlessOnlyTheShareDirectoryHasIt) {
  TTempDir dir;
  fs::path bin = dir.Path() / "bin";
  fs::path share = dir.Path() / "share" / "vorna";
  fs::create_directories(bin);
  fs::create_directories(share);
  std::string exe = (bin / "vorna").string();
  EXPECT_EQ(HelpFileFor(exe), (bin / "VORNA.TVH").string()) << "neither: beside";
  WriteWholeFile(share / "VORNA.TVH", "help");
  EXPECT_EQ(HelpFileFor(exe), (share / "VORNA.TVH").string()) << "only shared";
  WriteWholeFile(bin / "VORNA.TVH", "help");
  EXPECT_EQ(HelpFileFor(exe), (bin / "VORNA.TVH").string()) << "both: beside";
}

TEST_F(ResourceStore, StoreFileIsUsedBeforeTheExecutablesStore) {
  fs::copy_file(CompiledStore(), Local());
  // The executable given here has no store, so the about dialog can only come from the store file.
  CopyProgramWithoutStore(Stripped());
  EXPECT_TRUE(OpenResourceStore(Local().string(), Stripped().string()));
  EXPECT_TRUE(ResFile.Contains(rkAboutDialog));
}

TEST_F(ResourceStore, StoreFileThatIsNoStoreFailsWithoutTryingTheExecutable) {
  WriteWholeFile(Local(), "not a resource store");
  // VORNA_PATH does carry a usable store, so falling back to it would return true here.
  EXPECT_FALSE(OpenResourceStore(Local().string(), VORNA_PATH));
  EXPECT_EQ(ResFile.Count(), 0u);
}

TEST_F(ResourceStore, ExecutablesStoreServesWhenThereIsNoStoreFile) {
  EXPECT_TRUE(OpenResourceStore(Local().string(), VORNA_PATH));
  EXPECT_TRUE(ResFile.Contains(rkStrings));
}

TEST_F(ResourceStore, NeitherStoreFails) {
  CopyProgramWithoutStore(Stripped());
  EXPECT_FALSE(OpenResourceStore(Local().string(), Stripped().string()));
}

TEST_F(ResourceStore, StoreWithoutStringsCannotPrepareTheProgram) {
  WriteStoreWithoutStrings(Local());
  // Opening succeeds because the file is a valid store; the missing string list shows only when
  // LoadAppStrings asks for it.
  ASSERT_TRUE(OpenResourceStore(Local().string(), VORNA_PATH));
  EXPECT_FALSE(LoadAppStrings());
}
