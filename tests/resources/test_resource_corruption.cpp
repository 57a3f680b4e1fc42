#include <gtest/gtest.h>

#include <vector>

#include "resources/build_resources.h"

namespace {

// Loads a damaged copy of the compiled store and fetches every key; a store
// or an object that no longer reads must come back invalid or null, never
// crash. Counts the keys that still load, only to use the results.
size_t LoadEverything(const std::vector<uint8_t>& bytes, const std::vector<std::string>& keys) {
  TResourceFile store;
  if (!store.Load(bytes)) return 0;
  size_t loaded = 0;
  for (const std::string& key : keys) loaded += store.Get(key) != nullptr;
  return loaded;
}

class ResourceCorruptionTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterResourceTypes();
    TResourceFile built;
    ASSERT_TRUE(BuildResources(built));
    Bytes = built.Bytes();
    Keys = built.Keys();
  }
  std::vector<uint8_t> Bytes;
  std::vector<std::string> Keys;
};

TEST_F(ResourceCorruptionTest, IntactStoreLoadsEveryKey) {
  EXPECT_EQ(LoadEverything(Bytes, Keys), Keys.size());
}

TEST_F(ResourceCorruptionTest, EveryTruncationIsAnInvalidStore) {
  for (size_t length = 0; length < Bytes.size(); ++length) {
    std::vector<uint8_t> cut(Bytes.begin(), Bytes.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_EQ(LoadEverything(cut, Keys), 0u) << "length " << length;
  }
}

TEST_F(ResourceCorruptionTest, DamagedBytesNeverCrash) {
  const uint8_t damage[] = {0x00, 0xFF};
  size_t stillLoaded = 0;
  for (size_t at = 0; at < Bytes.size(); ++at) {
    for (uint8_t value : damage) {
      std::vector<uint8_t> copy = Bytes;
      copy[at] = value;
      stillLoaded += LoadEverything(copy, Keys);
    }
  }
  // Most damage falls inside texts and leaves the objects loadable.
  EXPECT_GT(stillLoaded, 0u);
}

}  // namespace
