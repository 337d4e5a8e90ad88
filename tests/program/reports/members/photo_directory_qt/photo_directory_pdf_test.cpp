// The Photo Directory printed into a PDF file: the names as a reader finds
// them and the pictures as embedded images.
#include <gtest/gtest.h>

#include <string>

#include "program/reports/members/rep_photo_directory_dlg.h"
#include "tests/program/reports/members/photo_directory/photo_directory_fixture.h"
#include "tests/program/reports/report_pdf.h"

namespace {

TEST_F(PhotoDirectoryTest, PrintedToPdfTheNamesAndPicturesCanBeRead) {
  UseQtWindows();
  PHOTO_DIRECTORY_CHOICES choices;
  choices.includeAdults = 0;
  // Real windows answer no queued box: every picture is there this time.
  SavePicture(GetPhotoPath(PICTURE_BMP, "Scout", kStar, FileSet), kStar);
  ASSERT_TRUE(BuildPhotoDirectoryReport(choices));

  const std::string path = PrintedReportPdf("Photo Directory");
  ASSERT_FALSE(path.empty());
  QByteArray text;
  ASSERT_TRUE(RunTool("pdftotext", {"-layout", QString::fromStdString(path), "-"}, &text));
  const std::string page = text.toStdString();
  for (const char* expected : {"Troop 123 Photo Directory", "Adams, Ben", "Baker, Carl", "Clark, Dan", "Davis, Eli",
                               "Evans, Fred", "Ford, Gus", "Gray, Hal", "Patrol Leader", "Eagles", "Hawks"})
    EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;

  // One picture a scout.
  QByteArray list;
  ASSERT_TRUE(RunTool("pdfimages", {"-list", QString::fromStdString(path)}, &list));
  int images = 0;
  for (const QByteArray& line : list.split('\n'))
    if (line.trimmed().startsWith("1 ")) ++images;
  EXPECT_EQ(images, 7) << list.toStdString();
}

}  // namespace
