// The desktop's side of the switch to the graphics screen: what the
// application stops while graphics are shown and starts again afterwards.
#pragma once

#include "display/graphics_mode.h"
#include "tv/program.h"

class TDesktopGraphicsServices : public TDesktopServices {
 public:
  explicit TDesktopGraphicsServices(TProgram& program) : Program(program) {}

  // The terminal stays in the program's hands throughout: its signal
  // handling (which also takes pictures off the screen), its raw mode and
  // its input decoder serve the graphics screen too, and the views' buffers
  // keep what they show. So stopping and starting these is nothing here...
  void DoneSysError() override {}
  void DoneEvents() override {}
  void DoneVideo() override {}
  void DoneMemory() override {}
  void InitMemory() override {}
  void InitVideo() override {}
  void InitEvents() override {}
  void InitSysError() override {}
  // ...but the text screen was drawn over: it is taken again and sent
  // whole, at the terminal's size of this moment.
  void Redraw() override { Program.Resume(); }

 private:
  TProgram& Program;
};
