// Four counselors on the report unit, built byte by byte: Irving (active,
// nine badges, every contact field and date), Jones (inactive, First Aid and
// Astronomy), Adler (active, Bird Study behind an empty first slot) and
// Kent (active, Camping twice and the discontinued Beekeeping, two e-mails,
// no youth protection date). Index positions: Adler 1, Irving 2, Jones 3,
// Kent 4.
#pragma once
#include <initializer_list>

#include "program/records/member_indexes.h"
#include "program/records/member_filters.h"
#include "program/records/report_services.h"
#include "tests/program/reports/report_unit_fixture.h"

// The controls of the counselor dialogs.
constexpr UINT IDC_COUNSELORS = 1508, IDC_LIST = 1962, IDC_SELECT_ALL = 3451, IDC_DATE = 3248;
constexpr UINT IDC_ADDRESS = 1720, IDC_EMAIL = 1579, IDC_ALL_PHONES = 1726, IDC_DOUBLE_SPACE = 1533;
constexpr UINT IDC_DATES = 1580, IDC_REMARKS = 1581, IDC_FULLY_TRAINED = 1582, IDC_RETRAINING = 1583;

class CounselorReportTest : public ReportUnitTest {
 protected:
  enum { kIrving = 0, kJones = 1, kAdler = 2, kKent = 3 };
  enum { kCamping = 1, kFirstAid = 8, kArt = 21, kAstronomy = 22, kBeekeeping = 28, kBirdStudy = 29 };
  static constexpr size_t kPhoneBytes = 28, kMBCBSAID = 988, kMBCOrientation = 1029, kMBCYouthProtection = 1038,
                          kMBCCertification = 1065, kMBCRecertification = 1074, kMBCRemarks = 1083;

  void SetUp() override {
    ReportUnitTest::SetUp();
    MBCFilter.Reset(false);
    BuildBadgeOrder();  // as the program does at start
    RecordImage irving = Counselor("Ida", "Irving", {kCamping, kFirstAid, kArt, kAstronomy, 15, 16, 17, 18, 19});
    irving.Text(kMBCAddress1, "1 Elm St").Text(kMBCAddress1 + 30, "Suite 2");
    Phone(irving, 0, 7, "555-0100");
    Phone(irving, 1, 3, "555-0101");
    irving.Text(kMBCEmail1, "ida@example.org").Int(kMBCReports1, 1).Int(kMBCSex, 1).Text(kMBCBSAID, "123456");
    irving.Text(kMBCCertification, "20200101").Text(kMBCRecertification, "20230101");
    irving.Text(kMBCOrientation, "20200215").Text(kMBCYouthProtection, "20220601");
    irving.Text(kMBCRemarks, "Weekends only");
    Put("MBCData", irving, kIrving);

    RecordImage jones = Counselor("Jay", "Jones", {kFirstAid, kAstronomy});
    Phone(jones, 0, 7, "555-0200");
    Put("MBCData", jones, kJones);

    RecordImage adler = Counselor("Amy", "Adler", {0, kBirdStudy});
    Phone(adler, 0, 1, "555-0300");
    adler.Text(kMBCOrientation, "20210301").Text(kMBCYouthProtection, "20240301");
    PutMBC(adler, kAdler, "Adler", "Amy");

    RecordImage kent = Counselor("Ken", "Kent", {kCamping, kBeekeeping, kCamping});
    kent.Text(kMBCEmail1, "ken@example.org").Text(kMBCEmail2, "kent.home@example.org");
    kent.Text(kMBCOrientation, "20190505");
    PutMBC(kent, kKent, "Kent", "Ken");

    for (int slot : {kIrving, kAdler, kKent}) MBCIndex.Active[slot] = 1;
    MBCIndex.Active[kJones] = 0;
    ASSERT_TRUE(MBCIndex.Write());
  }

  // A counselor in Oldtown, Virginia, teaching the badges from the first slot.
  static RecordImage Counselor(const char* first, const char* last, std::initializer_list<int> badges) {
    RecordImage record = MBC();
    Name(record, kMBCName, first, last, first);
    record.Text(kMBCCity, "Oldtown").Text(kMBCCity + 20, "VA").Text(kMBCCity + 23, "22901");
    int k = 0;
    for (int badge : badges) record.Int(kMBCBadges + 4 * k++, badge);
    return record;
  }
  static void Phone(RecordImage& record, int k, int16_t type, const char* number) {
    record.Short(kMBCPhone + kPhoneBytes * k, type).Text(kMBCPhone + kPhoneBytes * k + 2, "434");
    record.Text(kMBCPhone + kPhoneBytes * k + 7, number);
  }
};
