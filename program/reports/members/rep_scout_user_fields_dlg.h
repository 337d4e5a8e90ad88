// Reports > Scout/Unit General > User Defined Fields/Remarks: for each chosen
// scout his name and household phone, his e-mail, the values of the unit's
// own fields that are ticked and his remarks, under a title the user may type.
#pragma once
#include "platform/cstring.h"
#include "program/reports/report_dialog.h"

struct SCOUT_USER_FIELDS_CHOICES {
  int text[4] = {};
  int check[4] = {};
  int remarks = 0;
  int email = 1;
  int doubleSpace = 1;
  CString title;  // blank: the unit's own title
};

bool BuildScoutUserFieldsReport(const SCOUT_USER_FIELDS_CHOICES& choices);

class CRepScoutUserFields : public CReportDialog {
 public:
  enum { IDD = 327 };
  explicit CRepScoutUserFields(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

 private:
  // The box of a field the unit labels shows the label; any other is disabled.
  void ShowField(int boxId, const CString& label, int& chosen);

  SCOUT_USER_FIELDS_CHOICES m_choices;
};
