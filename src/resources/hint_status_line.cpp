/*
 * Looks up hints by help context, returning empty text without a list.
 */
#include "resources/hint_status_line.h"

std::string THintStatusLine::Hint(uint16_t helpCtx) {
  return HintStrings ? HintStrings->Get(helpCtx) : std::string();
}
