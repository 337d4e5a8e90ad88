// The ward membership import: MIS and MLS files written from their column
// tables on a fixed clock, households grouped wherever their rows stand,
// boys of scout age only, a wrong file that changes nothing, and a
// replacement that first breaks the old families' links and clears the old
// scouts' attendance.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "library/foundation/globals.h"
#include "platform/commdlg.h"
#include "platform/headless.h"
#include "program/advancement/rules/import_check.h"
#include "program/exchange/import_mis_dlg.h"
#include "program/exchange/lds_membership.h"
#include "tests/program/exchange/outside_imports/imports_fixture.h"

namespace {

constexpr UINT kLdsSuccessBox = 16172;
std::string ldsSuccessText;  // of the last success box

// One MIS line: each field at its offset, the rest blanks.
struct MIS_PERSON {
  const char* household;
  const char* relationship;
  const char* name;
  const char* birth;
  const char* sex;
  const char* line1 = "";
  const char* line2 = "";
  const char* cityStateZip = "";
  const char* zip = "";
  const char* phone = "";
  std::string Line() const {
    std::string line(370, ' ');
    auto put = [&line](size_t offset, const char* text) { line.replace(offset, std::string(text).size(), text); };
    put(0, "0123456789012");  // the record number, not read
    put(13, household);
    put(18, relationship);
    put(20, name);
    put(145, line1);
    put(185, line2);
    put(225, cityStateZip);
    put(305, zip);
    put(318, birth);
    put(342, sex);
    put(350, phone);
    return line + "\r\n";
  }
};

// One MLS line: thirty quoted fields, those the import reads in place.
struct MLS_PERSON {
  const char* last;
  const char* first;
  const char* household;
  const char* relationship;
  const char* sex;
  const char* birth;
  const char* state = "Utah";
  const char* city = "Provo";
  const char* zip = "84601";
  const char* phone = "";
  const char* email = "";
  std::string Line() const {
    std::vector<std::string> f(30, "x");
    f[3] = last, f[4] = first, f[6] = household, f[8] = relationship, f[9] = phone, f[11] = email;
    f[12] = "1 Main St", f[13] = "", f[15] = city, f[16] = zip, f[17] = state, f[28] = sex, f[29] = birth;
    std::string line = "\"" + f[0];
    for (size_t i = 1; i < f.size(); ++i) line += "\",\"" + f[i];
    return line + "\"\n";
  }
};

class LdsImport : public OutsideImportTest {
 protected:
  void SetUp() override {
    OutsideImportTest::SetUp();
    savedAreaCode_ = DefaultAreaCode;
    DefaultAreaCode = "801";
    UnitInfo.LDSUnit = 1;
  }
  void TearDown() override {
    DefaultAreaCode = savedAreaCode_;
    OutsideImportTest::TearDown();
  }

  // Runs the dialog with the type chosen and the file picked; answers
  // queued for the boxes before the success box (when expected).
  INT_PTR Import(UINT type, const CString& path, std::vector<int> answers, bool success) {
    ExpectDialog(CImportMISDlg::IDD, [&](CHeadlessUser& user) {
      EXPECT_EQ(user.Checked(CImportMISDlg::IDC_MLS), BST_CHECKED);
      user.Click(type);
      ExpectFileDialog([path](FileDialogRequest& request) {
        request.chosen = {path};
        return true;
      });
      for (int answer : answers) user.AnswerNextBox(answer);
      if (success)
        ExpectDialog(kLdsSuccessBox, [](CHeadlessUser& box) {
          ldsSuccessText = box.Text(16174).GetString();
          box.Click(IDOK);
        });
      user.Click(IDOK);
      if (!user.Ended()) user.Click(IDCANCEL);
    });
    CImportMISDlg dialog(nullptr);
    return dialog.DoModal();
  }

  static std::string Name(const RecordImage& record, size_t name) {
    return Text(record, name + kFirst) + " " + Text(record, name + kLast) + "/" + Text(record, name + kNickname);
  }

  CString savedAreaCode_;
};

TEST(LdsTables, StateNamesAndMembershipDates) {
  const std::pair<const char*, const char*> states[] = {
      {"Washington DC", "DC"}, {"Washington", "WA"}, {"Texas", "TX"},  {"texas", ""},   {"TX", "TX"},
      {"Puerto Rico", "PR"},   {"Virgin Islands", "VI"}, {"T", ""},    {"Tex", ""},     {"", ""}};
  for (const auto& [name, code] : states) EXPECT_EQ(StateCode(name), code) << name;
  const std::pair<const char*, const char*> dates[] = {
      {"07-Mar-1995", "19950307"}, {"7-mar-1995", "19950307"}, {"31-Dec-2010", "20101231"},
      {"31-Feb-1995", ""},         {"07-Mrz-1995", ""},        {"07-03-1995", ""},
      {"1995", ""},                {"", ""}};
  for (const auto& [text, stored] : dates) EXPECT_EQ(ConvertMISDate(text), stored) << text;
}

TEST_F(LdsImport, AnMISWardGivesTheBoysOfScoutAgeWithTheirHouseholds) {
  const MIS_PERSON ward[] = {
      // The son comes before his parents.
      {"00001", " 3", "Able, Adam", "20150615", "M"},
      {"00001", " 1", "Able , Arthur", "19800101", "M", "12 Oak St", "Apt 4", "Provo UT 84601", "84604",
       "(801) 555-0101"},
      {"00001", " 2", "Able,Alice", "19820101", "F", "12 Oak St", "Apt 4", "Provo UT 84601", "", "555-0102"},
      {"00001", " 3", "Able, Amy", "20140101", "F"},
      {"00002", " 1", "Baker, Bob", "19700101", "M", "5 Elm St", "Orem, UT 84057", "", "", "435 555 0200"},
      {"00002", " 3", "Baker, Ben", "20150616", "M"},   // 11 tomorrow
      {"00003", " 1", "Cole, Carl", "19600101", "M", "9 Ash St"},
      {"00003", " 3", "Cole, Cid", "20050615", "M"},    // 21 today
      {"00002", " 3", "Baker, Bart", "20050616", "m"},  // 20, in a later row of the same number
      {"00004", " 3", "Dunn, Dan", "", "M"},
  };
  std::string text;
  for (const MIS_PERSON& person : ward) text += person.Line();
  text += "too short\r\n" + MIS_PERSON{"00005", " 3", "Eton, Ed", "20120101", "M"}.Line();
  EXPECT_EQ(Import(CImportMISDlg::IDC_MIS, WriteImportFile("ward.txt", text), {IDOK}, false), IDOK);
  // The short line ended the reading: the closing box waits and says so.
  EXPECT_EQ(MessageBoxLines(),
            std::vector<std::string>{"Info: Import complete - (2 records imported)\n\nThe import stopped at line 11: "
                                     "it holds fewer than 350 characters, and a shorter line ends an MIS export. The "
                                     "line after it was not read."});

  ASSERT_TRUE(ScoutIndex.Read());
  EXPECT_EQ(Listed(ScoutIndex), (std::vector<std::string>{"Adam Able", "Bart Baker"}));
  const RecordImage adam = Get("ScoutData", 6104, 0), bart = Get("ScoutData", 6104, 1);
  EXPECT_EQ(Name(adam, 4), "Adam Able/Adam");
  EXPECT_EQ(Text(adam, 288), "20150615");
  EXPECT_EQ(adam.IntAt(416), 0);
  EXPECT_EQ(Name(bart, 4), "Bart Baker/Bart");
  EXPECT_EQ(bart.IntAt(416), 1);

  const RecordImage able = Get("ParentData", kFamilyBytes, 0);
  EXPECT_EQ(Name(able, 4), "Arthur Able/Arthur");
  EXPECT_EQ(Name(able, 684), "Alice Able/Alice");
  EXPECT_EQ(Text(able, 1548), "12 Oak St");
  EXPECT_EQ(Text(able, 1578), "Apt 4");
  EXPECT_EQ(Text(able, 1608), "Provo");
  EXPECT_EQ(Text(able, 1628), "UT");
  EXPECT_EQ(Text(able, 1631), "84601");  // the spouse's row came last, without a zip of its own
  EXPECT_EQ(able.IntAt(1364) & 0xFFFF, 7);
  EXPECT_EQ(Text(able, 1366), "801");  // no area code: the default one
  EXPECT_EQ(Text(able, 1371), "555-0102");
  EXPECT_EQ(able.IntAt(2824), 1);
  EXPECT_EQ(able.IntAt(2828), 0);
  EXPECT_EQ(able.IntAt(2868), 0);

  const RecordImage baker = Get("ParentData", kFamilyBytes, 1);
  EXPECT_EQ(Name(baker, 4), "Bob Baker/Bob");
  EXPECT_EQ(Text(baker, 684 + kLast), "");
  EXPECT_EQ(Text(baker, 1578), "");  // the second line was the city line
  EXPECT_EQ(Text(baker, 1608), "Orem");
  EXPECT_EQ(Text(baker, 1628), "UT");
  EXPECT_EQ(Text(baker, 1631), "84057");
  EXPECT_EQ(Text(baker, 1366), "435");
  EXPECT_EQ(Text(baker, 1371), "555-0200");
  EXPECT_EQ(baker.IntAt(2828), 1);

  ASSERT_TRUE(ParentIndex.Read());
  EXPECT_EQ(ParentIndex.InUse[0] + ParentIndex.InUse[1] + ParentIndex.InUse[2], 2);
  const std::string unit = FileBytes("UnitInfo");
  for (int slot : {0, 1, 249}) EXPECT_EQ(unit.at(56 + 4 * slot), 24) << slot;
}

TEST_F(LdsImport, AnMLSWardSplitsItsQuotedFieldsAndWritesStatesAsCodes) {
  std::string text = "\"header\",\"line\"\n";
  const MLS_PERSON ward[] = {
      {"Diaz", "Dora", "10", "1", "Female", "01-Jan-1980", "Washington DC", "Washington", "20001", "202-555-0300",
       "dora@example.org"},
      {"Diaz", "Diego", "10", "3", "Male", "15-Jun-2012", "Washington DC", "Washington", "20001", "", "diego@example.org"},
      {"Ford", "Fay", "11", "1", "Female", "01-Jan-1980", "TX", "Dallas", "75201"},
      {"Ford", "Finn", "11", "3", "Male", "16-Jun-2006", "TX", "Dallas", "75201"},
      {"Gray", "Gus", "12", "2", "Male", "01-Jan-1980", "texas", "Austin", "73301"},
      {"Gray", "Gil", "12", "3", "Male", "16-Jun-2014", "texas", "Austin", "73301"},
      {"Hale", "Hal", "13", "3", "Male", "07-Mar-1995", "Utah"},  // 31
  };
  for (const MLS_PERSON& person : ward) text += person.Line();
  EXPECT_EQ(Import(CImportMISDlg::IDC_MLS, WriteImportFile("ward.csv", text), {}, true), IDOK);
  ASSERT_TRUE(ScoutIndex.Read());
  EXPECT_EQ(Listed(ScoutIndex), (std::vector<std::string>{"Diego Diaz", "Finn Ford", "Gil Gray"}));
  const RecordImage diego = Get("ScoutData", 6104, 0);
  EXPECT_EQ(Text(diego, 288), "20120615");
  EXPECT_EQ(Text(diego, 160), "diego@example.org");

  struct FAMILY {
    int record;
    const char* first;  // of the head or, without one, of the spouse
    size_t person;
    const char* city;
    const char* state;
    const char* zip;
  };
  const FAMILY families[] = {{0, "Dora", 4, "Washington", "DC", "20001"},
                             {1, "Fay", 4, "Dallas", "TX", "75201"},
                             // No code for "texas": the line does not parse, the zip field stays.
                             {2, "Gus", 684, "", "", "73301"}};
  for (const FAMILY& f : families) {
    SCOPED_TRACE(f.first);
    const RecordImage family = Get("ParentData", kFamilyBytes, f.record);
    EXPECT_EQ(Text(family, f.person + kFirst), f.first);
    EXPECT_EQ(Text(family, 1608), f.city);
    EXPECT_EQ(Text(family, 1628), f.state);
    EXPECT_EQ(Text(family, 1631), f.zip);
  }
  const RecordImage diaz = Get("ParentData", kFamilyBytes, 0);
  EXPECT_EQ(Text(diaz, 4 + 164), "dora@example.org");
  EXPECT_EQ(Text(diaz, 1366), "202");
  EXPECT_EQ(Text(diaz, 1371), "555-0300");
  EXPECT_EQ(Text(Get("ParentData", kFamilyBytes, 2), 4 + kLast), "");  // a spouse without a head
}

// The scouts a unit had stay when the file is of the other type or holds no
// boy: the file is read and grouped before anything is erased. Where the
// reading stopped before any household is told with the lines it left.
TEST_F(LdsImport, AFileOfTheOtherTypeChangesNothing) {
  PutFamilyRecord(Family(0), 0);
  Put("ScoutData", RecordImage(6104).Text(4 + kLast, "Old").Int(416, 0), 0);
  ASSERT_GT(ScoutIndex.Add("Old", "Oscar", "", "", false, 0), 0);
  ASSERT_TRUE(ScoutIndex.Write());
  const std::string mls = "\"header\"\n" + MLS_PERSON{"Diaz", "Diego", "10", "3", "Male", "15-Jun-2012"}.Line();
  const std::string mis = MIS_PERSON{"00001", " 3", "Able, Adam", "20150615", "M"}.Line();
  struct CASE {
    UINT chosen;
    std::string text;
    const char* message;
    const char* stop;  // after "The import stopped at line 1: ", or none
  };
  constexpr char kShort[] = "it holds fewer than 350 characters, and a shorter line ends an MIS export. ";
  const CASE cases[] = {
      {CImportMISDlg::IDC_MIS, mls, "an MLS export", "The line after it was not read."},
      {CImportMISDlg::IDC_MLS, mis, "an MIS export", nullptr},
      {CImportMISDlg::IDC_MLS, "\"header only\"\n", "an MIS export", nullptr},
      {CImportMISDlg::IDC_MIS, "", "an MLS export", nullptr},
      {CImportMISDlg::IDC_MIS, "\r\n" + mis + mis, "an MLS export", "The 2 lines after it were not read."},
  };
  const std::string before = AllFiles();
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 20));
    ClearMessageBoxes();
    EXPECT_EQ(Import(c.chosen, WriteImportFile("wrong.txt", c.text), {IDOK}, false), IDCANCEL);
    const std::string stop = c.stop ? "\n\nThe import stopped at line 1: " + std::string(kShort) + c.stop : "";
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: Unable to import data - This file may either be " +
                                                           std::string(c.message) + " or is not a valid file." + stop});
    EXPECT_EQ(AllFiles(), before);
  }
  // Answered No, the question leaves everything as well.
  ClearMessageBoxes();
  EXPECT_EQ(Import(CImportMISDlg::IDC_MIS, WriteImportFile("ward.txt", mis), {IDNO}, false), IDCANCEL);
  EXPECT_EQ(MessageBoxPairs().at(0).second, "Warning");
  EXPECT_EQ(AllFiles(), before);
  // A file that cannot be opened.
  ClearMessageBoxes();
  EXPECT_EQ(Import(CImportMISDlg::IDC_MIS, JoinPath(files, "missing.txt"), {IDOK}, false), IDCANCEL);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Error: Unable to open import file."});
  EXPECT_EQ(AllFiles(), before);
}

TEST_F(LdsImport, TheReplacedFamiliesLinksAndTheOldScoutsAttendanceGo) {
  RecordImage family = Family(4);
  family.Int(kBlock[1] + 416, 0).Int(kBlock[2] + 424, 2).Int(kBlock[3] + 420, 1);
  PutFamilyRecord(family, 4);
  PutAdult(Adult().Int(904, 41), 0, "Old", "Ona");
  PutMBC(MBC().Int(968, 42), 2, "Old", "Otto");
  PutPOC(POC().Int(1604, 43), 1, "Old", "Opal");
  Put("ScoutData", RecordImage(6104).Text(4 + kLast, "Old").Int(416, 4), 3);
  ASSERT_GT(ScoutIndex.Add("Old", "Oscar", "", "", false, 3), 0);
  ASSERT_TRUE(ScoutIndex.Write());
  const int position = Activity.Add("20260101", "0900", "Camping");
  ASSERT_GT(position, 0);
  const int activity = Activity.Order[position];
  CopyText(Activity.Date[activity], "20260101");
  CopyText(Activity.Type[activity], "Camping");
  ASSERT_TRUE(Activity.Write());
  Attend.Reset();
  Attend.Value[3] = 1;
  ASSERT_TRUE(Attend.Write(activity));
  ActivityTotals.PriorCabinNights[3] = 4;
  ActivityTotals.ScoutPrior[3][0] = 2;
  ASSERT_TRUE(ActivityTotals.Write());

  const std::string mis = MIS_PERSON{"00001", " 3", "Able, Adam", "20150615", "M"}.Line();
  EXPECT_EQ(Import(CImportMISDlg::IDC_MIS, WriteImportFile("ward.txt", mis), {IDYES}, true), IDOK);
  EXPECT_EQ(MessageBoxPairs().at(0).second, "Warning");
  EXPECT_EQ(ldsSuccessText, "Import complete - (1 record imported)");
  EXPECT_EQ(Get("AdultData", kAdultBytes, 0).IntAt(904), -1);
  EXPECT_EQ(Get("MBCData", kMBCBytes, 2).IntAt(968), -1);
  EXPECT_EQ(Get("POCData", kPOCBytes, 1).IntAt(1604), -1);
  ASSERT_TRUE(ScoutIndex.Read());
  EXPECT_EQ(Listed(ScoutIndex), std::vector<std::string>{"Adam Able"});
  ASSERT_TRUE(Attend.Read(activity));
  EXPECT_EQ(Attend.Value[3], 0);
  ASSERT_TRUE(ActivityTotals.Read());
  EXPECT_EQ(ActivityTotals.PriorCabinNights[3], 0);
  EXPECT_EQ(ActivityTotals.ScoutPrior[3][0], 0);
  ASSERT_TRUE(ParentIndex.Read());
  EXPECT_EQ(ParentIndex.InUse[4], 0);
}

// A boy of scout age without a last or first name is no scout the unit could
// find: he is left out and listed with his line, as a line too long to be
// read is; the lines are numbered as the file numbers them.
TEST_F(LdsImport, BoysWithoutNamesAndLinesTooLongAreListedWithTheirLines) {
  MLS_PERSON tooLong{"Long", "Larry", "30", "3", "Male", "15-Jun-2012"};
  const std::string longCity(1000, 'c');
  tooLong.city = longCity.c_str();
  const std::string mls = "\"header\"\n" + MLS_PERSON{"Diaz", "", "10", "3", "Male", "15-Jun-2012"}.Line() +
                          tooLong.Line() + MLS_PERSON{"Diaz", "Diego", "10", "3", "Male", "15-Jun-2013"}.Line() +
                          MLS_PERSON{"", "Ed", "20", "3", "Male", "15-Jun-2012"}.Line() + "\n" +
                          MLS_PERSON{"Fox", "Finn", "40", "3", "Male", "15-Jun-2012"}.Line();
  RecordedShellOpens().clear();
  EXPECT_EQ(Import(CImportMISDlg::IDC_MLS, WriteImportFile("ward.csv", mls), {IDOK}, true), IDOK);
  EXPECT_EQ(ldsSuccessText, "Import complete - (2 records imported)");
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: Some lines of the membership file were passed over."
                                                        "\n\nPrint the following list for use as a reference for "
                                                        "correcting them."});
  ASSERT_EQ(RecordedShellOpens(), std::vector<CString>{ImportErrorsPath()});
  EXPECT_EQ(ReadBytes(ImportErrorsPath()),
            "These lines of the membership file are longer than 999 characters and were passed over.\n\n\tLine 3\n"
            "\n\nThese boys of scout age have no last or first name in the membership file and were not imported: "
            "enter them on their sheets.\n\n\tLine 2\n\tLine 5\n");
  ASSERT_TRUE(ScoutIndex.Read());
  EXPECT_EQ(Listed(ScoutIndex), (std::vector<std::string>{"Diego Diaz", "Finn Fox"}));
  ExpectSoundSet();
}

// In an MIS file a line too long is passed over whole: its rest is no line
// that would end the file.
TEST_F(LdsImport, AnMISLineTooLongIsPassedOverWhole) {
  std::string tooLong = MIS_PERSON{"00002", " 3", "Long, Larry", "20120615", "M"}.Line();
  tooLong.insert(360, std::string(700, ' '));
  const std::string mis = MIS_PERSON{"00001", " 3", "Able, Adam", "20120615", "M"}.Line() + tooLong +
                          MIS_PERSON{"00003", " 3", "Cole, Carl", "20120615", "M"}.Line();
  RecordedShellOpens().clear();
  EXPECT_EQ(Import(CImportMISDlg::IDC_MIS, WriteImportFile("ward.txt", mis), {IDOK}, true), IDOK);
  EXPECT_EQ(ldsSuccessText, "Import complete - (2 records imported)");
  EXPECT_EQ(ReadBytes(ImportErrorsPath()),
            "These lines of the membership file are longer than 999 characters and were passed over.\n\n\tLine 2\n");
  ASSERT_TRUE(ScoutIndex.Read());
  EXPECT_EQ(Listed(ScoutIndex), (std::vector<std::string>{"Adam Able", "Carl Cole"}));
  ExpectSoundSet();
}

// A file far larger than any ward's export, a pipe nobody writes to, a
// device or a folder is refused by name at once, before anything of it is
// read.
TEST_F(LdsImport, AFileFarLargerThanAnExportOrNoFileIsRefusedByName) {
  const CString huge = WriteImportFile("ward.txt", MIS_PERSON{"00001", " 3", "Able, Adam", "20120615", "M"}.Line());
  std::filesystem::resize_file(huge.GetString(), uint64_t{1} << 40);
  const CString pipe = JoinPath(files, "fifo.txt");
  ASSERT_TRUE(MakeNamedPipe(pipe));
  const std::string before = AllFiles();
  const struct {
    const char* what;
    CString path;
    std::string refusal;
  } cases[] = {
      {"far too large", huge,
       "The file\n\n" + std::string(huge.GetString()) +
           "\n\nis too large to be a membership export: it holds 1,099,511,627,776 bytes, and at most 16,777,216 "
           "can be read."},
      {"a named pipe", pipe, NotAFileText(pipe, "a named pipe", "a membership export")},
      {"a device", "/dev/zero", NotAFileText("/dev/zero", "a device", "a membership export")},
      {"a folder", files, NotAFileText(files, "a folder", "a membership export")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearMessageBoxes();
    EXPECT_EQ(Import(CImportMISDlg::IDC_MIS, c.path, {IDOK}, false), IDCANCEL);
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Error: " + c.refusal + "\n\nNothing was imported."});
    EXPECT_EQ(AllFiles(), before);
    std::vector<MEMBERSHIP_ROW> rows;
    EXPECT_FALSE(ReadMembershipRows(c.path, MIS_EXPORT, rows));
  }
}

// The same ward saved as UTF-8 (with or without the mark) or UTF-16, with
// any line ends, gives the same scouts as in Windows-1252: an MIS line's columns count its
// characters, not the bytes that hold them. Blank lines at the end of the
// file are its end: a plain success.
TEST_F(LdsImport, UnicodeWardsAndBlankLinesAtTheEndImportAsPlainText) {
  const std::string mis = MIS_PERSON{"00001", " 3", "M\xFCller, J\xFCrgen", "20120615", "M", "Stra\xDF" "e 1"}.Line() +
                          MIS_PERSON{"00002", " 3", "Zo\xEB, Ren\xE9", "20120615", "M", "\xC9" "cole 2"}.Line();
  const std::string mls = "\"header\"\n" +
                          MLS_PERSON{"M\xFCller", "J\xFCrgen", "10", "3", "Male", "15-Jun-2012"}.Line() +
                          MLS_PERSON{"Zo\xEB", "Ren\xE9", "11", "3", "Male", "15-Jun-2012"}.Line();
  struct CASE {
    std::string what;
    UINT type;
    std::string bytes;
  };
  std::vector<CASE> cases;
  for (const TEXT_FILE_FORM& form : TextFileForms()) {
    cases.push_back({"MIS in " + TextFileFormName(form), CImportMISDlg::IDC_MIS, Latin1InForm(mis, form.form, form.end)});
    cases.push_back({"MLS in " + TextFileFormName(form), CImportMISDlg::IDC_MLS, Latin1InForm(mls, form.form, form.end)});
  }
  for (const char* end : {"\r\n", "\r\n\n", "   \r\n", "\x1A"}) {
    cases.push_back({"MIS and " + testing::PrintToString(end), CImportMISDlg::IDC_MIS, mis + end});
    cases.push_back({"MLS and " + testing::PrintToString(end), CImportMISDlg::IDC_MLS, mls + end});
  }
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    ClearMessageBoxes();
    ldsSuccessText.clear();
    EXPECT_EQ(Import(c.type, WriteImportFile("ward.txt", c.bytes), {IDYES}, true), IDOK);
    EXPECT_EQ(ldsSuccessText, "Import complete - (2 records imported)");
    for (const auto& [text, caption] : MessageBoxPairs()) EXPECT_EQ(caption, "Warning") << text;
    ASSERT_TRUE(ScoutIndex.Read());
    EXPECT_EQ(Listed(ScoutIndex), (std::vector<std::string>{"J\xFCrgen M\xFCller", "Ren\xE9 Zo\xEB"}));
  }
  ExpectSoundSet();
}

// A file is read for at most 1,000 rows: lines after them are told with the
// line where the reading stopped, blank lines at the end are not.
TEST_F(LdsImport, LinesAfterTheThousandthRowAreTold) {
  std::string mis = MIS_PERSON{"00001", " 3", "Able, Adam", "20120615", "M"}.Line();
  std::string mls = "\"header\"\n" + MLS_PERSON{"Able", "Adam", "10", "3", "Male", "15-Jun-2012"}.Line();
  for (int row = 2; row <= 1000; ++row) {
    mis += MIS_PERSON{"00009", " 1", "Head, Hal", "19700101", "M"}.Line();
    mls += MLS_PERSON{"Head", "Hal", "90", "1", "Male", "01-Jan-1970"}.Line();
  }
  const std::string misLate = MIS_PERSON{"00002", " 3", "Late, Lee", "20120615", "M"}.Line();
  const std::string mlsLate = MLS_PERSON{"Late", "Lee", "20", "3", "Male", "15-Jun-2012"}.Line();
  const std::string stopped = "Info: Import complete - (1 record imported)\n\nThe import stopped at line ";
  const struct {
    const char* what;
    UINT type;
    std::string text;
    std::string told;  // empty: a plain success
  } cases[] = {
      {"MIS", CImportMISDlg::IDC_MIS, mis + misLate + misLate + "\r\n" + misLate,
       stopped + "1001: a membership file is read for at most 1,000 rows. The 3 lines after it were not read."},
      {"MLS", CImportMISDlg::IDC_MLS, mls + mlsLate,
       stopped + "1002: a membership file is read for at most 1,000 rows. It was the last line of the file."},
      {"MIS and blank lines", CImportMISDlg::IDC_MIS, mis + "\r\n  \r\n", ""},
      {"MIS, a short line last", CImportMISDlg::IDC_MIS, mis.substr(0, mis.size() - 30) + "\r\n",
       stopped + "1000: it holds fewer than 350 characters, and a shorter line ends an MIS export. It was the last "
                 "line of the file."},
      {"MIS, a NUL early in a line", CImportMISDlg::IDC_MIS,
       mis.substr(0, 372) + std::string("0\0", 2) + mis.substr(374),
       stopped + "2: its text ends at a zero byte (NUL) before its 350th character, and a shorter line ends an MIS "
                 "export. The 998 lines after it were not read."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearMessageBoxes();
    ldsSuccessText.clear();
    EXPECT_EQ(Import(c.type, WriteImportFile("ward.txt", c.text), {IDYES, IDOK}, c.told.empty()), IDOK);
    if (c.told.empty()) {
      EXPECT_EQ(ldsSuccessText, "Import complete - (1 record imported)");
    } else {
      ASSERT_FALSE(MessageBoxLines().empty());
      EXPECT_EQ(MessageBoxLines().back(), c.told);
    }
    ASSERT_TRUE(ScoutIndex.Read());
    EXPECT_EQ(Listed(ScoutIndex), std::vector<std::string>{"Adam Able"});
  }
  ExpectSoundSet();
}

// A character Windows-1252 cannot hold is stored as '?', and the closing
// box, which then waits, counts them.
TEST_F(LdsImport, CharactersWindows1252CannotHoldAreCounted) {
  const std::string mls = "\"header\"\n" + MLS_PERSON{"Nowak", "~ukasz", "10", "3", "Male", "15-Jun-2012"}.Line();
  std::u32string text;
  for (const char c : mls) text += c == '~' ? U'\u0141' : static_cast<char32_t>(c);
  EXPECT_EQ(Import(CImportMISDlg::IDC_MLS, WriteImportFile("ward.txt", TextInForm(text, TEXT_FORM::Utf8Marked)),
                   {IDOK}, false),
            IDOK);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: Import complete - (1 record imported)\n\n1 character of "
                                                        "the file that Windows-1252 cannot hold was read as \"?\"."});
  ASSERT_TRUE(ScoutIndex.Read());
  EXPECT_EQ(Listed(ScoutIndex), std::vector<std::string>{"?ukasz Nowak"});
}

// A byte-order mark before the first line moves no column of it.
TEST_F(LdsImport, AByteOrderMarkIsNoPartOfTheFirstLine) {
  const std::string mark = "\xEF\xBB\xBF";
  const struct {
    const char* what;
    UINT type;
    std::string text;
    std::vector<int> answers;  // the second replaces the scouts of the first
  } cases[] = {
      {"MIS", CImportMISDlg::IDC_MIS,
       mark + MIS_PERSON{"00001", " 3", "Able, Adam", "20120615", "M"}.Line() +
           MIS_PERSON{"00003", " 3", "Cole, Carl", "20120615", "M"}.Line(),
       {}},
      {"MLS", CImportMISDlg::IDC_MLS,
       mark + "\"header\",\"line\"\n" + MLS_PERSON{"Able", "Adam", "10", "3", "Male", "15-Jun-2012"}.Line() +
           MLS_PERSON{"Cole", "Carl", "11", "3", "Male", "15-Jun-2012"}.Line(),
       {IDYES}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ldsSuccessText.clear();
    EXPECT_EQ(Import(c.type, WriteImportFile("ward.txt", c.text), c.answers, true), IDOK);
    EXPECT_EQ(ldsSuccessText, "Import complete - (2 records imported)");
    ASSERT_TRUE(ScoutIndex.Read());
    EXPECT_EQ(Listed(ScoutIndex), (std::vector<std::string>{"Adam Able", "Carl Cole"}));
    ExpectSoundSet();
  }
}

}  // namespace
