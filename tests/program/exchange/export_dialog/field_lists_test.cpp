// The two field lists: Add, Remove and the moves as a table of the items and
// selection before and after; Add All without the spacer; the repeating
// field kept last; and what the record type shows around the lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/msgbox.h"
#include "tests/program/exchange/export_dialog/export_dialog_fixture.h"

namespace {

using FieldNames = std::vector<std::string>;
using Indexes = std::vector<int>;

// Drives the export dialog through a headless user and compares what its lists, buttons and note
// show afterwards with expected values. A test hands Run a function that works the controls;
// inside it a record type is chosen first, as the fields on offer come from it, then fields are
// added, selected and moved. An answer to a message box is queued before the click that opens the
// box, and the texts shown are compared after Run has returned. SelectOnly brings a list to a
// known selection, since adding fields leaves a selection of its own behind.
class FieldLists : public ExportDialogTest {
 protected:
  // Selects exactly these items of a list, as clicks and Ctrl-clicks do.
  static void SelectOnly(CHeadlessUser& user, UINT id, const Indexes& items) {
    // Toggling what is selected now clears the list, so the second loop starts from nothing. An
    // empty items therefore just clears the selection. An index given twice would be toggled on
    // and off again, so the indexes must differ.
    for (int i : Selected(user, id)) user.ToggleItem(id, i);
    for (int i : items) user.ToggleItem(id, i);
  }
};

// Each row opens the dialog anew, builds the list from before, sets both selections, clicks one
// button and compares the list and its selection. Selected items that move up gather into one
// block: with items 1 and 3 of four selected, they land at 0 and 1, so the lower one passes two
// others. Items already at the edge stay there and stay selected.
TEST_F(FieldLists, ListOperationsMoveItemsAndSelection) {
  const UINT kAdd = Dlg::IDC_ADD, kRemove = Dlg::IDC_REMOVE, kUp = Dlg::IDC_MOVE_UP, kDown = Dlg::IDC_MOVE_DOWN;
  const struct {
    const char* what;
    FieldNames before;
    // Indexes into before, set after the fields were added. For Add they mark the insertion point:
    // with item 0 selected, Suffix and Nickname go in at 1 and 2, and with none selected they go
    // to the end.
    Indexes selected;
    UINT button;
    // The order given here does not matter: Nickname and Suffix are picked in that order, yet
    // arrive as Suffix, Nickname, the order of the available list. It is empty for the other
    // buttons.
    FieldNames adding;  // available fields selected for Add
    FieldNames after;
    // Add leaves just the last added item selected. Remove selects the item that moved into the
    // gap, or the new last item if the end was removed: taking item 2 of three leaves 1 selected.
    // An emptied list has no selection.
    Indexes selectedAfter;
  } cases[] = {
      {"first and third up", {"Last Name", "First Name", "Middle Name"}, {0, 2}, kUp, {},
       {"Last Name", "Middle Name", "First Name"}, {0, 1}},
      {"two up gather", {"Last Name", "First Name", "Middle Name", "Suffix"}, {1, 3}, kUp, {},
       {"First Name", "Suffix", "Last Name", "Middle Name"}, {0, 1}},
      {"top stays", {"Last Name", "First Name"}, {0}, kUp, {}, {"Last Name", "First Name"}, {0}},
      {"first and third down", {"Last Name", "First Name", "Middle Name"}, {0, 2}, kDown, {},
       {"First Name", "Last Name", "Middle Name"}, {1, 2}},
      {"one down", {"Last Name", "First Name", "Middle Name", "Suffix"}, {1}, kDown, {},
       {"Last Name", "Middle Name", "First Name", "Suffix"}, {2}},
      {"bottom stays", {"Last Name", "First Name"}, {1}, kDown, {}, {"Last Name", "First Name"}, {1}},
      {"remove middle", {"Last Name", "First Name", "Middle Name"}, {1}, kRemove, {},
       {"Last Name", "Middle Name"}, {1}},
      {"remove last", {"Last Name", "First Name", "Middle Name"}, {2}, kRemove, {}, {"Last Name", "First Name"}, {1}},
      {"remove two", {"Last Name", "First Name", "Middle Name"}, {0, 1}, kRemove, {}, {"Middle Name"}, {0}},
      {"remove all chosen", {"Last Name"}, {0}, kRemove, {}, {}, {}},
      {"add after the selection", {"Last Name", "Middle Name"}, {0}, kAdd, {"Suffix", "Nickname"},
       {"Last Name", "Suffix", "Nickname", "Middle Name"}, {2}},
      {"add at the end", {"Last Name"}, {}, kAdd, {"Nickname", "Suffix"}, {"Last Name", "Suffix", "Nickname"}, {2}},
      {"spacer twice", {"Last Name", "Empty Field"}, {}, kAdd, {"Empty Field"},
       {"Last Name", "Empty Field", "Empty Field"}, {2}},
  };
  for (const auto& c : cases) {
    // Names the row in a failure message, as all rows share the same checks.
    SCOPED_TRACE(c.what);
    Run([&c](CHeadlessUser& user) {
      user.Choose(Dlg::IDC_AREA, "Scout Data");
      AddFields(user, c.before);
      SelectOnly(user, Dlg::IDC_EXPORT_FIELDS, c.selected);
      // Clears what AddFields may have left selected among the available fields; the click on Add
      // would otherwise take it along with the fields of the row.
      SelectOnly(user, Dlg::IDC_AVAILABLE, {});
      Pick(user, Dlg::IDC_AVAILABLE, c.adding);
      user.Click(c.button);
      EXPECT_EQ(Names(user, Dlg::IDC_EXPORT_FIELDS), c.after);
      EXPECT_EQ(Selected(user, Dlg::IDC_EXPORT_FIELDS), c.selectedAfter);
      // Every field is in exactly one list, but the spacer, which stays offered.
      const FieldNames available = Names(user, Dlg::IDC_AVAILABLE);
      // The spacer can be chosen repeatedly without leaving the available list, so its copies must
      // be taken out of the sum. In "spacer twice" the chosen list has 3 entries, 2 of them
      // spacers, and the available list lacks just Last Name: (total - 1) + 3 - 2 gives the total
      // again.
      const auto spacers = static_cast<size_t>(std::count(c.after.begin(), c.after.end(), "Empty Field"));
      EXPECT_EQ(available.size() + c.after.size() - spacers, ExportLayoutFields(EXPORT_SCOUTS, 0).size());
      EXPECT_EQ(std::count(available.begin(), available.end(), "Empty Field"), 1);
      for (const std::string& name : c.after)
        if (name != "Empty Field") {
          EXPECT_EQ(std::count(available.begin(), available.end(), name), 0) << name;
        }
      // Remove follows the contents of the list, not its selection. The row "remove all chosen" is
      // the one that ends with an empty list and a disabled button.
      EXPECT_EQ(user.IsEnabled(Dlg::IDC_REMOVE), !c.after.empty());
    });
  }
  // Checked after all rows, so moving up from the top or down from the bottom must be silent too.
  EXPECT_TRUE(MessageBoxLines().empty());
}

// Add and Add All are enabled as soon as fields are on offer, so a click on Add without a
// selection has to be answered by a message. The same holds for Remove and the moves once the
// export list has an entry.
TEST_F(FieldLists, NothingSelectedIsSaid) {
  Run([](CHeadlessUser& user) {
    user.Choose(Dlg::IDC_AREA, "Adult Data");
    for (UINT button : {Dlg::IDC_ADD, Dlg::IDC_ADD_ALL}) {
      EXPECT_TRUE(user.IsEnabled(button));
      EXPECT_FALSE(user.IsEnabled(Dlg::IDC_REMOVE));
    }
    user.AnswerNextBox(IDOK);
    user.Click(Dlg::IDC_ADD);
    AddFields(user, {"Last Name"});
    // The field just added is left selected, so without this line the three buttons would act on
    // it instead of complaining.
    SelectOnly(user, Dlg::IDC_EXPORT_FIELDS, {});
    // Each button opens a box of its own, so an answer is queued for each pass of the loop.
    for (UINT button : {Dlg::IDC_REMOVE, Dlg::IDC_MOVE_UP, Dlg::IDC_MOVE_DOWN}) {
      user.AnswerNextBox(IDOK);
      user.Click(button);
    }
    user.DoubleClickItem(Dlg::IDC_EXPORT_FIELDS, 0);  // a double-click removes
    EXPECT_TRUE(Items(user, Dlg::IDC_EXPORT_FIELDS).empty());
    // The index is counted in the available list as it stands after Last Name has gone back to it.
    user.DoubleClickItem(Dlg::IDC_AVAILABLE, 1);  // and adds
    EXPECT_EQ(Names(user, Dlg::IDC_EXPORT_FIELDS), FieldNames{"First Name"});
  });
  // One line from Add and three from the loop, in the order of the clicks; the double-clicks add
  // none.
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: No Available Field selected.",
                                                         "Info: No Export Field selected.",
                                                         "Info: No Export Field selected.",
                                                         "Info: No Export Field selected."}));
}

// In the Activities layout the spacer is number 15 and Location is 13, so the expected order shows
// that Add All appends to what was chosen, without sorting it in.
TEST_F(FieldLists, AddAllLeavesTheSpacerAndRemoveAllTakesEverythingBack) {
  Run([](CHeadlessUser& user) {
    user.Choose(Dlg::IDC_AREA, "Activities");
    AddFields(user, {"Empty Field", "Location"});
    user.Click(Dlg::IDC_ADD_ALL);
    // The chosen spacer keeps its place; the others follow in number order.
    EXPECT_EQ(Numbers(user, Dlg::IDC_EXPORT_FIELDS),
              (std::vector<int>{15, 13, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14}));
    EXPECT_EQ(Names(user, Dlg::IDC_AVAILABLE), FieldNames{"Empty Field"});
    user.Click(Dlg::IDC_ADD_ALL);  // only the spacer is left: nothing to add
    EXPECT_EQ(Numbers(user, Dlg::IDC_EXPORT_FIELDS).size(), 15u);
    user.Click(Dlg::IDC_REMOVE_ALL);
    EXPECT_TRUE(Items(user, Dlg::IDC_EXPORT_FIELDS).empty());
    // Fourteen fields come back and join the spacer that never left. The chosen spacer is dropped,
    // not returned as a second one, so the count is 15 and not 16.
    EXPECT_EQ(Numbers(user, Dlg::IDC_AVAILABLE).size(), 15u);
  });
  EXPECT_TRUE(MessageBoxLines().empty());
}

TEST_F(FieldLists, TheRepeatingFieldIsKeptLast) {
  const struct {
    const char* area;
    const char* repeating;
    const char* note;
    // The text as MessageBoxLines gives it, with the kind of box in front of the message.
    const char* message;
  } cases[] = {
      {"MBC Data", "*Badges Taught", "*Repeat for each merit badge in the counselor record",
       "Info: Since the number of badges taught can vary from counselor to counselor, the badges taught list should "
       "be exported last."},
      {"POC Data", "*Skills/Interests", "*Repeat for each skill/interest in the POC record",
       "Info: Since the number of skill/interests taught can vary from POC to POC, the skills/interests list should "
       "be exported last."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.area);
    // Boxes of the previous area would otherwise be counted with the two expected from this one.
    ClearMessageBoxes();
    Run([&c](CHeadlessUser& user) {
      user.Choose(Dlg::IDC_AREA, c.area);
      AddFields(user, {"Last Name"});
      EXPECT_EQ(user.Text(Dlg::IDC_NOTE), "");
      AddFields(user, {c.repeating});
      EXPECT_EQ(user.Text(Dlg::IDC_NOTE), c.note);
      user.AnswerNextBox(IDOK);
      // Index 1 is the repeating field. Moving it up would put Last Name behind it, so the move is
      // refused with the message and the list stays as it was.
      SelectOnly(user, Dlg::IDC_EXPORT_FIELDS, {1});
      user.Click(Dlg::IDC_MOVE_UP);
      EXPECT_EQ(Names(user, Dlg::IDC_EXPORT_FIELDS), (FieldNames{"Last Name", c.repeating}));
      // New fields go in after the selection, so selecting the repeating field makes Remarks land
      // behind it, the case that the dialog has to put right.
      SelectOnly(user, Dlg::IDC_EXPORT_FIELDS, {1});
      user.AnswerNextBox(IDOK);
      AddFields(user, {"Remarks"});  // added after the repeating field, which goes back to the end
      EXPECT_EQ(Names(user, Dlg::IDC_EXPORT_FIELDS), (FieldNames{"Last Name", "Remarks", c.repeating}));
    });
    EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{c.message, c.message}));
  }
}

TEST_F(FieldLists, TheRecordTypeDecidesTheControlsAroundTheLists) {
  const struct {
    const char* area;
    bool options;
    const char* first;
    const char* second;
    bool emptySlots;
    bool orvella;
    const char* members;  // the selection offered first; "" for activities
    // The note before any field is chosen. MBC Data and POC Data have none here, as theirs waits
    // for the repeating field to enter the export list.
    const char* note;
  } cases[] = {
      {"Activities", false, "", "", false, false, "", ""},
      {"Adult Data", false, "", "", false, false, "Adult Leaders", ""},
      {"Adult Special Awards", false, "", "", false, false, "Adult Leaders",
       "*Repeat for each special award in the adult record"},
      {"Adult Training", false, "", "", false, false, "Adult Leaders",
       "*Repeat for each training course in the adult record"},
      {"Scout Special Awards", false, "", "", false, false, " All Scouts",
       "*Repeat for each special award in the scout record"},
      {"Scout Training", false, "", "", false, false, " All Scouts",
       "*Repeat for each training course in the scout record"},
      {"Scout Rank Dates", true, "All Reqt Dates", "BOR Only", false, false, " All Scouts", ""},
      {"Scout Merit Badges", true, "MB Number", "MB Name", true, false, " All Scouts",
       "*Repeat for each merit badge in the scout record"},
      {"Scout Varsity Awards", true, "All Reqt Dates", "BOR Only", false, false, " All Scouts", ""},
      {"Scout Venturing Awards", true, "All Reqt Dates", "BOR Only", false, false, " All Scouts", ""},
      {"Scout Sea Scout Awards", true, "All Reqt Dates", "BOR Only", false, false, " All Scouts", ""},
      {"MBC Data", true, "MB Number", "MB Name", false, true, " All Counselors", ""},
      {"POC Data", false, "", "", false, false, " All Points of Contact", ""},
  };
  // All rows run in one dialog, so a control left visible or filled by the type before is caught:
  // the Orvella button shown for MBC Data must be gone for POC Data.
  Run([&cases](CHeadlessUser& user) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.area);
      user.Choose(Dlg::IDC_AREA, c.area);
      EXPECT_EQ(user.IsVisible(Dlg::IDC_OPTION_FIRST), c.options);
      EXPECT_EQ(user.IsVisible(Dlg::IDC_OPTION_SECOND), c.options);
      if (c.options) {
        EXPECT_EQ(user.Text(Dlg::IDC_OPTION_FIRST), c.first);
        EXPECT_EQ(user.Text(Dlg::IDC_OPTION_SECOND), c.second);
      }
      EXPECT_EQ(user.IsVisible(Dlg::IDC_EMPTY_SLOTS), c.emptySlots);
      EXPECT_EQ(user.IsVisible(Dlg::IDC_ORVELLA), c.orvella);
      EXPECT_EQ(user.Selection(Dlg::IDC_MEMBERS), c.members);
      EXPECT_EQ(user.Text(Dlg::IDC_NOTE), c.note);
      // The area is a plain char pointer; making a string of it compares the text and not the
      // address.
      const bool activities = std::string(c.area) == "Activities";
      EXPECT_EQ(user.IsEnabled(Dlg::IDC_MEMBERS), !activities);
      EXPECT_EQ(user.IsEnabled(Dlg::IDC_ACTIVITY_TYPE), activities);
      EXPECT_EQ(user.IsEnabled(Dlg::IDC_START_DATE), activities);
      EXPECT_EQ(user.Selection(Dlg::IDC_ACTIVITY_TYPE), activities ? " All Activity Types" : "");
    }
    user.Choose(Dlg::IDC_AREA, "Scout Merit Badges");
    user.Click(Dlg::IDC_EMPTY_SLOTS);
    EXPECT_EQ(user.Text(Dlg::IDC_NOTE), "*Repeat for each merit badge slot in the scout record");
    // "All Reqt Dates" clears the names line; it may be set again until the next refresh.
    user.Choose(Dlg::IDC_AREA, "Scout Rank Dates");
    user.Click(Dlg::IDC_INCLUDE_NAMES);
    EXPECT_EQ(user.Checked(Dlg::IDC_INCLUDE_NAMES), BST_CHECKED);
    // The second option leaves the names line alone, which shows that the clearing below belongs
    // to the first option and not to any change of option.
    user.Click(Dlg::IDC_OPTION_SECOND);
    EXPECT_EQ(user.Checked(Dlg::IDC_INCLUDE_NAMES), BST_CHECKED);
    user.Click(Dlg::IDC_OPTION_FIRST);
    EXPECT_EQ(user.Checked(Dlg::IDC_INCLUDE_NAMES), BST_UNCHECKED);
  });
}

// The filters are globals that change with the choice itself, before any export. Choosing Adult
// Data is enough to set LeadersOnly, because Adult Leaders is the selection it starts with. Hawks
// is found through its patrol number, so it sets element 1 of Patrol.
TEST_F(FieldLists, TheMembersChoiceSetsTheKindsFilter) {
  Run([](CHeadlessUser& user) {
    user.Choose(Dlg::IDC_AREA, "Adult Data");
    EXPECT_EQ(AdultFilter.LeadersOnly, 1);
    user.Choose(Dlg::IDC_MEMBERS, "Non-Leaders");
    EXPECT_EQ(AdultFilter.NonLeadersOnly, 1);
    user.Choose(Dlg::IDC_AREA, "Scout Data");
    user.Choose(Dlg::IDC_MEMBERS, "Hawks");
    EXPECT_EQ(ScoutFilter.Active, 1);
    EXPECT_EQ(ScoutFilter.Patrol[1], 1);
    user.Choose(Dlg::IDC_AREA, "MBC Data");
    user.Choose(Dlg::IDC_MEMBERS, "Inactive Counselors");
    EXPECT_EQ(MBCFilter.IncludeInactive, 1);
  });
}

}  // namespace
