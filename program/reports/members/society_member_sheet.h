// The member sheets of the unit's societies, Order of the Arrow and
// Mic-O-Say: one sheet per chosen member, scouts or adults, addressed to him
// so that the viewer can mail each member his own. Contact data and
// personal and unit data are laid out alike; what differs is data of the
// society (SOCIETY_SHEET).
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/cstring.h"
#include "program/reports/report_dialog.h"
#include "program/reports/report_lines.h"

struct SOCIETY_SHEET {
  const char* code[2];   // report codes of the scouts' and the adults' sheets
  const char* title[2];  // their titles
  const char* help[2];   // their help topics
  // Whether the member is offered in the dialog's list.
  bool (*offered)(bool adults, int slot);
  // Reads the member's society record; false when it cannot be read.
  bool (*read)(bool adults, int slot);
  // Block 1's lines above the address, with the name shown.
  void (*nameLines)(CReportBlock& block, bool adults, const CString& name);
  int32_t labelCode;     // of the address lines' labels
  int32_t addressWidth;  // of their text
  int scoutAddressLines;
  bool gradeAndCamps;  // the school grade and the summer camps in block 2
  // Blocks 3 and 4.
  void (*societyBlocks)(bool adults);
};

bool BuildSocietyMemberReport(const SOCIETY_SHEET& sheet, bool adults, const std::vector<int>& slots);

// For the society blocks: a text from a format, a stored date as shown, a
// subtitle printed once at the head of its block, three blank lines after a
// block.
template <class... Args>
CString SheetText(const char* format, Args... args) {
  CString text;
  text.Format(format, args...);
  return text;
}
CString SheetDate(const char* date);
void PrintBlockSubtitle(const char* subtitle);
// One-time column heads of a history block.
void PrintHistoryHeads(std::initializer_list<REPORT_COLUMN> columns);
void EndSheetBlock();

// The dialog: the kind of member by the radios (the menu item's at first),
// the kind's selection and the list of the society's members.
class CSocietyMemberDialog : public CReportDialog {
 public:
  // kind: 0 scouts, 1 adults.
  CSocietyMemberDialog(UINT templateId, CWnd* parent, int kind, const SOCIETY_SHEET& sheet);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnKindChanged();
  DECLARE_MESSAGE_MAP()

 private:
  int m_memberKind;  // 0 scouts, 1 adults
  const SOCIETY_SHEET& m_sheet;
};
