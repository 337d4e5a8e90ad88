// One 2005 scout's records into the current ones: the 2005 record objects
// hold what was read, the current ones are reset and then filled here.
#pragma once
#include "converter/models/edition2005/layouts05.h"
#include "program/records/parent_data.h"

// A 2005 relative into a current one; the relation and guardian ints, which
// the current format keeps in the scout record, come back through the two
// pointers.
void CopyRelative05(FAMILY_PERSON* target, int* relation, int* guardian, PERSON05 source);

// The scout's nine current records from ScoutData05, Advancement05,
// Varsity05, Venture05, SeaScout05, DutyToGod05, ScoutFund05, ScoutOA05 and
// ScoutMOS05; with a family, ParentData from ParentData05 as well. Positions
// are looked up in, and history names added to, the current UserList.
void FillScout05(bool withFamily);

// The two rank requirement lists that gained a requirement: the last dates
// move one place on, and the new requirement reads "N/A" for a scout who
// already had the last one.
void MoveRequirementSlots05(char (*dates)[9]);

// Reads the 2005 records of the scout at record number r and the family
// record it names (none for -1); false at the first failure.
bool ReadScout05(int r, const CString& folder);
// Resets the current per-scout records (the kind-bearing ones keep their
// kind) and the family record.
void ResetScout05();
// Writes the nine current records at r and, for a family (not -1), the
// family record at its number, marking it in use in ParentIndex.
bool WriteScout05(int r);
