// The Kestrane advancement definitions: the ranges the Kestrane records are
// indexed by, and the names and courses the conversions look up.
#include <cstring>
#include <string>

#include "converter/models/kestrane/advancement_definitionsKE.h"
#include "tests/converter/models/kestrane/kestrane_fixture.h"

namespace {

// Compares a fresh build of the advancement definitions with the shared AdvancementDefinitionsKE,
// then spot-checks that object: group ranges through its members, names and courses through raw
// byte offsets, short titles through the title arrays. The tests only read the shared object, so
// their order does not matter. Range bounds are item numbers that also index the titles: venturing
// group 3 runs from 43 to 70, and title 70 closes it.
class KestraneDefinitions : public KestraneTest {};

TEST_F(KestraneDefinitions, BuiltInFilesFitTheirTables) {
  ADVANCEMENT_DEFINITIONS_KE built;
  CString error;
  ASSERT_TRUE(BuildAdvancementDefinitionsKE(built, error)) << error.GetString();
  // The comparison covers padding and the bytes behind each string's end too, so a build has to
  // fill those the same way each time.
  EXPECT_EQ(std::memcmp(&built, static_cast<ADVANCEMENT_DEFINITIONS_KE*>(&AdvancementDefinitionsKE), sizeof built), 0);
}

TEST_F(KestraneDefinitions, RangesFollowTheItemCounts) {
  const CAdvancementDefinitionsKE& d = AdvancementDefinitionsKE;
  struct RANGE {
    const char* What;
    const int32_t* Start;
    const int32_t* End;
    int Group;
    // Both bounds are inclusive. A group without items holds 0 and -1, so a loop over it runs zero
    // times.
    int First;
    int Last;
  };
  // Groups 8 to 29 take five rank items each: 92 + 22 * 5 = 202, the start of group 30. A changed
  // item count shifts the ranges behind it.
  const RANGE ranges[] = {
      {"rank items", d.RankItemStart, d.RankItemEnd, 0, 0, -1},
      {"rank items", d.RankItemStart, d.RankItemEnd, 1, 0, 9},
      {"rank items", d.RankItemStart, d.RankItemEnd, 4, 50, 73},
      {"rank items", d.RankItemStart, d.RankItemEnd, 7, 86, 91},
      {"rank items", d.RankItemStart, d.RankItemEnd, 8, 92, 96},
      {"rank items", d.RankItemStart, d.RankItemEnd, 30, 202, 206},
      {"slots", d.SlotStart, d.SlotEnd, 4, 0, -1},
      {"slots", d.SlotStart, d.SlotEnd, 5, 0, 5},
      {"slots", d.SlotStart, d.SlotEnd, 7, 11, 20},
      {"slots", d.SlotStart, d.SlotEnd, 30, 131, 135},
      {"venturing", d.VentureItemStart, d.VentureItemEnd, 1, 0, 23},
      {"venturing", d.VentureItemStart, d.VentureItemEnd, 3, 43, 70},
      {"venturing", d.VentureItemStart, d.VentureItemEnd, 7, 120, 131},
  };
  for (const RANGE& r : ranges) {
    EXPECT_EQ(r.Start[r.Group], r.First) << r.What << " " << r.Group;
    EXPECT_EQ(r.End[r.Group], r.Last) << r.What << " " << r.Group;
  }
}

TEST_F(KestraneDefinitions, NamesWordsAndCourses) {
  const CAdvancementDefinitionsKE& d = AdvancementDefinitionsKE;
  // Offsets count from the record's first byte, so a moved field fails here even though it still
  // reads well by name.
  const char* bytes = reinterpret_cast<const char*>(static_cast<const ADVANCEMENT_DEFINITIONS_KE*>(&d));
  struct TEXT {
    int Offset;
    const char* Text;
  };
  // An offset is table start plus index times entry width. 31 group names of 12 bytes from 34520
  // end at 34892, just where the 21-byte names begin.
  const TEXT texts[] = {
      {1360 + 3 * 6, "Crew"},
      {34520 + 4 * 12, "1st Class"},
      {34520 + 30 * 12, "8th Gold"},
      {34892 + 1 * 21, "Camping*"},
      {34892 + 28 * 21, "Beekeeping#"},
      {34892 + 136 * 21, "Fly Fishing"},
      {34892 + 137 * 21, ""},
      {34892 + 199 * 21, "Reptile Study#"},
      {45093 + 9 * 20, "Venture Quest Award"},
      {45293 + 49 * 30, "Powderhorn Training"},
      {45293 + 50 * 30, ""},
      {47393 + 2 * 4, "Y01"},
      {47393 + 49 * 4, "P50"},
  };
  for (const TEXT& t : texts) EXPECT_EQ(std::string(bytes + t.Offset), t.Text) << t.Offset;
  // Short titles: the requirement number, a point and a tab first.
  EXPECT_EQ(std::string(d.RankReqTitle[0]).rfind("1.\t", 0), 0u);
  EXPECT_STREQ(d.RankReqTitle[92], "Participation");
  EXPECT_NE(d.RankReqTitle[96][0], 0);
  // From Star on the last text of a block is the merit badge requirement.
  EXPECT_NE(std::string(d.StarText[6]).find("merit badge"), std::string::npos);
  EXPECT_NE(d.PalmText[5][0], 0);
  // A zero in the last byte means the text ends inside its field, whatever its length.
  EXPECT_EQ(d.ScoutText[9][sizeof d.ScoutText[9] - 1], 0);
}

TEST_F(KestraneDefinitions, VenturingTitlesWhereTheListsMatch) {
  const CAdvancementDefinitionsKE& d = AdvancementDefinitionsKE;
  struct TITLE {
    int Item;
    const char* Text;
  };
  // Each group's first and last item; Gold (110-119) has ten items where the
  // 2005 list has eleven, so it keeps none.
  const TITLE titles[] = {
      {0, "1.\tVisit a Drafting Company"},     {23, "\tBronze Earned"},
      {24, "1."},                               {42, "\tBronze Earned"},
      {43, "1.\tStandard First Aid"},          {69, "\tBronze Earned"},
      {70, "\tRanger Earned"},                 {71, "1.\tGive Explanation of Ideals"},
      {95, "\tBronze Earned"},                 {96, "1.\tDemonstrate First Aid"},
      {109, "\tBronze Earned"},                {110, ""},
      {119, ""},                                {120, "1.\tEarn Venture Bronze Awd"},
      {131, "\tSilver Completed"},             {132, "1.\tBronze Sports Award"},
      {142, "\tQuest Completed"},
  };
  for (const TITLE& t : titles) EXPECT_STREQ(d.VentureReqTitle[t.Item], t.Text) << t.Item;
  // Checks both directions: an empty title outside 110 to 119 fails, and so does a filled one
  // inside.
  for (int i = 0; i < VENTURING_TITLES_KE; ++i)
    EXPECT_EQ(d.VentureReqTitle[i][0] == 0, i >= 110 && i <= 119) << i;
}

}  // namespace
