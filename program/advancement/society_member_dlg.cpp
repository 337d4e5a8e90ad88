/*
 * Runs the editing cycle around a derived form that supplies LoadMember, Save and AddPendingEntry.
 * Edits are reported through MarkChanged, which ignores them between BeginLoad and EndLoad, so
 * filling the form does not count as a change. Cancel, Previous and Next share Leave, which offers
 * to save and ends in Close; stepping raises m_keepOpen first so that Close leaves the window up.
 * The number in each history row's item data is what keeps the list in order.
 */
#include "program/advancement/society_member_dlg.h"

#include <cstdlib>

#include "library/foundation/messages.h"
#include "library/foundation/parsers.h"
#include "library/foundation/program_info.h"
#include "program/records/command_guards.h"
#include "program/records/db_access.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"

namespace {
constexpr int IDC_ADD = 1016, IDC_REMOVE = 2412, IDC_HISTORY = 1752, IDC_PREVIOUS = 1017, IDC_NEXT = 1018;
}  // namespace

BEGIN_MESSAGE_MAP(CSocietyMemberDlg, CDialog)
  ON_BN_CLICKED(IDOK, OnOKButton)
  ON_BN_CLICKED(IDCANCEL, OnCancelButton)
  ON_BN_CLICKED(IDC_PREVIOUS, OnPrevious)
  ON_BN_CLICKED(IDC_NEXT, OnNext)
  ON_BN_CLICKED(IDC_ADD, OnAdd)
  ON_BN_CLICKED(IDC_REMOVE, OnRemove)
END_MESSAGE_MAP()

CSocietyMemberDlg::CSocietyMemberDlg(UINT templateId, int kind, int selection, const HISTORY& history,
                                     CWnd* parent)
    : CDialog(templateId, parent), m_kind(kind), m_selection(selection), m_history(history) {}

int CSocietyMemberDlg::Slot() const { return Scout() ? ScoutIndex.CurRec() : AdultIndex.CurRec(); }

void CSocietyMemberDlg::LockUnlessAllowed() {
  if (ConfirmDataChange(ACCESS_OA_MOS, false)) return;
  SetDlgItemText(IDOK, "Locked");
  GetDlgItem(IDOK)->EnableWindow(FALSE);
}

CListBox& CSocietyMemberDlg::History() { return *static_cast<CListBox*>(GetDlgItem(IDC_HISTORY)); }

bool CSocietyMemberDlg::HistoryFull() { return History().GetCount() >= m_history.capacity; }

void CSocietyMemberDlg::InsertHistoryRow(const CString& row, const char* storedDate) {
  // A special entry is no date and sorts first.
  const DWORD_PTR value = static_cast<DWORD_PTR>(std::atoi(storedDate));
  CListBox& list = History();
  // With rows dated 20010510 and 20030601, a row for 20020101 passes the first, stops at the
  // second and goes in at 1. A row with an equal date goes in above the one already there.
  int at = 0;
  while (at < list.GetCount() && list.GetItemData(at) < value) ++at;
  list.SetItemData(list.InsertString(at, row), value);
}

void CSocietyMemberDlg::UpdateHistoryButtons() {
  GetDlgItem(IDC_REMOVE)->EnableWindow(History().GetCount() > 0);
  GetDlgItem(IDC_ADD)->EnableWindow(!HistoryFull());
}

std::vector<std::vector<CString>> CSocietyMemberDlg::HistoryRows(int fields) {
  constexpr int kFieldSize = 30;
  CListBox& list = History();
  std::vector<std::vector<CString>> rows;
  for (int i = 0; i < list.GetCount(); ++i) {
    CString row;
    list.GetText(i, row);
    // One flat buffer holds the fields at a fixed stride of 30 bytes, so the third text starts at
    // byte 60.
    std::vector<char> parts(static_cast<size_t>(fields) * kFieldSize);
    ParseString(fields, kFieldSize, row, parts.data(), "\t", true);
    std::vector<CString>& texts = rows.emplace_back();
    for (int f = 0; f < fields; ++f) texts.emplace_back(parts.data() + f * kFieldSize);
  }
  return rows;
}

bool CSocietyMemberDlg::KeepPendingEntry(bool complete, const CString& name) {
  // An incomplete entry does not hold up the save; a false result tells Save to stop.
  if (!complete) return true;
  if (HistoryFull()) {
    FormatMessageA("\"%s\" cannot be moved into the full history. Remove an older entry first.", "Info",
                   name.GetString());
    History().SetFocus();
    return false;
  }
  return AddPendingEntry();
}

void CSocietyMemberDlg::BeginLoad() {
  m_loading = true;
  History().ResetContent();
}

void CSocietyMemberDlg::EndLoad() {
  m_loading = false;
  m_changed = false;
  m_keepOpen = false;
  UpdateHistoryButtons();
}

void CSocietyMemberDlg::OnEdited() { MarkChanged(); }
void CSocietyMemberDlg::OnFieldEdited(UINT) { MarkChanged(); }

void CSocietyMemberDlg::OnAdd() { AddPendingEntry(); }

void CSocietyMemberDlg::OnRemove() {
  if (!DeleteLBString(m_history.rowWord, History())) return;
  m_changed = true;
  UpdateHistoryButtons();
}

void CSocietyMemberDlg::Close(int result) {
  if (!m_keepOpen) EndDialog(result);
}

void CSocietyMemberDlg::OnOKButton() {
  if (Save()) Close(IDOK);
}

// Yes saves; a user without the right is told the changes are discarded.
bool CSocietyMemberDlg::Leave() {
  // The order of the tests matters: an unchanged form asks nothing, an answer of false drops the
  // edits and goes on to Close, and a failed Save keeps the member on screen.
  if (m_changed && ConfirmDataChange(ACCESS_OA_MOS, true) && !Save()) return false;
  Close(IDCANCEL);
  return true;
}

void CSocietyMemberDlg::OnCancelButton() { Leave(); }

void CSocietyMemberDlg::Step(bool forward) {
  // Leave ends in Close, which would end the dialog if the flag were not up by then. A failed
  // Leave lowers it below; after a move EndLoad does, so LoadMember has to finish with EndLoad or
  // OK and Cancel could no longer close the window.
  m_keepOpen = true;
  if (!Leave()) {
    m_keepOpen = false;
    return;
  }
  if (Scout())
    StepToMember("Scout", ScoutIndex.Current, ScoutIndex.Listed(), forward,
                 [](int position) { return ScoutFilter.Passes(ScoutIndex.Order[position], false); });
  else
    StepToMember("Adult", AdultIndex.Current, AdultIndex.Listed(), forward,
                 [](int position) { return AdultFilter.Passes(AdultIndex.Order[position], false); });
  LoadMember();
}

void CSocietyMemberDlg::OnPrevious() { Step(false); }
void CSocietyMemberDlg::OnNext() { Step(true); }
