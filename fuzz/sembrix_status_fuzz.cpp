// A "status.zel" downloaded from the unit's FTP site, as the online service
// reads it: the current record with every text ended inside its slot, or an
// earlier edition's record and the leader's name it carries.
#include <cstdlib>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "library/foundation/file_utils.h"
#include "library/services/sembrix.h"

namespace {

template <size_t N>
void CheckEnded(const char (&slot)[N]) {
  if (std::memchr(slot, 0, N) == nullptr) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSetUp();
  const CString folder = FuzzFolder("sembrix");
  WriteInput(JoinPath(folder, "status.zel"), data, size);
  SEMBRIX_STATUS status{};
  CString earlierLeader;
  switch (ReadStatusRecord(folder, status, earlierLeader)) {
    case StatusRecord::Current:
      CheckEnded(status.Name), CheckEnded(status.Email), CheckEnded(status.Phone);
      CheckEnded(status.Date), CheckEnded(status.Time);
      for (int i = 0; i < 20; ++i) CheckEnded(status.LogNames[i]), CheckEnded(status.LogDates[i]), CheckEnded(status.LogTimes[i]);
      break;
    case StatusRecord::Earlier:
      if (earlierLeader.GetLength() > CSembrix::kEarlierStatusSize) std::abort();
      break;
    case StatusRecord::Unreadable:
      break;
  }
  FuzzCleanUp();
  return 0;
}
