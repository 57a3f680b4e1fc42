// Printing a text window's lines through the system's print spooler.
#pragma once

#include <string>
#include <vector>

class TTextLineCollection;

// The command that prints: the words of VORNA_PRINTER when it holds any,
// else the spooler's `lp`.
std::vector<std::string> PrinterCommand();

// Runs the printer command (without a shell) and gives it every line
// followed by CR LF on its standard input; its own output is dropped so that
// it cannot write over the screen. True when the command could be run, took
// every byte and exited with success.
bool PrintLines(const TTextLineCollection& lines);
