// Order of the Arrow, Mic-O-Say and fundraiser records. Each class serves a
// scout file and an adult file; the last int of the record, Kind, says which
// (0 scout, 1 adult) and is stored with it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "program/records/record_file.h"

constexpr int OA_HISTORY = 6;
constexpr int MOS_PAINT_HISTORY = 10;
constexpr int FUNDRAISERS = 50;
constexpr int FUND_PAYMENTS = 5;
constexpr int FUND_PRODUCTS = 60;

// The text an Order of the Arrow stage gets when a later stage implies it.
constexpr char OA_COMPLETE[] = "Complete";

struct OA_RECORD {
  char CallOutDate[9];
  char ElectionDate[9];
  char OrdealDate[9];
  char BrotherhoodDate[9];
  char VigilDate[9];
  char VigilName[40];
  char Position[30];  // current O/A leadership position
  char PositionDate[9];
  char Remarks[80];
  char HistoryPosition[OA_HISTORY][30];
  char HistoryFrom[OA_HISTORY][9];
  char HistoryTo[OA_HISTORY][9];
  int32_t Active;
  char Reserved[1000];
  int32_t Kind;
};
static_assert(sizeof(OA_RECORD) == 1500);
static_assert(offsetof(OA_RECORD, ElectionDate) == 9 && offsetof(OA_RECORD, OrdealDate) == 18 &&
              offsetof(OA_RECORD, BrotherhoodDate) == 27 && offsetof(OA_RECORD, VigilDate) == 36 &&
              offsetof(OA_RECORD, VigilName) == 45 && offsetof(OA_RECORD, Position) == 85 &&
              offsetof(OA_RECORD, PositionDate) == 115 && offsetof(OA_RECORD, Remarks) == 124 &&
              offsetof(OA_RECORD, HistoryPosition) == 204 && offsetof(OA_RECORD, HistoryFrom) == 384 &&
              offsetof(OA_RECORD, HistoryTo) == 438 && offsetof(OA_RECORD, Active) == 492 &&
              offsetof(OA_RECORD, Reserved) == 496 && offsetof(OA_RECORD, Kind) == 1496);

class COA : public OA_RECORD, public CPairedRecordFile<COA, DataFileId::OA> {
 public:
  explicit COA(int kind = 0) {
    Reset(false);
    Kind = kind;
  }
  // Clears the record; keepKind keeps the file it belongs to. Returns keepKind.
  bool Reset(bool keepKind);
  // Fills the stages that the entered dates imply with "Complete" and returns
  // the member index's Order of the Arrow flag: 1 once the Ordeal is passed.
  int ApplyCompletionRule();
};
static_assert(std::is_standard_layout_v<COA> && sizeof(COA) == sizeof(OA_RECORD));

struct MOS_RECORD {
  char FoxmanDate[9];
  char BraveDate[9];
  char WarriorDate[9];
  char HonoredWomanDate[9];
  char Responsibility[30];  // current paint responsibility
  char ResponsibilityDate[9];
  char TribalName[80];
  char Remarks[81];
  int32_t TribalCouncil;
  int32_t SheSheBeCouncil;
  char PaintHistory[MOS_PAINT_HISTORY][30];
  char PaintDate[MOS_PAINT_HISTORY][9];
  char Reserved[1002];
  int32_t Kind;
};
static_assert(sizeof(MOS_RECORD) == 1640);
static_assert(offsetof(MOS_RECORD, BraveDate) == 9 && offsetof(MOS_RECORD, WarriorDate) == 18 &&
              offsetof(MOS_RECORD, HonoredWomanDate) == 27 && offsetof(MOS_RECORD, Responsibility) == 36 &&
              offsetof(MOS_RECORD, ResponsibilityDate) == 66 && offsetof(MOS_RECORD, TribalName) == 75 &&
              offsetof(MOS_RECORD, Remarks) == 155 && offsetof(MOS_RECORD, TribalCouncil) == 236 &&
              offsetof(MOS_RECORD, SheSheBeCouncil) == 240 && offsetof(MOS_RECORD, PaintHistory) == 244 &&
              offsetof(MOS_RECORD, PaintDate) == 544 && offsetof(MOS_RECORD, Reserved) == 634 &&
              offsetof(MOS_RECORD, Kind) == 1636);

class CMOS : public MOS_RECORD, public CPairedRecordFile<CMOS, DataFileId::MOS> {
 public:
  explicit CMOS(int kind = 0) {
    Reset(false);
    Kind = kind;
  }
  bool Reset(bool keepKind);
  // The highest Mic-O-Say level the record shows, 0-7.
  int GetLevel() const;
};
static_assert(std::is_standard_layout_v<CMOS> && sizeof(CMOS) == sizeof(MOS_RECORD));

// One member's sales and payments; index f is the fundraiser's slot in the
// user lists' fundraiser definitions, p the product's slot in it.
struct FUND_RECORD {
  char PaymentDate[FUNDRAISERS][FUND_PAYMENTS][9];
  char Prize[FUNDRAISERS][80];  // prize or commission
  char Remarks[FUNDRAISERS][80];
  char Alignment[2];
  int32_t PaymentAmount[FUNDRAISERS][FUND_PAYMENTS];  // cents
  int32_t Ordered[FUNDRAISERS][FUND_PRODUCTS];
  int32_t Returned[FUNDRAISERS][FUND_PRODUCTS];
  char Reserved[1000];
  int32_t Kind;
};
static_assert(sizeof(FUND_RECORD) == 36256);
static_assert(offsetof(FUND_RECORD, Prize) == 2250 && offsetof(FUND_RECORD, Remarks) == 6250 &&
              offsetof(FUND_RECORD, PaymentAmount) == 10252 && offsetof(FUND_RECORD, Ordered) == 11252 &&
              offsetof(FUND_RECORD, Returned) == 23252 && offsetof(FUND_RECORD, Reserved) == 35252 &&
              offsetof(FUND_RECORD, Kind) == 36252);

class CFund : public FUND_RECORD, public CPairedRecordFile<CFund, DataFileId::Fund> {
 public:
  explicit CFund(int kind = 0) {
    Reset(false);
    Kind = kind;
  }
  bool Reset(bool keepKind);
  // Clears one fundraiser's payment dates, payments and ordered quantities;
  // returned quantities, prize and remarks stay. Returns 0.
  int ClearEntry(int fundraiser);
};
static_assert(std::is_standard_layout_v<CFund> && sizeof(CFund) == sizeof(FUND_RECORD));

extern COA ScoutOA;
extern COA AdultOA;
extern CMOS ScoutMOS;
extern CMOS AdultMOS;
extern CFund ScoutFund;
extern CFund AdultFund;

// A scout turned into an adult: copies the scout's three records into the
// adult objects (as adult records) and writes them at the adult's slot.
bool CopyScoutSocietyRecordsToAdult(int adultSlot);
