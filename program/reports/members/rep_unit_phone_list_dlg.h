// "Unit Phone List": the unit leader under the title, then a block per
// scout (address, household and own phones, e-mail, parents; on request
// the parents' phones and e-mail and the alternate relative) and, on
// request, the adults with their phones, address and positions.
#pragma once
#include "program/reports/members/scouts_adults_dialog.h"

enum { PHONE_LIST_HOME, PHONE_LIST_MAILING };

struct UNIT_PHONE_LIST_CHOICES {
  int address = PHONE_LIST_HOME;
  int parentPhones = 0;
  int parentEmail = 1;
  int alternateRelative = 0;
  int includeAdults = 0;
  int website = 1;
  int doubleSpace = 1;
  int portrait = 0;
};

// Lays the list out over the scouts (and adults) the filters pass; false
// when it did not start or nothing qualified (the user was told).
bool BuildUnitPhoneListReport(const UNIT_PHONE_LIST_CHOICES& choices);

class CRepUnitPhoneList : public CScoutsAdultsDialog {
 public:
  enum { IDD = 323 };
  explicit CRepUnitPhoneList(CWnd* parent);
  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

 private:
  UNIT_PHONE_LIST_CHOICES m_choices;
};
