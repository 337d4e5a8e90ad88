// The activity record dialog, driven headlessly over a unit with three
// activity types and two scouts: add and edit mode, the order of the table,
// Previous/Next with filters, Combined, Delete, the type-bound flags, and one
// save of table, attendance and description that a failing disk leaves undone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "library/foundation/location_dialog.h"
#include "platform/headless.h"
#include "program/communication/email_schedule_dlg.h"
#include "program/records/preferences.h"
#include "program/activities/activity_dlg.h"
#include "program/records/activity.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/records/tour_permit.h"
#include "program/records/user_list.h"
#include "program/reports/general/rep_permission_form.h"
#include "tests/library/foundation/backup_container/sabotage.h"
#include "tests/program/activities/management/activity_unit.h"
#include "tests/program/frame/users_fixture.h"

namespace {

// Drives the dialog with scripts that type, click and answer message boxes, then reads the saved
// files back as raw bytes to see what reached the disk. Run registers a script and opens the modal
// dialog, so the script is over when Run returns. Stored prepares activities through SaveActivity;
// Table, File, TextAt and Order read the results. The tests share the global records Activity,
// Attend and ActivityDesc with the dialog, and Activity.Current chooses the activity an edit
// opens. Answers and nested dialogs are queued before the click that needs them.
constexpr UINT IDC_TYPE = 3269, IDC_LEVEL = 1940, IDC_DATE = 1456, IDC_START = 3179, IDC_AMOUNT = 1114;
constexpr UINT IDC_AMOUNT_LABEL = 3157, IDC_LOCATION = 1975, IDC_BACKPACKING = 1176, IDC_SUMMER_CAMP = 3207;
constexpr UINT IDC_CABIN_CAMP = 1234, IDC_ATTENDANCE = 1962, IDC_CREDIT_MEMBERS = 1139, IDC_COMBINED = 1559;
constexpr UINT IDC_DELETE = 1497, IDC_PREVIOUS = 2344, IDC_NEXT = 2103, IDC_TOUR_PERMIT = 3242, IDC_PERMISSION_SLIP = 2276;
constexpr UINT IDC_EMAIL_REMINDER = 1579;

// The activity table's layout.
constexpr size_t kTableBytes = 482044, kLevel = 4, kType = 20004, kDate = 40004, kLocation = 118004;
// Each field is an array over 2000 slots, so a value is found at the offset plus its width times
// the slot: 10 bytes for a type or level, 9 for a date, 30 for a location, 4 for a number. The
// type of slot 2 is at 20004 + 10 * 2 = 20024.
constexpr size_t kStart = 368004, kAmount = 408004, kCabin = 424004, kSummer = 432004, kBackpacking = 448004;
// The order list counts from 1, so its first entry lies at kOrder + 4 = 464012. The entry's value
// is a slot of the arrays above.
constexpr size_t kPercent = 456004, kCount = 464004, kOrder = 464008;
// Attendance and description have one record per activity slot in files of their own: slot 2
// starts at byte 6000 in one and 6080 in the other.
constexpr size_t kAttendBytes = 3000, kDescBytes = 3040;

// Two numbers name an activity here and must not be mixed up: Activity.Current is a position in
// the sorted order, counted from 1, while Stored and Order give slots, which stay the same when
// the order changes.
class ActivityDlgTest : public UsersTest {
 protected:
  void SetUp() override {
    UsersTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(SetUpActivityTypes(active));
    // Puts the table on disk first, so Table() finds a count even when a test stores nothing.
    ASSERT_TRUE(Activity.Write());
  }
  void TearDown() override {
    ResetActivityTypes();
    UsersTest::TearDown();
  }
  static void Run(int mode, const std::function<void(CHeadlessUser&)>& script, const char* preset = "",
                  const char* level = "", const char* type = "") {
    ExpectDialog(CActivityDlg::IDD, script);
    CActivityDlg dialog(mode, level, type);
    dialog.m_PresetDate = preset;
    dialog.DoModal();
  }
  // An activity stored through the dialog's save, with a description and
  // a scout's attendance in its own records.
  static int Stored(const char* type, const char* date, const char* start, const char* description = "") {
    ACTIVITY_FIELDS fields;
    fields.type = type;
    fields.date = date;
    fields.startTime = start;
    // Amounts are kept in tenths, so 10 is what the form shows as 1.0.
    fields.amount = 10;
    // SaveActivity takes attendance and description from these globals, so they are cleared to
    // keep an earlier activity's entries out of the new one.
    Attend.Reset();
    ActivityDesc.Reset();
    CopyText(ActivityDesc.Description, description);
    EXPECT_TRUE(SaveActivity(fields, false, false));
    return Activity.CurRec();
  }
  RecordImage Table() { return File("Activity.qv4"); }
  RecordImage File(const char* name) {
    // Reads the file anew on each call, so a check sees what was written and not what the globals
    // hold.
    const std::string bytes = ReadBytes(Path(active, name));
    RecordImage image(bytes.size());
    image.bytes() = bytes;
    return image;
  }
  // Copies up to the first zero byte, so the result outlives an image that was only a temporary in
  // the call.
  static std::string TextAt(const RecordImage& image, size_t offset) { return image.bytes().c_str() + offset; }
  // The slots of the table on disk, in order.
  std::vector<int> Order() {
    const RecordImage table = Table();
    std::vector<int> out;
    for (int p = 1; p <= table.IntAt(kCount); ++p) out.push_back(table.IntAt(kOrder + 4 * p));
    return out;
  }
};

// Two runs in add mode: the first presses OK on an untouched form, which just closes it; the
// second starts from a preset date, so OK tries to save and checks the amount.
TEST_F(ActivityDlgTest, AnUntouchedAddStoresNothingAndAPresetDateNeedsAnAmount) {
  Run(CActivityDlg::ADD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Add New Activity");
    for (UINT id : {IDC_DELETE, IDC_NEXT, IDC_PREVIOUS}) EXPECT_FALSE(user.IsEnabled(id));
    EXPECT_EQ(user.Selection(IDC_TYPE), "Camping");
    EXPECT_EQ(user.Selection(IDC_LEVEL), "Troop");
    EXPECT_EQ(user.Text(IDC_AMOUNT_LABEL), "Nights:");
    EXPECT_EQ(user.ToolTip(IDC_AMOUNT), "Number of nights camped, miles hiked, service hours worked, etc.");
    user.Click(IDOK);
    EXPECT_TRUE(user.Ended());
  });
  EXPECT_EQ(Table().IntAt(kCount), 0);
  // A preset date starts the form, but the amount starts empty and is
  // required; once typed the activity is stored and the form starts again.
  Run(
      CActivityDlg::ADD,
      [this](CHeadlessUser& user) {
        EXPECT_EQ(user.Text(IDC_DATE), "06/14/24");
        EXPECT_EQ(user.Text(IDC_AMOUNT), "");
        user.AnswerNextBox(IDOK);
        user.Click(IDOK);
        EXPECT_FALSE(user.Ended());
        EXPECT_EQ(user.FocusId(), IDC_AMOUNT);
        EXPECT_EQ(Table().IntAt(kCount), 0);
        // A typed 0 is a valid amount; only an empty field is refused.
        user.Type(IDC_AMOUNT, "0");
        user.Click(IDOK);
        EXPECT_FALSE(user.Ended());  // add mode stays open for the next one
        // The next form is blank: the preset date serves the first activity only.
        EXPECT_EQ(user.Text(IDC_DATE), "");
        EXPECT_EQ(user.Text(IDC_AMOUNT), "");
        user.Click(IDCANCEL);
      },
      "20240614");
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: Amount required"});
  const RecordImage table = Table();
  ASSERT_EQ(table.IntAt(kCount), 1);
  const int slot = table.IntAt(kOrder + 4);
  EXPECT_EQ(TextAt(table, kDate + 9 * slot), "20240614");
  EXPECT_EQ(TextAt(table, kType + 10 * slot), "Camping");
  EXPECT_EQ(TextAt(table, kLevel + 10 * slot), "Troop");
  EXPECT_EQ(table.IntAt(kAmount + 4 * slot), 0);
}

// An amount emptied and left is not read as 0: OK names it and keeps the stored one.
TEST_F(ActivityDlgTest, AnEmptiedAmountIsRequired) {
  const int slot = Stored("Hiking", "20240601", "");
  Activity.Current = 1;
  Run(CActivityDlg::EDIT, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDC_AMOUNT), "1.0");
    user.Type(IDC_AMOUNT, "");
    // Moves the focus away so that the field's leave handling runs; the text must still be empty
    // afterwards.
    user.Focus(IDC_LOCATION);
    EXPECT_EQ(user.Text(IDC_AMOUNT), "");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    EXPECT_EQ(user.FocusId(), IDC_AMOUNT);
    // The form now differs from the stored activity, so Cancel asks whether to save; No drops the
    // change.
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines()[0], "Info: Amount required");
  EXPECT_EQ(Table().IntAt(kAmount + 4 * slot), 10);
}

// Both activities have the same type, date and start, so only the sequence of saving can decide
// the order, and each has a slot of its own.
TEST_F(ActivityDlgTest, TheLaterOfTwoActivitiesWithOneKeyComesFirst) {
  const int first = Stored("Meeting", "20240601", "7:00 PM");
  const int second = Stored("Meeting", "20240601", "7:00 PM");
  EXPECT_NE(first, second);
  EXPECT_EQ(Order(), (std::vector<int>{second, first}));
}

TEST_F(ActivityDlgTest, ADateChangeMovesTheActivityWithItsSlotDescriptionAndAttendance) {
  const int june = Stored("Camping", "20240614", "", "Lake trip");
  // A mark is stored as the negative of its character, so X is -88, at the scout's slot and not at
  // the list position.
  Attend.Value[ScoutIndex.SlotAt(1)] = -'X';
  // Written now because the next Stored call clears Attend.
  ASSERT_TRUE(Attend.Write(june));
  const int july = Stored("Meeting", "20240701", "");
  ASSERT_EQ(Order(), (std::vector<int>{june, july}));
  Activity.Current = 1;
  Run(CActivityDlg::EDIT, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Edit/Review Activity");
    EXPECT_EQ(user.Selection(IDC_TYPE), "Camping");
    user.Type(IDC_DATE, "8/2/2024");
    user.Click(IDOK);
    EXPECT_TRUE(user.Ended());
  });
  // August 2 is later than July 1, so the activity moves from first to second place. Only the
  // order list shows the move: date, description and attendance are still found under the old
  // slot.
  EXPECT_EQ(Order(), (std::vector<int>{july, june}));
  EXPECT_EQ(TextAt(Table(), kDate + 9 * june), "20240802");
  EXPECT_EQ(TextAt(File("ActivityDesc.qv4"), kDescBytes * june), "Lake trip");
  EXPECT_EQ(File("Attend.qv4").IntAt(kAttendBytes * june + 4 * ScoutIndex.SlotAt(1)), -'X');
}

TEST_F(ActivityDlgTest, CreditingStoresTheAttendanceAndItsPercent) {
  Stored("Meeting", "20240601", "");
  Activity.Current = 1;
  Run(CActivityDlg::EDIT, [](CHeadlessUser& user) {
    // Row 0 of the list is the scout at index position 1: the list counts from 0, ScoutIndex from
    // 1.
    user.ToggleItem(IDC_ATTENDANCE, 0);
    user.Click(IDC_CREDIT_MEMBERS);
    user.Click(IDOK);
  });
  const int slot = Order()[0];
  EXPECT_EQ(File("Attend.qv4").IntAt(kAttendBytes * slot + 4 * ScoutIndex.SlotAt(1)), -'X');
  // One of the two scouts is credited: 1 / 2 = 50 percent.
  EXPECT_EQ(Table().IntAt(kPercent + 4 * slot), 50);
}

TEST_F(ActivityDlgTest, AnActivityOfARemovedTypeLoadsWithoutAType) {
  // SaveActivity accepts a type that is not in the unit's list, which gives the test an activity
  // whose type the dialog cannot select.
  const int slot = Stored("Swim", "20240601", "");
  Activity.Current = 1;
  Run(CActivityDlg::EDIT, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_TYPE), "");
    user.Type(IDC_LOCATION, "Pool");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines()[0], "Info: No Type selected.");
  EXPECT_EQ(TextAt(Table(), kLocation + 30 * slot), "");
}

TEST_F(ActivityDlgTest, PreviousAndNextKeepToTheFilter) {
  Stored("Hiking", "20240601", "");
  Stored("Meeting", "20240602", "");
  Stored("Hiking", "20240603", "");
  // Only the second activity is a meeting: Next wraps round to it again.
  Activity.Current = 2;
  Run(
      CActivityDlg::EDIT,
      [](CHeadlessUser& user) {
        EXPECT_EQ(user.Caption(), "Edit/Review Activity  (Meeting)");
        // Next passes over the Hiking activity at position 3, reaches the end, wraps, passes over
        // position 1 and is back at 2.
        user.AnswerNextBox(IDOK);
        user.Click(IDC_NEXT);
        EXPECT_FALSE(user.Ended());
        EXPECT_EQ(user.Text(IDC_DATE), "06/02/24");
        user.Click(IDCANCEL);
      },
      "", "", "Meeting");
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: End of file - wrapping around to first Activity"}));
  // With a filter no activity matches the dialog says so and closes.
  ClearMessageBoxes();
  Run(
      CActivityDlg::EDIT,
      [](CHeadlessUser& user) {
        user.AnswerNextBox(IDOK);
        user.AnswerNextBox(IDOK);
        user.Click(IDC_PREVIOUS);
        EXPECT_TRUE(user.Ended());
      },
      "", "Troop", "Camping");
  EXPECT_EQ(MessageBoxLines().back(), "Info: There are no more activities of the selected type.");
}

// Combined saves the current activity and goes on in add mode with the same date and attendance,
// while the amount has to be typed again.
TEST_F(ActivityDlgTest, CombinedStartsAnotherActivityWithTheAttendance) {
  Run(CActivityDlg::ADD, [](CHeadlessUser& user) {
    user.Type(IDC_AMOUNT, "2");
    user.AnswerNextBox(IDOK);
    user.Click(IDC_COMBINED);  // refused: no date
    EXPECT_EQ(user.Caption(), "Add New Activity");
    EXPECT_EQ(user.Text(IDC_AMOUNT), "2.0");
    user.Type(IDC_DATE, "6/14/2024");
    user.ToggleItem(IDC_ATTENDANCE, 1);
    user.Click(IDC_CREDIT_MEMBERS);
    user.Click(IDC_COMBINED);
    EXPECT_FALSE(user.Ended());
    EXPECT_EQ(user.Caption(), "Add New Activity");
    EXPECT_EQ(user.Text(IDC_DATE), "06/14/24");
    EXPECT_EQ(user.Text(IDC_AMOUNT), "");
    user.Choose(IDC_TYPE, "Hiking");
    user.Type(IDC_AMOUNT, "5");
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  ASSERT_EQ(Order().size(), 2u);
  const RecordImage table = Table();
  const RecordImage attend = File("Attend.qv4");
  // The scout was credited once, before the first save, so the second record has the mark only if
  // Combined carried it over.
  for (int slot : Order()) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(attend.IntAt(kAttendBytes * slot + 4 * ScoutIndex.SlotAt(2)), -'X');
    EXPECT_EQ(table.IntAt(kPercent + 4 * slot), 50);
  }
  // Hiking was saved later yet comes second on the same date, so the newer-first order of equal
  // keys does not apply between these two types.
  const int camping = Order()[0], hiking = Order()[1];
  EXPECT_EQ(TextAt(table, kType + 10 * camping), "Camping");
  EXPECT_EQ(table.IntAt(kAmount + 4 * camping), 20);
  EXPECT_EQ(TextAt(table, kType + 10 * hiking), "Hiking");
  EXPECT_EQ(table.IntAt(kAmount + 4 * hiking), 50);
}

// Sets all three flags under Camping, the type a new form starts with, and then changes the type;
// a flag that the new type does not have must not reach the file.
TEST_F(ActivityDlgTest, FlagsOfOtherTypesAreStoredOff) {
  struct CASE {
    const char* type;
    int cabin, summer, backpacking;
  };
  const CASE cases[] = {{"Camping", 1, 1, 1}, {"Hiking", 0, 0, 1}, {"Meeting", 0, 0, 0}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.type);
    // Empties the table for each case, so the first entry of the order is that case's activity.
    Activity.Reset();
    ASSERT_TRUE(Activity.Write());
    Run(CActivityDlg::ADD, [&](CHeadlessUser& user) {
      user.Type(IDC_DATE, "6/14/2024");
      user.Type(IDC_AMOUNT, "1");
      // Clicked before the type is chosen, since boxes that do not fit the new type are disabled
      // from then on.
      for (UINT id : {IDC_CABIN_CAMP, IDC_SUMMER_CAMP, IDC_BACKPACKING}) user.Click(id);
      user.Choose(IDC_TYPE, c.type);
      EXPECT_EQ(user.IsEnabled(IDC_CABIN_CAMP), c.cabin == 1);
      EXPECT_EQ(user.IsEnabled(IDC_BACKPACKING), c.backpacking == 1);
      user.Click(IDOK);
      user.Click(IDCANCEL);
    });
    const RecordImage table = Table();
    const int slot = table.IntAt(kOrder + 4);
    EXPECT_EQ(table.IntAt(kCabin + 4 * slot), c.cabin);
    EXPECT_EQ(table.IntAt(kSummer + 4 * slot), c.summer);
    EXPECT_EQ(table.IntAt(kBackpacking + 4 * slot), c.backpacking);
  }
}

TEST_F(ActivityDlgTest, TheTripPaperworkStartsFromTheFormWithoutSavingIt) {
  TourPermit.Reset();
  CopyText(UnitInfo.UnitNumber, "123");
  Run(CActivityDlg::ADD, [](CHeadlessUser& user) {
    user.Type(IDC_DATE, "6/14/2024");
    user.Type(IDC_AMOUNT, "2");
    user.ToggleItem(IDC_ATTENDANCE, 1);
    user.Click(IDC_CREDIT_MEMBERS);
    ExpectPropertySheet([](CHeadlessUser& sheet) {
      EXPECT_EQ(sheet.Text(3572), "3");  // "Total Days:" of the three days 06/14 to 06/16
      EXPECT_EQ(sheet.Text(3301), "123");
      sheet.Click(IDCANCEL);
    });
    user.Click(IDC_TOUR_PERMIT);
    // Two nights of camping: back on the 16th, with the credited scout chosen.
    ExpectDialog(CRepPermissionForm::IDD, [](CHeadlessUser& form) {
      EXPECT_EQ(form.Text(2513), "06/16/24");
      EXPECT_EQ(form.Text(1003), "Camping");
      form.Click(IDCANCEL);
    });
    user.Click(IDC_PERMISSION_SLIP);
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  // The permit in memory is filled although the sheet was cancelled. Two nights from June 14 end
  // on June 16, and counting both ends gives 3 days.
  EXPECT_STREQ(TourPermit.DepartureDate, "20240614");
  EXPECT_STREQ(TourPermit.ReturnDate, "20240616");
  EXPECT_EQ(TourPermit.TotalDays, 3);
  EXPECT_EQ(Table().IntAt(kCount), 0);
}

TEST_F(ActivityDlgTest, WithoutTheRightTheDialogIsLocked) {
  Stored("Meeting", "20240601", "");
  Activity.Current = 1;
  LogIn(USER_SCOUTS);
  Run(CActivityDlg::EDIT, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDOK), "Locked");
    // The cast gives the braced list one element type, which the loop needs to deduce it.
    for (UINT id : {static_cast<UINT>(IDOK), IDC_DELETE, IDC_COMBINED}) EXPECT_FALSE(user.IsEnabled(id));
    EXPECT_TRUE(user.IsEnabled(IDC_NEXT));
    user.Type(IDC_LOCATION, "Hall");
    // Cancel shows one box, answered with OK and not with Yes or No, and the typed location is
    // dropped.
    user.AnswerNextBox(IDOK);
    user.Click(IDCANCEL);
    EXPECT_TRUE(user.Ended());
  });
  EXPECT_EQ(MessageBoxPairs().size(), 1u);
  EXPECT_EQ(TextAt(Table(), kLocation + 30 * Order()[0]), "");
}

TEST_F(ActivityDlgTest, DeleteAsksAndEmptiesTheSlotsRecords) {
  const int slot = Stored("Meeting", "20240614", "7:00 PM", "Flag ceremony");
  Attend.Value[ScoutIndex.SlotAt(1)] = -'X';
  ASSERT_TRUE(Attend.Write(slot));
  Activity.Current = 1;
  Run(CActivityDlg::EDIT, [](CHeadlessUser& user) {
    user.AnswerNextBox(IDNO);
    user.Click(IDC_DELETE);
    EXPECT_FALSE(user.Ended());
    user.AnswerNextBox(IDYES);
    user.Click(IDC_DELETE);
    EXPECT_TRUE(user.Ended());
  });
  EXPECT_EQ(MessageBoxPairs()[0], (std::pair<std::string, std::string>{"Delete Meeting on 06/14/24?", "Delete Activity"}));
  EXPECT_EQ(Table().IntAt(kCount), 0);
  // The record stays in the file, filled with zeros, so the place of a record still follows from
  // its slot.
  EXPECT_EQ(File("Attend.qv4").bytes().substr(kAttendBytes * slot, kAttendBytes), std::string(kAttendBytes, '\0'));
  EXPECT_EQ(File("ActivityDesc.qv4").bytes().substr(kDescBytes * slot, kDescBytes), std::string(kDescBytes, '\0'));
}

TEST_F(ActivityDlgTest, AFailingDiskLeavesEveryFileAsItWas) {
  const int slot = Stored("Camping", "20240614", "", "Lake trip");
  const std::string files[] = {"Activity.qv4", "Attend.qv4", "ActivityDesc.qv4"};
  std::vector<std::string> before;
  for (const std::string& name : files) before.push_back(ReadBytes(Path(active, name.c_str())));
  ACTIVITY_FIELDS fields;
  fields.type = "Hiking";
  fields.date = "20240802";
  fields.amount = 30;
  Attend.Value[ScoutIndex.SlotAt(1)] = -'X';
  CopyText(ActivityDesc.Description, "Ridge hike");
  // Fails the save at its first, second and third step in turn. The later failures are the harder
  // cases: by then an earlier step has gone through, and its effect must not remain.
  for (int step = 1; step <= 3; ++step) {
    SCOPED_TRACE(step);
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDOK);
    QueueMessageBoxAnswer(IDOK);
    Activity.Current = 1;
    EXPECT_FALSE(sabotage::FailingAt(step, [&] { return SaveActivity(fields, true, true); }));
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(ReadBytes(Path(active, files[i].c_str())), before[i]);
    // The table in memory has to keep the old activity too, or a later save would write the failed
    // edit.
    EXPECT_STREQ(Activity.Type[slot], "Camping");
    EXPECT_EQ(Activity.Current, 1);
    ClearMessageBoxes();
  }
  QueueMessageBoxAnswer(IDOK);
  QueueMessageBoxAnswer(IDOK);
  Activity.Current = 1;
  EXPECT_FALSE(sabotage::FailingAt(1, [] { return DeleteActivity(); }));
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(ReadBytes(Path(active, files[i].c_str())), before[i]);
  ClearMessageBoxes();
}

// The e-mail reminder opens the schedule of the mail folder; a folder
// without the mail files is made to hold them or, here, exchanged.
TEST_F(ActivityDlgTest, EmailReminderOpensTheMailSchedule) {
  const CString folder = MakeTempFolder("activity-mail");
  // Creates mail files in this folder, while the preference points to a subfolder without them, so
  // the reminder has to ask.
  ASSERT_TRUE(CEmailIndex().Create(folder));
  CopyText(Preferences.EmailDatabaseFolder, JoinPath(folder, "elsewhere"));
  Run(CActivityDlg::ADD, [&](CHeadlessUser& user) {
    user.AnswerNextBox(IDNO);  // no new files in the wrong folder
    // After No the dialog asks for another folder, and the one typed here has the files and ends
    // up in the preferences.
    ExpectDialog(CGetPath::IDD, [&](CHeadlessUser& ask) {
      ask.Type(CGetPath::IDC_PATH, folder);
      ask.Click(IDOK);
    });
    ExpectDialog(CEmailScheduleDlg::IDD, [](CHeadlessUser& schedule) { schedule.Click(IDCANCEL); });
    user.Click(IDC_EMAIL_REMINDER);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(FieldText(Preferences.EmailDatabaseFolder), folder);
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Brevimo: There are no scheduled email files in the folder " +
                                                         std::string(JoinPath(folder, "elsewhere").GetString()) +
                                                         ".\n\nCreate New Email Files?"}));
}

}  // namespace
