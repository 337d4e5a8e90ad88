// "Adult Leaders Having/Needing Awards/Training": the chosen adults who have,
// or still need, one special award or one training course. After a report of
// adults needing a course the dialog can contact exactly those adults by
// e-mail or mailing labels.
#pragma once
#include "program/records/member_indexes.h"
#include "program/reports/report_dialog.h"

enum ADULT_AWARDS_TYPE { ADULT_HAVING_AWARD, ADULT_HAVING_COURSE, ADULT_NEEDING_AWARD, ADULT_NEEDING_COURSE };
enum { CREDITED_AFTER, CREDITED_ON };

struct ADULT_AWARDS_CHOICES {
  int type = ADULT_HAVING_AWARD;
  CString item;         // an award name, or a course code or list text
  int dateRule = -1;    // having a course: CREDITED_AFTER or CREDITED_ON
  CString credited;     // stored date; empty admits every completion after
  bool retraining = false;
  CString cutOff;       // needing a course: completions before it need retraining
  int doubleSpace = 0;
};

// Lays the report out for the adults of the adult filter; a needing report
// flags in listed each adult it lists. False when it did not start or
// nothing qualified.
bool BuildAdultAwardsTraining(const ADULT_AWARDS_CHOICES& choices, unsigned char (&listed)[ADULT_SLOTS]);

class CRepAdultAwardsTraining : public CReportDialog {
 public:
  enum { IDD = 262 };
  explicit CRepAdultAwardsTraining(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool CheckSelection() override;
  bool ValidateChoices() override;
  void KeepChoices() override { m_shown = true; }

  afx_msg void OnTypeChosen();
  afx_msg void OnSortByCode();
  afx_msg void OnItemChosen();
  afx_msg void OnOtherTyped();
  afx_msg void OnRetraining();
  afx_msg void OnContact();
  DECLARE_MESSAGE_MAP()

 private:
  static bool IsCourse(int type) { return type == ADULT_HAVING_COURSE || type == ADULT_NEEDING_COURSE; }
  CListBox& ItemList();
  CString ItemText();
  void FillItems();
  void SetDefaultCutOff();
  void ApplyEnableRules();
  void Contact();

  ADULT_AWARDS_CHOICES m_choices;
  int m_retraining = 0;
  int m_contact = 0;
  int m_contactBy = -1;  // 0 e-mail, 1 mailing labels
  CString m_other;
  CString m_otherShown;  // the edit's text as last seen
  bool m_shown = false;
  unsigned char m_listed[ADULT_SLOTS] = {};
};
