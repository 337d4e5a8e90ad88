// The member indexes: files built from the layout, name order, duplicates,
// capacity, free slots, display names and the family-record allocator, and
// random add/remove/rename runs checked against a small model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "library/foundation/globals.h"
#include "program/records/adult_data.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/poc_data.h"
#include "program/records/preferences.h"
#include "program/records/scout_data.h"
#include "tests/program/records/record_files/record_fixture.h"

namespace {

// Fixture for the tests below. The indexes and Preferences are globals that outlive a test, so
// each test must start by emptying them, or slots handed out earlier would shift the slot numbers
// and positions expected here.
class MemberIndexTest : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    // The plus sign turns each captureless lambda into a plain function pointer. Without it the
    // lambdas would have different types and the braced list would have no common element type to
    // loop over.
    for (auto* reset : {+[] { ScoutIndex.Reset(); }, +[] { AdultIndex.Reset(); }, +[] { POCIndex.Reset(); },
                        +[] { MBCIndex.Reset(); }, +[] { ParentIndex.Reset(); }, +[] { Preferences.Reset(); }})
      reset();
    // Some tests switch this global to 0, so it is set back to 1 here for tests that expect the
    // initial and suffix in a name.
    FormalNameOnReports = 1;
  }
};

// Copies the listed part of an Order array. Positions count from 1, so entry 0 is skipped and
// entries 1 to count are taken; what follows them is the free list.
std::vector<int> Listed(const int32_t* order, int count) { return std::vector<int>(order + 1, order + 1 + count); }

TEST_F(MemberIndexTest, ReadsAScoutIndexBuiltFromTheLayout) {
  RecordImage image(35012);
  // The header is Current at 0, Count at 4, then Order at 8 with position p at 8 + 4 * p. Here
  // Current is 2 and the list holds slots 7 and 3.
  image.Int(0, 2).Int(4, 2).Int(8 + 4, 7).Int(8 + 8, 3);
  for (int p = 3; p <= 250; ++p)
    image.Int(8 + 4 * p, p == 3 ? 0 : p - 1);
  // Per-slot texts lie at the field's base plus slot times field width: last names 20 bytes wide,
  // first names 16, initials 2 and suffixes 5. Slot 7's last name is therefore at 12012 + 140 =
  // 12152.
  image.Text(12012 + 7 * 20, "Baker").Text(17012 + 7 * 16, "Ann").Text(21012 + 7 * 2, "Q").Text(21512 + 7 * 5, "Jr");
  image.Text(12012 + 3 * 20, "Young").Text(17012 + 3 * 16, "Tom");
  image.Int(1012 + 7 * 4, 4).Text(22762 + 7 * 9, "20240105").Int(3012 + 7 * 4, 9).Int(11012 + 7 * 4, 2);
  image.Int(5012 + 3 * 4, 1).Int(10012 + 3 * 4, 1);
  ASSERT_TRUE(WriteBytes(Path(active, "ScoutIndex.qv4"), image.bytes()));

  ASSERT_TRUE(ScoutIndex.Read());
  EXPECT_EQ(ScoutIndex.Count, 2);
  // Current is a position and CurRec gives the slot there: position 2 holds slot 3.
  EXPECT_EQ(ScoutIndex.CurRec(), 3);
  EXPECT_EQ(ScoutIndex.GetIndex(7), 1);
  // Position 0 means that the slot is not listed, which is why positions start at 1.
  EXPECT_EQ(ScoutIndex.GetIndex(0), 0);
  EXPECT_EQ(ScoutIndex.GetName(7, false), CString("Baker,   Ann Q Jr"));
  EXPECT_EQ(ScoutIndex.Rank[7], 4);
  EXPECT_STREQ(ScoutIndex.RankDate[7], "20240105");
  EXPECT_EQ(ScoutIndex.OAValue[7], 9);
  EXPECT_EQ(ScoutIndex.SwimmingLevel[7], 2);
  EXPECT_EQ(ScoutIndex.BoyScout[3], 1);
  EXPECT_EQ(ScoutIndex.Changed[1][3], 1);
  // The next new scout takes the first free slot of the file's list.
  EXPECT_EQ(ScoutIndex.Add("Carter", "Al", "", "", false, -1), 2);
  EXPECT_EQ(ScoutIndex.Order[2], 0);
}

TEST_F(MemberIndexTest, WritesTheLayoutsOfAllFourIndexes) {
  // Slots go out in order of adding, positions by name. Lee gets slot 0 and Adams slot 1, but
  // Adams is listed first, so the expected Order starts 1, 0.
  AdultIndex.Add("Lee", "Kim", "B", "Sr", false, -1);
  AdultIndex.Add("Adams", "Jo", "", "", false, -1);
  POCIndex.Add("Hardware Co", "", "", "", 1, false, -1);
  POCIndex.Add("Ortiz", "Ana", "M", "Dr", 0, false, -1);
  MBCIndex.Add("Nash", "Ed", false, -1);
  ASSERT_TRUE(AdultIndex.Write() && POCIndex.Write() && MBCIndex.Write());

  RecordImage adults(42512);
  adults.Int(0, 1).Int(4, 2).Int(8 + 4, 1).Int(8 + 8, 0);
  // With two adults listed, the free list starts at position 3 with slot 2 and runs on to slot 499
  // at position 500.
  for (int p = 3; p <= 500; ++p)
    adults.Int(8 + 4 * p, p - 1);
  adults.Text(12012, "Lee").Text(22012, "Kim").Text(30012, "B").Text(31012, "Sr");
  adults.Text(12012 + 20, "Adams").Text(22012 + 16, "Jo");
  // Each listed adult's identity at 33512 by slot, given as it was written.
  EXPECT_NE(AdultIndex.Identities.Place[0], 0u);
  EXPECT_NE(AdultIndex.Identities.Place[1], 0u);
  // The test does not predict the identity values. It requires them to be nonzero and then copies
  // them into the expected image, so the byte comparison still checks where they are stored.
  adults.Int(33512, static_cast<int32_t>(AdultIndex.Identities.Place[0]))
      .Int(33512 + 4, static_cast<int32_t>(AdultIndex.Identities.Place[1]));
  EXPECT_EQ(ReadBytes(Path(active, "AdultIndex.qv4")), adults.bytes());

  RecordImage contacts(52512);
  contacts.Int(0, 1).Int(4, 2).Int(8 + 4, 0).Int(8 + 8, 1);
  for (int p = 3; p <= 500; ++p)
    contacts.Int(8 + 4 * p, p - 1);
  // An unset category is -1, not 0, so the expected image has to fill in all 500 slots, including
  // the free ones.
  for (int slot = 0; slot < 500; ++slot)
    contacts.Int(2012 + 4 * slot, -1);
  // A contact added by organization has its name only in the organization field and the flag at
  // 4012 set; its person name fields stay zero in the file.
  contacts.Int(4012, 1).Text(27512, "Hardware Co");
  contacts.Text(6012 + 20, "Ortiz").Text(16012 + 16, "Ana").Text(24012 + 5, "Dr").Text(26512 + 2, "M");
  EXPECT_EQ(ReadBytes(Path(active, "POCIndex.qv4")), contacts.bytes());

  RecordImage counselors(32012);
  counselors.Int(0, 1).Int(4, 1).Int(8 + 4, 0);
  for (int p = 2; p <= 500; ++p)
    counselors.Int(8 + 4 * p, p - 1);
  counselors.Text(4012, "Nash").Text(14012, "Ed");
  EXPECT_NE(MBCIndex.Identities.Place[0], 0u);
  counselors.Int(22012, static_cast<int32_t>(MBCIndex.Identities.Place[0]));
  EXPECT_EQ(ReadBytes(Path(active, "MBCIndex.qv4")), counselors.bytes());
}

TEST_F(MemberIndexTest, ResetListsEverySlotFreeInIncreasingOrder) {
  EXPECT_EQ(ScoutIndex.Current, 1);
  EXPECT_EQ(ScoutIndex.Count, 0);
  for (int p = 1; p <= 250; ++p)
    EXPECT_EQ(ScoutIndex.Order[p], p - 1);
  EXPECT_EQ(AdultIndex.Order[500], 499);
  EXPECT_EQ(POCIndex.Category[499], -1);
  // Current is 1 after a reset and Order[1] holds slot 0, but that slot is free. CurRec must
  // answer -1 for an empty list instead of handing out a free slot as the current member.
  EXPECT_EQ(ScoutIndex.CurRec(), -1);
}

// Padding the last name keeps a short name ahead of a longer one that begins with it. Joined
// without padding, SmitheAl would come before SmithZed, because e sorts before Z when case is
// ignored; with padding, Smith's space is compared with the e and Smith comes first.
TEST_F(MemberIndexTest, OrdersByPaddedLastNameThenFirstNameIgnoringCase) {
  EXPECT_EQ(ScoutIndex.Add("Smithe", "Al", "", "", false, -1), 1);
  EXPECT_EQ(ScoutIndex.Add("Smith", "Zed", "", "", false, -1), 1);
  EXPECT_EQ(ScoutIndex.Add("smith", "adam", "", "", false, -1), 1);
  EXPECT_EQ(ScoutIndex.Add("Baker", "Zoe", "", "", false, -1), 1);
  // Each name sorted ahead of those already there, so each Add returned 1 and the slots 0 to 3
  // appear in reverse.
  EXPECT_EQ(Listed(ScoutIndex.Order, ScoutIndex.Count), (std::vector<int>{3, 2, 1, 0}));
  EXPECT_EQ(ScoutIndex.KeyOf(1), CString("Smith              Zed"));
}

TEST_F(MemberIndexTest, AsksAboutADuplicateNameAndPutsItInFront) {
  ASSERT_EQ(AdultIndex.Add("Lee", "Kim", "", "", true, -1), 1);
  QueueMessageBoxAnswer(IDNO);
  // The match ignores case, so LEE, kim collides with Lee, Kim. Answering No returns 0, and the
  // checks below show that Count stays 1 and slot 1 remains the first free one.
  EXPECT_EQ(AdultIndex.Add("LEE", "kim", "", "", true, -1), 0);
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text, CString("Duplicate Name in Adult File - Save anyway?"));
  EXPECT_EQ(RecordedMessageBoxes()[0].caption, CString("LEE, kim"));
  EXPECT_EQ(RecordedMessageBoxes()[0].type & MB_TYPEMASK, MB_YESNO);
  EXPECT_EQ(RecordedMessageBoxes()[0].type & MB_DEFMASK, MB_DEFBUTTON1);
  EXPECT_EQ(AdultIndex.Count, 1);
  EXPECT_EQ(AdultIndex.Order[2], 1);

  QueueMessageBoxAnswer(IDYES);
  EXPECT_EQ(AdultIndex.Add("LEE", "kim", "", "", true, -1), 1);
  // With the ask flag false a duplicate is added without a question, so the message box count
  // stays at 2. It too goes in front of its equals, giving slots 2, 1, 0.
  EXPECT_EQ(AdultIndex.Add("Lee", "Kim", "", "", false, -1), 1);
  EXPECT_EQ(RecordedMessageBoxes().size(), 2u);
  EXPECT_EQ(Listed(AdultIndex.Order, AdultIndex.Count), (std::vector<int>{2, 1, 0}));
}

TEST_F(MemberIndexTest, DuplicateQuestionsOfContactsAndCounselors) {
  POCIndex.Add("Scout Shop", "", "", "", 1, true, -1);
  // The organization Scout Shop has a single space, while the person's last name is padded before
  // Shop. The keys differ, so no question appears, and none is queued.
  POCIndex.Add("Scout", "Shop", "", "", 0, true, -1);  // a person keyed differently
  QueueMessageBoxAnswer(IDNO);
  EXPECT_EQ(POCIndex.Add("scout shop", "", "", "", 1, true, -1), 0);
  MBCIndex.Add("Nash", "Ed", true, -1);
  QueueMessageBoxAnswer(IDNO);
  EXPECT_EQ(MBCIndex.Add("Nash", "Ed", true, -1), 0);
  ASSERT_EQ(RecordedMessageBoxes().size(), 2u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text, CString("Duplicate Entry in POC File - Save anyway?"));
  // The caption shows the new entry as it was typed: the organization alone for a contact, last
  // and first name for a counselor.
  EXPECT_EQ(RecordedMessageBoxes()[0].caption, CString("scout shop"));
  EXPECT_EQ(RecordedMessageBoxes()[1].text, CString("Duplicate Name in MBC File - Save anyway?"));
  EXPECT_EQ(RecordedMessageBoxes()[1].caption, CString("Nash, Ed"));
}

// Adds a name through whichever Add signature the index has, so the templates below can treat the
// four indexes alike. The branches must be if constexpr: a plain if would have to compile every
// call for every index type. Contacts are added as persons, and duplicates without a question.
template <class Index>
int AddName(Index& index, const char* last, const char* first, int slot) {
  if constexpr (std::is_same_v<Index, CPOCIndex>)
    return index.Add(last, first, "", "", 0, false, slot);
  else if constexpr (std::is_same_v<Index, CMBCIndex>)
    return index.Add(last, first, false, slot);
  else
    return index.Add(last, first, "", "", false, slot);
}

// Fills an index to Capacity with distinct names, then checks that one more is refused with the
// given message and leaves Count alone. A failing ASSERT leaves only this helper, not the test
// that calls it.
template <class Index>
void ExpectCapacity(Index& index, const char* message) {
  index.Reset();
  for (int i = 0; i < Index::Capacity; ++i)
    ASSERT_GT(AddName(index, ("N" + std::to_string(i)).c_str(), "X", -1), 0);
  QueueMessageBoxAnswer(IDOK);
  EXPECT_EQ(AddName(index, "One", "Toomany", -1), 0);
  EXPECT_EQ(index.Count, Index::Capacity);
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text, CString(message));
  EXPECT_EQ(RecordedMessageBoxes()[0].caption, CString("Info"));
  // The next index checked in the same test expects exactly one recorded box, so this one's must
  // be dropped.
  ClearMessageBoxes();
}

TEST_F(MemberIndexTest, RefusesTheMemberBeyondCapacity) {
  ExpectCapacity(ScoutIndex, "The maximum number of scouts has already been reached.");
  ExpectCapacity(AdultIndex, "The maximum number of adults has already been reached.");
  ExpectCapacity(POCIndex, "The maximum number of POCs has already been reached.");
  ExpectCapacity(MBCIndex, "The maximum number of MBCs has already been reached.");
}

// An entry without a name would be an empty record on the list, which the
// start-up's check takes for a damaged index: every index refuses it,
// changing nothing, while one name is enough.
TEST_F(MemberIndexTest, AnEntryWithoutANameIsRefused) {
  // The Add signatures differ, so each index is reached through a small function of last and first
  // name. The count is held as a pointer, so it is read afresh after each call.
  const struct {
    const char* what;
    int (*add)(const char* last, const char* first);
    const int32_t* count;
  } indexes[] = {
      {"scouts", [](const char* l, const char* f) { return ScoutIndex.Add(l, f, "Q", "Jr", true, -1); },
       &ScoutIndex.Count},
      {"adults", [](const char* l, const char* f) { return AdultIndex.Add(l, f, "Q", "Sr", true, -1); },
       &AdultIndex.Count},
      {"contacts", [](const char* l, const char* f) { return POCIndex.Add(l, f, "Q", "Dr", 0, true, -1); },
       &POCIndex.Count},
      {"counselors", [](const char* l, const char* f) { return MBCIndex.Add(l, f, true, -1); }, &MBCIndex.Count},
  };
  for (const auto& index : indexes) {
    SCOPED_TRACE(index.what);
    EXPECT_EQ(index.add("", ""), 0);
    EXPECT_EQ(index.add(nullptr, nullptr), 0);
    EXPECT_EQ(*index.count, 0);
    EXPECT_EQ(index.add("Baker", ""), 1);
    // An empty last name is all padding in the key and sorts ahead of Baker, so the result is
    // position 1 again.
    EXPECT_EQ(index.add("", "Al"), 1);
    EXPECT_EQ(*index.count, 2);
  }
  // A contact listed by its organization needs the organization's name.
  EXPECT_EQ(POCIndex.Add("", "Al", "Q", "Dr", 1, true, -1), 0);
  EXPECT_EQ(POCIndex.Count, 2);
  EXPECT_EQ(POCIndex.Add("Hardware Co", "", "", "", 1, true, -1), 3);
  // The refusals are silent. The ask flag was true throughout, yet no box was shown.
  EXPECT_TRUE(MessageBoxLines().empty());
}

TEST_F(MemberIndexTest, RemovedSlotIsTheNextOneHandedOut) {
  EXPECT_EQ(ScoutIndex.Add("Baker", "Al", "", "", false, -1), 1);
  EXPECT_EQ(ScoutIndex.Add("Adams", "Bo", "", "", false, -1), 1);
  EXPECT_EQ(ScoutIndex.Order[2], 0);
  // Remove takes a position and returns the slot it freed. Baker is at position 2 behind Adams but
  // was added first, so the slot is 0.
  EXPECT_EQ(ScoutIndex.Remove(2, false), 0);
  EXPECT_EQ(ScoutIndex.GetIndex(0), 0);
  EXPECT_STREQ(ScoutIndex.LastName[0], "");
  // Slot 0 goes to the front of the free list, ahead of slot 2, which has not been used yet.
  // Editing a member relies on this.
  EXPECT_EQ(ScoutIndex.Add("Zimmer", "Cy", "", "", false, -1), 2);
  EXPECT_EQ(ScoutIndex.Order[2], 0);
  // Valid positions run from 1 to Count, here 2. Anything outside gives -1, as 0 is a real slot.
  EXPECT_EQ(ScoutIndex.Remove(0, false), -1);
  EXPECT_EQ(ScoutIndex.Remove(3, false), -1);
  EXPECT_EQ(ScoutIndex.Count, 2);
}

// An edit is a Remove without clearing followed at once by an Add with slot -1. The member gets
// the same slot back because it heads the free list, and the per-slot data such as Rank stays.
// Another Add in between would take the slot away.
TEST_F(MemberIndexTest, EditKeepsTheSlotAndMovesThePosition) {
  ScoutIndex.Add("Baker", "Al", "", "", false, -1);
  ScoutIndex.Add("Carter", "Bo", "", "", false, -1);
  ScoutIndex.Rank[0] = 5;
  const int slot = ScoutIndex.Remove(ScoutIndex.GetIndex(0), false);
  EXPECT_EQ(ScoutIndex.Add("Dunn", "Al", "", "", false, -1), 2);
  EXPECT_EQ(ScoutIndex.Order[2], slot);
  EXPECT_EQ(ScoutIndex.Rank[0], 5);
}

TEST_F(MemberIndexTest, AddingAtAChosenSlotKeepsEveryFreeSlotListed) {
  EXPECT_EQ(ScoutIndex.Add("Baker", "Al", "", "", false, 5), 1);
  EXPECT_EQ(ScoutIndex.Add("Carter", "Bo", "", "", false, 2), 2);
  // Slots 5 and 2 were taken out of the middle of the free list, which now starts 0, 1, 3, 4, 6.
  // Adams therefore gets slot 0 and Dunn slot 1.
  EXPECT_EQ(ScoutIndex.Add("Adams", "Cy", "", "", false, -1), 1);
  EXPECT_EQ(ScoutIndex.Add("Dunn", "Di", "", "", false, -1), 4);
  EXPECT_EQ(Listed(ScoutIndex.Order, ScoutIndex.Count), (std::vector<int>{0, 5, 2, 1}));
  // Listed and free parts together must hold each slot exactly once. Sorted, the 250 entries must
  // read 0 to 249, so a lost or repeated slot shows up as a mismatch.
  std::vector<int> all(ScoutIndex.Order + 1, ScoutIndex.Order + 251);
  std::sort(all.begin(), all.end());
  for (int slot = 0; slot < 250; ++slot)
    ASSERT_EQ(all[slot], slot);
  // A slot in use, or outside the file, is not free: nothing is added.
  EXPECT_EQ(ScoutIndex.Add("Evans", "Ed", "", "", false, 5), 0);
  EXPECT_EQ(ScoutIndex.Add("Evans", "Ed", "", "", false, 250), 0);
  EXPECT_EQ(ScoutIndex.Count, 4);
  EXPECT_STREQ(ScoutIndex.LastName[5], "Baker");
}

TEST_F(MemberIndexTest, DeclinedDuplicateAtAChosenSlotChangesNothing) {
  ASSERT_EQ(ScoutIndex.Add("Baker", "Al", "", "", false, -1), 1);
  // The whole array is kept, free part included: a chosen slot must not be pulled out of the free
  // list before the question has been answered.
  const std::vector<int> before(ScoutIndex.Order, ScoutIndex.Order + 251);
  QueueMessageBoxAnswer(IDNO);
  EXPECT_EQ(ScoutIndex.Add("Baker", "Al", "", "", true, 7), 0);
  EXPECT_EQ(std::vector<int>(ScoutIndex.Order, ScoutIndex.Order + 251), before);
  EXPECT_EQ(ScoutIndex.Count, 1);
}

// Damaged index files: the read reports the damage, and whatever the
// order holds, adding, removing and looking up stay inside the arrays.
TEST_F(MemberIndexTest, DamagedOrderIsReportedAndNeverLeadsOutsideTheArrays) {
  struct DAMAGE {
    const char* name;
    int32_t count;
    int position;  // an entry of Order set to value; 0 for none
    int32_t value;
  };
  // Order starts as slots 0, 1, 2 and so on, and each case spoils one thing. With a count of 2,
  // position 3 is the first free slot and positions 1 and 2 are listed. The last case writes slot
  // 0 at position 2 although position 1 already holds it.
  const DAMAGE cases[] = {
      {"negative count", -5, 0, 0},
      {"count beyond capacity", 1000, 0, 0},
      {"bad free slot", 2, 3, 100000},
      {"negative free slot", 2, 3, -40000},
      {"garbage listed slot", 2, 1, 0x7FFFFFF0},
      {"slot listed twice", 2, 2, 0},
  };
  for (const DAMAGE& d : cases) {
    SCOPED_TRACE(d.name);
    RecordImage image(35012);
    image.Int(0, 1).Int(4, d.count);
    for (int p = 1; p <= 250; ++p)
      image.Int(8 + 4 * p, p - 1);
    if (d.position)
      image.Int(8 + 4 * d.position, d.value);
    image.Text(12012, "Baker").Text(17012, "Ann").Text(12012 + 20, "Young").Text(17012 + 16, "Tom");
    ASSERT_TRUE(WriteBytes(Path(active, "ScoutIndex.qv4"), image.bytes()));
    // The flag and the recorded boxes carry over from the previous case, and would let this one
    // pass without its own report.
    DataFilesDamaged = false;
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDNO);
    QueueMessageBoxAnswer(IDOK);
    EXPECT_FALSE(ScoutIndex.Read());
    EXPECT_TRUE(DataFilesDamaged);
    ASSERT_FALSE(RecordedMessageBoxes().empty());
    EXPECT_EQ(RecordedMessageBoxes()[0].caption, CString("Fatal Error"));

    const int position = ScoutIndex.Add("Carter", "Al", "", "", false, -1);
    // Whether a damaged index still accepts a member is left open: 0 is a refusal, and any other
    // position must lie within what Listed reports.
    EXPECT_GE(position, 0);
    EXPECT_LE(position, ScoutIndex.Listed());
    const int chosen = ScoutIndex.Add("Dunn", "Di", "", "", false, 9);
    EXPECT_TRUE(chosen == 0 || chosen == ScoutIndex.GetIndex(9));
    // The loop goes one past each end of the positions 1 to 250 on purpose, so that removal is
    // also tried at 0 and 251.
    for (int p = 0; p <= 251; ++p)
      ScoutIndex.Remove(p, true);
    // This makes a demand only on values outside 0 to 249, such as 100000 or -40000: their key
    // must be empty. Inside the range both sides are the same call.
    EXPECT_EQ(ScoutIndex.KeyOf(d.value), d.value >= 0 && d.value < 250 ? ScoutIndex.KeyOf(d.value) : CString());
  }
  // The flag is a global that the fixture's own SetUp does not reset, so it is put back here.
  DataFilesDamaged = false;
}

// Remove blanks the person names either way. With its second argument true it also resets the
// per-slot flags, though not all of them: OAValue survives for scouts, and OAValue and
// SwimmingLevel for adults.
TEST_F(MemberIndexTest, RemoveClearsNamesAndWithClearAllTheFlags) {
  ScoutIndex.Add("Baker", "Al", "Q", "Jr", false, -1);
  for (int32_t* flags : {ScoutIndex.Rank, ScoutIndex.OAFlag, ScoutIndex.OAValue, ScoutIndex.MOSLevel,
                         ScoutIndex.BoyScout, ScoutIndex.Varsity, ScoutIndex.Venturer, ScoutIndex.SeaScout,
                         ScoutIndex.Changed[0], ScoutIndex.Changed[1], ScoutIndex.SwimmingLevel})
    flags[0] = 3;
  std::strcpy(ScoutIndex.RankDate[0], "20230101");
  ScoutIndex.Remove(1, false);
  EXPECT_STREQ(ScoutIndex.Initial[0], "");
  EXPECT_STREQ(ScoutIndex.Suffix[0], "");
  EXPECT_EQ(ScoutIndex.Rank[0], 3);
  // The new Baker gets slot 0 back with the old flags still in it, which gives the clearing Remove
  // something to clear.
  ScoutIndex.Add("Baker", "Al", "", "", false, -1);
  ScoutIndex.Remove(1, true);
  EXPECT_EQ(ScoutIndex.Rank[0], 0);
  EXPECT_EQ(ScoutIndex.Changed[1][0], 0);
  EXPECT_EQ(ScoutIndex.SwimmingLevel[0], 0);
  EXPECT_STREQ(ScoutIndex.RankDate[0], "");
  EXPECT_EQ(ScoutIndex.OAValue[0], 3);

  AdultIndex.Add("Lee", "Kim", "", "", false, -1);
  for (int32_t* flags : {AdultIndex.LeaderReports, AdultIndex.OAFlag, AdultIndex.OAValue, AdultIndex.MOSLevel,
                         AdultIndex.SwimmingLevel})
    flags[0] = 1;
  AdultIndex.Remove(1, true);
  EXPECT_EQ(AdultIndex.LeaderReports[0] + AdultIndex.OAFlag[0] + AdultIndex.MOSLevel[0], 0);
  // Both values were set to 1, so a sum of 2 shows that neither was cleared.
  EXPECT_EQ(AdultIndex.OAValue[0] + AdultIndex.SwimmingLevel[0], 2);

  POCIndex.Add("Hardware Co", "", "", "", 1, false, -1);
  POCIndex.Category[0] = 4;
  POCIndex.Remove(1, false);
  EXPECT_EQ(POCIndex.Category[0], 4);
  // Without clearing, a contact keeps its organization name and category. With clearing, the
  // category returns to -1, its unset value, and not to 0.
  EXPECT_STREQ(POCIndex.Organization[0], "Hardware Co");
  POCIndex.Add("Hardware Co", "", "", "", 1, false, -1);
  POCIndex.Remove(1, true);
  EXPECT_EQ(POCIndex.Category[0], -1);
  EXPECT_EQ(POCIndex.ByOrganization[0], 0);
  EXPECT_STREQ(POCIndex.Organization[0], "");

  MBCIndex.Add("Nash", "Ed", false, -1);
  MBCIndex.Active[0] = 1;
  MBCIndex.Remove(1, true);
  EXPECT_EQ(MBCIndex.Active[0], 0);
}

TEST_F(MemberIndexTest, ContactsListedByOrganizationSortAmongPeople) {
  POCIndex.Add("Mason", "Al", "", "", 0, false, -1);
  // With the organization flag set, the first argument becomes the organization and the other
  // names are dropped. Hardware Co then sorts between Adams and Mason by that name.
  POCIndex.Add("Hardware Co", "Ignored", "X", "Mr", 1, false, -1);
  POCIndex.Add("Adams", "Jo", "", "", 0, false, -1);
  EXPECT_EQ(Listed(POCIndex.Order, POCIndex.Count), (std::vector<int>{2, 1, 0}));
  EXPECT_STREQ(POCIndex.LastName[1], "");
  EXPECT_STREQ(POCIndex.FirstName[1], "");
  EXPECT_STREQ(POCIndex.Title[1], "");
  EXPECT_EQ(POCIndex.ByOrganization[1], 1);
}

// One combination of the name settings and the text it must give. The two initial settings matter
// only when protect is true.
struct NAME_CASE {
  int formal;
  int lastInitial;
  int firstInitial;
  bool protect;
  const char* expected;
};

TEST_F(MemberIndexTest, DisplayNamesOfScoutsAndAdults) {
  ScoutIndex.Add("Baker", "Ann", "Q", "Jr", false, -1);
  AdultIndex.Add("Baker", "Ann", "Q", "Jr", false, -1);
  // The third case sets both initials but leaves protect false, so the full name is shown. With
  // protect true, the case 1, 1, 0 shortens just the last name to B, while the formal flag still
  // adds Q Jr. Protected names also have one space after the comma instead of three.
  const NAME_CASE cases[] = {
      {1, 0, 0, false, "Baker,   Ann Q Jr"}, {0, 0, 0, false, "Baker,   Ann"},     {1, 1, 1, false, "Baker,   Ann Q Jr"},
      {1, 0, 0, true, "Baker, Ann Q Jr"},     {0, 0, 0, true, "Baker, Ann"},        {1, 1, 0, true, "B, Ann Q Jr"},
      {0, 1, 1, true, "B, A"},                {0, 0, 1, true, "Baker, A"},
  };
  for (const NAME_CASE& c : cases) {
    FormalNameOnReports = c.formal;
    Preferences.HiddenFields.LastNameInitial = c.lastInitial;
    Preferences.HiddenFields.FirstNameInitial = c.firstInitial;
    EXPECT_EQ(ScoutIndex.GetName(0, c.protect), CString(c.expected)) << c.formal << c.lastInitial << c.protect;
    EXPECT_EQ(AdultIndex.GetName(0, c.protect), CString(c.expected));
    EXPECT_EQ(ScoutIndex.GetName(-1, c.protect), CString());
  }
}

TEST_F(MemberIndexTest, DisplayNamesOfContactsAndCounselors) {
  POCIndex.Add("Ortiz", "Ana", "M", "Dr", 0, false, -1);
  POCIndex.Add("Hardware Co", "", "", "", 1, false, -1);
  MBCIndex.Add("Nash", "Ed", false, -1);
  EXPECT_EQ(POCIndex.GetName(0, false), CString("Ortiz,   Dr Ana M"));
  EXPECT_EQ(POCIndex.GetName(1, false), CString("Hardware Co"));
  // The protected form is built from the person fields even for a contact listed by organization,
  // so the organization does not appear.
  EXPECT_EQ(POCIndex.GetName(1, true), CString(",     "));  // a person's form with no person
  EXPECT_EQ(POCIndex.GetName(-1, true), CString());
  EXPECT_EQ(MBCIndex.GetName(0), CString("Nash,   Ed"));
  EXPECT_EQ(MBCIndex.GetName(-1), CString());
  FormalNameOnReports = 0;
  EXPECT_EQ(POCIndex.GetName(0, false), CString("Ortiz,   Ana"));
  // A counselor is added with a last and first name only, so the formal setting has nothing to
  // leave out.
  EXPECT_EQ(MBCIndex.GetName(0), CString("Nash,   Ed"));
}

// Family records are numbered from 0, so failure is -1, unlike the member indexes, where Add
// returns 0. A freed record is handed out again before higher ones: 0 comes back before 2.
TEST_F(MemberIndexTest, FamilyRecordsAreTakenAndFreed) {
  EXPECT_EQ(ParentIndex.Add(), 0);
  EXPECT_EQ(ParentIndex.Add(), 1);
  ParentIndex.Remove(0);
  EXPECT_EQ(ParentIndex.Add(), 0);
  for (int i = 2; i < 250; ++i)
    ASSERT_EQ(ParentIndex.Add(), i);
  QueueMessageBoxAnswer(IDOK);
  EXPECT_EQ(ParentIndex.Add(), -1);
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text, CString("Error in parent file.  Cannot save data."));
  EXPECT_EQ(RecordedMessageBoxes()[0].caption, CString("Parent File"));
  ASSERT_TRUE(ParentIndex.Write());
  // The file is 250 integers without a header, one per record, each 1 while the record is taken.
  RecordImage image(1000);
  for (int i = 0; i < 250; ++i)
    image.Int(4 * i, 1);
  EXPECT_EQ(ReadBytes(Path(active, "ParentIndex.qv4")), image.bytes());
}

// Random runs against a model: the listed slots with their names, and the
// free slots in the order they will be handed out.
template <class Index>
void RunAgainstModel(Index& index, unsigned seed) {
  // The names are chosen to collide: pairs that differ only in case, Smith beside Smithe, and an
  // empty first name. No last name is empty, since an entry with neither name would be refused.
  static const char* const lasts[] = {"Smith", "smith", "Smithe", "O'Neil", "Baker", "BAKER", "Zu", "Adams"};
  static const char* const firsts[] = {"Al", "al", "Zed", "Bo", "", "Cy"};
  std::mt19937 random(seed);
  // Gives 0 to n - 1, so n must not be 0; the count checks below see to that. The generator's
  // output is fixed by the standard, so a seed repeats the same run anywhere.
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  index.Reset();
  std::map<int, std::string> names;  // slot -> last name
  std::vector<int> free;
  for (int slot = 0; slot < Index::Capacity; ++slot)
    free.push_back(slot);

  for (int step = 0; step < 1500; ++step) {
    const int count = static_cast<int>(names.size());
    // Values 0 to 3 add at the next free slot, 4 and 5 at a chosen one, 6 and 7 remove, 8 and 9
    // rename. When the index is full, an add falls through to the removal branch. When it is
    // empty, 6 to 9 change nothing.
    const int action = pick(10);
    const char* last = lasts[pick(8)];
    const char* first = firsts[pick(6)];
    if (action < 4 && count < Index::Capacity) {
      ASSERT_GT(AddName(index, last, first, -1), 0);
      names[free.front()] = last;
      free.erase(free.begin());
    } else if (action < 6 && count < Index::Capacity) {
      const int i = pick(static_cast<int>(free.size()));
      const int slot = free[i];
      ASSERT_GT(AddName(index, last, first, slot), 0);
      EXPECT_EQ(index.Order[index.GetIndex(slot)], slot);
      names[slot] = last;
      free.erase(free.begin() + i);
    } else if (action < 8 && count > 0) {
      const int slot = index.Remove(1 + pick(count), action == 6);
      ASSERT_EQ(names.count(slot), 1u);
      names.erase(slot);
      // The removed slot goes to the front, as in the index, where it is the next one handed out.
      free.insert(free.begin(), slot);
    } else if (count > 0) {
      // Rename: remove, then add again with the next free slot.
      const int slot = index.Remove(1 + pick(count), false);
      ASSERT_GT(AddName(index, last, first, -1), 0);
      EXPECT_GT(index.GetIndex(slot), 0);
      // The free list of the model stays as it was: the slot went to its front and was taken
      // straight back.
      names[slot] = last;
    }

    ASSERT_EQ(index.Count, static_cast<int>(names.size()));
    for (int p = 1; p <= index.Count; ++p) {
      const int slot = index.Order[p];
      ASSERT_EQ(names.count(slot), 1u) << "step " << step;
      ASSERT_EQ(std::string(index.LastName[slot]), names[slot]);
      // The keys are formatted text: compare them every few steps only.
      if (p > 1 && step % 8 == 0) {
        // Equal keys are allowed, because duplicates are added without asking; only a descending
        // pair is an error.
        ASSERT_LE(CompareNoCase1252(index.KeyOf(index.Order[p - 1]), index.KeyOf(slot)), 0) << "step " << step;
      }
    }
    if (index.Count > 0) {
      const int p = 1 + pick(index.Count);
      ASSERT_EQ(index.GetIndex(index.Order[p]), p);
    }
    // The rest of Order must match the model's free list in sequence, not just in content, since
    // the sequence decides which slot the next Add takes.
    ASSERT_EQ(std::vector<int>(index.Order + index.Count + 1, index.Order + Index::Capacity + 1), free)
        << "step " << step;
    for (int slot : free)
      ASSERT_STREQ(index.LastName[slot], "");
  }
}

TEST_F(MemberIndexTest, RandomRunsKeepOrderAndFreeSlots) {
  for (unsigned seed : {1u, 2u, 3u}) {
    RunAgainstModel(ScoutIndex, seed);
    RunAgainstModel(AdultIndex, seed);
    RunAgainstModel(POCIndex, seed);
    RunAgainstModel(MBCIndex, seed);
  }
}

// A record without a name takes the names its index lists the member by;
// a record with one of its own, or an index without one, changes nothing.
struct LISTED_NAME_CASE {
  const char* What;
  bool Taken;
  const char* Expected;  // the record's name texts after, "last first initial suffix|title|organization"
  // Fills the index, runs TakeListedName on a fresh record and stores the resulting names in
  // after. It is called from within the test, so the indexes have already been reset by then.
  bool (*Take)(std::string* after);
};

// The separators are written even around empty parts, so each field keeps its place: a record
// without names gives three spaces and two bars.
std::string NameTexts(const FULL_NAME& name, const char* organization = "") {
  return std::string(name.Last) + " " + name.First + " " + name.Initial + " " + name.Suffix + "|" + name.Title + "|" +
         organization;
}

const LISTED_NAME_CASE kListedNames[] = {
    {"scout named in the index only", true, "Avery Sam Q Jr||", +[](std::string* after) {
       ScoutIndex.Add("Avery", "Sam", "Q", "Jr", false, 4);
       auto scout = std::make_unique<CScoutData>();
       const bool taken = TakeListedName(ScoutIndex, 4, *scout);
       *after = NameTexts(scout->Name);
       return taken;
     }},
    {"adult with his own last name", false, "Own   ||", +[](std::string* after) {
       AdultIndex.Add("Young", "Yan", "", "", false, 2);
       auto adult = std::make_unique<CAdultData>();
       // The record's own last name is enough to stop the copy. The index's first name Yan is not
       // filled in either, so the text stays Own alone.
       CopyText(adult->Name.Last, "Own");
       const bool taken = TakeListedName(AdultIndex, 2, *adult);
       *after = NameTexts(adult->Name);
       return taken;
     }},
    {"adult whose index holds no name either", false, "   ||", +[](std::string* after) {
       // AddUnnamed lists slot 3 without a name, a state that Add refuses to create.
       AdultIndex.AddUnnamed(3);
       auto adult = std::make_unique<CAdultData>();
       const bool taken = TakeListedName(AdultIndex, 3, *adult);
       *after = NameTexts(adult->Name);
       return taken;
     }},
    {"counselor named in the index only", true, "Mills Mo  ||", +[](std::string* after) {
       MBCIndex.Add("Mills", "Mo", false, 7);
       auto counselor = std::make_unique<CMBCData>();
       const bool taken = TakeListedName(MBCIndex, 7, *counselor);
       *after = NameTexts(counselor->Name);
       return taken;
     }},
    {"contact listed by his organization in the index only", true, "   ||Hardware Store", +[](std::string* after) {
       POCIndex.Add("Hardware Store", "", "", "", 1, false, 1);
       auto contact = std::make_unique<CPOCData>();
       // The organization flag has to come over along with the name. A wrong flag turns the result
       // false and fails the case.
       const bool taken = TakeListedName(POCIndex, 1, *contact) && contact->ListByOrganization == 1;
       *after = NameTexts(contact->Name, contact->Organization);
       return taken;
     }},
    {"contact keeping his title, named in the index only", true, "Parks Pat  |Dr|", +[](std::string* after) {
       POCIndex.Add("Parks", "Pat", "", "Rev", 0, false, 5);
       auto contact = std::make_unique<CPOCData>();
       // A title alone does not count as a name, so Parks Pat is still taken, but the record's Dr
       // is kept over the index's Rev.
       CopyText(contact->Name.Title, "Dr");
       const bool taken = TakeListedName(POCIndex, 5, *contact) && contact->ListByOrganization == 0;
       *after = NameTexts(contact->Name, contact->Organization);
       return taken;
     }},
    {"contact listed by his own organization", false, "   ||Shop", +[](std::string* after) {
       POCIndex.Add("Parks", "Pat", "", "", 0, false, 6);
       auto contact = std::make_unique<CPOCData>();
       CopyText(contact->Organization, "Shop");
       // With this flag set, the record's organization counts as its own name, so the empty person
       // fields are not filled from the index.
       contact->ListByOrganization = 1;
       const bool taken = TakeListedName(POCIndex, 6, *contact);
       *after = NameTexts(contact->Name, contact->Organization);
       return taken;
     }},
};

// Deriving from the fixture resets the indexes before each case, so the slot a case asks for is
// free.
class ListedNameTest : public MemberIndexTest, public ::testing::WithParamInterface<LISTED_NAME_CASE> {};

TEST_P(ListedNameTest, ARecordWithoutANameTakesTheIndexsNames) {
  const LISTED_NAME_CASE& test = GetParam();
  std::string after;
  EXPECT_EQ(test.Take(&after), test.Taken);
  EXPECT_EQ(after, test.Expected);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ListedNameTest, ::testing::ValuesIn(kListedNames),
                         [](const ::testing::TestParamInfo<LISTED_NAME_CASE>& info) {
                           std::string name = info.param.What;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
