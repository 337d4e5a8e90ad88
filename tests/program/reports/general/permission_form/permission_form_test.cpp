// The Permission Form over the report unit: a blank slip, Spanish slips by
// patrol with medical information, an activity's outing filled in, the saved
// bodies and the language switch.
#include <gtest/gtest.h>

#include <string>

#include "library/foundation/data_file.h"
#include "library/foundation/get_text.h"
#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/reports/general/rep_permission_form.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

// Drives the Permission Form as a user would: a script picks scouts, types the outing and clicks,
// and OK builds the slips, whose text is taken from the report viewer and compared. Body texts are
// kept as .pfb files in the custom folder, next to a built-in "Default" that exists in English and
// Spanish. Choices made in the form are read back from Preferences once it has closed. Boxes and
// dialogs that a click will open are announced before the click.
constexpr UINT IDC_SCOUTS = 1962, IDC_BODIES = 1205, IDC_ACTIVITY = 1003, IDC_BODY = 1204, IDC_LOCATION = 1975;
constexpr UINT IDC_DEPART_LOCATION = 1502, IDC_DEPART_TIME = 1503, IDC_DEPART_DATE = 1501, IDC_RETURN_DATE = 2513;
constexpr UINT IDC_RETURN_TIME = 2515, IDC_MEDICAL = 2052, IDC_GROUP_BY_PATROL = 1719, IDC_SPANISH = 1921;
constexpr UINT IDC_ENGLISH = 1920, IDC_SAVE = 2549, IDC_DELETE = 1497, IDC_EXAMPLE = 3125, IDC_DATE_LABEL = 3123;
constexpr const char* kGoldens = "tests/program/reports/general/permission_form/goldens/";
// The Spanish body's first words, in code page 1252.
constexpr const char* kSpanishStart = "Autorizo a los l\xED" "deres";

class PermissionFormTest : public ReportUnitTest {
 protected:
  // Registers the script first, since DoModal returns only when the dialog has ended. The Cancel
  // after the script closes the form, which stays open after OK, so a script may go on checking
  // once the report is built.
  static void Run(const ACTIVITY_SUMMARY* summary, const std::function<void(CHeadlessUser&)>& script) {
    ExpectDialog(CRepPermissionForm::IDD, [&](CHeadlessUser& user) {
      script(user);
      user.Click(IDCANCEL);
    });
    CRepPermissionForm form(summary, nullptr);
    form.DoModal();
  }
  // The viewer opens during the click on OK, so it has to be expected before that, and the page is
  // dumped while the viewer is up.
  static std::string Built(CHeadlessUser& user) {
    std::string dump;
    ExpectReportViewer([&] { dump = report_test::Dump(); });
    user.Click(IDOK);
    return dump;
  }
  // A scout's medical record: contacts, doctor and insurance, no medications.
  static void Medical(int slot, const char* contact, int specialNeeds, const char* description) {
    // Reads the scout first so that the Write keeps his other fields. A failed ASSERT leaves only
    // this helper, and the calling test goes on.
    ASSERT_TRUE(ScoutData.Read(slot));
    ScoutData.HealthForm = 1;
    CopyText(ScoutData.EmergencyContact[0], contact);
    CopyText(ScoutData.Doctor, "Dr. Moss");
    CopyText(ScoutData.InsuranceCompany, "Acme Health");
    CopyText(ScoutData.PolicyNumber, "P-100");
    CopyText(ScoutData.Allergies, "Bees");
    CopyText(ScoutData.Physical[1], "20240110");
    ScoutData.SpecialNeeds = specialNeeds;
    // The description is set on the loaded scout, so it has to come before the Write.
    SetScoutSpecialNeeds(description);
    ASSERT_TRUE(ScoutData.Write(slot));
  }
};

TEST_F(PermissionFormTest, NoScoutChosenGivesOneBlankEnglishSlip) {
  Run(nullptr, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_BODIES), std::vector<CString>{"Default"});
    EXPECT_EQ(user.Text(IDC_EXAMPLE),
              "As the parent or legal guardian of 'SCOUT  NAME', I hereby give my permission for this child to "
              "participate in an outing with Troop 123.\n\n");
    user.Click(IDC_MEDICAL);  // nothing to print for a blank slip
    user.Type(IDC_ACTIVITY, "Campout");
    user.Type(IDC_LOCATION, "Lake Pine");
    user.Type(IDC_DEPART_TIME, "6:00 PM");
    user.Type(IDC_DEPART_DATE, "6/14/2024");
    user.Type(IDC_DEPART_LOCATION, "Church lot");
    user.Type(IDC_RETURN_TIME, "11:00 AM");
    user.Type(IDC_RETURN_DATE, "6/16/2024");
    report_test::ExpectGoldenAt(std::string(kGoldens) + "blank_english.txt", Built(user));
    // The blank slip belongs to no member. The flag is true in the tests where scouts are chosen.
    EXPECT_FALSE(Report.PerMember);
  });
  // The choice is kept even though the blank slip had nothing medical to print.
  EXPECT_EQ(Preferences.PermissionForm.MedicalInfo, 1);
}

TEST_F(PermissionFormTest, SpanishSlipsByPatrolCarryTheMedicalInformation) {
  Medical(kScout, "Ann Baker", 0, "");
  Medical(kStar, "Ed Clark", 2, "Needs shade in the afternoon");
  Run(nullptr, [](CHeadlessUser& user) {
    user.Click(IDC_SPANISH);
    EXPECT_EQ(user.Text(IDC_DATE_LABEL), "Fecha");
    EXPECT_EQ(user.Text(IDC_BODY).Left(20), CString(kSpanishStart).Left(20));
    user.Click(IDC_MEDICAL);
    user.Click(IDC_GROUP_BY_PATROL);
    user.Type(IDC_ACTIVITY, "Caminata");
    // Clark (Hawks) before Baker (Eagles) in the list; Eagles print first.
    user.ToggleItem(IDC_SCOUTS, kStar);
    user.ToggleItem(IDC_SCOUTS, kScout);
    report_test::ExpectGoldenAt(std::string(kGoldens) + "spanish_patrols_medical.txt", Built(user));
    EXPECT_TRUE(Report.PerMember);
    EXPECT_STREQ(Report.OutputName, "PF");
  });
  EXPECT_EQ(Preferences.PermissionForm.LanguageChoice, 1);
  EXPECT_EQ(Preferences.PermissionForm.GroupByPatrol, 1);
}

TEST_F(PermissionFormTest, GroupedByPatrolAScoutOfNoPatrolStillGetsHisSlip) {
  Run(nullptr, [](CHeadlessUser& user) {
    user.Click(IDC_GROUP_BY_PATROL);
    user.ToggleItem(IDC_SCOUTS, kAllPalms);  // Evans, in no patrol
    user.ToggleItem(IDC_SCOUTS, kStar);
    const std::string dump = Built(user);
    // The search text includes the quotes, so the plain title below cannot match the one that goes
    // on with a patrol's name.
    const size_t hawks = dump.find("\"Permission Slip (Hawks Patrol)\"");
    const size_t plain = dump.find("\"Permission Slip\"");
    ASSERT_NE(hawks, std::string::npos);
    ASSERT_NE(plain, std::string::npos);
    // Evans was ticked first, yet the Hawks come first: scouts without a patrol follow the
    // patrols.
    EXPECT_LT(hawks, plain);
    // Searching from the plain title on ties his name to that slip.
    EXPECT_NE(dump.find("Fred Evans", plain), std::string::npos);
  });
}

TEST_F(PermissionFormTest, AnActivityFillsInTheOutingAndItsScouts) {
  // Zeroed, so that the one scout marked below is the only one taking part.
  ACTIVITY_SUMMARY summary{};
  summary.Days = 3;
  CopyText(summary.Date, "20240614");
  CopyText(summary.Type, "Camping");
  CopyText(summary.StartTime, "6:00 PM");
  CopyText(summary.EndTime, "11:00 AM");
  CopyText(summary.Location, "Lake Pine");
  summary.Scout[kStar] = 1;
  Run(&summary, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDC_DEPART_DATE), "06/14/24");
    // The day of departure counts as the first: June 14 and 3 days give June 16.
    EXPECT_EQ(user.Text(IDC_RETURN_DATE), "06/16/24");
    EXPECT_EQ(user.Text(IDC_DEPART_TIME), "6:00 PM");
    EXPECT_EQ(user.Text(IDC_RETURN_TIME), "11:00 AM");
    EXPECT_EQ(user.Text(IDC_ACTIVITY), "Camping");
    EXPECT_EQ(user.Text(IDC_LOCATION), "Lake Pine");
    // The activity's location is where the outing goes. The place of departure is not filled in
    // from it.
    EXPECT_EQ(user.Text(IDC_DEPART_LOCATION), "");
    const std::string dump = Built(user);
    // Clark is on the slips without a click in the list, since the summary marks him, and Adams,
    // who is not marked, is left out.
    EXPECT_NE(dump.find("Dan Clark"), std::string::npos);
    EXPECT_EQ(dump.find("Ben Adams"), std::string::npos);
    EXPECT_TRUE(Report.PerMember);
  });
}

TEST_F(PermissionFormTest, BodiesAreSavedCutAtTheirDotAndFollowTheLanguageUntilEdited) {
  Run(nullptr, [&](CHeadlessUser& user) {
    user.Click(IDC_SPANISH);
    // Save asks for a name in a dialog of its own, which opens during the click below.
    ExpectDialog(CGetText::IDD, [](CHeadlessUser& name) {
      EXPECT_EQ(name.Text(CGetText::IDC_TEXT), "New Body Text");
      // The name is cut at the dot, so the body is listed as "Camp".
      name.Type(CGetText::IDC_TEXT, "Camp.Out");
      name.Click(IDOK);
    });
    user.Click(IDC_SAVE);
    EXPECT_EQ(user.Items(IDC_BODIES), (std::vector<CString>{"Default", "Camp"}));
    EXPECT_EQ(user.Selection(IDC_BODIES), "Camp");
    // An edited body stays through a change of language; an unedited one follows it.
    user.Choose(IDC_BODIES, "Default");
    user.Type(IDC_BODY, "Bring a lunch.");
    user.Click(IDC_ENGLISH);
    EXPECT_EQ(user.Text(IDC_BODY), "Bring a lunch.");
    // The saved body is read back whatever the language.
    user.Choose(IDC_BODIES, "Camp");
    EXPECT_EQ(user.Text(IDC_BODY).Left(20), CString(kSpanishStart).Left(20));
    user.Choose(IDC_BODIES, "Default");
    // Choosing "Default" again drops the edited text and brings back the built-in one in the
    // current language, which is English by now.
    EXPECT_EQ(user.Text(IDC_BODY).Left(12), "I give permi");
    user.Click(IDC_SPANISH);
    EXPECT_EQ(user.Text(IDC_BODY).Left(20), CString(kSpanishStart).Left(20));
    user.Choose(IDC_BODIES, "Camp");
    // The answer is queued first, as the question comes up during the click on Delete.
    user.AnswerNextBox(IDYES);
    user.Click(IDC_DELETE);
    EXPECT_EQ(user.Items(IDC_BODIES), std::vector<CString>{"Default"});
    // After the deletion only "Default" is left. It is no file, so a second Delete gives a notice
    // instead of a question.
    user.AnswerNextBox(IDOK);
    user.Click(IDC_DELETE);
  });
  EXPECT_EQ(MessageBoxPairs(), (std::vector<std::pair<std::string, std::string>>{
                                   {"Delete Camp?", "Permission Form Body"},
                                   {"No permission form body selected.", "Info"}}));
  EXPECT_FALSE(FileExists(JoinPath(CustomFolder(), "Camp.pfb")));
}

// A body saved in another case (copied from another system) is listed,
// read and deleted as it is named.
TEST_F(PermissionFormTest, ABodyNamedInAnotherCaseIsReadAndDeletedAsFound) {
  // The ending is in capitals, so the list has to accept it in either case and remember the name
  // as found.
  const CString body = JoinPath(CustomFolder(), "Camp.PFB");
  ASSERT_TRUE(CreateFolder(CustomFolder()));
  ASSERT_TRUE(WriteBytes(body, "Bring boots."));
  Run(nullptr, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_BODIES), (std::vector<CString>{"Default", "Camp"}));
    user.Choose(IDC_BODIES, "Camp");
    EXPECT_EQ(user.Text(IDC_BODY), "Bring boots.");
    user.AnswerNextBox(IDYES);
    user.Click(IDC_DELETE);
    EXPECT_EQ(user.Items(IDC_BODIES), std::vector<CString>{"Default"});
  });
  // Where file names differ by case, deleting "Camp.pfb" would leave this file behind.
  EXPECT_FALSE(FileExists(body));
}

TEST_F(PermissionFormTest, ASavedBodyHoldsItsCodePageBytes) {
  Run(nullptr, [&](CHeadlessUser& user) {
    user.Click(IDC_SPANISH);
    ExpectDialog(CGetText::IDD, [](CHeadlessUser& name) {
      name.Type(CGetText::IDC_TEXT, "Camp.Out");
      name.Click(IDOK);
    });
    user.Click(IDC_SAVE);
  });
  const std::string saved = ReadBytes(JoinPath(CustomFolder(), "Camp.pfb"));
  // These are 22 bytes because the accented letter is the single byte ED. In UTF-8 it would take
  // two and make them 23.
  EXPECT_EQ(saved.substr(0, 22), kSpanishStart);
  EXPECT_EQ(saved.size(), 555u);  // the whole built-in body, line ends as typed
  EXPECT_FALSE(FileExists(JoinPath(CustomFolder(), "Camp.Out.pfb")));
  // A slash would point into another folder, so it becomes a blank.
  EXPECT_EQ(PermissionBodyPath("a/b"), JoinPath(CustomFolder(), "a b.pfb"));
  // Cut at its dot, this name has nothing left, and the empty path says that there is no file to
  // use.
  EXPECT_EQ(PermissionBodyPath(".hidden"), "");
}


// Bodies saved by earlier versions under names in Windows-1252 bytes: each
// is read, saved into its own file, printed and deleted.
TEST_F(PermissionFormTest, BodiesNamedInWindows1252BytesAreReadSavedPrintedAndDeleted) {
  const CString paques = JoinPath(CustomFolder(), "P\xE2ques.pfb");
  // The literal is split because the "c" that follows is a hex digit and would be read as part of
  // the escape. The "q" in the name above is not one.
  const CString creche = JoinPath(CustomFolder(), "Cr\xE8" "che.pfb");
  ASSERT_TRUE(CreateFolder(CustomFolder()));
  ASSERT_TRUE(WriteBytes(paques, "Bring eggs."));
  ASSERT_TRUE(WriteBytes(creche, "Bring toys."));
  std::string dump;
  Run(nullptr, [&](CHeadlessUser& user) {
    // The built-in body and the two files.
    EXPECT_EQ(user.Items(IDC_BODIES).size(), 3u);
    user.Choose(IDC_BODIES, "Cr\xE8" "che");
    EXPECT_EQ(user.Text(IDC_BODY), "Bring toys.");
    user.Choose(IDC_BODIES, "P\xE2ques");
    EXPECT_EQ(user.Text(IDC_BODY), "Bring eggs.");
    user.Type(IDC_BODY, "Bring baskets.");
    ExpectDialog(CGetText::IDD, [](CHeadlessUser& name) {
      // A saved body offers its own name, so accepting it writes over the same file.
      EXPECT_EQ(name.Text(CGetText::IDC_TEXT), "P\xE2ques");
      name.Click(IDOK);
    });
    user.Click(IDC_SAVE);
    EXPECT_EQ(user.Selection(IDC_BODIES), "P\xE2ques");
    dump = Built(user);
  });
  EXPECT_NE(dump.find("Bring baskets."), std::string::npos) << dump;
  EXPECT_EQ(ReadBytes(paques), "Bring baskets.");
  // C3 A2 is the UTF-8 form of the byte E2. A file of this name would mean that the save had
  // converted the name and made a second body.
  EXPECT_FALSE(FileExists(JoinPath(CustomFolder(), "P\xC3\xA2ques.pfb")));
  // A new form lists the folder afresh, so the saved body must turn up once and under its old
  // name.
  Run(nullptr, [&](CHeadlessUser& user) {
    user.Choose(IDC_BODIES, "Cr\xE8" "che");
    user.AnswerNextBox(IDYES);
    user.Click(IDC_DELETE);
    EXPECT_EQ(user.Items(IDC_BODIES), (std::vector<CString>{"Default", "P\xE2ques"}));
  });
  EXPECT_FALSE(FileExists(creche));
}

}  // namespace
