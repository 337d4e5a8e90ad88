// The member dialogs that the adult dialogs open.
#include "program/adults/adult_services.h"

#include "program/adults/adult_main.h"
#include "program/adults/mbc_data_dlg.h"
#include "program/adults/poc_data_dlg.h"
#include "program/advancement/society_commands.h"
#include "program/members/member_links.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"

void RunAdultAwardsTraining(int mode, int selection) {
  CAwardsTrainingDlg dialog(mode, selection, nullptr);
  dialog.DoModal();
}

void RunAdultOrderOfArrow(int selection) { RunOrderOfArrow(SOCIETY_ADULT, selection); }

void RunAdultMicOSay(int selection) { RunMicOSay(SOCIETY_ADULT, selection); }

// Edits whatever record POCIndex.Current points at, so the caller sets that position first, as
// OpenLinkedMember does.
void RunContactRecord(bool fromAdult, bool fromScout, bool fromMBC) {
  CPOCDataDlg dialog(POC_EDIT, SELECT_ALL, fromAdult, fromScout, fromMBC, nullptr);
  dialog.DoModal();
}

// Moves the index of the linked kind to the record and then runs its editor modally; the position
// is not put back afterwards. The literal true in each call is the flag for having come from a
// scout.
void OpenLinkedMember(int kind, int link, bool fromAdult, bool fromPOC, bool fromMBC) {
  switch (kind) {
    case LINK_ADULT: {
      // GetIndex answers 0 when there is no position to open; returning before the assignment
      // leaves the index's current position untouched.
      const int position = AdultIndex.GetIndex(link);
      if (position == 0) return;
      AdultIndex.Current = position;
      CAdultMain sheet(ADULT_EDIT, -1, fromPOC, true, fromMBC, nullptr, 0);
      sheet.DoModal();
      break;
    }
    case LINK_POC:
      POCIndex.Current = POCIndex.GetIndex(link);
      RunContactRecord(fromAdult, true, fromMBC);
      break;
    case LINK_MBC: {
      const int position = MBCIndex.GetIndex(link);
      if (position == 0) return;
      MBCIndex.Current = position;
      CMBCDataDlg dlg(MBC_EDIT, -1, fromAdult, true, fromPOC, nullptr);
      dlg.DoModal();
      break;
    }
  }
}
