#include "program/communication/handheld/handheld_copies.h"

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "library/foundation/file_utils.h"
#include "platform/dao.h"
#include "platform/files.h"

CString NewHandheldMark() {
  const std::vector<int> numbers = KeptHandheldNumbers();
  std::random_device random;
  const uint64_t bits = (uint64_t{random()} << 32) ^ random();
  CString mark;
  mark.Format("%d-%016llx", numbers.empty() ? 1 : numbers.back() + 1, static_cast<unsigned long long>(bits));
  return mark;
}

bool IsNewestHandheldMark(const CString& mark) {
  const std::vector<int> numbers = KeptHandheldNumbers();
  return !numbers.empty() && HandheldMarkNumber(mark) == numbers.back();
}

bool KeepDownloadCopy(const CString& mark) {
  return HandheldMarkNumber(mark) > 0 &&
         CopyFileTo(HandheldDatabasePath(), HandheldCopyPath(mark), false, LINKED_TARGET::Refuse);
}

void KeepReadBackCopy(const CString& mark) {
  const CString kept = HandheldCopyPath(mark);
  // Without a copy the next Sync asks before it merges; a copy of another
  // download would count the desktop's later changes as the handheld's.
  CDaoDatabase db;
  if (!db.Open(HandheldDatabasePath(), false, true) || !db.SaveCopy(kept)) {
    std::remove(kept);
    return;
  }
  const int own = HandheldMarkNumber(mark);
  for (int number : KeptHandheldNumbers())
    if (number < own) std::remove(NumberedHandheldCopyPath(number));
  if (own > 0) std::remove(HandheldCopyPath(CString()));
}

CString HandheldDatabaseMark() {
  CDaoDatabase db;
  return db.Open(HandheldDatabasePath(), false, true) ? HandheldFileMark(db) : CString();
}

void DropUntakenDownload(const CString& written) {
  if (HandheldMarkNumber(written) == 0) return;
  {
    CDaoDatabase back;
    if (!back.Open(HandheldDatabasePath(), false, true)) return;
    const CString mark = HandheldFileMark(back);
    if (back.Failed() || mark == written) return;
  }
  // The copy of that number may be another download's by now: the read-back
  // of an older one of the same number.
  {
    CDaoDatabase copy;
    if (!OpenHandheldCopy(written, copy) || HandheldFileMark(copy) != written) return;
  }
  std::remove(HandheldCopyPath(written));
}
