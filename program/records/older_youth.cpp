// The Varsity, Venturing, Sea Scout and Duty to God records.
#include <cstring>

#include "library/foundation/globals.h"
#include "program/records/advancement_records.h"
#include "program/records/advancement_services.h"
#include "program/records/record_lists.h"

CVarsity Varsity;
CVenture Venture;
CSeaScout SeaScout;
CDutyToGod DutyToGod;

void CVarsity::Reset() {
  // Version is set after the memset, which would otherwise zero it.
  std::memset(static_cast<VARSITY*>(this), 0, sizeof(VARSITY));
  Version = kCurrentRecordVersion;
}

bool CVarsity::AddPin(const CString& name, const CString& date, int presented) {
  return AddListEntry(PinName, PinDate, PinPresented, name, date, presented);
}

int CVarsity::CountPins() const { return CountListEntries(PinName); }

// PinPresented is not passed, so whether a pin was presented plays no part in the match.
bool CVarsity::HasPin(const CString& name, const CString& date) const {
  return HasListEntry(PinName, PinDate, name, date);
}

void CVenture::Reset() {
  std::memset(static_cast<VENTURE*>(this), 0, sizeof(VENTURE));
  // None chosen: a new Venturer has no primary bronze award until one is ticked.
  Version = kCurrentRecordVersion;
}

void CSeaScout::Reset() {
  std::memset(static_cast<SEA_SCOUT*>(this), 0, sizeof(SEA_SCOUT));
  Version = kCurrentRecordVersion;
}

bool CSeaScout::Read(int record, const CString& folder) {
  // The base class is named because this Read hides the inherited one; a plain call would recurse.
  // A failed read returns before any syncing.
  if (!CMemberRecordFile::Read(record, folder)) return false;
  // Skipped while RepairDataFiles is set. The call gets the record number and folder, not this
  // object, and Read returns true whatever comes of it.
  if (!RepairDataFiles) AdvancementRuleCalls().syncSeaScoutBadgeDates(record, folder);
  return true;
}

void CDutyToGod::Reset() {
  std::memset(static_cast<DUTY_TO_GOD*>(this), 0, sizeof(DUTY_TO_GOD));
  Version = kCurrentRecordVersion;
}
