// The stream form of the status line: its view fields, then its
// definitions with their items.
#include "tv/status_line.h"
#include "tv/stream.h"

namespace {
// The fewest bytes a definition can take: its two limits and its item count.
constexpr size_t MinDefBytes = 2 + 2 + 2;
// An item with an empty text still has a 4-byte length, a key code and a command.
constexpr size_t MinItemBytes = 4 + 2 + 2;
}  // namespace

TStatusLine::TStatusLine(TInStream& in) : TView(in) {
  uint16_t defCount = in.ReadU16();
  // A count that the remaining bytes cannot hold fails the stream at once: 20 bytes leave room for
  // at most 3 definitions. The item count below is held to the same rule.
  if (defCount > in.Remaining() / MinDefBytes) in.Fail();
  for (uint16_t d = 0; d < defCount && in.Good(); ++d) {
    TStatusDef def;
    def.Min = in.ReadU16();
    def.Max = in.ReadU16();
    uint16_t itemCount = in.ReadU16();
    if (itemCount > in.Remaining() / MinItemBytes) in.Fail();
    for (uint16_t i = 0; i < itemCount && in.Good(); ++i) {
      TStatusItem item;
      item.Text = in.ReadString();
      item.KeyCode = in.ReadU16();
      item.Command = in.ReadU16();
      def.Items.push_back(std::move(item));
    }
    Defs.push_back(std::move(def));
  }
  // This must wait until Defs is complete, because push_back may move the definitions that
  // CurrentItems points into.
  FindItems();
}

void TStatusLine::Write(TOutStream& out) const {
  TView::Write(out);
  out.WriteU16(static_cast<uint16_t>(Defs.size()));
  for (const TStatusDef& def : Defs) {
    out.WriteU16(def.Min);
    out.WriteU16(def.Max);
    out.WriteU16(static_cast<uint16_t>(def.Items.size()));
    for (const TStatusItem& item : def.Items) {
      out.WriteString(item.Text);
      out.WriteU16(item.KeyCode);
      out.WriteU16(item.Command);
    }
  }
}
