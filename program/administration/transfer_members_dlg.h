// "Transfer Scouts/Adults": copies chosen members into the transfer set and
// packs it for another unit ("QV4Transfer.bak", with "QV4TransferPhoto.bak"
// when asked) in a folder or on a disc. The members stay in this unit. While
// the dialog is open every transfer adds to one set; Close removes it.
#pragma once
#include <vector>

#include "library/foundation/auto_complete.h"
#include "platform/afxwin.h"
#include "program/shared/browse_picture.h"

class CTransferMembersDlg : public CDialog {
public:
  enum { IDD = 348 };
  static constexpr UINT IDC_BROWSE = 1219, IDC_TARGET = 1975, IDC_PHOTOS = 2302, IDC_STATUS = 2992,
                        IDC_ADULTS = 1940, IDC_ADULT_COUNT = 1941, IDC_SCOUTS = 1962, IDC_SCOUT_COUNT = 1963;

  // mode 0 from the Scouts menu, 1 from the Adults menu.
  CTransferMembersDlg(int mode, CWnd* parent = nullptr);

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  afx_msg void OnBrowse();
  afx_msg void OnHelp();
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

private:
  bool MakeTransferSet();
  bool CopyMembers(const std::vector<int>& adults, const std::vector<int>& scouts);
  bool Pack(const CString& folder);
  void TakeOutOfList(UINT id);
  void ShowCounts();
  void Status(const CString& text);

  int m_Mode;
  bool m_SetInUse = false;
  CBrowsePicture m_BrowsePicture;
  CAutoComplete m_TargetEdit;
  CString m_Target;
  int m_IncludePhotos = 0;
};
