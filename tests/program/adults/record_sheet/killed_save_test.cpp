// An adult's save killed at every disk step: the adult, the index, the unit
// record and the linked contact are all old or all new after the recovery.
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "tests/program/adults/adults_fixture.h"
#include "tests/program/records/killed_saves.h"

namespace {

class KilledAdultSave : public AdultsTest {
protected:
  // Adult 0, linked to contact 0.
  void SetUp() override {
    AdultsTest::SetUp();
    PutAdult(Person("Robert", "Baden", true).Int(908, 0), 0, "Baden", "Robert");
    RecordImage poc = POC();
    Name(poc, kPOCName, "Robert", "Baden", "Robert");
    poc.Text(kPOCCity, "Oldtown").Int(1608, 0);
    PutPOC(poc, 0, "Baden", "Robert");
  }
};

TEST_F(KilledAdultSave, AKillAtEveryDiskStepLeavesEveryFileOldOrEveryFileNew) {
  killed_saves::ExpectOldOrNewAfterEveryKill(
      active,
      [] {
        RunSheet(ADULT_EDIT, 0, [](CHeadlessUser& user) {
          user.Type(IDC_ADULT_CITY, "Newtown");
          user.AnswerNextBox(IDNO);  // no missing data to enter
          user.Click(IDOK);
        });
      },
      8);
}

}  // namespace
