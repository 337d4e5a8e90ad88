// A modeless one-line status window (CStatus) that keeps its parent
// disabled while it shows a text. The caller creates it with
// Create(CStatus::IDD, parent).
#pragma once
#include "platform/afxwin.h"

class CStatus : public CDialog {
public:
  enum { IDD = 16190 };
  static constexpr UINT IDC_STATUS = 16189;

  CStatus(CString title, CWnd* parent = nullptr);

  // A text disables the parent and shows the text; an empty text closes.
  void SetStatus(CString text);
  // Gives the parent back and destroys the window.
  void Close();

  CString m_Title;

protected:
  BOOL OnInitDialog() override;
};

// Closes a client's own status window if it is shown and gives its parent
// back its input (the service clients' windows over a blocking transfer).
void CloseStatusWindow(CDialog& window, CWnd* parent, bool& shown);
