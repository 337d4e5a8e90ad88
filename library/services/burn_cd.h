// "Copy files to CD": writes the files a caller hands over to a disc in a
// writer (or an ISO image file through a "stdio:" path). Callers construct it
// with the volume label, ask SelectBurner about the destination the user
// typed, and only when it answers true call AddFile for each file and
// DoModal, which gives IDOK exactly when the files were written.
#pragma once
#include "library/services/cd_writer.h"
#include "platform/afxwin.h"
#include "platform/process.h"

class CBurnCD : public CDialog {
public:
  enum { IDD = 16270 };
  static constexpr UINT IDC_STATUS = 16189, IDC_ERASE = 16326, IDC_ERASE_CD = 16327;
  static constexpr int kMaxFiles = 100, kMaxFolders = 100, kMaxFolderLevels = 9;
  static constexpr UINT kPollInterval = 500;

  CBurnCD(CString volumeLabel, CWnd* parent = nullptr);

  // True when path lies on a writer; remembers the drive.
  bool SelectBurner(CString path);
  // Records fileName in localFolder for the disc folder named by discPath
  // (the typed destination). A missing file is skipped with true; false when
  // the file or folder limit is reached.
  bool AddFile(CString discPath, CString fileName, CString localFolder);

  // What will be written (for the callers' tests).
  const CdLayout& Layout() const { return m_Layout; }
  const CdDrive& Drive() const { return m_Drive; }

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnTimer(UINT_PTR id);
  DECLARE_MESSAGE_MAP()

private:
  enum { kWriteTimer = 0, kEraseTimer = 1 };
  bool ActivateBurner();
  void OnErase();
  void CopyFiles();
  void SetBusyStatus(bool busy);
  // 0 while the kit works, 1 done, -1 failed (m_KitReason says why).
  int PollKit(int& result);
  int PollWrite();
  void StartWrite();
  CString DiscFolder(CString discPath) const;
  void AddFolderChain(const CString& folder);

  int m_Erase = 0;
  ChildProcess m_Writer;
  CKitWords m_KitWords;
  CString m_KitReason;
  bool m_KitBrokeOff = false;
  CdDrive m_Drive;
  bool m_DriveSelected = false;
  bool m_Erasable = false;
  bool m_Rewritable = false;
  bool m_WriteRepeated = false;
  int m_WriteResult = 0;
  int m_EraseResult = 0;
  CdLayout m_Layout;
};
