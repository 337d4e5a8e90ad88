// The transfer file of the outside reporting system (VEXA): a plain text of
// four comma-separated sections (scouts, adults, advancement, individual
// progress) with CR LF line ends, scrambled with a repeating 20-character
// key into "VEXA.xfr" in a folder the user picks. The plain text lives as
// "VEXA.tmp" in the program folder only while the export runs.
#pragma once
#include <string>

#include "library/foundation/record_parts.h"
#include "platform/cstring.h"

// File > Export > VEXA.
void ExportVEXAFile();

// The sections, appended to text. False when a member's record could not be
// read (the record accessor has said why): the file is then not whole.
bool WriteVEXAScouts(std::string& text);
bool WriteVEXAAdults(std::string& text);
bool WriteVEXAAdvancement(std::string& text);

// One value: commas, CR and LF taken out, then a comma.
void WriteVEXAField(std::string& text, const CString& value);
void WriteVEXANumber(std::string& text, int value);
void WriteVEXAPhone(std::string& text, const PHONE_NUMBER& phone);

// Writes target as source XOR the key repeated; an existing target is
// replaced only once the whole file is written. False after "Unable to open
// file." or "Unable to encrypt file." ("Info", with the target's folder and
// the cause when it could not be written).
bool ScrambleTransferFile(const CString& source, const CString& target, const CString& key);

// The key from the built-in setting "VEXAKey".
CString VEXAKey();
