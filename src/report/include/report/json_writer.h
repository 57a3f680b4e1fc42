// A small writer of JSON text: objects, arrays, strings, numbers, true,
// false and null, written compactly in the order they are given, with the
// commas and colons put in by the writer.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TJsonWriter {
 public:
  TJsonWriter& BeginObject();
  TJsonWriter& EndObject();
  TJsonWriter& BeginArray();
  TJsonWriter& EndArray();
  // The name of the next member of the open object.
  TJsonWriter& Key(std::string_view name);
  TJsonWriter& String(std::string_view bytes);
  TJsonWriter& Number(long long value);
  TJsonWriter& Bool(bool value);
  TJsonWriter& Null();
  // The name an enumerator stands for in `names`, listed in the order of its
  // values; null for an empty name or a value past the list.
  TJsonWriter& Name(std::span<const std::string_view> names, size_t value);

  std::string Take() { return std::move(Text); }

 private:
  void BeforeValue();
  void Open(char bracket);
  void Close(char bracket);
  std::string Text;
  std::vector<bool> HasMember;  // one for each open object or array
  bool AfterKey = false;
};

// `bytes` as a JSON string, quotes included. Valid UTF-8 stays as it is; a
// quote, a backslash and the control characters (C0, DEL and C1) are
// escaped; each byte that is not part of valid UTF-8 becomes U+FFFD, so the
// text is valid JSON whatever a file name holds.
std::string JsonString(std::string_view bytes);
