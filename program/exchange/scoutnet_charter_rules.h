// The registration rules a charter renewal or an additional enrollment must
// follow, and "ERRORS.TXT", the list of what breaks them. The rules run in
// the member walks of every ScoutNET file and report; their lines reach the
// list only while a file is written (ScoutNetErrorFile open).
#pragma once
#include <cstdio>

#include "platform/cstring.h"
#include "program/records/adult_data.h"
#include "program/records/parent_data.h"
#include "program/records/scout_data.h"

// "ERRORS.TXT" while a charter or enrollment file is written, else null.
extern FILE* ScoutNetErrorFile;
// Set by every line written to the list.
extern bool ScoutNetProblems;

// One line of the list; nothing while it is not open.
void WriteScoutNetError(const CString& text);

// "ERRORS.TXT" in the program folder, the list of one run: open while the
// file is written, then read by the recharter report; it goes with the
// object.
class CScoutNetErrorList {
 public:
  CScoutNetErrorList() = default;
  CScoutNetErrorList(const CScoutNetErrorList&) = delete;
  CScoutNetErrorList& operator=(const CScoutNetErrorList&) = delete;
  ~CScoutNetErrorList();

  // Creates the list empty, makes it ScoutNetErrorFile and clears
  // ScoutNetProblems. False when it could not be created.
  bool Open();
  // Ends the writing; the list stays for the report. False when it could
  // not be written whole.
  bool Close();
  static CString Path();

 private:
  FILE* file_ = nullptr;
  bool created_ = false;
};

// The council's code of a position of the adult positions list ("SM",
// "MC", ...), empty for none.
CString ScoutNetPositionCode(int position);

// The date the ages are taken on: the old expiry date of a renewal, the
// effective date of an additional enrollment.
CString ScoutNetReferenceDate(bool renewal);
// Whole years from birth to the day after the reference date; 0 when
// either date is missing.
int ScoutNetAge(const CString& birthDate, const CString& referenceDate);

// A renewal's positions: the unit's officers, committee and leader, counted
// over the adults' paid, transfer and multiple charter codes.
void CheckScoutNetPositions();

// The rules on one adult (record number `record`) over his chartered
// position slots: the home phone and, once, his age.
void CheckScoutNetAdult(const ADULT_DATA& adult, int record, int age);
// The rules on one chartered scout with his family: the home phone, a girl
// in a unit that takes none, and the age for the unit level.
void CheckScoutNetScout(const SCOUT_DATA& scout, const PARENT_DATA& family, int record, int age);
// After the scout walk: a renewal needs five chartered scouts.
void CheckScoutNetCharteredScouts(int chartered, bool renewal);
