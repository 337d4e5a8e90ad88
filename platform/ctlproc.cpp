// The behaviour of each window kind: what DefWindowProc does for its messages.
#include <algorithm>
#include <cstring>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/gdiobj.h"
#include "platform/msgbox.h"
#include "platform/window.h"
#include "platform/window_state.h"
#include "platform/winsys.h"

// Gives edit, button, static, list box, combo box and dialog windows their built-in behaviour.
// DefaultWindowProc looks up a handler by window kind and tries it first; the handler returns true
// when it has dealt with the message and leaves the answer in r, and otherwise the common switch
// answers. State sits in the window object behind HWND: helpers change its text, selection, items
// or style, report through Changed, and for user actions then tell the parent with NotifyParent.
// List and combo boxes both fall back on ItemsProc, and combo boxes share the text editing helpers
// of edit controls.
constexpr WORD DC_HASDEFID = 0x534B;

namespace {

void Changed(HWND h, UINT what) { WindowSystem().WindowChanged(h, what); }

// A null pointer in the message counts as the empty string, so the text messages can use the
// result unchecked.
const char* Str(LPARAM l) {
  const char* s = reinterpret_cast<const char*>(l);
  return s ? s : "";
}

// Copies what fits into max bytes, closing zero included, and returns the count without that zero.
// With max 5 and "abcdef", n is min(6, 4) = 4 and the buffer gets "abcd" and a zero.
int CopyOut(const CString& text, WPARAM max, LPARAM buffer) {
  char* out = reinterpret_cast<char*>(buffer);
  if (!out || max == 0) return 0;
  int n = std::min(text.GetLength(), static_cast<int>(max) - 1);
  std::memcpy(out, text.GetString(), static_cast<size_t>(n));
  out[n] = 0;
  return n;
}

// ---------------------------------------------------------------------------
// Edit controls.

int EditLimit(HWND h) { return h->limit > 0 ? h->limit : 30000; }

// Callers run this after the new text is stored, so a parent that reads the field back in its
// handler gets the new text.
void NotifyChange(HWND h) {
  if (h->kind == WindowKind::ComboBox) {
    NotifyParent(h, CBN_EDITUPDATE);
    NotifyParent(h, CBN_EDITCHANGE);
  } else {
    NotifyParent(h, EN_UPDATE);
    NotifyParent(h, EN_CHANGE);
  }
}

// Replaces the selection with text; false when the limit refuses it. Typing
// over the limit is refused whole, other text is cut to the room left; taking
// text out is always allowed, so a field over its limit can be brought back.
bool ReplaceSelection(HWND h, CString insert, bool typed) {
  // selEnd may lie before selStart, as after Shift+Home, so the two are put in order and then
  // clamped to the text.
  int lo = std::min(h->selStart, h->selEnd), hi = std::max(h->selStart, h->selEnd);
  int length = h->text.GetLength();
  lo = std::clamp(lo, 0, length);
  hi = std::clamp(hi, 0, length);
  // The room counts what the replaced selection frees. With a limit of 10, 8 characters in the
  // field and 3 of them selected, room is 10 - (8 - 3) = 5. It is negative when the field is
  // already far enough over its limit.
  int room = EditLimit(h) - (length - (hi - lo));
  if (!insert.IsEmpty() && insert.GetLength() > room) {
    // Only a refusal tells the parent about the limit, and it leaves the text as it was; text that
    // is merely cut goes in without that notice.
    if (room <= 0 || typed) {
      NotifyParent(h, h->kind == WindowKind::ComboBox ? CBN_ERRSPACE : EN_MAXTEXT);
      return false;
    }
    // A line break stays whole or goes.
    insert = insert.Left(room > 0 && insert[room - 1] == '\r' ? room - 1 : room);
  }
  // Nothing selected and nothing to insert, as with Backspace at the start of the field, counts as
  // success but leaves modified alone and sends no notices.
  if (lo == hi && insert.IsEmpty()) return true;
  h->text = h->text.Left(lo) + insert + h->text.Mid(hi);
  h->selStart = h->selEnd = lo + insert.GetLength();
  h->modified = true;
  // Edited text no longer stands for a chosen item, so a combo box that is not CBS_SIMPLE forgets
  // its selection.
  if (h->kind == WindowKind::ComboBox && (h->style & 0x3) != CBS_SIMPLE) h->curSel = -1;
  Changed(h, WCH_TEXT | WCH_SELECTION);
  NotifyChange(h);
  return true;
}

bool HoldsLines(HWND h) { return h->kind == WindowKind::Edit && (h->style & ES_MULTILINE); }

// A character as the field keeps it (its case); 0 when the field refuses it
// (control characters, anything but digits in a number field).
unsigned char FieldCharacter(HWND h, unsigned char c) {
  // Tab and line breaks are below 32 too, so callers that accept them must deal with them before
  // asking here.
  if (c < 32) return 0;
  if (h->kind == WindowKind::Edit && (h->style & ES_NUMBER) && (c < '0' || c > '9')) return 0;
  // The case styles use different bits for edit and combo boxes, so the kind decides which pair is
  // tested.
  DWORD upper = h->kind == WindowKind::ComboBox ? CBS_UPPERCASE : ES_UPPERCASE;
  DWORD lower = h->kind == WindowKind::ComboBox ? CBS_LOWERCASE : ES_LOWERCASE;
  if (h->style & upper) c = FoldUpper1252(c);
  if (h->style & lower) c = FoldLower1252(c);
  return c;
}

// Turns one typed character into a call of ReplaceSelection with typed set, so a character that
// does not fit is refused, not cut. A read-only field beeps and reports true although nothing
// changed.
bool TypeCharacter(HWND h, unsigned char c) {
  if (h->style & ES_READONLY) {
    MessageBeep(MB_OK);
    return true;
  }
  if (c == 8) {  // Backspace
    // With no selection, Backspace selects the character before the caret and lets the replacement
    // by nothing remove it.
    if (h->selStart == h->selEnd && h->selStart > 0) h->selStart = h->selStart - 1;
    return ReplaceSelection(h, "", true);
  }
  if (c == '\r') return HoldsLines(h) && ReplaceSelection(h, "\r\n", true);
  unsigned char kept = FieldCharacter(h, c);
  if (!kept) {
    // Control characters are dropped without a sound; a printable character the field refuses,
    // such as a letter in a number field, beeps.
    if (c >= 32) MessageBeep(MB_OK);
    return false;
  }
  return ReplaceSelection(h, CString(static_cast<char>(kept)), true);
}

}  // namespace

// Filters the whole text first and inserts it in one go, so the parent gets one round of notices
// and not one for each character. Refused characters are left out silently: "1a2" put into a
// number field becomes "12". False means the field is read-only or has no room at all.
bool EnterText(HWND h, const CString& text) {
  if (h->style & ES_READONLY) {
    MessageBeep(MB_OK);
    return false;
  }
  CString kept;
  for (int i = 0; i < text.GetLength(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\r' || c == '\n') {
      // One line takes the first line of the text.
      if (!HoldsLines(h)) break;
      // A CR LF pair, a lone CR and a lone LF each become one CR LF. The LF of a pair is skipped
      // here so that it does not add a second break.
      if (c == '\r' && i + 1 < text.GetLength() && text[i + 1] == '\n') ++i;
      kept += "\r\n";
    } else if (c == '\t' && HoldsLines(h)) {
      kept += '\t';
    } else if (unsigned char k = FieldCharacter(h, c)) {
      kept += static_cast<char>(k);
    }
  }
  return ReplaceSelection(h, kept, false);
}

namespace {

// selEnd is the caret and selStart the fixed end of the selection. A move without Shift brings
// both together; with Shift only selEnd moves, so it can end up below selStart.
void EditKey(HWND h, UINT vk) {
  bool shift = GetKeyState(VK_SHIFT) < 0;
  int length = h->text.GetLength();
  int caret = h->selEnd;
  switch (vk) {
    case VK_DELETE:
      if (h->style & ES_READONLY) return;
      // With nothing selected, Delete takes in the character after the caret. At the end of the
      // text min keeps selEnd in place, and ReplaceSelection then has nothing to do.
      if (h->selStart == h->selEnd) h->selEnd = std::min(length, h->selEnd + 1);
      ReplaceSelection(h, "", true);
      return;
    case VK_LEFT: caret = std::max(0, caret - 1); break;
    case VK_RIGHT: caret = std::min(length, caret + 1); break;
    case VK_HOME: caret = 0; break;
    case VK_END: caret = length; break;
    default: return;
  }
  h->selEnd = caret;
  if (!shift) h->selStart = caret;
  Changed(h, WCH_SELECTION);
}

int LineStart(const CString& text, int line) {
  int at = 0;
  for (int i = 0; i < line; ++i) {
    int nl = text.Find('\n', at);
    if (nl < 0) return -1;
    at = nl + 1;
  }
  return at;
}

int LineLength(const CString& text, int start) {
  int end = start;
  while (end < text.GetLength() && text[end] != '\r' && text[end] != '\n') ++end;
  return end - start;
}

}  // namespace

bool EditProc(HWND h, UINT msg, WPARAM w, LPARAM l, LRESULT& r) {
  switch (msg) {
    // Text set by message replaces everything without a look at the limit, so a field can hold
    // more than its limit. Clearing modified makes EM_GETMODIFY tell of edits made after this
    // point.
    case WM_SETTEXT:
      h->text = Str(l);
      h->selStart = h->selEnd = 0;
      h->modified = false;
      Changed(h, WCH_TEXT | WCH_SELECTION);
      NotifyChange(h);
      r = TRUE;
      return true;
    case WM_CHAR: TypeCharacter(h, static_cast<unsigned char>(w)); return true;
    case WM_KEYDOWN: EditKey(h, static_cast<UINT>(w)); return true;
    case WM_SETFOCUS: NotifyParent(h, EN_SETFOCUS); return true;
    case WM_KILLFOCUS: NotifyParent(h, EN_KILLFOCUS); return true;
    case WM_LBUTTONDOWN: SetFocusWindow(h); return true;
    case WM_GETDLGCODE:
      r = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
      // Enter is claimed only by a multiline field with ES_WANTRETURN; otherwise the dialog is
      // free to use the key for its default button.
      if ((h->style & (ES_MULTILINE | ES_WANTRETURN)) == (ES_MULTILINE | ES_WANTRETURN) && w == VK_RETURN)
        r |= DLGC_WANTMESSAGE;
      return true;
    case EM_GETSEL:
      if (w) *reinterpret_cast<DWORD*>(w) = static_cast<DWORD>(h->selStart);
      if (l) *reinterpret_cast<DWORD*>(l) = static_cast<DWORD>(h->selEnd);
      r = MAKELONG(static_cast<WORD>(h->selStart), static_cast<WORD>(h->selEnd));
      return true;
    // An end that is negative or past the text means the end of the text, so 0 and -1 select
    // everything. start is cut to the length but may stay above end, so code that reads the
    // selection must not count on its order.
    case EM_SETSEL: {
      int length = h->text.GetLength();
      int start = static_cast<int>(static_cast<intptr_t>(w)), end = static_cast<int>(l);
      if (start < 0) {
        h->selStart = h->selEnd;  // no selection, caret stays
      } else {
        if (end < 0 || end > length) end = length;
        h->selStart = std::min(start, length);
        h->selEnd = end;
      }
      Changed(h, WCH_SELECTION);
      return true;
    }
    case EM_REPLACESEL: ReplaceSelection(h, Str(l), false); return true;
    // Zero asks for the largest limit. It is stored as a big number because EditLimit takes a
    // limit of 0 or less as not set and gives 30000.
    case EM_LIMITTEXT: h->limit = w ? static_cast<int>(w) : 0x7FFFFFFE; return true;
    case EM_GETLIMITTEXT: r = EditLimit(h); return true;
    case EM_GETMODIFY: r = h->modified; return true;
    case EM_SETMODIFY: h->modified = w != 0; return true;
    case EM_SETREADONLY:
      if (w) h->style |= ES_READONLY;
      else h->style &= ~ES_READONLY;
      Changed(h, WCH_STYLE);
      r = TRUE;
      return true;
    case EM_SETPASSWORDCHAR:
      h->passwordChar = static_cast<char>(w);
      if (w) h->style |= ES_PASSWORD;
      else h->style &= ~ES_PASSWORD;
      Changed(h, WCH_STYLE | WCH_TEXT);
      return true;
    case EM_GETPASSWORDCHAR: r = static_cast<unsigned char>(h->passwordChar); return true;
    case EM_GETLINECOUNT: {
      int n = 1;
      for (int i = 0; i < h->text.GetLength(); ++i)
        if (h->text[i] == '\n') ++n;
      r = n;
      return true;
    }
    case EM_LINEINDEX: {
      int line = static_cast<int>(static_cast<intptr_t>(w));
      // A negative line means the line with the caret, found by counting the newlines before
      // selEnd.
      if (line < 0) {
        int caret = h->selEnd, n = 0;
        for (int i = 0; i < caret && i < h->text.GetLength(); ++i)
          if (h->text[i] == '\n') ++n;
        line = n;
      }
      r = LineStart(h->text, line);
      return true;
    }
    case EM_LINEFROMCHAR: {
      int at = static_cast<int>(static_cast<intptr_t>(w));
      if (at < 0) at = h->selEnd;
      int n = 0;
      for (int i = 0; i < at && i < h->text.GetLength(); ++i)
        if (h->text[i] == '\n') ++n;
      r = n;
      return true;
    }
    case EM_LINELENGTH: {
      int at = static_cast<int>(static_cast<intptr_t>(w));
      int start = at;
      while (start > 0 && h->text[start - 1] != '\n') --start;
      r = LineLength(h->text, start);
      return true;
    }
    case EM_GETLINE: {
      int start = LineStart(h->text, static_cast<int>(w));
      char* out = reinterpret_cast<char*>(l);
      if (start < 0 || !out) { r = 0; return true; }
      // The caller passes the buffer size in the first WORD of the buffer itself, so it must be
      // read before the copy overwrites it. No closing zero is written; the caller has to go by
      // the returned count.
      int max = *reinterpret_cast<WORD*>(out);
      int n = std::min(LineLength(h->text, start), max);
      std::memcpy(out, h->text.GetString() + start, static_cast<size_t>(n));
      r = n;
      return true;
    }
    case EM_SCROLLCARET: case EM_EMPTYUNDOBUFFER: case EM_SETTABSTOPS: r = TRUE; return true;
    case EM_GETFIRSTVISIBLELINE: case EM_CANUNDO: r = 0; return true;
  }
  return false;
}

namespace {

// ---------------------------------------------------------------------------
// Buttons and statics.

DWORD ButtonType(HWND h) { return h->style & BS_TYPEMASK; }

bool IsPushButton(HWND h) {
  return h->kind == WindowKind::Button && (ButtonType(h) == BS_PUSHBUTTON || ButtonType(h) == BS_DEFPUSHBUTTON);
}

// Declared ahead because ButtonProc needs it, while its body uses the dialog helpers defined
// further down.
void LendDefaultLook(HWND button, HWND focused);

// The radio buttons in the same group as h (from a WS_GROUP control to the next).
std::vector<HWND> RadioGroup(HWND h) {
  std::vector<HWND> group;
  if (!h->parent) return {h};
  const auto& c = h->parent->children;
  auto at = std::find(c.begin(), c.end(), h);
  // The walk back stops at the nearest WS_GROUP control, which may be h itself, or at the first
  // child. The walk forward starts after h, so h's own WS_GROUP does not end the group at once.
  // With children A (group), B, C, D (group) and h = C, the result is A, B and C.
  auto first = at;
  while (first != c.begin() && !((*first)->style & WS_GROUP)) --first;
  auto last = at + 1;
  while (last != c.end() && !((*last)->style & WS_GROUP)) ++last;
  for (auto it = first; it != last; ++it)
    if ((*it)->kind == WindowKind::Button &&
        (ButtonType(*it) == BS_AUTORADIOBUTTON || ButtonType(*it) == BS_RADIOBUTTON))
      group.push_back(*it);
  return group;
}

void SetCheck(HWND h, int check) {
  if (h->check == check) return;
  h->check = check;
  Changed(h, WCH_CHECK);
}

// Only the automatic types change their own state; for the others that is left to the parent,
// which gets BN_CLICKED in either case. The state is set before the notice, so the handler reads
// the new one. BS_AUTO3STATE goes 0, 1, 2 and back to 0.
void ClickButton(HWND h) {
  switch (ButtonType(h)) {
    case BS_AUTOCHECKBOX: SetCheck(h, h->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED); break;
    case BS_AUTO3STATE: SetCheck(h, (h->check + 1) % 3); break;
    case BS_AUTORADIOBUTTON:
      // Only automatic radio buttons are cleared; a plain BS_RADIOBUTTON in the same group keeps
      // the state it was given.
      for (HWND other : RadioGroup(h))
        if (other != h && ButtonType(other) == BS_AUTORADIOBUTTON) SetCheck(other, BST_UNCHECKED);
      SetCheck(h, BST_CHECKED);
      break;
  }
  NotifyParent(h, BN_CLICKED);
}

}  // namespace

bool ButtonProc(HWND h, UINT msg, WPARAM w, LPARAM l, LRESULT& r) {
  switch (msg) {
    case BM_GETCHECK: r = h->check; return true;
    case BM_SETCHECK: SetCheck(h, static_cast<int>(w)); return true;
    // The check state, 0 to 2, shares the answer with the flags for pressed and focused: a checked
    // box that has the focus and is not pressed gives 1 + 8 = 9.
    case BM_GETSTATE: r = h->check | (h->pushed ? BST_PUSHED : 0) | (GetFocusWindow() == h ? BST_FOCUS : 0); return true;
    case BM_SETSTATE: h->pushed = w != 0; return true;
    case BM_SETSTYLE:
      // Only the low word belongs to the button. The high word holds window styles such as
      // WS_GROUP, which RadioGroup relies on, and must survive a change of type.
      h->style = (h->style & ~0xFFFFu) | (static_cast<DWORD>(w) & 0xFFFFu);
      Changed(h, WCH_STYLE);
      return true;
    case BM_CLICK:
      // A click by message takes the same press and release as the mouse, so it moves the focus
      // too and is lost when the press is cancelled.
      SendMessage(h, WM_LBUTTONDOWN, MK_LBUTTON, 0);
      SendMessage(h, WM_LBUTTONUP, 0, 0);
      return true;
    case WM_NCHITTEST: r = ButtonType(h) == BS_GROUPBOX ? HTTRANSPARENT : HTCLIENT; return true;
    case WM_LBUTTONDOWN:
      if (ButtonType(h) == BS_GROUPBOX) return true;
      h->pushed = true;
      // A kill-focus handler that takes the focus back cancels the click.
      SetFocusWindow(h);
      if (GetFocusWindow() != h) h->pushed = false;
      return true;
    case WM_LBUTTONUP:
      if (!h->pushed) return true;
      // Cleared before ClickButton notifies the parent, so its handler finds the button already
      // released.
      h->pushed = false;
      ClickButton(h);
      return true;
    case WM_LBUTTONDBLCLK:
      // A fast second press arrives as this message. Buttons that do not report double clicks
      // treat it as another press, so quick clicking counts every time; for the others pushed
      // stays clear and the release that follows does not click.
      if ((h->style & BS_NOTIFY) || ButtonType(h) == BS_RADIOBUTTON || ButtonType(h) == BS_AUTORADIOBUTTON)
        NotifyParent(h, BN_DOUBLECLICKED);
      else SendMessage(h, WM_LBUTTONDOWN, MK_LBUTTON, 0);
      return true;
    case WM_KEYDOWN:
      if (w == VK_SPACE) ClickButton(h);
      return true;
    case WM_SETFOCUS:
      if (IsPushButton(h)) LendDefaultLook(h, h);
      if (h->style & BS_NOTIFY) NotifyParent(h, BN_SETFOCUS);
      return true;
    case WM_KILLFOCUS:
      h->pushed = false;
      // w is the window getting the focus. If that is a push button too, its own WM_SETFOCUS moves
      // the default look, so handing it back to the dialog's default here would only change the
      // styles twice.
      if (IsPushButton(h) && !(IsWindow(reinterpret_cast<HWND>(w)) && IsPushButton(reinterpret_cast<HWND>(w))))
        LendDefaultLook(h, nullptr);
      if (h->style & BS_NOTIFY) NotifyParent(h, BN_KILLFOCUS);
      return true;
    case WM_GETDLGCODE:
      r = ButtonType(h) == BS_DEFPUSHBUTTON ? DLGC_BUTTON | DLGC_DEFPUSHBUTTON
          : IsPushButton(h)                 ? DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON
          : (ButtonType(h) == BS_AUTORADIOBUTTON || ButtonType(h) == BS_RADIOBUTTON) ? DLGC_BUTTON | DLGC_RADIOBUTTON
                                            : DLGC_BUTTON;
      return true;
    case BM_SETIMAGE:
      // The previous image goes back to the caller and is not deleted here.
      r = reinterpret_cast<LRESULT>(h->image);
      h->imageType = static_cast<UINT>(w);
      h->image = reinterpret_cast<HGDIOBJ>(l);
      Changed(h, WCH_IMAGE);
      return true;
    case BM_GETIMAGE: r = reinterpret_cast<LRESULT>(h->image); return true;
  }
  return false;
}

// A frame or rectangle lets clicks through to its parent unless it asks for
// them (SS_NOTIFY) or its object takes the mouse itself.
bool ClickThrough(HWND h) {
  const DWORD type = h->style & SS_TYPEMASK;
  // Both tests rely on the rectangle and frame types being numbered without gaps between their end
  // values.
  const bool frame = (type >= SS_BLACKRECT && type <= SS_WHITEFRAME) || (type >= SS_ETCHEDHORZ && type <= SS_ETCHEDFRAME);
  return frame && !(h->style & SS_NOTIFY) && !HandlesMessage(h, WM_LBUTTONDOWN) && !HandlesMessage(h, WM_LBUTTONUP);
}

bool StaticProc(HWND h, UINT msg, WPARAM w, LPARAM l, LRESULT& r) {
  switch (msg) {
    case WM_NCHITTEST:
      // Returning false passes the hit test on to DefaultWindowProc, which answers HTCLIENT.
      if (!ClickThrough(h)) return false;
      r = HTTRANSPARENT;
      return true;
    case WM_LBUTTONDOWN: return true;
    case WM_LBUTTONUP:
      if (h->style & SS_NOTIFY) NotifyParent(h, STN_CLICKED);
      return true;
    case WM_LBUTTONDBLCLK:
      if (h->style & SS_NOTIFY) NotifyParent(h, STN_DBLCLK);
      return true;
    case STM_SETIMAGE: case STM_SETICON:
      r = reinterpret_cast<LRESULT>(h->image);
      // STM_SETICON carries the handle in w and has no type; STM_SETIMAGE carries the type in w
      // and the handle in l.
      h->image = reinterpret_cast<HGDIOBJ>(msg == STM_SETICON ? w : l);
      h->imageType = msg == STM_SETICON ? IMAGE_ICON : static_cast<UINT>(w);
      Changed(h, WCH_IMAGE);
      return true;
    case STM_GETIMAGE: case STM_GETICON: r = reinterpret_cast<LRESULT>(h->image); return true;
    case WM_GETDLGCODE: r = DLGC_STATIC; return true;
  }
  return false;
}

namespace {

// ---------------------------------------------------------------------------
// List boxes and combo boxes share their item lists.

bool Sorted(HWND h) {
  return h->kind == WindowKind::ComboBox ? (h->style & CBS_SORT) != 0 : (h->style & LBS_SORT) != 0;
}

bool MultiSelect(HWND h) {
  return h->kind == WindowKind::ListBox && (h->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

int Count(HWND h) { return static_cast<int>(h->items.size()); }
bool Valid(HWND h, intptr_t i) { return i >= 0 && i < Count(h); }

// Case-insensitive search from after start, wrapping round; prefix or whole text.
int FindItem(HWND h, intptr_t start, const char* text, bool exact) {
  int n = Count(h);
  if (n == 0) return -1;
  CString want(text);
  // The item at start is looked at last. With 4 items and start 2 the order is 3, 0, 1, 2; a start
  // of -1 or out of range begins at 0. An empty prefix matches the first item looked at.
  int first = (start < 0 || start >= n) ? 0 : static_cast<int>(start) + 1;
  for (int k = 0; k < n; ++k) {
    int i = (first + k) % n;
    const CString& item = h->items[static_cast<size_t>(i)].text;
    if (exact ? item.CompareNoCase(want) == 0
              : item.GetLength() >= want.GetLength() && item.Left(want.GetLength()).CompareNoCase(want) == 0)
      return i;
  }
  return -1;
}

// Returns the index the item got. Without sorting, a negative at appends, 0 to the count inserts
// there, and anything larger adds nothing and gives -1.
int InsertItem(HWND h, intptr_t at, const char* text, bool sortIt) {
  ControlItem item;
  item.text = text;
  size_t pos = h->items.size();
  if (sortIt) {
    // Goes past equal texts as well, so duplicates keep the order in which they were added. The
    // scan stops at the first larger text and thus expects the items to be in order already.
    pos = 0;
    while (pos < h->items.size() && h->items[pos].text.CompareNoCase(item.text) <= 0) ++pos;
  } else if (at >= 0 && at <= Count(h)) {
    pos = static_cast<size_t>(at);
  } else if (at >= 0) {
    return -1;
  }
  h->items.insert(h->items.begin() + static_cast<std::ptrdiff_t>(pos), item);
  int i = static_cast<int>(pos);
  // Keeps the selection on the same item: with item 2 selected, an insert at 1 makes it 3. A
  // curSel of -1 is below every index and stays.
  if (h->curSel >= i) ++h->curSel;
  Changed(h, WCH_ITEMS);
  return i;
}

void SetText(HWND h, const CString& text) {
  if (h->text == text) return;
  h->text = text;
  Changed(h, WCH_TEXT);
}

// An index out of range clears the selection. A combo box also takes over the item's text, all of
// it selected; a list box brings the selected flags in line with curSel. The parent is not told
// here, so code acting for the user must send the notice itself.
void SetCurSel(HWND h, int i) {
  h->curSel = Valid(h, i) ? i : -1;
  if (h->kind == WindowKind::ComboBox) {
    SetText(h, h->curSel >= 0 ? h->items[static_cast<size_t>(h->curSel)].text : CString());
    h->selStart = 0;
    h->selEnd = h->text.GetLength();
  } else {
    for (size_t k = 0; k < h->items.size(); ++k) h->items[k].selected = static_cast<int>(k) == h->curSel;
    if (h->curSel >= 0) h->caret = h->anchor = h->curSel;
  }
  Changed(h, WCH_SELECTION);
}

// Items shown at once in a list box.
int VisibleRows(HWND h) {
  CRect client;
  CWnd::FromHandle(h)->GetClientRect(&client);
  // Counts whole rows only: a height of 100 with rows of 16 gives 6. The result is at least 1,
  // which lets the column arithmetic divide by it.
  return std::max(1, client.Height() / std::max(1, h->itemHeight));
}

// A multi-column list box fills its columns top to bottom, left to right,
// from the item at topIndex on.
bool Columns(HWND h) { return (h->style & LBS_MULTICOLUMN) && h->columnWidth > 0; }

CRect ItemRect(HWND h, int i) {
  const int height = std::max(1, h->itemHeight);
  if (!Columns(h)) {
    CRect client;
    CWnd::FromHandle(h)->GetClientRect(&client);
    const int top = (i - h->topIndex) * height;
    return CRect(0, top, client.right, top + height);
  }
  const int rows = VisibleRows(h), k = i - h->topIndex;
  // Column and row are a division rounded down, also for items before topIndex, where C++ would
  // round towards zero. With 5 rows, k = 7 gives column 1, row 2; k = -2 gives (-2 - 5 + 1) / 5 =
  // -1 and row -2 + 5 = 3.
  const int column = k >= 0 ? k / rows : (k - rows + 1) / rows, row = k - column * rows;
  return CRect(column * h->columnWidth, row * height, (column + 1) * h->columnWidth, (row + 1) * height);
}

// The item under a point of the client area (maybe not a valid one).
int ItemAt(HWND h, int x, int y) {
  const int height = std::max(1, h->itemHeight);
  if (!Columns(h)) return h->topIndex + y / height;
  const int rows = VisibleRows(h);
  // The strip below the last whole row belongs to no item; without this test it would count as the
  // top of the next column. With 5 rows of 16, columns of 80 and topIndex 0, the point 170, 40
  // gives 2 * 5 + 2 = 12.
  if (x < 0 || y < 0 || y / height >= rows) return -1;
  return h->topIndex + (x / h->columnWidth) * rows + y / height;
}

// Scrolls no further than needed. With 6 rows and topIndex 0, item 9 gives 9 - 6 + 1 = 4, so items
// 4 to 9 show. It does not call Changed.
void EnsureVisible(HWND h, int i) {
  if (i < h->topIndex) h->topIndex = i;
  else if (i >= h->topIndex + VisibleRows(h)) h->topIndex = i - VisibleRows(h) + 1;
}

bool ItemsProc(HWND h, UINT msg, WPARAM w, LPARAM l, LRESULT& r) {
  bool combo = h->kind == WindowKind::ComboBox;
  // The same request has a different number for list and combo boxes, so each test picks the one
  // for this window's kind.
  auto is = [&](UINT lb, UINT cb) { return msg == (combo ? cb : lb); };
  intptr_t iw = static_cast<intptr_t>(w);
  if (is(LB_ADDSTRING, CB_ADDSTRING)) { r = InsertItem(h, -1, Str(l), Sorted(h)); return true; }
  // Inserting at a position never sorts, even in a list with the sort style; a negative position
  // appends.
  if (is(LB_INSERTSTRING, CB_INSERTSTRING)) { r = InsertItem(h, iw < 0 ? Count(h) : iw, Str(l), false); return true; }
  if (is(LB_DELETESTRING, CB_DELETESTRING)) {
    if (!Valid(h, iw)) { r = -1; return true; }
    h->items.erase(h->items.begin() + iw);
    // Deleting the selected item leaves nothing selected; deleting an earlier one moves the index
    // down so that it stays on its item.
    if (h->curSel == iw) h->curSel = -1;
    else if (h->curSel > iw) --h->curSel;
    if (h->topIndex >= Count(h)) h->topIndex = std::max(0, Count(h) - 1);
    Changed(h, WCH_ITEMS | WCH_SELECTION);
    r = Count(h);
    return true;
  }
  if (is(LB_RESETCONTENT, CB_RESETCONTENT)) {
    h->items.clear();
    h->curSel = -1;
    h->topIndex = h->caret = h->anchor = 0;
    if (combo) SetText(h, "");
    Changed(h, WCH_ITEMS | WCH_SELECTION);
    return true;
  }
  if (is(LB_GETCOUNT, CB_GETCOUNT)) { r = Count(h); return true; }
  if (is(LB_GETTEXT, CB_GETLBTEXT)) {
    char* out = reinterpret_cast<char*>(l);
    if (!Valid(h, iw) || !out) { r = -1; return true; }
    const CString& t = h->items[static_cast<size_t>(iw)].text;
    // Copies the closing zero as well, so the buffer must hold one byte more than the length query
    // reports.
    std::memcpy(out, t.GetString(), static_cast<size_t>(t.GetLength()) + 1);
    r = t.GetLength();
    return true;
  }
  if (is(LB_GETTEXTLEN, CB_GETLBTEXTLEN)) { r = Valid(h, iw) ? h->items[static_cast<size_t>(iw)].text.GetLength() : -1; return true; }
  if (is(LB_GETITEMDATA, CB_GETITEMDATA)) { r = Valid(h, iw) ? static_cast<LRESULT>(h->items[static_cast<size_t>(iw)].data) : -1; return true; }
  if (is(LB_SETITEMDATA, CB_SETITEMDATA)) {
    if (!Valid(h, iw)) { r = -1; return true; }
    h->items[static_cast<size_t>(iw)].data = static_cast<DWORD_PTR>(l);
    return true;
  }
  if (is(LB_FINDSTRING, CB_FINDSTRING)) { r = FindItem(h, iw, Str(l), false); return true; }
  if (is(LB_FINDSTRINGEXACT, CB_FINDSTRINGEXACT)) { r = FindItem(h, iw, Str(l), true); return true; }
  if (is(LB_SELECTSTRING, CB_SELECTSTRING)) {
    if (MultiSelect(h)) { r = -1; return true; }
    int i = FindItem(h, iw, Str(l), false);
    // A miss leaves the present selection as it was and returns -1.
    if (i >= 0) {
      SetCurSel(h, i);
      if (!combo) EnsureVisible(h, i);
    }
    r = i;
    return true;
  }
  if (is(LB_SETCURSEL, CB_SETCURSEL)) {
    if (MultiSelect(h)) { r = -1; return true; }
    SetCurSel(h, static_cast<int>(iw));
    if (!combo && h->curSel >= 0) EnsureVisible(h, h->curSel);
    // Clearing the selection with -1 also returns -1, the same answer as for an index out of
    // range.
    r = Valid(h, iw) ? iw : -1;
    return true;
  }
  // With multiple selection there is no single current item, so the answer is the caret.
  if (is(LB_GETCURSEL, CB_GETCURSEL)) { r = MultiSelect(h) ? h->caret : h->curSel; return true; }
  if (is(LB_SETITEMHEIGHT, CB_SETITEMHEIGHT)) { h->itemHeight = static_cast<int>(l); return true; }
  if (is(LB_GETITEMHEIGHT, CB_GETITEMHEIGHT)) { r = h->itemHeight; return true; }
  return false;
}

// The item a list box key moves to from the caret, -1 for a key it ignores.
int KeyTarget(HWND h, UINT vk) {
  int n = Count(h);
  int from = MultiSelect(h) ? h->caret : h->curSel;
  // A page is one row less than what shows, so one row stays in view as overlap: with 6 rows the
  // move is 5. The list must not be empty, since several keys lead to n - 1.
  int page = std::max(1, VisibleRows(h) - 1);
  switch (vk) {
    case VK_UP: case VK_LEFT: return from < 0 ? 0 : std::max(0, from - 1);
    case VK_DOWN: case VK_RIGHT: return from < 0 ? 0 : std::min(n - 1, from + 1);
    case VK_PRIOR: return std::max(0, (from < 0 ? 0 : from) - page);
    case VK_NEXT: return std::min(n - 1, (from < 0 ? 0 : from) + page);
    case VK_HOME: return 0;
    case VK_END: return n - 1;
  }
  return -1;
}

// The caret moves to i as the keys held say: a single-selection list selects
// it; a multiple-selection one only moves the caret; an extended one selects
// it alone, extends from the anchor with Shift, only moves with Ctrl.
void MoveByKey(HWND h, int i) {
  bool changed = false;
  auto select = [&](int k, bool on) {
    ControlItem& item = h->items[static_cast<size_t>(k)];
    changed |= item.selected != on;
    item.selected = on;
  };
  if (!MultiSelect(h)) {
    // Compared before SetCurSel overwrites curSel, so a key that stays on the same item sends no
    // LBN_SELCHANGE.
    changed = h->curSel != i;
    SetCurSel(h, i);
  } else if (h->style & LBS_EXTENDEDSEL) {
    bool shift = GetKeyState(VK_SHIFT) < 0, control = GetKeyState(VK_CONTROL) < 0;
    // Shift leaves the anchor where it is, so the range can turn round: with the anchor at 4,
    // moving to 6 selects 4 to 6, and moving on to 2 selects 2 to 4 and clears the rest. Shift
    // wins when Ctrl is held too.
    if (shift) {
      int lo = std::min(h->anchor, i), hi = std::max(h->anchor, i);
      for (int k = 0; k < Count(h); ++k) select(k, k >= lo && k <= hi);
    } else if (!control) {
      for (int k = 0; k < Count(h); ++k) select(k, k == i);
      h->anchor = i;
    }
    h->caret = i;
  } else {
    h->caret = i;
  }
  EnsureVisible(h, i);
  Changed(h, WCH_SELECTION);
  if (changed && (h->style & LBS_NOTIFY)) NotifyParent(h, LBN_SELCHANGE);
}

// Space in a multiple-selection list toggles the caret's item; in an extended
// one it selects it alone, or toggles it with Ctrl.
void SpaceKey(HWND h) {
  if (!MultiSelect(h) || !Valid(h, h->caret)) return;
  ControlItem& item = h->items[static_cast<size_t>(h->caret)];
  bool toggle = (h->style & LBS_MULTIPLESEL) || GetKeyState(VK_CONTROL) < 0;
  if (toggle) {
    item.selected = !item.selected;
  } else {
    for (size_t k = 0; k < h->items.size(); ++k) h->items[k].selected = static_cast<int>(k) == h->caret;
  }
  h->anchor = h->caret;
  Changed(h, WCH_SELECTION);
  if (h->style & LBS_NOTIFY) NotifyParent(h, LBN_SELCHANGE);
}

// Letters typed within a second of one another find the next item they begin.
constexpr uint32_t kTypeAheadPause = 1000;

// Collects letters in typed and moves as an arrow key would, so the same selection rules and
// notices apply. If "s" has moved to item 5, a quick "t" searches for "st" from item 5 itself,
// while a second "s" searches for "s" from item 6.
void TypeAhead(HWND h, char c) {
  uint32_t now = GetTickCount();
  bool fresh = h->typed.IsEmpty() || now - h->typedAt > kTypeAheadPause;
  h->typed = fresh ? CString(c) : h->typed + CString(c);
  h->typedAt = now;
  int from = MultiSelect(h) ? h->caret : h->curSel;
  // One letter again and again steps through the items it begins.
  bool repeated = h->typed.SpanIncluding(CString(c)).GetLength() == h->typed.GetLength();
  CString find = repeated ? CString(c) : h->typed;
  // A new first letter looks past the current item; more letters may stay on it.
  int i = FindItem(h, repeated ? from : from - 1, find, false);
  if (i >= 0) MoveByKey(h, i);
}

}  // namespace

bool ListBoxProc(HWND h, UINT msg, WPARAM w, LPARAM l, LRESULT& r) {
  intptr_t iw = static_cast<intptr_t>(w);
  auto select = [&](int i, bool on) {
    h->items[static_cast<size_t>(i)].selected = on;
  };
  switch (msg) {
    case LB_SETSEL:
      // An index of -1 means all items; caret and anchor move only when a single item is named.
      // This and the other selection messages send no LBN_SELCHANGE.
      if (!MultiSelect(h) || (l != -1 && !Valid(h, l))) { r = -1; return true; }
      for (int i = 0; i < Count(h); ++i)
        if (l == -1 || i == l) select(i, w != 0);
      if (l >= 0) h->caret = h->anchor = static_cast<int>(l);
      Changed(h, WCH_SELECTION);
      return true;
    case LB_GETSEL: r = Valid(h, iw) ? (h->items[static_cast<size_t>(iw)].selected ? 1 : 0) : -1; return true;
    case LB_GETSELCOUNT: {
      if (!MultiSelect(h)) { r = -1; return true; }
      r = std::count_if(h->items.begin(), h->items.end(), [](const ControlItem& i) { return i.selected; });
      return true;
    }
    case LB_GETSELITEMS: {
      if (!MultiSelect(h)) { r = -1; return true; }
      int* out = reinterpret_cast<int*>(l);
      int n = 0;
      for (int i = 0; i < Count(h) && n < static_cast<int>(w); ++i)
        if (h->items[static_cast<size_t>(i)].selected) out[n++] = i;
      r = n;
      return true;
    }
    case LB_SELITEMRANGE: case LB_SELITEMRANGEEX: {
      if (!MultiSelect(h)) { r = -1; return true; }
      int first = msg == LB_SELITEMRANGE ? LOWORD(l) : static_cast<int>(iw);
      int last = msg == LB_SELITEMRANGE ? HIWORD(l) : static_cast<int>(l);
      // The extended form has no on or off flag: a first above last means deselect, so 7 and 3
      // clear items 3 to 7. The flag must be worked out before the swap below.
      bool on = msg == LB_SELITEMRANGE ? w != 0 : first <= last;
      if (first > last) std::swap(first, last);
      for (int i = std::max(0, first); i <= last && i < Count(h); ++i) select(i, on);
      Changed(h, WCH_SELECTION);
      return true;
    }
    case LB_GETTOPINDEX: r = h->topIndex; return true;
    case LB_SETTOPINDEX:
      // An empty list has no valid index, yet 0 is accepted for it.
      if (!Valid(h, iw) && !(iw == 0 && Count(h) == 0)) { r = -1; return true; }
      h->topIndex = static_cast<int>(iw);
      Changed(h, WCH_SELECTION);
      return true;
    case LB_GETCARETINDEX: r = h->caret; return true;
    case LB_SETCARETINDEX: if (Valid(h, iw)) h->caret = static_cast<int>(iw); return true;
    case LB_GETANCHORINDEX: r = h->anchor; return true;
    case LB_SETANCHORINDEX: if (Valid(h, iw)) h->anchor = static_cast<int>(iw); return true;
    case LB_SETTABSTOPS: {
      h->tabStops.clear();
      const int* stops = reinterpret_cast<const int*>(l);
      // The values are copied, so the caller's array is not needed after the message.
      for (WPARAM i = 0; i < w && stops; ++i) h->tabStops.push_back(stops[i]);
      Changed(h, WCH_ITEMS);
      r = TRUE;
      return true;
    }
    case LB_SETHORIZONTALEXTENT: return true;
    case LB_SETCOLUMNWIDTH:
      h->columnWidth = static_cast<int>(w);
      Changed(h, WCH_ITEMS);
      return true;
    case LB_GETITEMRECT: {
      RECT* out = reinterpret_cast<RECT*>(l);
      if (!Valid(h, iw) || !out) { r = -1; return true; }
      *out = ItemRect(h, static_cast<int>(iw));
      return true;
    }
    case WM_LBUTTONDOWN: {
      SetFocusWindow(h);
      // Looked up after the focus has moved, so it sees the list as the focus handlers left it.
      // The coordinates are signed, hence the casts to short.
      int i = ItemAt(h, static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l)));
      if (!Valid(h, i) || (h->style & LBS_NOSEL)) return true;
      bool changed = true;
      // Tested first, so this style wins when both multiple-selection styles are set. Clicks in
      // either kind always notify, unlike in a single-selection list, where the index has to
      // change. Shift and Ctrl come from the message, not from GetKeyState.
      if (h->style & LBS_MULTIPLESEL) {
        select(i, !h->items[static_cast<size_t>(i)].selected);
        h->caret = h->anchor = i;
      } else if (h->style & LBS_EXTENDEDSEL) {
        if (w & MK_SHIFT) {
          int lo = std::min(h->anchor, i), hi = std::max(h->anchor, i);
          for (int k = 0; k < Count(h); ++k) select(k, k >= lo && k <= hi);
        } else if (w & MK_CONTROL) {
          select(i, !h->items[static_cast<size_t>(i)].selected);
          h->anchor = i;
        } else {
          for (int k = 0; k < Count(h); ++k) select(k, k == i);
          h->anchor = i;
        }
        h->caret = i;
      } else {
        changed = h->curSel != i;
        SetCurSel(h, i);
      }
      Changed(h, WCH_SELECTION);
      if (changed && (h->style & LBS_NOTIFY)) NotifyParent(h, LBN_SELCHANGE);
      return true;
    }
    case WM_LBUTTONDBLCLK:
      if (h->style & LBS_NOTIFY) NotifyParent(h, LBN_DBLCLK);
      return true;
    case WM_SETFOCUS: if (h->style & LBS_NOTIFY) NotifyParent(h, LBN_SETFOCUS); return true;
    case WM_KILLFOCUS: if (h->style & LBS_NOTIFY) NotifyParent(h, LBN_KILLFOCUS); return true;
    case WM_GETDLGCODE: r = DLGC_WANTARROWS | DLGC_WANTCHARS; return true;
    case WM_KEYDOWN: {
      if (h->style & LBS_NOSEL || h->items.empty()) return true;
      int i = KeyTarget(h, static_cast<UINT>(w));
      if (i >= 0) MoveByKey(h, i);
      else if (w == VK_SPACE) SpaceKey(h);
      return true;
    }
    case WM_MOUSEWHEEL: {
      // Three rows a notch, the last page staying full.
      int notches = static_cast<short>(HIWORD(w)) / 120;
      int last = std::max(0, Count(h) - VisibleRows(h));
      // Turning the wheel up is positive and lowers topIndex: from 10, one notch of 120 gives 7.
      // Turns of less than 120 in one message come to 0 notches and do not scroll.
      int top = std::clamp(h->topIndex - 3 * notches, 0, last);
      if (top != h->topIndex) {
        h->topIndex = top;
        Changed(h, WCH_SELECTION);
      }
      return true;
    }
    case WM_CHAR: {
      unsigned char c = static_cast<unsigned char>(w);
      // Space is left out because WM_KEYDOWN already handles it as a selection key.
      if (c > ' ' && !(h->style & LBS_NOSEL)) TypeAhead(h, static_cast<char>(c));
      return true;
    }
  }
  return ItemsProc(h, msg, w, l, r);
}

namespace {

// The parent hears CBN_DROPDOWN before the list opens, so it can still fill it, and CBN_CLOSEUP
// once dropped is already false.
void ShowDropDown(HWND h, bool show) {
  if (h->dropped == show) return;
  if (show) NotifyParent(h, CBN_DROPDOWN);
  h->dropped = show;
  Changed(h, WCH_SELECTION);
  if (!show) NotifyParent(h, CBN_CLOSEUP);
}

}  // namespace

bool ComboProc(HWND h, UINT msg, WPARAM w, LPARAM l, LRESULT& r) {
  bool editable = (h->style & 0x3) != CBS_DROPDOWNLIST;
  switch (msg) {
    case WM_SETTEXT:
      // The text of a drop-down list comes from its items, so setting it directly is refused.
      if (!editable) { r = -1; return true; }
      h->text = Str(l);
      h->selStart = h->selEnd = 0;
      Changed(h, WCH_TEXT);
      r = TRUE;
      return true;
    case WM_CHAR:
      if (!editable) {
        // Typing a letter into a drop-down list picks the next item that starts with it.
        int i = FindItem(h, h->curSel, CString(static_cast<char>(w)), false);
        if (i >= 0 && i != h->curSel) {
          SetCurSel(h, i);
          NotifyParent(h, CBN_SELCHANGE);
        }
        return true;
      }
      TypeCharacter(h, static_cast<unsigned char>(w));
      return true;
    case WM_KEYDOWN:
      if (w == VK_UP || w == VK_DOWN) {
        int i = h->curSel + (w == VK_DOWN ? 1 : -1);
        // With nothing selected, either arrow picks the first item. Past the first or last item
        // the index is not valid and the key does nothing.
        if (h->curSel < 0) i = 0;
        if (Valid(h, i) && i != h->curSel) {
          SetCurSel(h, i);
          NotifyParent(h, CBN_SELCHANGE);
        }
      } else if (editable) {
        EditKey(h, static_cast<UINT>(w));
      }
      return true;
    case WM_LBUTTONDOWN:
      SetFocusWindow(h);
      ShowDropDown(h, !h->dropped);
      return true;
    case WM_SETFOCUS: NotifyParent(h, CBN_SETFOCUS); return true;
    case WM_KILLFOCUS:
      // The list closes before the focus notice, so CBN_CLOSEUP reaches the parent ahead of
      // CBN_KILLFOCUS.
      ShowDropDown(h, false);
      NotifyParent(h, CBN_KILLFOCUS);
      return true;
    case CB_SHOWDROPDOWN: ShowDropDown(h, w != 0); r = TRUE; return true;
    case CB_GETDROPPEDSTATE: r = h->dropped; return true;
    case CB_LIMITTEXT: h->limit = w ? static_cast<int>(w) : 0x7FFFFFFE; r = TRUE; return true;
    case CB_GETEDITSEL:
      if (w) *reinterpret_cast<DWORD*>(w) = static_cast<DWORD>(h->selStart);
      if (l) *reinterpret_cast<DWORD*>(l) = static_cast<DWORD>(h->selEnd);
      r = MAKELONG(static_cast<WORD>(h->selStart), static_cast<WORD>(h->selEnd));
      return true;
    case CB_SETEDITSEL: {
      int length = h->text.GetLength();
      // Both ends are packed into l as signed 16-bit values, and a negative one means the end of
      // the text: 0 and -1 select everything.
      int start = static_cast<short>(LOWORD(l)), end = static_cast<short>(HIWORD(l));
      h->selStart = start < 0 ? length : std::min(start, length);
      h->selEnd = end < 0 ? length : std::min(end, length);
      r = TRUE;
      return true;
    }
    case CB_SETDROPPEDWIDTH: h->droppedWidth = static_cast<int>(w); r = h->droppedWidth; return true;
    // A width of 0 means none was set, and the control's own width is used.
    case CB_GETDROPPEDWIDTH: r = h->droppedWidth ? h->droppedWidth : h->rect.Width(); return true;
    case CB_GETDROPPEDCONTROLRECT: {
      CRect rc;
      CWnd::FromHandle(h)->GetWindowRect(&rc);
      // Adds the open list below the control, counted as at least 1 and at most 30 rows: with rows
      // of 16, 5 items add 80 and 100 items add 480.
      rc.bottom += h->itemHeight * std::min(std::max(Count(h), 1), 30);
      *reinterpret_cast<RECT*>(l) = rc;
      r = TRUE;
      return true;
    }
    case CB_SETEXTENDEDUI: case CB_GETEXTENDEDUI: r = 0; return true;
    case WM_GETDLGCODE: r = DLGC_WANTCHARS | DLGC_WANTARROWS | (editable ? DLGC_HASSETSEL : 0); return true;
  }
  return ItemsProc(h, msg, w, l, r);
}

namespace {

// ---------------------------------------------------------------------------
// Dialog windows.

HWND DefaultButton(HWND dialog) {
  // Pushing the children in reverse makes the stack give them back in their own order, a nested
  // dialog's children coming before its later siblings. The first default button in that order
  // wins, and hidden nested dialogs are passed over.
  std::vector<HWND> stack(dialog->children.rbegin(), dialog->children.rend());
  while (!stack.empty()) {
    HWND c = stack.back();
    stack.pop_back();
    if (c->kind == WindowKind::Button && ButtonType(c) == BS_DEFPUSHBUTTON) return c;
    if (c->kind == WindowKind::Dialog && c->Visible())
      for (auto it = c->children.rbegin(); it != c->children.rend(); ++it) stack.push_back(*it);
  }
  return nullptr;
}

// The dialog's own default button, remembered once the focus first lends its look away.
UINT OwnDefault(HWND dialog) {
  if (!dialog->defaultKnown) {
    HWND b = DefaultButton(dialog);
    // An id of 0 stands for no default button.
    dialog->defaultId = b ? b->id : 0;
    dialog->defaultKnown = true;
  }
  return dialog->defaultId;
}

void SetButtonType(HWND b, DWORD type) {
  if (ButtonType(b) == type) return;
  b->style = (b->style & ~BS_TYPEMASK) | type;
  Changed(b, WCH_STYLE);
}

// A focused push button looks like the default, as Enter runs it; with the
// focus elsewhere the dialog's own default looks so again.
void LendDefaultLook(HWND button, HWND focused) {
  HWND dialog = TopLevelOf(button);
  if (!dialog || dialog->kind != WindowKind::Dialog) return;
  // Must come before the loop: the first call finds the default button by its style, which the
  // loop is about to change.
  UINT own = OwnDefault(dialog);
  std::vector<HWND> stack(dialog->children.begin(), dialog->children.end());
  while (!stack.empty()) {
    HWND c = stack.back();
    stack.pop_back();
    // With a button focused, that one alone gets the default style; otherwise the choice goes by
    // the remembered id. Nested dialogs are searched too, so their push buttons follow the same
    // rule.
    if (IsPushButton(c)) SetButtonType(c, (focused ? c == focused : c->id == own) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    else if (c->kind == WindowKind::Dialog) stack.insert(stack.end(), c->children.begin(), c->children.end());
  }
}

}  // namespace

bool DialogProc(HWND h, UINT msg, WPARAM w, LPARAM l, LRESULT& r) {
  switch (msg) {
    case DM_GETDEFID:
      // Once the id is remembered the styles cannot be asked, since a focused button may be
      // borrowing the default look. With no default button r stays 0.
      if (h->defaultKnown) {
        if (h->defaultId) r = MAKELONG(static_cast<WORD>(h->defaultId), DC_HASDEFID);
      } else if (HWND b = DefaultButton(h)) {
        r = MAKELONG(static_cast<WORD>(b->id), DC_HASDEFID);
      }
      return true;
    case DM_SETDEFID: {
      // Replaces the remembered id, so LendDefaultLook returns to this button when the focus
      // leaves the push buttons.
      h->defaultId = static_cast<UINT>(w);
      h->defaultKnown = true;
      for (HWND c : h->children)
        if (IsPushButton(c)) {
          DWORD type = c->id == static_cast<UINT>(w) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
          if (ButtonType(c) != type) {
            c->style = (c->style & ~BS_TYPEMASK) | type;
            Changed(c, WCH_STYLE);
          }
        }
      r = TRUE;
      return true;
    }
    case WM_CLOSE:
      // Closing a dialog only posts the Cancel command; ending the dialog is up to whoever handles
      // it. Returning true keeps the common WM_CLOSE from destroying the window.
      PostMessage(h, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(h, IDCANCEL)));
      return true;
    case WM_NEXTDLGCTL: {
      // With l set, w is the window to focus; otherwise w says whether to go to the previous tab
      // stop instead of the next.
      HWND next = l ? reinterpret_cast<HWND>(w) : NextTabStop(h, GetFocusWindow(), w != 0);
      if (next) {
        SetFocusWindow(next);
        if (next->kind == WindowKind::Edit) SendMessage(next, EM_SETSEL, 0, -1);
      }
      return true;
    }
    case WM_INITDIALOG: r = TRUE; return true;
  }
  return false;
}

LRESULT DefaultWindowProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (!IsWindow(h)) return 0;
  // Handlers that do not set r thereby answer 0.
  LRESULT r = 0;
  KindProc proc = TraitsOf(h->kind).proc;
  if (proc && proc(h, msg, w, l, r)) return r;
  switch (msg) {
    case WM_SETTEXT:
      h->text = Str(l);
      Changed(h, WCH_TEXT);
      return TRUE;
    case WM_GETTEXT: return CopyOut(h->text, w, l);
    case WM_GETTEXTLENGTH: return h->text.GetLength();
    case WM_SETFONT:
      h->font = reinterpret_cast<HFONT>(w);
      Changed(h, WCH_FONT);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(h->font);
    case WM_SETICON: {
      // Any w other than ICON_BIG uses the small icon's slot. The old handle is returned, not
      // destroyed.
      HICON& icon = h->icons[w == ICON_BIG ? ICON_BIG : ICON_SMALL];
      HICON old = icon;
      icon = reinterpret_cast<HICON>(l);
      Changed(h, WCH_IMAGE);
      return reinterpret_cast<LRESULT>(old);
    }
    case WM_GETICON: return reinterpret_cast<LRESULT>(h->icons[w == ICON_BIG ? ICON_BIG : ICON_SMALL]);
    case WM_CLOSE:
      // Only a window without a parent is destroyed by default.
      if (!h->parent) DestroyWindow(h);
      return 0;
    case WM_SYSCOMMAND:
      // The system uses the low four bits of w itself, so they are masked off before the
      // comparison.
      switch (w & 0xFFF0) {
        // Sent as a message so that the window's own WM_CLOSE handling decides what happens.
        case SC_CLOSE: SendMessage(h, WM_CLOSE); break;
        case SC_MINIMIZE: ShowWindow(h, SW_MINIMIZE); break;
        case SC_MAXIMIZE: ShowWindow(h, SW_SHOWMAXIMIZED); break;
        case SC_RESTORE: ShowWindow(h, SW_RESTORE); break;
      }
      return 0;
    case WM_ERASEBKGND: return 1;
    case WM_NCHITTEST: return HTCLIENT;
    case WM_CONTEXTMENU: case WM_MOUSEWHEEL: case WM_MOUSEHWHEEL:
      // Messages the window has no use for climb to the parent, and its answer is returned. A list
      // box handles the wheel itself, so its wheel messages do not get here.
      if (h->parent) return SendMessage(h->parent, msg, w, l);
      return 0;
    case WM_CTLCOLOREDIT: case WM_CTLCOLORLISTBOX: return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    case WM_CTLCOLORBTN: case WM_CTLCOLORDLG: case WM_CTLCOLORSTATIC:
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_LBUTTONDOWN:
      if (h->style & WS_TABSTOP) SetFocusWindow(h);
      return 0;
  }
  return 0;
}
