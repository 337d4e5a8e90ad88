// The phone and vehicle builders the 2000 step's areas share.
#include <cstring>
#include <string>

#include "program/records/record_text.h"
#include "tests/converter/app/from2000/from2000_fixture.h"

namespace {

// Kind 2 gives no phone: its number goes as one line of text into the caller's buffer, when there
// is one.
struct PhoneCase {
  int kind;
  int type;  // -1: no phone
};

TEST(Builders2000, PhoneKindsTakeTheirTypes) {
  const PhoneCase cases[] = {{0, 0}, {1, 3}, {2, -1}, {3, 2}, {4, 4}, {5, 5},
                             {6, 6}, {7, 7}, {8, 1},  {9, -1}, {-1, -1}, {156, -1}};
  for (const PhoneCase& c : cases) {
    SCOPED_TRACE(c.kind);
    // Type 9 is a value no kind in the table yields, so a target left alone can be told from one
    // that was written.
    PHONE_NUMBER phone{};
    phone.Type = 9;
    CopyText(phone.Number, "old");
    char typed[20] = "kept";
    MakePhone2000(&phone, c.kind, "312", "555-0100", "12", typed);
    if (c.type < 0) {
      EXPECT_EQ(phone.Type, 9) << "the target is left as it was";
      EXPECT_STREQ(phone.Number, "old");
    } else {
      EXPECT_EQ(phone.Type, c.type);
      EXPECT_STREQ(phone.AreaCode, "312");
      EXPECT_STREQ(phone.Number, "555-0100");
      EXPECT_STREQ(phone.Extension, "12");
    }
    EXPECT_STREQ(typed, c.kind == 2 ? "(312) 555-0100" : "kept");
  }
}

TEST(Builders2000, EmergencyPhoneWithoutTypedTextIsDropped) {
  PHONE_NUMBER phone{};
  MakePhone2000(&phone, 2, "312", "555-0100", "");
  EXPECT_EQ(phone.Number[0], 0);
  // Eight bytes hold seven characters and the closing zero, so "(312) 555-0100" ends after its
  // first 5.
  char small[8] = {};
  MakePhone2000(&phone, 2, "312", "555-0100", "", small);
  EXPECT_STREQ(small, "(312) 5") << "cut at the text's width";
}

// The second year counts only when the first is empty: "" with "05" gives 5, but "x9" with "7"
// gives 0. Reading stops at the first character that is not a digit, so "1997x" gives 1997.
struct VehicleCase {
  const char* year;
  const char* secondYear;
  int modelYear;
};

TEST(Builders2000, VehicleFieldsAndModelYear) {
  const VehicleCase cases[] = {{"98", "05", 98}, {"", "05", 5}, {"1997x", "", 1997}, {"", "", 0}, {"x9", "7", 0}};
  for (const VehicleCase& c : cases) {
    SCOPED_TRACE(std::string(c.year) + "/" + c.secondYear);
    VEHICLE_KE vehicle{};
    MakeVehicle2000(&vehicle, "5", "Ford", "Econoline", c.year, c.secondYear, "100", "300", "50");
    EXPECT_EQ(vehicle.Year, c.modelYear);
    // The texts are read at fixed offsets, so the record's layout is checked along with its
    // content.
    const char* bytes = reinterpret_cast<const char*>(&vehicle);
    EXPECT_STREQ(bytes + 4, "5");
    EXPECT_STREQ(bytes + 7, "Ford");
    EXPECT_STREQ(bytes + 19, "Econoline");
    EXPECT_EQ(bytes[31], 0) << "no licence plate";
    EXPECT_STREQ(bytes + 41, "100");
    EXPECT_STREQ(bytes + 46, "300");
    EXPECT_STREQ(bytes + 51, "50");
  }
}

}  // namespace
