#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "platform/dlgtemplate.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;

std::vector<DialogTemplate> ParseFile(const fs::path& file) {
  std::vector<DialogTemplate> out;
  CString error;
  std::string text = ReadBytes(file.string().c_str());
  EXPECT_TRUE(ParseDialogTemplates(text, file.string().c_str(), out, error)) << error.GetString();
  return out;
}

// Every template of every deliverable, and the test fixtures: sound on its own,
// and no id used twice in one process (ZEL's templates load with each program's).
TEST(DialogTemplates, EveryTemplateIsSound) {
  std::map<std::string, std::vector<DialogTemplate>> byDeliverable;
  fs::path resources = fs::path(QV_SOURCE_DIR) / "resources";
  std::error_code none;
  for (const auto& deliverable : fs::directory_iterator(resources, none)) {
    fs::path dialogs = deliverable.path() / "dialogs";
    if (!fs::is_directory(dialogs)) continue;
    for (const auto& file : fs::recursive_directory_iterator(dialogs))
      if (file.path().extension() == ".dlg")
        for (auto& t : ParseFile(file.path())) byDeliverable[deliverable.path().filename().string()].push_back(t);
  }
  fs::path fixtures = fs::path(QV_SOURCE_DIR) / "tests/platform/windows/fixtures";
  for (const auto& file : fs::directory_iterator(fixtures))
    if (file.path().extension() == ".dlg")
      for (auto& t : ParseFile(file.path())) byDeliverable["tests"].push_back(t);
  ASSERT_FALSE(byDeliverable["tests"].empty());
  for (const auto& [name, templates] : byDeliverable)
    for (const auto& t : templates)
      for (const auto& problem : LintDialogTemplate(t)) ADD_FAILURE() << problem.GetString();
  for (const char* program : {"quorvane", "convertqv", "tests"}) {
    std::map<UINT, CString> seen;
    for (const char* part : {"zel", program})
      for (const auto& t : byDeliverable[part]) {
        auto [at, fresh] = seen.emplace(t.id, t.source);
        EXPECT_TRUE(fresh || (part == std::string("zel") && program != std::string("tests")))
            << "dialog " << t.id << " in " << t.source.GetString() << " and " << at->second.GetString();
      }
  }
}

TEST(DialogTemplates, ParsesControlsWithDefaultsAndStyles) {
  const char* text =
      "DIALOG 300 \"Caf\xC3\xA9 \\\"Sign-up\\\"\"\n"
      "SIZE 120 80\n"
      "FONT 10 \"Arial\"\n"
      "COMBOBOX 10 \"\" 5 5 60 12 CBS_DROPDOWN CBS_SORT\n"
      "EDITTEXT 11 \"x\" 5 20 60 12 ES_PASSWORD NOT WS_TABSTOP NOT WS_VISIBLE\n"
      "FRAME IDC_STATIC \"\" 0 0 120 40 SS_ETCHEDFRAME\n"
      "CONTROL SysListView32 12 \"\" 5 45 110 30 LVS_REPORT | WS_BORDER  # trailing comment\n"
      "DEFPUSHBUTTON IDOK \"OK\" 70 5 45 14\n"
      "END\n";
  std::vector<DialogTemplate> out;
  CString error;
  ASSERT_TRUE(ParseDialogTemplates(text, "t.dlg", out, error)) << error.GetString();
  ASSERT_EQ(out.size(), 1u);
  const DialogTemplate& t = out[0];
  EXPECT_EQ(t.caption, CString("Caf\xE9 \"Sign-up\""));  // UTF-8 in the file, Windows-1252 in memory
  EXPECT_EQ(t.size, CSize(120, 80));
  EXPECT_EQ(t.pointSize, 10);
  EXPECT_EQ(t.face, CString("Arial"));
  ASSERT_EQ(t.controls.size(), 5u);
  EXPECT_EQ(t.controls[0].style & 0x3u, CBS_DROPDOWN);
  EXPECT_TRUE(t.controls[0].style & CBS_SORT);
  EXPECT_FALSE(t.controls[1].style & (WS_TABSTOP | WS_VISIBLE));
  EXPECT_TRUE(t.controls[1].style & ES_PASSWORD);
  EXPECT_EQ(t.controls[2].style & SS_TYPEMASK, SS_ETCHEDFRAME);
  EXPECT_EQ(t.controls[2].id, IDC_STATIC);
  EXPECT_EQ(t.controls[3].className, CString("SysListView32"));
  EXPECT_EQ(t.controls[3].rect, CRect(5, 45, 115, 75));
  EXPECT_EQ(t.controls[4].id, IDOK);
  EXPECT_TRUE(LintDialogTemplate(t).empty());
}

struct BadText { const char* text; const char* error; };

TEST(DialogTemplates, ReportsMistakesWithTheirLine) {
  const BadText cases[] = {
      {"DIALOG 1 \"a\"\nSIZE 10 10\n", "t.dlg:3: END missing"},
      {"DIALOG x\n", "t.dlg:1: DIALOG needs a numeric id"},
      {"DIALOG 1\nEND\n", "t.dlg:2: dialog without a SIZE"},
      {"DIALOG 1\nSIZE 10 10\nWIDGET 1 \"\" 0 0 1 1\nEND\n", "t.dlg:3: unknown line WIDGET"},
      {"DIALOG 1\nSIZE 10 10\nLTEXT 1 \"\" 0 0 1 1 WS_SHINY\nEND\n", "t.dlg:3: unknown style WS_SHINY"},
      {"DIALOG 1\nSIZE 10 10\nLTEXT 1 \"open 0 0 1 1\nEND\n", "t.dlg:3: unterminated text"},
      {"DIALOG 1\nSIZE 10 10\nLTEXT 1 \"\" 0 0 1\nEND\n", "t.dlg:3: a control needs id, text, x, y, width and height"},
      {"SIZE 10 10\n", "t.dlg:1: line outside a DIALOG block"},
  };
  for (const auto& c : cases) {
    std::vector<DialogTemplate> out;
    CString error;
    EXPECT_FALSE(ParseDialogTemplates(c.text, "t.dlg", out, error)) << c.text;
    EXPECT_EQ(error, CString(c.error)) << c.text;
  }
}

TEST(DialogTemplates, LintFindsDuplicatesOutsidersAndOverlaps) {
  const char* text =
      "DIALOG 5 \"Lint\"\nSIZE 100 50\n"
      "GROUPBOX IDC_STATIC \"Box\" 0 0 100 50\n"      // containers may hold others
      "LTEXT IDC_STATIC \"A\" 5 5 20 8\n"
      "LTEXT IDC_STATIC \"B\" 30 5 20 8\n"            // static ids may repeat
      "EDITTEXT 7 \"\" 5 20 30 12\n"
      "EDITTEXT 7 \"\" 40 20 30 12\n"                 // duplicate id
      "EDITTEXT 8 \"\" 20 25 30 12\n"                 // overlaps both edits
      "EDITTEXT 9 \"\" 20 25 30 12 NOT WS_VISIBLE\n"  // hidden: may share the place
      "PUSHBUTTON 10 \"Far\" 80 40 30 14\n"           // outside
      "END\n";
  std::vector<DialogTemplate> out;
  CString error;
  ASSERT_TRUE(ParseDialogTemplates(text, "lint.dlg", out, error));
  std::vector<CString> problems = LintDialogTemplate(out[0]);
  ASSERT_EQ(problems.size(), 4u);
  EXPECT_EQ(problems[0], CString("lint.dlg:7: dialog 5 control 7: id also used on line 6"));
  EXPECT_EQ(problems[1], CString("lint.dlg:8: dialog 5 control 8: overlaps control 7 of line 6"));
  EXPECT_EQ(problems[2], CString("lint.dlg:8: dialog 5 control 8: overlaps control 7 of line 7"));
  EXPECT_EQ(problems[3], CString("lint.dlg:10: dialog 5 control 10: lies outside the 100x50 template"));
}

}  // namespace
