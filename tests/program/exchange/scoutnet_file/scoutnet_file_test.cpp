// The ScoutNET file's writers: normalised names and addresses, SSN and zip
// rules, advancement codes, the file name, phone fields and field cleaning,
// and the private folder the file is written in.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "library/foundation/data_file.h"
#include "library/foundation/globals.h"
#include "platform/files.h"
#include "program/exchange/scoutnet_file.h"
#include "program/records/advancement_definitions.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "tests/program/exchange/scoutnet_file/scoutnet_written.h"
#include "tests/support/test_support.h"

namespace {

// Checks the pieces of a ScoutNET file one at a time, from the text rules up to whole records and
// the folder that holds them. The normalising functions return text and are compared directly. The
// writers send their fields to the current ScoutNET file, so ScoutNetWritten runs them and returns
// what they wrote. A writer's final argument of true ends the record with a line break, and false
// leaves it open for more fields. The advancement record also draws on the shared ScoutData, and
// the header on ScoutNetDate and ScoutNetTime.
TEST(ScoutNetFile, NamesAreWrittenAsTheCouncilExpects) {
  const struct {
    const char* typed;
    bool dropTitles;
    const char* written;
  } cases[] = {
      {"DR JOHN", true, "John"},          {"O'NEIL-SMITH", true, "O'Neil-Smith"},
      {"MCDONALD", true, "McDonald"},     {"McDonald", true, "McDonald"},
      {"III", false, "III"},              {"mary ann", true, "mary ann"},
      {" --Smith' ", true, "Smith"},      {"DR", true, "DR"},  // nothing but a title: kept
      {"Anne-Marie  (Jr)", false, "Anne-Marie Jr"}, {"J.R.", true, "JR"},
  };
  // The rows show that capitals are recased while "mary ann" stays in lower case. Hyphens and
  // apostrophes survive inside a name but not at its ends, and brackets, full stops and double
  // spaces go.
  for (const auto& c : cases)
    EXPECT_EQ(NormalizeScoutNetNamePart(c.typed, c.dropTitles), c.written) << c.typed;
}

TEST(ScoutNetFile, AddressLinesKeepTheirAbbreviations) {
  const struct {
    const char* typed;
    const char* written;
  } cases[] = {
      {"123 N.W. MAIN ST.", "123 NW Main St"}, {"P.O. BOX 12", "PO Box 12"}, {"(REAR) 4 ELM", "(Rear) 4 Elm"},
      {"12 Oak Lane #3", "12 Oak Lane 3"},     {"", ""},
  };
  // Unlike in names, the brackets of "(REAR)" are kept. "NW" and "PO" stay in capitals once their
  // full stops are gone, while "#" is dropped.
  for (const auto& c : cases) EXPECT_EQ(NormalizeScoutNetAddressLine(c.typed), c.written) << c.typed;
  ADDRESS address{};
  CopyText(address.City, "APO AE");
  NormalizeScoutNetAddress(address);
  // APO is left in capitals, but AE is treated as an ordinary word.
  EXPECT_STREQ(address.City, "APO Ae");
  // The address started out all zero, so the country was filled in by the call.
  EXPECT_STREQ(address.Country, "US");
}

TEST(ScoutNetFile, SsnZipCodesAndFileNames) {
  // A refused SSN still writes its comma, so the fields after it keep their places: the second and
  // third number become two empty fields before the zip.
  EXPECT_EQ(ScoutNetWritten([] {
              WriteScoutNetSSN("123-45-6780", false);
              WriteScoutNetSSN("123-45-6789", false);
              WriteScoutNetSSN("999999999", false);
              WriteScoutNetZip("22901-1234", true);
            }),
            "123456780,,,229011234,\r\n");
  // The letter follows the unit level: S for 0, X for 3, P for 4. The number is read up to the
  // first character that is no digit and padded to four, so "12A" gives 0012 and "A12" gives 0000.
  EXPECT_EQ(ScoutNetFileName("ADV", 0, "0123"), "ADVS0123.CSV");
  EXPECT_EQ(ScoutNetFileName("ADV", 3, "12"), "ADVX0012.CSV");
  EXPECT_EQ(ScoutNetFileName("CHT", 0, "12A"), "CHTS0012.CSV");
  EXPECT_EQ(ScoutNetFileName("ADV", 4, "A12"), "ADVP0000.CSV");
}

TEST(ScoutNetFile, AdvancementCodes) {
  // Needed before the badge rows, whose codes are looked up by badge name.
  AdvancementDefinitions().LoadMeritBadges();
  const struct {
    const char* award;
    const char* code;
  } cases[] = {
      {"EAGLE", "RE"},          {"8th Gold", "RE20"},        {"Venture Silver Awd", "RVS"}, {"Quartermaster", "RQ"},
      {"Denali Award", ""},     {"Personal Fitness", "010"}, {"Reptile Study", "453"},      {"Basket Weaving", ""},
      {"Reptile Study#", "453"},    {"Personal Fitness*", "010"},
  };
  // A trailing "#" or "*" does not hinder the match, and an award without a code gives an empty
  // string.
  for (const auto& c : cases) EXPECT_EQ(ScoutNetAdvancementCode(c.award), c.code) << c.award;
}

TEST(ScoutNetFile, PhoneFieldsByTheFormatsInUse) {
  PHONE_NUMBER phone{};
  CopyText(phone.AreaCode, "434");
  CopyText(phone.Number, "555 12.34");
  CopyText(phone.Extension, "12");
  const int kept = USTroop;
  USTroop = 1;
  // A phone always fills eight fields: with USTroop set the first four hold area, exchange, number
  // and extension, otherwise the last four do. "555 12.34" is split by its digits into 555 and
  // 1234.
  EXPECT_EQ(ScoutNetWritten([&] { WriteScoutNetPhone(phone, true); }), "434,555,1234,12,,,,,\r\n");
  USTroop = 0;
  EXPECT_EQ(ScoutNetWritten([&] { WriteScoutNetPhone(phone, true); }), ",,,,434,555,1234,12,\r\n");
  // The expectations above do not end the test when they fail, so the old value is put back in
  // either case.
  USTroop = kept;
}

TEST(ScoutNetFile, FieldsNeverSplitAndRecordsCountThemselves) {
  // Comma, tab, carriage return and line feed each become one space, hence the two spaces before
  // "d".
  EXPECT_EQ(ScoutNetWritten([] { WriteScoutNetField("a,b\tc\r\nd", true); }), "a b c  d,\r\n");
  // A field is cut to 999 characters, and its comma comes after that.
  EXPECT_EQ(ScoutNetWritten([] { WriteScoutNetField(CString('x', 1200), false); }), std::string(999, 'x') + ",");
  ScoutData.Reset();
  CopyText(ScoutData.Name.First, "SAM");
  CopyText(ScoutData.Name.Last, "baker");
  CopyText(ScoutData.BirthDate, "20120304");
  CopyText(ScoutNetDate, "20240601");
  CopyText(ScoutNetTime, "09:05:07");
  // Records number themselves 1, 2, 3. The award without a code takes no number, so the trailer is
  // 3 and not 4. The time loses its colons on the way.
  EXPECT_EQ(ScoutNetWritten([] {
              WriteScoutNetHeader("A");
              WriteScoutNetAdvancement("Life", "20240110");
              WriteScoutNetAdvancement("Basket Weaving", "20240110");  // no code: no record
              WriteScoutNetTrailer();
            }),
            "001,1,A,20240601,090507,Quorvane KE,02.00,\r\n021,2,Sam,,baker,20120304,,20240110,RL,\r\n900,3,\r\n");
  // Without a file nothing is written anywhere.
  WriteScoutNetTrailer();
}

TEST(ScoutNetFile, TheFileLivesInAPrivateFolderThatGoesWithIt) {
  std::strcpy(FileDir[0], MakeTempFolder("scoutnet-program"));
  CString folder;
  {
    // The inner block ends the object's life before the last check, since its destructor removes
    // the folder.
    CScoutNetOutput output;
    ASSERT_TRUE(output.Open("ADVS0123.CSV"));
    // Copied to the outer variable, because the path is needed after the object is gone.
    folder = output.Folder();
    EXPECT_EQ(ScoutNetFile != nullptr, true);
    WriteScoutNetTrailer();
    EXPECT_TRUE(output.Close());
    // Closing detaches the writers but leaves the file on disk, so its access rights can still be
    // examined.
    EXPECT_EQ(ScoutNetFile, nullptr);
    struct stat info {};
    ASSERT_EQ(::stat(folder, &info), 0);
    // Access for the owner only: 0700 for the folder, and 0600 for the file in it.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(JoinPath(folder, "ADVS0123.CSV"), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(PathFolder(folder), TempFolder());
  }
  EXPECT_FALSE(FolderExists(folder));
}

}  // namespace
