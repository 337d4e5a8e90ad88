// The printed reports of a charter run: the recharter report (the problems
// list, then the charter renewal form or the additional enrollment roster)
// and the transmittal report of the members' personal data. They read the
// run's mode, date and time from the ScoutNET module and the rest from the
// global records; the member lists come from the charter file's walks.
#pragma once
#include "platform/cstring.h"

// Builds and shows the recharter report of ScoutNetMode; true when its
// viewer was left through "Save as ScoutNET".
bool PrintRecharterReport();

// The renewal form's date head: the first time with the title "Charter
// Renewal Report" on a new section, otherwise on a new page.
void PrintCharterPageHead(bool first);
// The renewal form's unit, organization, Executive Officer, Boys' Life, fee
// and certification blocks.
void PrintCharterUnitBlock();
// One chartered position of the loaded adult; false, printing nothing, for
// the Executive Officer ("IH"), who is printed in the unit block.
bool PrintCharterAdultLine(int record, int slot);
// One chartered scout, loaded with his family.
void PrintCharterYouthLine(int record);

void PrintEnrollmentRosterHead();
void PrintEnrollmentYouthLine(int record);
void PrintEnrollmentAdultLine(int record, int slot);

// The member walks' report lines by ScoutNetMode (the renewal form's or the
// roster's); an adult's is true when a line was printed.
bool PrintRecharterAdultLine(int record, int slot);
void PrintRecharterYouthLine(int record);

// Asks first, then builds and shows the transmittal report: the unit (and
// for a renewal its fees), every chartered adult's and scout's personal data.
void PrintTransmittalReport();
void PrintTransmittalUnit();
// The personal data of the loaded adult; of the loaded scout with his
// parents and alternate relative.
void PrintAdultApplication();
void PrintScoutApplication();

// What the printed pieces compute.
// The Boys' Life term of the renewal form, "%02d/%04d" each: it ends two
// months after the month of the new expiry; it begins termMonths - 1 months
// before its end, "__/____" for a term of a month or less.
CString BoysLifeTermEnd(const CString& newExpireDate);
CString BoysLifeTermBegin(const CString& newExpireDate, int termMonths);
// The months from the first charter to the day after the old expiry;
// "_____" without a first-charter date.
CString CharterTenure(const CString& firstCharter, const CString& oldExpireDate);
// The renewal form's disability letter of a special-needs category.
CString SpecialNeedsLetter(int category);
