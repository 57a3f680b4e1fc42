#include "shell/messages.h"

#include "resources/program_codes.h"
#include "shell/shell_globals.h"
#include "tv/message_box.h"

uint16_t MessageById(uint16_t id, const void* params, uint16_t flags) {
  std::string text = AppStrings ? AppStrings->Get(id) : std::string();
  return MessageBox(text, params, flags);
}

void ShowWriteError(const TWriteFailure& failure) {
  std::string text = AppStrings ? AppStrings->Get(sidWriteError) : std::string();
  if (!failure.KeptCopy.empty()) text += "\nThe old content is kept in " + failure.KeptCopy;
  MessageBox(text, nullptr, ErrorBoxFlags);
}
