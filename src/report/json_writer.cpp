#include "report/json_writer.h"

#include "codepage/utf8.h"

namespace {

bool IsControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

void AppendEscape(std::string& out, char32_t code) {
  switch (code) {
    case '"':
      out += "\\\"";
      return;
    case '\\':
      out += "\\\\";
      return;
    case '\b':
      out += "\\b";
      return;
    case '\f':
      out += "\\f";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      break;
  }
  constexpr const char* HexDigits = "0123456789abcdef";
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out.push_back(HexDigits[(code >> shift) & 0xF]);
}

}  // namespace

std::string JsonString(std::string_view bytes) {
  std::string out = "\"";
  out.reserve(bytes.size() + 2);
  for (size_t at = 0; at < bytes.size();) {
    const TUtf8Char c = DecodeUtf8(bytes, at);
    if (c.Length == 0) {
      AppendEscape(out, 0xFFFD);
      ++at;
      continue;
    }
    if (IsControl(c.Code) || c.Code == '"' || c.Code == '\\') {
      AppendEscape(out, c.Code);
    } else {
      out.append(bytes.substr(at, c.Length));
    }
    at += c.Length;
  }
  out += '"';
  return out;
}

void TJsonWriter::BeforeValue() {
  if (AfterKey) {
    AfterKey = false;
    return;
  }
  if (HasMember.empty()) return;
  if (HasMember.back()) Text += ',';
  HasMember.back() = true;
}

void TJsonWriter::Open(char bracket) {
  BeforeValue();
  Text += bracket;
  HasMember.push_back(false);
}

void TJsonWriter::Close(char bracket) {
  if (!HasMember.empty()) HasMember.pop_back();
  Text += bracket;
}

TJsonWriter& TJsonWriter::BeginObject() {
  Open('{');
  return *this;
}

TJsonWriter& TJsonWriter::EndObject() {
  Close('}');
  return *this;
}

TJsonWriter& TJsonWriter::BeginArray() {
  Open('[');
  return *this;
}

TJsonWriter& TJsonWriter::EndArray() {
  Close(']');
  return *this;
}

TJsonWriter& TJsonWriter::Key(std::string_view name) {
  BeforeValue();
  Text += JsonString(name);
  Text += ':';
  AfterKey = true;
  return *this;
}

TJsonWriter& TJsonWriter::String(std::string_view bytes) {
  BeforeValue();
  Text += JsonString(bytes);
  return *this;
}

TJsonWriter& TJsonWriter::Number(long long value) {
  BeforeValue();
  Text += std::to_string(value);
  return *this;
}

TJsonWriter& TJsonWriter::Bool(bool value) {
  BeforeValue();
  Text += value ? "true" : "false";
  return *this;
}

TJsonWriter& TJsonWriter::Null() {
  BeforeValue();
  Text += "null";
  return *this;
}

TJsonWriter& TJsonWriter::Name(std::span<const std::string_view> names, size_t value) {
  if (value >= names.size() || names[value].empty()) return Null();
  return String(names[value]);
}
