// The three files written for the finance program, compared byte for byte
// with records built by offset: the padding to 200 records, every slot of
// both layouts, texts cut to their slots and the phone forms.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/msgbox.h"

#include "tests/program/exchange/tallybook_files/tallybook_fixture.h"

namespace {

using TallybookWriter = TallybookTest;

// Three digits with leading zeros make the order by name the same as the order by number, so the
// expected records can be appended as n counts up. The longest name used, "Leader229", fits the
// buffer with its closing zero.
std::string Numbered(const char* stem, int n) {
  char name[16];
  std::snprintf(name, sizeof name, "%s%03d", stem, n);
  return name;
}

TEST_F(TallybookWriter, FewerThan200MembersArePaddedAndMoreAreNot) {
  // No members at all, some below the minimum of 200, and more than it.
  for (const int count : {0, 3, 230}) {
    SCOPED_TRACE(count);
    // Members of the round before would otherwise still be listed.
    EmptyUnit();
    std::string scouts, leaders;
    for (int n = 0; n < count; ++n) {
      AddScout(n, Numbered("Scout", n).c_str(), Numbered("S", n).c_str());
      // This stores whatever AdultData held before; the lines below replace the slot with the
      // proper record. The nickname is left out of the index but set in the record, so the
      // expected "L000" can only come from the record.
      AddAdult(n, Numbered("Leader", n).c_str(), "", 0);
      AdultData.Reset();
      CopyText(AdultData.Name.Last, Numbered("Leader", n).c_str());
      CopyText(AdultData.Name.Nickname, Numbered("L", n).c_str());
      ASSERT_TRUE(AdultData.Write(n));
      scouts += TallybookRecord({{0, Numbered("Scout", n)}, {16, Numbered("S", n)}});
      leaders += TallybookRecord({{0, Numbered("Leader", n)}, {16, Numbered("L", n)}});
    }
    ASSERT_TRUE(WriteTallybookVersion(folder));
    ASSERT_TRUE(WriteTallybookScouts(folder));
    ASSERT_TRUE(WriteTallybookLeaders(folder));
    // With 3 members 197 zero records follow, 102,400 bytes in all; with 230 there are none and
    // the file has 117,760 bytes.
    const int padding = count < 200 ? 200 - count : 0;
    EXPECT_EQ(File("VERSION.DAT"), "QVW 2.0\r\nTROOP\r\n");
    EXPECT_EQ(File("SPERW.DAT").size(), static_cast<size_t>(count + padding) * 512);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both files in full.
    EXPECT_TRUE(File("SPERW.DAT") == scouts + Padding(padding));
    EXPECT_TRUE(File("LPERW.DAT") == leaders + Padding(padding));
  }
}

TEST_F(TallybookWriter, EveryScoutSlotHoldsItsFieldCutToTheSlot) {
  ParentData.Reset();
  // A reference into the global record, so the texts below land in ParentData itself.
  ADDRESS& home = ParentData.HomeAddress;
  CopyText(home.Line1, "12 Elm Street Apartment Blk");  // 27 characters, 26 kept
  CopyText(home.Line2, "Rear");
  CopyText(home.City, "Charlottesville E");
  // These 17 characters just fit: the city starts at 254 and the state at 272, which leaves one
  // byte for a closing zero.
  CopyText(home.State, "VA");
  CopyText(home.Zip, "22901-1234");
  Phone(ParentData.HomePhone, 7, "434", "555-1000");
  CopyText(ParentData.Parent[0].Name.Last, "Adams");
  CopyText(ParentData.Parent[0].Name.First, "Tom");
  // She has no last name here, and the expected record holds nothing between "Tom" at 206 and
  // "Ann" at 242.
  CopyText(ParentData.Parent[1].Name.First, "Ann");
  ASSERT_TRUE(ParentData.Write(0));
  // The second family gets a phone and nothing else, so Cole's record must show no address or
  // parents carried over from the first.
  ParentData.Reset();
  // A phone whose text is longer than its slot keeps 13 characters.
  Phone(ParentData.HomePhone, 7, "4345", "555-123-45678");
  ASSERT_TRUE(ParentData.Write(1));

  AddScout(0, "Adams", "Benny", 0);
  // Type 1 has no place in the expected scout record: 555-9999 must not appear, while the type 3
  // phone goes to 98. Without an area code the number stands there with no dash before it.
  Phone(ScoutData.Phone[0], 1, "", "555-9999");
  Phone(ScoutData.Phone[1], 3, "", "555-2000");
  CopyText(ScoutData.Email1, "ben@example.org");
  CopyText(ScoutData.JoinedDate, "20210901");
  // AddScout left this scout loaded, so the fields above are his; they must be written before the
  // next AddScout resets the record.
  ASSERT_TRUE(ScoutData.Write(0));
  // Patrol is indexed by the scout's slot, and 1 is the "Hawks" entry from the fixture. It is set
  // in memory, with no UnitInfo.Write here.
  UnitInfo.Patrol[0] = 1;
  AddScout(1, "Abcdefghijklmnop", "");  // 16 characters: 15 kept; no nickname: his first name
  AddScout(2, "Cole", "Cid", 1);

  ASSERT_TRUE(WriteTallybookScouts(folder));
  // Records follow the order of last names, not of slots: slot 1 comes first, then slots 0 and 2.
  // Cole's phone joins to "4345-555-123-45678" and is cut after 13 characters, the dash included.
  const std::string expected =
      TallybookRecord({{0, "Abcdefghijklmno"}, {16, "Formal"}}) +
      TallybookRecord({{0, "Adams"},
                       {16, "Benny"},
                       {28, "12 Elm Street Apartment Bl"},
                       {56, "Rear"},
                       {84, "434-555-1000"},
                       {98, "555-2000"},
                       {112, "ben@example.org"},
                       {150, "20210901"},
                       {160, "Hawks"},
                       {190, "Adams"},
                       {206, "Tom"},
                       {242, "Ann"},
                       {254, "Charlottesville E"},
                       {272, "VA"},
                       {275, "22901-1234"}}) +
      TallybookRecord({{0, "Cole"}, {16, "Cid"}, {84, "4345-555-123-"}});
  EXPECT_TRUE(File("SPERW.DAT") == expected + Padding(197));
}

TEST_F(TallybookWriter, EveryLeaderSlotHoldsItsField) {
  AdultData.Reset();
  // Another name for the global record, which AdultData.Write stores below.
  ADULT_DATA& a = AdultData;
  CopyText(a.Name.Last, "Dunn");
  CopyText(a.Name.Nickname, "Dee");
  CopyText(a.HomeAddress.Line1, "5 Pine Ct");
  CopyText(a.HomeAddress.Line2, "Unit 2");
  CopyText(a.HomeAddress.City, "Albuquerque Northx");  // 18 characters, 17 kept
  CopyText(a.HomeAddress.State, "NM");
  CopyText(a.HomeAddress.Zip, "87101");
  // The type decides where a phone goes, not its position in the array: type 7 is expected at 90,
  // type 3 at 104, type 1 at 178 with its extension at 192, and type 2 at 198.
  Phone(a.Phone[0], 7, "505", "555-1100");
  Phone(a.Phone[1], 2, "505", "555-1400");
  Phone(a.Phone[2], 3, "", "555-1300");
  Phone(a.Phone[3], 1, "202", "555-1200", "123456");  // the extension slot keeps 5
  CopyText(a.Email1, "dee@example.org");
  CopyText(a.JoinedDate, "20150101");
  CopyText(a.SpouseName, "Christopher");
  // The index entry is made by hand and left in memory, unlike in AddAdult, which also writes the
  // index.
  ASSERT_GT(AdultIndex.Add("Dunn", "Dee", "", "", false, 0), 0);
  AdultIndex.LeaderReports[0] = 1;
  ASSERT_TRUE(AdultData.Write(0));

  ASSERT_TRUE(WriteTallybookLeaders(folder));
  // The leader flag at 212 is a two-byte number, low byte first. Its text is given with an
  // explicit length of 2, since a plain literal would end at the zero byte.
  std::string expected = TallybookRecord({{0, "Dunn"},
                                          {16, "Dee"},
                                          {34, "5 Pine Ct"},
                                          {62, "Unit 2"},
                                          {90, "505-555-1100"},
                                          {104, "555-1300"},
                                          {118, "dee@example.org"},
                                          {156, "20150101"},
                                          {166, "Christopher"},
                                          {178, "202-555-1200"},
                                          {192, "12345"},
                                          {198, "505-555-1400"},
                                          {212, std::string("\x01\x00", 2)},
                                          {214, "Albuquerque North"},
                                          {232, "NM"},
                                          {235, "87101"}});
  EXPECT_TRUE(File("LPERW.DAT") == expected + Padding(199));
}

TEST_F(TallybookWriter, OutsideUSFormatsAPhoneIsItsNumberAlone) {
  // The fixture set this to 1 and restores the saved value in TearDown, so the change ends with
  // this test.
  USTroop = 0;
  ParentData.Reset();
  Phone(ParentData.HomePhone, 7, "434", "555-1000");
  ASSERT_TRUE(ParentData.Write(0));
  AddScout(0, "Adams", "Benny", 0);
  ASSERT_TRUE(WriteTallybookScouts(folder));
  // The slot runs from 84 to 98, 14 bytes: eight for the number and six zeros. The area code 434
  // is dropped together with its dash.
  EXPECT_EQ(File("SPERW.DAT").substr(84, 14), std::string("555-1000") + std::string(6, '\0'));
}

TEST_F(TallybookWriter, AFileThatCannotBeMadeIsNamed) {
  // This folder is never made, so no file can be created in it.
  const CString missing = JoinPath(folder, "gone");
  // One answer for each of the two boxes, queued before the calls that show them.
  QueueMessageBoxAnswer(IDOK);
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(WriteTallybookVersion(missing));
  EXPECT_FALSE(WriteTallybookScouts(missing));
  // Each pair is the box's text, here the full path, and then its title, in the order of the
  // calls.
  EXPECT_EQ(MessageBoxPairs(), (std::vector<std::pair<std::string, std::string>>{
                                   {std::string(JoinPath(missing, "VERSION.DAT")), "Unable to create file"},
                                   {std::string(JoinPath(missing, "SPERW.DAT")), "Unable to create file"}}));
}

}  // namespace
