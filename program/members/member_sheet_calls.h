// The scout, adult, counselor and contact sheets open one another, and
// database administration deletes their members; all of them sit side by
// side a floor above this one, so the main window hands each sheet what it
// opens of the others (ConnectProgramParts).
#pragma once

struct MEMBER_SHEET_CALLS {
  // The adult, contact (LINK_POC) or counselor (LINK_MBC) record numbered
  // link in its own editor, as reached from a scout's relative; the flags say
  // from which records the scout sheet itself was opened.
  void (*openLinkedMember)(int kind, int link, bool fromAdult, bool fromPOC, bool fromMBC) = nullptr;
  // The scout sheet of the family that holds the relative (family record x
  // 10 + relative), on that relative's page, with the flags of the records
  // it was opened from.
  void (*openRelative)(int relativeLink, bool fromAdult, bool fromPOC, bool fromMBC) = nullptr;
  // The leadership positions of the adult at the adult index's current
  // position (selection: the sheet's member selection code).
  void (*openAdultLeadership)(int selection) = nullptr;
  // Delete or archive the member at its index's current position after
  // asking; true when it was removed.
  bool (*deleteCurrentScout)() = nullptr;
  bool (*deleteAdult)() = nullptr;
  bool (*deleteMBC)() = nullptr;
  bool (*deletePOC)() = nullptr;
};
MEMBER_SHEET_CALLS& MemberSheetCalls();
