/*
 * Exercises the binary object stream: integers, strings, booleans and registered objects are
 * written, read back and compared, then damaged input is fed to the reader. An object is stored as
 * a two-byte type number, a four-byte byte count and its body; a type number of 0 alone means
 * null. Reading looks the number up in the registry, so the fixture registers three small test
 * types first. After a failure the stream is no longer Good, which tests check because null can
 * also be a proper result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "test_support/files.h"
#include "tv/stream.h"

namespace {

// A small streamable type with a nested child, registered under a number no
// framework type uses.
class TNode : public TStreamable {
public:
  // 64001 is 0xFA01, so it appears as 0x01, 0xFA in the hand-made bytes below; the other two types
  // follow as 0x02 and 0x03.
  static constexpr uint16_t StreamTypeNumber = 64001;
  static constexpr const char* StreamTypeName = "TTestNode";

  TNode(int16_t value, std::unique_ptr<TNode> child) : Value(value), Child(std::move(child)) {}
  // Reading the child comes back to this constructor through the registry until a null child ends
  // the chain.
  explicit TNode(TInStream& in) : Value(in.ReadI16()), Child(in.ReadObjectAs<TNode>()) {}
  void Write(TOutStream& out) const override {
    out.WriteI16(Value);
    out.WriteObject(Child.get());
  }
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }

  // Value must stay declared before Child: members are initialized in this order, and the reading
  // constructor takes them from the stream as it goes.
  int16_t Value;
  std::unique_ptr<TNode> Child;
};

// Reads one byte less or more than it should, to prove the byte count check.
class TGreedy : public TStreamable {
public:
  static constexpr uint16_t StreamTypeNumber = 64002;
  static constexpr const char* StreamTypeName = "TTestGreedy";
  TGreedy() = default;
  // Asks for four bytes although Write puts out two, so the read runs past the end of the object.
  explicit TGreedy(TInStream& in) { in.ReadU32(); }
  void Write(TOutStream& out) const override { out.WriteU16(7); }
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }
};

// A well-behaved type that is not a TNode.
class TLeaf : public TStreamable {
public:
  static constexpr uint16_t StreamTypeNumber = 64003;
  static constexpr const char* StreamTypeName = "TTestLeaf";
  explicit TLeaf(TInStream& in) { in.ReadU16(); }
  void Write(TOutStream& out) const override { out.WriteU16(7); }
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }
};

class StreamTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Runs before each test; registering the same type again succeeds, so the repetition does no
    // harm.
    ASSERT_TRUE(RegisterStreamable<TNode>());
    ASSERT_TRUE(RegisterStreamable<TGreedy>());
    ASSERT_TRUE(RegisterStreamable<TLeaf>());
  }
};

TEST_F(StreamTest, IntegersAreLittleEndian) {
  TOutStream out;
  out.WriteU8(0x12);
  out.WriteU16(0x3456);
  out.WriteU32(0x789ABCDE);
  // A negative value is stored in two's complement: -2 is 0xFFFE, written as 0xFE, 0xFF.
  out.WriteI16(-2);
  EXPECT_EQ(out.Bytes(), (std::vector<uint8_t>{0x12, 0x56, 0x34, 0xDE, 0xBC, 0x9A, 0x78, 0xFE, 0xFF}));
  TInStream in(out.Bytes());
  EXPECT_EQ(in.ReadU8(), 0x12);
  EXPECT_EQ(in.ReadU16(), 0x3456);
  EXPECT_EQ(in.ReadU32(), 0x789ABCDEu);
  EXPECT_EQ(in.ReadI16(), -2);
  EXPECT_TRUE(in.Good());
  EXPECT_EQ(in.Remaining(), 0u);
}

TEST_F(StreamTest, NullAndEmptyStringsStayDistinct) {
  TOutStream out;
  out.WriteString("");
  out.WriteNullString();
  // The explicit length of 3 keeps the zero byte and the 'b'; from a plain literal the string
  // would end after 'a'.
  out.WriteString(std::string("a\0b", 3));
  TInStream in(out.Bytes());
  EXPECT_EQ(in.ReadOptString(), std::optional<std::string>(""));
  EXPECT_EQ(in.ReadOptString(), std::nullopt);
  EXPECT_EQ(in.ReadString(), std::string("a\0b", 3));
  EXPECT_TRUE(in.Good());
}

TEST_F(StreamTest, ObjectsRoundTripThroughTheRegistry) {
  TNode tree(1, std::make_unique<TNode>(-2, std::make_unique<TNode>(3, nullptr)));
  TOutStream out;
  out.WriteObject(&tree);
  out.WriteObject(nullptr);
  TInStream in(out.Bytes());
  std::unique_ptr<TNode> back = in.ReadObjectAs<TNode>();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Value, 1);
  ASSERT_NE(back->Child, nullptr);
  EXPECT_EQ(back->Child->Value, -2);
  ASSERT_NE(back->Child->Child, nullptr);
  EXPECT_EQ(back->Child->Child->Value, 3);
  EXPECT_EQ(back->Child->Child->Child, nullptr);
  // The null written after the tree reads as null while the stream stays Good, so null by itself
  // is no sign of an error.
  EXPECT_EQ(in.ReadObject(), nullptr);
  EXPECT_TRUE(in.Good());
}

TEST_F(StreamTest, RegistryRefusesAClashingName) {
  EXPECT_TRUE(RegisterStreamable<TNode>());
  // The number already belongs to TTestNode, and a second name for it is refused without changing
  // the first record.
  EXPECT_FALSE(RegisterType(TNode::StreamTypeNumber, "TOther",
                            [](TInStream&) { return std::unique_ptr<TStreamable>(); }));
  // Zero cannot be a type's number, since it stands for a null object in the stream.
  EXPECT_FALSE(RegisterType(0, "TZero", [](TInStream&) { return std::unique_ptr<TStreamable>(); }));
  ASSERT_NE(FindStreamRec(TNode::StreamTypeNumber), nullptr);
  EXPECT_EQ(FindStreamRec(TNode::StreamTypeNumber)->Name, "TTestNode");
}

TEST_F(StreamTest, FileRoundTrip) {
  TTempDir dir;
  const std::filesystem::path path = dir.Path() / "stream.bin";
  TOutStream out;
  out.WriteString("saved");
  ASSERT_TRUE(out.SaveToFile(path.string()));
  TInStream in = TInStream::FromFile(path.string());
  EXPECT_EQ(in.ReadString(), "saved");
  EXPECT_TRUE(in.Good());
  std::filesystem::remove(path);
  EXPECT_FALSE(TInStream::FromFile(path.string()).Good());
}

// Gives 18 bytes: type, count and value of the outer node take 8, those of the child another 8,
// and the null at the end 2.
std::vector<uint8_t> NodeBytes() {
  TNode tree(5, std::make_unique<TNode>(6, nullptr));
  TOutStream out;
  out.WriteObject(&tree);
  return out.TakeBytes();
}

TEST_F(StreamTest, EveryTruncationFailsCleanly) {
  std::vector<uint8_t> whole = NodeBytes();
  for (size_t length = 0; length < whole.size(); ++length) {
    TInStream in(std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(length)));
    EXPECT_EQ(in.ReadObject(), nullptr) << "length " << length;
    EXPECT_FALSE(in.Good()) << "length " << length;
    // Once the stream has failed, further reads give zero or an empty string, so a reader can
    // finish its fields and check Good afterwards.
    EXPECT_EQ(in.ReadU32(), 0u);
    EXPECT_EQ(in.ReadString(), "");
  }
}

struct THostileCase {
  const char* Name;
  std::vector<uint8_t> Bytes;
};

TEST_F(StreamTest, HostileInputFailsCleanly) {
  // The counts are chosen to isolate one fault. A node with a null child needs 4 bytes, so a count
  // of 6 leaves the two 9s unread. In the last case the count of 10 is right, 2 for the value and
  // 8 for a well-formed TLeaf, and only the child's type is wrong.
  const std::vector<THostileCase> cases = {
      {"unknown type number", {0x39, 0x30, 0, 0, 0, 0}},
      {"object count beyond the data", {0x01, 0xFA, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0}},
      {"object shorter than its reader", {0x02, 0xFA, 2, 0, 0, 0, 7, 0}},
      {"object longer than its reader", {0x01, 0xFA, 6, 0, 0, 0, 5, 0, 0, 0, 9, 9}},
      {"child of the wrong type", {0x01, 0xFA, 10, 0, 0, 0, 5, 0, 0x03, 0xFA, 2, 0, 0, 0, 7, 0}},
  };
  for (const THostileCase& c : cases) {
    TInStream in(c.Bytes);
    EXPECT_EQ(in.ReadObject(), nullptr) << c.Name;
    EXPECT_FALSE(in.Good()) << c.Name;
  }
}

TEST_F(StreamTest, HugeStringLengthFailsWithoutAllocating) {
  TInStream in(std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF, 'a'});
  // A stored null string also reads as nullopt, so only Good tells the failure apart. The length
  // claims over four billion bytes where one follows.
  EXPECT_EQ(in.ReadOptString(), std::nullopt);
  EXPECT_FALSE(in.Good());
}

TEST_F(StreamTest, InvalidBooleanIsAnError) {
  TInStream in(std::vector<uint8_t>{1, 0, 2});
  EXPECT_TRUE(in.ReadBool());
  EXPECT_FALSE(in.ReadBool());
  EXPECT_TRUE(in.Good());
  // The byte 2 reads as false just as 0 does; the difference is that the stream fails.
  EXPECT_FALSE(in.ReadBool());
  EXPECT_FALSE(in.Good());
}

// A chain of `levels` nested nodes, the innermost with a null child.
std::vector<uint8_t> NestedNodes(int levels) {
  std::vector<uint8_t> bytes;
  // Goes from the outermost node inwards, and a count covers the nodes inside it at 8 bytes
  // apiece: three levels give counts of 20, 12 and 4.
  for (int level = 0; level < levels; ++level) {
    // type 64001, a count covering value and child, value 0
    uint32_t count = static_cast<uint32_t>((levels - level - 1) * 8 + 2 + 2);
    // Only the two low bytes of the count are written, which holds for up to 8192 levels.
    bytes.insert(bytes.end(), {0x01, 0xFA, static_cast<uint8_t>(count), static_cast<uint8_t>(count >> 8), 0, 0, 0, 0});
  }
  // The null child of the innermost node, a bare type number 0.
  bytes.insert(bytes.end(), {0, 0});
  return bytes;
}

TEST_F(StreamTest, NestingIsLimited) {
  // The limit itself is still allowed and one level more fails, so the two reads pin down the
  // exact boundary.
  TInStream atLimit(NestedNodes(TInStream::MaxObjectNesting));
  EXPECT_NE(atLimit.ReadObject(), nullptr);
  EXPECT_TRUE(atLimit.Good());
  TInStream beyond(NestedNodes(TInStream::MaxObjectNesting + 1));
  EXPECT_EQ(beyond.ReadObject(), nullptr);
  EXPECT_FALSE(beyond.Good());
}

}  // namespace
