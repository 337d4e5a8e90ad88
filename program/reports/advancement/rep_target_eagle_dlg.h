// "Target Eagle": each scout on the way from First Class to Eagle against the
// requirements and merit badge places of Star, Life and Eagle, with the
// Eagle-required badges marked and the months left until he turns 18.
#pragma once
#include "platform/cstring.h"
#include "program/reports/advancement/report_matrix.h"
#include "program/reports/report_dialog.h"

struct TARGET_EAGLE_CHOICES {
  int belowFirstClass = 0;  // also scouts below First Class, and Eagles
  int legend = 1;
  int portraitOnly = 0;
  MATRIX_HEADS heads = HEADS_VERTICAL;
};

// Lays the report out; false when it did not start.
bool BuildTargetEagle(const TARGET_EAGLE_CHOICES& choices);

// The cell of a badge placed in a place of rank (5 Star, 6 Life, 7 Eagle) of
// the scout held in Advancement: "~" for Safety or Sports under the early
// rules, "*" for an Eagle-required badge, the second badge of an either/or
// group "+" (Star, Life) or "X" (Eagle), any other badge "X". The flags say
// whether the emergency (Emergency Preparedness, Lifesaving) and the
// swimming (Swimming, Cycling, Hiking) groups were marked on his row already.
const char* TargetEagleBadgeMark(int rank, int badge, bool& emergencyMarked, bool& swimmingMarked);

class CRepTargetEagle : public CReportDialog {
 public:
  enum { IDD = 287 };
  explicit CRepTargetEagle(CWnd* parent);

  bool BuildReport() override { return BuildTargetEagleReport(); }
  bool BuildTargetEagleReport();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

 private:
  int m_belowFirstClass = 0;
  int m_legend = 1;
  int m_portraitOnly = 0;
  int m_heads = HEADS_VERTICAL;
};
