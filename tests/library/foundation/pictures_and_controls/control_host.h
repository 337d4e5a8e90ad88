// A test dialog that attaches the library's small controls to its template.
#pragma once
#include <functional>

#include "platform/afxwin.h"

constexpr UINT IDD_CONTROL_HOST = 9301;
constexpr UINT IDC_HOST_EDIT = 100;
constexpr UINT IDC_HOST_TEXT = 101;
constexpr UINT IDC_HOST_LINK = 102;  // has a string resource
constexpr UINT IDC_HOST_FRAME = 103;

class CControlHost : public CDialog {
public:
  // attach runs in OnInitDialog, after the controls exist.
  explicit CControlHost(std::function<void(CControlHost&)> attach)
      : CDialog(IDD_CONTROL_HOST), m_attach(std::move(attach)) {}

  // Commands 16152 the dialog received.
  int m_nListChanges = 0;

protected:
  BOOL OnInitDialog() override;
  afx_msg void OnListChanged() { ++m_nListChanges; }
  DECLARE_MESSAGE_MAP()

private:
  std::function<void(CControlHost&)> m_attach;
};

// Registers the fixtures' templates once.
void LoadControlTemplates();
