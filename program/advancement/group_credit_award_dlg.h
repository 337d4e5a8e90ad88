// The group credit of one older-youth award (a Sea Scout rank, a Varsity or
// a Venturing award): chosen requirements dated for many scouts of the
// program who have not completed the award. A real date already there is
// kept; the award's completion stays only when its requirements support it.
#pragma once
#include <cstdint>
#include <vector>

#include "program/advancement/group_credit_base.h"

// Where a program's awards live: the definitions' award names and ranges
// (award numbers from 1), the requirement texts, the scout index's program
// flag and the scout's award record.
struct GROUP_AWARD_PROGRAM {
  int awards;
  const char (*names)[20];
  const int32_t* first;
  const int32_t* last;
  const char (*titles)[40];
  const int32_t* member;  // the scout index's program flag, by slot
  bool (*read)(int slot);
  bool (*write)(int slot);
  char (*dates)[9];  // the record's requirement dates, by requirement number
};

class CGroupCreditAwardDlg : public CGroupCreditBase {
 protected:
  CGroupCreditAwardDlg(UINT idd, const GROUP_AWARD_PROGRAM& program, CWnd* parent);

  BOOL OnInitDialog() override;
  void OnOK() override;
  bool ListsMember(int slot) override;

  // The requirement numbers the award lists, first to last.
  virtual std::vector<int> Rows(int award) const;
  // The requirement that completes the award.
  virtual int Completion(int award) const;
  // Whether the record's requirements support the completion date stored in
  // it; asks nothing. By default every other requirement of the award must
  // be dated (or a special word) and none later.
  virtual bool CompletionHolds(int award) const;

  afx_msg void OnAwardChange();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

  const GROUP_AWARD_PROGRAM& m_Program;

 private:
  CListBox& Requirements();
  int ChosenAward();
  void FillRequirements();
  // Credits the chosen requirements to the scout in the award record.
  void CreditScout(int award, const std::vector<int>& chosen, const CString& date, bool& duplicate, bool& error,
                   bool& changed) const;
};
