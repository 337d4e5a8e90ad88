// Two scouts and an adult with fund records written byte by byte at the
// layout's offsets, and a fundraiser "Candy" in slot 2.
#pragma once
#include <string>

#include "program/activities/fundraisers.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "tests/program/frame/users_fixture.h"

namespace fund_layout {
constexpr size_t kBytes = 36256, kKind = 36252;
inline size_t Date(int f, int p) { return 45 * f + 9 * p; }
inline size_t Prize(int f) { return 2250 + 80 * f; }
inline size_t Remarks(int f) { return 6250 + 80 * f; }
inline size_t Payment(int f, int p) { return 10252 + 20 * f + 4 * p; }
inline size_t Ordered(int f, int line) { return 11252 + 240 * f + 4 * line; }
inline size_t Returned(int f, int line) { return 23252 + 240 * f + 4 * line; }
}  // namespace fund_layout

// The fundraiser "Candy" in the slot: Bars and Mints at the prices (cents),
// sold at wholesale prices and taking returns.
inline void DefineCandyFundraiser(int slot, int barsRetail, int barsWholesale, int mintsRetail, int mintsWholesale) {
  FUNDRAISER_DEFINITION& candy = Fundraiser(slot);
  CopyText(candy.Name, "Candy");
  CopyText(candy.Item[0], "Bars");
  CopyText(candy.Item[1], "Mints");
  candy.Retail[0] = barsRetail;
  candy.Wholesale[0] = barsWholesale;
  candy.Retail[1] = mintsRetail;
  candy.Wholesale[1] = mintsWholesale;
  candy.WholesalePricing = 1;
  candy.AllowReturns = 1;
}

class FundraiserTest : public UsersTest {
 protected:
  static constexpr int kCandy = 2, kOther = 5;

  void SetUp() override {
    UsersTest::SetUp();
    ScoutIndex.Reset();
    AdultIndex.Reset();
    for (const char* last : {"Cole", "Able"}) ScoutIndex.Add(last, "Sam", "", "", false, -1);
    AdultIndex.Add("Dunn", "Dora", "", "", false, -1);
    UserList.Reset();
    DefineCandy();
    ASSERT_TRUE(UserList.Write());
    using namespace fund_layout;
    for (int n = 0; n < 2; ++n) {
      RecordImage scout(kBytes);
      // Candy: 10 bars ordered, 2 returned, a $15.00 payment; the other
      // fundraiser's sales must never change.
      scout.Text(Date(kCandy, 0), "20240310").Int(Payment(kCandy, 0), 1500);
      scout.Int(Ordered(kCandy, 0), 10).Int(Returned(kCandy, 0), 2).Int(Ordered(kCandy, 1), 4);
      scout.Int(Ordered(kCandy, 30), 7).Int(Returned(kCandy, 1), 1);
      scout.Text(Prize(kCandy), "Flashlight").Text(Remarks(kCandy), "Sells at church");
      scout.Int(Ordered(kOther, 0), 9).Int(Returned(kOther, 0), 3).Text(Prize(kOther), "Hat");
      scouts_.push_back(scout);
    }
    RecordImage adult(kBytes);
    adult.Int(kKind, 1).Int(Ordered(kCandy, 1), 6).Int(Returned(kCandy, 1), 1).Text(Remarks(kCandy), "Driver");
    adults_.push_back(adult);
    WriteFundFiles();
  }
  void TearDown() override {
    ScoutIndex.Reset();
    AdultIndex.Reset();
    UserList.Reset();
    ScoutFund.Reset(true);
    AdultFund.Reset(true);
    UsersTest::TearDown();
  }

  // Bars $1.50 retail, $1.00 wholesale; Mints $2.00; returns allowed.
  static void DefineCandy() { DefineCandyFundraiser(kCandy, 150, 100, 200, 120); }
  void WriteFundFiles() {
    std::string scouts, adults;
    for (const RecordImage& r : scouts_) scouts += r.bytes();
    for (const RecordImage& r : adults_) adults += r.bytes();
    ASSERT_TRUE(WriteBytes(Path(active, "ScoutFund.qv4"), scouts));
    ASSERT_TRUE(WriteBytes(Path(active, "AdultFund.qv4"), adults));
  }
  // Record n of the file as it is on disk.
  RecordImage OnDisk(const char* file, int n) {
    RecordImage image(fund_layout::kBytes);
    image.bytes() = ReadBytes(Path(active, file)).substr(fund_layout::kBytes * static_cast<size_t>(n),
                                                          fund_layout::kBytes);
    return image;
  }
  std::string TextOnDisk(const char* file, int n, size_t offset) {
    const RecordImage image = OnDisk(file, n);
    return std::string(image.bytes().c_str() + offset);
  }

  std::vector<RecordImage> scouts_, adults_;
};
