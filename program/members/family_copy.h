// Copying the fields one linked person shares between a relative of a scout's
// family record, an adult, a point of contact and a merit badge counselor.
// Every routine copies the field groups both kinds have (one table in
// family_copy.cpp), sets the target's back-link and writes what it changed.
// A routine towards an adult, POC or MBC creates the target when the link is
// still -1 and lists it in its index.
//
// onlyNonEmpty false copies every group, empty values too (after a save, when
// a sheet is left); true copies a value only where the source has one, so a
// record just linked to an existing one keeps its own values elsewhere.
// Nothing happens when UserMayEdit refuses one of the areas written, or when
// the source has no last or first name.
#pragma once

// From relative 1-3 of the global family record ParentData, which must have
// its own record number; the family record is written too.
void CopyParentToPOC(int relative, bool onlyNonEmpty);
void CopyParentToAdult(int relative, bool onlyNonEmpty);
void CopyParentToMBC(int relative, bool onlyNonEmpty);

// From the global POC, adult or MBC record, whose number is given, to the
// relative its relative link names; the family record is read into
// ParentData and written. The POC and MBC routines write their source; the
// adult routine leaves the adult record to its caller. A parent's change is
// passed on to the records linked to the other parent, which shares the
// family fields and whose nickname is the spouse.
void CopyPOCToParent(int number, bool onlyNonEmpty);
void CopyAdultToParent(int number, bool onlyNonEmpty);
void CopyMBCToParent(int number, bool onlyNonEmpty);

// From the global record of the first kind, whose number is given; the
// source record is written with its new link.
void CopyPOCToAdult(int number, bool onlyNonEmpty);
void CopyPOCToMBC(int number, bool onlyNonEmpty);
void CopyAdultToPOC(int number, bool onlyNonEmpty);
void CopyAdultToMBC(int number, bool onlyNonEmpty);
void CopyMBCToAdult(int number, bool onlyNonEmpty);
void CopyMBCToPOC(int number, bool onlyNonEmpty);
