// Partial merit badges: the 2005 requirement list stays when the unit's
// Kestrane list is the same but for letter case; any other difference keeps
// the Kestrane list with the year "????".
#include "converter/models/edition2005/advancement_definitions05.h"
#include "tests/converter/app/fromKE/fromKE_fixture.h"

namespace {

using PartialBadgeTest = FromKETest;

// Gives one scout four partial badges, each with a unit requirement list that matches or differs
// from the 2005 one, converts, and checks which list and year come out. The lists are built from
// AdvancementDefinitions05, so the cases follow that table. Upper makes the copy that differs in
// case alone; its unsigned char cast is needed because toupper is undefined for negative char
// values.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

TEST_F(PartialBadgeTest, RequirementListsComparedWithoutCase) {
  const auto list05 = [](int badge) {
    return std::string(FieldText(AdvancementDefinitions05.BadgeRequirements[badge]));
  };
  struct Case {
    const char* name;
    int badge;
    std::string listKE;
    bool kept2005;
  };
  const std::string safety = list05(12);
  const std::string camping = list05(1);
  const size_t comma = camping.find(',');
  // Swaps the first two items: "1,2,3" becomes "2,1,3". The list needs at least three items,
  // because without a second comma the last substr would start at npos and throw.
  const std::string swapped = camping.substr(comma + 1, camping.find(',', comma + 1) - comma - 1) + "," +
                              camping.substr(0, comma) + camping.substr(camping.find(',', comma + 1));
  const Case cases[] = {
      {"same but for case", 12, Upper(safety), true},
      {"same", 10, list05(10), true},
      {"order differs", 1, swapped, false},
      {"an item more", 13, list05(13) + ",10", false},
  };
  SetIndex("ScoutIndex", {0});
  fixture_.SetInt("ScoutData", 0, "FamilyRecord", -1);
  for (int slot = 0; slot < 4; ++slot) {
    const Case& c = cases[slot];
    fixture_.SetInt("Advancement", 0, "PartialBadge", c.badge, slot);
    // The requirement table is addressed flat with 50 entries per badge slot, so slot 2 sets 102,
    // which is requirement 2 of slot 2.
    fixture_.SetInt("Advancement", 0, "PartialReqs", 1, slot * 50 + slot);
    fixture_.SetText("Advancement", 0, "PartialCounselor", "Counselor " + std::to_string(slot), slot);
    fixture_.SetText("Advancement", 0, "PartialStart", "2004010" + std::to_string(slot + 1), slot);
    fixture_.SetText("UserList", 0, "RequirementList", c.listKE, c.badge);
  }
  EXPECT_TRUE(Convert());
  ASSERT_TRUE(Advancement05.Read(0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int slot = Advancement05.FindPartialBadge(c.badge);
    ASSERT_GE(slot, 0);
    // The converted slot may differ from the row, so the row number comes from the element's
    // address; c must stay a reference into cases.
    const int at = static_cast<int>(&c - cases);
    EXPECT_EQ(FieldText(Advancement05.PartialReqList[slot]), (c.kept2005 ? list05(c.badge) : c.listKE).c_str());
    EXPECT_EQ(FieldText(Advancement05.PartialYear[slot]), c.kept2005 ? "2005" : "????");
    EXPECT_EQ(Advancement05.PartialReqs[slot][at], 1);
    EXPECT_EQ(FieldText(Advancement05.PartialCounselor[slot]), ("Counselor " + std::to_string(at)).c_str());
    EXPECT_EQ(FieldText(Advancement05.PartialStart[slot]), ("2004010" + std::to_string(at + 1)).c_str());
  }
}

}  // namespace
