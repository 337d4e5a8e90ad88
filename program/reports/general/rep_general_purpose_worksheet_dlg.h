// "General Purpose Worksheet": a grid of the chosen adults, the name and 5
// or 10 columns the user heads and optionally fills from the records, blank
// cells as underscores to fill in by hand; one column may stretch to the
// end of the line as a writing rule. Layouts are kept as ".gpa" files.
#pragma once
#include <cstdint>

#include "library/foundation/record_parts.h"
#include "program/reports/report_dialog.h"

constexpr int WORKSHEET_COLUMNS = 10;
constexpr const char* kWorksheetExtension = "gpa";
// The database items every column offers; the last makes the column the
// rest-of-line column.
enum { WORKSHEET_ITEMS = 15, WORKSHEET_REST_OF_LINE = 14 };
extern const char* const kWorksheetItems[WORKSHEET_ITEMS];

// The ".gpa" record: strings zero-terminated, integers little-endian.
struct WORKSHEET_LAYOUT {
  char Title[50];
  char Heading[WORKSHEET_COLUMNS][12];
  char Padding170[2];
  int32_t IncludeHomePhone;
  int32_t IncludeCellPhone;
  int32_t IncludeEmail;
  int32_t DoubleSpace;
  int32_t Columns;  // 0 five, 1 ten, -1 none (a rest-of-line column)
  int32_t GroupPerPage;  // the scouts' worksheet only, zero otherwise
  int32_t Sort;
  char Item[WORKSHEET_COLUMNS][30];  // as the item combo shows it
  char Reserved500[80];
};
static_assert(sizeof(WORKSHEET_LAYOUT) == 580);
static_assert(offsetof(WORKSHEET_LAYOUT, Heading) == 50 && offsetof(WORKSHEET_LAYOUT, IncludeHomePhone) == 172 &&
              offsetof(WORKSHEET_LAYOUT, Columns) == 188 && offsetof(WORKSHEET_LAYOUT, Sort) == 196 &&
              offsetof(WORKSHEET_LAYOUT, Item) == 200);

struct WORKSHEET_CHOICES {
  CString title;
  CString headings[WORKSHEET_COLUMNS];
  int items[WORKSHEET_COLUMNS] = {};
  int restOfLine = -1;  // the 0-based rest-of-line column, -1 none
  int columns = 0;      // 0 five, 1 ten, -1 none
  int includeHomePhone = 0;
  int includeCellPhone = 0;
  int includeEmail = 0;
  int doubleSpace = 0;
  int alwaysPortrait = 0;
  int groupPerPage = 0;  // the scouts' worksheet only
  int sort = 0;
};

// The headings trimmed, those listed (a blank heading as underscores) into
// shown; the number of columns, 5 or 10.
int WorksheetHeadings(WORKSHEET_CHOICES& choices, CString (&shown)[WORKSHEET_COLUMNS]);
// The column heading line: the first column's heading, then the shown ones.
void SetWorksheetHeads(const WORKSHEET_CHOICES& choices, const char* first, const CString* shown, int columns);
// One member's lines: name and cells (empty ones as underscores), then the
// home and cell phones and the e-mail addresses the choices ask for.
struct WORKSHEET_MEMBER {
  CString name;
  CString cells[WORKSHEET_COLUMNS];
  PHONE_NUMBER homePhone{};
  PHONE_NUMBER cellPhone{};  // Type 0 when he has none
  CString email[2];
};
void AddWorksheetLines(const WORKSHEET_CHOICES& choices, const WORKSHEET_MEMBER& member, int columns);

// Lays the worksheet out for the adults of the adult filter; the headings
// come back trimmed. False when it did not start or nothing qualified.
bool BuildAdultWorksheet(WORKSHEET_CHOICES& choices);

class CRepGeneralPurposeWorksheet : public CReportDialog {
 public:
  enum { IDD = 266 };
  explicit CRepGeneralPurposeWorksheet(CWnd* parent);

  bool BuildReport() override;

 protected:
  // A worksheet of its own template, help topic, file kind and items.
  CRepGeneralPurposeWorksheet(CWnd* parent, UINT templateId, const char* topic, const char* extension,
                              const char* const* items, int itemCount);
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  afx_msg void OnWorksheetChosen();
  afx_msg void OnSave();
  afx_msg void OnDelete();
  DECLARE_MESSAGE_MAP()

 protected:
  // The layout " New Worksheet" starts from.
  virtual WORKSHEET_LAYOUT NewLayout() const;
  virtual void ApplyLayout(const WORKSHEET_LAYOUT& layout);
  virtual WORKSHEET_LAYOUT CurrentLayout();
  CComboBox& ItemCombo(int column);
  CString SelectedWorksheet() const;
  void FillWorksheets(const CString& select);
  void OnItemChosen(int column);
  void OnHeadingLeft(int column);
  void FindRestOfLine();
  void ApplyLayoutRules();

  WORKSHEET_CHOICES m_choices;
  const char* m_extension;
  const char* const* m_items;
  int m_itemCount;
};
