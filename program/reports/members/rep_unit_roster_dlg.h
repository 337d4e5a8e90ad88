// "Unit Roster": the unit's scouts, a block of lines each (age or grade,
// birth date, rank, patrol, positions, phones and e-mail, optionally the
// family address with the parents and the alternate relative), listed
// alphabetically, by birthday, by patrol (leaders first and the patrol
// advisors after it on request) or by rank; then the adults on request.
#pragma once
#include "platform/cstring.h"
#include "program/reports/members/scouts_adults_dialog.h"

enum { ROSTER_ALPHABETICAL, ROSTER_BIRTHDAY, ROSTER_BY_PATROL, ROSTER_BY_RANK };
enum { ROSTER_NO_ADDRESS = -1, ROSTER_HOME, ROSTER_MAILING };

struct UNIT_ROSTER_CHOICES {
  int sort = ROSTER_ALPHABETICAL;
  int patrol = -1;  // by patrol: the patrol, -1 all
  int rank = -1;    // by rank: the rank 0-7, -1 all
  int addressAndParents = 0;
  int alternateRelative = 0;
  int address = ROSTER_NO_ADDRESS;
  int birthDate = 1;
  int schoolGrade = 0;
  int email = 1;
  int allPhones = 0;
  int leadershipFirst = 0;
  int advisors = 0;
  int includeAdults = 0;
  int website = 1;
  int separatePages = 0;
  int doubleSpace = 1;
  int portrait = 0;
};

// Lays the roster out over the scouts (and adults) the filters pass; false
// when it did not start or nothing qualified (the user was told).
bool BuildUnitRosterReport(const UNIT_ROSTER_CHOICES& choices);

// The closing note: the members written and the marks the unit has.
CString RosterNote(int scouts, int adults, bool anyInactive, bool anyOAMember);

class CRepUnitRoster : public CScoutsAdultsDialog {
 public:
  enum { IDD = 326 };
  explicit CRepUnitRoster(CWnd* parent);
  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnIncludeClicked() override;

 private:
  void ApplySort();
  void ApplyAddress(bool clicked);
  void ApplySeparatePages();
  UNIT_ROSTER_CHOICES m_choices;
};
