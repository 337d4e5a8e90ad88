// "Define List", driven headlessly: the five lists, adding, removing, the
// protected awards, a full list, saving at OK and undoing at Cancel.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/process.h"
#include "program/shared/define_list_dlg.h"
#include "program/records/user_list.h"
#include "tests/program/frame/users_fixture.h"

namespace {

// Runs the list dialog on a user list file built byte by byte, and checks both the file and the
// global UserList afterwards. WriteFile puts an image on disk and loads it into the record; a test
// then registers a script with ExpectDialog and calls Run, which opens the dialog for one kind of
// list. FileList and FileBytes read the disk again, so they show what was really saved. A script
// has to be registered before the Run that uses it.
constexpr int IDC_NEW_LABEL = 3132, IDC_NEW_ITEM = 2102, IDC_ADD = 1016, IDC_REMOVE = 2412;
constexpr int IDC_LIST_LABEL = 3043, IDC_LIST = 1962, IDC_CAPACITY = 3050, IDC_LIST_HELP_TOPIC = 16000;
constexpr size_t kUserListBytes = 186084;
// Offsets of the lists in the record. A list of 100 slots of 30 bytes takes 3000 bytes, so the
// skills at 700 end where the adult awards begin at 3700, and the scout awards at 25500 end where
// the training courses begin.
constexpr size_t kPocSkills = 700, kAdultAwards = 3700, kScoutAwards = 25500, kScoutTraining = 28500;
// These slots are 10 bytes wide, not 30; FileList needs the matching stride.
constexpr size_t kActivityLevels = 33900;

class DefineListTest : public UsersTest {
 protected:
  void SetUp() override {
    UsersTest::SetUp();
    // The file as another copy of the program left it, entries in any order.
    RecordImage image(kUserListBytes);
    image.Text(kScoutAwards, "Totin' Chip").Text(kScoutAwards + 30, "Arrow of Light");
    image.Text(kScoutAwards + 60, "World Conservation");
    image.Text(kAdultAwards, "Silver Beaver").Text(kAdultAwards + 30, "Arrow of Light");
    image.Text(kActivityLevels, "Troop").Text(kActivityLevels + 10, "Patrol");
    // Offset 90 is slot 3 of the 30-byte slots, leaving slots 0 to 2 empty: the dialog must find
    // an entry behind a gap.
    image.Text(kPocSkills + 90, "Canoeing");
    WriteFile(image);
  }
  // Writes the file and reads it back into UserList, so the record in memory and the file agree
  // when the dialog opens.
  void WriteFile(const RecordImage& image) {
    ASSERT_TRUE(WriteBytes(Path(active, "UserList.qv4"), image.bytes()));
    ASSERT_TRUE(UserList.Read(CString()));
  }
  std::string FileBytes() { return ReadBytes(Path(active, "UserList.qv4")); }
  // The texts of a list in the file, slot by slot up to the first empty one.
  std::vector<std::string> FileList(size_t offset, size_t stride) {
    const std::string bytes = FileBytes();
    std::vector<std::string> out;
    // The size check comes first and keeps the loop from reading past the end of a short file. An
    // empty slot ends the list, so an entry behind a gap is not returned.
    for (size_t at = offset; bytes.size() >= at + stride && bytes[at]; at += stride)
      out.emplace_back(bytes.c_str() + at);
    return out;
  }
  // Opens a fresh dialog for the kind and returns the id that closed it.
  static int Run(int kind) { return static_cast<int>(CDefineListDlg(kind, nullptr).DoModal()); }
};

TEST_F(DefineListTest, EachKindShowsItsOwnTextsCapacityAndEntries) {
  struct KIND_CASE {
    int kind;
    const char* caption;
    const char* newLabel;
    const char* listLabel;
    const char* capacity;
    int characters;
    std::vector<CString> entries;
  };
  // The character limit leaves room for the terminating zero: 29 in a 30-byte slot, 9 in a 10-byte
  // slot. Skills stop at 14 although their slots are 30 bytes wide. Entries are listed in
  // alphabetical order, unlike the file's.
  const KIND_CASE cases[] = {
      {LIST_ADULT_AWARDS, "Define Adult Special Awards", "New Award", "Awards", "(max 100)", 29,
       {"Arrow of Light", "Silver Beaver"}},
      {LIST_SCOUT_AWARDS, "Define Scout Special Awards", "New Award", "Awards", "(max 100)", 29,
       {"Arrow of Light", "Totin' Chip", "World Conservation"}},
      {LIST_SCOUT_TRAINING, "Define Scout Training", "New Training Course", "Training Courses", "(max 100)", 29, {}},
      {LIST_ACTIVITY_LEVELS, "Define Activity Levels", "New Activity Level", "Activity Levels", "(max 30)", 9,
       {"Patrol", "Troop"}},
      {LIST_POC_SKILLS, "POC Skills/Interests", "New Skill/Interest", "Skills/Interests", "(max 100)", 14,
       {"Canoeing"}},
  };
  for (const KIND_CASE& c : cases) {
    ExpectDialog(CDefineListDlg::IDD, [&](CHeadlessUser& user) {
      EXPECT_EQ(user.Caption(), c.caption);
      EXPECT_EQ(user.Text(IDC_NEW_LABEL), c.newLabel);
      EXPECT_EQ(user.Text(IDC_LIST_LABEL), c.listLabel);
      EXPECT_EQ(user.Text(IDC_CAPACITY), c.capacity);
      EXPECT_EQ(user.Items(IDC_LIST), c.entries);
      // The first entry is selected on opening, so Remove works at once; an empty list has no
      // selection and Remove is disabled.
      EXPECT_EQ(user.Selection(IDC_LIST), c.entries.empty() ? CString() : c.entries[0]);
      EXPECT_EQ(user.IsEnabled(IDC_REMOVE), !c.entries.empty());
      EXPECT_EQ(user.Text(IDOK), "OK");
      // Forty characters exceed each kind's limit, so the length left in the box is the limit
      // itself.
      user.Type(IDC_NEW_ITEM, std::string(40, 'x').c_str());
      EXPECT_EQ(user.Text(IDC_NEW_ITEM).GetLength(), c.characters);
      // Emptied again so that nothing typed is pending at Cancel; no answer to a question is
      // queued here.
      user.Type(IDC_NEW_ITEM, "");
      user.Click(IDCANCEL);
    });
    EXPECT_EQ(Run(c.kind), IDCANCEL) << c.caption;
  }
}

TEST_F(DefineListTest, AddedEntriesAreTrimmedSortedAndWrittenAtOK) {
  const std::string before = FileBytes();
  ExpectDialog(CDefineListDlg::IDD, [](CHeadlessUser& user) {
    user.AnswerNextBox(IDOK);
    user.Click(IDC_ADD);  // nothing typed
    user.AnswerNextBox(IDOK);
    // Blanks alone are trimmed to nothing and give the same message as an empty box, with the
    // focus back in the box.
    user.Type(IDC_NEW_ITEM, "   ");
    user.Click(IDC_ADD);
    EXPECT_EQ(user.FocusId(), static_cast<UINT>(IDC_NEW_ITEM));
    user.AnswerNextBox(IDOK);
    // Duplicates are found without regard to case, and the entry already in the list is selected
    // in place of a second one being added.
    user.Type(IDC_NEW_ITEM, "totin' CHIP");
    user.Click(IDC_ADD);
    EXPECT_EQ(user.Selection(IDC_LIST), "Totin' Chip");
    // Trimmed to "Mile Swim, BSA" and put in its alphabetical place, second of four. The box is
    // emptied and keeps the focus, ready for the next entry.
    user.Type(IDC_NEW_ITEM, "  Mile Swim, BSA ");
    user.Click(IDC_ADD);
    EXPECT_EQ(user.Text(IDC_NEW_ITEM), "");
    EXPECT_EQ(user.FocusId(), static_cast<UINT>(IDC_NEW_ITEM));
    EXPECT_EQ(user.Selection(IDC_LIST), "Mile Swim, BSA");
    EXPECT_EQ(user.Items(IDC_LIST),
              (std::vector<CString>{"Arrow of Light", "Mile Swim, BSA", "Totin' Chip", "World Conservation"}));
    user.Click(IDOK);
  });
  EXPECT_EQ(Run(LIST_SCOUT_AWARDS), IDOK);
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: Award required", "Info: Award required",
                                                         "Info: Duplicate Entry."}));
  // Alphabetical from the first slot; nothing else in the record moved.
  EXPECT_EQ(FileList(kScoutAwards, 30),
            (std::vector<std::string>{"Arrow of Light", "Mile Swim, BSA", "Totin' Chip", "World Conservation"}));
  std::string after = FileBytes();
  ASSERT_EQ(after.size(), before.size());
  // Puts the old bytes back over the 3000 bytes of the scout awards, 25500 to 28499, so the
  // comparison that follows covers the rest of the record.
  for (size_t at = kScoutAwards; at < kScoutAwards + 3000; ++at) after[at] = before[at];
  EXPECT_TRUE(after == before);
}

TEST_F(DefineListTest, ProtectedScoutAwardsStayWhileOtherEntriesGo) {
  ExpectDialog(CDefineListDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_LIST), "Arrow of Light");
    // Removing a protected award brings up a message and leaves the entry; the answer must be
    // queued before the click.
    user.AnswerNextBox(IDOK);
    user.Click(IDC_REMOVE);
    user.Choose(IDC_LIST, "World Conservation");
    user.AnswerNextBox(IDOK);
    user.Click(IDC_REMOVE);
    user.Choose(IDC_LIST, "Totin' Chip");
    user.Click(IDC_REMOVE);
    // The selection moves to the entry that takes the removed one's place: "Totin' Chip" was
    // second of three, and "World Conservation" is now second.
    EXPECT_EQ(user.Selection(IDC_LIST), "World Conservation");
    user.Click(IDOK);
  });
  EXPECT_EQ(Run(LIST_SCOUT_AWARDS), IDOK);
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: Cannot delete Arrow of Light.",
                                                         "Info: Cannot delete World Conservation."}));
  EXPECT_EQ(FileList(kScoutAwards, 30), (std::vector<std::string>{"Arrow of Light", "World Conservation"}));

  // The adults' list has no protected entries.
  ExpectDialog(CDefineListDlg::IDD, [](CHeadlessUser& user) {
    user.Click(IDC_REMOVE);
    // No choice is needed between the two clicks, as the selection passes to the remaining entry.
    // "Arrow of Light" goes first, though the scout list protects an award of that name.
    user.Click(IDC_REMOVE);
    EXPECT_TRUE(user.Items(IDC_LIST).empty());
    EXPECT_FALSE(user.IsEnabled(IDC_REMOVE));
    user.Click(IDOK);
  });
  EXPECT_EQ(Run(LIST_ADULT_AWARDS), IDOK);
  EXPECT_TRUE(FileList(kAdultAwards, 30).empty());
}

TEST_F(DefineListTest, OKAddsAPendingLevelFirstAndAFullListDropsIt) {
  RecordImage image(kUserListBytes);
  // Fills 29 of the 30 slots with "Level 10" to "Level 38". Two-digit numbers keep alphabetical
  // and numeric order the same, and 8 characters fit a 10-byte slot.
  for (int i = 0; i < 29; ++i) image.Text(kActivityLevels + 10 * i, ("Level " + std::to_string(10 + i)).c_str());
  WriteFile(image);
  ExpectDialog(CDefineListDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_TRUE(user.IsEnabled(IDC_ADD));
    user.Type(IDC_NEW_ITEM, "District");
    // With text still in the box, OK adds it and keeps the dialog open, so the user sees the entry
    // in the list; a second OK is needed to close.
    user.Click(IDOK);
    ASSERT_FALSE(user.Ended());
    EXPECT_EQ(user.Items(IDC_LIST).size(), 30u);
    EXPECT_EQ(user.Selection(IDC_LIST), "District");
    EXPECT_EQ(user.Text(IDC_CAPACITY), "(max 30)");
    // The list now holds 29 + 1 = 30 entries, its capacity, so no more can be added.
    EXPECT_FALSE(user.IsEnabled(IDC_ADD));
    // Typed into a full list: OK saves the list and drops the text.
    user.Type(IDC_NEW_ITEM, "Council");
    user.Click(IDOK);
  });
  EXPECT_EQ(Run(LIST_ACTIVITY_LEVELS), IDOK);
  const std::vector<std::string> levels = FileList(kActivityLevels, 10);
  ASSERT_EQ(levels.size(), 30u);
  EXPECT_EQ(levels[0], "District");
  // "District" sorts before the levels and moves each one slot down, so the last of them ends in
  // slot 29; "Council" is nowhere in the list.
  EXPECT_EQ(levels[29], "Level 38");
}

TEST_F(DefineListTest, CancelAsksAndNoLeavesTheRecordAsTheFileHoldsIt) {
  const std::string before = FileBytes();
  ExpectDialog(CDefineListDlg::IDD, [](CHeadlessUser& user) {
    user.Type(IDC_NEW_ITEM, "Camp Director");
    user.Click(IDC_ADD);
    // The entry just added is selected, so this removes it and the list looks as it did at the
    // start. The question still comes: it depends on changes having been made, not on a comparison
    // with the file.
    user.Click(IDC_REMOVE);
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Run(LIST_POC_SKILLS), IDCANCEL);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Data Changed: Save changes?"});
  EXPECT_TRUE(FileBytes() == before);
  // After No the record has its gap again, with "Canoeing" in slot 3 and not moved up to the
  // front.
  EXPECT_STREQ(UserList.POCSkill[0], "");
  EXPECT_STREQ(UserList.POCSkill[3], "Canoeing");

  // Cancel without changes closes at once; Yes saves.
  ExpectDialog(CDefineListDlg::IDD, [](CHeadlessUser& user) { user.Click(IDCANCEL); });
  EXPECT_EQ(Run(LIST_POC_SKILLS), IDCANCEL);
  ExpectDialog(CDefineListDlg::IDD, [](CHeadlessUser& user) {
    user.Type(IDC_NEW_ITEM, "Archery");
    user.Click(IDC_ADD);
    user.AnswerNextBox(IDYES);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Run(LIST_POC_SKILLS), IDOK);
  // Saving closes the gap: the entries are written in order from slot 0, and "Canoeing" moves from
  // slot 3 to slot 1.
  EXPECT_EQ(FileList(kPocSkills, 30), (std::vector<std::string>{"Archery", "Canoeing"}));
}

TEST_F(DefineListTest, WithoutTheAreasRightTheListIsLockedAndChangesAreDiscarded) {
  LogIn(USER_ADV);  // advancement, but not activities
  const std::string before = FileBytes();
  ExpectDialog(CDefineListDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDOK), "Locked");
    EXPECT_FALSE(user.IsEnabled(IDOK));
    user.Type(IDC_NEW_ITEM, "Camp");
    // Adding still works in a locked list; the change is thrown away when the dialog closes, after
    // a notice.
    user.Click(IDC_ADD);
    user.AnswerNextBox(IDOK);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Run(LIST_ACTIVITY_LEVELS), IDCANCEL);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"System Locked: You do not have authorization to update "
                                                        "this area of the program. Changes will be discarded."});
  EXPECT_TRUE(FileBytes() == before);
  // The file holds two levels, in slots 0 and 1. Had "Camp" stayed in the record, slot 2 would be
  // filled.
  EXPECT_STREQ(UserList.ActivityLevel[2], "");

  // The same user keeps the scout training courses of the advancement area.
  ExpectDialog(CDefineListDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDOK), "OK");
    user.Click(IDCANCEL);
  });
  Run(LIST_SCOUT_TRAINING);

  // The online copy not yet downloaded locks everybody.
  LogIn(USER_CHIEF);
  // The administrator's own rights do not help here: the preference alone turns OK into "Locked".
  Preferences.SembrixActive = 1;
  ExpectDialog(CDefineListDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDOK), "Locked");
    user.Click(IDCANCEL);
  });
  Run(LIST_SCOUT_TRAINING);
}

TEST_F(DefineListTest, TheMenuCommandOpensTheListOutsideAnArchive) {
  FileSet = 2;
  // Queued outside a script, because for an archive the message appears without a dialog whose
  // script could answer it.
  QueueMessageBoxAnswer(IDOK);
  DefineList(LIST_SCOUT_TRAINING);
  EXPECT_EQ(MessageBoxLines(),
            std::vector<std::string>{"Info: This option not available when working with Archived data."});
  FileSet = 1;
  ExpectDialog(CDefineListDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Define Scout Training");
    user.Click(IDCANCEL);
  });
  DefineList(LIST_SCOUT_TRAINING);
  // Shows that the dialog really opened: a script whose dialog had not appeared would still be
  // pending.
  EXPECT_EQ(PendingDialogScripts(), 0);
}

TEST_F(DefineListTest, HelpOpensTheKindsTopic) {
  const std::filesystem::path help = std::filesystem::path(FileDir[0]) / "Help";
  std::filesystem::create_directories(help);
  WriteBytes((help / "07.05 Activity Levels.html").c_str(), "<html></html>");
  RecordedShellOpens().clear();
  ExpectDialog(CDefineListDlg::IDD, [](CHeadlessUser& user) {
    user.Click(IDC_LIST_HELP_TOPIC);
    user.Click(IDCANCEL);
  });
  Run(LIST_ACTIVITY_LEVELS);
  ASSERT_EQ(RecordedShellOpens().size(), 1u);
  EXPECT_NE(RecordedShellOpens()[0].Find("07.05 Activity Levels.html"), -1);
}

}  // namespace
