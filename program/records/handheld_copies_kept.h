// What Quorvane's handheld transfer and ConvertQV both need of the copies of
// the handheld's downloads kept in "QV-Hikora": where they lie, the marks
// they carry, and the notes beside them of the places freed since each
// download ("handheld.qv4.freed"). A conversion that replaces the active set
// notes it there as a restore does.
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

// The number of a mark ("12-0123456789abcdef"), 0 when it is none.
int HandheldMarkNumber(const CString& mark);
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
// "handheld.qv4.sent", the one copy kept before downloads were marked.
CString HandheldCopyPath(const CString& mark);
// The copies kept now, each by the mark it carries (the copy kept before
// downloads were marked by an empty mark); one that cannot be opened has none
// and is left out. Each file a copy holds is opened for its mark once, unless
// it changed a moment ago.
std::vector<CString> KeptHandheldMarks();
// Opens the copy of the mark for reading when it is a plain file of a size a
// copy may have; false otherwise (a link, a pipe, anything but a file).
bool OpenHandheldCopy(const CString& mark, CDaoDatabase& copy);

// The places the handheld's rows are keyed by (the record numbers of scouts,
// families, adults, counselors and activities).
enum class HANDHELD_PLACE { Scout, Family, Adult, Counselor, Activity };
// The notes file: a line per kept copy and place freed since its download,
// the copy's mark ("unmarked" for the copy kept before downloads were
// marked), the kind's word (in the order of HANDHELD_PLACE) and the record
// number, "all" for every place of the kind.
inline constexpr const char* kHandheldPlaceWords[] = {"scout", "family", "adult", "counselor", "activity"};
inline constexpr int kEveryHandheldPlace = -1;
inline constexpr char kHandheldEveryWord[] = "all";
CString HandheldNotesPath();
// The copy's mark as its notes name it.
std::string HandheldNoteMark(const CString& mark);
std::string HandheldNoteLine(const std::string& mark, int kind, int slot);
// The notes written whole in place of the ones there; when they cannot be,
// the copies of the marks go: without its notes a copy would let the rows of
// a place freed reach whoever takes it next, and without a copy the next
// Sync asks before it merges.
void WriteHandheldNotes(const std::string& text, const std::vector<CString>& marks);
// The copies of the marks go: their notes cannot be kept.
void DropHandheldCopies(const std::vector<CString>& marks);
// Every place of every kind freed for every copy kept now: the set they were
// written from is replaced whole. Nothing without a kept copy.
void NoteReplacedSet();
