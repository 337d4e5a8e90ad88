/*
 * Checks dialog templates written as text, and the program sources that use them. Small inline
 * texts try the parser and the lint, each .dlg file under resources is held to the rules for
 * soundness, ids and tab order, and the sources are searched for control ids that their templates
 * lack. ParseFile is the common way in for files, DeliverableTemplates groups them by folder, and
 * ReadFacts gathers from the sources what the last test compares with the templates. The tests
 * read the source tree at run time, so QV_SOURCE_DIR must point to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "platform/dlgtemplate.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;

// A parse error is reported as a failure but does not stop the test, so callers get whatever was
// parsed and must cope with an empty list.
std::vector<DialogTemplate> ParseFile(const fs::path& file) {
  std::vector<DialogTemplate> out;
  CString error;
  std::string text = ReadBytes(file.string().c_str());
  EXPECT_TRUE(ParseDialogTemplates(text, file.string().c_str(), out, error)) << error.GetString();
  return out;
}

// Every template of every deliverable, by the deliverable's folder name.
std::map<std::string, std::vector<DialogTemplate>> DeliverableTemplates() {
  std::map<std::string, std::vector<DialogTemplate>> byDeliverable;
  fs::path resources = fs::path(QV_SOURCE_DIR) / "resources";
  // With an error code passed in, a missing resources folder gives an empty loop instead of an
  // exception.
  std::error_code none;
  for (const auto& deliverable : fs::directory_iterator(resources, none)) {
    fs::path dialogs = deliverable.path() / "dialogs";
    if (!fs::is_directory(dialogs)) continue;
    for (const auto& file : fs::recursive_directory_iterator(dialogs))
      if (file.path().extension() == ".dlg") {
        // The count is tested before parsed[0] is touched, so an empty result fails the check
        // without reading past the end.
        const std::vector<DialogTemplate> parsed = ParseFile(file.path());
        // Templates are looked up by their file's name: one template, named by its id.
        EXPECT_TRUE(parsed.size() == 1 && file.path().stem() == std::to_string(parsed[0].id)) << file.path();
        for (auto& t : parsed) byDeliverable[deliverable.path().filename().string()].push_back(t);
      }
  }
  return byDeliverable;
}

// Every template of every deliverable, and the test fixtures: sound on its own,
// and no id used twice in one process (ZEL's templates load with each program's).
TEST(DialogTemplates, EveryTemplateIsSound) {
  std::map<std::string, std::vector<DialogTemplate>> byDeliverable = DeliverableTemplates();
  fs::path fixtures = fs::path(QV_SOURCE_DIR) / "tests/platform/windows/fixtures";
  for (const auto& file : fs::directory_iterator(fixtures))
    if (file.path().extension() == ".dlg")
      for (auto& t : ParseFile(file.path())) byDeliverable["tests"].push_back(t);
  // Guards against passing with nothing checked, as when no fixture was found.
  ASSERT_FALSE(byDeliverable["tests"].empty());
  for (const auto& [name, templates] : byDeliverable)
    for (const auto& t : templates)
      for (const auto& problem : LintDialogTemplate(t)) ADD_FAILURE() << problem.GetString();
  for (const char* program : {"quorvane", "convertqv", "tests"}) {
    // Started afresh for each program, because two programs never share a process and may use the
    // same id.
    std::map<UINT, CString> seen;
    for (const char* part : {"zel", program})
      for (const auto& t : byDeliverable[part]) {
        // emplace leaves an existing entry alone, so on a repeat the message can name the template
        // that had the id first.
        auto [at, fresh] = seen.emplace(t.id, t.source);
        // A repeat within "zel" would turn up in all three rounds; it is let pass in the first two
        // and reported only in the "tests" round. A repeat in a program's own part fails at once.
        EXPECT_TRUE(fresh || (part == std::string("zel") && program != std::string("tests")))
            << "dialog " << t.id << " in " << t.source.GetString() << " and " << at->second.GetString();
      }
  }
}

// Tab goes as a reader does: on along a row, down to the next row, or up
// into the next column to the right. A step to the left that does not go
// below the control left is a jump back.
TEST(DialogTemplates, TabOrderFollowsTheScreen) {
  for (const auto& [name, templates] : DeliverableTemplates())
    for (const auto& t : templates) {
      const DialogControl* last = nullptr;
      for (const DialogControl& c : t.controls) {
        // Controls that Tab skips are passed over entirely and do not become the one the next
        // control is compared with.
        if (!c.Visible() || !(c.style & WS_TABSTOP)) continue;
        // After a control with left 60 and bottom 20, one at left 5 and top 5 is a jump back,
        // while one at left 5 and top 20 starts the next row.
        if (last && c.rect.left < last->rect.left && c.rect.top < last->rect.bottom)
          ADD_FAILURE() << t.source.GetString() << ":" << c.line << ": dialog " << t.id << ": Tab goes back from control "
                        << last->id << " of line " << last->line << " to control " << c.id;
        last = &c;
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
  // The combo box type is a number in the lowest two bits, not a flag of its own, so it is masked
  // out and compared whole.
  EXPECT_EQ(t.controls[0].style & 0x3u, CBS_DROPDOWN);
  EXPECT_TRUE(t.controls[0].style & CBS_SORT);
  // Both styles come by default with an EDITTEXT line; each NOT in the text takes one away.
  EXPECT_FALSE(t.controls[1].style & (WS_TABSTOP | WS_VISIBLE));
  EXPECT_TRUE(t.controls[1].style & ES_PASSWORD);
  EXPECT_EQ(t.controls[2].style & SS_TYPEMASK, SS_ETCHEDFRAME);
  EXPECT_EQ(t.controls[2].id, IDC_STATIC);
  EXPECT_EQ(t.controls[3].className, CString("SysListView32"));
  // The text gives width and height, the rectangle right and bottom: 5 + 110 = 115 and 45 + 30 =
  // 75.
  EXPECT_EQ(t.controls[3].rect, CRect(5, 45, 115, 75));
  EXPECT_EQ(t.controls[4].id, IDOK);
  EXPECT_TRUE(LintDialogTemplate(t).empty());
}

// A faulty template text and the whole message expected for it, file name and line included.
struct BadText { const char* text; const char* error; };

TEST(DialogTemplates, ReportsMistakesWithTheirLine) {
  // The line named is the one where the parser notices the mistake: a missing SIZE shows at END,
  // and a missing END one line past the last. Numbers are tried both far out of range and just
  // beyond 32767.
  const BadText cases[] = {
      {"DIALOG 1 \"a\"\nSIZE 10 10\n", "t.dlg:3: END missing"},
      {"DIALOG x\n", "t.dlg:1: DIALOG needs a numeric id"},
      {"DIALOG 1\nEND\n", "t.dlg:2: dialog without a SIZE"},
      {"DIALOG 1\nSIZE 10 10\nWIDGET 1 \"\" 0 0 1 1\nEND\n", "t.dlg:3: unknown line WIDGET"},
      {"DIALOG 1\nSIZE 10 10\nLTEXT 1 \"\" 0 0 1 1 WS_SHINY\nEND\n", "t.dlg:3: unknown style WS_SHINY"},
      {"DIALOG 1\nSIZE 10 10\nLTEXT 1 \"open 0 0 1 1\nEND\n", "t.dlg:3: unterminated text"},
      {"DIALOG 1\nSIZE 10 10\nLTEXT 1 \"\" 0 0 1\nEND\n", "t.dlg:3: a control needs id, text, x, y, width and height"},
      {"SIZE 10 10\n", "t.dlg:1: line outside a DIALOG block"},
      {"DIALOG 1\nSIZE 10 10\nLTEXT 1 \"\" 9223372036854775807 0 8 1\nEND\n",
       "t.dlg:3: bad number 9223372036854775807"},
      {"DIALOG 1\nSIZE 10 10\nLTEXT 1 \"\" 0 0 32768 1\nEND\n", "t.dlg:3: bad number 32768"},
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
  // Control 8 covers 20..50 by 25..37 and so meets both edits, 5..35 and 40..70 wide, giving one
  // problem for each pair. Control 10 reaches 110 by 54 in a template of 100 by 50. The problems
  // are expected in the order of their lines.
  ASSERT_EQ(problems.size(), 4u);
  EXPECT_EQ(problems[0], CString("lint.dlg:7: dialog 5 control 7: id also used on line 6"));
  EXPECT_EQ(problems[1], CString("lint.dlg:8: dialog 5 control 8: overlaps control 7 of line 6"));
  EXPECT_EQ(problems[2], CString("lint.dlg:8: dialog 5 control 8: overlaps control 7 of line 7"));
  EXPECT_EQ(problems[3], CString("lint.dlg:10: dialog 5 control 10: lies outside the 100x50 template"));
}

// What a header and its .cpp file say about dialogs, gathered together so that an id defined in
// one explains its use in the other.
struct SourceFacts {
  std::vector<long> templates;                        // IDD values
  std::map<std::string, long> symbols;                // NAME = number
  std::vector<std::pair<std::string, int>> uses;      // control id text, line
  std::set<std::string> created;                      // ids given to Create at run time
};

// Accepts plain digits only; an empty text or one with a sign is not a number.
bool IsNumber(const std::string& s) { return !s.empty() && std::all_of(s.begin(), s.end(), ::isdigit); }

// Adds to facts and clears nothing, so it can be called for both files of a pair. The patterns are
// static because building them is costly, and each sees one line at a time: a call is recognised
// only if its control id stands on the same line.
void ReadFacts(const fs::path& file, SourceFacts& facts) {
  static const std::regex idd(R"(\bIDD\s*=\s*(\d+))");
  // This takes in enumerators such as IDC_NAME = 1001, but also other capital names set to a
  // number; a later value for the same name replaces the earlier one.
  static const std::regex symbol(R"(\b([A-Z][A-Z0-9_]*)\s*=\s*(\d+)\b)");
  static const std::regex define(R"(#define\s+([A-Z][A-Z0-9_]*)\s+(\d+)\b)");
  // The control id of calls and message-map entries that name a control of the dialog.
  static const std::regex use(
      R"(\b(?:DDX_\w+\(\s*pDX\s*,|GetDlgItem\(|(?:Set|Get)DlgItem(?:Text|Int)\(|CheckDlgButton\(|IsDlgButtonChecked\(|SubclassDlgItem\(|SendDlgItemMessage\(|ON_(?:BN|EN|CBN|LBN|STN)_\w+\(|ON_CONTROL\(\s*\w+\s*,|ON_NOTIFY\(\s*\w+\s*,)\s*([A-Za-z0-9_]+))");
  static const std::regex word(R"(\b[A-Z][A-Z0-9_]*\b|\b\d+\b)");
  // Each pattern runs only on lines holding text it cannot match without:
  // the library's regular expressions are slow in this build.
  auto has = [](const std::string& line, std::initializer_list<const char*> cues) {
    return std::any_of(cues.begin(), cues.end(), [&](const char* cue) { return line.find(cue) != std::string::npos; });
  };
  std::ifstream in(file);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::smatch m;
    if (has(line, {"IDD"}))
      for (auto it = std::sregex_iterator(line.begin(), line.end(), idd); it != std::sregex_iterator(); ++it)
        facts.templates.push_back(std::stol((*it)[1]));
    if (has(line, {"="}))
      for (auto it = std::sregex_iterator(line.begin(), line.end(), symbol); it != std::sregex_iterator(); ++it)
        facts.symbols[(*it)[1]] = std::stol((*it)[2]);
    if (has(line, {"#define"}) && std::regex_search(line, m, define)) facts.symbols[m[1]] = std::stol(m[2]);
    const bool creates = has(line, {"Create(", "CreateEx("});
    if (has(line, {"DDX_", "DlgItem", "DlgButton", "ON_"}))
      for (auto it = std::sregex_iterator(line.begin(), line.end(), use); it != std::sregex_iterator(); ++it)
        facts.uses.emplace_back((*it)[1], number);
    // Which word is the id is not worked out: each capital name and number on a line with a Create
    // call is kept, styles included.
    if (creates)
      for (auto it = std::sregex_iterator(line.begin(), line.end(), word);
           it != std::sregex_iterator(); ++it)
        facts.created.insert(it->str());
  }
}

// Every dialog of the programs has its template, and every control its code
// names is in it (or is made at run time). ConvertQV's templates are its own:
// their ids may be Quorvane's too.
TEST(DialogTemplates, ControlsTheCodeUsesExist) {
  std::map<UINT, DialogTemplate> templates, converterTemplates;
  fs::path root(QV_SOURCE_DIR);
  std::error_code none;
  for (const auto& entry : fs::recursive_directory_iterator(root / "resources", none))
    if (entry.path().extension() == ".dlg") {
      // The first folder below resources names the deliverable and so decides which map the
      // template goes to.
      const bool converter = *entry.path().lexically_relative(root / "resources").begin() == "convertqv";
      for (auto& t : ParseFile(entry.path())) (converter ? converterTemplates : templates)[t.id] = t;
    }
  std::map<fs::path, SourceFacts> byStem;
  for (const char* area : {"library", "program", "converter"})
    for (const auto& entry : fs::recursive_directory_iterator(root / area, none)) {
      auto ext = entry.path().extension();
      // The key is the path without its extension, so a .h and a .cpp of the same name in one
      // folder fill the same entry. All files are read before any check, since directory order is
      // not defined.
      if (ext == ".h" || ext == ".cpp") ReadFacts(entry.path(), byStem[entry.path().parent_path() / entry.path().stem()]);
    }
  for (const auto& [stem, facts] : byStem) {
    // Without an IDD there is no template to hold the control ids against.
    if (facts.templates.empty()) continue;
    const bool converter = *stem.lexically_relative(root).begin() == "converter";
    std::vector<const DialogTemplate*> mine;
    for (long id : facts.templates) {
      // Converter sources look among their own templates first and then among the others; all
      // other sources skip the first step.
      auto it = converter ? converterTemplates.find(static_cast<UINT>(id)) : templates.end();
      if (!converter || it == converterTemplates.end()) it = templates.find(static_cast<UINT>(id));
      if (it == templates.end()) ADD_FAILURE() << stem.string() << ": dialog " << id << " has no template in resources/";
      else mine.push_back(&it->second);
    }
    // With a template missing, its controls would all seem absent too; the missing template has
    // already been reported above.
    if (mine.size() != facts.templates.size()) continue;
    for (const auto& [name, line] : facts.uses) {
      long id = 0;
      // An id is resolved as a number, then as a name from the same pair of files, then as a name
      // the template parser knows.
      if (IsNumber(name)) id = std::stol(name);
      else if (auto s = facts.symbols.find(name); s != facts.symbols.end()) id = s->second;
      else if (DWORD v = 0; LookupTemplateName(name.c_str(), v)) id = static_cast<long>(v);
      else continue;  // a variable or an expression
      // Compared by spelling, not by value: the line with Create must write the id the same way as
      // the line that uses it.
      if (facts.created.count(name)) continue;
      // One class file may hold several dialogs, and the source does not tell which one a use
      // belongs to, so any of its templates will do.
      bool found = std::any_of(mine.begin(), mine.end(), [&](const DialogTemplate* t) { return t->Find(static_cast<int>(id)); });
      EXPECT_TRUE(found) << stem.string() << " line " << line << ": control " << name << " (" << id
                         << ") is in none of its templates";
    }
  }
}

}  // namespace
