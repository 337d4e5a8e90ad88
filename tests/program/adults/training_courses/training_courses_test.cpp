// "Define Adult Training" and "Edit Training Course" over the user-lists
// record: codes in capitals and compared exactly, blanks squeezed on Add
// only, a pending entry added by OK, the stored order and validity, and
// Cancel reading the lists back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "program/adults/define_training_dlg.h"
#include "program/adults/edit_training_course_dlg.h"
#include "platform/headless.h"
#include "tests/program/scouts/unit_fixture.h"
#include "tests/support/test_support.h"

namespace {

// Drives the two course dialogs with a scripted user and checks the result both in UserList and in
// the file. A test fills slots with Define, writes them so that the file holds the starting state,
// runs the script, and then compares the courses on disk. Define changes memory only, so the write
// must come before the dialog wherever Cancel or the file is checked. Scripts queue the answer to
// a message box, or the script of a nested dialog, before the click that raises it.
constexpr int IDC_NAME = 2104, IDC_CODE = 2105, IDC_EXPIRES = 1509, IDC_ADD = 1016, IDC_EDIT = 1017,
              IDC_REMOVE = 2412, IDC_LIST = 1962;
// User-lists record: course names, codes and years.
constexpr size_t kNames = 6700, kCodes = 18700, kYears = 21700;

// One course as the tests compare it; years 0 is what the dialogs show as N/A.
struct COURSE {
  std::string name;
  std::string code;
  int years;
  bool operator==(const COURSE&) const = default;
};
// Lets a failed comparison print the courses in readable form.
std::ostream& operator<<(std::ostream& out, const COURSE& c) {
  return out << "{" << c.name << ", " << c.code << ", " << c.years << "}";
}

class TrainingCoursesTest : public UnitTest {
 protected:
  void SetUp() override {
    UnitTest::SetUp();
    // Empties all three parallel arrays, so a test sees just the courses it defines.
    std::memset(UserList.TrainingName, 0, sizeof UserList.TrainingName);
    std::memset(UserList.TrainingCode, 0, sizeof UserList.TrainingCode);
    std::memset(UserList.TrainingYears, 0, sizeof UserList.TrainingYears);
  }
  // Fills the same slot in each array; a slot counts as used when its name is not empty.
  static void Define(int i, const char* name, const char* code, int years) {
    CopyText(UserList.TrainingName[i], name);
    CopyText(UserList.TrainingCode[i], code);
    UserList.TrainingYears[i] = years;
  }
  // The script is queued first because DoModal plays it and returns once the dialog has ended.
  static INT_PTR Run(DialogScript script) {
    ExpectDialog(CDefineTrainingDlg::IDD, std::move(script));
    CDefineTrainingDlg dlg(nullptr);
    return dlg.DoModal();
  }
  // Leaves the entry pending: nothing reaches the list until the script clicks Add or OK.
  static void Enter(CHeadlessUser& user, const char* name, const char* code, const char* expires) {
    user.Type(IDC_NAME, name);
    user.Type(IDC_CODE, code);
    user.Choose(IDC_EXPIRES, expires);
  }
  // The used courses of the record on disk, read byte by byte.
  std::vector<COURSE> OnDisk() {
    // Names are 40 bytes apart, codes 10 and years 4. Course 1 thus has its name at 6740, its code
    // at 18710 and its years at 21704.
    const std::string bytes = FileBytes("UserList.qv4");
    std::vector<COURSE> courses;
    for (size_t i = 0; i < TRAINING_COURSES; ++i) {
      const std::string name(bytes.c_str() + kNames + 40 * i);
      // Skipping unused slots hides gaps, so a test that cares about exact slots must look at
      // UserList itself.
      if (name.empty()) continue;
      // A four-byte image serves only to decode the years as an integer.
      RecordImage years(4);
      years.bytes() = bytes.substr(kYears + 4 * i, 4);
      courses.push_back({name, std::string(bytes.c_str() + kCodes + 10 * i), years.IntAt(0)});
    }
    return courses;
  }
};

TEST_F(TrainingCoursesTest, AddSqueezesBlanksTypesCapitalsAndRefusesACodeInUse) {
  Define(0, "Youth Protection", "Y01", 2);
  Define(1, "Old Course", "ab", 0);
  ASSERT_TRUE(UserList.Write());
  EXPECT_EQ(Run([](CHeadlessUser& user) {
              EXPECT_EQ(user.Items(IDC_EXPIRES),
                        (std::vector<CString>{"N/A", "1 Yr", "2 Yrs", "3 Yrs", "4 Yrs", "5 Yrs"}));
              EXPECT_EQ(user.Selection(IDC_EXPIRES), "N/A");
              // The list is sorted by name, not by slot: Old Course comes from slot 1 but is shown
              // first.
              EXPECT_EQ(user.Items(IDC_LIST),
                        (std::vector<CString>{"Old Course\tab\tN/A", "Youth Protection\tY01\t2 Yrs"}));
              // Another course's code, typed in lower case.
              Enter(user, "Safe Swim", "y01", "1 Yr");
              EXPECT_EQ(user.Text(IDC_CODE), "Y01");
              user.AnswerNextBox(IDOK);
              user.Click(IDC_ADD);
              // The refused Add selects the course that already holds the code and adds no line.
              EXPECT_EQ(user.Selection(IDC_LIST), "Youth Protection\tY01\t2 Yrs");
              EXPECT_EQ(user.Items(IDC_LIST).size(), 2u);
              // A stored lower-case code is another code.
              Enter(user, "  Safe    Swim  Defense ", " AB ", "1 Yr");
              user.Click(IDC_ADD);
              // Outer blanks are dropped and inner runs become one blank. AB is accepted beside
              // the stored ab because the comparison is case-sensitive.
              EXPECT_EQ(user.Selection(IDC_LIST), "Safe Swim Defense\tAB\t1 Yr");
              EXPECT_EQ(user.Text(IDC_NAME), "");
              EXPECT_EQ(user.Text(IDC_CODE), "");
              EXPECT_EQ(user.Selection(IDC_EXPIRES), "N/A");
              // A successful Add resets the entry fields and returns the focus to the name, ready
              // for the next course.
              EXPECT_EQ(user.FocusId(), static_cast<UINT>(IDC_NAME));
              // Both entries are required.
              user.Type(IDC_CODE, "Q1");
              user.AnswerNextBox(IDOK);
              user.Click(IDC_ADD);
              user.Type(IDC_NAME, "Quest");
              user.Type(IDC_CODE, "");
              user.AnswerNextBox(IDOK);
              user.Click(IDC_ADD);
              // The refused Quest entry causes no fourth message box and is not stored.
              user.Click(IDOK);
            }),
            IDOK);
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: Duplicate Course Code.", "Info: Training course required",
                                                         "Info: Course Code required"}));
  EXPECT_EQ(OnDisk(), (std::vector<COURSE>{
                          {"Old Course", "ab", 0}, {"Safe Swim Defense", "AB", 1}, {"Youth Protection", "Y01", 2}}));
}

TEST_F(TrainingCoursesTest, OKAddsAPendingEntryFirstThenStoresInListOrder) {
  // Slots 0 and 7 leave a gap and are in reverse name order, so storing has to both sort and close
  // up.
  Define(0, "Zoning Safety", "Z9", 5);
  Define(7, "Basic Leader", "B1", 3);
  ASSERT_TRUE(UserList.Write());
  Run([](CHeadlessUser& user) {
    Enter(user, "Merit Badge Counselor", "mbc", "4 Yrs");
    user.Click(IDOK);
    // The first OK only turns the pending entry into a list line; a second one is needed to store
    // and close.
    EXPECT_FALSE(user.Ended());
    EXPECT_EQ(user.Selection(IDC_LIST), "Merit Badge Counselor\tMBC\t4 Yrs");
    user.Click(IDOK);
  });
  EXPECT_EQ(OnDisk(), (std::vector<COURSE>{
                          {"Basic Leader", "B1", 3}, {"Merit Badge Counselor", "MBC", 4}, {"Zoning Safety", "Z9", 5}}));
  // Stored from the first entry on, nothing left behind.
  EXPECT_STREQ(UserList.TrainingCode[2], "Z9");
  // Basic Leader has moved from slot 7 to slot 0, and its old slot must be cleared or the course
  // would appear twice.
  EXPECT_STREQ(UserList.TrainingName[7], "");
}

TEST_F(TrainingCoursesTest, EditKeepsInnerBlanksAndReopensOnADuplicate) {
  Define(0, "Basic Leader", "B1", 3);
  Define(1, "Youth Protection", "Y01", 2);
  ASSERT_TRUE(UserList.Write());
  Run([](CHeadlessUser& user) {
    user.Choose(IDC_LIST, "Youth Protection\tY01\t2 Yrs");
    // Both editor scripts are queued before the click on Edit, since that one click runs the
    // editor twice.
    ExpectDialog(CEditTrainingCourseDlg::IDD, [](CHeadlessUser& editor) {
      EXPECT_EQ(editor.Text(IDC_NAME), "Youth Protection");
      EXPECT_EQ(editor.Text(IDC_CODE), "Y01");
      EXPECT_EQ(editor.Selection(IDC_EXPIRES), "2 Yrs");
      editor.Type(IDC_NAME, " Youth  Protection ");
      // Becomes B1 in capitals and so clashes with Basic Leader.
      editor.Type(IDC_CODE, "b1");
      editor.Choose(IDC_EXPIRES, "N/A");
      editor.AnswerNextBox(IDOK);
      editor.Click(IDOK);
    });
    // The duplicate brings the editor back with what the user typed.
    ExpectDialog(CEditTrainingCourseDlg::IDD, [](CHeadlessUser& editor) {
      EXPECT_EQ(editor.Text(IDC_NAME), " Youth  Protection ");
      EXPECT_EQ(editor.Text(IDC_CODE), "B1");
      EXPECT_EQ(editor.Selection(IDC_EXPIRES), "N/A");
      editor.Type(IDC_CODE, "YP");
      editor.Click(IDOK);
    });
    user.Click(IDC_EDIT);
    // The editor trims the ends but keeps the two inner blanks, unlike Add, which would squeeze
    // them.
    EXPECT_EQ(user.Items(IDC_LIST),
              (std::vector<CString>{"Basic Leader\tB1\t3 Yrs", "Youth  Protection\tYP\tN/A"}));
    EXPECT_EQ(user.Selection(IDC_LIST), "Youth  Protection\tYP\tN/A");
    // Cancel in the editor after a change asks; No leaves the line alone.
    ExpectDialog(CEditTrainingCourseDlg::IDD, [](CHeadlessUser& editor) {
      editor.Type(IDC_CODE, "XX");
      editor.AnswerNextBox(IDNO);
      editor.Click(IDCANCEL);
    });
    // Items count from 0, so this opens the second line, the course just edited.
    user.DoubleClickItem(IDC_LIST, 1);
    EXPECT_EQ(user.Selection(IDC_LIST), "Youth  Protection\tYP\tN/A");
    user.Click(IDOK);
  });
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: Duplicate Course Code.", "Data Changed: Save changes?"}));
  EXPECT_EQ(OnDisk(), (std::vector<COURSE>{{"Basic Leader", "B1", 3}, {"Youth  Protection", "YP", 0}}));
}

TEST_F(TrainingCoursesTest, CancelReadsTheListsBackAndAFullListTakesNoMore) {
  for (int i = 0; i < TRAINING_COURSES; ++i) {
    char name[40], code[10];
    // Three padded digits make name order equal slot order, so Course 010 sits in slot 10.
    std::snprintf(name, sizeof name, "Course %03d", i);
    std::snprintf(code, sizeof code, "C%03d", i);
    Define(i, name, code, 0);
  }
  ASSERT_TRUE(UserList.Write());
  // Done after the write, so memory and file differ and a real reread can be told from lists left
  // untouched.
  CopyText(UserList.TrainingName[5], "Changed in memory only");
  Run([](CHeadlessUser& user) {
    // Every slot is taken, so Add stays disabled until a course is removed.
    EXPECT_FALSE(user.IsEnabled(IDC_ADD));
    user.Choose(IDC_LIST, "Course 010\tC010\tN/A");
    user.Click(IDC_REMOVE);
    // The selection moves to the line that followed the removed one.
    EXPECT_EQ(user.Selection(IDC_LIST), "Course 011\tC011\tN/A");
    EXPECT_TRUE(user.IsEnabled(IDC_ADD));
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Data Changed: Save changes?"}));
  EXPECT_STREQ(UserList.TrainingName[5], "Course 005");
  // The removal is undone as well: slot 10 holds its course again.
  EXPECT_STREQ(UserList.TrainingName[10], "Course 010");
}

TEST_F(TrainingCoursesTest, WithoutTheAdultRightOKIsLockedAndChangesAreDropped) {
  Define(0, "Basic Leader", "B1", 3);
  ASSERT_TRUE(UserList.Write());
  // The login comes before the dialog opens, so its buttons are set up for a user with the scouts
  // right only.
  LogIn(USER_SCOUTS);
  Run([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDOK), "Locked");
    EXPECT_FALSE(user.IsEnabled(IDOK));
    // Remove still works on the list while OK is locked, which gives Cancel a change to discard.
    user.Click(IDC_REMOVE);
    user.AnswerNextBox(IDOK);
    user.Click(IDCANCEL);
  });
  // Exactly one box appears in the whole run, answered with OK rather than Yes or No.
  EXPECT_EQ(MessageBoxPairs().size(), 1u);
  EXPECT_STREQ(UserList.TrainingName[0], "Basic Leader");
}

}  // namespace
