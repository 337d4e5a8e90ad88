// Small routines the edition steps share: the Kestrane edition's Eagle list
// file and the copiers of name blocks, e-mail texts, dates, rows and bytes.
#pragma once
#include <cstdint>

#include "converter/models/edition2005/layouts05.h"
#include "library/foundation/record_parts.h"
#include "platform/afx.h"

constexpr int EAGLE_LIST_ENTRIES = 1000;
struct EAGLE_LIST {
  int32_t Count;
  char First[EAGLE_LIST_ENTRIES][20];   // an entry with this empty is free
  char Second[EAGLE_LIST_ENTRIES][16];
  char Date[EAGLE_LIST_ENTRIES][9];
};
static_assert(sizeof(EAGLE_LIST) == 45004);

// Writes the list to "EagleList.qv2" of the folder, or reads it from there
// (a missing file gives an empty list). False when the file cannot be
// written, or, refused by name and the list left empty, when the file to be
// read is larger than a list can be.
bool WriteEagleList(bool write, EAGLE_LIST* list, const CString& folder);

// The 2005 name block into a current name; the middle initial goes to both
// the middle name and the middle initial.
void CopyName05(FULL_NAME* target, NAME05 name);
// Splits text at ";" or "," into at most two addresses of 60 bytes.
void SplitEmails(char* target, const char* text);
void CopyDates(char* target, const char* source, int count);
void CopyRows40(char* target, const char* source, int count);
void WidenBytes(int* target, const unsigned char* source, int count);
