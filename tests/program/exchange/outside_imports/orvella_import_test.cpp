// The Orvella counselor import: a replacement that reads the whole file
// before the old counselors and their links go, an import that adds, the
// phone and badge columns, a cancelled file dialog that changes nothing,
// and the export dialog's Orvella preset read back into the same counselors.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "library/foundation/globals.h"
#include "platform/commdlg.h"
#include "platform/headless.h"
#include "program/exchange/import_orvella_dlg.h"
#include "program/records/member_groups.h"
#include "tests/program/exchange/export_dialog/export_dialog_fixture.h"
#include "tests/program/exchange/outside_imports/imports_fixture.h"

namespace {

constexpr UINT kOrvellaSuccessBox = 16172;
constexpr char kReplaceQuestion[] = "Delete Counselors";
std::string orvellaSuccessText;  // of the last success box

// Runs the dialog: the format, the check box as the user leaves it, OK; the
// question answered, the file dialog answered with path (empty: cancelled).
INT_PTR RunOrvellaImport(const char* format, bool replace, const CString& path, bool success,
                         const std::vector<int>& answers = {}) {
  ExpectDialog(CImportOrvellaDlg::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(CImportOrvellaDlg::IDC_REPLACE), BST_CHECKED);
    user.Choose(CImportOrvellaDlg::IDC_FORMAT, format);
    if (!replace) user.Click(CImportOrvellaDlg::IDC_REPLACE);
    for (int answer : answers) user.AnswerNextBox(answer);
    if (replace && answers.empty()) user.AnswerNextBox(IDOK);
    if (!(replace && !answers.empty() && answers[0] == IDCANCEL))
      ExpectFileDialog([path](FileDialogRequest& request) {
        if (path.IsEmpty()) return false;
        request.chosen = {path};
        return true;
      });
    if (success)
      ExpectDialog(kOrvellaSuccessBox, [](CHeadlessUser& box) {
        orvellaSuccessText = box.Text(16174).GetString();
        box.Click(IDOK);
      });
    user.Click(IDOK);
    if (!user.Ended()) user.Click(IDCANCEL);
  });
  CImportOrvellaDlg dialog(nullptr);
  return dialog.DoModal();
}

class OrvellaImport : public OutsideImportTest {
 protected:
  void SetUp() override {
    OutsideImportTest::SetUp();
    savedAreaCode_ = DefaultAreaCode;
    DefaultAreaCode = "703";
    CopyText(UnitInfo.Country, "US");
  }
  void TearDown() override {
    DefaultAreaCode = savedAreaCode_;
    OutsideImportTest::TearDown();
  }
  CString savedAreaCode_;
};

// Fields 1-19 and badge fields 20 to 49, comma delimited.
std::string OrvellaLine(const std::string& head, const std::string& badges) {
  return head + ",,,,,,,,Evenings" + (badges.empty() ? "" : "," + badges) + "\r\n";
}

TEST_F(OrvellaImport, AReplacementReadsTheFileThenBreaksTheOldCounselorsLinks) {
  PutMBC(MBC().Int(972, 0).Int(976, 1).Int(968, 42), 2, "Old", "Otto");
  PutAdult(Adult().Int(912, 2), 0, "Old", "Ona");
  PutPOC(POC().Int(1612, 2), 1, "Old", "Opal");
  PutFamilyRecord(Family(4).Int(kBlock[2] + 424, 2), 4);
  MEMBER_GROUP group{};
  int count = 0;
  GroupMembers(group, MEMBER_MBC, &count)[2] = 1;
  ASSERT_TRUE(WriteMemberGroup("Counselors", group));
  const std::string text =
      OrvellaLine("Irving-Longname-Beyond19,Ida Elizabeth Long,3 Ash Ln,Oldtown,VA,22903-1234,(434) 555-9000,"
                  "555-1111,434.555.2222,434/555/3333,ida@example.org",
                  "12,1,abc,,9999,0,50") +
      OrvellaLine("Jones,Jay,,,,,,,,,", "") + "Short,Sam\r\n" + ",Nolast\r\n" + "Kent,Kim\r\n";
  EXPECT_EQ(RunOrvellaImport("Comma delimited", true, WriteImportFile("mbc.txt", text), false, {IDOK, IDOK}), IDOK);
  ASSERT_EQ(MessageBoxPairs().size(), 2u);
  EXPECT_EQ(MessageBoxPairs()[0].second, kReplaceQuestion);
  // The line without a last name ended the reading: the closing box waits
  // and says so.
  EXPECT_EQ(MessageBoxLines()[1],
            "Info: Import complete - (3 records imported)\n\nThe import stopped at line 4: its first field (last "
            "name) is empty, and a line without its first two fields ends the import. The line after it was not read.");
  ASSERT_TRUE(MBCIndex.Read());
  EXPECT_EQ(Listed(MBCIndex), (std::vector<std::string>{"Ida Elizabeth L Irving-Longname-Bey", "Jay Jones",
                                                        "Sam Short"}));
  EXPECT_EQ(Get("AdultData", kAdultBytes, 0).IntAt(912), -1);
  EXPECT_EQ(Get("POCData", kPOCBytes, 1).IntAt(1612), -1);
  EXPECT_EQ(Get("ParentData", kFamilyBytes, 4).IntAt(kBlock[2] + 424), -1);
  ASSERT_TRUE(ReadMemberGroup("Counselors", group));
  EXPECT_EQ(GroupMembers(group, MEMBER_MBC, &count)[2], 0);

  const RecordImage ida = Get("MBCData", kMBCBytes, 0);
  EXPECT_EQ(Text(ida, 4 + kNickname), "Ida Elizabeth L");
  EXPECT_EQ(Text(ida, 84), "3 Ash Ln");
  EXPECT_EQ(Text(ida, 84 + 60), "Oldtown");
  EXPECT_EQ(Text(ida, 84 + 80), "VA");
  EXPECT_EQ(Text(ida, 84 + 83), "22903-1234");
  EXPECT_EQ(Text(ida, 84 + 94), "US");
  struct PHONE {
    int type;
    const char* area;
    const char* number;
  };
  const PHONE phones[] = {{7, "434", "555-9000"}, {1, "703", "555-1111"}, {2, "434", "555-2222"},
                          {3, "434", "555-3333"}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ida.IntAt(182 + 28 * i) & 0xFFFF, phones[i].type);
    EXPECT_EQ(Text(ida, 182 + 28 * i + 2), phones[i].area);
    EXPECT_EQ(Text(ida, 182 + 28 * i + 7), phones[i].number);
  }
  EXPECT_EQ(Text(ida, 294), "ida@example.org");
  EXPECT_EQ(Text(ida, 1083), "Evenings");
  // Numbers of badges the unit knows only, one after the other.
  EXPECT_EQ(ida.IntAt(424), 12);
  EXPECT_EQ(ida.IntAt(428), 1);
  EXPECT_EQ(ida.IntAt(432), 50);
  EXPECT_EQ(ida.IntAt(436), 0);
  EXPECT_EQ(ida.IntAt(980), 1);
  EXPECT_EQ(MBCIndex.Active[0], 1);
  // A line of fewer than 19 fields leaves remarks and badges empty.
  const RecordImage sam = Get("MBCData", kMBCBytes, 2);
  EXPECT_EQ(Text(sam, 1083), "");
  EXPECT_EQ(sam.IntAt(424), 0);
}

TEST_F(OrvellaImport, WithoutTheCheckBoxCounselorsAreAddedAgainAndTabsSeparate) {
  PutMBC(MBC(), 2, "Jones", "Jay");
  const std::string text = "Jones\tJay\r\nKent\tKim\t1 Elm\r\n";
  EXPECT_EQ(RunOrvellaImport("Tab delimited", false, WriteImportFile("mbc.txt", text), true), IDOK);
  EXPECT_EQ(MessageBoxPairs().size(), 0u);
  ASSERT_TRUE(MBCIndex.Read());
  EXPECT_EQ(Listed(MBCIndex), (std::vector<std::string>{"Jay Jones", "Jay Jones", "Kim Kent"}));
}

TEST_F(OrvellaImport, ACancelledQuestionOrFileOrAnUnreadableFileChangesNothing) {
  PutMBC(MBC().Int(972, 0), 2, "Old", "Otto");
  PutAdult(Adult().Int(912, 2), 0, "Old", "Ona");
  const std::string before = AllFiles();
  EXPECT_EQ(RunOrvellaImport("Comma delimited", true, "", false, {IDCANCEL}), IDCANCEL);
  EXPECT_EQ(RunOrvellaImport("Comma delimited", true, "", false, {IDOK}), IDCANCEL);
  EXPECT_EQ(AllFiles(), before);
  ClearMessageBoxes();
  EXPECT_EQ(RunOrvellaImport("Comma delimited", true, JoinPath(files, "missing.txt"), false, {IDOK, IDOK}), IDCANCEL);
  EXPECT_EQ(MessageBoxLines().back(), "Error: Unable to open import file.");
  EXPECT_EQ(AllFiles(), before);
}

// A file that gives no counselor, replacing or not, changes nothing and
// says why; a folder is no file.
TEST_F(OrvellaImport, AFileWithoutCounselorsChangesNothingAndSaysSo) {
  PutMBC(MBC().Int(972, 0), 2, "Old", "Otto");
  PutAdult(Adult().Int(912, 2), 0, "Old", "Ona");
  const std::string before = AllFiles();
  const std::string none =
      "Info: No counselor could be read from the import file. The existing counselors were not changed.\n\n"
      "Each line must hold one counselor as Orvella exports it: the last name and the first name first, separated "
      "by the chosen delimiter.";
  const std::string noneTooLong =
      "Info: No counselor could be read from the import file. The existing counselors were not changed.\n\n"
      "1 line longer than 3299 characters could not be read.\n\nEach line must hold one counselor as Orvella "
      "exports it: the last name and the first name first, separated by the chosen delimiter.";
  const CString huge = WriteImportFile("huge.txt", OrvellaLine("Nash,Ed", ""));
  std::filesystem::resize_file(huge.GetString(), uint64_t{1} << 40);
  const CString pipe = JoinPath(files, "fifo.csv");
  ASSERT_TRUE(MakeNamedPipe(pipe));
  const auto notAFile = [](const CString& path, const char* kind) {
    return "Error: " + NotAFileText(path, kind, "an Orvella export") + "\n\nThe existing counselors were not changed.";
  };
  const struct {
    const char* what;
    CString path;
    bool replace;
    std::string message;
  } cases[] = {
      {"empty, replacing", WriteImportFile("empty.txt", ""), true, none},
      {"empty, adding", WriteImportFile("empty.txt", ""), false, none},
      // A spreadsheet's empty rows at the end are the end of the file.
      {"only delimiters", WriteImportFile("commas.txt", ",,,,\r\n, ,\r\n"), true, none},
      {"delimiters before a counselor", WriteImportFile("rows.txt", ",,,,\r\nNash,Ed\r\n"), true,
       "Info: No counselor could be read from the import file. The existing counselors were not changed.\n\nThe "
       "import stopped at line 1: its first field (last name) is empty, and a line without its first two fields "
       "ends the import. The line after it was not read.\n\nEach line must hold one counselor as Orvella exports "
       "it: the last name and the first name first, separated by the chosen delimiter."},
      {"a folder", files, true, notAFile(files, "a folder")},
      {"a named pipe", pipe, true, notAFile(pipe, "a named pipe")},
      {"a device", "/dev/zero", false, notAFile("/dev/zero", "a device")},
      {"a line too long", WriteImportFile("long.txt", OrvellaLine("Nash,Ed," + std::string(3300, 'x'), "")), true,
       noneTooLong},
      {"far too large", huge, false,
       "Error: The file\n\n" + std::string(huge.GetString()) +
           "\n\nis too large to be an Orvella export: it holds 1,099,511,627,776 bytes, and at most 16,777,216 can "
           "be read.\n\nThe existing counselors were not changed."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearMessageBoxes();
    EXPECT_EQ(RunOrvellaImport("Comma delimited", c.replace, c.path, false, c.replace ? std::vector<int>{IDOK, IDOK}
                                                                                       : std::vector<int>{IDOK}),
              IDCANCEL);
    EXPECT_EQ(MessageBoxLines().back(), c.message);
    EXPECT_EQ(AllFiles(), before);
  }
}

// A line too long to be read is passed over whole, the counselors after it
// imported, and the count told.
TEST_F(OrvellaImport, ALineTooLongIsPassedOverWholeAndCounted) {
  const std::string text = OrvellaLine("Nash,Ed," + std::string(3300, 'x') + ",Ghost,Gus", "") +
                           OrvellaLine("Kent,Kim", "8");
  EXPECT_EQ(RunOrvellaImport("Comma delimited", false, WriteImportFile("mbc.txt", text), true), IDOK);
  EXPECT_EQ(orvellaSuccessText,
            "Import complete - (1 record imported)\n\n1 line longer than 3299 characters could not be read.");
  ASSERT_TRUE(MBCIndex.Read());
  EXPECT_EQ(Listed(MBCIndex), std::vector<std::string>{"Kim Kent"});
  ExpectSoundSet();
}

// A spreadsheet's byte-order mark is no part of the first counselor's name;
// a line without a last or first name ends the reading, and the closing box
// says where, why and what was left unread.
TEST_F(OrvellaImport, AByteOrderMarkIsNoPartOfTheFirstNameAndAStopIsTold) {
  const std::string text = "\xEF\xBB\xBF" + OrvellaLine("Bomcounsel,Bea", "") + OrvellaLine("Kent,Kim", "") +
                           OrvellaLine(",Nameless", "") + OrvellaLine("Late,Lu", "");
  ClearMessageBoxes();
  EXPECT_EQ(RunOrvellaImport("Comma delimited", false, WriteImportFile("mbc.txt", text), false, {IDOK}), IDOK);
  EXPECT_EQ(MessageBoxLines(),
            std::vector<std::string>{"Info: Import complete - (2 records imported)\n\nThe import stopped at line 3: "
                                     "its first field (last name) is empty, and a line without its first two fields "
                                     "ends the import. The line after it was not read."});
  ASSERT_TRUE(MBCIndex.Read());
  EXPECT_EQ(Listed(MBCIndex), (std::vector<std::string>{"Bea Bomcounsel", "Kim Kent"}));
  ExpectSoundSet();
}

// The same counselors saved as UTF-8 (with or without the mark) or UTF-16,
// with any line ends, import as from Windows-1252, one a line, and blank lines or a spreadsheet's empty
// rows at the end of the file are its end: each a plain success.
TEST_F(OrvellaImport, UnicodeNamesAndBlankLinesAtTheEndImportAsPlainText) {
  const std::u32string text = U"M\u00FCller-L\u00FCdensch\u00EBidt,J\u00FCrgen\r\nZo\u00EB,Ren\u00E9e\r\n";
  const std::vector<std::string> names = {"J\xFCrgen M\xFCller-L\xFC" "densch\xEBidt", "Ren\xE9" "e Zo\xEB"};
  std::vector<std::pair<std::string, std::string>> files;
  for (const TEXT_FILE_FORM& form : TextFileForms())
    files.emplace_back(TextFileFormName(form), TextInForm(text, form.form, form.end));
  for (const char* end : {"\r\n", "\r\n\n", " \t\r\n", "\x1A", ",,\r\n, ,,\r\n"})
    files.emplace_back(testing::PrintToString(end), TextInForm(text, TEXT_FORM::Windows1252) + end);
  for (const auto& [what, bytes] : files) {
    SCOPED_TRACE(what);
    orvellaSuccessText.clear();
    EXPECT_EQ(RunOrvellaImport("Comma delimited", true, WriteImportFile("mbc.txt", bytes), true), IDOK);
    EXPECT_EQ(orvellaSuccessText, "Import complete - (2 records imported)");
    ASSERT_TRUE(MBCIndex.Read());
    EXPECT_EQ(Listed(MBCIndex), names);
    EXPECT_EQ(Text(Get("MBCData", kMBCBytes, MBCIndex.Order[1]), 4 + kLast), "M\xFCller-L\xFC" "densch\xEBidt");
  }
  for (const auto& [text, caption] : MessageBoxPairs()) EXPECT_EQ(caption, kReplaceQuestion) << text;
  ExpectSoundSet();
}

// A character Windows-1252 cannot hold is stored as '?', and the closing
// box, which then waits, counts them.
TEST_F(OrvellaImport, CharactersWindows1252CannotHoldAreCounted) {
  const std::string text = TextInForm(U"\u0141ukasz,Ann\r\nNowak,Kim\r\n", TEXT_FORM::Utf16BEMarked);
  EXPECT_EQ(RunOrvellaImport("Comma delimited", false, WriteImportFile("mbc.txt", text), false, {IDOK}), IDOK);
  EXPECT_EQ(MessageBoxLines(),
            std::vector<std::string>{"Info: Import complete - (2 records imported)\n\n1 character of the file that "
                                     "Windows-1252 cannot hold was read as \"?\"."});
  ASSERT_TRUE(MBCIndex.Read());
  EXPECT_EQ(Listed(MBCIndex), (std::vector<std::string>{"Ann ?ukasz", "Kim Nowak"}));
}

// A stray byte of Windows-1252 in a line of UTF-8 (an apostrophe typed in
// another program) costs only itself, and so a NUL after the second field
// costs only the rest of its line: the names around them read right, and
// the closing box, which then waits, tells each.
TEST_F(OrvellaImport, AStrayByteOrANulInsideAUtf8LineIsTold) {
  const std::string text = std::string("N\xC3\xBA\xC3\xB1" "ez O\x92" "Brien,Zo\xC3\xAB\r\nM\xC3\xBCller,J\xC3\xBCrgen") +
                           '\0' + "Ulm,89073\r\nZo\xC3\xAB,Ren\xC3\xA9" "e\r\n";
  EXPECT_EQ(RunOrvellaImport("Comma delimited", false, WriteImportFile("mbc.txt", text), false, {IDOK}), IDOK);
  EXPECT_EQ(MessageBoxLines(),
            std::vector<std::string>{"Info: Import complete - (3 records imported)\n\n1 character of the file that is "
                                     "no UTF-8, in a line of UTF-8, was read as Windows-1252.\n\nThe text of 1 line "
                                     "ended at a zero byte (NUL): the rest of the line was not read."});
  ASSERT_TRUE(MBCIndex.Read());
  EXPECT_EQ(Listed(MBCIndex), (std::vector<std::string>{"J\xFCrgen M\xFCller", "Zo\xEB N\xFA\xF1" "ez O\x92" "Brien",
                                                        "Ren\xE9" "e Zo\xEB"}));
}

// A first line of column headings is read as a counselor, as every line
// is, and the closing box, which then waits, says so.
TEST_F(OrvellaImport, AHeadingRowIsImportedAndTold) {
  const std::string text = "Last Name,First Name,Address\r\n" + OrvellaLine("Nowak,Kim", "");
  EXPECT_EQ(RunOrvellaImport("Comma delimited", false, WriteImportFile("mbc.txt", text), false, {IDOK}), IDOK);
  EXPECT_EQ(MessageBoxLines(),
            std::vector<std::string>{"Info: Import complete - (2 records imported)\n\nLine 1 (\"Last Name\", \"First "
                                     "Name\") seems to hold field names, not a record: it was imported as one. Delete "
                                     "that record if it is none."});
  ASSERT_TRUE(MBCIndex.Read());
  EXPECT_EQ(Listed(MBCIndex), (std::vector<std::string>{"First Name Last Name", "Kim Nowak"}));
}

// What the export dialog's Orvella preset writes comes back as the same
// counselors.
class OrvellaRoundTrip : public ExportDialogTest {};

TEST_F(OrvellaRoundTrip, ThePresetsFileImportsTheSameCounselors) {
  const CString path = JoinPath(MakeTempFolder("orvella-round-trip"), "MBC.txt");
  Run([&](CHeadlessUser& user) {
    user.Choose(Dlg::IDC_AREA, "MBC Data");
    ExpectFileDialog([path](FileDialogRequest& request) {
      request.chosen = {path};
      return true;
    });
    ExpectDialog(kOrvellaSuccessBox, [](CHeadlessUser& box) { box.Click(IDOK); });
    user.Click(Dlg::IDC_ORVELLA);
  });
  std::vector<CMBCData> before(2);
  ASSERT_TRUE(before[0].Read(kIrving) && before[1].Read(kJones));
  EXPECT_EQ(RunOrvellaImport("Comma delimited", true, path, true), IDOK);
  ASSERT_TRUE(MBCIndex.Read());
  ASSERT_EQ(MBCIndex.Listed(), 2);
  for (int p = 1; p <= 2; ++p) {
    CMBCData after;
    ASSERT_TRUE(after.Read(MBCIndex.Order[p]));
    const CMBCData& was = before[p - 1];
    SCOPED_TRACE(was.Name.Last);
    EXPECT_STREQ(after.Name.Last, was.Name.Last);
    EXPECT_STREQ(after.Name.First, was.Name.First);
    EXPECT_EQ(std::string(after.Address.Line1) + after.Address.City + after.Address.State + after.Address.Zip,
              std::string(was.Address.Line1) + was.Address.City + was.Address.State + was.Address.Zip);
    EXPECT_STREQ(after.Email1, was.Email1);
    EXPECT_STREQ(after.Remarks, was.Remarks);
    EXPECT_EQ(std::vector<int>(after.BadgeTaught, after.BadgeTaught + 3),
              std::vector<int>(was.BadgeTaught, was.BadgeTaught + 3));
    if (was.Phone[0].Number[0]) {
      EXPECT_STREQ(after.Phone[0].AreaCode, was.Phone[0].AreaCode);
      EXPECT_STREQ(after.Phone[0].Number, was.Phone[0].Number);
    }
  }
}

}  // namespace
