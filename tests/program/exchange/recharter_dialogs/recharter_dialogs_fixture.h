// The charter file's small troop with its recharter record on disk and no
// selection made yet, for the council recharter dialogs; the dialogs'
// control ids and the boxes they show.
#pragma once
#include <string>
#include <vector>

#include "program/exchange/additional_enrollment_dlg.h"
#include "program/exchange/recharter_dlg.h"
#include "program/exchange/recharter_selection_dlg.h"
#include "tests/program/exchange/scoutnet_charter_file/charter_file_fixture.h"
#include "tests/support/test_support.h"

// Supplies the setup and the scripted-user helpers that dialog tests derive from. SetUp puts a
// recharter record on disk and leaves the same values in the global RecharterInfo, which tests
// then change and the dialogs work on. The Run helpers queue a script and open the dialog it plays
// in, while Mark, Entries and SelectEntries act on the selection's list from within such a script.
class RecharterDialogTest : public CharterFileTest {
 protected:
  using Recharter = CRecharterDlg;
  using Selection = CRecharterSelectionDlg;
  using Enrollment = CAdditionalEnrollmentDlg;
  enum { kExecutiveOfficer = 1, kCharteredOrgRep = 2, kCommitteeMember = 4, kScoutParent = 41 };

  void SetUp() override {
    CharterFileTest::SetUp();
    // The recharter dialog asks about a new expiry more than 15 months on.
    CopyText(RecharterInfo.NewExpireDate, "20270831");
    RecharterInfo.UnitTerm[0] = '\0';
    // The values are set aside before Create and put back after it, so what Write stores does not
    // depend on what Create leaves in memory.
    const RECHARTER_INFO kept = RecharterInfo;
    ASSERT_TRUE(RecharterInfo.Create());
    static_cast<RECHARTER_INFO&>(RecharterInfo) = kept;
    ASSERT_TRUE(RecharterInfo.Write());
  }

  static void RunRecharter(DialogScript script) {
    // Queued first because DoModal returns only once the dialog has ended.
    ExpectDialog(Recharter::IDD, std::move(script));
    Recharter dialog(nullptr);
    dialog.DoModal();
  }
  static int RunSelection(int mode, DialogScript script) {
    ExpectDialog(Selection::IDD, std::move(script));
    Selection dialog(mode, nullptr);
    return static_cast<int>(dialog.DoModal());
  }
  // Selects the list entries that begin with the texts, alone.
  static void SelectEntries(CHeadlessUser& user, const std::vector<std::string>& starts) {
    const std::vector<CString> items = user.Items(Selection::IDC_MEMBERS);
    bool first = true;
    for (size_t i = 0; i < items.size(); ++i) {
      for (const std::string& start : starts) {
        // With position 0, rfind can match only at the start of the entry, so this is a prefix
        // test.
        if (std::string(items[i]).rfind(start, 0) != 0) continue;
        // The first match is chosen and later ones are toggled onto it. The texts must not
        // overlap: an entry that begins with two of them is handled twice.
        if (first) user.ChooseIndex(Selection::IDC_MEMBERS, static_cast<int>(i));
        else user.ToggleItem(Selection::IDC_MEMBERS, static_cast<int>(i));
        first = false;
      }
    }
    EXPECT_FALSE(first) << "no entry begins with " << starts.front();
  }
  static void Mark(CHeadlessUser& user, const std::vector<std::string>& starts, UINT button) {
    SelectEntries(user, starts);
    user.Click(button);
  }
  static std::vector<std::string> Entries(CHeadlessUser& user) {
    std::vector<std::string> entries;
    for (const CString& item : user.Items(Selection::IDC_MEMBERS)) entries.emplace_back(item);
    return entries;
  }
  static void WriteScoutBoysLife(int scout, int value) {
    ASSERT_TRUE(ScoutData.Read(scout));
    ScoutData.BoysLife = value;
    ASSERT_TRUE(ScoutData.Write(scout));
  }
  static void WriteAdult(int adult, const std::vector<int>& positions) {
    ASSERT_TRUE(AdultData.Read(adult));
    // Slots beyond the given list are zeroed, so {4} leaves 4 in slot 0 and no older position
    // behind it.
    for (int slot = 0; slot < ADULT_POSITIONS; ++slot)
      AdultData.PositionCode[slot] = slot < static_cast<int>(positions.size()) ? positions[slot] : 0;
    ASSERT_TRUE(AdultData.Write(adult));
  }
};
