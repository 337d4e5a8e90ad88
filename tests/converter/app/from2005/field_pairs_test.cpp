// Fields whose places the two editions' layouts give in another order, and
// the member indexes' order: each value arrives in the current field of the
// same meaning (as the current sheets show it), each index as the unit had it.
#include <cstring>
#include <memory>
#include <string>

#include "program/records/adult_data.h"
#include "program/records/member_indexes.h"
#include "program/records/mbc_data.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/poc_data.h"
#include "program/records/tour_permit.h"
#include "tests/converter/app/from2005/from2005_fixture.h"

namespace {

class From2005FieldPairs : public From2005Test {
 protected:
  static void CreateAdultFiles() {
    AdultIndex.Create();
    AdultData.Create();
    AdultFund.Create();
    AdultOA.Create();
    AdultMOS.Create();
  }
};

TEST_F(From2005FieldPairs, AdultEmployerAndOccupation) {
  WriteIndex05("AdultIndex", 500, {{0, "Worker"}});
  fixture_.SetText("AdultData", 0, "Employer", "Acme Mills");
  fixture_.SetText("AdultData", 0, "Occupation", "Machinist");
  WriteSource();
  CreateAdultFiles();
  ASSERT_TRUE(ConvertAdults05(source_));
  ASSERT_TRUE(AdultData.Read(0, CString(), false));
  EXPECT_STREQ(AdultData.Employer, "Acme Mills");
  EXPECT_STREQ(AdultData.Occupation, "Machinist");
}

TEST_F(From2005FieldPairs, ContactWebsiteAndPosition) {
  WriteIndex05("POCIndex", 500, {{0, "Contact"}});
  fixture_.SetText("POCData", 0, "Website", "www.campfire.example");
  fixture_.SetText("POCData", 0, "Position", "Ranger");
  fixture_.SetText("POCData", 0, "Employer", "State Parks");
  WriteSource();
  POCIndex.Create();
  POCData.Create();
  ASSERT_TRUE(ConvertContacts05(source_));
  ASSERT_TRUE(POCData.Read(0));
  EXPECT_STREQ(POCData.Website, "www.campfire.example");
  EXPECT_STREQ(POCData.Position, "Ranger");
  EXPECT_STREQ(POCData.Organization, "State Parks");
  EXPECT_STREQ(POCData.Occupation, "") << "the 2005 contact had none";
}

TEST_F(From2005FieldPairs, TourPermitDriversFirstNamesAndLicences) {
  fixture_.SetText("TourPermit", 0, "DriverLastName", "Hale", 2);
  fixture_.SetText("TourPermit", 0, "DriverFirstName", "Margaret Ann", 2);
  fixture_.SetText("TourPermit", 0, "DriverLicense", "D1234567", 2);
  // A licence longer than the current field keeps what fits.
  fixture_.SetText("TourPermit", 0, "DriverLicense", "X123456789012345678", 3);
  WriteSource();
  RecharterInfo.Create();
  TourPermit.Create();
  DBAccess.Create();
  ASSERT_TRUE(ConvertRecharterInfo05(source_));
  ASSERT_TRUE(TourPermit.Read());
  EXPECT_STREQ(TourPermit.DriverLast[2], "Hale");
  EXPECT_STREQ(TourPermit.DriverFirst[2], "Margaret Ann");
  EXPECT_STREQ(TourPermit.DriverLicense[2], "D1234567");
  EXPECT_STREQ(TourPermit.DriverLicense[3], "X12345678901234");
}

// A text that fills its 2005 field to the last byte, with no room for a
// terminator, keeps its last character where the current field is wider.
TEST_F(From2005FieldPairs, FullWidthTextsKeepTheirLastCharacter) {
  WriteIndex05("AdultIndex", 500, {{0, "Writer"}});
  WriteIndex05("POCIndex", 500, {{0, "Contact"}});
  const auto fill = [this](const char* file, const char* field, char c) {
    const CFixture05::SPOT spot = fixture_.Find(file, field);
    const std::string text(static_cast<size_t>(spot.Width), c);
    std::memcpy(fixture_.Record(file, 0).data() + spot.Offset, text.data(), text.size());
    return text;
  };
  const std::string remarks = fill("AdultData", "Remarks", 'r');
  const std::string website = fill("POCData", "Website", 'w');
  ASSERT_EQ(remarks.size(), 400u);
  ASSERT_EQ(website.size(), 30u);
  WriteSource();
  CreateAdultFiles();
  POCIndex.Create();
  POCData.Create();
  ASSERT_TRUE(ConvertAdults05(source_));
  ASSERT_TRUE(ConvertContacts05(source_));
  ASSERT_TRUE(AdultData.Read(0, CString(), false));
  ASSERT_TRUE(POCData.Read(0));
  EXPECT_EQ(std::string(AdultData.Remarks), remarks);
  EXPECT_EQ(std::string(POCData.Website), website);
}

// Listed out of name order in the 2005 indexes: the same order afterwards.
TEST_F(From2005FieldPairs, IndexOrderSurvives) {
  WriteIndex05("AdultIndex", 500, {{3, "Zimmer"}, {0, "Abbott"}, {1, "Moore"}});
  WriteIndex05("MBCIndex", 500, {{2, "Young"}, {0, "Baker"}});
  WriteIndex05("POCIndex", 500, {{1, "Walsh"}, {0, "Carter"}});
  fixture_.Record("AdultData", 3);
  fixture_.Record("MBCData", 2);
  fixture_.Record("POCData", 1);
  WriteSource();
  CreateAdultFiles();
  for (auto* create : {+[] { MBCIndex.Create(); }, +[] { MBCData.Create(); }, +[] { POCIndex.Create(); },
                       +[] { POCData.Create(); }})
    create();
  ASSERT_TRUE(ConvertAdults05(source_));
  ASSERT_TRUE(ConvertCounselors05(source_));
  ASSERT_TRUE(ConvertContacts05(source_));
  ASSERT_TRUE(AdultIndex.Read() && MBCIndex.Read() && POCIndex.Read());
  const auto order = [](const auto& index) {
    std::vector<int> slots;
    for (int p = 1; p <= index.Listed(); ++p) slots.push_back(index.SlotAt(p));
    return slots;
  };
  EXPECT_EQ(order(AdultIndex), (std::vector<int>{3, 0, 1}));
  EXPECT_EQ(order(MBCIndex), (std::vector<int>{2, 0}));
  EXPECT_EQ(order(POCIndex), (std::vector<int>{1, 0}));
  EXPECT_STREQ(AdultIndex.LastName[3], "Zimmer");
  // The free slots follow, as an add expects them.
  EXPECT_EQ(AdultIndex.Order[4], 2);
}

}  // namespace
