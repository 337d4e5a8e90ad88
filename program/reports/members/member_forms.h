// What the personal data forms of counselors and contacts share: the lines
// of address, phones (with fill-in lines) and e-mail, and the addressees of
// each member's pages.
#pragma once
#include <cstdint>

#include "library/foundation/record_parts.h"
#include "platform/cstring.h"
#include "program/reports/report_lines.h"

struct FORM_CONTACT {
  const ADDRESS& address;
  const PHONE_NUMBER* phones;  // four
  CString emails[2];           // as they print
  bool secondEmail;            // the stored second address is not empty
};

// "Address:" and two more lines beside the phones, then "Email:" beside the
// fourth phone and the second address when there is one; tail ends the last
// of them. The text columns are width characters wide.
void AddFormContactLines(CReportBlock& block, const FORM_CONTACT& contact, int width, const char* tail);

// The member's pages from here go to his addresses that take reports.
void AddressMemberPages(const CString& name, const char* email1, const char* email2, int32_t reports1,
                        int32_t reports2);
