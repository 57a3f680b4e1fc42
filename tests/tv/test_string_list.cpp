/*
 * Checks that texts stored under 16-bit keys survive being written by a maker and read back as a
 * list, and that bad entries are refused. RoundTrip passes the maker's bytes through an in-memory
 * stream and expects the other type back, so its caller registers the persistence types first. The
 * other tests fill a maker directly or build a list from raw bytes.
 */
#include <gtest/gtest.h>

#include "tv/stream_types.h"
#include "tv/string_list.h"

namespace {

std::unique_ptr<TStringList> RoundTrip(const TStrListMaker& maker) {
  TOutStream out;
  out.WriteObject(&maker);
  TInStream in(out.Bytes());
  std::unique_ptr<TStringList> list = in.ReadObjectAs<TStringList>();
  EXPECT_TRUE(in.Good());
  return list;
}

TEST(StringListTest, MakerIsReadBackAsAStringList) {
  RegisterPersistenceTypes();
  TStrListMaker maker;
  EXPECT_TRUE(maker.Put(0xFF01, "Create a new, empty graph"));
  EXPECT_TRUE(maker.Put(3201, "\xB3 Graph: "));
  EXPECT_TRUE(maker.Put(5, ""));
  std::unique_ptr<TStringList> list = RoundTrip(maker);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Get(0xFF01), "Create a new, empty graph");
  EXPECT_EQ(list->Get(3201), "\xB3 Graph: ");
  // Get gives empty text for a missing key too, so Contains has to show that 5 was stored.
  EXPECT_TRUE(list->Contains(5));
  // Keys come back ascending, not in the order they were put.
  EXPECT_EQ(list->Keys(), (std::vector<uint16_t>{5, 3201, 0xFF01}));
}

TEST(StringListTest, MissingKeyGivesEmptyText) {
  TStringList empty;
  EXPECT_EQ(empty.Get(1100), "");
  EXPECT_FALSE(empty.Contains(1100));
}

TEST(StringListTest, MakerRefusesRepeatedKeysAndLongTexts) {
  TStrListMaker maker;
  EXPECT_TRUE(maker.Put(1, std::string(255, 'x')));
  EXPECT_FALSE(maker.Put(2, std::string(256, 'x')));
  EXPECT_FALSE(maker.Put(1, "again"));
  EXPECT_EQ(maker.List().Get(1), std::string(255, 'x'));
  EXPECT_FALSE(maker.List().Contains(2));
}

struct TBadList {
  const char* Name;
  std::vector<uint8_t> Body;  // the string list's stream bytes
};

TEST(StringListTest, InvalidStreamFailsAndLeavesTheListEmpty) {
  // Little-endian: a 4-byte count, then per entry a 2-byte key, a 4-byte length and the text; 0,
  // 1, 0, 0 is 256.
  std::vector<uint8_t> longText = {1, 0, 0, 0, 9, 0, 0, 1, 0, 0};  // one entry, length 256
  longText.insert(longText.end(), 256, 'x');
  const std::vector<TBadList> cases = {
      {"text over 255 bytes", longText},
      {"repeated key", {2, 0, 0, 0, 9, 0, 1, 0, 0, 0, 'a', 9, 0, 1, 0, 0, 0, 'b'}},
      {"count beyond the data", {3, 0, 0, 0, 9, 0, 1, 0, 0, 0, 'a'}},
  };
  for (const TBadList& c : cases) {
    TInStream in(c.Body);
    TStringList list(in);
    EXPECT_FALSE(in.Good()) << c.Name;
    EXPECT_EQ(list.Count(), 0u) << c.Name;
  }
}

}  // namespace
