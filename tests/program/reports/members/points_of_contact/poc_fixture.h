// Four contacts on the report unit, built byte by byte: Keller (a speaker
// with every field), Lopez (no position, no skills), Moore (no category)
// and the organisation Oldtown Hardware. Categories in the user list: 0
// "Speakers", 1 "Community". Index positions: Keller 1, Lopez 2, Moore 3,
// Oldtown 4.
#pragma once
#include <initializer_list>

#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/poc_data.h"
#include "program/records/user_list.h"
#include "tests/program/reports/report_unit_fixture.h"

// Writes the contacts as raw record images and then brings the index into line with them. Contact
// makes the part they share, SetUp adds the fields that set each one apart, and Put or PutPOC
// stores the image in its slot. The categories are copied to the index only when all four records
// are in place.
class POCReportTest : public ReportUnitTest {
 protected:
  enum { kKeller = 0, kLopez = 1, kMoore = 2, kHardware = 3 };
  // kTitle and kInitial count from kPOCName, the others here from the start of the record.
  // kPhoneBytes and kSkillBytes are the distances between neighbouring entries, so the second
  // phone starts at 198 + 28 = 226. The offsets must agree with the layout that POCData reads.
  static constexpr size_t kTitle = 0, kInitial = 37, kSpouse = 84, kPhone = 198, kPhoneBytes = 28,
                          kPosition = 440, kOccupation = 470, kWebsite = 530, kRemarks = 600, kSkillBytes = 30;

  void SetUp() override {
    ReportUnitTest::SetUp();
    POCFilter.Reset(false);
    CopyText(UserList.POCCategory[0], "Speakers");
    CopyText(UserList.POCCategory[1], "Community");

    RecordImage keller = Contact("Kay", "Keller", 0, {"First aid", "Wilderness medicine"});
    keller.Text(kPOCName + kTitle, "Dr.").Text(kPOCName + kInitial, "M").Text(kSpouse, "Ken");
    // The street has no constant of its own; it lies 60 bytes before the city.
    keller.Text(kPOCCity - 60, "1 Oak St");
    Phone(keller, 0, 2, "555-0400");
    Phone(keller, 1, 3, "555-0401");
    keller.Text(kPOCEmail1, "kay@example.org").Int(kPOCReports1, 1).Text(kPOCEmail2, "keller.home@example.org");
    keller.Text(kPosition, "Speaker").Text(kOccupation, "Physician").Text(kPOCOrganization, "Oldtown Clinic");
    keller.Text(kWebsite, "www.oldtownclinic.example").Text(kRemarks, "Tuesdays only");
    Put("POCData", keller, kKeller);

    RecordImage lopez = Contact("Lyn", "Lopez", 1, {});
    Phone(lopez, 0, 1, "555-0500");
    Put("POCData", lopez, kLopez);

    // -1 means no category, because 0 is already "Speakers".
    RecordImage moore = Contact("Max", "Moore", -1, {"Canoeing"});
    moore.Text(kPosition, "Camp ranger");
    PutPOC(moore, kMoore, "Moore", "Max");

    // The empty skill still takes its place, so "Lumber" lands in the third entry, 60 bytes after
    // the first, with a gap before it.
    RecordImage hardware = Contact("", "", 1, {"Tools", "", "Lumber"});
    hardware.Text(kPOCOrganization, "Oldtown Hardware").Int(kPOCListBy, 1).Text(kPosition, "Supplier");
    Phone(hardware, 0, 2, "555-0600");
    PutPOC(hardware, kHardware, "Oldtown Hardware", "", 1);

    for (int slot : {kKeller, kLopez, kMoore, kHardware}) {
      // Read fills the shared POCData, from which the category goes to the index entry of the same
      // slot; the index is saved once after the loop.
      ASSERT_TRUE(POCData.Read(slot));
      POCIndex.Category[slot] = POCData.Category;
    }
    ASSERT_TRUE(POCIndex.Write());
  }

  // A contact in Oldtown, Virginia, of the category with the skills.
  static RecordImage Contact(const char* first, const char* last, int category,
                             std::initializer_list<const char*> skills) {
    RecordImage record = POC();
    Name(record, kPOCName, first, last, first);
    record.Text(kPOCCity, "Oldtown").Text(kPOCCity + 20, "VA").Text(kPOCCity + 23, "22901");
    record.Int(kPOCCategory, category);
    size_t k = 0;
    for (const char* skill : skills) record.Text(kPOCSkills + kSkillBytes * k++, skill);
    return record;
  }
  static void Phone(RecordImage& record, int k, int16_t type, const char* number) {
    // An entry holds the type in its first two bytes, "434" at offset 2 and the number at offset
    // 7; for k = 1 these are bytes 226, 228 and 233.
    record.Short(kPhone + kPhoneBytes * k, type).Text(kPhone + kPhoneBytes * k + 2, "434");
    record.Text(kPhone + kPhoneBytes * k + 7, number);
  }
};
