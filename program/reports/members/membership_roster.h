// What the society rosters (O/A Membership, Mic-O-Say Membership) share: the
// entry's phone and e-mail lines, the counts in the report's note, and the
// dialog whose birth date boxes go with their kind of member.
#pragma once
#include "library/foundation/record_parts.h"
#include "program/reports/members/scouts_adults_dialog.h"
#include "program/reports/report_lines.h"

// A phone as its short label and number, one step in (codes 2, 3, width).
void AddRosterPhone(CReportBlock& entry, const PHONE_NUMBER& phone, int width = 15);
// The filled-in phones among count, one line each.
void AddFilledPhones(CReportBlock& entry, const PHONE_NUMBER* phones, int count);
// A line for each of the two e-mail fields filled in, shown as the getter
// gives it (stars when hidden).
void AddEmails(CReportBlock& entry, const char* first, const char* second, CString (*shown)(int which));
// Sections two blank lines apart, whether entries are double spaced or not.
void EndRosterSection(bool doubleSpace);
// "( 1 Scout  3 Adults )", or the one kind included.
void SetMembershipNote(bool scoutsIncluded, bool adultsIncluded, int scouts, int adults);

// A kind left out takes no birth dates: its box is cleared and disabled.
class CRosterDialog : public CScoutsAdultsDialog {
 protected:
  CRosterDialog(UINT templateId, CWnd* parent, const char* helpTopic);
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnIncludeClicked() override;

  int m_scoutBirthDate = 0;
  int m_adultBirthDate = 0;
};
