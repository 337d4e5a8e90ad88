// The Denali Award: completed only on or after the Varsity Letter, with its
// five activities each in another field of emphasis. A change of a field of
// emphasis alone is no change to save.
#pragma once
#include "program/advancement/varsity_award_dlg.h"

class CDenaliAwardDlg : public CVarsityAwardDlg {
 public:
  enum { IDD = 351 };
  static constexpr int kActivities = 5;
  explicit CDenaliAwardDlg(CWnd* parent = nullptr);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  bool CheckCompletion() override;

 private:
  bool CompletedAfterLetter();
  bool EmphasisDistinct() const;

  int m_Emphasis[kActivities] = {-1, -1, -1, -1, -1};
};
