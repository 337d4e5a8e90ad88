// The council's charter renewal ("CHT") and additional enrollment ("ADR")
// files: the unit, every chartered adult position and every chartered scout
// with his family, by the charter codes of the recharter record. The member
// walks that choose these members also drive the printed recharter reports.
#pragma once
#include "library/foundation/record_parts.h"
#include "platform/cstring.h"

class CWnd;

// What a member walk does with each chartered member.
enum ScoutNetWalkMode { SCOUTNET_WRITE_RECORDS, SCOUTNET_REPORT_LINES, SCOUTNET_APPLICATIONS };

// The printed reports of a charter run; the reports fill these in, and a run
// prints nothing while one is null.
struct SCOUTNET_REPORTS {
  // Builds and shows the recharter report of ScoutNetMode; true when its
  // viewer was left through "Save as ScoutNET".
  bool (*recharter)();
  // Asks first, then builds and shows the transmittal report.
  void (*transmittal)();
  // Report lines of the loaded adult's chartered slot (true when a line was
  // printed) and of the loaded scout.
  bool (*adultLine)(int record, int slot);
  void (*youthLine)(int record);
  // The transmittal report's block of the loaded adult, of the loaded scout
  // with his family.
  void (*adultApplication)();
  void (*scoutApplication)();
};
extern SCOUTNET_REPORTS ScoutNetReports;

// "010": the unit, its meetings and fees for ScoutNetMode.
void WriteScoutNetUnit();
// "012" (or "016" for a relative), a home or mailing address with the phone;
// nothing when both address lines are empty.
void WriteScoutNetAddress(const ADDRESS& address, const PHONE_NUMBER& phone, bool home, bool relative);
// "011" of one chartered position slot of the adult in AdultData (record
// `record`), with his "012" records.
void WriteScoutNetAdultMember(int record, int slot);
// "011" of the scout in ScoutData with the family in ParentData, their "012"
// records and each complete relative's "015" and "016" records. False when
// his advancement record (for the rank) could not be read.
bool WriteScoutNetScoutMember(int record);

// The member walks, in index order over the members with a charter code:
// each is read into AdultData (ScoutData, ParentData), its name and
// addresses normalised, the charter rules run, and then by mode its records
// written, its report lines printed or its application block printed. They
// give the adults' lines printed (mode 1) and the scouts chartered; whole
// (when given) becomes false when a record could not be read and the walk
// stopped there.
int WriteScoutNetAdults(int mode, bool* whole = nullptr);
int WriteScoutNetScouts(int mode, bool* whole = nullptr);

// The records of a charter file of ScoutNetMode into the open ScoutNetFile,
// the charter rules into the open "ERRORS.TXT": false when a member could
// not be read (the file is then not whole).
bool WriteScoutNetCharterRecords();

// A whole charter run: mode 0 the annual charter renewal, 1 an additional
// enrollment. Writes the file and "ERRORS.TXT", shows the reports, offers
// the file to the transfer dialog and, once it was copied, records the
// charter in the members. True when the user went back (the problems
// declined or the transfer's "<< Back"), so the selection stays open; false
// when the run ended. parent: the transfer dialog's.
bool WriteScoutNetFile(int mode, CWnd* parent = nullptr);
