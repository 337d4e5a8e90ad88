// Award cards printed into a PDF file: their texts as a reader sees them and
// one picture on the page for every card.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "platform/image.h"
#include "program/reports/advancement/award_cards.h"
#include "tests/program/reports/advancement/court_of_honor/court_of_honor_fixture.h"
#include "tests/program/reports/report_pdf.h"

namespace {

// Prints five card lines for two recipients and examines the resulting PDF twice, once for
// embedded images and once for its text. Each card kind is switched on in Preferences and given a
// picture file before the cards are built.
class AwardCardsPdf : public CourtOfHonorUnitTest {};

// The "image" rows that pdfimages lists.
int PicturesIn(const std::string& pdf) {
  QByteArray list;
  // A tool that fails to run gives -1, which can't be mistaken for a PDF without pictures.
  if (!RunTool("pdfimages", {"-list", QString::fromStdString(pdf)}, &list)) return -1;
  std::istringstream rows(list.toStdString());
  int pictures = 0;
  for (std::string row; std::getline(rows, row);) {
    std::istringstream fields(row);
    std::string page, num, type;
    // The column heading has "type" as its third field and the dashed rule has no third field, so
    // neither is counted; nor are mask rows.
    if (fields >> page >> num >> type && type == "image") ++pictures;
  }
  return pictures;
}

TEST_F(AwardCardsPdf, FiveCardsWithTheirPictures) {
  UseQtWindows();
  CopyText(UnitInfo.CouncilName, "Great Lakes");
  std::vector<uint32_t> pixels(675 * 500);
  // The remainder is the pixel's column: 0 to 339 get the first colour, 340 to 674 the second,
  // making two upright bands.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = i % 675 < 340 ? 0xFF203080 : 0xFFE0C040;
  const CImage picture(675, 500, pixels);
  for (int kind : {0, 4, 5, 7, 27}) {
    Preferences.AwardCardTypes.Type[kind] = 1;
    ASSERT_TRUE(picture.Save(CardImagePath(kind)));
  }
  COH_RECIPIENT dan, eli;
  dan.last = "Clark Jr.";
  dan.first = "Dan";
  eli.last = "Davis";
  eli.first = "Eli M";
  // Rank awards travel with a code before the name, so slot 5 becomes "0105" plus the table's
  // name.
  const auto rank = [](int slot) {
    return CohCodedAward(COH_RANK, slot, FieldText(AdvancementDefinitions().RankName[slot]));
  };
  ASSERT_TRUE(BuildAwardCards({FormatCardLine(eli, COH_RANK, rank(7), "01/10/23"),
                               FormatCardLine(dan, COH_MERIT_BADGE, "Architecture", "03/20/24"),
                               FormatCardLine(dan, COH_RANK, rank(5), "11/15/23"),
                               FormatCardLine(eli, COH_RANK, rank(4), "01/10/23"),
                               FormatCardLine(dan, COH_SCOUT_SPECIAL, "Mile Swim", "04/10/24")}));
  const std::string pdf = PrintedReportPdf("Award Cards", Report.PagesWritten);
  ASSERT_FALSE(pdf.empty());
  // copy_file without options throws when the target exists, so the variable must name a new file.
  if (const char* keep = std::getenv("QV_KEEP_PDF")) std::filesystem::copy_file(pdf, keep);
  EXPECT_EQ(PicturesIn(pdf), 5);
  const std::string text = PrintedReportText("Award Cards", Report.PagesWritten);
  for (const char* expected : {"Dan Clark Jr.", "Architecture MB", "Star Scout", "1st Class Scout", "Eagle Scout",
                               "Mile Swim", "(senior patrol leader)", "(committee chair)", "(unit leader)",
                               "(scoutmaster)", "Council: Great Lakes", "Date: 01/10/23"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

}  // namespace
