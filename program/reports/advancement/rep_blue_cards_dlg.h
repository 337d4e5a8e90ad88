// "Merit Badge Application / Blue Cards": the user collects applications (a
// scout or a blank card, a badge, a counselor, the effective date and the
// unit) and prints them as two-sided cards on the chosen card stock.
#pragma once
#include <vector>

#include "library/foundation/date8.h"
#include "library/foundation/edit_box.h"
#include "library/foundation/static_link.h"
#include "platform/commctl.h"
#include "program/reports/advancement/blue_cards.h"
#include "program/reports/report_dialog.h"

class CRepBlueCards : public CReportDialog {
 public:
  enum { IDD = 269 };
  explicit CRepBlueCards(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  // The cards print with page settings of their own: the user's come back
  // whatever happened.
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  bool ValidateChoices() override;
  void OnMembersChanged() override;

  afx_msg void OnScoutsChanged();
  afx_msg void OnBadgeChanged();
  afx_msg void OnTeachesBadge();
  afx_msg void OnSmallCards();
  afx_msg void OnFullSizeCards();
  afx_msg void OnVScroll(UINT code, UINT position, CScrollBar* bar);
  afx_msg void OnAdd();
  afx_msg void OnAddBlankCards();
  afx_msg void OnRemove();
  DECLARE_MESSAGE_MAP()

 private:
  void FillCounselors();
  void ChooseCardSize(int size);
  void ShowLayout();
  void UpdateApplicationCount();
  void AddApplications();
  std::vector<BLUE_CARD> Applications() const;

  BLUE_CARD_LAYOUT m_layout;
  int m_size = 1;  // 0 small (Avery 5390), 1 full size
  CString m_date;
  CString m_unitNumber;
  CDate8 m_dateEdit;
  CEditBox m_lengthBoxes[4];
  CEditBox m_spacingBox;
  CEditBox m_fontBox;
  CStaticLink m_stockLink;
  CToolTipCtrl m_toolTip;
};
