/*
 * Zeroes the shared contact record, then sets -1 where 0 could be a real index.
 */
#include "program/records/poc_data.h"

#include <cstring>

CPOCData POCData;

void CPOCData::Reset() {
  std::memset(static_cast<POC_DATA*>(this), 0, sizeof(POC_DATA));
  Category = -1;
  RelativeLink = -1;
  AdultLink = -1;
  MBCLink = -1;
  Version = kCurrentRecordVersion;
}
