// The dialogs of Reports > Merit Badge Counselors: the three contact lists
// (Cross Reference, Grouped By Badge, Specific Merit Badge), the Detailed
// Listing, the personal data forms and the training status.
#pragma once
#include <cstddef>

#include "program/reports/members/counselor_details.h"
#include "program/reports/members/counselor_lists.h"
#include "program/reports/report_dialog.h"

// A contact list: the counselor combo and the four options remembered in
// the block at optionsOffset of the preferences.
class CCounselorListDialog : public CReportDialog {
 public:
  CCounselorListDialog(UINT templateId, CWnd* parent, const char* helpTopic, size_t optionsOffset, int comboEntry);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  COUNSELOR_LIST_CHOICES m_choices;

 private:
  int m_comboEntry;
};

class CRepCounselorsCrossReference : public CCounselorListDialog {
 public:
  enum { IDD = 303 };
  explicit CRepCounselorsCrossReference(CWnd* parent);
  bool BuildReport() override { return BuildCounselorCrossReferenceReport(m_choices); }
};

class CRepCounselorsGroupedByBadge : public CCounselorListDialog {
 public:
  enum { IDD = 305 };
  explicit CRepCounselorsGroupedByBadge(CWnd* parent);
  bool BuildReport() override { return BuildCounselorsByBadgeReport(m_choices); }
};

class CRepCounselorForBadge : public CCounselorListDialog {
 public:
  enum { IDD = 307 };
  explicit CRepCounselorForBadge(CWnd* parent);
  bool BuildReport() override;

 protected:
  BOOL OnInitDialog() override;
};

class CRepCounselorsDetailedListing : public CReportDialog {
 public:
  enum { IDD = 304 };
  explicit CRepCounselorsDetailedListing(CWnd* parent);
  bool BuildReport() override { return BuildCounselorDetailedListingReport(m_choices); }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

 private:
  COUNSELOR_DETAIL_CHOICES m_choices;
};

class CRepMBCPersonalData : public CReportDialog {
 public:
  enum { IDD = 306 };
  explicit CRepMBCPersonalData(CWnd* parent);
  bool BuildReport() override { return BuildMBCPersonalDataReport(ChosenMembers()); }

 protected:
  BOOL OnInitDialog() override;
};

class CRepCounselorTrainingStatus : public CReportDialog {
 public:
  enum { IDD = 3385 };
  explicit CRepCounselorTrainingStatus(CWnd* parent);
  bool BuildReport() override { return BuildCounselorTrainingReport(m_choices); }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  bool ValidateChoices() override;
  afx_msg void UpdateRetrainingCutoff();
  DECLARE_MESSAGE_MAP()

 private:
  COUNSELOR_TRAINING_CHOICES m_choices;
  CDate8 m_cutoffEdit;
};
