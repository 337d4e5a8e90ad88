/*
 * Turns form entries into stored e-mail fields and checks telephone rows, working on the arguments
 * alone and keeping no state between calls.
 */
#include "program/adults/contact_fields.h"

#include "library/foundation/edit_box.h"
#include "library/foundation/messages.h"
#include "library/foundation/string_utils.h"
#include "program/shared/feature_notes.h"
#include "program/records/record_text.h"

void StoreEmailPair(CString email1, CString email2, int reports1, int reports2, char (&stored1)[60],
                    char (&stored2)[60], int32_t& storedReports1, int32_t& storedReports2) {
  email1 = RemoveChars(email1, " ", " ");
  email2 = RemoveChars(email2, " ", " ");
  // A flag without an address is dropped before the move below, so it cannot pass to the other
  // address.
  reports1 = reports1 && !email1.IsEmpty();
  reports2 = reports2 && !email2.IsEmpty();
  if (email1.IsEmpty()) {
    email1 = email2;
    reports1 = reports2;
    email2.Empty();
    reports2 = 0;
  }
  // Comes after the move, so a lone second address without a flag is stored first with flag 1. Two
  // unflagged addresses get 1 and 0.
  if (!email1.IsEmpty() && !reports1 && !reports2) reports1 = 1;
  CopyText(stored1, email1);
  CopyText(stored2, email2);
  storedReports1 = reports1;
  storedReports2 = reports2;
}

bool PhonesValid(CWnd& dialog, const UINT (&typeIds)[4], CString (&area)[4], CString (&phone)[4],
                 CString (&extension)[4]) {
  // Stops at the first bad row, so the note appears once.
  for (int row = 0; row < 4; ++row) {
    CWnd* label = dialog.GetDlgItem(typeIds[row]);
    const bool bad =
        row == 0 ? BadPhoneNumber(*static_cast<CStatic*>(label), area[row], phone[row], extension[row], true)
                 : BadPhoneNumber(*static_cast<CComboBox*>(label), area[row], phone[row], extension[row], true);
    if (bad) {
      ShowFeatureNote(NOTE_US_PHONE_FORMAT, false);
      return false;
    }
  }
  return true;
}
