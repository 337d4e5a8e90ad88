// The main window as the user meets it: the menu tree with its prompts, the
// toolbar, the shortcut keys, the home page, and commands that answer through
// the registry.
#include <cstdio>
#include <set>

#include "library/foundation/builtin_settings.h"
#include "platform/gdiobj.h"
#include "platform/msgbox.h"
#include "platform/process.h"
#include "platform/shell.h"
#include "platform/winres.h"
#include "program/records/member_filters.h"
#include "program/shared/feature_notes.h"
#include "tests/program/frame/frame_fixture.h"

namespace {

// Drives the main window through a scripted user and compares menus, prompts, toolbar, shortcut
// keys and help with fixed expected values. The window tests share one shape: preferences,
// handlers and files are prepared first, Run then plays a script against the open window, and the
// script ends by closing it. What the handlers collect in captured variables is compared after Run
// returns. The home page test opens no window: it sets the global unit, preference and password
// data itself and asks for the resulting texts.
constexpr UINT ID_SCOUT_MANAGEMENT = 32880, ID_INDIVIDUAL_SCOUT = 32801,
               ID_PATROL_ASSIGNMENTS = 32885, ID_BIRTHDAY_LIST = 32851;

// Reads one level only, by position. A separator has no text and comes back as an empty string, so
// the expected lists hold "" wherever the menu draws a line.
std::vector<CString> Titles(CMenu* menu) {
  std::vector<CString> titles;
  for (UINT i = 0; i < menu->GetMenuItemCount(); ++i) {
    CString text;
    menu->GetMenuString(i, text, MF_BYPOSITION);
    titles.push_back(text);
  }
  return titles;
}

// Walks the tree depth first and appends to ids without clearing it. Popups are tested first
// because GetMenuItemID gives -1 for them, which would pass as a command; separators give 0 and
// are left out.
void Commands(CMenu* menu, std::vector<UINT>& ids) {
  for (UINT i = 0; i < menu->GetMenuItemCount(); ++i) {
    if (CMenu* popup = menu->GetSubMenu(static_cast<int>(i))) Commands(popup, ids);
    else if (UINT id = menu->GetMenuItemID(static_cast<int>(i))) ids.push_back(id);
  }
}

// The data open, the close asks nothing.
class MainWindow : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    StorePreferences([] { Preferences.PromptBackupOnExit = 0; });
  }
};

TEST_F(MainWindow, HasTheWholeMenuTreeEveryItemUsable) {
  // A start-up that keeps every menu, whatever the unit; the church import
  // stays for a church unit only.
  StartWithEmptyDataSet([] { UnitInfo.LDSUnit = 1; });
  Run([](CHeadlessUser& user) {
    CMenu* menu = user.Window()->GetMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Titles(menu), (std::vector<CString>{"&File", "&Activities", "A&dults", "Ad&vancement", "F&undraisers",
                                                  "&Mic-O-Say", "&O/A", "&Reports", "&Scouts", "U&nit", "&Help"}));
    // Submenus are fetched by position: Help is 10, the last of the eleven titles above, and
    // Reports is 7. A menu inserted before them shifts both numbers.
    EXPECT_EQ(Titles(menu->GetSubMenu(10)),
              (std::vector<CString>{"&Contents...", "", "&Frequently Asked Questions (FAQs)...",
                                    "View Quorvane Users &Manual...", "View QV-Hikora Users Ma&nual...", "", "&About...",
                                    "License &Agreement...", "&Tip Of The Day..."}));
    CMenu* reports = menu->GetSubMenu(7);
    EXPECT_EQ(Titles(reports),
              (std::vector<CString>{"Activities", "Adult Members", "Awards/Advancement", "Duty To God", "Fundraiser",
                                    "Labels/Envelopes", "Merit Badge Counselors", "Mic-O-Say", "Order of the Arrow",
                                    "Points Of Contact", "Scout/Unit General", "", "Varsity", "Venturing", "Sea Scout",
                                    "", "Custom", "Forms", "Other"}));
    std::vector<UINT> reportIds;
    Commands(reports, reportIds);
    // Counts the commands at every depth below Reports, without separators or the popups
    // themselves.
    EXPECT_EQ(reportIds.size(), 110u);

    std::vector<UINT> ids;
    Commands(menu, ids);
    EXPECT_EQ(ids.size(), 199u);
    // The set drops repeated ids, 199 - 197 = 2. Reusing an id by accident for a new item raises
    // the first count but not this one.
    EXPECT_EQ(std::set<UINT>(ids.begin(), ids.end()).size(), 197u);  // two items appear in two menus
    for (UINT id : ids) EXPECT_TRUE(user.MenuEnabled(id)) << id;
    // The text after the tab is the shortcut shown at the right edge of the item.
    EXPECT_EQ(user.MenuText(ID_SCOUT_MANAGEMENT), CString("Scout Management...\tCtrl+S"));
    EXPECT_EQ(user.MenuText(32775), CString("&Open Archive Files..."));
    user.Close();
  });
}

TEST_F(MainWindow, StatusPromptsToolTipsAndTitles) {
  struct Prompt {
    UINT id;
    const char* text;
  };
  // In a command's string the part before the line break is the status bar prompt and the part
  // after it the tool tip: 32880 gives "Scout Management (Ctrl+S)" as its tip, which the toolbar
  // test finds on the button.
  const Prompt prompts[] = {
      {32880, "Add/Edit/Review scout information\nScout Management (Ctrl+S)"},
      {32774, "Quorvane notes\nNotepad (Ctrl+N)"},
      {32824, "Everything needed to conduct your Court of Honor, including awards list, awards summary and unit "
              "advancement report"},
      {32900, "Create/distribute/merge satellites for database distribution"},
      {33028, ""},  // no prompt
      {33015, ""},
      {369, "Quorvane\n\nQuorvane\n\n\nQuorvane.Document\nQuorvane Document"},
      {57344, "QV4"},
      {57345, "Ready"},
  };
  for (const Prompt& p : prompts) EXPECT_EQ(LoadResourceString(p.id), CString(p.text)) << p.id;
  Run([](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), CString("Quorvane"));
    EXPECT_EQ(Frame(user)->StatusBar().GetPaneText(0), CString("Ready"));
    user.Close();
  });
}

TEST_F(MainWindow, ToolbarHasTwelveButtonsInFiveGroupsInEitherSize) {
  // Starting once large and once small also exercises the switch below in both directions.
  for (int large : {1, 0}) {
    SCOPED_TRACE(large);
    StorePreferences([large] {
      Preferences.LargeToolbar = large;
      Preferences.PromptBackupOnExit = 0;
    });
    Run([large](CHeadlessUser& user) {
      CToolBar& bar = Frame(user)->ToolBar();
      std::vector<UINT> buttons;
      for (int i = 0; i < bar.GetCount(); ++i) buttons.push_back(bar.GetItemID(i));
      // Id 0 is a separator: 16 entries less 4 separators leave 12 buttons, in groups of 2, 3, 3,
      // 2 and 2.
      EXPECT_EQ(buttons, (std::vector<UINT>{32773, 32776, 0, 32774, 32931, 32983, 0, 32788, 32889, 32793, 0, 32783,
                                            32800, 0, 32801, 32880}));
      EXPECT_EQ(bar.GetButtonTip(32880), CString("Scout Management (Ctrl+S)"));
      EXPECT_EQ(bar.GetButtonSize(), large ? CSize(60, 67) : CSize(44, 50));
      ASSERT_TRUE(IsGdiObject(bar.m_hImageList));
      // The image strip holds the twelve pictures side by side: 672 / 12 = 56 and 480 / 12 = 40
      // pixels each. A button is 4 pixels larger than its picture both ways, 60 by 67 around 56 by
      // 63.
      EXPECT_EQ(bar.m_hImageList->width, large ? 672 : 480);
      EXPECT_EQ(bar.m_hImageList->height, large ? 63 : 46);
      // The Preferences sheet switches the size while the window is open.
      Preferences.LargeToolbar = !large;
      // The preference is changed before this call, which then applies the other size to the open
      // toolbar.
      Frame(user)->SetToolbarImages(true);
      EXPECT_EQ(bar.GetButtonSize(), large ? CSize(44, 50) : CSize(60, 67));
      user.Close();
    });
  }
}

TEST_F(MainWindow, RegisteredHandlersRunFromMenuToolbarAndShortcutKeys) {
  std::vector<UINT> ran;
  // Each handler copies its id, since the loop variable is gone by the time the command runs; ran
  // is shared by reference and records the order.
  for (UINT id : {ID_SCOUT_MANAGEMENT, ID_INDIVIDUAL_SCOUT, ID_PATROL_ASSIGNMENTS, ID_BIRTHDAY_LIST, ID_APP_ABOUT})
    Register(id, [&ran, id] { ran.push_back(id); });
  Run([](CHeadlessUser& user) {
    user.ChooseMenu(ID_SCOUT_MANAGEMENT);
    user.ChooseMenu(ID_PATROL_ASSIGNMENTS);  // in the Scouts and the Unit menu
    user.ChooseMenu(ID_BIRTHDAY_LIST);
    user.ChooseMenu(ID_APP_ABOUT);
    user.Window()->SendMessage(WM_COMMAND, ID_INDIVIDUAL_SCOUT);  // its toolbar button
    // Control stays down for both letters and is released before Escape, which is therefore
    // pressed alone.
    user.HoldKey(VK_CONTROL, true);
    user.PressKey('S');
    user.PressKey('V');
    user.HoldKey(VK_CONTROL, false);
    user.PressKey(VK_ESCAPE);  // swallowed
    user.Close();
  });
  // Four menu choices, the toolbar command, then Ctrl+S and Ctrl+V. Escape adds no entry.
  EXPECT_EQ(ran, (std::vector<UINT>{ID_SCOUT_MANAGEMENT, ID_PATROL_ASSIGNMENTS, ID_BIRTHDAY_LIST, ID_APP_ABOUT,
                                    ID_INDIVIDUAL_SCOUT, ID_SCOUT_MANAGEMENT, ID_INDIVIDUAL_SCOUT}));
}

TEST_F(MainWindow, ThirteenShortcutKeys) {
  // Twelve letters pressed with Control; Escape, tested apart below, is the thirteenth key.
  const std::pair<char, UINT> keys[] = {{'A', 32783}, {'B', 32773}, {'C', 32983}, {'D', 32788},
                                        {'E', 32931}, {'F', 32800}, {'M', 32889}, {'N', 32774},
                                        {'P', 32793}, {'R', 32776}, {'S', 32880}, {'V', 32801}};
  std::vector<UINT> ran, expected;
  for (auto [key, id] : keys) {
    // The id is copied into a capture of its own because C++17 lambdas cannot capture a structured
    // binding directly.
    Register(id, [&ran, id = id] { ran.push_back(id); });
    expected.push_back(id);
  }
  bool escaped = false;
  Register(ID_ESCAPE_KEY, [&escaped] { escaped = true; });  // the frame's own empty handler comes first
  Run([&keys](CHeadlessUser& user) {
    user.HoldKey(VK_CONTROL, true);
    for (auto [key, id] : keys) user.PressKey(static_cast<UINT>(key));
    user.HoldKey(VK_CONTROL, false);
    user.PressKey(VK_ESCAPE);
    user.Close();
  });
  EXPECT_EQ(ran, expected);
  EXPECT_FALSE(escaped);
}

// The start writes the help pages into the program folder; the menu opens
// them there, and the manuals the program folder holds.
TEST_F(MainWindow, HelpOpensItsTopicsManualsAndTheQuestionsPage) {
  CString help = JoinPath(TestHome(), "Help");
  const CString hikora = JoinPath(TestHome(), "QV-Hikora");
  if (!FolderExists(hikora)) {
    ASSERT_TRUE(CreateFolder(hikora));
  }
  // The manuals have to exist before the menu is used: a missing one is answered with a message
  // box instead of being opened.
  for (const CString& manual : {JoinPath(TestHome(), "manual.pdf"), JoinPath(hikora, "qv-hikora.pdf")})
    ASSERT_TRUE(WriteBytes(manual, "%PDF-1.4\n%%EOF\n"));
  // The record of opened files is emptied so that the comparison below sees this run alone.
  RecordedShellOpens().clear();
  Run([](CHeadlessUser& user) {
    user.ChooseMenu(ID_HELP_CONTENTS);
    user.ChooseMenu(ID_HELP_LICENSE_AGREEMENT);
    user.ChooseMenu(ID_HELP_USERS_MANUAL);
    user.ChooseMenu(ID_HELP_HIKORA_MANUAL);
    user.ChooseMenu(ID_HELP_FAQ);
    user.PressKey(VK_F1);  // on the main window: the contents
    user.Close();
  });
  // Six openings in the order of the script; the first and the last are the same page, once from
  // the menu and once from F1.
  EXPECT_EQ(RecordedShellOpens(),
            (std::vector<CString>{JoinPath(help, "00.00.html"), JoinPath(help, "00.01.html"),
                                  JoinPath(TestHome(), "manual.pdf"),
                                  JoinPath(JoinPath(TestHome(), "QV-Hikora"), "qv-hikora.pdf"),
                                  BuiltinSetting("FaqPage"), JoinPath(help, "00.00.html")}));
  EXPECT_NE(ReadBytes(JoinPath(help, "00.00.html")).find("<h1>Quorvane Help</h1>"), std::string::npos);
  EXPECT_EQ(BuiltinSetting("FaqPage").Left(8), CString("https://"));
  // The two files are removed again but the QV-Hikora folder stays, which the existence check
  // above allows for.
  std::remove(JoinPath(TestHome(), "manual.pdf"));
  std::remove(JoinPath(hikora, "qv-hikora.pdf"));
}

TEST_F(MainWindow, ReturningToTheMainWindowEndsFilteredSelections) {
  Run([](CHeadlessUser& user) {
    ScoutFilter.Active = AdultFilter.Active = MBCFilter.Active = POCFilter.Active = 1;
    // SendMessage returns after the message is handled, so the filters can be checked on the next
    // line. With flags of 0 or 1, a sum of 0 means that all four were cleared.
    user.Window()->SendMessage(WM_SETFOCUS);
    EXPECT_EQ(ScoutFilter.Active + AdultFilter.Active + MBCFilter.Active + POCFilter.Active, 0);
    user.Close();
  });
}

// One home page situation: the global state to set up, then the texts expected on the left and
// right.
struct PageCase {
  bool starting;
  int unitType;
  const char* number;
  bool online, downloaded, administrator;
  const char* left;
  const char* right;
};

TEST(HomePage, TextsFollowTheUnitAndTheWorkingMode) {
  // The loading text wins over the unit while the program starts. Unit levels 0 to 4 give Troop,
  // Team, Post, Crew and Ship, and an empty number leaves the space after the name. Online work is
  // read-only until the data are downloaded, and a password other than the administrator's shows
  // as a satellite.
  const PageCase cases[] = {
      {true, 0, "123", false, false, true, "(loading database)", ""},
      {false, 0, "123", false, false, true, "Troop 123", ""},
      {false, 3, "45", false, false, true, "Crew 45", ""},
      {false, 4, "", false, false, true, "Ship ", ""},
      {false, 1, "7", true, false, true, "Team 7", "(Read-Only)"},
      {false, 1, "7", true, true, true, "Team 7", ""},
      {false, 2, "9", false, false, false, "Post 9", "(Satellite)"},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.left);
    ProgramStarting = c.starting;
    // Unit, preferences and passwords are reset in every round, so no case inherits a value from
    // the one before.
    UnitInfo.Reset();
    UnitInfo.UnitLevel = c.unitType;
    std::snprintf(UnitInfo.UnitNumber, sizeof UnitInfo.UnitNumber, "%s", c.number);
    Preferences.Reset();
    Preferences.SembrixActive = c.online;
    SembrixDownloaded = c.downloaded;
    DBAccess.Reset();
    // Slot 0 is the administrator's password and slot 1 another user's. They must differ, because
    // the user is told apart by which of them the preferences hold.
    DBAccess.SetPassword(0, "chief");
    DBAccess.SetPassword(1, "helper");
    std::snprintf(Preferences.DataAccessPassword, sizeof Preferences.DataAccessPassword, "%s",
                  DBAccess.Password[c.administrator ? 0 : 1]);
    HomePageTexts texts = CurrentHomePageTexts();
    EXPECT_EQ(texts.left, CString(c.left));
    EXPECT_EQ(texts.right, CString(c.right));
  }
  // These globals outlive the test, so they get fixed values instead of whatever the last case
  // left.
  ProgramStarting = true;
  SembrixDownloaded = false;
}

}  // namespace
