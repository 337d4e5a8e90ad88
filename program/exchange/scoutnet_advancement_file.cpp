/*
 * Presents the ScoutNET output as a council file that is made in fixed steps. Begin opens the file
 * and writes the header and unit, the advancement records follow, End adds the trailer and closes
 * it, and Transfer then offers it to the user.
 */
#include "program/exchange/scoutnet_advancement_file.h"

#include <memory>

#include "library/foundation/messages.h"
#include "program/members/scoutnet_checks.h"
#include "program/exchange/scoutnet_file.h"
#include "program/exchange/scoutnet_transfer_dlg.h"
#include "program/records/recharter_info.h"
#include "program/reports/advancement/council_advancement_file.h"

namespace {

constexpr const char* kNoCouncilFile = "Unable to create ScoutNET advancement file.";

class CScoutNetAdvancementFile : public CCouncilAdvancementFile {
 public:
  // On false nothing has been written and the user has already been told.
  bool Begin(const CString& unitNumber) override {
    if (!m_file.Open(ScoutNetFileName("ADV", RecharterInfo.UnitLevel, unitNumber))) {
      Message(kNoCouncilFile, "Info");
      return false;
    }
    WriteScoutNetHeader("A");
    WriteScoutNetAdvancementUnit();
    return true;
  }

  bool End() override {
    // The trailer has to go out before Close, whose result decides whether the file counts as
    // made.
    WriteScoutNetTrailer();
    if (m_file.Close()) return true;
    Message(kNoCouncilFile, "Info");
    return false;
  }

  void Transfer(CWnd* parent) override {
    CScoutNetTransferDlg transfer(m_file.FileName(), m_file.Folder(), parent);
    transfer.DoModal();
  }

 private:
  // Transfer takes the name and folder from this member, so the object must live until the
  // transfer is over.
  CScoutNetOutput m_file;
};

}  // namespace

COUNCIL_FILE_CALLS ScoutNetCouncilFileCalls() {
  COUNCIL_FILE_CALLS calls;
  calls.dataComplete = CheckScoutNetData;
  calls.make = []() -> std::unique_ptr<CCouncilAdvancementFile> { return std::make_unique<CScoutNetAdvancementFile>(); };
  calls.writeAdvancement = WriteScoutNetAdvancement;
  return calls;
}
