// The LDS unit dialogs: the numbers of the Troop, Team and Crew, and the unit
// a new scout is proposed by age.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/dlgtemplate.h"
#include "platform/headless.h"
#include "program/shared/lds_unit_numbers_dlg.h"
#include "program/records/dialogs/select_unit_dlg.h"
#include "program/records/dialogs/select_units_dlg.h"
#include "program/records/recharter_info.h"
#include "program/records/unit_info.h"
#include "tests/program/records/record_files/record_fixture.h"

namespace {

// The numbers dialog uses these ids for edit fields, while the dialog that proposes one unit uses
// the same ids for buttons that can be checked.
constexpr UINT IDC_TROOP = 3266, IDC_TEAM = 3215, IDC_CREW = 1423;

class UnitSelection : public RecordFileTest {
 protected:
  // Both records start out blank, and the recharter file has to exist before a test runs, because
  // StoredNumbers reads it from disk. The four-character test relies on this when it expects three
  // empty numbers.
  void SetUp() override {
    RecordFileTest::SetUp();
    UnitInfo.Reset();
    RecharterInfo.Reset();
    ASSERT_TRUE(RecharterInfo.Create());
  }
  // The clock is cleared here and not in the test, so a failed assertion cannot leave the fixed
  // date behind for later tests.
  void TearDown() override {
    ClearTestClock();
    RecordFileTest::TearDown();
  }
  // The three numbers as the file holds them (offsets 111, 116 and 121).
  std::vector<std::string> StoredNumbers() {
    std::string bytes = ReadBytes(JoinPath(active, "RecharterInfo.qv4"));
    std::vector<std::string> numbers;
    // Each number is read up to its zero byte. The offsets lie five apart, which leaves room for
    // four characters and that zero.
    for (size_t offset : {111u, 116u, 121u}) numbers.emplace_back(bytes.c_str() + offset);
    return numbers;
  }
};

// The three dialogs are closed with OK only.
TEST_F(UnitSelection, NoDialogHasACancelButton) {
  for (UINT id : {379u, 222u, 221u}) {
    const DialogTemplate* t = FindDialogTemplate(id);
    // A missing template ends the test here, before the pointer is used below.
    ASSERT_NE(t, nullptr) << id;
    EXPECT_EQ(t->Find(IDCANCEL), nullptr) << id;
    EXPECT_NE(t->Find(IDOK), nullptr) << id;
  }
}

TEST_F(UnitSelection, LdsNumbersLeftEmptyBecomeTheUnitsOwnAndTypedOnesAreTrimmed) {
  struct Case {
    const char* unit;
    const char* troop;
    const char* team;
    const char* crew;
    std::vector<std::string> stored;
  };
  const Case cases[] = {
      {"123", "", "", "", {"123", "123", "123"}},
      {"123", "", " 456 ", "789", {"123", "456", "789"}},
      // A unit number longer than an LDS number keeps its first four characters.
      {"12345", "", "", "7", {"1234", "1234", "7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    std::strcpy(UnitInfo.UnitNumber, c.unit);
    // Set again for each case, so the Troop field opens with 55 whatever the last case stored. In
    // the first case 55 is replaced by an empty text, and 123 is stored, not 55.
    std::strcpy(RecharterInfo.UnitNumber, "55");
    // The script must be registered before DoModal, which runs it while the dialog is open.
    ExpectDialog(CLDSUnitNumbersDlg::IDD, [&c](CHeadlessUser& user) {
      EXPECT_EQ(user.Caption(), CString("LDS Unit Numbers"));
      EXPECT_EQ(user.Text(IDC_TROOP), CString("55"));
      user.Type(IDC_TROOP, c.troop);
      user.Type(IDC_TEAM, c.team);
      user.Type(IDC_CREW, c.crew);
      user.Click(IDOK);
    });
    CLDSUnitNumbersDlg dialog(nullptr);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(StoredNumbers(), c.stored);
  }
}

TEST_F(UnitSelection, AnLdsNumberTakesFourCharacters) {
  ExpectDialog(CLDSUnitNumbersDlg::IDD, [](CHeadlessUser& user) {
    user.Type(IDC_CREW, "98765");
    EXPECT_EQ(user.Text(IDC_CREW), CString("9876"));
    // Escape ends the dialog with IDCANCEL even without a Cancel button, and the typed 9876 never
    // reaches the file.
    user.Escape();
  });
  CLDSUnitNumbersDlg dialog(nullptr);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(StoredNumbers(), (std::vector<std::string>{"", "", ""}));
}

TEST_F(UnitSelection, AScoutIsProposedTheUnitOfHisAge) {
  // A fixed day keeps the ages below from shifting with the real date.
  SetTestClock(CTime(2026, 6, 15, 12, 0, 0).GetTime());
  struct Case {
    const char* born;
    UINT proposed;
  };
  const Case cases[] = {
      {"20120616", IDC_TROOP},  // 13 years and 364 days
      {"20120615", IDC_TEAM},   // the 14th birthday
      {"20100616", IDC_TEAM},
      {"20100615", IDC_CREW},   // the 16th birthday
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.born);
    ExpectDialog(CSelectUnitDlg::IDD, [&c](CHeadlessUser& user) {
      EXPECT_EQ(user.Caption(), CString("Select Unit"));
      // Exactly one unit may be checked, so the other two are tested for 0.
      for (UINT id : {IDC_TROOP, IDC_TEAM, IDC_CREW}) EXPECT_EQ(user.Checked(id), id == c.proposed ? 1 : 0) << id;
      user.Click(IDOK);
    });
    CSelectUnitDlg dialog(c.born, nullptr);
    dialog.DoModal();
    EXPECT_EQ(dialog.m_Troop, c.proposed == IDC_TROOP);
    EXPECT_EQ(dialog.m_Team, c.proposed == IDC_TEAM);
    EXPECT_EQ(dialog.m_Crew, c.proposed == IDC_CREW);
  }
}

TEST_F(UnitSelection, AnAdultAcceptedUnchangedBelongsToAllThreeUnits) {
  ExpectDialog(CSelectUnitsDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), CString("Select Unit(s)"));
    user.Click(IDOK);
  });
  CSelectUnitsDlg dialog(nullptr);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  // The sum reaches 3 with each flag at 1, so all units start out selected and OK keeps them.
  EXPECT_EQ(dialog.m_Troop + dialog.m_Team + dialog.m_Crew, 3);
}

}  // namespace
