// "Email List": the e-mail addresses of the chosen scouts' households (the
// scout's own, optionally his parents' and alternate relative's) and of the
// chosen adults.
#pragma once
#include "program/reports/members/scouts_adults_dialog.h"

struct EMAIL_LIST_CHOICES {
  int scouts = 1;
  int parents = 1;
  int alternateRelative = 0;
  int adults = 1;
  int noEmailHouseholds = 0;
  int doubleSpace = 1;
};

// Lays the list out over the scouts and adults the filters pass; false when
// it did not start or nothing qualified (the user was told).
bool BuildEmailListReport(const EMAIL_LIST_CHOICES& choices);

class CRepEmailList : public CScoutsAdultsDialog {
 public:
  enum { IDD = 317 };
  explicit CRepEmailList(CWnd* parent);
  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  bool ValidateChoices() override;
  void OnIncludeClicked() override;

 private:
  void ApplyRelatives();
  EMAIL_LIST_CHOICES m_choices;
};
