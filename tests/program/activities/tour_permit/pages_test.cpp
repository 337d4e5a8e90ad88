// The General and Itinerary pages of the tour permit sheet: the adult
// choices and the training dates they bring, the waypoints' slots and list
// lines, and pages never shown leaving the record as it was.
#include <gtest/gtest.h>

#include "library/foundation/get_date_dlg.h"
#include "program/activities/trip_itinerary.h"
#include "tests/program/activities/tour_permit/tour_permit_fixture.h"
#include "tests/support/test_support.h"

namespace {

constexpr UINT IDC_PERMIT_TYPE = 2277, IDC_LEVEL = 3305, IDC_UNIT = 3301, IDC_TRIP_TYPE = 3265,
               IDC_TRAINED1 = 3244, IDC_SAFE_SWIM1 = 2520, IDC_AFLOAT1 = 2523, IDC_CLIMB1 = 1343,
               IDC_CPR_ADULT = 1416, IDC_CPR_AGENCY = 1413, IDC_CPR_DATE = 1414, IDC_TOUR_LEADER = 1930,
               IDC_YPT_ADULT = 1421, IDC_YPT_DATE = 1422;
constexpr UINT IDC_DATE = 1456, IDC_DEPARTURE = 1679, IDC_DESTINATION = 3236, IDC_OVERNIGHT = 2163,
               IDC_MILES = 2079, IDC_RESERVATIONS = 2481, IDC_LIST = 1962, IDC_ADD = 1016, IDC_REMOVE = 2412,
               IDC_UP = 3308, IDC_DOWN = 1534, IDC_TOTAL_MILES = 3239;
constexpr int kItinerary = 1;

using TourPermitPages = TourPermitTest;

TEST_F(TourPermitPages, AdultCombosListEveryAdultAfterAnEmptyEntryAndTrainingComesFromTheChosenAdult) {
  CopyText(TourPermit.TripType, "Touring Camp");  // as an activity stores it
  TourPermit.TourLeader = 42;                      // no such adult
  RunSheet([](CHeadlessUser& sheet) {
    EXPECT_EQ(sheet.Items(IDC_TOUR_LEADER),
              (std::vector<CString>{"", "Adams,   Pat", "Carter,   Lou", "Green,   Gary"}));
    EXPECT_EQ(sheet.Selection(IDC_TOUR_LEADER), "");
    EXPECT_EQ(sheet.Selection(IDC_TRIP_TYPE), "");
    EXPECT_EQ(sheet.Selection(IDC_PERMIT_TYPE), "Local");
    const std::vector<CString> levels = sheet.Items(IDC_LEVEL);
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels[0], FieldText(UserList.ActivityLevel[0]));
    EXPECT_EQ(sheet.Text(IDC_UNIT), "123");  // from the unit while the permit has none

    // The latest of the adult's courses of each code, the case ignored.
    sheet.Choose(IDC_TRAINED1, "Adams,   Pat");
    EXPECT_EQ(sheet.Text(IDC_SAFE_SWIM1), "04/10/23");
    EXPECT_EQ(sheet.Text(IDC_AFLOAT1), "06/01/22");
    EXPECT_EQ(sheet.Text(IDC_CLIMB1), "");
    // The CPR adult clears the agency.
    sheet.Type(IDC_CPR_AGENCY, "Red Cross");
    sheet.Choose(IDC_CPR_ADULT, "Adams,   Pat");
    EXPECT_EQ(sheet.Text(IDC_CPR_AGENCY), "");
    EXPECT_EQ(sheet.Text(IDC_CPR_DATE), "01/01/24");
    // Back to nobody: the dates go.
    sheet.Choose(IDC_TRAINED1, "");
    EXPECT_EQ(sheet.Text(IDC_SAFE_SWIM1), "");
    // The Youth Protection adult brings nothing.
    sheet.Choose(IDC_YPT_ADULT, "Green,   Gary");
    EXPECT_EQ(sheet.Text(IDC_YPT_DATE), "");
    sheet.Click(IDCANCEL);
  });
  // Cancel keeps the edits in memory; the stored trip type survives unchanged.
  EXPECT_STREQ(TourPermit.TripType, "Touring Camp");
  EXPECT_EQ(TourPermit.TourLeader, -1);
  EXPECT_EQ(TourPermit.TrainedAdult[0], -1);
  EXPECT_EQ(TourPermit.CPRAdult, kPat);
  EXPECT_STREQ(TourPermit.CPRDate, "20240101");
  EXPECT_EQ(TourPermit.YouthProtectionAdult, kGary);
}

TEST_F(TourPermitPages, WaypointsGoAfterTheirDateMoveWithoutResortingAndShowRightAlignedMiles) {
  RunSheet([](CHeadlessUser& sheet) {
    sheet.SelectPage(kItinerary);
    auto add = [&](const char* date, const char* from, const char* to, const char* miles, const char* overnight,
                   bool reservations) {
      sheet.Type(IDC_DATE, date);
      sheet.Type(IDC_DEPARTURE, from);
      sheet.Type(IDC_DESTINATION, to);
      sheet.Type(IDC_MILES, miles);
      sheet.Type(IDC_OVERNIGHT, overnight);
      if (reservations) sheet.Click(IDC_RESERVATIONS);
      sheet.Click(IDC_ADD);
    };
    add("06/10/24", "Oldtown", "Lake", "120", "Camp Alpha", true);
    add("06/12/24", "Lake", "Oldtown", "5", "", false);
    add("06/10/24", "Lake", "Summit", "1500", "", false);  // the same date: after the first
    EXPECT_EQ(sheet.Items(IDC_LIST), (std::vector<CString>{"06/10/24\tOldtown\tLake\t 120",
                                                           "\tOvernight: Camp Alpha\tReservations: Yes",
                                                           "06/10/24\tLake\tSummit\t1500",
                                                           "06/12/24\tLake\tOldtown\t   5"}));
    EXPECT_EQ(sheet.Selection(IDC_LIST), "06/10/24\tLake\tSummit\t1500");
    EXPECT_EQ(sheet.Text(IDC_TOTAL_MILES), "1625");
    EXPECT_EQ(sheet.Text(IDC_DATE), "");
    EXPECT_EQ(sheet.FocusId(), IDC_DATE);

    // Down past the later date: the dates stay where they are moved.
    sheet.Click(IDC_DOWN);
    EXPECT_EQ(TourPermit.Destination[2], std::string("Summit"));
    EXPECT_EQ(sheet.Selection(IDC_LIST), "06/10/24\tLake\tSummit\t1500");
    sheet.Click(IDC_DOWN);  // the next slot is free: nothing
    EXPECT_EQ(TourPermit.Destination[2], std::string("Summit"));
    sheet.Click(IDC_UP);
    sheet.Click(IDC_UP);
    EXPECT_EQ(TourPermit.Destination[0], std::string("Summit"));
    EXPECT_EQ(TourPermit.OvernightStop[1], std::string("Camp Alpha"));
    EXPECT_EQ(TourPermit.Reservations[1], 1);

    // A double click gives the waypoint a new date in its own slot.
    ExpectDialog(CGetDate::IDD, [](CHeadlessUser& ask) {
      EXPECT_EQ(ask.Text(CGetDate::IDC_PROMPT), "Enter New Itinerary Date");
      ask.Type(CGetDate::IDC_DATE, "06/20/24");
      ask.Click(IDOK);
    });
    sheet.DoubleClickItem(IDC_LIST, 0);
    EXPECT_STREQ(TourPermit.WaypointDate[0], "20240620");
    EXPECT_EQ(sheet.Items(IDC_LIST)[0], "06/20/24\tLake\tSummit\t1500");

    // Remove closes the gap.
    sheet.ChooseIndex(IDC_LIST, 0);
    sheet.Click(IDC_REMOVE);
    EXPECT_STREQ(TourPermit.DeparturePoint[0], "Oldtown");
    EXPECT_EQ(TourPermit.WaypointDate[2][0], '\0');
    // A total typed over the sum is what is stored.
    sheet.Type(IDC_TOTAL_MILES, "130");
    sheet.Click(IDCANCEL);
  });
  EXPECT_EQ(TourPermit.TotalMiles, 130);
}

TEST_F(TourPermitPages, AWaypointNeedsItsPlacesAndRemoveNeedsALine) {
  TRIP_WAYPOINT stored{"20240610", "Oldtown", "Lake", "", 3, 0};
  ASSERT_EQ(InsertWaypoint(TourPermit, stored), 0);
  RunSheet([](CHeadlessUser& sheet) {
    sheet.SelectPage(kItinerary);
    sheet.Type(IDC_DATE, "06/11/24");
    sheet.AnswerNextBox(IDOK);
    sheet.Click(IDC_ADD);
    sheet.AnswerNextBox(IDOK);
    sheet.Click(IDC_REMOVE);
    EXPECT_EQ(sheet.Items(IDC_LIST).size(), 1u);
    sheet.Click(IDCANCEL);
  });
  ASSERT_EQ(MessageBoxLines().size(), 2u);
  EXPECT_NE(MessageBoxLines()[0].find("Departure Point"), std::string::npos);
  EXPECT_EQ(MessageBoxLines()[1], "Info: No waypoint selected.");
}

TEST_F(TourPermitPages, TwentyWaypointsFillTheItineraryAndTheTwentyFirstFindsNoSlot) {
  for (int day = 1; day <= TOUR_WAYPOINTS; ++day) {
    CString date;
    date.Format("202407%02d", TOUR_WAYPOINTS + 1 - day);  // each before the last: always slot 0
    ASSERT_EQ(InsertWaypoint(TourPermit, {date, "A", "B", "", day, 0}), 0);
  }
  EXPECT_STREQ(TourPermit.WaypointDate[0], "20240701");
  EXPECT_STREQ(TourPermit.WaypointDate[19], "20240720");
  EXPECT_EQ(InsertWaypoint(TourPermit, {"20240630", "A", "B", "", 1, 0}), -1);
  EXPECT_STREQ(TourPermit.WaypointDate[0], "20240701");
  RunSheet([](CHeadlessUser& sheet) {
    sheet.SelectPage(kItinerary);
    EXPECT_FALSE(sheet.IsEnabled(IDC_ADD));
    sheet.Click(IDCANCEL);
  });
}

}  // namespace
