// The scheduled-mail files, which the outside sender program writes too:
// the first byte picks the index ("index.mailer", then a message is added
// and one taken out) or the data file ("data.mailer", every slot read).
#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "library/services/mail_database.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSetUp();
  if (size == 0) return 0;
  const CString folder = FuzzFolder("mail");
  if (data[0] & 1) {
    WriteInput(JoinPath(folder, CEmailData::FileName), data + 1, size - 1);
    CEmailData message;
    for (int slot = 0; slot < kMailSlots && message.Read(slot, folder); ++slot) {
    }
  } else {
    WriteInput(JoinPath(folder, CEmailIndex::FileName), data + 1, size - 1);
    CEmailIndex index;
    if (index.Read(folder)) {
      const int slot = index.CurRec();
      if (slot >= kMailSlots || index.GetIndex(0) > kMailSlots) std::abort();
      index.AttachFolder(folder);
      const int position = index.Add("20260615", "7:30 PM", "Court of Honor");
      if (position < 0 || position > kMailSlots) std::abort();
      if (position > 0 && index.Remove(position, false, folder) < 0) std::abort();
      index.Remove(1, false, folder);
    }
  }
  FuzzCleanUp();
  return 0;
}
