// The roots of the framework's object types: every framework object derives
// from TObject; an object that can be stored in a stream or a resource store
// derives from TStreamable.
//
// How a type plugs in (see tv/stream.h for the registry):
//   class TButton : public TView {
//   public:
//     static constexpr uint16_t StreamTypeNumber = 60;
//     static constexpr const char* StreamTypeName = "TButton";
//     explicit TButton(TInStream& in);             // reads what Write wrote
//     void Write(TOutStream& out) const override;  // base fields first
//     uint16_t StreamType() const override { return StreamTypeNumber; }
//     const char* StreamName() const override { return StreamTypeName; }
//   };
//   RegisterStreamable<TButton>();   // once, before reading
// A derived type's stream constructor calls its base's stream constructor
// first, and its Write calls the base's Write first, so the fields of every
// level follow each other in class order.
//
// Type numbers, kept apart so that no two libraries pick the same one:
//   1..899     the framework's views, menus, status line, dialogs, controls
//   900..999   collections, string list and the other persistence types
//   1000..     the program's own types (1001 THintStatusLine, ...)
#pragma once

#include <cstdint>

class TOutStream;
class TInStream;

class TObject {
public:
  TObject() = default;
  TObject(const TObject&) = default;
  TObject& operator=(const TObject&) = default;
  virtual ~TObject() = default;
};

class TStreamable : public TObject {
public:
  // Writes the object's fields; the stream adds the type number in front.
  virtual void Write(TOutStream& out) const = 0;
  // The registered stream type number (never 0, which marks a null object).
  virtual uint16_t StreamType() const = 0;
  // The registered type name, for diagnostics and the registry.
  virtual const char* StreamName() const = 0;
};
