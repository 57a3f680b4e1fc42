// A set of command codes; the framework keeps one set of enabled commands.
#pragma once

#include <bitset>
#include <cstdint>
#include <initializer_list>

class TCommandSet {
public:
  TCommandSet() = default;
  TCommandSet(std::initializer_list<uint16_t> commands) {
    for (uint16_t c : commands) Enable(c);
  }
  static TCommandSet All() {
    TCommandSet s;
    s.Bits.set();
    return s;
  }

  bool Has(uint16_t command) const { return Bits.test(command); }
  void Enable(uint16_t command) { Bits.set(command); }
  void Disable(uint16_t command) { Bits.reset(command); }
  void Enable(const TCommandSet& other) { Bits |= other.Bits; }
  // Takes out just the commands in the other set; the rest keep their state.
  void Disable(const TCommandSet& other) { Bits &= ~other.Bits; }
  bool Empty() const { return Bits.none(); }
  bool operator==(const TCommandSet&) const = default;

private:
  // One bit for each uint16_t value, so no command code can be out of range. That makes a set 8
  // KB, worth passing by reference.
  std::bitset<65536> Bits;
};
