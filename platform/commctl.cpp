// The behaviour of the common controls.
#include "platform/commctl.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/gdiobj.h"
#include "platform/resources.h"
#include "platform/useraction.h"
#include "platform/window_state.h"
#include "platform/winres.h"
#include "platform/winsys.h"

IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)
IMPLEMENT_DYNAMIC(CMonthCalCtrl, CWnd)

constexpr UINT SBM_SETPOS = 0xE0, SBM_GETPOS = 0xE1, SBM_SETRANGE = 0xE2, SBM_GETRANGE = 0xE3;
constexpr UINT MCM_SETCURSEL = 0x1002, MCM_GETCURSEL = 0x1001, MCM_SETCOLOR = 0x100A, MCM_GETCOLOR = 0x100B;

namespace {

// The procedures below change the model first and call this afterwards, so whatever the window
// system reads in response is already the new state.
void Changed(HWND h, UINT what) { WindowSystem().WindowChanged(h, what); }

// The parent gets the address of hdr, which callers take from the front of a larger structure such
// as NMUPDOWN, so the same pointer leads to the extra fields. The parent's handler runs before
// this returns and may destroy h; a caller that goes on using h has to test IsWindow again.
void Notify(HWND h, NMHDR& hdr, UINT code) {
  hdr.hwndFrom = h;
  hdr.idFrom = h->id;
  hdr.code = code;
  if (HWND parent = GetParent(h)) SendMessage(parent, WM_NOTIFY, h->id, reinterpret_cast<LPARAM>(&hdr));
}

// Delivers like Notify but hands back the parent's answer, which the callers here take as a
// refusal when it is not 0. Without a parent the answer is 0, so the change goes ahead.
LRESULT NotifyResult(HWND h, NMHDR& hdr, UINT code) {
  hdr.hwndFrom = h;
  hdr.idFrom = h->id;
  hdr.code = code;
  HWND parent = GetParent(h);
  return parent ? SendMessage(parent, WM_NOTIFY, h->id, reinterpret_cast<LPARAM>(&hdr)) : 0;
}

int Count(HWND h) { return static_cast<int>(h->items.size()); }
// i is signed and as wide as a pointer, so an index of -1 that travelled in a WPARAM is still seen
// as negative and not as a huge number.
bool Valid(HWND h, intptr_t i) { return i >= 0 && i < Count(h); }

void SetBuddyText(HWND h) {
  // The buddy is held as a bare handle and may have been destroyed since it was set, hence the
  // IsWindow test.
  if ((h->style & UDS_SETBUDDYINT) && IsWindow(h->buddy)) {
    CString s;
    s.Format("%d", h->pos);
    SetWindowText(h->buddy, s);
  }
}

// A spin that sets its buddy's number starts each step from the number the
// buddy shows, so a typed value is where the arrows continue.
void TakeBuddyNumber(HWND h) {
  if (!(h->style & UDS_SETBUDDYINT) || !IsWindow(h->buddy)) return;
  CString text = h->buddy->text;
  text.Trim();
  if (text.IsEmpty()) return;
  char* end = nullptr;
  const long value = std::strtol(text.GetString(), &end, 10);
  // Text that is not a number to its end, such as "12a", leaves the position alone. A number
  // outside the range is clamped: 150 in a range of 0 to 100 becomes 100. A spin's range may run
  // downwards, and std::clamp needs its bounds in order, so they are sorted first.
  if (end && *end == '\0')
    h->pos = static_cast<int>(std::clamp(value, static_cast<long>(std::min(h->lower, h->upper)),
                                         static_cast<long>(std::max(h->lower, h->upper))));
}

}  // namespace

// Returns true when the message was handled, with the answer in r where the message has one, and
// false to leave it to the caller. The other procedures here keep the same contract. They hold no
// state of their own: everything is in the window record h.
bool ProgressProc(HWND h, UINT msg, WPARAM w, LPARAM l, LRESULT& r) {
  // Answers with the position before the change, as PBM_SETPOS and its relatives expect, and then
  // stores the new one clamped to the range, whichever bound is the larger.
  auto setPos = [&](int pos) {
    r = h->pos;
    h->pos = std::clamp(pos, std::min(h->lower, h->upper), std::max(h->lower, h->upper));
    Changed(h, WCH_RANGE);
  };
  switch (msg) {
    case PBM_SETRANGE:
      r = MAKELONG(static_cast<WORD>(h->lower), static_cast<WORD>(h->upper));
      // The cast to short restores the sign of a 16-bit bound: a low word of 0xFFF6 is read as
      // -10.
      h->lower = static_cast<short>(LOWORD(l));
      h->upper = static_cast<short>(HIWORD(l));
      Changed(h, WCH_RANGE);
      return true;
    case PBM_SETRANGE32:
      r = MAKELONG(static_cast<WORD>(h->lower), static_cast<WORD>(h->upper));
      h->lower = static_cast<int>(w);
      h->upper = static_cast<int>(l);
      Changed(h, WCH_RANGE);
      return true;
    case WM_USER + 7:  // PBM_GETRANGE
      // The caller's structure is filled as two ints, lower bound first; CProgressCtrl::GetRange
      // depends on this layout when it passes a plain int[2]. w only chooses which bound is also
      // the result.
      if (l) {
        reinterpret_cast<int*>(l)[0] = h->lower;
        reinterpret_cast<int*>(l)[1] = h->upper;
      }
      r = w ? h->lower : h->upper;
      return true;
    case PBM_SETPOS: setPos(static_cast<int>(w)); return true;
    case PBM_DELTAPOS: setPos(h->pos + static_cast<int>(w)); return true;
    case PBM_GETPOS: r = h->pos; return true;
    case PBM_SETSTEP: r = h->step; h->step = static_cast<int>(w); return true;
    case PBM_STEPIT: {
      // Stepping past the end starts again at the beginning, as Windows does.
      int next = h->pos + h->step;
      // The overshoot is carried over: in a range of 0 to 100, a step of 10 from 95 gives 105 and
      // so 5. Landing exactly on the upper bound stays there until the next step.
      if (next > h->upper) next = h->lower + (next - h->upper);
      setPos(next);
      return true;
    }
  }
  return false;
}

bool SpinProc(HWND h, UINT msg, WPARAM w, LPARAM l, LRESULT& r) {
  switch (msg) {
    case UDM_SETRANGE:
      // The words are the other way round from PBM_SETRANGE: the upper bound is in the low word
      // and the lower bound in the high word. UDM_GETRANGE packs them in the same order.
      h->upper = static_cast<short>(LOWORD(l));
      h->lower = static_cast<short>(HIWORD(l));
      Changed(h, WCH_RANGE);
      return true;
    case UDM_SETRANGE32:
      h->lower = static_cast<int>(w);
      h->upper = static_cast<int>(l);
      Changed(h, WCH_RANGE);
      return true;
    case UDM_GETRANGE: r = MAKELONG(static_cast<WORD>(h->upper), static_cast<WORD>(h->lower)); return true;
    case WM_USER + 112:  // UDM_GETRANGE32
      if (w) *reinterpret_cast<int*>(w) = h->lower;
      if (l) *reinterpret_cast<int*>(l) = h->upper;
      return true;
    case UDM_SETPOS:
      // Setting the position by message updates the buddy's text but sends nothing to the parent;
      // UDN_DELTAPOS and the scroll messages come from UserSpin.
      r = h->pos;
      h->pos = static_cast<short>(LOWORD(l));
      SetBuddyText(h);
      Changed(h, WCH_RANGE);
      return true;
    case UDM_GETPOS: r = h->pos; return true;
    case UDM_SETBUDDY:
      r = reinterpret_cast<LRESULT>(h->buddy);
      h->buddy = reinterpret_cast<HWND>(w);
      return true;
    case UDM_GETBUDDY: r = reinterpret_cast<LRESULT>(h->buddy); return true;
  }
  return false;
}

namespace {

// The position stays inside the range less one page, as Windows keeps it.
void KeepInRange(SCROLLINFO& si) {
  // With a range of 0 to 99 and a page of 10 the limit is 99 - 9 = 90, where the last page shows
  // 90 to 99. A page of 0 takes nothing off; nPage is converted to int before the subtraction
  // because an unsigned 0 - 1 would wrap.
  const int limit = si.nMax - std::max<int>(static_cast<int>(si.nPage) - 1, 0);
  // A page larger than the range puts the limit below nMin. The max then leaves nMin as the only
  // position and keeps the bounds of std::clamp in order.
  si.nPos = std::clamp(si.nPos, si.nMin, std::max(si.nMin, limit));
}

}  // namespace

bool ScrollProc(HWND h, UINT msg, WPARAM w, LPARAM l, LRESULT& r) {
  // A scroll-bar control keeps its values in slot 0, the slot ScrollInfoOf gives for SB_CTL, so
  // these messages and SetScrollInfo work on the same data.
  SCROLLINFO& si = h->scroll[0];
  switch (msg) {
    case SBM_SETPOS:
      r = si.nPos;
      si.nPos = static_cast<int>(w);
      KeepInRange(si);
      Changed(h, WCH_RANGE);
      return true;
    case SBM_GETPOS: r = si.nPos; return true;
    // A new range may leave the old position outside it, so the position is corrected before the
    // window system is told.
    case SBM_SETRANGE:
      si.nMin = static_cast<int>(w);
      si.nMax = static_cast<int>(l);
      KeepInRange(si);
      Changed(h, WCH_RANGE);
      return true;
    case SBM_GETRANGE:
      if (w) *reinterpret_cast<int*>(w) = si.nMin;
      if (l) *reinterpret_cast<int*>(l) = si.nMax;
      return true;
  }
  return false;
}

bool TabProc(HWND h, UINT msg, WPARAM w, LPARAM l, LRESULT& r) {
  // Signed, so that a negative index fails Valid instead of turning into a large one.
  intptr_t i = static_cast<intptr_t>(w);
  auto* item = reinterpret_cast<TCITEM*>(l);
  switch (msg) {
    case TCM_GETITEMCOUNT: r = Count(h); return true;
    case TCM_INSERTITEM: {
      ControlItem it;
      if (item && (item->mask & TCIF_TEXT) && item->pszText) it.text = item->pszText;
      if (item && (item->mask & TCIF_PARAM)) it.data = static_cast<DWORD_PTR>(item->lParam);
      // A negative index inserts at the front and one past the end appends; the place really used
      // is the result.
      size_t at = std::min(static_cast<size_t>(std::max<intptr_t>(i, 0)), h->items.size());
      h->items.insert(h->items.begin() + static_cast<std::ptrdiff_t>(at), it);
      // The first tab becomes the selected one. Later, a tab inserted at or before the selection
      // moves the index along, so the same tab stays selected: with tab 1 selected, an insertion
      // at 0 makes it tab 2.
      if (h->curSel < 0) h->curSel = 0;
      else if (static_cast<int>(at) <= h->curSel && Count(h) > 1) ++h->curSel;
      Changed(h, WCH_ITEMS | WCH_SELECTION);
      r = static_cast<LRESULT>(at);
      return true;
    }
    case TCM_GETITEM:
      if (!Valid(h, i) || !item) { r = FALSE; return true; }
      // The text is cut to cchTextMax - 1 characters and always terminated.
      if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0)
        std::snprintf(item->pszText, static_cast<size_t>(item->cchTextMax), "%s", h->items[static_cast<size_t>(i)].text.GetString());
      if (item->mask & TCIF_PARAM) item->lParam = static_cast<LPARAM>(h->items[static_cast<size_t>(i)].data);
      r = TRUE;
      return true;
    case TCM_SETITEM:
      if (!Valid(h, i) || !item) { r = FALSE; return true; }
      // Only the parts named in the mask are replaced, so a caller can change the text and keep
      // the data, or the reverse.
      if ((item->mask & TCIF_TEXT) && item->pszText) h->items[static_cast<size_t>(i)].text = item->pszText;
      if (item->mask & TCIF_PARAM) h->items[static_cast<size_t>(i)].data = static_cast<DWORD_PTR>(item->lParam);
      Changed(h, WCH_ITEMS);
      r = TRUE;
      return true;
    case TCM_DELETEITEM:
      if (!Valid(h, i)) { r = FALSE; return true; }
      h->items.erase(h->items.begin() + i);
      // A selection that now lies past the end moves to the last tab. Deleting the only tab gives
      // 0 - 1 = -1, the value for no selection.
      if (h->curSel >= Count(h)) h->curSel = Count(h) - 1;
      Changed(h, WCH_ITEMS | WCH_SELECTION);
      r = TRUE;
      return true;
    case TCM_DELETEALLITEMS:
      h->items.clear();
      h->curSel = -1;
      Changed(h, WCH_ITEMS | WCH_SELECTION);
      r = TRUE;
      return true;
    case TCM_GETCURSEL: r = h->curSel; return true;
    case TCM_SETCURSEL:
      // The answer is the previous index, or -1 for an index that does not exist, and then the
      // selection stays. No notification is sent from here: TCN_SELCHANGING and TCN_SELCHANGE
      // belong to UserSelectTab, so a parent is not notified of tab changes made by code.
      r = h->curSel;
      if (Valid(h, i)) {
        h->curSel = static_cast<int>(i);
        Changed(h, WCH_SELECTION);
      } else {
        r = -1;
      }
      return true;
    case TCM_GETITEMRECT: {
      RECT* out = reinterpret_cast<RECT*>(l);
      if (!Valid(h, i) || !out) { r = FALSE; return true; }
      // The width is reckoned, not measured: 20 pixels and 6 for each character, so a tab with 5
      // letters takes 50. For a tab control, droppedWidth holds the minimum tab width set by
      // TCM_SETMINTABWIDTH.
      int width = std::max(h->droppedWidth, 20 + 6 * h->items[static_cast<size_t>(i)].text.GetLength());
      int left = 2;
      // The tabs stand side by side from x = 2, so after two tabs of 50 pixels the third begins at
      // 102. The loop must use the same width formula as above, or the rectangles would overlap or
      // leave gaps.
      for (intptr_t k = 0; k < i; ++k)
        left += std::max(h->droppedWidth, 20 + 6 * h->items[static_cast<size_t>(k)].text.GetLength());
      *out = CRect(left, 2, left + width, 20);
      r = TRUE;
      return true;
    }
    case TCM_SETMINTABWIDTH: r = h->droppedWidth; h->droppedWidth = static_cast<int>(l); return true;
    case TCM_ADJUSTRECT: {
      // w chooses the direction: nonzero turns a display area into the rectangle of the whole
      // control, 0 does the reverse. The two undo each other: a top of 0 shrinks to 24 and grows
      // back to 0.
      RECT* rc = reinterpret_cast<RECT*>(l);
      // The tabs take 20 pixels at the top and a 4-pixel border goes round the display.
      if (w) *rc = CRect(rc->left - 4, rc->top - 24, rc->right + 4, rc->bottom + 4);
      else *rc = CRect(rc->left + 4, rc->top + 24, rc->right - 4, rc->bottom - 4);
      return true;
    }
    case WM_GETDLGCODE: r = DLGC_WANTARROWS; return true;
    case WM_KEYDOWN: {
      // The arrows turn to the neighbouring tab, stopping at the ends, as a click on it would.
      int step = (w == VK_LEFT || w == VK_UP) ? -1 : (w == VK_RIGHT || w == VK_DOWN) ? 1 : 0;
      // Other keys count as not handled, so the caller can still deal with them.
      if (step == 0) return false;
      // UserSelectTab ignores an index beyond either end, so the step needs no test here, and the
      // parent gets its chance to refuse the change.
      if (h->curSel >= 0) UserSelectTab(h, h->curSel + step);
      r = 0;
      return true;
    }
  }
  return false;
}

namespace {

// A tool is known by its window and id together; one that is a whole window has id 0. The result
// points into h->tools and lasts only until a tool is added or removed.
ToolTipEntry* FindTool(HWND h, HWND tool, UINT_PTR id) {
  for (auto& t : h->tools)
    if (t.tool == tool && t.id == id) return &t;
  return nullptr;
}

}  // namespace

bool ToolTipProc(HWND h, UINT msg, WPARAM w, LPARAM l, LRESULT& r) {
  auto* ti = reinterpret_cast<TOOLINFO*>(l);
  switch (msg) {
    case TTM_ACTIVATE: h->active = w != 0; return true;
    case TTM_ADDTOOL: {
      if (!ti) { r = FALSE; return true; }
      ToolTipEntry e;
      // With TTF_IDISHWND the tool's window is in uId and hwnd is something else. Both forms are
      // reduced to one key of window and id here; TTM_DELTOOL and TTM_UPDATETIPTEXT must reduce
      // them in the same way to find the entry again.
      e.tool = (ti->uFlags & TTF_IDISHWND) ? reinterpret_cast<HWND>(ti->uId) : ti->hwnd;
      e.id = (ti->uFlags & TTF_IDISHWND) ? 0 : ti->uId;
      e.text = ti->lpszText ? ti->lpszText : "";
      e.rect = ti->rect;
      // Adding a tool that is already known replaces its entry, so each key occurs once.
      if (ToolTipEntry* old = FindTool(h, e.tool, e.id)) *old = e;
      else h->tools.push_back(e);
      r = TRUE;
      return true;
    }
    case TTM_DELTOOL:
      if (ti) {
        HWND tool = (ti->uFlags & TTF_IDISHWND) ? reinterpret_cast<HWND>(ti->uId) : ti->hwnd;
        UINT_PTR id = (ti->uFlags & TTF_IDISHWND) ? 0 : ti->uId;
        h->tools.erase(std::remove_if(h->tools.begin(), h->tools.end(),
                                      [&](const ToolTipEntry& t) { return t.tool == tool && t.id == id; }),
                       h->tools.end());
      }
      return true;
    case TTM_UPDATETIPTEXT:
      if (ti) {
        HWND tool = (ti->uFlags & TTF_IDISHWND) ? reinterpret_cast<HWND>(ti->uId) : ti->hwnd;
        if (ToolTipEntry* t = FindTool(h, tool, (ti->uFlags & TTF_IDISHWND) ? 0 : ti->uId))
          t->text = ti->lpszText ? ti->lpszText : "";
      }
      return true;
    case TTM_SETDELAYTIME:
      // One value sets all three delays in proportion: 500 gives 500 for the first showing, 5000
      // until the tip goes and 100 for showing the next. Any other index sets its own delay, and
      // one of 4 or more is ignored.
      if (w == TTDT_AUTOMATIC) {
        int d = static_cast<int>(l);
        h->delays[TTDT_INITIAL] = d;
        h->delays[TTDT_AUTOPOP] = d * 10;
        h->delays[TTDT_RESHOW] = d / 5;
      } else if (w < 4) {
        h->delays[w] = static_cast<int>(l);
      }
      return true;
    case WM_USER + 21:  // TTM_GETDELAYTIME
      r = w < 4 ? h->delays[w] : 0;
      return true;
    case TTM_SETMAXTIPWIDTH: r = h->maxTipWidth; h->maxTipWidth = static_cast<int>(l); return true;
    case TTM_RELAYEVENT: case TTM_POP: return true;
    case WM_USER + 13:  // TTM_GETTOOLCOUNT
      r = static_cast<LRESULT>(h->tools.size());
      return true;
  }
  return false;
}

bool ListCtrlProc(HWND h, UINT msg, WPARAM, LPARAM, LRESULT&) {
  // The list control's wrapper works on the model directly; only focus notifies.
  if (msg == WM_SETFOCUS || msg == WM_KILLFOCUS) {
    NMHDR hdr;
    Notify(h, hdr, msg == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS);
    return true;
  }
  return false;
}

namespace {

// A day is kept as one decimal number, year, month, day: 5 March 2024 is 20240305. Two days can
// then be compared as numbers, and 0 is free to mean that no day is chosen.
long DateNumber(const SYSTEMTIME& t) { return t.wYear * 10000L + t.wMonth * 100L + t.wDay; }

// The reverse of DateNumber: 20240305 gives 20240305 / 10000 = 2024, 202403 % 100 = 3 and 20240305
// % 100 = 5. Only year, month and day are derived; the weekday and the time are not.
SYSTEMTIME DateOf(long n) {
  SYSTEMTIME t;
  t.wYear = static_cast<WORD>(n / 10000);
  t.wMonth = static_cast<WORD>((n / 100) % 100);
  t.wDay = static_cast<WORD>(n % 100);
  return t;
}

}  // namespace

bool MonthCalProc(HWND h, UINT msg, WPARAM w, LPARAM l, LRESULT& r) {
  switch (msg) {
    case MCM_SETCURSEL: {
      auto* t = reinterpret_cast<const SYSTEMTIME*>(l);
      // A refused date leaves the chosen day as it was.
      if (!t || t->wMonth < 1 || t->wMonth > 12 || t->wDay < 1 || t->wDay > 31) { r = FALSE; return true; }
      h->date = DateNumber(*t);
      Changed(h, WCH_SELECTION);
      r = TRUE;
      return true;
    }
    case MCM_GETCURSEL:
      // With no day chosen, year, month and day come back as 0 and the result is FALSE, so callers
      // should test the result before using the date.
      if (l) *reinterpret_cast<SYSTEMTIME*>(l) = DateOf(h->date);
      r = h->date != 0;
      return true;
    case MCM_SETCOLOR:
      if (w < 6) {
        r = h->colors[w];
        h->colors[w] = static_cast<COLORREF>(l);
        Changed(h, WCH_PAINT);
      }
      return true;
    case MCM_GETCOLOR: r = w < 6 ? h->colors[w] : 0; return true;
    case WM_GETDLGCODE: r = DLGC_WANTARROWS; return true;  // the arrows move the chosen day
  }
  return false;
}

// ---------------------------------------------------------------------------
// What users do to the common controls (declared in useraction.h).

void UserSpin(HWND spin, int delta) {
  // The steps keep a fixed order: take over a typed number, ask the parent with UDN_DELTAPOS, then
  // move, show the number in the buddy and report the new position with scroll messages.
  if (!IsWindow(spin)) return;
  // "Up" moves toward the upper bound, whichever way the range runs.
  int step = spin->upper >= spin->lower ? delta : -delta;
  // This has to come before nm.iPos is filled, so that the parent is asked about the number the
  // user sees. With 7 typed over an old 3, one step up leads to 8 and not 4.
  TakeBuddyNumber(spin);
  NMUPDOWN nm;
  nm.iPos = spin->pos;
  nm.iDelta = step;
  // A nonzero answer refuses the step. The parent may also have written another iDelta into nm,
  // which is why the new position is computed from nm.iDelta and not from step.
  if (NotifyResult(spin, nm.hdr, UDN_DELTAPOS)) return;
  int lo = std::min(spin->lower, spin->upper), hi = std::max(spin->lower, spin->upper);
  int pos = spin->pos + nm.iDelta;
  // In a range of 0 to 10, a step up from 10 gives 11, which becomes 0 with UDS_WRAP and stays 10
  // without it. In the second case the position is unchanged and the parent gets no scroll
  // message.
  if (pos > hi) pos = (spin->style & UDS_WRAP) ? lo : hi;
  if (pos < lo) pos = (spin->style & UDS_WRAP) ? hi : lo;
  if (pos == spin->pos) return;
  spin->pos = pos;
  SetBuddyText(spin);
  Changed(spin, WCH_RANGE);
  if (HWND parent = GetParent(spin)) {
    UINT message = (spin->style & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
    // The position is cut to 16 bits in the high word. The spin's handle goes along in the last
    // argument, so a parent with a wider range can ask for the full value with UDM_GETPOS.
    SendMessage(parent, message, MAKELONG(SB_THUMBPOSITION, static_cast<WORD>(pos)), reinterpret_cast<LPARAM>(spin));
    SendMessage(parent, message, MAKELONG(SB_ENDSCROLL, static_cast<WORD>(pos)), reinterpret_cast<LPARAM>(spin));
  }
}

// Reports a move of the selection with MCN_SELCHANGE alone, and does nothing when the day is
// already chosen. UserPickDay differs in both points: it also sends MCN_SELECT, and it sends both
// even for the same day, so that picking the day already shown still counts as a choice.
void UserMoveDay(HWND calendar, const SYSTEMTIME& day) {
  if (!IsWindow(calendar) || calendar->date == DateNumber(day)) return;
  calendar->date = DateNumber(day);
  Changed(calendar, WCH_SELECTION);
  NMSELCHANGE nm;
  nm.stSelStart = nm.stSelEnd = day;
  Notify(calendar, nm.nmhdr, MCN_SELCHANGE);
}

void UserPickDay(HWND calendar, const SYSTEMTIME& day) {
  if (!IsWindow(calendar)) return;
  calendar->date = DateNumber(day);
  Changed(calendar, WCH_SELECTION);
  NMSELCHANGE nm;
  nm.stSelStart = nm.stSelEnd = day;
  Notify(calendar, nm.nmhdr, MCN_SELCHANGE);
  // The handler of MCN_SELCHANGE may have destroyed the calendar, so its handle is tested again
  // before the second notification.
  if (IsWindow(calendar)) Notify(calendar, nm.nmhdr, MCN_SELECT);
}

void UserSelectTab(HWND tab, int index) {
  // Choosing the tab that is already selected sends no notifications. The arrow keys rely on the
  // Valid test to stop at the ends.
  if (!IsWindow(tab) || !Valid(tab, index) || tab->curSel == index) return;
  NMHDR hdr;
  // TCN_SELCHANGING goes out while the old tab is still selected, so the parent can look at the
  // page being left and refuse with a nonzero answer. TCN_SELCHANGE follows only when the new
  // index is in place.
  if (NotifyResult(tab, hdr, TCN_SELCHANGING)) return;
  SendMessage(tab, TCM_SETCURSEL, static_cast<WPARAM>(index));
  Notify(tab, hdr, TCN_SELCHANGE);
}

void UserClickListRow(HWND list, int index, bool doubleClick) {
  if (!IsWindow(list) || !Valid(list, index)) return;
  SetFocusWindow(list);
  // True when the click replaces the selection: in a single-selection list, or when Ctrl is not
  // held. GetKeyState is negative while the key is down.
  bool single = (list->style & LVS_SINGLESEL) != 0 || !(GetKeyState(VK_CONTROL) < 0);
  for (int i = 0; i < Count(list); ++i) {
    ControlItem& item = list->items[static_cast<size_t>(i)];
    // A replacing click selects the clicked row and clears the others. A Ctrl click flips the
    // clicked row and leaves the rest: with rows 1 and 2 selected, Ctrl and a click on 2 leave
    // only row 1.
    bool on = i == index ? (single || !item.selected) : (single ? false : item.selected);
    UINT old = item.state;
    item.selected = on;
    // The focus goes to the clicked row even when the click deselects it. The remaining bits,
    // among them the check image, are kept.
    item.state = (item.state & ~(LVIS_SELECTED | LVIS_FOCUSED)) | (on ? LVIS_SELECTED : 0) | (i == index ? LVIS_FOCUSED : 0);
    // Only rows whose state really changed are reported, each with its old and new state.
    if (item.state != old) {
      NMLISTVIEW nm;
      nm.iItem = i;
      nm.uOldState = old;
      nm.uNewState = item.state;
      nm.uChanged = LVIF_STATE;
      nm.lParam = static_cast<LPARAM>(item.data);
      Notify(list, nm.hdr, LVN_ITEMCHANGED);
      // The parent's handler may have destroyed the list. It may also have removed rows, so the
      // loop asks for the count again on each pass and does not use item after the notification.
      if (!IsWindow(list)) return;
    }
  }
  Changed(list, WCH_SELECTION);
  NMLISTVIEW click;
  click.iItem = index;
  Notify(list, click.hdr, NM_CLICK);
  // A double click is reported after the plain click, with the same row, unless the handler of
  // NM_CLICK closed the list.
  if (doubleClick && IsWindow(list)) Notify(list, click.hdr, NM_DBLCLK);
}

// Finds only the windows owned directly; a window owned by one of these is not included.
std::vector<HWND> OwnedWindows(HWND owner) {
  std::vector<HWND> out;
  for (HWND h : AllWindows())
    if (h->owner == owner) out.push_back(h);
  return out;
}

// ---------------------------------------------------------------------------
// Wrappers.

BOOL CProgressCtrl::Create(DWORD s, const RECT& r, CWnd* p, UINT id) { return CWnd::Create("msctls_progress32", nullptr, s, r, p, id); }
// A negative bound survives the trip: it is widened to a WPARAM and ProgressProc narrows it to int
// again, so -5 arrives as -5.
void CProgressCtrl::SetRange32(int lo, int hi) { SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(lo), hi); }
void CProgressCtrl::GetRange(int& lo, int& hi) const {
  // The zeros are what the caller gets if nothing answers the message.
  int range[2] = {0, 0};
  ::SendMessage(m_hWnd, WM_USER + 7, TRUE, reinterpret_cast<LPARAM>(range));
  lo = range[0];
  hi = range[1];
}
int CProgressCtrl::SetPos(int n) { return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(n))); }
int CProgressCtrl::GetPos() const { return static_cast<int>(::SendMessage(m_hWnd, PBM_GETPOS)); }
int CProgressCtrl::OffsetPos(int n) { return static_cast<int>(SendMessage(PBM_DELTAPOS, static_cast<WPARAM>(n))); }
int CProgressCtrl::SetStep(int n) { return static_cast<int>(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(n))); }
int CProgressCtrl::StepIt() { return static_cast<int>(SendMessage(PBM_STEPIT)); }

BOOL CSpinButtonCtrl::Create(DWORD s, const RECT& r, CWnd* p, UINT id) { return CWnd::Create("msctls_updown32", nullptr, s, r, p, id); }
void CSpinButtonCtrl::SetRange32(int lo, int hi) { SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lo), hi); }
void CSpinButtonCtrl::GetRange(int& lo, int& hi) const {
  ::SendMessage(m_hWnd, WM_USER + 112, reinterpret_cast<WPARAM>(&lo), reinterpret_cast<LPARAM>(&hi));
}
// The position travels in one 16-bit word and SpinProc restores its sign: -3 goes out as 0xFFFD
// and is read as -3. n must therefore lie within -32768 to 32767.
int CSpinButtonCtrl::SetPos(int n) { return static_cast<int>(SendMessage(UDM_SETPOS, 0, MAKELONG(static_cast<WORD>(n), 0))); }
int CSpinButtonCtrl::GetPos() const { return static_cast<int>(::SendMessage(m_hWnd, UDM_GETPOS)); }
// Returns the buddy set before; a null b takes the buddy away.
CWnd* CSpinButtonCtrl::SetBuddy(CWnd* b) {
  return FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(b ? b->m_hWnd : nullptr))));
}
CWnd* CSpinButtonCtrl::GetBuddy() const { return FromHandle(reinterpret_cast<HWND>(::SendMessage(m_hWnd, UDM_GETBUDDY))); }

BOOL CScrollBar::Create(DWORD s, const RECT& r, CWnd* p, UINT id) { return CWnd::Create("ScrollBar", nullptr, s, r, p, id); }
int CScrollBar::GetScrollPos() const { return static_cast<int>(::SendMessage(m_hWnd, SBM_GETPOS)); }
int CScrollBar::SetScrollPos(int n, BOOL) { return static_cast<int>(SendMessage(SBM_SETPOS, static_cast<WPARAM>(n))); }
void CScrollBar::GetScrollRange(int* lo, int* hi) const {
  ::SendMessage(m_hWnd, SBM_GETRANGE, reinterpret_cast<WPARAM>(lo), reinterpret_cast<LPARAM>(hi));
}
void CScrollBar::SetScrollRange(int lo, int hi, BOOL) { SendMessage(SBM_SETRANGE, static_cast<WPARAM>(lo), hi); }
BOOL CScrollBar::SetScrollInfo(SCROLLINFO* si, BOOL redraw) { return CWnd::SetScrollInfo(SB_CTL, si, redraw); }
BOOL CScrollBar::GetScrollInfo(SCROLLINFO* si, UINT mask) { return CWnd::GetScrollInfo(SB_CTL, si, mask); }
int CScrollBar::GetScrollLimit() { return CWnd::GetScrollLimit(SB_CTL); }

BOOL CTabCtrl::Create(DWORD s, const RECT& r, CWnd* p, UINT id) { return CWnd::Create("SysTabControl32", nullptr, s, r, p, id); }
int CTabCtrl::InsertItem(int n, const char* text) {
  TCITEM item;
  item.mask = TCIF_TEXT;
  // TCITEM has a writable text pointer because TCM_GETITEM fills it; an insertion only reads the
  // text, so the const can be cast away.
  item.pszText = const_cast<char*>(text);
  return InsertItem(n, &item);
}
int CTabCtrl::InsertItem(int n, TCITEM* item) { return static_cast<int>(SendMessage(TCM_INSERTITEM, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(item))); }
BOOL CTabCtrl::GetItem(int n, TCITEM* item) const { return static_cast<BOOL>(::SendMessage(m_hWnd, TCM_GETITEM, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(item))); }
BOOL CTabCtrl::SetItem(int n, TCITEM* item) { return static_cast<BOOL>(SendMessage(TCM_SETITEM, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(item))); }
BOOL CTabCtrl::DeleteItem(int n) { return static_cast<BOOL>(SendMessage(TCM_DELETEITEM, static_cast<WPARAM>(n))); }
BOOL CTabCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(TCM_DELETEALLITEMS)); }
int CTabCtrl::GetItemCount() const { return static_cast<int>(::SendMessage(m_hWnd, TCM_GETITEMCOUNT)); }
int CTabCtrl::GetCurSel() const { return static_cast<int>(::SendMessage(m_hWnd, TCM_GETCURSEL)); }
int CTabCtrl::SetCurSel(int n) { return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(n))); }
BOOL CTabCtrl::GetItemRect(int n, RECT* r) const { return static_cast<BOOL>(::SendMessage(m_hWnd, TCM_GETITEMRECT, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(r))); }
int CTabCtrl::SetMinTabWidth(int cx) { return static_cast<int>(SendMessage(TCM_SETMINTABWIDTH, 0, cx)); }
void CTabCtrl::AdjustRect(BOOL bLarger, RECT* r) { SendMessage(TCM_ADJUSTRECT, static_cast<WPARAM>(bLarger), reinterpret_cast<LPARAM>(r)); }

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle) {
  return CreateEx(0, "tooltips_class32", nullptr, WS_POPUP | dwStyle, CRect(), pParentWnd, 0);
}
void CToolTipCtrl::Activate(BOOL b) { SendMessage(TTM_ACTIVATE, static_cast<WPARAM>(b)); }
BOOL CToolTipCtrl::AddTool(CWnd* pWnd, const char* text, const RECT* rect, UINT_PTR id) {
  TOOLINFO ti;
  ti.hwnd = pWnd ? pWnd->m_hWnd : nullptr;
  // With neither a rectangle nor an id the whole window is the tool, named by its own handle with
  // its parent in hwnd. ToolTipProc files it under that window and id 0. Otherwise the tool is an
  // area of pWnd, told apart from others in the same window by id.
  if (!rect && id == 0) {
    ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    ti.uId = reinterpret_cast<UINT_PTR>(ti.hwnd);
    ti.hwnd = pWnd ? ::GetParent(pWnd->m_hWnd) : nullptr;
  } else {
    ti.uId = id;
    if (rect) ti.rect = *rect;
  }
  ti.lpszText = const_cast<char*>(text);
  return static_cast<BOOL>(SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&ti)));
}
BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, const RECT* rect, UINT_PTR id) {
  return AddTool(pWnd, LoadResourceString(nIDText), rect, id);
}
void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR id) {
  TOOLINFO ti;
  ti.hwnd = pWnd ? pWnd->m_hWnd : nullptr;
  // Id 0 means the whole-window tool, so the request has to take the same TTF_IDISHWND form that
  // AddTool uses for it.
  if (id == 0) {
    ti.uFlags = TTF_IDISHWND;
    ti.uId = reinterpret_cast<UINT_PTR>(ti.hwnd);
  } else {
    ti.uId = id;
  }
  SendMessage(TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&ti));
}
void CToolTipCtrl::UpdateTipText(const char* text, CWnd* pWnd, UINT_PTR id) {
  TOOLINFO ti;
  ti.hwnd = pWnd ? pWnd->m_hWnd : nullptr;
  if (id == 0) {
    ti.uFlags = TTF_IDISHWND;
    ti.uId = reinterpret_cast<UINT_PTR>(ti.hwnd);
  } else {
    ti.uId = id;
  }
  ti.lpszText = const_cast<char*>(text);
  SendMessage(TTM_UPDATETIPTEXT, 0, reinterpret_cast<LPARAM>(&ti));
}
void CToolTipCtrl::GetText(CString& str, CWnd* pWnd, UINT_PTR id) const {
  // Emptied first, so a tool that is not known gives an empty text and not the caller's old one.
  str.Empty();
  if (!IsWindow(m_hWnd) || !pWnd) return;
  // The lookup uses the window and id directly, since entries are stored under that key whichever
  // form they were added in.
  if (const ToolTipEntry* t = FindTool(m_hWnd, pWnd->m_hWnd, id)) str = t->text;
}
int CToolTipCtrl::GetToolCount() const { return static_cast<int>(::SendMessage(m_hWnd, WM_USER + 13)); }
void CToolTipCtrl::SetDelayTime(UINT n) { SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, static_cast<LPARAM>(n)); }
void CToolTipCtrl::SetDelayTime(DWORD d, int t) { SendMessage(TTM_SETDELAYTIME, d, t); }
int CToolTipCtrl::GetDelayTime(DWORD d) const { return static_cast<int>(::SendMessage(m_hWnd, WM_USER + 21, d)); }
int CToolTipCtrl::SetMaxTipWidth(int w) { return static_cast<int>(SendMessage(TTM_SETMAXTIPWIDTH, 0, w)); }
void CToolTipCtrl::RelayEvent(MSG* m) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(m)); }
void CToolTipCtrl::Pop() { SendMessage(TTM_POP); }

BOOL CListCtrl::Create(DWORD s, const RECT& r, CWnd* p, UINT id) { return CWnd::Create("SysListView32", nullptr, s, r, p, id); }
int CListCtrl::InsertColumn(int nCol, const char* heading, int fmt, int width, int) {
  if (!IsWindow(m_hWnd)) return -1;
  auto& cols = m_hWnd->columns;
  // A negative column goes to the front and one past the end is appended; the place used is
  // returned.
  size_t at = std::min(static_cast<size_t>(std::max(nCol, 0)), cols.size());
  cols.insert(cols.begin() + static_cast<std::ptrdiff_t>(at), ListColumn{heading ? heading : "", width < 0 ? 60 : width, fmt});
  // Column 0 is the item's own text, so the text of column n is subItems[n - 1]: a column inserted
  // at 2 gets an empty cell at subItems[1], and the later cells move along. Rows with fewer cells
  // are left alone, because a missing cell reads as empty.
  for (auto& item : m_hWnd->items)
    if (at > 0 && at - 1 <= item.subItems.size()) item.subItems.insert(item.subItems.begin() + static_cast<std::ptrdiff_t>(at - 1), CString());
  WindowSystem().WindowChanged(m_hWnd, WCH_ITEMS);
  return static_cast<int>(at);
}
BOOL CListCtrl::DeleteColumn(int nCol) {
  if (!IsWindow(m_hWnd) || nCol < 0 || nCol >= static_cast<int>(m_hWnd->columns.size())) return FALSE;
  m_hWnd->columns.erase(m_hWnd->columns.begin() + nCol);
  // The cells shift with the columns by the same n - 1 rule: deleting column 2 drops subItems[1]
  // from the rows that have it.
  for (auto& item : m_hWnd->items)
    if (nCol > 0 && nCol - 1 < static_cast<int>(item.subItems.size())) item.subItems.erase(item.subItems.begin() + (nCol - 1));
  WindowSystem().WindowChanged(m_hWnd, WCH_ITEMS);
  return TRUE;
}
int CListCtrl::GetColumnWidth(int nCol) const {
  return IsWindow(m_hWnd) && nCol >= 0 && nCol < static_cast<int>(m_hWnd->columns.size()) ? m_hWnd->columns[static_cast<size_t>(nCol)].width : 0;
}
BOOL CListCtrl::SetColumnWidth(int nCol, int cx) {
  if (!IsWindow(m_hWnd) || nCol < 0 || nCol >= static_cast<int>(m_hWnd->columns.size())) return FALSE;
  m_hWnd->columns[static_cast<size_t>(nCol)].width = cx;
  WindowSystem().WindowChanged(m_hWnd, WCH_ITEMS);
  return TRUE;
}
int CListCtrl::InsertItem(int nItem, const char* text) {
  if (!IsWindow(m_hWnd)) return -1;
  ControlItem item;
  item.text = text ? text : "";
  auto& items = m_hWnd->items;
  size_t at = std::min(static_cast<size_t>(std::max(nItem, 0)), items.size());
  // A sort style overrides nItem. The scan ignores case and passes equal texts, so "b" put into
  // "a", "B", "c" lands at 2, after its equal. It assumes that the rows are already in order.
  // Callers must use the returned index for later calls, since it can differ from the one they
  // asked for.
  if (m_hWnd->style & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) {
    bool up = (m_hWnd->style & LVS_SORTASCENDING) != 0;
    at = 0;
    while (at < items.size() && (up ? items[at].text.CompareNoCase(item.text) <= 0 : items[at].text.CompareNoCase(item.text) >= 0)) ++at;
  }
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), item);
  WindowSystem().WindowChanged(m_hWnd, WCH_ITEMS);
  return static_cast<int>(at);
}
BOOL CListCtrl::SetItemText(int nItem, int nSubItem, const char* text) {
  if (!IsWindow(m_hWnd) || !Valid(m_hWnd, nItem) || nSubItem < 0) return FALSE;
  ControlItem& item = m_hWnd->items[static_cast<size_t>(nItem)];
  if (nSubItem == 0) item.text = text ? text : "";
  else {
    // Cells are added only when needed: setting sub-item 3 of a row with one cell extends it to
    // three and leaves the second empty.
    if (static_cast<int>(item.subItems.size()) < nSubItem) item.subItems.resize(static_cast<size_t>(nSubItem));
    item.subItems[static_cast<size_t>(nSubItem - 1)] = text ? text : "";
  }
  WindowSystem().WindowChanged(m_hWnd, WCH_ITEMS);
  return TRUE;
}
CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
  if (!IsWindow(m_hWnd) || !Valid(m_hWnd, nItem) || nSubItem < 0) return CString();
  const ControlItem& item = m_hWnd->items[static_cast<size_t>(nItem)];
  if (nSubItem == 0) return item.text;
  // A cell that was never set reads as empty, which is what lets rows hold fewer cells than there
  // are columns.
  return nSubItem - 1 < static_cast<int>(item.subItems.size()) ? item.subItems[static_cast<size_t>(nSubItem - 1)] : CString();
}
int CListCtrl::GetItemCount() const { return IsWindow(m_hWnd) ? Count(m_hWnd) : 0; }
BOOL CListCtrl::DeleteItem(int nItem) {
  if (!IsWindow(m_hWnd) || !Valid(m_hWnd, nItem)) return FALSE;
  m_hWnd->items.erase(m_hWnd->items.begin() + nItem);
  WindowSystem().WindowChanged(m_hWnd, WCH_ITEMS);
  return TRUE;
}
BOOL CListCtrl::DeleteAllItems() {
  if (!IsWindow(m_hWnd)) return FALSE;
  m_hWnd->items.clear();
  WindowSystem().WindowChanged(m_hWnd, WCH_ITEMS);
  return TRUE;
}
BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR d) {
  if (!IsWindow(m_hWnd) || !Valid(m_hWnd, nItem)) return FALSE;
  m_hWnd->items[static_cast<size_t>(nItem)].data = d;
  return TRUE;
}
DWORD_PTR CListCtrl::GetItemData(int nItem) const {
  return IsWindow(m_hWnd) && Valid(m_hWnd, nItem) ? m_hWnd->items[static_cast<size_t>(nItem)].data : 0;
}
BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
  if (!IsWindow(m_hWnd)) return FALSE;
  // An index of -1 applies the change to every row.
  for (int i = 0; i < Count(m_hWnd); ++i)
    if (nItem == -1 || i == nItem) {
      ControlItem& item = m_hWnd->items[static_cast<size_t>(i)];
      // Only the bits in nMask change: state 3 with nState 0 and nMask 2 becomes 1.
      item.state = (item.state & ~nMask) | (nState & nMask);
      // The selected flag repeats the LVIS_SELECTED bit. The two must agree, because
      // UserClickListRow decides from the flag while GetNextItem and GetSelectedCount read the
      // bit.
      item.selected = (item.state & LVIS_SELECTED) != 0;
    }
  WindowSystem().WindowChanged(m_hWnd, WCH_SELECTION);
  return nItem == -1 || Valid(m_hWnd, nItem);
}
UINT CListCtrl::GetItemState(int nItem, UINT nMask) const {
  return IsWindow(m_hWnd) && Valid(m_hWnd, nItem) ? m_hWnd->items[static_cast<size_t>(nItem)].state & nMask : 0;
}
int CListCtrl::GetNextItem(int nItem, int nFlags) const {
  if (!IsWindow(m_hWnd)) return -1;
  // The search begins behind nItem, so -1 starts at the first row and passing the last result
  // finds the next match. When several flags are given, a row must meet all of them.
  for (int i = nItem + 1; i < Count(m_hWnd); ++i) {
    UINT state = m_hWnd->items[static_cast<size_t>(i)].state;
    if ((nFlags & LVNI_SELECTED) && !(state & LVIS_SELECTED)) continue;
    if ((nFlags & LVNI_FOCUSED) && !(state & LVIS_FOCUSED)) continue;
    return i;
  }
  return -1;
}
UINT CListCtrl::GetSelectedCount() const {
  if (!IsWindow(m_hWnd)) return 0;
  return static_cast<UINT>(std::count_if(m_hWnd->items.begin(), m_hWnd->items.end(), [](const ControlItem& i) { return (i.state & LVIS_SELECTED) != 0; }));
}
// The check is a state image number kept from bit 12 up: 1 is unchecked, 2 is checked. 0x2000
// gives 2 - 1 = 1 and so TRUE, 0x1000 gives 0. A row without an image, or one that does not exist,
// gives an unsigned 0 - 1, which is not 1 and so counts as unchecked.
BOOL CListCtrl::GetCheck(int nItem) const { return ((GetItemState(nItem, LVIS_STATEIMAGEMASK) >> 12) - 1) == 1; }
// Writes 0x2000 or 0x1000 under the image mask, so selection and focus stay as they are. As
// SetItemState does the work, nItem -1 checks or unchecks every row.
BOOL CListCtrl::SetCheck(int nItem, BOOL fCheck) { return SetItemState(nItem, (fCheck ? 2u : 1u) << 12, LVIS_STATEIMAGEMASK); }
DWORD CListCtrl::SetExtendedStyle(DWORD s) {
  if (!IsWindow(m_hWnd)) return 0;
  DWORD old = m_hWnd->extendedStyle;
  m_hWnd->extendedStyle = s;
  WindowSystem().WindowChanged(m_hWnd, WCH_STYLE);
  return old;
}
DWORD CListCtrl::GetExtendedStyle() const { return IsWindow(m_hWnd) ? m_hWnd->extendedStyle : 0; }
BOOL CListCtrl::EnsureVisible(int nItem, BOOL) {
  if (!IsWindow(m_hWnd) || !Valid(m_hWnd, nItem)) return FALSE;
  m_hWnd->topIndex = std::min(m_hWnd->topIndex, nItem);
  return TRUE;
}
BOOL CListCtrl::SortItems(PFNLVCOMPARE compare, DWORD_PTR data) {
  if (!IsWindow(m_hWnd) || !compare) return FALSE;
  // compare receives the rows' data values, not their indices, so each row needs its data set
  // beforehand. The sort is stable: rows that compare equal keep their order, which lets a caller
  // sort by one key after another.
  std::stable_sort(m_hWnd->items.begin(), m_hWnd->items.end(), [&](const ControlItem& a, const ControlItem& b) {
    return compare(static_cast<LPARAM>(a.data), static_cast<LPARAM>(b.data), static_cast<LPARAM>(data)) < 0;
  });
  WindowSystem().WindowChanged(m_hWnd, WCH_ITEMS);
  return TRUE;
}

BOOL CMonthCalCtrl::Create(DWORD s, const RECT& r, CWnd* p, UINT id) { return CWnd::Create("SysMonthCal32", nullptr, s, r, p, id); }
BOOL CMonthCalCtrl::SetCurSel(const SYSTEMTIME* t) { return static_cast<BOOL>(SendMessage(MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(t))); }
BOOL CMonthCalCtrl::GetCurSel(SYSTEMTIME* t) const { return static_cast<BOOL>(::SendMessage(m_hWnd, MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(t))); }
BOOL CMonthCalCtrl::GetMinReqRect(RECT* r) const {
  // One month with its title and day names, at the dialog font.
  *r = CRect(0, 0, 164, 154);
  return TRUE;
}
COLORREF CMonthCalCtrl::SetColor(int region, COLORREF c) { return static_cast<COLORREF>(SendMessage(MCM_SETCOLOR, static_cast<WPARAM>(region), static_cast<LPARAM>(c))); }
COLORREF CMonthCalCtrl::GetColor(int region) const { return static_cast<COLORREF>(::SendMessage(m_hWnd, MCM_GETCOLOR, static_cast<WPARAM>(region))); }

CImageList::~CImageList() { DeleteImageList(); }

BOOL CImageList::Create(int cx, int cy, UINT, int, int) {
  // The list owns its strip, so an earlier one is released before strip_ is overwritten.
  DeleteImageList();
  size_ = CSize(cx, cy);
  strip_ = CreateGdiObject(GdiKind::Bitmap);
  strip_->height = cy;
  return TRUE;
}

int CImageList::Add(CBitmap* image, CBitmap*) {
  if (!strip_ || !image || !IsGdiObject(image->m_hObject) || size_.cx <= 0) return -1;
  const GdiObject& src = *image->m_hObject;
  // Only whole pictures count: a bitmap 50 pixels wide with pictures of 16 adds 3, and the last 2
  // columns are left out.
  int images = src.width / size_.cx;
  int first = count_;
  int width = (count_ + images) * size_.cx;
  // Row by row, each row's pictures so far and then the new ones (black
  // below a shorter bitmap), without clearing the whole strip first.
  std::vector<uint32_t> pixels;
  pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(size_.cy));
  const size_t added = static_cast<size_t>(images) * static_cast<size_t>(size_.cx);
  for (int y = 0; y < size_.cy; ++y) {
    // Pixels are stored row by row, so a wider strip moves the start of each row after the first.
    // That is why the strip is built anew and not extended at its end.
    const auto held = strip_->pixels.begin() + static_cast<ptrdiff_t>(y) * strip_->width;
    pixels.insert(pixels.end(), held, held + strip_->width);
    if (y < src.height) {
      const auto from = src.pixels.begin() + static_cast<ptrdiff_t>(y) * src.width;
      pixels.insert(pixels.end(), from, from + static_cast<ptrdiff_t>(added));
    } else {
      pixels.insert(pixels.end(), added, 0);
    }
  }
  // The old width is needed to find the rows of the old pixels, so pixels and width are replaced
  // together, after the loop.
  strip_->pixels = std::move(pixels);
  strip_->width = width;
  count_ += images;
  // A bitmap narrower than one picture adds nothing and gives -1.
  return images > 0 ? first : -1;
}

int CImageList::Add(CBitmap* image, COLORREF) { return Add(image, static_cast<CBitmap*>(nullptr)); }

BOOL CImageList::DeleteImageList() {
  // FALSE when there is nothing to delete. Clearing strip_ below makes a second call, such as the
  // destructor's after an explicit one, stop here.
  if (!strip_) return FALSE;
  DeleteObject(strip_);
  strip_ = nullptr;
  count_ = 0;
  return TRUE;
}

// ---------------------------------------------------------------------------
// A window's own scroll bars (SB_HORZ, SB_VERT) and scroll-bar controls (SB_CTL).

namespace {

// Slot 0 serves the horizontal bar and a scroll-bar control, slot 1 the vertical bar. The result
// is null once the window is gone, and it points at the live values, not at a copy.
SCROLLINFO* ScrollInfoOf(HWND h, int nBar) {
  if (!IsWindow(h)) return nullptr;
  return &h->scroll[nBar == SB_HORZ ? 0 : nBar == SB_VERT ? 1 : 0];
}

}  // namespace

BOOL CWnd::SetScrollInfo(int nBar, SCROLLINFO* si, BOOL) {
  SCROLLINFO* mine = ScrollInfoOf(m_hWnd, nBar);
  if (!mine || !si) return FALSE;
  if (si->fMask & SIF_RANGE) {
    mine->nMin = si->nMin;
    mine->nMax = si->nMax;
  }
  if (si->fMask & SIF_PAGE) mine->nPage = si->nPage;
  if (si->fMask & SIF_POS) mine->nPos = si->nPos;
  // Runs after all the fields are stored, because a new range or page can push an untouched
  // position out: at position 95 of 0 to 99, setting a page of 10 moves it to 90.
  KeepInRange(*mine);
  WindowSystem().WindowChanged(m_hWnd, WCH_RANGE);
  return TRUE;
}

BOOL CWnd::GetScrollInfo(int nBar, SCROLLINFO* si, UINT nMask) {
  SCROLLINFO* mine = ScrollInfoOf(m_hWnd, nBar);
  if (!mine || !si) return FALSE;
  // nMask alone decides which fields are filled; si->fMask is not consulted, and the other fields
  // keep what the caller had in them.
  UINT mask = nMask;
  if (mask & SIF_RANGE) {
    si->nMin = mine->nMin;
    si->nMax = mine->nMax;
  }
  if (mask & SIF_PAGE) si->nPage = mine->nPage;
  if (mask & SIF_POS) si->nPos = mine->nPos;
  if (mask & SIF_TRACKPOS) si->nTrackPos = mine->nTrackPos;
  return TRUE;
}

int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw) {
  SCROLLINFO* mine = ScrollInfoOf(m_hWnd, nBar);
  if (!mine) return 0;
  // Read before the change, since mine points at the values that SetScrollInfo is about to
  // overwrite.
  int old = mine->nPos;
  SCROLLINFO si;
  si.fMask = SIF_POS;
  si.nPos = nPos;
  SetScrollInfo(nBar, &si, bRedraw);
  return old;
}

int CWnd::GetScrollPos(int nBar) const {
  SCROLLINFO* mine = ScrollInfoOf(m_hWnd, nBar);
  return mine ? mine->nPos : 0;
}

void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw) {
  SCROLLINFO si;
  // With only the range in the mask, the page stays and the position moves only if it no longer
  // fits.
  si.fMask = SIF_RANGE;
  si.nMin = nMinPos;
  si.nMax = nMaxPos;
  SetScrollInfo(nBar, &si, bRedraw);
}

void CWnd::GetScrollRange(int nBar, int* lpMinPos, int* lpMaxPos) const {
  SCROLLINFO* mine = ScrollInfoOf(m_hWnd, nBar);
  // Either pointer may be null; a window that is gone gives 0 for both.
  if (lpMinPos) *lpMinPos = mine ? mine->nMin : 0;
  if (lpMaxPos) *lpMaxPos = mine ? mine->nMax : 0;
}

int CWnd::GetScrollLimit(int nBar) {
  SCROLLINFO* mine = ScrollInfoOf(m_hWnd, nBar);
  if (!mine) return 0;
  // The same limit that KeepInRange enforces, 90 for 0 to 99 with a page of 10. The two formulas
  // must stay alike, or this would name a position that the bar does not accept.
  return std::max(mine->nMin, mine->nMax - std::max<int>(static_cast<int>(mine->nPage) - 1, 0));
}

void CWnd::ShowScrollBar(UINT nBar, BOOL bShow) {
  if (!IsWindow(m_hWnd)) return;
  DWORD bits = nBar == SB_HORZ ? WS_HSCROLL : nBar == SB_VERT ? WS_VSCROLL : WS_HSCROLL | WS_VSCROLL;
  // For a scroll-bar control the bar is the window itself, so the window is shown or hidden and
  // its style bits are left alone.
  if (nBar == SB_CTL) {
    ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    return;
  }
  // The first argument holds the bits to remove and the second those to add. A value of nBar other
  // than SB_HORZ and SB_VERT reaches this point with both bits and so switches both bars.
  ModifyStyle(bShow ? 0 : bits, bShow ? bits : 0);
}
