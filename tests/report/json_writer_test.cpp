// The JSON writer: where its commas and colons go, and what becomes of any
// bytes given as a string.
#include "report/json_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(JsonWriter, PutsCommasBetweenMembersAndColonsAfterKeys) {
  TJsonWriter json;
  json.BeginObject().Key("a").Number(-3).Key("b").BeginArray();
  json.Bool(true).Bool(false).Null().BeginObject().EndObject().BeginArray().EndArray();
  json.EndArray().Key("c").String("x").EndObject();
  EXPECT_EQ(json.Take(), R"({"a":-3,"b":[true,false,null,{},[]],"c":"x"})");
}

TEST(JsonWriter, NestsObjectsInArraysAndBack) {
  TJsonWriter json;
  json.BeginArray();
  for (int i = 0; i < 2; ++i) json.BeginObject().Key("n").Number(i).Key("m").Null().EndObject();
  json.EndArray();
  EXPECT_EQ(json.Take(), R"([{"n":0,"m":null},{"n":1,"m":null}])");
}

TEST(JsonWriter, NamesAnEnumeratorOrNull) {
  constexpr std::string_view names[] = {"", "first", "second"};
  TJsonWriter json;
  json.BeginArray().Name(names, 1).Name(names, 2).Name(names, 0).Name(names, 3).EndArray();
  EXPECT_EQ(json.Take(), R"(["first","second",null,null])");
}

struct TStringCase {
  const char* Name;
  std::string Bytes;
  std::string Json;
};

const TStringCase StringCases[] = {
    {"Plain", "net.grf", R"("net.grf")"},
    {"Empty", "", R"("")"},
    {"QuoteAndBackslash", R"(a"b\c)", R"("a\"b\\c")"},
    {"ShortEscapes", "\b\f\n\r\t", R"("\b\f\n\r\t")"},
    {"OtherC0", std::string("\x00\x01\x1b\x1f", 4), R"("\u0000\u0001\u001b\u001f")"},
    {"Delete", "\x7f", R"("\u007f")"},
    {"C1AsUtf8", "\xC2\x9B" "2J", R"("\u009b2J")"},
    {"AccentsStay", "\xC3\xA9l\xC5\x91 \xE2\x88\x9E \xF0\x9F\x99\x82",
     "\"\xC3\xA9l\xC5\x91 \xE2\x88\x9E \xF0\x9F\x99\x82\""},
    {"LoneByte", "a\xFF" "b", R"("a\ufffdb")"},
    {"Latin1Byte", "caf\xE9", R"("caf\ufffd")"},
    {"CutSequence", "\xE2\x88", R"("\ufffd\ufffd")"},
    {"Overlong", "\xC0\xAF", R"("\ufffd\ufffd")"},
    {"Surrogate", "\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},
    {"PastTheLastCodePoint", "\xF4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},
    {"RawC1Byte", "\x9B", R"("\ufffd")"},
};

class JsonStrings : public testing::TestWithParam<TStringCase> {};

TEST_P(JsonStrings, AreValidJsonForAnyBytes) {
  EXPECT_EQ(JsonString(GetParam().Bytes), GetParam().Json);
  TJsonWriter json;
  json.BeginObject().Key(GetParam().Bytes).String(GetParam().Bytes).EndObject();
  EXPECT_EQ(json.Take(), "{" + GetParam().Json + ":" + GetParam().Json + "}");
}

INSTANTIATE_TEST_SUITE_P(Bytes, JsonStrings, testing::ValuesIn(StringCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

}  // namespace
