#include "shell/messages.h"

#include "shell/shell_globals.h"
#include "tv/message_box.h"

uint16_t MessageById(uint16_t id, const void* params, uint16_t flags) {
  std::string text = AppStrings ? AppStrings->Get(id) : std::string();
  return MessageBox(text, params, flags);
}

uint16_t MessageWithText(uint16_t id, const std::string& text, uint16_t flags) {
  std::string message = AppStrings ? AppStrings->Get(id) : std::string();
  if (const size_t mark = message.find("%s"); mark != std::string::npos)
    message.replace(mark, 2, text);
  return MessageBox(message, nullptr, flags);
}
