/*
 * Appends resource stores to a copy of the running test program and finds them again behind the
 * executable image. The fixture makes a fresh copy for each test and notes its size before
 * anything is appended; the tests measure growth against that size. Stores are built in memory,
 * appended as bytes, and read back either raw or through a TResourceFile.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "test_support/files.h"
#include "test_support/process.h"
#include "tv/resource_append.h"
#include "tv/resource_file.h"
#include "tv/stream_types.h"
#include "tv/string_list.h"

namespace {

namespace fs = std::filesystem;

// Works on a copy of this very test program, a real linked executable.
class ResourceAppendTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterPersistenceTypes();
    ASSERT_FALSE(Dir.Path().empty());
    Exe = Dir.Path() / "program";
    // On Linux this link leads to the running executable; the copy can be changed while the
    // original is in use.
    fs::copy_file("/proc/self/exe", Exe);
    ImageSize = fs::file_size(Exe);
  }

  static TResourceFile StoreWith(const char* text) {
    TStrListMaker strings;
    strings.Put(3002, text);
    TResourceFile store;
    store.Put(strings, "Strings");
    return store;
  }

  static std::string TextIn(const TResourceFile& store) {
    std::unique_ptr<TStringList> strings = store.GetAs<TStringList>("Strings");
    return strings ? strings->Get(3002) : "<none>";
  }

  TTempDir Dir;
  fs::path Exe;
  uintmax_t ImageSize = 0;
};

TEST_F(ResourceAppendTest, AppendedStoreIsFoundBehindTheImage) {
  std::vector<uint8_t> bytes = StoreWith("first").Bytes();
  ASSERT_TRUE(AppendStore(Exe.string(), bytes));
  EXPECT_EQ(fs::file_size(Exe), ImageSize + bytes.size() + AppendedTrailerSize);
  TResourceFile store;
  ASSERT_TRUE(store.OpenAppended(Exe.string()));
  EXPECT_EQ(TextIn(store), "first");
}

TEST_F(ResourceAppendTest, AppendingAgainReplacesTheStore) {
  // The first store is longer than the second, so bytes left over from it would show in the file
  // size below.
  ASSERT_TRUE(AppendStore(Exe.string(), StoreWith("first, a longer text").Bytes()));
  std::vector<uint8_t> second = StoreWith("second").Bytes();
  ASSERT_TRUE(AppendStore(Exe.string(), second));
  EXPECT_EQ(fs::file_size(Exe), ImageSize + second.size() + AppendedTrailerSize);
  EXPECT_EQ(ReadAppendedStore(Exe.string()), second);
  TResourceFile store;
  ASSERT_TRUE(store.OpenAppended(Exe.string()));
  EXPECT_EQ(TextIn(store), "second");
}

TEST_F(ResourceAppendTest, ExecutableStillRunsAndKeepsItsPermissions) {
  fs::perms before = fs::status(Exe).permissions();
  ASSERT_TRUE(AppendStore(Exe.string(), StoreWith("runs").Bytes()));
  EXPECT_EQ(fs::status(Exe).permissions(), before);
  // The filter matches no test, so the child starts, runs nothing and exits with 0; without it the
  // child would run this whole suite again.
  EXPECT_EQ(RunProcess(Exe, {"--gtest_filter=ResourceAppendTest.NoSuchTest"}, Dir.Path()).ExitStatus,
            0);
}

// A file that can be read but has no store is Invalid, while one that cannot be opened is
// Unreadable.
TEST_F(ResourceAppendTest, ExecutableWithoutStoreIsInvalid) {
  TResourceFile store;
  EXPECT_FALSE(store.OpenAppended(Exe.string()));
  EXPECT_EQ(store.Status(), TResourceStatus::Invalid);
  EXPECT_FALSE(store.OpenAppended((Dir.Path() / "absent").string()));
  EXPECT_EQ(store.Status(), TResourceStatus::Unreadable);
}

TEST_F(ResourceAppendTest, TrailerWithImpossibleLengthIsNoStore) {
  // The length comes first, low byte first: 0x7FFFFFFF, far more than the file holds. The eight
  // letters after it are the trailer's mark.
  std::vector<uint8_t> trailer = {0xFF, 0xFF, 0xFF, 0x7F, 'V', 'T', 'V', 'R', 'T', 'A', 'I', 'L'};
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // it is read.
  std::ofstream(Exe, std::ios::binary | std::ios::app)
      .write(reinterpret_cast<const char*>(trailer.data()), static_cast<std::streamsize>(trailer.size()));
  EXPECT_EQ(ReadAppendedStore(Exe.string()), std::nullopt);
  // a store appended now goes behind the bytes that only looked like a trailer
  ASSERT_TRUE(AppendStore(Exe.string(), StoreWith("x").Bytes()));
  TResourceFile store;
  EXPECT_TRUE(store.OpenAppended(Exe.string()));
}

TEST_F(ResourceAppendTest, AppendedGarbageIsAnInvalidStore) {
  // The magic is right, but the version that follows it is not 1. AppendStore takes the bytes as
  // they are; the check comes on opening.
  std::vector<uint8_t> garbage = {'V', 'O', 'R', 'N', 'A', 'T', 'V', 'R', 9, 9, 9, 9};
  ASSERT_TRUE(AppendStore(Exe.string(), garbage));
  TResourceFile store;
  EXPECT_FALSE(store.OpenAppended(Exe.string()));
  EXPECT_EQ(store.Status(), TResourceStatus::Invalid);
}

}  // namespace
