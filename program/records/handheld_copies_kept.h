// What Quorvane's handheld transfer needs of the copies of the handheld's
// downloads kept in "QV-Hikora": where they lie and the marks they carry.
#pragma once
#include <string>
#include <vector>

#include "platform/dao.h"

// "QV-Hikora" in the program folder, and the database file in it.
CString HandheldFolder();
CString HandheldDatabasePath();

// Reading a row: a field without value reads as empty text or 0.
bool HasRecords(CDaoRecordset& rows);
CString GetFieldText(CDaoRecordset& rows, const char* field);
int GetFieldLong(CDaoRecordset& rows, const char* field);

// A mark is the download's number, a dash and 16 random hexadecimal digits,
// then a dash and the identity of the set it was written from when the set
// has one ("12-0123456789abcdef-5d0c1a2b").
// The number of a mark, 0 when it is none.
int HandheldMarkNumber(const CString& mark);
// The identity of the set a mark names; empty when it names none.
CString HandheldMarkSet(const CString& mark);
// The numbers of the copies kept, lowest first, and the copy of a number.
std::vector<int> KeptHandheldNumbers();
CString NumberedHandheldCopyPath(int number);
// The mark a handheld database carries; empty for a file written before
// downloads were marked, or one whose mark is no mark of ours.
CString HandheldFileMark(CDaoDatabase& db);
// Puts the mark into "Definition" row -10 as it is added; nothing for an
// empty mark.
void WriteHandheldMark(CDaoRecordset& rows, const CString& mark);
// The kept copy of the download with the mark. For an empty mark
// "handheld.qv4.sent": the read-back of a file written before downloads were
// marked.
CString HandheldCopyPath(const CString& mark);
// Opens the copy of the mark for reading when it is a plain file of a size a
// copy may have; false otherwise (a link, a pipe, anything but a file).
bool OpenHandheldCopy(const CString& mark, CDaoDatabase& copy);
