// A transfer package as the receiving unit takes it. First byte even: the
// rest is "QV4Transfer.bak", received as Receive Scouts receives it; odd: the
// second byte picks a file of a sound transfer set holding a scout and an
// adult, and the rest replaces it. A package or set the checks refuse leaves
// the unit's session as it was (its own set open, nothing marked damaged);
// one they pass is opened and its members' records are read, then every
// member is received into the unit as Receive Scouts and Receive Adults
// take them: the session goes on with the unit's set open and undamaged,
// and the next start opens the unit's data.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/next_start_check.h"
#include "fuzz/sound_unit.h"
#include "library/foundation/globals.h"
#include "library/foundation/selection_dialog.h"
#include "platform/headless.h"
#include "program/administration/delete_archive_member_dlg.h"
#include "program/administration/member_archiving.h"
#include "program/administration/member_retrieval.h"
#include "program/frame/program_parts.h"
#include "program/records/data_checks.h"
#include "program/records/member_indexes.h"

namespace {

constexpr int kActiveSet = 1;

// The sound transfer set, made once from the sound unit: its folder's files.
const std::vector<std::pair<CString, std::string>>& SoundTransferSet() {
  static const std::vector<std::pair<CString, std::string>> files = [] {
    SoundUnitFiles();
    const CString folder = FuzzFolder("transfer-set");
    std::strcpy(FileDir[kRetrieveFromTransfer], folder);
    FileSet = kRetrieveFromTransfer;
    if (!CreateEmptyDataSet(folder)) std::abort();
    FileSet = kActiveSet;
    ReadOpenSet();
    const LEAVING leaving{"20260520", "Troop", "42", "0123"};
    const int scout = ScoutIndex.SlotAt(1), adult = AdultIndex.SlotAt(1);
    if (!ReadScoutRecords(scout) || !CopyScoutToFileSet(kRetrieveFromTransfer, scout, leaving, false) ||
        !ReadAdultRecords(adult) || !CopyAdultToFileSet(kRetrieveFromTransfer, adult, leaving, false))
      std::abort();
    std::vector<std::pair<CString, std::string>> made;
    for (const auto& entry : std::filesystem::directory_iterator(folder.GetString()))
      if (entry.is_regular_file()) made.push_back({entry.path().c_str(), ReadWhole(entry.path().c_str())});
    PutBackSoundUnit();
    // In name order, so that a seed picks the same file everywhere.
    std::sort(made.begin(), made.end());
    return made;
  }();
  return files;
}

// The received set opened and every listed member's records read; the unit's
// own set open again afterwards.
void ReadReceivedSet() {
  if (!SwitchFileSet(kRetrieveFromTransfer)) return;
  for (int p = 1; p <= ScoutIndex.Listed() && ReadScoutRecords(ScoutIndex.SlotAt(p)); ++p) {
  }
  for (int p = 1; p <= AdultIndex.Listed() && ReadAdultRecords(AdultIndex.SlotAt(p)); ++p) {
  }
  SwitchFileSet(kActiveSet);
}

// A refusal leaves the session as it was.
void ExpectSessionGoesOn() {
  if (FileSet != kActiveSet || DataFilesDamaged) std::abort();
}

// The pick list takes its first member while it lists one, then is closed.
void PickEveryMember() {
  ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& user) {
    if (user.Items(CGetSelection::IDC_LIST).empty()) {
      user.Click(CGetSelection::IDC_SECOND);
      return;
    }
    PickEveryMember();
    user.ChooseIndex(CGetSelection::IDC_LIST, 0);
    user.Click(IDOK);
  });
}

// The accepted set read, then its scouts and its adults received into the
// unit, each as its command receives them.
void ReceiveEveryMember() {
  ReadReceivedSet();
  ExpectSessionGoesOn();
  for (void (*retrieve)(int) : {RetrieveScout, RetrieveAdult}) {
    PickEveryMember();
    retrieve(kRetrieveFromTransfer);
    // A move that failed leaves the list's next turn unused.
    TakeHeadlessProblems();
    ExpectSessionGoesOn();
  }
  AbortUnlessNextStartOpens();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  FuzzSetUp(ConnectProgramParts);
  const auto& sound = SoundTransferSet();
  if (data[0] % 2 == 0) {
    const CString package = FuzzFolder("package");
    WriteInput(JoinPath(package, "QV4Transfer.bak"), data + 1, size - 1);
    const CString transfer = JoinPath(FuzzFolder("received"), "Transfer");
    CreateFolder(transfer);
    std::strcpy(FileDir[kRetrieveFromTransfer], transfer);
    if (ReceiveTransferPackage(package))
      ReceiveEveryMember();
    else
      ExpectSessionGoesOn();
  } else {
    const CString& path = sound[data[1] % sound.size()].first;
    std::strcpy(FileDir[kRetrieveFromTransfer], JoinPath(ProgramFolder(), "transfer-set"));
    WriteInput(path, data + 2, size - 2);
    DATA_DAMAGE damage;
    if (FindSetDamage(kRetrieveFromTransfer, &damage)) {
      ReceiveEveryMember();
    } else {
      if (damage.File.IsEmpty() || damage.Problem.IsEmpty() || SwitchFileSet(kRetrieveFromTransfer)) std::abort();
      ExpectSessionGoesOn();
    }
    // The receive moved the members out of the set: all of it goes back.
    for (const auto& [file, bytes] : sound)
      WriteInput(file, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  FuzzCleanUp();
  PutBackSoundUnit();
  return 0;
}
