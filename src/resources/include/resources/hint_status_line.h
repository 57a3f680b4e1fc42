// THintStatusLine: the status line whose hint for a help context is the
// string-list entry of the same key. It has no stored fields of its own; the
// string list is handed to it after loading.
#pragma once

#include <string>
#include <vector>

#include "resources/program_codes.h"
#include "tv/status_line.h"
#include "tv/string_list.h"

class THintStatusLine : public TStatusLine {
public:
  static constexpr uint16_t StreamTypeNumber = stHintStatusLine;
  static constexpr const char* StreamTypeName = "THintStatusLine";

  THintStatusLine(const TRect& bounds, std::vector<TStatusDef> defs) : TStatusLine(bounds, std::move(defs)) {}
  explicit THintStatusLine(TInStream& in) : TStatusLine(in) {}
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }

  // The entry keyed by the help context, empty when there is none.
  std::string Hint(uint16_t helpCtx) override;
  // The list the hints come from; it must outlive the status line.
  void SetHintStrings(const TStringList* strings) { HintStrings = strings; }

private:
  const TStringList* HintStrings = nullptr;
};
