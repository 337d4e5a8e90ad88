// The council's advancement file that the Court of Honor writes beside its
// 4403 lines. The exchange with the council, a floor above the reports,
// writes it; the main window hands its calls in (ConnectProgramParts).
#pragma once
#include <memory>

#include "platform/afxwin.h"

// One file; it is removed with the object, so members' data stay on no disk
// longer than its transfer.
class CCouncilAdvancementFile {
 public:
  virtual ~CCouncilAdvancementFile() = default;
  // The header and unit records; false after telling the user.
  virtual bool Begin(const CString& unitNumber) = 0;
  // The trailer after the build's lines; false, after telling the user, when
  // the file could not be written whole.
  virtual bool End() = 0;
  // Offers the written file for its transfer to the council.
  virtual void Transfer(CWnd* parent) = 0;
};

struct COUNCIL_FILE_CALLS {
  // Whether the unit's data hold everything the file needs (the user is
  // asked and told as the check does).
  bool (*dataComplete)() = nullptr;
  std::unique_ptr<CCouncilAdvancementFile> (*make)() = nullptr;
  // One awarded line into the file begun last; nothing while none is open.
  void (*writeAdvancement)(const CString& award, const CString& date) = nullptr;
};
COUNCIL_FILE_CALLS& CouncilFileCalls();
