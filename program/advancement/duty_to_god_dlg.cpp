/*
 * Runs the three certificate pages as one sheet over the global DutyToGod and Advancement records.
 * The pages put their dates and ticks into DutyToGod; OK then derives award entries from the
 * certificate dates and writes both records. A certificate number from 0 to 2 selects the page,
 * the award name and the part of the record alike, so these orders must agree.
 */
#include "program/advancement/duty_to_god_dlg.h"

#include "library/foundation/get_date_dlg.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/records/command_guards.h"
#include "program/advancement/rules/rule_dates.h"
#include "program/records/advancement_records.h"
#include "program/records/db_access.h"
#include "program/records/member_groups.h"
#include "program/records/member_indexes.h"
#include "program/records/record_lists.h"
#include "program/records/scout_data.h"

IMPLEMENT_DYNAMIC(CDutyToGodDlg, CTabDialog)

namespace {

const char* const kCertificateAwards[DUTY_TO_GOD_CERTIFICATES] = {"Deacon Certificate", "Teacher Certificate",
                                                                   "Priest Certificate"};
constexpr char kDutyToGodAward[] = "Duty To God";
constexpr int kTeacherAge = 14, kPriestAge = 16;

bool HasAward(const char* name) { return HasListEntry(Advancement.AwardName, Advancement.AwardDate, name, ""); }

// A full award list keeps its entries; the records are written all the same.
void AddAward(const char* name, const CString& date) {
  AddListEntry(Advancement.AwardName, Advancement.AwardDate, Advancement.AwardPresented, name, date, 0);
}

int Scout() { return ScoutIndex.CurRec(); }

}  // namespace

CDutyToGodDlg::CDutyToGodDlg(const char* caption, CWnd* parent, UINT firstPage)
    : CTabDialog(caption, false, false, parent, firstPage) {
  // Adding the pages in certificate order lets a certificate number serve as the page index in
  // SetActivePage and ReturnToPage.
  for (int c = 0; c < DUTY_TO_GOD_CERTIFICATES; ++c) AddPage(Page(c));
}

CDutyToGodPage* CDutyToGodDlg::Page(int certificate) {
  CDutyToGodPage* pages[DUTY_TO_GOD_CERTIFICATES] = {&m_Deacon, &m_Teacher, &m_Priest};
  return pages[certificate];
}

BOOL CDutyToGodDlg::OnInitDialog() {
  AddButton(ConfirmDataChange(ACCESS_DUTY_TO_GOD, false) ? "OK" : "Locked", IDOK);
  AddButton("Cancel", IDCANCEL);
  AddButton("Help", IDC_TAB_HELP);
  for (int i = 0; i < SCOUT_AWARDS; ++i) {
    // Only the first 11 characters count, so a longer name with this beginning matches too. With
    // several matches the last one's date is shown.
    if (!SameText(FieldText(Advancement.AwardName[i]).Left(11), "duty to god")) continue;
    const CString shown = CDate8().Display(FieldText(Advancement.AwardDate[i]));
    // Set before the base class call below, so that the pages have the date when they are first
    // shown.
    for (int c = 0; c < DUTY_TO_GOD_CERTIFICATES; ++c) Page(c)->m_AwardDate = shown;
  }
  const BOOL result = CTabDialog::OnInitDialog();
  CString title;
  title.Format("Duty To God - %s", ScoutIndex.GetName(Scout(), false).GetString());
  SetWindowText(title);
  // A scout of 16 or more starts on the Priest page and one of 14 or 15 on the Teacher page; a
  // younger one stays on the page given to the constructor.
  const int age = AgeToday(FieldText(ScoutData.BirthDate));
  if (age >= kPriestAge)
    SetActivePage(PRIEST_CERTIFICATE);
  else if (age >= kTeacherAge)
    SetActivePage(TEACHER_CERTIFICATE);
  return result;
}

bool CDutyToGodDlg::OnOK() {
  for (int c = 0; c < DUTY_TO_GOD_CERTIFICATES; ++c) {
    // A page that refuses is brought to the front, and the sheet stays open with neither record
    // written.
    if (!Page(c)->SavePage()) {
      ReturnToPage(c);
      return false;
    }
  }
  // Both award steps change Advancement, so they must come before its Write.
  AddCertificateAwards();
  OfferDutyToGodAward();
  Advancement.Write(Scout());
  DutyToGod.Write(Scout());
  EndDialog(IDOK);
  return true;
}

void CDutyToGodDlg::AddCertificateAwards() {
  for (int c = 0; c < DUTY_TO_GOD_CERTIFICATES; ++c) {
    const CString date = FieldText(DutyToGodCertificateOf(DutyToGod, c).dates[DUTY_TO_GOD_CERTIFICATE_DATE]);
    if (!date.IsEmpty() && !HasAward(kCertificateAwards[c])) AddAward(kCertificateAwards[c], date);
  }
}

void CDutyToGodDlg::OfferDutyToGodAward() {
  if (HasAward(kDutyToGodAward)) return;
  char latest[9] = {};
  for (int c = 0; c < DUTY_TO_GOD_CERTIFICATES; ++c) {
    const char* date = DutyToGodCertificateOf(DutyToGod, c).dates[DUTY_TO_GOD_CERTIFICATE_DATE];
    // One certificate without a date ends the offer. With all three, say 20190504, 20210610 and
    // 20230101, the prompt proposes the latest, 20230101.
    if (!date[0]) return;
    KeepLatestDate(latest, date);
  }
  FormatMessageA("%s %s has completed the Duty To God Award", "Info", ScoutIndex.FirstName[Scout()],
                 ScoutIndex.LastName[Scout()]);
  CString date = latest;
  if (GetDate(date, kDutyToGodAward, "", true)) AddAward(kDutyToGodAward, date);
}

bool CDutyToGodDlg::OnCancel() {
  UpdateData(TRUE);
  bool changed = false;
  for (int c = 0; c < DUTY_TO_GOD_CERTIFICATES; ++c) {
    // Puts the ticks on display into the record, which also sets m_bChanged if one differs; the
    // test below relies on that.
    Page(c)->SaveChecks();
    changed = changed || Page(c)->m_bChanged;
  }
  if (changed) {
    // Saving takes the full OK path, so a page that fails its checks keeps the sheet open here
    // too.
    if (ConfirmDataChange(ACCESS_DUTY_TO_GOD, true)) return OnOK();
    // Ticks go straight into the global record while the user works, so dropping them means
    // reading the records again.
    Advancement.Read(Scout());
    DutyToGod.Read(Scout());
  }
  EndDialog(IDCANCEL);
  return true;
}

void CDutyToGodDlg::OnHelp() { ViewHelp("06.19"); }

void OpenDutyToGod() {
  CDutyToGodDlg sheet("Duty To God", nullptr, 0);
  sheet.DoModal();
}
