// "Adult Training Matrix": the chosen adults against up to 60 chosen training
// courses, "X" for a completion and "#" for one that has expired, with the
// home phone and e-mail rows under each name when asked.
#pragma once
#include <cstdint>
#include <vector>

#include "program/reports/advancement/report_matrix.h"
#include "program/reports/report_dialog.h"

constexpr int MATRIX_MOST_COURSES = 60;
constexpr int MATRIX_COURSE_FLAGS = 300;

struct ADULT_TRAINING_MATRIX_CHOICES {
  std::vector<CString> heads;  // the columns in order
  std::vector<CString> codes;  // the course code of each column
  int includePhone = 0;
  int includeEmail = 0;
  int portraitOnly = 0;
  MATRIX_HEADS direction = HEADS_VERTICAL;
};

// Lays the report out for the adults of the adult filter; false when it did
// not start or nothing qualified (the user was told).
bool BuildAdultTrainingMatrix(const ADULT_TRAINING_MATRIX_CHOICES& choices);

class CRepAdultTrainingMatrix : public CReportDialog {
 public:
  enum { IDD = 261 };
  explicit CRepAdultTrainingMatrix(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  bool ValidateChoices() override;

  afx_msg void OnSortByCode();
  DECLARE_MESSAGE_MAP()

 private:
  CListBox& CourseList();
  void FillCourses();

  int m_codeOnly = 0;
  int m_includePhone = 0;
  int m_includeEmail = 0;
  int m_portraitOnly = 0;
  int m_heads = HEADS_VERTICAL;
  int m_courseFlags[MATRIX_COURSE_FLAGS] = {};
  CToolTipCtrl m_toolTip;
};
