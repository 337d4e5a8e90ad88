/*
 * Resets the global recharter record to zeroes with default fees of 10.00, 1.00, 12.00 and 20.00,
 * and totals its fees.
 */
#include "program/records/recharter_info.h"

#include <cstring>

CRecharterInfo RecharterInfo;

int CRecharterInfo::Reset() {
  std::memset(static_cast<RECHARTER_INFO*>(this), 0, sizeof(RECHARTER_INFO));
  RegistrationFee = 1000;
  TransferFee = 100;
  BoysLifeFee = 1200;
  UnitFeeAmount = 2000;
  return 0;
}

int CRecharterInfo::TotalFees() const {
  // The first term makes the whole sum 64-bit, so it cannot overflow before the narrowing.
  const int64_t total = int64_t{UnitFee()} + AdultRegistrationFees() + AdultTransferFees() + AdultBoysLifeFees() +
                        ScoutRegistrationFees() + ScoutTransferFees() + ScoutBoysLifeFees();
  return static_cast<int32_t>(total);
}
