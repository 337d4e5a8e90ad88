// The records defined at namespace scope are built on storage that is all
// zeros and set only their non-zero defaults: each must come out byte for
// byte as a reset one, or the program would start with a default missing.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

#include "library/services/mail_database.h"
#include "program/records/activity.h"
#include "program/records/db_access.h"
#include "program/records/member_indexes.h"
#include "program/records/tour_permit.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"

namespace {

template <class Record>
class ZeroStorageTest : public ::testing::Test {};

using Records = ::testing::Types<CActivity, CActivityTotals, CScoutIndex, CAdultIndex, CPOCIndex, CMBCIndex,
                                 CUnitInfo, CUserList, CTourPermit, CDBAccess, CEmailIndex>;
TYPED_TEST_SUITE(ZeroStorageTest, Records);

TYPED_TEST(ZeroStorageTest, BuiltOnZerosEqualsAResetRecord) {
  // A reset record over storage full of other bytes, so that nothing is
  // equal only because both started as zeros.
  auto dirty = std::make_unique<std::byte[]>(sizeof(TypeParam));
  std::memset(dirty.get(), 0x5A, sizeof(TypeParam));
  auto* reset = new (dirty.get()) TypeParam;
  auto zeros = std::make_unique<std::byte[]>(sizeof(TypeParam));
  auto* built = new (zeros.get()) TypeParam(ZeroStorage);
  EXPECT_EQ(std::memcmp(built, reset, sizeof(TypeParam)), 0);
  built->~TypeParam();
  reset->~TypeParam();
}

}  // namespace
