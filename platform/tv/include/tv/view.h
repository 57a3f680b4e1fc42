// TView: the rectangle of the screen that draws itself and handles events.
// Views live in groups (TGroup); the group owns and deletes them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "term/terminal.h"
#include "tv/command_set.h"
#include "tv/commands.h"
#include "tv/event.h"
#include "tv/geometry.h"
#include "tv/objects.h"

class TGroup;
class TDrawBuffer;
class TScreenBuffer;

// A palette maps a view's colour indices (1-based) to its owner's indices;
// the application's palette maps them to text attributes. Empty means the
// indices pass through unchanged.
using TPalette = std::string_view;

enum : uint16_t {
  sfVisible = 0x0001,
  sfCursorVis = 0x0002,
  sfCursorIns = 0x0004,
  sfShadow = 0x0008,
  sfActive = 0x0010,
  sfSelected = 0x0020,
  sfFocused = 0x0040,
  sfDragging = 0x0080,
  sfDisabled = 0x0100,
  sfModal = 0x0200,
  sfDefault = 0x0400,
  sfExposed = 0x0800,
};

enum : uint16_t {
  ofSelectable = 0x0001,
  ofTopSelect = 0x0002,
  ofFirstClick = 0x0004,
  ofFramed = 0x0008,
  ofPreProcess = 0x0010,
  ofPostProcess = 0x0020,
  ofBuffered = 0x0040,
  ofTileable = 0x0080,
  ofCenterX = 0x0100,
  ofCenterY = 0x0200,
  ofCentered = 0x0300,
  ofValidate = 0x0400,
};

enum : uint8_t {
  gfGrowLoX = 0x01,
  gfGrowLoY = 0x02,
  gfGrowHiX = 0x04,
  gfGrowHiY = 0x08,
  gfGrowAll = 0x0F,
  gfGrowRel = 0x10,
};

enum : uint8_t {
  dmDragMove = 0x01,
  dmDragGrow = 0x02,
  dmLimitLoX = 0x10,
  dmLimitLoY = 0x20,
  dmLimitHiX = 0x40,
  dmLimitHiY = 0x80,
  dmLimitAll = 0xF0,
};

// Events that go to the focused view, and events that go to the view under
// the mouse.
constexpr uint16_t FocusedEvents = evKeyboard | evPaste | evCommand;
constexpr uint16_t PositionalEvents = evMouse;

class TView : public TStreamable {
public:
  explicit TView(const TRect& bounds);
  explicit TView(TInStream& in);
  TView(const TView&) = delete;
  TView& operator=(const TView&) = delete;
  ~TView() override;

  static constexpr uint16_t StreamTypeNumber = 1;
  static constexpr const char* StreamTypeName = "TView";
  void Write(TOutStream& out) const override;
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }

  // Drawing. Draw fills the whole view; DrawView asks for the screen to be
  // drawn again (the program redraws all views back to front before it
  // shows the screen, so overlapping views never need clipping lists).
  virtual void Draw();
  void DrawView();
  bool Exposed() const;

  // Events.
  virtual void HandleEvent(TEvent& event);
  virtual void GetEvent(TEvent& event);
  virtual void PutEvent(TEvent& event);
  void ClearEvent(TEvent& event);
  bool EventAvail();
  // Reads events until one in mask arrives; false when it is a mouse-up
  // (the drag ended) or no mouse event of mask.
  bool MouseEvent(TEvent& event, uint16_t mask);
  void KeyEvent(TEvent& event);
  bool MouseInView(TPoint where) const;
  bool ContainsMouse(const TEvent& event) const;

  virtual bool Valid(uint16_t command);
  virtual uint16_t GetHelpCtx();
  virtual uint16_t Execute();
  virtual void EndModal(uint16_t command);

  // Colours.
  virtual TPalette GetPalette() const;
  uint8_t MapColor(uint8_t index) const;
  // Maps both bytes of a pair of colour indices.
  uint16_t GetColor(uint16_t pair) const;

  // State and options.
  virtual void SetState(uint16_t state, bool enable);
  bool GetState(uint16_t state) const { return (State & state) == state; }
  void Select();
  void Show();
  void Hide();
  void MakeFirst();
  void PutInFrontOf(TView* target);
  TView* TopView();
  TView* NextView() const;
  TView* PrevView() const;

  // Geometry.
  TRect GetBounds() const { return TRect(Origin, Origin + Size); }
  TRect GetExtent() const { return TRect(TPoint{0, 0}, Size); }
  virtual void ChangeBounds(const TRect& bounds);
  virtual void CalcBounds(TRect& bounds, TPoint delta);
  virtual void SizeLimits(TPoint& min, TPoint& max);
  void Locate(TRect bounds);
  void MoveTo(int x, int y);
  void GrowTo(int x, int y);
  TPoint MakeGlobal(TPoint local) const;
  TPoint MakeLocal(TPoint global) const;
  // Moves or resizes the view by mouse (event is the press) or by keyboard
  // (event is anything else): arrows move, Shift+arrows resize, Enter keeps
  // and Esc restores.
  void DragView(TEvent& event, uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize);

  // Cursor.
  void SetCursor(int x, int y);
  void ShowCursor();
  void HideCursor();

  // Writing, in view coordinates, clipped to the view and its owners.
  void WriteLine(int x, int y, int w, int h, const TDrawBuffer& line);
  void WriteChar(int x, int y, uint8_t c, uint8_t colorIndex, int count);
  void WriteStr(int x, int y, std::string_view text, uint8_t colorIndex);

  // Called on every child once a stored group has read all of them, so a
  // view that refers to a sibling (a label's control) can find it.
  virtual void ResolvePeers(const std::vector<TView*>& tabOrder);

  // Dialog data exchange (raw records, as the dialogs' data layouts are).
  virtual size_t DataSize();
  virtual void GetData(void* record);
  virtual void SetData(const void* record);

  // The enabled commands, shared by all views.
  static bool CommandEnabled(uint16_t command);
  static void EnableCommand(uint16_t command);
  static void DisableCommand(uint16_t command);
  static void EnableCommands(const TCommandSet& commands);
  static void DisableCommands(const TCommandSet& commands);
  static TCommandSet GetCommands();
  static void SetCommands(const TCommandSet& commands);
  static TCommandSet CurCommandSet;
  static bool CommandSetChanged;

  // The rectangle of the screen this view may write to, in screen cells.
  TRect ClipRect() const;
  TScreenBuffer* RootBuffer() const;

  TGroup* Owner = nullptr;
  TPoint Origin;
  TPoint Size;
  TPoint Cursor;
  uint8_t GrowMode = 0;
  uint8_t DragMode = dmLimitLoY;
  uint16_t HelpCtx = hcNoContext;
  uint16_t State = sfVisible;
  uint16_t Options = 0;
  uint16_t EventMask = evMouseDown | evKeyDown | evCommand;

protected:
  void WriteCells(int x, int y, const TCell* cells, int count);
  void DrawShadowOn(TScreenBuffer& screen, const TRect& clip) const;

private:
  void DragByMouse(TEvent& event, uint8_t mode, const TRect& limits, TPoint minSize,
                   TPoint maxSize);
  void DragByKeyboard(uint8_t mode, const TRect& limits, TPoint minSize, TPoint maxSize);
  void MoveGrow(TPoint origin, TPoint size, uint8_t mode, const TRect& limits,
                TPoint minSize, TPoint maxSize);
  friend class TGroup;
};

// Sends an event straight to a view; returns the info pointer the handler
// left (handlers that answer put themselves there), or null when unhandled.
void* Message(TView* receiver, uint16_t what, uint16_t command, void* infoPtr);

// Alt+letter key codes and back.
uint16_t GetAltCode(char c);
char GetAltChar(uint16_t keyCode);
