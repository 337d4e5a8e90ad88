// "LDS Unit Numbers": the official numbers of an LDS unit's Troop, Team and
// Crew, kept in the recharter record.
#pragma once

class CWnd;

// Runs the dialog modally over parent.
void EditLDSUnitNumbers(CWnd* parent);
// At each open of the data: the recharter record's Troop number, empty,
// receives the unit's own number (its first four characters), and an LDS
// unit without its Team or Crew number is asked for them.
void CompleteUnitNumbers();
