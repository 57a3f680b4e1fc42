// TGroup: a view made of other views, which it owns. Children are kept front
// to back; the tab order is the order of insertion (back to front).
#pragma once

#include <functional>
#include <vector>

#include "tv/view.h"

class TScreenBuffer;

class TGroup : public TView {
public:
  enum TSelectMode { NormalSelect, EnterSelect, LeaveSelect };
  enum TPhase { phFocused, phPreProcess, phPostProcess };

  explicit TGroup(const TRect& bounds);
  explicit TGroup(TInStream& in);
  ~TGroup() override;

  static constexpr uint16_t StreamTypeNumber = 2;
  static constexpr const char* StreamTypeName = "TGroup";
  void Write(TOutStream& out) const override;
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }

  // Inserting makes the view the front one; the group owns it from then on.
  void Insert(TView* view);
  void InsertBefore(TView* view, TView* target);
  // Takes the view out without deleting it; the caller owns it again.
  void Remove(TView* view);
  // Takes the view out and deletes it.
  void Destroy(TView* view);

  TView* First() const { return Children.empty() ? nullptr : Children.front(); }
  TView* Last() const { return Children.empty() ? nullptr : Children.back(); }
  const std::vector<TView*>& Views() const { return Children; }
  bool Contains(const TView* view) const;
  TView* ViewBehind(const TView* view) const;
  TView* ViewInFront(const TView* view) const;
  void MoveInFrontOf(TView* view, TView* target);

  // Front to back; stops early when the function returns true.
  TView* FirstThat(const std::function<bool(TView*)>& test) const;
  void ForEach(const std::function<void(TView*)>& action) const;
  // In tab order (insertion order).
  std::vector<TView*> TabOrder() const;

  void SetCurrent(TView* view, TSelectMode mode);
  void ResetCurrent();
  void SelectNext(bool forwards);
  bool FocusNext(bool forwards) { SelectNext(forwards); return Current != nullptr; }

  void Draw() override;
  // Draws the whole tree into the group's own buffer (a root group only).
  void Redraw();
  void HandleEvent(TEvent& event) override;
  uint16_t Execute() override;
  uint16_t ExecView(TView* view);
  void EndModal(uint16_t command) override;
  bool Valid(uint16_t command) override;
  uint16_t GetHelpCtx() override;
  void SetState(uint16_t state, bool enable) override;
  void ChangeBounds(const TRect& bounds) override;

  size_t DataSize() override;
  void GetData(void* record) override;
  void SetData(const void* record) override;

  TView* Current = nullptr;
  TPhase Phase = phFocused;
  uint16_t EndState = 0;
  // Set on the root group only: the screen the whole tree draws into.
  TScreenBuffer* Buffer = nullptr;

protected:
  void Dispatch(TView* view, TEvent& event);
  // Reads the children stored after the group's own fields.
  void ReadChildren(TInStream& in);
  void WriteChildren(TOutStream& out) const;

private:
  std::vector<TView*> Children;
};

// Collects views that closed themselves during event handling; they are
// deleted when the program reads its next event, off the call stack that
// still runs in them.
void DeferDestroy(TView* view);
void DestroyDeferredViews();
