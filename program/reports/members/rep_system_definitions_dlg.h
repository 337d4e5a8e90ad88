// The definition lists the user keeps, printed for checking: Reports > Other >
// Adult System Definitions and Scout System Definitions (special awards,
// training courses, leadership positions), Merit Badge ID List and MB Book
// Worksheet.
#pragma once
#include "program/reports/report_dialog.h"

struct SYSTEM_DEFINITION_CHOICES {
  int awards = 1;
  int training = 1;
  int positions = 1;
};

bool BuildAdultSystemDefinitionsReport(const SYSTEM_DEFINITION_CHOICES& choices);
bool BuildScoutSystemDefinitionsReport(const SYSTEM_DEFINITION_CHOICES& choices);
// Every badge by its number; every badge name with room to count its books.
bool BuildBadgeIDListReport();
bool BuildBookInventoryReport();

// The three boxes, all on whenever the dialog opens.
class CRepSystemDefinitions : public CReportDialog {
 public:
  CRepSystemDefinitions(UINT templateId, CWnd* parent, bool (*build)(const SYSTEM_DEFINITION_CHOICES&));

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  bool ValidateChoices() override;

 private:
  bool (*m_build)(const SYSTEM_DEFINITION_CHOICES&);
  SYSTEM_DEFINITION_CHOICES m_choices;
};

class CRepAdultSystemDefinitions : public CRepSystemDefinitions {
 public:
  enum { IDD = 311 };
  explicit CRepAdultSystemDefinitions(CWnd* parent)
      : CRepSystemDefinitions(IDD, parent, BuildAdultSystemDefinitionsReport) {}
};

class CRepScoutSystemDefinitions : public CRepSystemDefinitions {
 public:
  enum { IDD = 312 };
  explicit CRepScoutSystemDefinitions(CWnd* parent)
      : CRepSystemDefinitions(IDD, parent, BuildScoutSystemDefinitionsReport) {}
};
