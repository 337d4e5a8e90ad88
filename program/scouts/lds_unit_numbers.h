// "LDS Unit Numbers": the official numbers of an LDS unit's Troop, Team and
// Crew, kept in the recharter record.
#pragma once

class CWnd;

// Runs the dialog modally over parent.
void EditLDSUnitNumbers(CWnd* parent);
