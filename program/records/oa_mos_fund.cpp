/*
 * Holds the Order of the Arrow, Mic-O-Say and fundraiser records of a scout and of an adult in six
 * global objects, and works out from the entered data the flag and level that sum them up. The
 * three resets share one template that clears the plain record. When a scout becomes an adult, the
 * scout objects are copied over the adult ones and written, so they must already hold that scout's
 * records.
 */
#include "program/records/oa_mos_fund.h"

#include <cstring>
#include <string_view>

#include "program/records/record_text.h"

COA ScoutOA(0);
COA AdultOA(1);
CMOS ScoutMOS(0);
CMOS AdultMOS(1);
CFund ScoutFund(0);
CFund AdultFund(1);

namespace {

// Zeroes the whole record, keeping its kind on request.
template <class Record>
bool ResetKeepingKind(Record& record, bool keepKind) {
  // Saved first because the memset also clears Kind.
  const int32_t kind = record.Kind;
  std::memset(&record, 0, sizeof record);
  if (keepKind)
    record.Kind = kind;
  return keepKind;
}

bool Filled(const char* date) { return date[0] != '\0'; }

// Copies a whole scout record into the adult object and marks it an adult's.
template <class Record>
void CopyAsAdult(Record& adult, const Record& scout) {
  // The copy brings the scout's Kind along, so Kind must be set after it, not before.
  std::memcpy(&adult, &scout, sizeof adult);
  adult.Kind = 1;
}

}  // namespace

bool COA::Reset(bool keepKind) { return ResetKeepingKind<OA_RECORD>(*this, keepKind); }

int COA::ApplyCompletionRule() {
  // Decided on the dates as entered, before any "Complete" is put in.
  const bool vigil = Filled(VigilDate);
  // With only VigilDate filled, all four earlier stages become "Complete" and the result is 1;
  // with only ElectionDate filled, nothing changes and the result is 0.
  const bool brotherhood = Filled(BrotherhoodDate);
  const bool ordeal = Filled(OrdealDate);
  if (vigil && !brotherhood)
    CopyText(BrotherhoodDate, OA_COMPLETE);
  if ((brotherhood || vigil) && !ordeal)
    CopyText(OrdealDate, OA_COMPLETE);
  const bool ordealPassed = ordeal || brotherhood || vigil;
  if (ordealPassed && !Filled(ElectionDate))
    CopyText(ElectionDate, OA_COMPLETE);
  if (ordealPassed && !Filled(CallOutDate))
    CopyText(CallOutDate, OA_COMPLETE);
  return ordealPassed ? 1 : 0;
}

bool CMOS::Reset(bool keepKind) { return ResetKeepingKind<MOS_RECORD>(*this, keepKind); }

// Tested from the highest level down, first match wins: Warrior with Brave gives 5, Warrior alone
// 4, Brave alone 2.
int CMOS::GetLevel() const {
  if (std::string_view(Responsibility, strnlen(Responsibility, sizeof Responsibility)).find("Chief") !=
      std::string_view::npos)
    return 7;
  if (TribalCouncil != 0)
    return 6;
  if (Filled(WarriorDate) && Filled(BraveDate))
    return 5;
  if (Filled(WarriorDate))
    return 4;
  if (Filled(HonoredWomanDate))
    return 3;
  if (Filled(BraveDate))
    return 2;
  if (Filled(FoxmanDate))
    return 1;
  return 0;
}

bool CFund::Reset(bool keepKind) { return ResetKeepingKind<FUND_RECORD>(*this, keepKind); }

// An index outside 0 to 49 changes nothing, and the result is 0 either way.
int CFund::ClearEntry(int fundraiser) {
  if (fundraiser < 0 || fundraiser >= FUNDRAISERS)
    return 0;
  std::memset(PaymentDate[fundraiser], 0, sizeof PaymentDate[fundraiser]);
  std::memset(PaymentAmount[fundraiser], 0, sizeof PaymentAmount[fundraiser]);
  std::memset(Ordered[fundraiser], 0, sizeof Ordered[fundraiser]);
  return 0;
}

bool CopyScoutSocietyRecordsToAdult(int adultSlot) {
  CopyAsAdult<OA_RECORD>(AdultOA, ScoutOA);
  CopyAsAdult<MOS_RECORD>(AdultMOS, ScoutMOS);
  CopyAsAdult<FUND_RECORD>(AdultFund, ScoutFund);
  // Each result is stored before they are combined, so one failed write does not keep the others
  // from being tried.
  const bool oa = AdultOA.Write(adultSlot, "");
  const bool mos = AdultMOS.Write(adultSlot, "");
  const bool fund = AdultFund.Write(adultSlot, "");
  return oa && mos && fund;
}
