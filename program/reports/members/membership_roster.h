// What the society rosters (O/A Membership, Mic-O-Say Membership) share: the
// entry's phone and e-mail lines, the counts in the report's note, and the
// dialog whose birth date boxes go with their kind of member.
#pragma once
#include <cstddef>
#include <functional>

#include "library/foundation/record_parts.h"
#include "program/reports/members/scouts_adults_dialog.h"
#include "program/reports/report_lines.h"

// The kinds of member a roster lists and whether each shows birth dates;
// each roster's choices, and its options block, start with these four.
struct ROSTER_KINDS {
  int includeScouts = 1;  // the scout and adult filters hold the selections
  int scoutBirthDate = 0;
  int includeAdults = 1;
  int adultBirthDate = 0;
};

// How many members of each kind a roster listed.
struct ROSTER_COUNTS {
  int scouts = 0;
  int adults = 0;
};

// The rosters begin, count and end alike: a report titled title whose
// entries list() prints, closed with the count note. False when the report
// did not start or listed nobody (the user was told).
bool BuildRoster(const char* title, const ROSTER_KINDS& kinds, const std::function<ROSTER_COUNTS()>& list);
// The included kinds, scouts first and a section apart, each printed by
// listKind(adults), which gives how many it listed.
ROSTER_COUNTS ListRosterKinds(const ROSTER_KINDS& kinds, bool doubleSpace,
                              const std::function<int(bool adults)>& listKind);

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
  // Ties the four kind options to the start of the roster's block of the
  // preferences (its offset there).
  template <class Options>
  void RememberKinds(size_t block) {
    Remember(block + offsetof(Options, IncludeScouts), m_includeScouts, 1, 1);
    Remember(block + offsetof(Options, ScoutBirthDate), m_scoutBirthDate, 0, 1);
    Remember(block + offsetof(Options, IncludeAdults), m_includeAdults, 1, 1);
    Remember(block + offsetof(Options, AdultBirthDate), m_adultBirthDate, 0, 1);
  }
  ROSTER_KINDS Kinds() const { return {m_includeScouts, m_scoutBirthDate, m_includeAdults, m_adultBirthDate}; }

  int m_scoutBirthDate = 0;
  int m_adultBirthDate = 0;
};
