// What every group-credit test does at the dialog: select every row of a
// list and press Process, answering the "Results" box.
#pragma once
#include <initializer_list>
#include <string>

#include "program/advancement/group_credit_base.h"
#include "tests/program/advancement/awards_fixture.h"
#include "tests/support/test_support.h"

class GroupCreditFixture : public AwardsTest {
 protected:
  static void SelectAll(CHeadlessUser& user, UINT list = IDC_GC_MEMBERS) {
    const int rows = static_cast<int>(user.Items(list).size());
    for (int row = 0; row < rows; ++row) user.ToggleItem(list, row);
  }
  // Process, answering the boxes before the results, then the results box;
  // its text.
  static std::string Process(CHeadlessUser& user, std::initializer_list<int> answersBefore = {}) {
    ClearMessageBoxes();
    for (int answer : answersBefore) user.AnswerNextBox(answer);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    const auto boxes = MessageBoxPairs();
    return boxes.empty() ? std::string() : boxes.back().first;
  }
};
