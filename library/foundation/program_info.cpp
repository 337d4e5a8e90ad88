/*
 * Serves the rest of the program with small helpers: version strings, random numbers, opening
 * files and help pages on the desktop, and list and combo box handling. The version getters all
 * read one table that SetVersionStringData can change while the program runs. ViewHelp finds a
 * page and passes it to OpenOnDesktop, which reports a missing file or a missing program to the
 * user. The box helpers identify entries by their item data, not by their text or position.
 */
#include "library/foundation/program_info.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <thread>
#include <utility>
#include <unistd.h>

#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/parsers.h"
#include "platform/afxwin.h"
#include "platform/clipboard.h"
#include "platform/process.h"

namespace {

std::map<CString, CString>& VersionStrings() {
  // Built on first use, so that static initializers elsewhere can call the getters whatever order
  // they run in.
  static std::map<CString, CString> strings = {
      {"CompanyName", "Quorvane Software"},
      {"LegalCopyright", "Copyright (C) 2026"},  // the company follows it on the About box
      {"ProductName", QV_PRODUCT_NAME},
      {"ProductVersion", QV_VERSION},
      {"Comments", ""},
      {"InternalName", QV_PRODUCT_NAME},
  };
  return strings;
}

}  // namespace

CString ProductName() { return GetProductName(); }

CString ProductVersion() { return GetProductVersion(); }

CString GetVersionStringData(CString key) {
  // Looked up with find, as operator[] would add an empty entry for an unknown key.
  auto it = VersionStrings().find(key);
  return it == VersionStrings().end() ? CString() : it->second;
}

void SetVersionStringData(CString key, CString value) { VersionStrings()[key] = value; }

CString GetCompanyName() { return GetVersionStringData("CompanyName"); }
CString GetCopyright() { return GetVersionStringData("LegalCopyright"); }
CString GetProductName() { return GetVersionStringData("ProductName"); }
CString GetProductVersion() { return GetVersionStringData("ProductVersion"); }
CString GetProductComments() { return GetVersionStringData("Comments"); }
CString GetInternalName() { return GetVersionStringData("InternalName"); }

void EnableWinXPThemes() {}

void Pause(unsigned long milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

void ShellExecuteWait(CString file) {
  // What this user cannot execute, such as a document, goes to ShellOpen, and the main window is
  // then not brought forward.
  if (!FileExists(file) || access(file, X_OK) != 0) {
    ShellOpen(file);
    return;
  }
  StartProgram(file, {}, true);
  if (CWnd* main = AfxGetMainWnd()) main->SetForegroundWindow();
}

// A linear congruential generator whose state is shared by all callers, so seeding it restarts the
// sequence for everyone. Without a seed each run begins from state 1 and gives the same numbers. A
// seedValue of -1 means the clock and cannot serve as a fixed seed.
int GetRandomNumber(int low, int high, bool seed, int seedValue) {
  static uint32_t state = 1;
  if (seed) {
    if (seedValue == -1) {
      auto now = std::chrono::system_clock::now().time_since_epoch();
      seedValue = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    }
    state = static_cast<uint32_t>(seedValue);
  }
  // Unsigned, so the overflow wraps as intended. Seed 1 gives 2745024, whose upper bits are 41;
  // for 1 to 6 that is 1 + 41 % 6 = 6.
  state = state * 214013u + 2531011u;
  int next = static_cast<int>((state >> 16) & 0x7FFF);
  int span = high - low + 1;
  // A draw is at most 32767, so wider ranges never reach their upper part. When high is below low
  // the answer is low.
  return span > 0 ? low + next % span : low;
}

namespace {

void TellNoProgramOpens(const CString& target, const CString& kind) {
  CString text;
  text.Format("No program to open %s was found on this computer.\n\n%s", kind.GetString(), target.GetString());
  Message(text, "Info");
}

}  // namespace

void OpenOnDesktop(const CString& target, const char* kind) {
  // Addresses are not files, so they skip the check for existence and read rights.
  const bool address = target.Find("://") >= 0;
  if (!address && (!FileExists(target) || access(target, R_OK) != 0)) {
    CString text;
    text.Format("%s was not found.", target.GetString());
    Message(text, "Info");
    return;
  }
  bool handed = false;
  {
    CWaitCursor wait;
    // The callback holds its own copies of both texts, so it stays valid if it is called after
    // this function has returned.
    handed = ShellOpen(target, "", [target, what = CString(kind)] { TellNoProgramOpens(target, what); });
  }
  if (!handed) TellNoProgramOpens(target, kind);
}

CString HelpFolder() { return JoinPath(FileDir[0][0] ? CString(FileDir[0]) : ProgramFolder(), "Help"); }

namespace {
HelpPagesHook helpPagesReady = nullptr;
}  // namespace

// Hands back the hook that was set before, so that a caller can restore it afterwards.
HelpPagesHook SetHelpPagesHook(HelpPagesHook ready) { return std::exchange(helpPagesReady, ready); }

void ViewHelp(CString topic) {
  // Runs before the search, so pages the hook puts in place are found.
  if (helpPagesReady) helpPagesReady();
  CString help = HelpFolder();
  CFileFind find;
  // The topic is the beginning of a file name: "Members" would also match "MembersList.html", and
  // the first match found is opened.
  if (!find.FindFile(JoinPath(help, topic + "*.html"))) {
    Message("Unable to locate topic file. You may need to reinstall the program.\n\n"
            "If you continue to have difficulty, please contact Quorvane Software.",
            "Info");
    return;
  }
  // CFileFind has no file name to give until FindNextFile is called. Its result just says whether
  // more files follow, so it is ignored.
  find.FindNextFile();
  OpenOnDesktop(JoinPath(help, find.GetFileName()), "web pages");
}

bool CopyToClipboard(CString text) {
  SetClipboardText(text);
  return true;
}

namespace {

bool IsMultiple(const CListBox& box) { return (box.GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }

// Finds the first entry with this data, or -1. Item data is cut to int before comparing, so a
// value stored as -1 is found whether the caller holds it signed or unsigned.
template <class Box>
int IndexOfData(const Box& box, int data) {
  for (int i = 0; i < box.GetCount(); ++i)
    if (static_cast<int>(box.GetItemData(i)) == data) return i;
  return -1;
}

// The count of columns that fit the widest entry, at least minimum and one.
int ColumnsThatFit(CListBox& box, int innerWidth, int minimum) {
  CClientDC dc(&box);
  // A fresh DC has the system font; the widths are right just when measured in the box's own.
  CFont* old = dc.SelectObject(box.GetFont());
  int widest = 0;
  for (int i = 0; i < box.GetCount(); ++i) {
    CString text;
    box.GetText(i, text);
    widest = std::max(widest, static_cast<int>(dc.GetTextExtent(text).cx));
  }
  dc.SelectObject(old);
  // A column is reckoned at 80 percent of the widest entry plus 10 pixels, so the very longest may
  // be cut. With 300 pixels inside and a widest entry of 100, that is 300 / 90 = 3 columns. The 10
  // also keeps the divisor above zero for an empty list.
  return std::max({innerWidth / (widest * 80 / 100 + 10), minimum, 1});
}

}  // namespace

// A positive width is taken as pixels, a negative one as a number of columns, and 0 lets the
// entries decide. In a box 304 pixels wide, -3 gives 300 / 3 = 100 pixels per column.
void SetColumnWidth(CListBox& box, int width, int minimumColumns) {
  CRect rect;
  box.GetWindowRect(&rect);
  int inner = rect.Width() - 4;
  if (width == 0) width = -ColumnsThatFit(box, inner, minimumColumns);
  if (width < 0) width = inner / -width;
  box.SetColumnWidth(width);
}

bool SelectItemData(CComboBox& box, UINT data, bool firstWhenMissing) {
  int index = IndexOfData(box, static_cast<int>(data));
  // An index of -1 clears the selection when the data is missing and no fallback is wanted. The
  // result tells whether the data was found, not whether something is selected.
  box.SetCurSel(index >= 0 || !firstWhenMissing ? index : 0);
  return index >= 0;
}

bool SelectItemData(CListBox& box, UINT data, bool firstWhenMissing) {
  int index = IndexOfData(box, static_cast<int>(data));
  int chosen = index >= 0 || !firstWhenMissing ? index : 0;
  box.SetCurSel(chosen);
  // SetCurSel works on single-selection boxes, so multiple ones need SetSel, which leaves other
  // selected entries as they are. The count is checked because the fallback index 0 does not exist
  // in an empty list.
  if (chosen >= 0 && chosen < box.GetCount() && IsMultiple(box)) box.SetSel(chosen, TRUE);
  return index >= 0;
}

int ItemsSelected(CListBox& box) {
  int count = 0;
  for (int i = 0; i < box.GetCount(); ++i)
    if (box.GetSel(i) > 0) ++count;
  return count;
}

bool ItemDataSelected(CListBox& box, int data) {
  for (int i = 0; i < box.GetCount(); ++i)
    if (box.GetSel(i) > 0 && static_cast<int>(box.GetItemData(i)) == data) return true;
  return false;
}

bool ItemDataSelected(CComboBox& box, int data) {
  int index = box.GetCurSel();
  return index >= 0 && static_cast<int>(box.GetItemData(index)) == data;
}

int GetItemDataIndex(CListBox& box, int data) { return IndexOfData(box, data); }

int GetItemDataIndex(CComboBox& box, int data) { return IndexOfData(box, data); }

void SetGroupToolTip(CToolTipCtrl& tooltip, CWnd* control, CString groupNames, int combineWithAnd) {
  // The control's earlier tool is removed first, so that the new text replaces it.
  tooltip.DelTool(control);
  char names[10][50];
  int count = ParseString(10, 50, groupNames, names, "\t", false);
  CString text = "Current Group Selection:  ";
  if (count == 0) text += "None";
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += combineWithAnd ? "  and  " : "  or  ";
    text += names[i];
  }
  tooltip.AddTool(control, text.Left(499));
}

bool DeleteLBString(CString itemName, CListBox& box) {
  if (NoneSelected(itemName, box)) return false;
  int index = box.GetCurSel();
  box.DeleteString(static_cast<UINT>(index));
  int count = box.GetCount();
  // Selection passes to the entry that moved into the gap, or to the new last one: after deleting
  // index 2 of three, index 1 is selected.
  if (count > 0) box.SetCurSel(index < count ? index : count - 1);
  return true;
}
