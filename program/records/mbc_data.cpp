/*
 * Clears and loads the counselor record; a load can also raise two course dates in memory from the
 * linked adult.
 */
#include "program/records/mbc_data.h"

#include <cstring>

#include "program/records/adult_data.h"
#include "program/records/record_text.h"

CMBCData MBCData;

void CMBCData::Reset() {
  std::memset(static_cast<MBC_DATA*>(this), 0, sizeof(MBC_DATA));
  // Read skips the adult only at -1; a link left at 0 would make it read adult record 0.
  RelativeLink = -1;
  AdultLink = -1;
  POCLink = -1;
  Version = kCurrentRecordVersion;
}

bool CMBCData::Read(int record, const CString& folder, bool reconcile) {
  if (!CMemberRecordFile::Read(record, folder)) return false;
  if (!reconcile || AdultLink == -1) return true;
  CAdultData adult;
  if (!adult.Read(AdultLink, folder, false)) return true;
  // The adult's training is where courses are kept; take any later date over.
  auto takeLater = [](char (&date)[9], const char* adultDate) {
    // Dates compare as text and only a greater one is copied, so an empty or equal adult date
    // changes nothing.
    if (CompareNoCase1252(adultDate, date, sizeof date) > 0) CopyText(date, adultDate);
  };
  for (int i = 0; i < ADULT_TRAINING; ++i) {
    if (SameText(adult.TrainingCode[i], "D76")) takeLater(OrientationDate, adult.TrainingDate[i]);
    if (SameText(adult.TrainingCode[i], "Y01")) takeLater(YouthProtectionDate, adult.TrainingDate[i]);
  }
  return true;
}
