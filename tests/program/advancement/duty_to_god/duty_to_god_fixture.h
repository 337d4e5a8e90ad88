// One scout, "Able, Andy", with his DutyToGod and Advancement records built
// byte by byte, for the Duty To God sheet and its group credit. Today is
// 1 June 2026.
#pragma once
#include <string>
#include <vector>

#include "library/foundation/get_date_dlg.h"
#include "program/advancement/duty_to_god_dlg.h"
#include "tests/program/advancement/rank_dialog_fixture.h"

namespace duty_layout {
// DutyToGod record: ten 9-byte dates per certificate, then the check flags.
constexpr size_t kDates[3] = {4, 94, 184}, kFlags[3] = {276, 656, 1012};
// Advancement record: the special award list.
constexpr size_t kAwardPresented = 37096, kAwardName = 37496, kAwardDate = 40496, kAwards = 100;
constexpr size_t Date(int certificate, int entry) { return kDates[certificate] + 9 * static_cast<size_t>(entry); }
constexpr size_t Flag(int certificate, int number) { return kFlags[certificate] + 4 * static_cast<size_t>(number); }
}  // namespace duty_layout

namespace duty_ids {
constexpr UINT CATEGORY = CDutyToGodPage::IDC_CATEGORY, LIST = CDutyToGodPage::IDC_CHECKLIST,
               AWARD = CDutyToGodPage::IDC_AWARD, HINT = CDutyToGodPage::IDC_HINT,
               BIRTH = CDutyToGodPage::IDC_BIRTH_DATE, CERTIFICATE_DATE = CDutyToGodPage::IDC_FIRST_DATE + 9;
constexpr UINT DateField(int entry) { return CDutyToGodPage::IDC_FIRST_DATE + static_cast<UINT>(entry); }
}  // namespace duty_ids

class DutyToGodTest : public RankDialogTest {
 protected:
  void SetUp() override {
    RankDialogTest::SetUp();
    SetBirthDate("20130115");
  }
  RecordImage& Duty() { return Able().dutyToGod; }
  // Sets every date of the certificate (its own completion date too).
  void CompleteCertificate(int certificate, const char* date) {
    for (int entry = 0; entry < 10; ++entry) Duty().Text(duty_layout::Date(certificate, entry), date);
  }
  void AddAwardEntry(size_t entry, const char* name, const char* date) {
    Able().advancement.Text(duty_layout::kAwardName + 30 * entry, name).Text(duty_layout::kAwardDate + 9 * entry, date);
  }
  // Writes the scout and reads him as Individual Advancement does.
  void LoadScout() {
    Load();
    ASSERT_TRUE(DutyToGod.Read(Slot()));
  }
  static INT_PTR RunSheet(DialogScript script) {
    ExpectPropertySheet(std::move(script));
    CDutyToGodDlg sheet("Duty To God", nullptr, 0);
    return sheet.DoModal();
  }
  // Answers the date prompt with its proposal (OK) or cancels it.
  static void ExpectDatePrompt(const char* prompt, const char* proposed, bool ok) {
    ExpectDialog(CGetDate::IDD, [=](CHeadlessUser& user) {
      EXPECT_EQ(user.Text(CGetDate::IDC_PROMPT), prompt);
      EXPECT_EQ(user.Text(CGetDate::IDC_DATE), proposed);
      user.Click(ok ? IDOK : IDCANCEL);
    });
  }

  std::string DutyOnDisk() { return RecordOnDisk("DutyToGod.qv4", hub_layout::kDutyToGodBytes, Slot()); }
  std::string DateOnDisk(int certificate, int entry) {
    return TextIn(DutyOnDisk(), duty_layout::Date(certificate, entry));
  }
  int FlagOnDisk(int certificate, int number) { return IntIn(DutyOnDisk(), duty_layout::Flag(certificate, number)); }
  // "name date" of each used award entry on disk, in list order.
  std::vector<std::string> AwardsOnDisk() {
    const std::string record = Record();
    std::vector<std::string> awards;
    for (size_t i = 0; i < duty_layout::kAwards; ++i) {
      const char* name = record.c_str() + duty_layout::kAwardName + 30 * i;
      if (*name) awards.push_back(std::string(name) + " " + TextIn(record, duty_layout::kAwardDate + 9 * i));
    }
    return awards;
  }
};
