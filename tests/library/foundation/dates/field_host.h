// A test dialog whose fields the date and typed edit boxes attach to.
#pragma once
#include <functional>

#include "platform/afxwin.h"
#include "platform/headless.h"

class CFieldHost : public CDialog {
public:
  enum { IDD = 9410 };
  static constexpr UINT IDC_FIRST = 100, IDC_SECOND = 101, IDC_LABEL = 102, IDC_AREA = 103, IDC_NUMBER = 104,
                        IDC_EXTENSION = 105, IDC_FIXED_LABEL = 106;

  // attach runs in OnInitDialog, once the controls exist; exchange in
  // DoDataExchange.
  CFieldHost(std::function<void(CFieldHost&)> attach, std::function<void(CDataExchange*)> exchange = nullptr);

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

private:
  std::function<void(CFieldHost&)> m_attach;
  std::function<void(CDataExchange*)> m_exchange;
};

// The field under test and another to move the focus to.
constexpr UINT kField = CFieldHost::IDC_FIRST, kOther = CFieldHost::IDC_SECOND;

// Runs the host with the script as the user; the script ends the dialog.
INT_PTR RunFieldHost(std::function<void(CFieldHost&)> attach, DialogScript script,
                     std::function<void(CDataExchange*)> exchange = nullptr);
