// Starting the real desktop in tmux as the end-to-end tests do: on an
// example graph copied into the session's folder, past the About box.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "test_support/tmux_session.h"

// The desktop's status line, shown once the About box is gone.
inline constexpr const char* DesktopStatus =
    "F1 Help  F2 Save  F3 Open  F4 Edit  F7 View  F8 Show  F9 Report";

// Copies examples/NAME into the session's folder, starts the program on it
// and closes the About box; says which step was not seen when one fails.
testing::AssertionResult StartDesktopOnExample(TTmuxSession& session, const std::string& name);
