/*
 * Lays out the contact part of a personal data form and sets the recipients of a member's pages,
 * both through fixed 60-character buffers.
 */
#include "program/reports/members/member_forms.h"

#include <cstring>

#include "library/foundation/record_formatters.h"
#include "program/records/preferences.h"
#include "program/reports/report_start.h"

void AddFormContactLines(CReportBlock& block, const FORM_CONTACT& contact, int width, const char* tail) {
  // Both arrays have more rows than are printed: address rows 0 to 2 and phone rows 0 to 3 are
  // used below.
  char address[5][60], phones[6][60];
  PackAddress(1, address, contact.address, "", "");
  PackPhone(1, phones, contact.phones, 4, Preferences.HiddenFields.HidePhones, true, "", "");
  CString line;
  line.Format("Address:\t%s\t%s", address[0], phones[0]);
  block.Add(line, {1010, width, 1012, 20});
  for (int k = 1; k <= 2; ++k) {
    line.Format("\t%s\t%s", address[k], phones[k]);
    block.Add(line, {10, width, 1012, 20});
  }
  line.Format("Email:\t%s\t%s%s", contact.emails[0].GetString(), phones[3], contact.secondEmail ? "" : tail);
  block.Add(line, {1010, width, 1012, 20});
  if (contact.secondEmail) block.Add("\t" + contact.emails[1] + tail, {1010, width, 1012, 20});
}

void AddressMemberPages(const CString& name, const char* email1, const char* email2, int32_t reports1,
                        int32_t reports2) {
  char addresses[2][60];
  // Sixty bytes are copied whatever the length of the text, so email1 and email2 must point to
  // fields of at least that size, not to short strings.
  std::memcpy(addresses[0], email1, sizeof addresses[0]);
  std::memcpy(addresses[1], email2, sizeof addresses[1]);
  const int32_t send[2] = {reports1, reports2};
  SetMemberPageRecipients(name, addresses, send);
}
