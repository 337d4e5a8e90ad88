// "Court of Honor/4403": the choices of the Court of Honor report, its
// awards summary and Unit Advancement Report, the unit's number and the
// period; OK builds and shows the report and keeps the awards it recorded.
#pragma once
#include "library/foundation/date8.h"
#include "library/foundation/static_link.h"
#include "program/reports/advancement/court_of_honor_report.h"
#include "program/reports/members/scouts_adults_dialog.h"

class CRepCourtOfHonor : public CScoutsAdultsDialog {
 public:
  enum { IDD = 271 };
  explicit CRepCourtOfHonor(CWnd* parent);

  bool BuildReport() override;
  // The awards of the last build, for the award cards and card labels.
  const COH_TABLES& Awards() const { return m_awards; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  afx_msg void OnCourtOfHonor();
  afx_msg void OnSummary();
  afx_msg void OnAdvancementReport();
  afx_msg void OnMeritBadges();
  afx_msg void OnCardLabels();
  afx_msg void OnAwardCards();
  afx_msg void OnCardSettings();
  afx_msg void OnIncludeModeClicked(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  void RestoreOptions();
  void SaveCourtOfHonorOptions() const;
  // Reads the controls, applies one enabling rule and shows the result.
  void ApplyCourtOfHonor();
  void ApplySummary();
  void ApplyAdvancementReport();
  void ApplyMeritBadges();
  void ApplyCards();
  void ApplyIncludeMode();
  void Enable(int id, bool on);
  CString DayAfterLastRun();
  // The checks of OK; false after telling the user.
  bool ChoicesValid();
  COH_CHOICES Choices() const;
  // After the report: the labels for the official cards, or the printed cards.
  void PrintCardLabels();
  void PrintAwardCards();
  // Asks, and sets the Reported and Presented flags of the listed awards.
  void UpdateFlags();

  int m_court = 1, m_oa = 0, m_special = 0, m_training = 0, m_stars = 0, m_export = 0, m_sort = -1;
  int m_summary = 1, m_itemNumbers = 0;
  int m_report4403 = 1, m_option4403 = -1, m_threeCopies = 0, m_doubleSpace = 0, m_labels = 0, m_cards = 0,
      m_worksheet = 0;
  int m_meritBadges = 0, m_rankBadges = 0, m_includeMode = 0;
  CString m_unitNumber, m_start, m_end, m_boardOfReview, m_awardsNeeded;
  CDate8 m_startEdit, m_endEdit, m_boardEdit, m_neededEdit;
  CStaticLink m_cardPaperLink;
  bool m_initializing = true;
  COH_TABLES m_awards;
};
