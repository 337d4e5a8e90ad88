// "Scout Mailing Labels": a label or envelope for each chosen scout's
// household in one of six name styles, optionally by patrol, with the
// alternate relatives and the chosen adults.
#pragma once
#include "program/reports/general/label_dialog.h"

class CRepScoutLabels : public CLabelDialog {
 public:
  enum { IDD = 302 };
  explicit CRepScoutLabels(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnIncludeAdults();
  afx_msg void OnAdultSelection();
  DECLARE_MESSAGE_MAP()

 private:
  void ApplyAdultChoice();
  // One pass over the sorted scouts: those of the patrol, or all at -1.
  void LabelScouts(int patrol);
  void LabelScout(int slot);
  void LabelAlternate(int slot);
  void LabelAdults();
  // The name lines of a style for the scout (the alternate relative's own
  // for the styles that name the addressee).
  void AddScoutNames(CAddressLines& lines, int slot) const;

  int m_alternates = 0;
  int m_includeAdults = 0;
  int m_nameStyle = 0;
  int m_household = 0;
  int m_address = 0;  // 0 home, 1 mailing
  int m_sortByPatrol = 0;
  int m_includeScouts = 1;
};
