// "Medical/Special Needs": the medical information and special needs of the
// chosen scouts and adults, the sheet a leader takes on an outing.
// "Physical Exam Status": the members' class 1, 2 and 3 physicals, with the
// dates outdated on a chosen status date flagged.
#pragma once
#include "library/foundation/date8.h"
#include "platform/cstring.h"
#include "program/reports/members/scouts_adults_dialog.h"

struct MEDICAL_CHOICES {
  int includeScouts = 1;
  int includeAdults = 1;
  int medicalInformation = 1;
  int medications = 1;
  int allergies = 1;
  int otherMedical = 1;
  int specialNeeds = 1;
  int doubleSpace = 1;
};

struct PHYSICAL_EXAM_CHOICES {
  int includeScouts = 1;
  int includeAdults = 1;
  int doubleSpace = 1;
  CString statusDate;  // yyyymmdd
};

// Both lay the report out over the members the scout and adult filters
// pass; false when it did not start or nothing qualified (the user was told).
bool BuildMedicalSpecialNeedsReport(const MEDICAL_CHOICES& choices);
bool BuildPhysicalExamStatusReport(const PHYSICAL_EXAM_CHOICES& choices);

// An exam's class (0-2 for class 1-3) as the report shows it on the status
// date: the date ("__/__/__" when empty) with "*" when outdated, or "N/A"
// for class 2 from age 40.
CString PhysicalExamText(int examClass, const CString& examDate, const CString& statusDate, int age);

class CRepMedicalSpecialNeeds : public CScoutsAdultsDialog {
 public:
  enum { IDD = 321 };
  explicit CRepMedicalSpecialNeeds(CWnd* parent);
  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  bool ValidateChoices() override;
  afx_msg void OnMedicalInformation();
  DECLARE_MESSAGE_MAP()

 private:
  void ApplyMedicalInformation();
  MEDICAL_CHOICES m_choices;
};

class CRepPhysicalExamStatus : public CScoutsAdultsDialog {
 public:
  enum { IDD = 325 };
  explicit CRepPhysicalExamStatus(CWnd* parent);
  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  bool ValidateChoices() override;

 private:
  PHYSICAL_EXAM_CHOICES m_choices;
  CDate8 m_statusEdit;
};
