/*
 * Saves, loads and damages resource stores, which keep streamable objects under string keys. A
 * sample store with two string lists serves most tests, either as a file in a temporary directory
 * or as raw bytes. The byte tests rely on the physical layout: a 16-byte header, an index sorted
 * by key, then the objects. Damaged headers and index entries fail the load as a whole, whereas a
 * damaged object fails only when it is fetched.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "test_support/files.h"
#include "tv/resource_file.h"
#include "tv/stream_types.h"
#include "tv/string_list.h"

namespace {

namespace fs = std::filesystem;

class ResourceFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterPersistenceTypes();
    ASSERT_FALSE(Dir.Path().empty());
  }

  // "Strings" is put in first but "Other" comes first in Keys() and in the index, so the byte
  // positions used below belong to "Other".
  static TResourceFile SampleStore() {
    TStrListMaker strings;
    strings.Put(3002, "Error reading file.");
    TStrListMaker other;
    other.Put(1, "one");
    TResourceFile store;
    EXPECT_TRUE(store.Put(strings, "Strings"));
    EXPECT_TRUE(store.Put(other, "Other"));
    return store;
  }


  TTempDir Dir;
};

TEST_F(ResourceFileTest, SavedStoreIsReadBackWithItsObjects) {
  fs::path path = Dir.Path() / "VORNA.TVR";
  ASSERT_TRUE(SampleStore().Save(path.string()));
  TResourceFile store;
  ASSERT_TRUE(store.Open(path.string()));
  EXPECT_EQ(store.Status(), TResourceStatus::Valid);
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"Other", "Strings"}));
  std::unique_ptr<TStringList> strings = store.GetAs<TStringList>("Strings");
  ASSERT_NE(strings, nullptr);
  EXPECT_EQ(strings->Get(3002), "Error reading file.");
  // A key that is not in the store gives null.
  EXPECT_EQ(store.Get("MenuBar"), nullptr);
}

TEST_F(ResourceFileTest, PhysicalFormStartsWithMagicVersionAndCount) {
  std::vector<uint8_t> bytes = SampleStore().Bytes();
  ASSERT_GE(bytes.size(), 16u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "VORNATVR");
  // Version 1 and a count of 2 entries, each as four bytes with the low byte first.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 8, bytes.begin() + 16),
            (std::vector<uint8_t>{1, 0, 0, 0, 2, 0, 0, 0}));
  // first index entry: key "Other", then its offset just behind the index
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 16, bytes.begin() + 25),
            (std::vector<uint8_t>{5, 0, 0, 0, 'O', 't', 'h', 'e', 'r'}));
  // The two low bytes are enough, as the offset in this small store is 52.
  uint32_t offset = bytes[25] | (bytes[26] << 8);
  // An entry is a 4-byte key length, the key, and 8 bytes for offset and length: 17 bytes for
  // "Other" and 19 for "Strings". With the header of 16 the first object starts at 52.
  EXPECT_EQ(offset, 16u + (4 + 5 + 8) + (4 + 7 + 8));
}

TEST_F(ResourceFileTest, PutReplacesAndRefusesBadKeys) {
  TResourceFile store = SampleStore();
  TStrListMaker replacement;
  replacement.Put(3002, "other text");
  EXPECT_TRUE(store.Put(replacement, "Strings"));
  // Putting under an existing key replaces the object, so the count stays at 2.
  EXPECT_EQ(store.Count(), 2u);
  EXPECT_EQ(store.GetAs<TStringList>("Strings")->Get(3002), "other text");
  EXPECT_FALSE(store.Put(replacement, ""));
  EXPECT_FALSE(store.Put(replacement, std::string(256, 'k')));
}

TEST_F(ResourceFileTest, MissingFileIsUnreadable) {
  TResourceFile store;
  EXPECT_FALSE(store.Open((Dir.Path() / "absent.tvr").string()));
  EXPECT_EQ(store.Status(), TResourceStatus::Unreadable);
  // A directory is no readable file either and gives the same status as an absent one.
  EXPECT_FALSE(store.Open(Dir.Path().string()));
  EXPECT_EQ(store.Status(), TResourceStatus::Unreadable);
}

// Overwrites bytes in place and never grows the vector, so at plus the size of the patch must stay
// within it. The bytes are taken by value, which leaves the caller's intact.
std::vector<uint8_t> Patched(std::vector<uint8_t> bytes, size_t at, std::vector<uint8_t> with) {
  for (size_t i = 0; i < with.size(); ++i) bytes[at + i] = with[i];
  return bytes;
}

TEST_F(ResourceFileTest, FileThatOpensButHoldsGarbageIsInvalid) {
  const std::vector<uint8_t> good = SampleStore().Bytes();
  // The first entry starts at 16; 4 bytes of key length and the 5 letters of "Other" put its
  // offset at 25, and its length follows at 29.
  const size_t firstOffset = 25, firstLength = 29;
  struct TCase {
    const char* Name;
    std::vector<uint8_t> Bytes;
  };
  // Apart from the empty file, the text and the truncation, a case changes one field of a good
  // store, so that field alone must cause the refusal. Offset 8, for example, points into the
  // header, before the first object at 52.
  const std::vector<TCase> cases = {
      {"empty file", {}},
      {"text", std::vector<uint8_t>(100, 'x')},
      {"wrong magic", Patched(good, 0, {'X'})},
      {"wrong version", Patched(good, 8, {2})},
      {"huge entry count", Patched(good, 12, {0xFF, 0xFF, 0xFF, 0xFF})},
      {"empty key", Patched(good, 16, {0, 0, 0, 0})},
      {"huge key length", Patched(good, 16, {0xFF, 0xFF, 0xFF, 0x7F})},
      {"offset inside the index", Patched(good, firstOffset, {8, 0, 0, 0})},
      {"offset beyond the end", Patched(good, firstOffset, {0xFF, 0xFF, 0, 0})},
      {"length beyond the end", Patched(good, firstLength, {0xFF, 0xFF, 0xFF, 0xFF})},
      {"truncated", std::vector<uint8_t>(good.begin(), good.end() - 1)},
  };
  for (const TCase& c : cases) {
    fs::path path = Dir.Path() / "VORNA.TVR";
    WriteWholeFile(path, std::string(c.Bytes.begin(), c.Bytes.end()));
    TResourceFile store;
    EXPECT_FALSE(store.Open(path.string())) << c.Name;
    EXPECT_EQ(store.Status(), TResourceStatus::Invalid) << c.Name;
    // A failed load leaves no entries behind, not even those that came before the damaged one.
    EXPECT_EQ(store.Count(), 0u) << c.Name;
    EXPECT_EQ(store.Get("Strings"), nullptr) << c.Name;
  }
}

TEST_F(ResourceFileTest, RepeatedKeyIsInvalid) {
  TResourceFile twoKeys;
  TStrListMaker strings;
  twoKeys.Put(strings, "KeyA");
  twoKeys.Put(strings, "KeyB");
  std::vector<uint8_t> bytes = twoKeys.Bytes();
  // The untouched bytes load, so the failure below can only come from the repeated key.
  ASSERT_TRUE(TResourceFile().Load(bytes));
  // The first entry takes 4 + 4 + 8 bytes from 16 on, so the second starts at 32, its key at 36,
  // and the last letter is at 39.
  ASSERT_EQ(bytes[39], 'B');  // the last letter of the second key
  bytes[39] = 'A';
  TResourceFile store;
  EXPECT_FALSE(store.Load(bytes));
  EXPECT_EQ(store.Status(), TResourceStatus::Invalid);
}

TEST_F(ResourceFileTest, UnreadableObjectYieldsNull) {
  std::vector<uint8_t> bytes = SampleStore().Bytes();
  uint32_t offset = bytes[25] | (bytes[26] << 8);
  bytes[offset] = 0xFF;  // the "Other" object's type number becomes unknown
  bytes[offset + 1] = 0xFF;
  TResourceFile store;
  // Load checks the index but does not read the objects, so it succeeds here; the unknown type
  // shows only in Get, and the other object stays usable.
  ASSERT_TRUE(store.Load(bytes));
  EXPECT_EQ(store.Get("Other"), nullptr);
  EXPECT_NE(store.Get("Strings"), nullptr);
}

}  // namespace
