// File > Transfer Data to QV-Hikora: the three transfers with the handheld
// (Sync, Download to Handheld, Create New Database) and their run: the
// database written for the handheld, the wait for its sync, the read-back.
//
// The outside programs are looked for by name in the handheld folder:
// "ucconfigcmd" switches the Palm conduit, "syncppc" syncs a Pocket PC.
#pragma once
#include "library/foundation/edit_box.h"
#include "platform/afxwin.h"

class CHikoraTransferDlg : public CDialog {
 public:
  enum { IDD = 344 };
  static constexpr int IDC_SYNC = 3178, IDC_DOWNLOAD = 1535, IDC_ERASE = 1613, IDC_PALM = 1727,
                       IDC_POCKET_PC = 2392, IDC_LOCATION = 1726, IDC_DAYS = 1490, IDC_DAYS_SPIN = 2656,
                       IDC_SYNC_TEXT = 3118, IDC_DOWNLOAD_TEXT = 2982, IDC_ERASE_TEXT = 2984;
  static constexpr int PALM_OS = 0, POCKET_PC = 1;

  explicit CHikoraTransferDlg(CWnd* parent = nullptr);

  // One transfer: sync, erase (Create New Database) or, both false, a
  // download. A run may hold another (the download offered after a sync).
  void RunHandheldTransfer(bool sync, bool erase);
  // Starts the conduit program to switch the QV-Hikora conduit on or off and
  // restart the HotSync manager; only for a Palm OS handheld.
  void SwitchConduit(bool enable);
  // The dialog's days, type and location into the preferences in memory.
  void SaveSettings();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;
  afx_msg void OnSync();
  afx_msg void OnDownload();
  afx_msg void OnErase();
  afx_msg void OnHandheldType();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  // The three lines the Pocket PC's sync program reads; false when the file
  // cannot be written.
  bool WriteSyncInfo();
  void Transfer(bool sync, bool erase);

  CEditBox m_DaysBox;
  int m_Days = 30;
  int m_Type = PALM_OS;
  CString m_Location;
};

// The read-back of a Sync: true when it changed advancement records. Tests
// put their own in; the previous one is returned.
using HandheldReadBack = bool (*)(bool showMessages);
HandheldReadBack SetHandheldReadBack(HandheldReadBack reader);

// The menu command's opener.
void TransferDataToHandheld();
