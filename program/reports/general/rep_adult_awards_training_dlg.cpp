/*
 * Lists the adults who have, or still need, one award or training course, and runs the dialog that
 * chooses which. BuildAdultAwardsTraining walks the adult index, reads each adult who passes
 * AdultFilter into the shared AdultData, and lets Qualifies decide before AddAdult prints from
 * that same record. For the needing types it also marks the adults in listed. After OK has shown a
 * report of a needed course, the dialog can use those marks to send mail or print labels.
 */
#include "program/reports/general/rep_adult_awards_training_dlg.h"

#include <algorithm>
#include <cstring>
#include <cstddef>
#include <iterator>

#include "library/foundation/date8.h"
#include "library/foundation/messages.h"
#include "library/reporting/page_composition.h"
#include "program/records/adult_data.h"
#include "program/records/member_filters.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"
#include "program/reports/general/adult_courses.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/general/rep_adult_labels_dlg.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"
#include "program/reports/report_viewer_call.h"

namespace {

constexpr int IDC_HAVING_AWARD = 1728, IDC_HAVING_COURSE = 3246, IDC_NEEDING_AWARD = 1168,
              IDC_NEEDING_COURSE = 3247, IDC_ITEMS = 1962, IDC_SORT_BY_CODE = 3461, IDC_OTHER = 2161,
              IDC_CREDITED_AFTER = 1421, IDC_CREDITED_ON = 1422, IDC_CREDITED = 1420, IDC_RETRAINING = 2488,
              IDC_CUT_OFF = 3248, IDC_CONTACT = 1378, IDC_EMAIL = 1379, IDC_LABELS = 1380, IDC_ADULTS = 1508,
              IDC_DOUBLE_SPACE = 1533;
constexpr int kAdultLeadersItem = 1;
constexpr int kOtherChars = 19;
// Indexed by choices.type, which is also the order of the radio buttons. Tests such as type <=
// ADULT_HAVING_COURSE rely on the two having types coming before the two needing types.
constexpr const char* kTypeWords[] = {"Having Award", "Having Training Course", "Needing Award",
                                      "Needing Training Course"};
constexpr const char* kTempGroup = "TempAdultNeedingTraining";

bool SameText(const char* field, size_t size, const CString& key) {
  return FieldText(field, size).CompareNoCase(key) == 0;
}

// Whether the loaded adult is listed; the latest date and whether that
// completion has expired, as the report prints them.
bool Qualifies(const ADULT_AWARDS_CHOICES& choices, const CString& key, CString& latest, bool& expired) {
  bool found = false;
  if (choices.type == ADULT_HAVING_AWARD || choices.type == ADULT_NEEDING_AWARD) {
    for (int i = 0; i < ADULT_AWARDS; ++i) {
      if (!SameText(AdultData.AwardName[i], sizeof AdultData.AwardName[i], key)) continue;
      found = true;
      // The same award may be entered more than once, so the loop runs on to the end to find the
      // latest date. Dates are compared as text here and below, which relies on a stored form
      // whose text order is date order.
      latest = std::max(latest, FieldText(AdultData.AwardDate[i]));
    }
    return choices.type == ADULT_HAVING_AWARD ? found : !found;
  }
  for (int i = 0; i < ADULT_TRAINING; ++i) {
    if (!SameText(AdultData.TrainingCode[i], sizeof AdultData.TrainingCode[i], key)) continue;
    const CString date = FieldText(AdultData.TrainingDate[i]);
    // For a needed course any completion counts as found, whatever its date; the date matters only
    // when retraining is asked for.
    if (choices.type == ADULT_NEEDING_COURSE) {
      found = true;
      if (choices.retraining) latest = std::max(latest, date);
      continue;
    }
    // Reached only for ADULT_HAVING_COURSE. CREDITED_ON wants the same date, while the other rule
    // also takes the credited date itself. An empty credited date sorts before all others, so it
    // sets no limit.
    const int order = std::strcmp(date, choices.credited);
    const bool qualifies = choices.dateRule == CREDITED_ON ? order == 0 : order >= 0;
    if (!qualifies) continue;
    found = true;
    // The expired flag belongs to the latest completion, so an older expired one does not mark an
    // adult who has since renewed. A completion without a date still counts as found but leaves
    // latest empty.
    if (date > latest) {
      latest = date;
      expired = TrainingExpired(FieldText(AdultData.TrainingCode[i]), date);
    }
  }
  if (choices.type == ADULT_HAVING_COURSE) return found;
  // Lists adults with no completion at all and, with retraining, those whose latest one is before
  // the cut-off. One completion before and one after it leave latest at the later date, so that
  // adult is left out; a completion on the cut-off date itself also suffices.
  return !found || (choices.retraining && latest < choices.cutOff);
}

void SetHeads(const ADULT_AWARDS_CHOICES& choices) {
  const bool award = choices.type == ADULT_HAVING_AWARD || choices.type == ADULT_NEEDING_AWARD;
  // The date column is dropped for a needed award or course without retraining, where latest stays
  // empty for the adults listed.
  if (choices.type <= ADULT_HAVING_COURSE || choices.retraining)
    SetColumnHeads({{"Name", 30}, {"Phone Number", 18}, {"Leadership Posn(s)", 20}, {"Joined Unit", 20012},
                    {award ? "Earned" : "Completed", 20010}});
  else
    SetColumnHeads({{"Name", 30}, {"Phone Number", 18}, {"Leadership Posn(s)", 20}, {"Joined Unit", 20012}});
}

void AddAdult(const ADULT_AWARDS_CHOICES& choices, int slot, const CString& latest, bool expired) {
  const bool having = choices.type <= ADULT_HAVING_COURSE;
  // Holds the first line, with position 0, and at most ADULT_POSITIONS - 1 lines for the others.
  CReportBlock block(ADULT_POSITIONS + 1);
  CDate8 date;
  CString line;
  line.Format("%s\t%s\t%s\t%s\t%s%s", AdultIndex.GetName(slot, true).GetString(),
              PhoneFields(AdultData.Phone[0], false, Preferences.HiddenFields.HidePhones).GetString(),
              FieldText(AdultData.PositionTitle[0]).GetString(),
              date.Display(FieldText(AdultData.JoinedDate), false, 0).GetString(),
              date.Display(latest, false, 0).GetString(), having && expired ? "#" : "");
  // The phone number takes two fields, 3 + 15 = 18 wide, to match its heading. Together with the
  // name that makes 48, the width the further position lines skip to put their text under the
  // third column.
  block.Add(line, {30, 3, 15, 20, 20012, 20010});
  for (int i = 1; i < ADULT_POSITIONS; ++i) {
    const CString position = FieldText(AdultData.PositionTitle[i]);
    if (position.IsEmpty()) continue;
    // The needing types also show the date of each further position, in the column that holds the
    // joining date on the first line.
    if (having)
      block.Add("\t" + position, {48, 20});
    else
      block.Add("\t" + position + "\t" + date.Display(FieldText(AdultData.PositionDate[i]), false, 0),
                {48, 20, 20012});
  }
  block.Print(choices.doubleSpace != 0);
}

}  // namespace

// The marks in listed are indexed by adult slot, not by place in the list. They are cleared once
// the report has begun; if BeginReport fails they stay as they were.
bool BuildAdultAwardsTraining(const ADULT_AWARDS_CHOICES& choices, unsigned char (&listed)[ADULT_SLOTS]) {
  if (!BeginReport(true, 0, 0)) return false;
  std::fill(std::begin(listed), std::end(listed), 0);
  CString title;
  title.Format("Adults %s", kTypeWords[std::clamp(choices.type, 0, 3)]);
  CopyText(Header.Title, title);
  Header.TitleFont = 0;
  CString subtitle = choices.item;
  if (choices.retraining)
    subtitle.Format("%s (includes training before %s)", choices.item.GetString(),
                    CDate8().Display(choices.cutOff, false, 0).GetString());
  CopyText(Header.Subtitle, subtitle);
  SetHeads(choices);
  // A course item combines code and name, so the code is taken out to compare with the stored
  // TrainingCode. Awards are compared by their whole text.
  const CString key = (choices.type == ADULT_HAVING_COURSE || choices.type == ADULT_NEEDING_COURSE) ? CUserList::ParseTrainingCode(choices.item) : choices.item;
  StartPage(0, true);
  // Order is read from 1 up to and including Listed(), and yields the slot to load.
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int slot = AdultIndex.Order[p];
    if (!AdultFilter.Passes(slot, false)) continue;
    // A failed read ends the list, and the report is finished with the adults added so far.
    if (!AdultData.Read(slot)) break;
    CString latest;
    bool expired = false;
    if (!Qualifies(choices, key, latest, expired)) continue;
    AddAdult(choices, slot, latest, expired);
    if (choices.type >= ADULT_NEEDING_AWARD) listed[slot] = 1;
  }
  // Depends on whether the user list has a course that expires, not on whether a # was printed.
  if (UserList.AnyTrainingExpires()) CopyText(Report.Legend, kExpiredCourseLegend);
  return FinishReport();
}

BEGIN_MESSAGE_MAP(CRepAdultAwardsTraining, CReportDialog)
  ON_BN_CLICKED(IDC_HAVING_AWARD, OnTypeChosen)
  ON_BN_CLICKED(IDC_HAVING_COURSE, OnTypeChosen)
  ON_BN_CLICKED(IDC_NEEDING_AWARD, OnTypeChosen)
  ON_BN_CLICKED(IDC_NEEDING_COURSE, OnTypeChosen)
  ON_BN_CLICKED(IDC_SORT_BY_CODE, OnSortByCode)
  ON_LBN_SELCHANGE(IDC_ITEMS, OnItemChosen)
  ON_EN_CHANGE(IDC_OTHER, OnOtherTyped)
  ON_BN_CLICKED(IDC_RETRAINING, OnRetraining)
  ON_BN_CLICKED(IDC_CONTACT, OnContact)
END_MESSAGE_MAP()

CRepAdultAwardsTraining::CRepAdultAwardsTraining(CWnd* parent) : CReportDialog(IDD, parent, "12.02c") {
  Remember(offsetof(PREFERENCES, AdultAwardsTraining.DoubleSpace), m_choices.doubleSpace, 0, 1);
  AttachDate(IDC_CREDITED, m_choices.credited);
  AttachDate(IDC_CUT_OFF, m_choices.cutOff);
}

void CRepAdultAwardsTraining::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_HAVING_AWARD, m_choices.type);
  DDX_Text(pDX, IDC_OTHER, m_other);
  DDV_MaxChars(pDX, m_other, kOtherChars);
  DDX_Radio(pDX, IDC_CREDITED_AFTER, m_choices.dateRule);
  DDX_Check(pDX, IDC_RETRAINING, m_retraining);
  DDX_Check(pDX, IDC_CONTACT, m_contact);
  DDX_Radio(pDX, IDC_EMAIL, m_contactBy);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_choices.doubleSpace);
}

BOOL CRepAdultAwardsTraining::OnInitDialog() {
  CReportDialog::OnInitDialog();
  static_cast<CEdit*>(GetDlgItem(IDC_OTHER))->LimitText(kOtherChars);
  SetupMemberCombo(IDC_ADULTS, MEMBERS_ADULTS, kAdultLeadersItem);
  FillItems();
  ApplyEnableRules();
  return TRUE;
}

CListBox& CRepAdultAwardsTraining::ItemList() { return *static_cast<CListBox*>(GetDlgItem(IDC_ITEMS)); }

CString CRepAdultAwardsTraining::ItemText() {
  // Typed text wins over the list. With neither, the result is empty.
  if (!m_other.IsEmpty()) return m_other;
  CString text;
  if (ItemList().GetCurSel() >= 0) ItemList().GetText(ItemList().GetCurSel(), text);
  return text;
}

void CRepAdultAwardsTraining::FillItems() {
  // Expects m_choices.type to be current. The refill empties the list first, so a selection does
  // not survive it.
  const bool courses = IsCourse(m_choices.type);
  GetDlgItem(IDC_SORT_BY_CODE)->ShowWindow(courses ? SW_SHOW : SW_HIDE);
  const bool codeFirst = IsDlgButtonChecked(IDC_SORT_BY_CODE) == BST_CHECKED;
  CListBox& list = ItemList();
  list.ResetContent();
  if (courses) {
    for (int course = 0; course < TRAINING_COURSES; ++course)
      if (UserList.TrainingName[course][0])
        list.SetItemData(list.AddString(UserList.GetTrainingNameAt(course, true, codeFirst)),
                         static_cast<DWORD_PTR>(course));
  } else {
    for (const auto& award : UserList.AdultAward)
      if (award[0]) list.AddString(FieldText(award));
  }
}

void CRepAdultAwardsTraining::OnTypeChosen() {
  // Kept before the exchange overwrites it. Going from Having Award to Needing Award leaves the
  // list and its selection alone; going from an award to a course refills it.
  const int previous = m_choices.type;
  UpdateData(TRUE);
  if (IsCourse(previous) != IsCourse(m_choices.type)) FillItems();
  if (m_choices.type == ADULT_HAVING_COURSE) {
    m_choices.dateRule = CREDITED_AFTER;
  } else {
    // -1 leaves both date rule buttons unchecked, as the rule applies to ADULT_HAVING_COURSE
    // alone.
    m_choices.dateRule = -1;
    m_choices.credited.Empty();
  }
  // Disabling the controls would not clear them, so the options of a needed course are reset here
  // before they are greyed.
  if (m_choices.type != ADULT_NEEDING_COURSE) {
    m_retraining = m_contact = 0;
    m_contactBy = -1;
    m_choices.cutOff.Empty();
  }
  UpdateData(FALSE);
  ApplyEnableRules();
}

void CRepAdultAwardsTraining::OnSortByCode() { FillItems(); }

void CRepAdultAwardsTraining::OnItemChosen() {
  // Reads the other controls first, so that writing back the emptied text does not undo edits in
  // them.
  UpdateData(TRUE);
  m_other.Empty();
  UpdateData(FALSE);
  SetDefaultCutOff();
}

// Only a change of the text moves the list: the dialog's own refills of the
// edit leave the chosen item alone.
void CRepAdultAwardsTraining::OnOtherTyped() {
  CString other;
  GetDlgItemText(IDC_OTHER, other);
  if (other == m_otherShown) return;
  // Typed text and a list selection exclude each other; clearing the text goes back to the first
  // item. SetCurSel sends no selection message, so OnItemChosen does not run from here.
  if (!other.IsEmpty())
    ItemList().SetCurSel(-1);
  else if (ItemList().GetCount() > 0)
    ItemList().SetCurSel(0);
  m_otherShown = other;
}

void CRepAdultAwardsTraining::OnRetraining() {
  UpdateData(TRUE);
  if (!m_retraining) m_choices.cutOff.Empty();
  UpdateData(FALSE);
  SetDefaultCutOff();
  ApplyEnableRules();
}

void CRepAdultAwardsTraining::OnContact() {
  UpdateData(TRUE);
  // 0 is the e-mail button, the first of its group; -1 leaves the group without a choice.
  m_contactBy = m_contact ? 0 : -1;
  UpdateData(FALSE);
  ApplyEnableRules();
}

// A course that runs out gives the date its completions must be after.
void CRepAdultAwardsTraining::SetDefaultCutOff() {
  if (m_choices.type != ADULT_NEEDING_COURSE || !m_retraining) return;
  const CString expiry = UserList.GetTrainingExpiryDate(CUserList::ParseTrainingCode(ItemText()));
  // A course without an expiry date leaves the cut-off as it stands.
  if (expiry.IsEmpty()) return;
  UpdateData(TRUE);
  m_choices.cutOff = expiry;
  UpdateData(FALSE);
}

void CRepAdultAwardsTraining::ApplyEnableRules() {
  const bool havingCourse = m_choices.type == ADULT_HAVING_COURSE, needingCourse = m_choices.type == ADULT_NEEDING_COURSE;
  for (int id : {IDC_CREDITED_AFTER, IDC_CREDITED_ON, IDC_CREDITED}) GetDlgItem(id)->EnableWindow(havingCourse);
  GetDlgItem(IDC_RETRAINING)->EnableWindow(needingCourse);
  GetDlgItem(IDC_CONTACT)->EnableWindow(needingCourse);
  GetDlgItem(IDC_CUT_OFF)->EnableWindow(needingCourse && m_retraining);
  GetDlgItem(IDC_EMAIL)->EnableWindow(needingCourse && m_contact);
  GetDlgItem(IDC_LABELS)->EnableWindow(needingCourse && m_contact);
}

bool CRepAdultAwardsTraining::CheckSelection() {
  // Surrounding blanks would defeat the comparison with the stored names and codes, so the trimmed
  // text is kept and shown.
  m_other.Trim();
  SetDlgItemText(IDC_OTHER, m_other);
  if (!m_other.IsEmpty()) return true;
  return !NoneSelected(IsCourse(m_choices.type) ? "Training Course" : "Award", ItemList());
}

bool CRepAdultAwardsTraining::ValidateChoices() {
  const auto required = [this](int id, const CString& value) {
    if (!value.IsEmpty()) return true;
    MissingField("Date", false);
    GetDlgItem(id)->SetFocus();
    return false;
  };
  // The exact-date rule cannot work without a date, but the after rule may leave it blank, which
  // Qualifies takes as no limit.
  if (m_choices.dateRule == CREDITED_ON && !required(IDC_CREDITED, m_choices.credited)) return false;
  return !(m_choices.type == ADULT_NEEDING_COURSE && m_retraining && !required(IDC_CUT_OFF, m_choices.cutOff));
}

bool CRepAdultAwardsTraining::BuildReport() {
  m_choices.item = ItemText();
  // The builder tests retraining without looking at the type in places, so the flag is set only
  // for a needed course.
  m_choices.retraining = m_choices.type == ADULT_NEEDING_COURSE && m_retraining;
  return BuildAdultAwardsTraining(m_choices, m_listed);
}

void CRepAdultAwardsTraining::OnOK() {
  // Cleared first, so that a value left from an earlier OK cannot start Contact.
  m_shown = false;
  CReportDialog::OnOK();
  if (m_shown && m_contact && m_choices.type == ADULT_NEEDING_COURSE) Contact();
}

// Exactly the listed adults pass the adult filter while the contact dialog
// runs; the user's filter comes back however it ends.
void CRepAdultAwardsTraining::Contact() {
  const CAdultFilter kept = AdultFilter;
  // The reset comes before the fields are set, so that the marks in m_listed are laid over a fresh
  // filter.
  AdultFilter.Reset(false);
  AdultFilter.Active = 1;
  CopyText(AdultFilter.GroupNames, kTempGroup);
  std::copy(std::begin(m_listed), std::end(m_listed), AdultFilter.Member);
  if (m_contactBy == 0) {
    CString subject;
    subject.Format("BSA Training - %s", m_choices.item.GetString());
    ReportMailCalls().mailFilteredAdults(subject, this);
  } else {
    CRepAdultLabels labels(this, true);
    labels.DoModal();
  }
  // Both ways of contact must be done with the filter by now, since this puts the user's own back.
  AdultFilter = kept;
}
