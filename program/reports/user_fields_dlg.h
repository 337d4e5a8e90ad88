// The "User Defined Fields/Remarks" reports of scouts and adults: for each
// chosen member the name, a phone and the e-mail, the values of the unit's
// own fields that are ticked and the remarks, under a title the user may
// type, with a count of the members at the end.
#pragma once
#include <cstddef>
#include <cstdint>

#include "library/foundation/record_parts.h"
#include "platform/cstring.h"
#include "program/reports/report_dialog.h"

struct USER_FIELDS_CHOICES {
  int text[4] = {};
  int check[4] = {};
  int remarks = 0;
  int email = 1;
  int doubleSpace = 1;
  CString title;  // blank: the unit's own title
};

// One member as the report prints him.
struct USER_FIELDS_MEMBER {
  CString name, phone, email1, email2, remarks;
  const OTHER_FIELDS* fields = nullptr;
};

// What differs between the member kinds.
struct USER_FIELDS_KIND {
  REPORT_MEMBERS members;
  const OTHER_FIELD_LABELS* labels;
  const char* titleWords;  // after the unit kind and number
  const char* countWord;   // of the count note
  int32_t codes[4];        // name, phone kind, phone number, e-mail
  int remarksLines;        // room for the remarks
  bool remarksShareRoom;   // that room holds the lines before them too
  // The index walk: members listed, the slot at a 1-based position, the selection.
  int (*listed)();
  int (*slotAt)(int position);
  bool (*passes)(int slot);
  // Reads the member of the slot; false (a failed read) ends the report.
  bool (*read)(int slot, USER_FIELDS_MEMBER& member);
};

bool BuildUserFieldsReport(const USER_FIELDS_CHOICES& choices, const USER_FIELDS_KIND& kind);

class CUserFieldsDialog : public CReportDialog {
 public:
  bool BuildReport() override;

 protected:
  // preferences: the offset of the kind's USER_FIELDS_OPTIONS; entry: the
  // member selection chosen on opening.
  CUserFieldsDialog(int idd, CWnd* parent, const char* helpTopic, size_t preferences, const USER_FIELDS_KIND& kind,
                    int entry);
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

 private:
  // The box of a field the unit labels shows the label; any other is disabled.
  void ShowField(int boxId, const CString& label, int& chosen);

  const USER_FIELDS_KIND& m_kind;
  int m_entry;
  USER_FIELDS_CHOICES m_choices;
};
