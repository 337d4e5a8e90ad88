// The cards and labels as the Court of Honor dialog runs them after its
// report, the labels dialog, and the award card settings with the pictures
// the user chooses (made by Debian's ImageMagick).
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "library/foundation/globals.h"
#include "platform/commdlg.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/msgbox.h"
#include "program/records/preferences.h"
#include "program/reports/advancement/award_card_settings_dlg.h"
#include "program/reports/advancement/award_cards.h"
#include "program/reports/advancement/rep_award_card_labels_dlg.h"
#include "program/reports/advancement/rep_court_of_honor_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/advancement/court_of_honor/court_of_honor_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/loopback_peer.h"

namespace {

// Plays the user through the Court of Honor dialog and the dialogs that follow it: the award
// cards, the stick-on labels and the card settings. Scripts, file choices and message answers are
// registered before the click that needs them, since the windows open inside that click. The
// dialogs share the global preferences and the picture files in the program folder, so the tests
// prepare both and inspect them afterwards. The settings tests reuse the Court of Honor fixture
// for its setup and its picture helper.
constexpr UINT IDC_PAPER_ONLY = 2713, IDC_END = 2727, IDC_CARD_LABELS = 2716, IDC_AWARD_CARDS = 2717,
               IDC_CARD_SETTINGS = 2730;
constexpr UINT IDC_EXPLANATION = 3020, IDC_COUNT = 3109, IDC_LABEL_SETTINGS = 2622, kLabelSettingsDialog = 299;
constexpr UINT IDC_LEFT = 3850, IDC_SPACING = 3853, IDC_DOUBLE_SPACE = 3855, IDC_RESTORE = 3856, IDC_FIRST_KIND = 3870,
               IDC_FIRST_FRAME = 3900, kNoteDialog = 16045;
// A kind number indexes AwardCardTypes.Type and is also the offset of its controls: for the Eagle
// kind, 7, the check box is 3870 + 7 = 3877 and the picture frame 3900 + 7 = 3907.
constexpr int kStarKind = 5, kEagleKind = 7;

// Copies the whole block byte for byte, so a change in whichever field shows up in a comparison
// without naming the fields here.
std::string PageSettingsBytes() {
  return std::string(reinterpret_cast<const char*>(&Preferences.PageSettings), sizeof Preferences.PageSettings);
}

class AwardCardDialogsTest : public CourtOfHonorUnitTest {
 protected:
  // A user without the advancement right: the run ends after the cards,
  // without the question about the flags.
  void SetUp() override {
    CourtOfHonorUnitTest::SetUp();
    LogIn(1);
  }
  // Chooses the kinds, each with a one-pixel bitmap as its picture.
  static void ChooseKinds(std::initializer_list<int> kinds) {
    const CImage pixel(1, 1, {0xFF000080});
    for (int kind : kinds) {
      Preferences.AwardCardTypes.Type[kind] = 1;
      // A fatal assertion needs a function returning void and leaves only this helper; the calling
      // test goes on.
      ASSERT_TRUE(pixel.Save(CardImagePath(kind)));
    }
  }
  // Runs the Court of Honor dialog for the period with paper only; then
  // does what follows the report's viewer.
  static void RunCourtOfHonor(const std::function<void(CHeadlessUser&)>& choose, const std::function<void()>& after) {
    // The script captures by reference, which holds because DoModal runs it before this function
    // returns. The viewer of the report is expected first and the windows from the second callback
    // after it, matching the order in which the OK click opens them. Cancel then closes the
    // dialog.
    ExpectDialog(CRepCourtOfHonor::IDD, [&](CHeadlessUser& user) {
      user.Click(IDC_PAPER_ONLY);
      user.Type(IDC_END, "05/31/2024");
      choose(user);
      ExpectReportViewer([] {});
      after();
      user.Click(IDOK);
      user.Click(IDCANCEL);
    });
    CRepCourtOfHonor dialog(nullptr);
    dialog.DoModal();
  }
};

// The page block as the card run finds it: taken when the run asks to begin.
class CardRunWatch {
 public:
  // The handler keeps a pointer to this object, so the watch must stay where it was built for as
  // long as the handler is set; the destructor takes it out again. While it is set, boxes are
  // answered here with OK and recorded in order.
  CardRunWatch() {
    SetMessageBoxHandler([this](const char* text, const char* caption, UINT) {
      // The copy is taken at this box and not before the dialog, because the report that runs
      // first may change the page settings on its own account. If the box never appears the copy
      // stays empty, which the tests check before comparing.
      if (std::string(caption) == "Award Cards") before = PageSettingsBytes();
      boxes.emplace_back(text, caption);
      return IDOK;
    });
  }
  ~CardRunWatch() { SetMessageBoxHandler(nullptr); }
  std::string before;
  std::vector<std::pair<std::string, std::string>> boxes;
};

TEST_F(AwardCardDialogsTest, CardsFollowTheReportAndLeaveThePageSettingsAsTheyWere) {
  // Kinds 0, 5 and 27 are a merit badge, the Star rank and a special award, one for each of the
  // three texts searched for below.
  ChooseKinds({0, kStarKind, 27});
  Preferences.PageSettings.LeftMargin = 77;
  CardRunWatch watch;
  std::string cards;
  RunCourtOfHonor([](CHeadlessUser& user) { user.Click(IDC_AWARD_CARDS); },
                  [&] { ExpectReportViewer([&] { cards = report_test::Dump(); }); });
  EXPECT_EQ(watch.boxes,
            (std::vector<std::pair<std::string, std::string>>{
                {"Quorvane will now produce the award cards for the awards included on this report.", "Award Cards"}}));
  EXPECT_NE(cards.find("Architecture MB"), std::string::npos);
  EXPECT_NE(cards.find("Star Scout"), std::string::npos);
  EXPECT_NE(cards.find("Mile Swim"), std::string::npos);
  ASSERT_FALSE(watch.before.empty());
  EXPECT_TRUE(PageSettingsBytes() == watch.before);
}

TEST_F(AwardCardDialogsTest, AFailedCardRunLeavesThePageSettingsAsTheyWere) {
  ChooseKinds({0, kStarKind});
  // The kind stays chosen while its picture is gone, so the run starts, asks to begin and then
  // fails at the picture check. That failure path must also put the page settings back.
  ASSERT_TRUE(CFile::Remove(CardImagePath(0)));
  CardRunWatch watch;
  RunCourtOfHonor([](CHeadlessUser& user) { user.Click(IDC_AWARD_CARDS); }, [] {});
  // Stops here when the second box is missing, since the next line indexes it.
  ASSERT_EQ(watch.boxes.size(), 2u);
  EXPECT_EQ(watch.boxes[1].second, "Info");
  EXPECT_EQ(Preferences.AwardCardTypes.Type[0], 0);
  ASSERT_FALSE(watch.before.empty());
  EXPECT_TRUE(PageSettingsBytes() == watch.before);
}

TEST_F(AwardCardDialogsTest, LabelsAfterTheirDialog) {
  // Two across and five down give the 10 per page that the labels dialog is expected to show.
  Preferences.PageSettings.AwardLabels.Across = 2;
  Preferences.PageSettings.AwardLabels.Down = 5;
  std::string labels;
  RunCourtOfHonor([](CHeadlessUser& user) { EXPECT_EQ(user.Checked(IDC_CARD_LABELS), 1); },
                  [&] {
                    // Within the labels dialog, the settings dialog is expected before its button
                    // is clicked, and the label start and the viewer before OK, because those
                    // clicks open the windows at once.
                    ExpectDialog(CRepAwardCardLabels::IDD, [&](CHeadlessUser& dialog) {
                      EXPECT_EQ(dialog.Text(IDC_EXPLANATION).Left(48),
                                "Quorvane will now print a set of stick-on labels");
                      EXPECT_EQ(dialog.Text(IDC_COUNT), "(Current labels: 10 per page)");
                      ExpectDialog(kLabelSettingsDialog, [](CHeadlessUser& settings) { settings.Click(IDCANCEL); });
                      dialog.Click(IDC_LABEL_SETTINGS);
                      report_test::AcceptLabelStart();
                      ExpectReportViewer([&] { labels = report_test::Dump(); });
                      dialog.Click(IDOK);
                    });
                  });
  EXPECT_NE(labels.find("Has met the reqt's for the"), std::string::npos);
  EXPECT_NE(labels.find("Personal Fitness MB"), std::string::npos);
}

TEST_F(AwardCardDialogsTest, CardsWithoutAnyKindChosenOpenTheSettings) {
  RunCourtOfHonor(
      [](CHeadlessUser& user) {
        // The settings button follows the cards box: disabled until the box is checked. With no
        // kind chosen, checking it brings a message and then the settings dialog, so the answer
        // and the script for both are set up before the click.
        EXPECT_FALSE(user.IsEnabled(IDC_CARD_SETTINGS));
        QueueMessageBoxAnswer(IDOK);
        ExpectDialog(CAwardCardSettingsDlg::IDD, [](CHeadlessUser& settings) { settings.Click(IDCANCEL); });
        user.Click(IDC_AWARD_CARDS);
        EXPECT_TRUE(user.IsEnabled(IDC_CARD_SETTINGS));
        // Nothing chosen: the run makes no card and says so.
        QueueMessageBoxAnswer(IDOK);
        QueueMessageBoxAnswer(IDOK);
      },
      [] {});
  // The first recorded box is the one raised by checking the cards box; the run's own boxes come
  // later.
  EXPECT_EQ(MessageBoxPairs()[0].first.substr(0, 51), "No card types currently selected to print for award");
}

class AwardCardSettingsTest : public AwardCardDialogsTest {
 protected:
  static bool Magick() { return RunProgram({"/usr/bin/convert", "-version"}) == 0; }
  // A picture made by ImageMagick in the test folder.
  static CString Picture(const char* name, const char* size) {
    // ImageMagick takes the output format from the file extension, so the name decides whether a
    // PNG, GIF, JPEG or BMP is written.
    const CString path = JoinPath(FileDir[0], name);
    EXPECT_EQ(RunProgram({"/usr/bin/convert", "-size", size, "xc:navy", std::string(path)}), 0) << name;
    return path;
  }
  // Gives the format and the size in one string, such as "BMP3 666x500". The program's output goes
  // through a file, and an unreadable file yields an empty string that fails the comparison.
  static std::string Identify(const CString& path) {
    const std::string out = std::string(FileDir[0]) + "/identify.txt";
    EXPECT_EQ(RunProgram({"/usr/bin/identify", "-format", "%m %wx%h", std::string(path)}, out.c_str()), 0);
    std::ifstream in(out);
    std::string text;
    std::getline(in, text);
    return text;
  }
  static void ExpectPicture(const CString& chosen) {
    // The chosen path is captured by value because the handler runs after this function has
    // returned. Returning true stands for a file picked, false for Cancel.
    ExpectFileDialog([chosen](FileDialogRequest& request) {
      EXPECT_EQ(request.filters.size(), 4u);
      request.chosen = {chosen};
      return true;
    });
  }
  static void Run(const std::function<void(CHeadlessUser&)>& script) {
    ExpectDialog(CAwardCardSettingsDlg::IDD, script);
    CAwardCardSettingsDlg dialog(nullptr);
    dialog.DoModal();
  }
};

TEST_F(AwardCardSettingsTest, CheckingAKindWithoutAPictureAsksForOne) {
  ChooseKinds({kStarKind});
  // ChooseKinds is used here for its picture file alone; clearing the choice leaves Star unchecked
  // with a picture, against Eagle unchecked without one.
  Preferences.AwardCardTypes.Type[kStarKind] = 0;
  Run([](CHeadlessUser& user) {
    user.Click(IDC_FIRST_KIND + kStarKind);  // its picture is there
    EXPECT_EQ(user.Checked(IDC_FIRST_KIND + kStarKind), 1);
    // Cancelling the note ends the matter before a file dialog opens, and the box goes back to
    // unchecked.
    ExpectDialog(kNoteDialog, [](CHeadlessUser& note) { note.Click(IDCANCEL); });
    user.Click(IDC_FIRST_KIND + kEagleKind);
    EXPECT_EQ(user.Checked(IDC_FIRST_KIND + kEagleKind), 0);
    user.Click(IDC_FIRST_FRAME + kEagleKind);  // unchecked: no file dialog
    // Cancelling the file dialog of a kind without a picture unchecks it.
    ExpectDialog(kNoteDialog, [](CHeadlessUser& note) { note.Click(IDOK); });
    ExpectFileDialog([](FileDialogRequest&) { return false; });
    user.Click(IDC_FIRST_KIND + kEagleKind);
    EXPECT_EQ(user.Checked(IDC_FIRST_KIND + kEagleKind), 0);
    // Cancelling for one that has a picture keeps it.
    ExpectFileDialog([](FileDialogRequest&) { return false; });
    user.Click(IDC_FIRST_FRAME + kStarKind);
    EXPECT_EQ(user.Checked(IDC_FIRST_KIND + kStarKind), 1);
    user.Click(IDCANCEL);  // only boxes changed: no question, nothing stored
  });
  EXPECT_TRUE(RecordedMessageBoxes().empty());
  EXPECT_EQ(Preferences.AwardCardTypes.Type[kStarKind], 0);
}

TEST_F(AwardCardSettingsTest, ChosenPicturesBecomeCardBitmaps) {
  if (!Magick()) GTEST_SKIP() << "needs Debian's imagemagick (scripts/setup.sh)";
  // Pictures are scaled to a height of 500 with the proportions kept and the width cut to a whole
  // number. 1600x1200 gives 1600 * 500 / 1200 = 666.67, stored as 666; 300x900 gives 166; 135x100
  // is enlarged to 675. A picture already 675x500 keeps its size.
  const struct {
    const char* name;
    const char* size;
    const char* stored;
  } pictures[] = {{"wide.png", "1600x1200", "BMP3 666x500"},
                  {"tall.gif", "300x900", "BMP3 166x500"},
                  {"small.jpg", "135x100", "BMP3 675x500"},
                  {"exact.bmp", "675x500", "BMP3 675x500"}};
  for (const auto& p : pictures) {
    const CString chosen = Picture(p.name, p.size);
    Run([&](CHeadlessUser& user) {
      // With this note marked as shown, the click goes straight to the file dialog, so no script
      // for the note is needed.
      Preferences.NoteShown[21] = 1;
      ExpectPicture(chosen);
      // In the first pass the kind is unchecked, and checking it asks for a picture. Later passes
      // find it checked from the stored choice, where another click on the box would uncheck it,
      // so they change the picture through its frame.
      if (user.Checked(IDC_FIRST_KIND + kEagleKind)) user.Click(IDC_FIRST_FRAME + kEagleKind);
      else user.Click(IDC_FIRST_KIND + kEagleKind);
      EXPECT_EQ(user.Checked(IDC_FIRST_KIND + kEagleKind), 1) << p.name;
      user.Click(IDOK);
    });
    EXPECT_EQ(Identify(CardImagePath(kEagleKind)), p.stored) << p.name;
    EXPECT_EQ(Preferences.AwardCardTypes.Type[kEagleKind], 1);
    // Choosing a file must not leave the program in another working folder.
    EXPECT_EQ(WorkingDir, CString(FileDir[0]));
  }
}

TEST_F(AwardCardSettingsTest, APictureThatCannotBeLoadedIsRemovedAndItsKindUnchecked) {
  const CString broken = JoinPath(FileDir[0], "broken.jpg");
  ASSERT_TRUE(WriteBytes(broken, "not a picture"));
  // The kind starts with a good picture, so the test shows that a failed load costs the old
  // picture too, not just the new one.
  ChooseKinds({kEagleKind});
  Run([&](CHeadlessUser& user) {
    ExpectPicture(broken);
    QueueMessageBoxAnswer(IDOK);
    user.Click(IDC_FIRST_FRAME + kEagleKind);
    EXPECT_EQ(user.Checked(IDC_FIRST_KIND + kEagleKind), 0);
    user.Click(IDOK);
  });
  EXPECT_EQ(MessageBoxPairs(), (std::vector<std::pair<std::string, std::string>>{{"Unable to load image file.", "Info"}}));
  EXPECT_FALSE(FileExists(CardImagePath(kEagleKind)));
  EXPECT_EQ(Preferences.AwardCardTypes.Type[kEagleKind], 0);
}

TEST_F(AwardCardSettingsTest, LayoutValuesRestoreDefaultsAndTheSaveQuestion) {
  ChooseKinds({kStarKind});
  // Margins are held in hundredths of an inch, so 100 shows as 1.00". The 4 is the vertical
  // spacing and the final 0 the double space box.
  Preferences.AwardCards = {100, 50, 10, 4, 0};
  Run([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDC_LEFT), "1.00 \"");
    EXPECT_EQ(user.Text(IDC_SPACING), "4");
    EXPECT_EQ(user.Checked(IDC_DOUBLE_SPACE), 0);
    user.Click(IDC_RESTORE);
    EXPECT_EQ(user.Text(IDC_LEFT), "0.60 \"");
    EXPECT_EQ(user.Checked(IDC_DOUBLE_SPACE), 1);
    // Restoring the defaults touches the layout and leaves the chosen kinds alone.
    EXPECT_EQ(user.Checked(IDC_FIRST_KIND + kStarKind), 1);
    user.Type(IDC_LEFT, "5");  // past 4.00": refused
    QueueMessageBoxAnswer(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Type(IDC_LEFT, "0.75");
    // No to the save question closes the dialog and drops the edits, so the stored margin is still
    // 100 afterwards.
    QueueMessageBoxAnswer(IDNO);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxPairs().back(), (std::pair<std::string, std::string>{"Save changes?", "Data Changed"}));
  EXPECT_EQ(Preferences.AwardCards.LeftMargin, 100);
  Run([](CHeadlessUser& user) {
    user.Type(IDC_LEFT, "0.75");
    user.Click(IDOK);
  });
  EXPECT_EQ(Preferences.AwardCards.LeftMargin, 75);
  // Still the 4 from the start: neither the restored defaults of the cancelled run nor the second
  // run, which changed the margin alone, altered it.
  EXPECT_EQ(Preferences.AwardCards.VerticalSpacing, 4);
}

}  // namespace
