/*
 * Gives one award or training course, with one date, to a group of selected adults or scouts. The
 * mode number chosen at construction picks the texts, the definition list, and the record object
 * that is read, tested, changed and written. OnOK checks the date and the selection, settles the
 * item, then hands the base class a read, a write and a credit step; the credit step sorts each
 * member into processed, duplicate or unable. The "Other:" text and the list row push each other
 * out, so only one item is meant at a time.
 */
#include "program/advancement/group_credit_dlg.h"

#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/string_utils.h"
#include "program/advancement/award_definitions.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_records.h"
#include "program/records/db_access.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"

namespace {

constexpr int IDC_ITEM_GROUP = 3052, IDC_SORT_BY_CODE = 1170, IDC_ITEMS = 1964, IDC_OTHER = 2103, IDC_DEFINE = 1171,
              IDC_HELP_TOPIC = 16000;
constexpr int kMemberTabStop = 80;
constexpr int kOtherChars = 19;

struct GROUP_MODE {
  const char* caption;
  const char* nothingChosen;
  const char* duplicates;
};

// m_mode indexes this table directly, so the rows must stay in the order of the mode values 0 to
// 3.
constexpr GROUP_MODE kModes[] = {
    {"Group Credit - Adult Special Awards", "No award selected.", "Duplicate Awards"},
    {"Group Credit - Adult Training", "No training course selected.", "Duplicate Training"},
    {"Group Credit - Scout Special Awards", "No award selected.", "Duplicate Awards"},
    {"Group Credit - Scout Training", "No training course selected.", "Duplicate Training"},
};

// Section numbers for AddLine; they must match the order of the headings OnOK gives to
// CGroupResults.
enum { RESULT_DUPLICATE = 0, RESULT_UNABLE = 1 };

bool AdultMode(int mode) { return mode == GROUP_ADULT_AWARDS || mode == GROUP_ADULT_TRAINING; }
bool TrainingMode(int mode) { return mode == GROUP_ADULT_TRAINING || mode == GROUP_SCOUT_TRAINING; }

}  // namespace

BEGIN_MESSAGE_MAP(CGroupCreditDlg, CGroupCreditBase)
  ON_BN_CLICKED(IDC_SORT_BY_CODE, OnSortByCode)
  ON_EN_CHANGE(IDC_OTHER, OnOtherChange)
  ON_LBN_SELCHANGE(IDC_ITEMS, OnItemSelChange)
  ON_BN_CLICKED(IDC_DEFINE, OnDefine)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CGroupCreditDlg::CGroupCreditDlg(int mode, CWnd* parent)
    : CGroupCreditBase(IDD, AdultMode(mode), parent), m_mode(mode < 0 || mode > 3 ? 0 : mode) {}

void GroupCredit(int mode) {
  CGroupCreditDlg dialog(mode, nullptr);
  dialog.DoModal();
}

CListBox& CGroupCreditDlg::Items() { return *static_cast<CListBox*>(GetDlgItem(IDC_ITEMS)); }

void CGroupCreditDlg::DoDataExchange(CDataExchange* pDX) {
  CGroupCreditBase::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_OTHER, m_other);
  DDX_Check(pDX, IDC_SORT_BY_CODE, m_sortByCode);
}

BOOL CGroupCreditDlg::OnInitDialog() {
  CGroupCreditBase::OnInitDialog();
  AttachDate("XC");
  FillItems();
  SetMemberTabStop(kMemberTabStop);
  CEdit& other = *static_cast<CEdit*>(GetDlgItem(IDC_OTHER));
  // Adult training is credited by course code, which ChosenItem takes from the chosen row, so free
  // text is shut off in this mode.
  if (m_mode == GROUP_ADULT_TRAINING)
    other.EnableWindow(FALSE);
  else
    other.LimitText(kOtherChars);
  if (TrainingMode(m_mode)) SetDlgItemText(IDC_DEFINE, "&Define Training");
  SetDlgItemText(IDC_ITEM_GROUP, TrainingMode(m_mode) ? "Training Available" : "Awards Available");
  GetDlgItem(IDC_SORT_BY_CODE)->ShowWindow(m_mode == GROUP_ADULT_TRAINING ? SW_SHOW : SW_HIDE);
  StartMembers();
  LockProcessUnless(Adults() ? ACCESS_ADULTS : ACCESS_ADVANCEMENT);
  if (FileSet == 2) GetDlgItem(IDC_DEFINE)->EnableWindow(FALSE);
  return TRUE;
}

// UpdateData comes first because the fill needs the current state of the sort box, not the one
// last stored.
void CGroupCreditDlg::FillItems() {
  UpdateData(TRUE);
  SetWindowText(kModes[m_mode].caption);
  FillAwardDefinitions(Items(), m_mode, m_sortByCode != FALSE);
}

void CGroupCreditDlg::OnSortByCode() { FillItems(); }

void CGroupCreditDlg::OnOtherChange() {
  UpdateData(TRUE);
  // Only text that is more than blanks drops the chosen row. This matters because OnItemSelChange
  // empties the edit, which brings control back here; without the test the row just clicked would
  // be deselected.
  if (!RemoveChars(m_other, " ", " ").IsEmpty()) Items().SetCurSel(-1);
}

void CGroupCreditDlg::OnItemSelChange() {
  m_other.Empty();
  SetDlgItemText(IDC_OTHER, "");
}

// The definitions may have been edited in that dialog, so the list is rebuilt from them.
void CGroupCreditDlg::OnDefine() {
  DefineAwardList(m_mode, this);
  FillItems();
}

// Typed text wins over a chosen row. OnOK reads an empty result as "stop", the message having been
// shown here.
CString CGroupCreditDlg::ChosenItem() {
  const CString other = RemoveChars(m_other, " ", " ");
  if (!other.IsEmpty()) return other;
  CListBox& list = Items();
  const int row = list.GetCurSel();
  if (row < 0) {
    Message(kModes[m_mode].nothingChosen, "Info");
    return CString();
  }
  // The row's item data is an index into UserList.TrainingCode, so the right code is found
  // whichever way the list is sorted.
  if (m_mode == GROUP_ADULT_TRAINING)
    return FieldText(UserList.TrainingCode[static_cast<int>(list.GetItemData(row))]);
  CString text;
  list.GetText(row, text);
  return text;
}

// Loads the member into the shared AdultData or Advancement record. Has and Add take no slot: they
// work on whatever was read last, so this must come before them and WriteMember after.
bool CGroupCreditDlg::ReadMember(int slot) { return Adults() ? AdultData.Read(slot) : Advancement.Read(slot); }

bool CGroupCreditDlg::Has(const CString& item, const CString& date) const {
  switch (m_mode) {
    case GROUP_ADULT_AWARDS: return AdultData.HasAward(item, date);
    case GROUP_ADULT_TRAINING: return AdultData.HasTraining(item, date);
    case GROUP_SCOUT_AWARDS: return Advancement.HasAward(item, date);
    default: return Advancement.HasTraining(item, date);
  }
}

bool CGroupCreditDlg::Add(const CString& item, const CString& date) {
  switch (m_mode) {
    case GROUP_ADULT_AWARDS: return AdultData.AddAward(item, date, 0);
    case GROUP_ADULT_TRAINING: return AdultData.AddTraining(item, date);
    case GROUP_SCOUT_AWARDS: return Advancement.AddAward(item, date, 0);
    default: return Advancement.AddTraining(item, date);
  }
}

bool CGroupCreditDlg::WriteMember(int slot) { return Adults() ? AdultData.Write(slot) : Advancement.Write(slot); }

void CGroupCreditDlg::OnOK() {
  UpdateData(TRUE);
  CString date;
  if (!DateGiven("Date", date) || !MembersChosen("Members")) return;
  const CString item = ChosenItem();
  if (item.IsEmpty()) return;
  CGroupResults results({kModes[m_mode].duplicates, "Unable to Process"});
  const MEMBER_RECORD record{[this](int slot) { return ReadMember(slot); },
                             [this](int slot) { return WriteMember(slot); }};
  // Has must be asked before Add, or a repeated item would be added again. With 10 adults
  // selected, 2 who have the award on that date and 1 whose list is full, the result is "Adults
  // Processed:  7 of 10" with one section of 2 names and one of 1.
  const bool written = CreditEachMember(results, record, [&](int, const CString& name) {
    if (Has(item, date))
      results.AddLine(RESULT_DUPLICATE, name);
    else if (Add(item, date))
      results.CountProcessed();
    else
      results.AddLine(RESULT_UNABLE, name);
    return true;
  });
  // A failed read or write has told the user and ended the walk.
  if (!written) return;
  ShowResults(results.Text(Adults() ? "Adults" : "Scouts"));
}

void CGroupCreditDlg::OnHelp() { ViewHelp(Adults() ? "08.01b" : "06.17"); }
