// A test dialog that attaches the library's small controls to its template.
#pragma once
#include <functional>

#include "platform/afxwin.h"

constexpr UINT IDD_CONTROL_HOST = 9301;
constexpr UINT IDC_HOST_EDIT = 100;
constexpr UINT IDC_HOST_TEXT = 101;
constexpr UINT IDC_HOST_LINK = 102;  // has a string resource

class CControlHost : public CDialog {
public:
  // attach runs in OnInitDialog, after the controls exist.
  explicit CControlHost(std::function<void(CControlHost&)> attach)
      : CDialog(IDD_CONTROL_HOST), m_attach(std::move(attach)) {}

protected:
  BOOL OnInitDialog() override;

private:
  std::function<void(CControlHost&)> m_attach;
};

// Registers the fixtures' templates once.
void LoadControlTemplates();
