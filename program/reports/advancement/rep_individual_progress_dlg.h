// "Individual Progress": each chosen scout on pages of his own with the
// requirements of his next rank he has completed beside those that remain,
// the Eagle-required badges he may still choose, and optionally his
// advancement summary, remarks and partial merit badges.
#pragma once
#include <vector>

#include "platform/cstring.h"
#include "program/reports/advancement/individual_report_dialog.h"

struct INDIVIDUAL_PROGRESS_CHOICES {
  int advancementSummary = 1;
  int remarks = 1;
  int partialBadges = 1;
  int progressDates = 1;
  int requirementsRemaining = 0;
  int partialRemarks = 0;
};

// Lays the report out, marking each scout printed; false when it did not
// start or no scout qualified (the user was told).
bool BuildIndividualProgressReport(const INDIVIDUAL_PROGRESS_CHOICES& choices, const SCOUT_PASSES& passes,
                                   std::vector<char>& printed);

// "Next Rank: %s", with the months left to his 18th birthday once they are
// 24 or fewer (0 when he is 18 already).
CString NextRankSubtitle(const CString& rankName, const CString& birthDate);

class CRepIndividualProgress : public CIndividualReportDialog {
 public:
  enum { IDD = 283 };
  explicit CRepIndividualProgress(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  bool BuildIndividualReport(const SCOUT_PASSES& passes, std::vector<char>& printed) override;

 private:
  int m_summary = 0;
  int m_remarks = 0;
};
