// The recharter record ("RecharterInfo"): fees, charter dates and the charter
// status chosen for every member, with the counts derived from them. Fees
// and fee products are in cents.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "program/records/record_file.h"

// Charter status of a member's position.
enum CharterStatus { NOT_CHARTERED, CHARTER_PAID, CHARTER_TRANSFER, CHARTER_MULTIPLE, CHARTER_NON_REGISTERING };

struct RECHARTER_INFO {
  int32_t RegistrationFee;
  int32_t TransferFee;
  int32_t BoysLifeFee;
  int32_t UnitFeeAmount;
  int32_t AdultsPaid;
  int32_t AdultsTransfer;
  int32_t AdultsNonRegistering;
  int32_t AdultsMultiple;
  int32_t AdultsBoysLife;
  int32_t ScoutsPaid;
  int32_t ScoutsTransfer;
  int32_t ScoutsMultiple;
  int32_t ScoutsBoysLife;
  char Reserved52[4];
  int32_t UnitLevel;  // list position 0-4
  int32_t LeaderTrained;
  int32_t FullBoysLife;  // "100% Boys' Life"
  int32_t QualityUnit;
  int32_t MagazineBulkDelivery;
  int32_t CouncilReportAddress;  // 0 home, 1 mailing address
  int32_t PrintTransmittal;
  char EffectiveDate[9];
  char OldExpireDate[9];
  char NewExpireDate[9];
  char UnitNumber[5];  // for an LDS unit its Troop number
  char TeamNumber[5];
  char CrewNumber[5];
  char UnitTerm[3];  // months
  char LastReportEnd[9];
  char AwardsNeededDate[9];
  char BoardOfReviewDate[9];
  char SelectionDate[9];  // when the recharter selection was last stored
  char Alignment165[3];
  int32_t AdultStatus[500][4];  // per adult slot and charter position: a CharterStatus
  int32_t AdultBoysLife[500];
  int32_t ScoutStatus[250];
  int32_t ScoutBoysLife[250];
  char Reserved[1000];
};
static_assert(sizeof(RECHARTER_INFO) == 13168);
static_assert(offsetof(RECHARTER_INFO, AdultsPaid) == 16 && offsetof(RECHARTER_INFO, AdultsBoysLife) == 32 &&
              offsetof(RECHARTER_INFO, ScoutsPaid) == 36 && offsetof(RECHARTER_INFO, ScoutsBoysLife) == 48 &&
              offsetof(RECHARTER_INFO, UnitLevel) == 56 && offsetof(RECHARTER_INFO, PrintTransmittal) == 80 &&
              offsetof(RECHARTER_INFO, EffectiveDate) == 84 && offsetof(RECHARTER_INFO, OldExpireDate) == 93 &&
              offsetof(RECHARTER_INFO, NewExpireDate) == 102 && offsetof(RECHARTER_INFO, UnitNumber) == 111 &&
              offsetof(RECHARTER_INFO, TeamNumber) == 116 && offsetof(RECHARTER_INFO, CrewNumber) == 121 &&
              offsetof(RECHARTER_INFO, UnitTerm) == 126 && offsetof(RECHARTER_INFO, LastReportEnd) == 129 &&
              offsetof(RECHARTER_INFO, AwardsNeededDate) == 138 && offsetof(RECHARTER_INFO, BoardOfReviewDate) == 147 &&
              offsetof(RECHARTER_INFO, SelectionDate) == 156 && offsetof(RECHARTER_INFO, AdultStatus) == 168 &&
              offsetof(RECHARTER_INFO, AdultBoysLife) == 8168 && offsetof(RECHARTER_INFO, ScoutStatus) == 10168 &&
              offsetof(RECHARTER_INFO, ScoutBoysLife) == 11168 && offsetof(RECHARTER_INFO, Reserved) == 12168);

class CRecharterInfo : public RECHARTER_INFO, public COneRecordFile<CRecharterInfo, DataFileId::RecharterInfo> {
 public:
  CRecharterInfo() { Reset(); }
  // Zeroes the record and sets the four default fees; returns 0.
  int Reset();
  // Count times fee, as 32-bit products (the dialogs keep them far from overflow).
  int AdultRegistrationFees() const { return Product(AdultsPaid, RegistrationFee); }
  int AdultTransferFees() const { return Product(AdultsTransfer, TransferFee); }
  int AdultBoysLifeFees() const { return Product(AdultsBoysLife, BoysLifeFee); }
  int ScoutRegistrationFees() const { return Product(ScoutsPaid, RegistrationFee); }
  int ScoutTransferFees() const { return Product(ScoutsTransfer, TransferFee); }
  int ScoutBoysLifeFees() const { return Product(ScoutsBoysLife, BoysLifeFee); }
  int UnitFee() const { return UnitFeeAmount; }
  // The unit fee plus the six products.
  int TotalFees() const;

 private:
  static int Product(int32_t count, int32_t fee) { return static_cast<int32_t>(static_cast<int64_t>(count) * fee); }
};
static_assert(std::is_standard_layout_v<CRecharterInfo> && sizeof(CRecharterInfo) == sizeof(RECHARTER_INFO));

extern CRecharterInfo RecharterInfo;
