// The save of an award dialog is one transaction: a failing disk keeps the
// old files, the records in memory and the dialog open with what was typed;
// a kill at any disk step leaves the award and the scout index both old or
// both new.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "program/advancement/sea_scout_apprentice_dlg.h"
#include "program/advancement/varsity_letter_dlg.h"
#include "program/advancement/venturing_bronze_arts_dlg.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "tests/program/advancement/award_dialog_fixture.h"
#include "tests/program/records/killed_saves.h"
#include "tests/support/test_support.h"

namespace {

using namespace award_ids;
using namespace award_layout;

// Row 1 typed, then OK with the journal's write (the second disk step) failing;
// the dialog must stay open with the date, and Cancel without saving leaves.
void TypeAndFailOk(CHeadlessUser& user) {
  user.Type(Date(1), "3/2/26");
  user.AnswerNextBox(IDOK);  // the failure
  // The second change on the disk (the journal's contents) fails.
  sabotage::FailingAt(2, [&] {
    user.Click(IDOK);
    return true;
  });
  EXPECT_FALSE(user.Ended());
  EXPECT_EQ(user.Text(Date(1)), "03/02/26");
  user.AnswerNextBox(IDNO);  // Save changes?
  user.Click(IDCANCEL);
  EXPECT_TRUE(user.Ended());
}

class AwardSaveTest : public AwardDialogTest {};

TEST_F(AwardSaveTest, AFailedDiskKeepsTheOldFilesTheRecordsInMemoryAndTheDialogOpen) {
  struct CASE {
    const char* name;
    int (*run)(DialogScript);
  };
  const CASE cases[] = {
      {"Sea Scout", AwardDialogTest::Run<CSeaScoutApprenticeDlg>},
      {"Varsity", AwardDialogTest::Run<CVarsityLetterDlg>},
      {"Venturing", AwardDialogTest::Run<CVenturingBronzeArtsDlg>},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    const auto before = killed_saves::Read(active);
    std::vector<char> index(sizeof ScoutIndex);
    std::memcpy(index.data(), &ScoutIndex, sizeof ScoutIndex);
    c.run(TypeAndFailOk);
    const auto boxes = MessageBoxLines();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].find("Nothing has been saved."), std::string::npos) << boxes[0];
    EXPECT_EQ(killed_saves::Read(active), before);
    EXPECT_EQ(std::memcmp(index.data(), &ScoutIndex, sizeof ScoutIndex), 0);
    RecordedMessageBoxes().clear();
  }
  // Cancel read every award back from its file.
  const CAdvancementDefinitions& d = AdvancementDefinitions();
  EXPECT_STREQ(SeaScout.RequirementDate[d.SeaScoutFirstReq[1]], "");
  EXPECT_STREQ(Varsity.RequirementDate[d.VarsityFirstReq[VARSITY_LETTER]], "");
  EXPECT_STREQ(Venture.RequirementDate[d.VentureFirstReq[VENTURING_ARTS]], "");
}

TEST_F(AwardSaveTest, AKilledVenturingSaveLeavesTheAwardAndTheIndexBothOldOrBothNew) {
  Load();
  killed_saves::ExpectOldOrNewAfterEveryKill(
      active,
      [] {
        AwardDialogTest::Run<CVenturingBronzeArtsDlg>([](CHeadlessUser& user) {
          user.Type(Date(1), "3/2/26");
          user.Click(IDOK);
        });
      },
      8);
}

}  // namespace
