/*
 * Stores collections of streamable objects and reads them back, with string lists, a null and a
 * nested collection as elements. The types are registered before an object is read, since the
 * stream picks the reader by type number. Removal and a forged element count are tried as well.
 */
#include <gtest/gtest.h>

#include "tv/collection.h"
#include "tv/stream_types.h"
#include "tv/string_list.h"

namespace {

// Goes through a stream because the maker writes what TStringList reads. Write is called directly,
// so the bytes are the bare body without type number and byte count, as the constructor expects.
TStringList ListOf(uint16_t key, const char* text) {
  TStrListMaker maker;
  EXPECT_TRUE(maker.Put(key, text));
  TOutStream out;
  maker.Write(out);
  TInStream in(out.Bytes());
  return TStringList(in);
}

TEST(CollectionTest, MixedElementsRoundTripWithTheirTypes) {
  RegisterPersistenceTypes();
  TCollection inner;
  inner.Insert(std::make_unique<TStringList>(ListOf(7, "seven")));
  TCollection outer;
  outer.Insert(std::make_unique<TStringList>(ListOf(1, "one")));
  // A null element keeps its place and counts, so the nested collection is found at index 2.
  outer.Insert(nullptr);
  outer.Insert(std::make_unique<TCollection>(std::move(inner)));

  TOutStream out;
  out.WriteObject(&outer);
  TInStream in(out.Bytes());
  std::unique_ptr<TCollection> back = in.ReadObjectAs<TCollection>();
  ASSERT_TRUE(in.Good());
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->Count(), 3u);
  ASSERT_NE(back->AtAs<TStringList>(0), nullptr);
  EXPECT_EQ(back->AtAs<TStringList>(0)->Get(1), "one");
  EXPECT_EQ(back->At(1), nullptr);
  TCollection* nested = back->AtAs<TCollection>(2);
  ASSERT_NE(nested, nullptr);
  ASSERT_EQ(nested->Count(), 1u);
  EXPECT_EQ(nested->AtAs<TStringList>(0)->Get(7), "seven");
  // An index past the end gives null, just as the stored null at index 1 does; only Count tells
  // them apart.
  EXPECT_EQ(back->At(3), nullptr);
}

TEST(CollectionTest, RemoveHandsTheElementOver) {
  TCollection list;
  list.Insert(std::make_unique<TCollection>());
  list.Insert(std::make_unique<TStringList>());
  std::unique_ptr<TStreamable> first = list.Remove(0);
  EXPECT_NE(dynamic_cast<TCollection*>(first.get()), nullptr);
  ASSERT_EQ(list.Count(), 1u);
  EXPECT_NE(list.AtAs<TStringList>(0), nullptr);
  EXPECT_EQ(list.Remove(5), nullptr);
}

TEST(CollectionTest, HugeCountFailsWithoutReading) {
  RegisterPersistenceTypes();
  // a TCollection object of 4 bytes claiming four billion elements
  TInStream in(std::vector<uint8_t>{0x84, 0x03, 4, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF});
  // The first two bytes, low byte first, are type 900, and the next four give a body of 4 bytes,
  // which the count alone fills.
  EXPECT_EQ(in.ReadObject(), nullptr);
  EXPECT_FALSE(in.Good());
}

}  // namespace
