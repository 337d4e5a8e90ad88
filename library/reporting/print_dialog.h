// The report viewer's print dialog: the system's print dialog with the
// report's page range, its Selection choice turned into the page or pages on
// screen, and two boxes of its own for printing in colour and on both sides.
#pragma once
#include "platform/afxwin.h"
#include "platform/commdlg.h"

class CZELPrintDialog : public CPrintDialog {
  DECLARE_DYNAMIC(CZELPrintDialog)
public:
  static constexpr UINT IDC_COLOR_PRINTING = 16146, IDC_DUPLEX_PRINTING = 16097;

  CZELPrintDialog(int pageCount, int currentPage, bool twoPageView, CWnd* parent);

  // The page or pages on screen, printed for the Selection choice.
  int m_firstPage;
  int m_lastPage;
  int m_copies = 1;
  CWnd* m_copiesEdit = nullptr;
  CButton m_duplexBox;
  BOOL m_duplex;
  CButton m_colorBox;
  BOOL m_color;

protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
};

// Whether the report can be printed on both sides: offered, and some page
// with data lies on a back side.
bool DuplexPossible();
