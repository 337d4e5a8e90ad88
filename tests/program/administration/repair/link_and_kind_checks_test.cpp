// The repair's checks of single fields, each as a table: the scout-or-adult
// kind of the Order of the Arrow and Mic-O-Say records, and every direction
// of a link between a family's relative, an adult, a contact and a counselor
// that the linked record must answer.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "program/members/member_links.h"
#include "tests/program/administration/repair/repair_fixture.h"

namespace {

// A plain (unscrambled) record n of a file of the active set.
void PutPlainRecord(const CString& path, const RecordImage& image, int n) {
  std::string bytes = ReadBytes(path);
  const size_t size = image.bytes().size();
  if (bytes.size() < (n + 1) * size) bytes.resize((n + 1) * size, '\0');
  bytes.replace(n * size, size, image.bytes());
  ASSERT_TRUE(WriteBytes(path, bytes));
}

// Able (scout 0 of family 0) and the adult Cole (0), both intact.
class RepairFieldTest : public DatabaseRepairTest {
 protected:
  void SetUp() override {
    DatabaseRepairTest::SetUp();
    PutFamilyRecord(FamilyOf(0, {0}), 0);
    PutScout(Scout("Ann", "Able", 0), 0);
  }
  void PutCole(RecordImage adult) {
    Name(adult, kAdultName, "Carl", "Cole", "");
    PutAdult(adult, 0, "Cole", "Carl");
  }
};

// Order of the Arrow and Mic-O-Say records: the last int says scout (0) or
// adult (1); the second field is a date in both.
struct KIND_CASE {
  const char* file;
  const char* display;
  size_t bytes;
  int fileKind;
};
constexpr KIND_CASE kKindCases[] = {
    {"ScoutOA", "Scout O/A", 1500, 0},
    {"ScoutMOS", "Scout MOS", 1640, 0},
    {"AdultOA", "Adult O/A", 1500, 1},
    {"AdultMOS", "Adult MOS", 1640, 1},
};
constexpr size_t kSecondDate = 9;

// A member's record of the other kind is emptied, keeps the file's kind
// and is listed; of the file's own kind it stays.
TEST_F(RepairFieldTest, AnOrderOfTheArrowOrMicOSayRecordOfTheWrongKindIsEmptied) {
  PutCole(Adult());
  for (const KIND_CASE& c : kKindCases) {
    for (const bool wrong : {false, true}) {
      SCOPED_TRACE(std::string(c.file) + (wrong ? " wrong kind" : " own kind"));
      ClearMessageBoxes();
      RecordImage record(c.bytes);
      record.Text(kSecondDate, "20240101").Int(c.bytes - 4, wrong ? 1 - c.fileKind : c.fileKind);
      PutPlainRecord(FilePath(c.file), record, 0);
      const std::vector<CString> results = Repair(nullptr, wrong);
      if (wrong) {
        EXPECT_EQ(results,
                  std::vector<CString>{CString(c.display) + "\tUnable to read - Recovered as many records as possible"});
      } else {
        EXPECT_TRUE(results.empty());
        EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{kRepairNoDamage});
      }
      const RecordImage stored = FileImage(c.file);
      EXPECT_EQ(stored.IntAt(c.bytes - 4), c.fileKind);
      EXPECT_EQ(Text(stored, kSecondDate), wrong ? "" : "20240101");
    }
  }
}

// The records of the link table: family 0 (relative 1-3), the adult 0, the
// contact 1 and the counselor 2, with each link's place in its record.
int LinkValue(int kind, int relative) {
  switch (kind) {
    case LINK_RELATIVE: return relative;  // family 0 x 10 + relative
    case LINK_ADULT: return 0;
    case LINK_POC: return 1;
    default: return 2;
  }
}
size_t LinkAt(int kind, int towards, int relative) {
  const auto pick = [towards](size_t toRelative, size_t toAdult, size_t toPOC, size_t toMBC) {
    switch (towards) {
      case LINK_RELATIVE: return toRelative;
      case LINK_ADULT: return toAdult;
      case LINK_POC: return toPOC;
      default: return toMBC;
    }
  };
  switch (kind) {
    case LINK_RELATIVE: return kBlock[relative] + pick(0, 416, 420, 424);
    case LINK_ADULT: return pick(904, 0, 908, 912);
    case LINK_POC: return pick(1604, 1608, 0, 1612);
    default: return pick(968, 972, 976, 0);
  }
}
const char* KindName(int kind) {
  switch (kind) {
    case LINK_RELATIVE: return "relative";
    case LINK_ADULT: return "adult";
    case LINK_POC: return "contact";
    default: return "counselor";
  }
}

struct LINK_CASE {
  int from, to;
  int relative;  // of the family, where one side is a relative
};
constexpr LINK_CASE kLinkCases[] = {
    {LINK_RELATIVE, LINK_ADULT, 1},   {LINK_RELATIVE, LINK_MBC, 2},    {LINK_RELATIVE, LINK_POC, 3},
    {LINK_ADULT, LINK_RELATIVE, 2},   {LINK_ADULT, LINK_MBC, 1},       {LINK_ADULT, LINK_POC, 1},
    {LINK_MBC, LINK_RELATIVE, 3},     {LINK_MBC, LINK_ADULT, 1},       {LINK_MBC, LINK_POC, 1},
    {LINK_POC, LINK_RELATIVE, 1},     {LINK_POC, LINK_ADULT, 1},       {LINK_POC, LINK_MBC, 1},
};

class RepairLinkTest : public RepairFieldTest, public testing::WithParamInterface<std::tuple<LINK_CASE, bool>> {};

// A link whose record does not point back becomes none; one that is
// answered stays.
TEST_P(RepairLinkTest, ALinkStaysOnlyWhenTheLinkedRecordAnswersIt) {
  const auto [c, answered] = GetParam();
  RecordImage family = FamilyOf(0, {0});
  RecordImage adult = Adult(), poc = POC(), mbc = MBC();
  const auto record = [&](int kind) -> RecordImage& {
    switch (kind) {
      case LINK_RELATIVE: return family;
      case LINK_ADULT: return adult;
      case LINK_POC: return poc;
      default: return mbc;
    }
  };
  record(c.from).Int(LinkAt(c.from, c.to, c.relative), LinkValue(c.to, c.relative));
  if (answered) record(c.to).Int(LinkAt(c.to, c.from, c.relative), LinkValue(c.from, c.relative));
  PutFamilyRecord(family, 0);
  PutCole(adult);
  Name(poc, kPOCName, "Pat", "Post", "");
  PutPOC(poc, 1, "Post", "Pat");
  Name(mbc, kMBCName, "Mia", "Moss", "");
  PutMBC(mbc, 2, "Moss", "Mia");

  CDatabaseRepair repair;
  std::string summary;
  EXPECT_TRUE(Repair(repair, &summary, !answered).empty());
  EXPECT_EQ(repair.LinkDamage(), !answered);
  if (!answered) {
    EXPECT_NE(summary.find("\"Family Links:\""), std::string::npos);
  }
  const RecordImage stored = c.from == LINK_RELATIVE ? FamilyRecord(0)
                             : c.from == LINK_ADULT  ? StoredAdult(0)
                             : c.from == LINK_POC    ? Get("POCData", kPOCBytes, 1)
                                                     : Get("MBCData", kMBCBytes, 2);
  EXPECT_EQ(stored.IntAt(LinkAt(c.from, c.to, c.relative)), answered ? LinkValue(c.to, c.relative) : -1);
}

INSTANTIATE_TEST_SUITE_P(EveryDirection, RepairLinkTest,
                         testing::Combine(testing::ValuesIn(kLinkCases), testing::Bool()),
                         [](const testing::TestParamInfo<RepairLinkTest::ParamType>& info) {
                           const LINK_CASE& c = std::get<0>(info.param);
                           return std::string(KindName(c.from)) + "_to_" + KindName(c.to) +
                                  (std::get<1>(info.param) ? "_answered" : "_unanswered");
                         });

}  // namespace
