// Streams of framework objects over a byte buffer, loaded from or saved to a
// file. The stream form is fixed and little-endian:
//   integers   1, 2 or 4 bytes, least significant first
//   strings    a 32-bit length, then the bytes; length 0xFFFFFFFF is a null
//              string, so null and empty stay distinct
//   objects    a 16-bit registered type number (0 for a null object), a 32-bit
//              byte count, then the bytes the object's Write produced
// An input stream that meets anything it cannot read (the end of the data, a
// length beyond it, an unknown type number, an object that reads more or less
// than its byte count) enters the error state: from then on every read
// returns zero, empty or null, so loaders never need to check after each call.
//
// Plugging a type in: give it a stream constructor `explicit T(TInStream&)`
// and the members shown in tv/objects.h, then call RegisterStreamable<T>()
// once before the first read. ReadObject builds the object through the
// registry entry of the type number it finds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tv/objects.h"

class TOutStream {
public:
  void WriteU8(uint8_t value);
  void WriteU16(uint16_t value);
  void WriteU32(uint32_t value);
  void WriteI16(int16_t value) { WriteU16(static_cast<uint16_t>(value)); }
  void WriteI32(int32_t value) { WriteU32(static_cast<uint32_t>(value)); }
  void WriteBool(bool value) { WriteU8(value ? 1 : 0); }
  void WriteBytes(std::span<const uint8_t> bytes);
  void WriteString(std::string_view text);
  void WriteNullString();
  void WriteOptString(const std::optional<std::string>& text);
  // Writes the type number, the byte count and the object; null is allowed.
  void WriteObject(const TStreamable* object);

  const std::vector<uint8_t>& Bytes() const { return Buffer; }
  std::vector<uint8_t> TakeBytes() { return std::move(Buffer); }
  // Replaces the file with the bytes written so far; false on any failure.
  bool SaveToFile(const std::string& path) const;

private:
  std::vector<uint8_t> Buffer;
};

class TInStream {
public:
  TInStream() = default;
  explicit TInStream(std::vector<uint8_t> bytes);
  // The whole file as a stream; a file that cannot be read gives a stream in
  // the error state.
  static TInStream FromFile(const std::string& path);

  uint8_t ReadU8();
  uint16_t ReadU16();
  uint32_t ReadU32();
  int16_t ReadI16() { return static_cast<int16_t>(ReadU16()); }
  int32_t ReadI32() { return static_cast<int32_t>(ReadU32()); }
  // Only 0 and 1 are valid; any other byte is an error.
  bool ReadBool();
  // Fills all of `into` or fails and leaves it zeroed.
  bool ReadBytes(std::span<uint8_t> into);
  std::vector<uint8_t> ReadBytes(size_t count);
  // A null string reads as empty; use ReadOptString to tell them apart.
  std::string ReadString();
  std::optional<std::string> ReadOptString();
  // The object built by the registry, or null for a null object or an error.
  std::unique_ptr<TStreamable> ReadObject();
  // Like ReadObject, but an object of another type is an error.
  template <class T>
  std::unique_ptr<T> ReadObjectAs();

  bool Good() const { return !Failed; }
  // Puts the stream into the error state; loaders call it on invalid values.
  void Fail() { Failed = true; }
  size_t Position() const { return Pos; }
  size_t Size() const { return Data.size(); }
  // Bytes left before the end of the data or of the object being read.
  size_t Remaining() const { return Failed ? 0 : End - Pos; }
  bool Seek(size_t position);

  // Objects nested deeper than this are refused, so hostile input cannot
  // exhaust the call stack.
  static constexpr int MaxObjectNesting = 64;

private:
  bool Take(size_t count, const uint8_t*& at);

  std::vector<uint8_t> Data;
  size_t Pos = 0;
  size_t End = 0;
  int Nesting = 0;
  bool Failed = false;
};

// The stream registry: which type number builds which object.
using TStreamBuilder = std::function<std::unique_ptr<TStreamable>(TInStream&)>;

struct TStreamRec {
  uint16_t Number = 0;
  std::string Name;
  TStreamBuilder Build;
};

// Registers a type. Registering the same number and name again is harmless;
// number 0, an empty builder, or a number already taken by another name is
// refused (false) and the earlier registration stays.
bool RegisterType(uint16_t number, std::string_view name, TStreamBuilder builder);
const TStreamRec* FindStreamRec(uint16_t number);

template <class T>
bool RegisterStreamable() {
  return RegisterType(T::StreamTypeNumber, T::StreamTypeName,
                      [](TInStream& in) -> std::unique_ptr<TStreamable> {
                        return std::make_unique<T>(in);
                      });
}

template <class T>
std::unique_ptr<T> TInStream::ReadObjectAs() {
  std::unique_ptr<TStreamable> object = ReadObject();
  if (!object) return nullptr;
  T* typed = dynamic_cast<T*>(object.get());
  if (!typed) {
    Fail();
    return nullptr;
  }
  object.release();
  return std::unique_ptr<T>(typed);
}
