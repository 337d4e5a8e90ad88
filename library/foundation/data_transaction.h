// A save that changes several data files, made all-or-nothing. While a
// CDataTransaction is open, the writes DataFile is asked for are held in
// memory (and reads see them); Commit writes them all to a small journal in
// the data folder and syncs it, then applies them, syncs the files and
// removes the journal. A kill at any point leaves a journal that the next
// start completes, or none and the old files.
#pragma once
#include <cstdint>

#include "platform/afx.h"

class CDataTransaction {
public:
  // Opened inside another transaction it joins that one, whose Commit counts.
  CDataTransaction();
  // Without a Commit nothing held is written.
  ~CDataTransaction();
  CDataTransaction(const CDataTransaction&) = delete;
  CDataTransaction& operator=(const CDataTransaction&) = delete;

  // False, after one message naming the cause, when any write of the
  // transaction failed or the changes could not be made: the files are then
  // as they were before it began.
  bool Commit();

private:
  bool joined_;
};

// A file of a journal that this account may not write, and why.
struct REFUSED_FILE {
  CString path;
  int error = 0;
};
// Start-up, before any data file of the folder is read: a complete journal a
// killed save left is applied, a damaged or unfinished one dropped. A file
// this account may not write (another's, a read-only one) keeps what it
// held: the rest is applied, the journal dropped and refused names the
// first such file. False when a complete journal could not be applied for
// another cause (it stays for the next start).
bool FinishDataJournal(const CString& folder, REFUSED_FILE* refused = nullptr);
// The journal's name in a data folder.
CString DataJournalPath(const CString& folder);
// Whether this account may write the file in place, as a commit writes it
// (by the effective ids, as the writes are made); a file that is not there
// yet is made. errno says why not.
bool WritableInPlace(const char* path);

// For DataFile.
bool DataTransactionOpen();
// Holds a write of path at offset (a whole-file write replaces the file; one
// that leaves the file as it is is dropped); false, failing the transaction,
// when the file cannot be written.
bool HoldDataWrite(const CString& path, int64_t offset, const void* data, unsigned length, bool wholeFile);
// Whether the open transaction holds a write of path.
bool HoldsDataFile(const CString& path);
// Marks the open transaction failed. Its message has been given, or, for a
// write that failed without a word (a repair tells nothing as it goes), it
// is the path's and the error's: Commit tells the first such failure.
void FailDataTransaction(const CString& untoldPath = CString(), int error = 0);
// How much of a read the held writes answer.
enum class HeldBytes { NONE, SOME, ALL, PAST_END };
// Copies the held bytes of path in [offset, offset + length) into record.
HeldBytes CopyHeldBytes(const CString& path, int64_t offset, void* record, unsigned length);
// Writes all size bytes at offset, going on after interruptions and short
// writes; false with errno set (EIO for a write that wrote nothing).
bool WriteFully(int fd, const char* data, size_t size, int64_t offset);
