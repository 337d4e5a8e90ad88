// The report unit with a seventh scout and a picture for each member in the
// data set's Photo folder, except Clark's, whose file is missing.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/member_photos.h"
#include "platform/image.h"
#include "program/records/adult_data.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "tests/program/reports/report_unit_fixture.h"

// Extends the report unit so that the directory has pictures to load. SetUp first adds the seventh
// scout to the data file, the index and a patrol, then goes through the scouts and two adults,
// marking each record as having a bitmap and saving the file. ScoutData and AdultData hold one
// record at a time, hence the read, change and write for each slot.
class PhotoDirectoryTest : public ReportUnitTest {
 protected:
  static constexpr int kSeventh = 6;

  void SetUp() override {
    ReportUnitTest::SetUp();
    ScoutData.Reset();
    CopyText(ScoutData.BirthDate, "20110808");
    ASSERT_TRUE(ScoutData.Write(kSeventh));
    ASSERT_GT(ScoutIndex.Add("Gray", "Hal", "", "", false, kSeventh), 0);
    UnitInfo.Patrol[kSeventh] = kHawks;
    ASSERT_TRUE(ScoutIndex.Write());
    ASSERT_TRUE(MakeDirectory(JoinPath(FileDir[FileSet], "Photo")));
    for (int slot = 0; slot <= kSeventh; ++slot) {
      ASSERT_TRUE(ScoutData.Read(slot));
      ScoutData.PhotoNumber = PICTURE_BMP;
      if (slot == kScout) {
        ScoutData.PositionCode[0] = 10;
        CopyText(ScoutData.PositionTitle[0], "Patrol Leader");
      }
      ASSERT_TRUE(ScoutData.Write(slot));
      // Clark's record still says he has a picture, so the report tries to load it and has to ask
      // what to do.
      if (slot != kStar) SavePicture(GetPhotoPath(PICTURE_BMP, "Scout", slot, FileSet), slot);
    }
    for (int slot = 0; slot < 2; ++slot) {
      ASSERT_TRUE(AdultData.Read(slot));
      AdultData.PhotoNumber = PICTURE_BMP;
      ASSERT_TRUE(AdultData.Write(slot));
      SavePicture(GetPhotoPath(PICTURE_BMP, "Adult", slot, FileSet), 10 + slot);
      AdultIndex.LeaderReports[slot] = 1;
    }
  }

  // A small picture of a colour of its own.
  static void SavePicture(const CString& path, int shade) {
    // The shade fills bits 16 to 23 in steps of 20: slot 6 gives 120, so 0xFF784080, and the
    // second adult's 11 gives 220. Shades above 12 would no longer fit in the byte.
    const uint32_t colour = 0xFF000000u | static_cast<uint32_t>(shade * 20) << 16 | 0x4080u;
    ASSERT_TRUE(CImage(12, 16, std::vector<uint32_t>(12 * 16, colour)).Save(path)) << path.GetString();
  }
};
