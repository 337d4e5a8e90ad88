// The adult, counselor and contact areas of the 2005 to current step. Record
// numbers stay, so the links between these records are copied as they stand.
#include <cstring>

#include "converter/app/convert2005.h"
#include "converter/app/field_moves.h"
#include "converter/app/field_copiers.h"
#include "converter/app/member_area05.h"
#include "converter/models/edition2005/records05.h"
#include "library/zel.h"
#include "program/records/adult_data.h"
#include "program/records/leadership_history.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/poc_data.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"

namespace {

using namespace moves;

namespace adult {
using To = ADULT_DATA;
using From = ADULT_DATA05;
// ApplyMoves runs these rules for the fields that match one to one; name, e-mail, positions,
// history, training and awards need more than a copy and are handled in FillAdult. A Span moves a
// run of neighbouring fields as one block, so everything between its two ends must have the same
// order and width in both layouts. A field inserted into one record inside such a run would shift
// all that follow it.
constexpr FIELD_MOVE kMoves[] = {
    Text(TO(BSAID), FROM(MemberId)),
    Text(TO(SpouseName), FROM(Spouse)),
    Block(TO(HomeAddress), FROM(HomeAddress)),
    Block(TO(MailAddress), FROM(MailingAddress)),
    Block(TO(Phone), FROM(Phones)),
    Text(TO(BirthDate), FROM(BirthDate)),
    Text(TO(SSN), FROM(SSN)),
    Text(TO(JoinedDate), FROM(JoinedUnit)),
    Text(TO(LeaderDate), FROM(BecameLeader)),
    Text(TO(EagleDate), FROM(EagleDate)),
    Text(TO(LicenseNumber), FROM(DriversLicense)),
    Text(TO(LicenseState), FROM(LicenseState)),
    Text(TO(Employer), FROM(Employer)),
    Text(TO(Occupation), FROM(Occupation)),
    Block(TO(Vehicle), Span(FROM(Vehicle1), FROM(Vehicle2))),
    Block(Span(TO(Sex), TO(OccupationType)), Span(FROM(Sex), FROM(OccupationType))),
    // Relative, contact and counselor links.
    Block(Span(TO(RelativeLink), TO(MBCLink)), Span(FROM(RelativeLink), FROM(MBCLink))),
    Block(Span(TO(LeaderReports), TO(PhotoNumber)), Span(FROM(Carried804), FROM(PhotoType))),
    Block(TO(RecharterValue), FROM(CharterStatus)),
    PRIOR_SERVICE_MOVES05(8),
    Text(TO(EmergencyContact1), FROM(EmergencyContact1)),
    Text(TO(EmergencyContact2), FROM(EmergencyContact2)),
    Block(Span(TO(EmergencyPhone1), TO(EmergencyPhone2)), Span(FROM(EmergencyPhone1), FROM(EmergencyPhone2))),
    Text(TO(Doctor), FROM(Doctor)),
    Block(TO(DoctorPhone), FROM(DoctorPhone)),
    Text(TO(Insurance), FROM(Insurance)),
    Block(TO(InsurancePhone), FROM(InsurancePhone)),
    HEALTH_MOVES05,
    Text(TO(Class1Physical), FROM(ExamDate1)),
    Text(TO(Class2Physical), FROM(ExamDate2)),
    Text(TO(Class3Physical), FROM(ExamDate3)),
    Text(TO(TetanusShot), FROM(TetanusDate)),
    Text(TO(SpecialNeeds), FROM(SpecialNeeds)),
    Block(Span(TO(HealthForm), TO(SpecialNeedsCategory)), Span(FROM(HealthForm), FROM(SpecialNeedsCode))),
    Texts(TO(OtherFields.Text), FROM(OtherFields), 4),
    Block(TO(OtherFields.Check), FROM(OtherChecks)),
    Texts(TO(OtherFields.Link), FROM(FileLinks), 4),
    Text(TO(Remarks), FROM(Remarks)),
};
}  // namespace adult

namespace counselor {
using To = MBC_DATA;
using From = MBC_DATA05;
// Name and e-mail are left out because ConvertContactArea05 moves them for counselors and contacts
// alike. The youth protection date is written as one text over YouthProtectionDate and UnusedDate
// together, so those two fields must stay neighbours.
constexpr FIELD_MOVE kMoves[] = {
    Block(TO(Address), FROM(Address)),
    Block(TO(Phone), FROM(Phones)),
    Block(TO(BadgeTaught), FROM(Badges)),
    // Relative, adult and contact links.
    Block(Span(TO(RelativeLink), TO(POCLink)), Span(FROM(RelativeLink), FROM(POCLink))),
    Block(Span(TO(Active), TO(Sex)), Span(FROM(Active), FROM(Sex))),
    Text(TO(BSAID), FROM(MemberId)),
    Text(TO(OrientationDate), FROM(OrientationDate)),
    Text(Span(TO(YouthProtectionDate), TO(UnusedDate)), FROM(YouthProtection)),
    Text(TO(CertificationDate), FROM(FirstCertification)),
    Text(TO(RecertificationDate), FROM(Recertification)),
    Text(TO(Remarks), FROM(Remarks)),
};
}  // namespace counselor

namespace contact {
using To = POC_DATA;
using From = POC_DATA05;
constexpr FIELD_MOVE kMoves[] = {
    Text(TO(SpouseName), FROM(Spouse)),
    Block(TO(Address), FROM(Address)),
    Block(TO(Phone), FROM(Phones)),
    Text(TO(Website), FROM(Website)),
    Text(TO(Position), FROM(Position)),
    Text(TO(Organization), FROM(Employer)),
    Text(TO(Remarks), FROM(Remarks)),
    Block(TO(Category), FROM(Category)),
    Texts(TO(Skill), FROM(Skills), 20),
    // Relative, adult and counselor links.
    Block(Span(TO(RelativeLink), TO(MBCLink)), Span(FROM(RelativeLink), FROM(MBCLink))),
    Block(TO(ListByOrganization), FROM(ListAs)),
};
}  // namespace contact

// The 2005 edition's "Patrol Advisor" entry of the position lists.
constexpr int kPatrolAdvisor05 = 20;

// A current position whose name the current list lacks is kept only as the
// Patrol Advisor, which the lists know by number.
void FillAdultPositions(const ADULT_DATA05& old, CAdultData& adult) {
  // Slots keep their place: a position dropped from slot 1 leaves that slot as it was, and slot 2
  // is still written to slot 2. The adult record must therefore be reset before this runs.
  for (int i = 0; i < 4; ++i) {
    const CString name = FieldText(old.PositionName[i]);
    // An empty name would match a free entry of the list.
    int number =
        name.IsEmpty() ? 0 : StringIndex(POSITION_SLOTS, UserList.AdultPosition, sizeof UserList.AdultPosition[0], name, 0);
    // The old code is consulted after the name lookup has failed, so a listed name wins over it.
    // An entry with code 20 and no name at all is kept too, with an empty title.
    if (number == 0 && old.PositionCode[i] == kPatrolAdvisor05) number = kPatrolAdvisor05;
    if (number == 0) continue;
    adult.PositionCode[i] = number;
    adult.PositionPatrol[i] = old.PositionPatrol[i];
    CopyText(adult.PositionTitle[i], name);
    CopyText(adult.PositionDate[i], FieldText(old.PositionDate[i]));
  }
}

// Each named history entry adds its position to the list in memory. With the
// list full the entry keeps its own name rather than an unrelated one.
void FillAdultHistory(const ADULT_DATA05& old, CAdultData& adult) {
  for (int i = 0; i < LEADER_HISTORY05; ++i) {
    const CString name = FieldText(old.LeaderPosition[i]);
    if (name.IsEmpty()) continue;
    const CString start = FieldText(old.LeaderStart[i]), end = FieldText(old.LeaderEnd[i]);
    // The position is entered in the list first because AddLeadership takes its number, not its
    // name. A result of 0 means no number was assigned, which leads to the fallback below.
    const int number = UserList.AddAdultPosition(name, false);
    if (number != 0) {
      adult.AddLeadership(number, start, end, false);
      continue;
    }
    // This temporary history works directly on the record's own name, from and to arrays, so its
    // Add changes the adult. The number 0 goes with the name because there is no list entry to
    // refer to.
    CLeadershipHistory<ADULT_HISTORY, sizeof adult.HistoryName[0]>(adult.HistoryName, adult.HistoryFrom,
                                                                    adult.HistoryTo, nullptr)
        .Add(name, 0, start, end, false);
  }
}

void FillAdult(const ADULT_DATA05& old, CAdultData& adult) {
  // The cast selects the plain layout that the rules address by offset. The steps after it fill
  // fields the table leaves alone.
  ApplyMoves(static_cast<ADULT_DATA&>(adult), old, adult::kMoves);
  CopyName05(&adult.Name, old.Name);
  SplitEmails(adult.Email1, FieldText(old.Email));
  FillAdultPositions(old, adult);
  FillAdultHistory(old, adult);
  // Training and awards are added one at a time, skipping entries whose first character is zero,
  // so gaps in the old lists are not passed on.
  for (int i = 0; i < LIST_ENTRIES05; ++i)
    if (old.TrainingCode[i][0] != '\0')
      adult.AddTraining(FieldText(old.TrainingCode[i]), FieldText(old.TrainingDate[i]));
  for (int i = 0; i < LIST_ENTRIES05; ++i)
    if (old.AwardName[i][0] != '\0')
      adult.AddAward(FieldText(old.AwardName[i]), FieldText(old.AwardDate[i]), old.AwardFlag[i]);
}

// Counselors and contacts: one record a member, its fields moved by the
// rules between the two layouts, then the name and the e-mail addresses.
template <class Layout, class Layout05, class Index05, class Index, class Data05, class Data, size_t N>
bool ConvertContactArea05(const CString& folder, Index05& oldIndex, Index& index, Data05& old, Data& data,
                          const FIELD_MOVE (&rules)[N]) {
  // The area is a set of callbacks that ConvertMemberArea05 drives. They capture the parameters by
  // reference, which holds because the area is used up before this function returns.
  MEMBER_AREA05 area;
  UseIndexes05(area, oldIndex, index, folder);
  area.ReadMember = [&folder, &old](int r) { return old.Read(r, folder); };
  area.ResetMember = [&data] { data.Reset(); };
  // The layouts are named by the caller because the rules' offsets count from the start of Layout
  // and Layout05, not from the classes derived from them. TakeListedName comes last, once
  // CopyName05 has set the name from the old record.
  area.FillMember = [&old, &data, &index, &rules](int r) {
    ApplyMoves(static_cast<Layout&>(data), static_cast<const Layout05&>(old), rules);
    CopyName05(&data.Name, old.Name);
    SplitEmails(data.Email1, FieldText(old.Email));
    TakeListedName(index, r, data);
  };
  area.WriteMember = [&data](int r) { return data.Write(r); };
  CSeenRecords05 seen;
  return ConvertMemberArea05(area, seen);
}

}  // namespace

bool ConvertAdults05(const CString& folder) {
  MEMBER_AREA05 area;
  UseIndexes05(area, AdultIndex05, AdultIndex, folder);
  // An adult is spread over four 2005 files under one record number. The first read that fails
  // ends the chain, and the member counts as unreadable.
  area.ReadMember = [&folder](int r) {
    return AdultData05.Read(r, folder) && AdultFund05.Read(r, folder) && AdultOA05.Read(r, folder) &&
           AdultMOS05.Read(r, folder);
  };
  area.ResetMember = [] {
    AdultData.Reset();
    AdultFund.Reset(true);
    AdultOA.Reset(true);
    AdultMOS.Reset(true);
  };
  // The fills go from the 2005 globals that ReadMember loaded to the current globals that
  // ResetMember cleared. None of them passes data through the area itself, so these globals must
  // not be used for another member in between.
  area.FillMember = [](int r) {
    FillAdult(AdultData05, AdultData);
    TakeListedName(AdultIndex, r, AdultData);
    FillFund05(AdultFund, AdultFund05);
    FillOA05(AdultOA, AdultOA05);
    FillMOS05(AdultMOS, AdultMOS05);
  };
  area.WriteMember = [](int r) {
    // All four records go out under the same number r, which keeps fund, OA and MOS data attached
    // to their adult. A failed write stops the later ones.
    return AdultData.Write(r) && AdultFund.Write(r) && AdultOA.Write(r) && AdultMOS.Write(r);
  };
  CSeenRecords05 seen;
  return ConvertMemberArea05(area, seen);
}

bool ConvertCounselors05(const CString& folder) {
  return ConvertContactArea05<MBC_DATA, MBC_DATA05>(folder, MBCIndex05, MBCIndex, MBCData05, MBCData,
                                                    counselor::kMoves);
}

bool ConvertContacts05(const CString& folder) {
  return ConvertContactArea05<POC_DATA, POC_DATA05>(folder, POCIndex05, POCIndex, POCData05, POCData, contact::kMoves);
}
