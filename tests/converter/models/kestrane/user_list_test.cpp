// The Kestrane user list: its defaults where the layout description puts
// them, and the list operations with their edge cases.
#include <cstring>
#include <string>

#include "platform/msgbox.h"
#include "program/records/record_text.h"
#include "tests/converter/models/kestrane/kestrane_fixture.h"

namespace {

// Checks the user list in two ways: its default contents, read as raw bytes at the offsets the
// layout description gives, and its operations, called through the global object. The base fixture
// resets that object before each test, so the indexes expected here rest on the default entries.
// Within a test the calls build on each other, and their order matters.
class KestraneUserList : public KestraneTest {};

using Pair = std::pair<std::string, std::string>;

// Reads up to the first zero byte, so the field must hold terminated text.
std::string TextAt(const char* record, int offset) { return std::string(record + offset); }
int IntAt(const char* record, int offset) {
  int32_t value;
  // Copied instead of read through a cast pointer, because the offset need not suit the alignment
  // of an int.
  std::memcpy(&value, record + offset, 4);
  return value;
}

TEST_F(KestraneUserList, DefaultsStandWhereTheLayoutPutsThem) {
  USER_LIST_KE built;
  CString error;
  // This only shows that the defaults can be built; the comparisons below read the global list.
  ASSERT_TRUE(BuildUserListKEDefaults(built, error)) << error.GetString();
  const CFixture05 f = Fixture();
  // The offsets count from the start of the plain record, so the pointer is taken from the base
  // part of the object.
  const char* bytes = reinterpret_cast<const char*>(static_cast<USER_LIST_KE*>(&UserListKE));
  // Offset belongs to element 0 and Element is the distance between elements, so index 8 lies
  // eight elements further on.
  auto at = [&](const char* path, int index) {
    const CFixture05::SPOT spot = f.Find("UserList", path);
    return spot.Offset + index * spot.Element;
  };
  struct TEXT {
    const char* Path;
    int Index;
    const char* Text;
  };
  const TEXT texts[] = {
      {"POCCategory", 0, ""},
      {"POCCategory", 1, "BSA District Ldrs"},
      {"POCCategory", 5, "Religious Leaders"},
      {"AdultAward", 1, "Silver Beaver"},
      {"AdultCourse", 0, "Adult CPR"},
      {"ScoutAward", 5, "World Conservation"},
      {"ScoutCourse", 1, "Junior Leader"},
      {"AdultPosition", 1, "Executive Officer"},
      {"AdultPosition", 18, ""},
      {"AdultPosition", 40, "Web Transition Chr"},
      {"AdultPositionCode", 5, "10"},
      {"AdultPositionCode", 45, "MC"},
      {"AdultPosition", 45, ""},
      {"AdultPositionNumber", 40, "20"},
      {"AdultPositionNumber", 17, ""},
      {"ScoutPosition", 10, "Patrol Leader"},
      {"ScoutPosition", 17, ""},
      {"ScoutPosition", 40, "Team Secretary"},
      {"ActivityType", 2, "Serv Proj"},
      {"ActivityUnit", 3, "Amount"},
      {"ActivityType", 4, ""},
      {"FundraiserDef.Name", 0, "Popcorn"},
      {"FundraiserDef.Product", 8, "2.5lb Popping Corn"},
      {"RequirementList", 1, "1,2,3,4,5a,5b,5c,5d,5e,6a,6b,6c,6d,7a,7b,7c,8a,8b,8c,9a,9b,9c,10"},
      {"RequirementList", 28, ""},
      {"RequirementList", 199, ""},
  };
  for (const TEXT& t : texts) EXPECT_EQ(TextAt(bytes, at(t.Path, t.Index)), t.Text) << t.Path << " " << t.Index;
  struct INT {
    const char* Path;
    int Index;
    int Value;
  };
  const INT ints[] = {
      {"ScoutPositionCredit", 11, 0}, {"ScoutPositionCredit", 12, 1}, {"ScoutPositionCredit", 16, 0},
      {"ActivityCredit", 0, 1},       {"ActivityCredit", 3, 0},       {"FundraiserDef.IsDefault", 0, 1},
      {"FundraiserDef.ProductCost", 4, 2150}, {"FundraiserDef.ProductPrice", 4, 3000},
      {"FundraiserDef.ProductPrice", 9, 0},
  };
  for (const INT& i : ints) EXPECT_EQ(IntAt(bytes, at(i.Path, i.Index)), i.Value) << i.Path << " " << i.Index;

  // One requirement list for every badge that is not discontinued.
  int lists = 0;
  // A list counts as present when its first character is not the terminator; the comparison adds 1
  // or 0.
  for (const auto& list : UserListKE.RequirementList) lists += list[0] != 0;
  EXPECT_EQ(lists, 120);
}

TEST_F(KestraneUserList, ActivityTypes) {
  EXPECT_EQ(UserListKE.FindActivityType("Hiking"), 1);
  // The search is exact about case, unlike the duplicate check of AddActivityType, which turns
  // "camping" away.
  EXPECT_EQ(UserListKE.FindActivityType("camping"), -1);
  EXPECT_EQ(UserListKE.GetActivityUnit("Hiking"), CString("Miles"));
  // Biking is not in the list yet, and an unknown type gets the unit "Amount".
  EXPECT_EQ(UserListKE.GetActivityUnit("Biking"), CString("Amount"));
  for (const char* duplicate : {"  Camping  ", "camping"}) {
    SCOPED_TRACE(duplicate);
    QueueMessageBoxAnswer(IDOK);
    EXPECT_EQ(UserListKE.AddActivityType(duplicate, "Nights", 1), -1);
    EXPECT_EQ(MessageBoxPairs().back(), Pair("Duplicate Type", "Info"));
  }
  // The blanks around the name are dropped, and entry 4 is the first empty one.
  EXPECT_EQ(UserListKE.AddActivityType(" Biking ", "Miles", 1), 4);
  EXPECT_STREQ(UserListKE.ActivityType[4], "Biking");
  // Removal returns the entry's index and leaves a gap there without moving the later types, so
  // Rowing gets 1 next.
  EXPECT_EQ(UserListKE.RemoveActivityType("Hiking"), 1);
  EXPECT_EQ(UserListKE.AddActivityType("Rowing", "Miles", 0), 1);
  for (int i = 5; i < 15; ++i) CopyText(UserListKE.ActivityType[i], ("T" + std::to_string(i)).c_str());
  const size_t boxes = RecordedMessageBoxes().size();
  // A full list gives -1 as a duplicate does, but without a box.
  EXPECT_EQ(UserListKE.AddActivityType("Sailing", "Miles", 0), -1);
  EXPECT_EQ(RecordedMessageBoxes().size(), boxes);
}

TEST_F(KestraneUserList, Positions) {
  QueueMessageBoxAnswer(IDOK);
  // Found without regard to case, the position gives its existing index, and neither its spelling
  // nor its credit is replaced.
  EXPECT_EQ(UserListKE.AddScoutPosition("patrol leader", 0, true), 10);
  EXPECT_EQ(MessageBoxPairs().back(), Pair("Position is already in the list", "Info"));
  EXPECT_STREQ(UserListKE.ScoutPosition[10], "Patrol Leader");
  EXPECT_EQ(UserListKE.ScoutPositionCredit[10], 1);

  // Entry 17 is empty too but is passed over: new positions start at 41, after the system's own,
  // and end at 49.
  for (int i = 41; i < 50; ++i)
    EXPECT_EQ(UserListKE.AddScoutPosition(("Pos" + std::to_string(i)).c_str(), 1, false), i);
  EXPECT_EQ(UserListKE.AddScoutPosition("One more", 1, false), 0);
  QueueMessageBoxAnswer(IDOK);
  // A full list gives 0 either way; here the last argument is true and the box is expected as
  // well.
  EXPECT_EQ(UserListKE.AddScoutPosition("One more", 1, true), 0);
  EXPECT_EQ(MessageBoxPairs().back(),
            Pair("Leadership position definitions list is full. Unable to add new position.", "Info"));
  QueueMessageBoxAnswer(IDOK);
  // Entry 40 is the last of the system's positions and stays; 45 was added above and may go.
  EXPECT_FALSE(UserListKE.DeleteScoutPosition(40));
  EXPECT_EQ(MessageBoxPairs().back(), Pair("Cannot delete system defined leadership position.", "Info"));
  EXPECT_TRUE(UserListKE.DeleteScoutPosition(45));
  EXPECT_STREQ(UserListKE.ScoutPosition[45], "");
  EXPECT_EQ(UserListKE.ScoutPositionCredit[45], 0);
  // Only the deleted entry is free, so it is used again.
  EXPECT_EQ(UserListKE.AddScoutPosition("One more", 0, false), 45);
  EXPECT_FALSE(UserListKE.DeleteScoutPosition(50));

  // An adult position keeps its entry's code.
  EXPECT_EQ(UserListKE.AddAdultPosition("Webmaster", false), 41);
  EXPECT_STREQ(UserListKE.AdultPositionCode[41], "MC");
  // Only the name is cleared. The code stays with the entry for the next position put there,
  // whereas a deleted scout position also loses its credit.
  EXPECT_TRUE(UserListKE.DeleteAdultPosition(41));
  EXPECT_STREQ(UserListKE.AdultPosition[41], "");
  EXPECT_STREQ(UserListKE.AdultPositionCode[41], "MC");
}

}  // namespace
