// Splitting delimited text, typed addresses and phone numbers, and the
// e-mail, zip and skill checks.
#pragma once
#include "library/foundation/record_parts.h"
#include "platform/afx.h"

// Splits text at any character of delimiters into a table of maxFields
// entries of size bytes (zeroed first); a field keeps its first size - 1
// characters. Without keepEmpty empty fields are dropped; with it every field
// is stored, trailing blanks removed. Returns the number of fields stored.
int ParseString(int maxFields, int size, CString text, void* fields, const char* delimiters,
                bool keepEmpty);
// The same into CString fields, appending to what the caller passed.
int ParseCString(int maxFields, int size, CString text, CString* fields, CString delimiters,
                 bool keepEmpty);

// City, state and zip out of one typed line ("Springfield, IL 62701"). Empty
// result on success; else the parts are emptied and the text is returned.
// city, state and zip take 20, 3 and 11 bytes.
CString ParseAddress(CString text, char* city, char* state, char* zip);
// Area code (5 bytes) and number (14 bytes) out of a typed phone; an empty
// area code becomes DefaultAreaCode.
void ParseAreaCode(const char* phone, char* areaCode, char* number);
// A typed phone number into area code, number and extension; the type stays.
void ParsePhone(CString text, PHONE_NUMBER& phone);

// Corrects the address in place and tells whether it looks like an e-mail
// address: something, "@", and a period somewhere after it.
bool ValidateEmail(char* address);
// The "mailto:" address that opens a message to one typed address: empty
// unless the text is exactly one address that passes ValidateEmail
// unchanged. Everything but letters, digits, "-._~" and the "@" is
// percent-encoded, so the text can add no header, "?" part or second
// recipient to the message.
CString MailtoLink(const CString& address);
// The "&Email:" button of a member page: opens the user's mail program for
// a message to the typed address, or tells the user why it cannot.
void OpenMailMessage(const CString& address);
// U.S. formats: no digits, 5 digits or 9 digits (as ddddd-dddd); elsewhere any
// text, cut to 9 characters. Stores the normal form on success. Library use.
bool CheckZip(CString& zip);

// Whether a member's skills begin with the wanted skills (i): any of them
// when matchAny is not 0, else all. True when none is wanted.
bool CheckSkill(const char memberSkills[4][15], int matchAny, CString skill1, CString skill2,
                CString skill3, CString skill4);
bool CheckPOCSkill(const char memberSkills[20][30], int matchAny, CString skill1, CString skill2,
                   CString skill3, CString skill4, CString skill5);
