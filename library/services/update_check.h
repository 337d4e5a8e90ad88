// The program's update check at start-up and its reminder when the running
// program is old.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/afxwin.h"

class CUpdateFetch;

// The update check; its window (the status line, the bytes received and
// Cancel) shows while a file is fetched and answers the user meanwhile.
class CCheckUpdate : public CDialog {
 public:
  enum { IDD = 16266 };
  static constexpr UINT IDC_STATUS_LINE = 16189, IDC_PROGRESS_LINE = 16191;
  // The callers' buffers, as the settings record holds them.
  static constexpr size_t kVersionSize = 10, kAnnouncementSize = 22;
  // version (kVersionSize bytes) receives the downloaded update's version; the
  // last announcement the user chose not to see again is kept in its buffer
  // (kAnnouncementSize bytes).
  CCheckUpdate(CWnd* parent, char* version, char* lastAnnouncement, bool unused);
  ~CCheckUpdate() override;

  // True when an update has been downloaded (over HTTPS, from the folder
  // "/updates" of the UpdateServer setting) and is ready to install.
  bool CheckForUpdate(CString altLocation);
  // The same once the list is in the download folder (FetchUpdateList).
  bool OfferListedUpdate(CString altLocation);
  // Tells the user the program closes and where the downloaded installer was
  // saved. The installer is not started: nothing independent of the server
  // vouches for it.
  void InstallUpdate();
  // The download folder, "updates" in the program folder.
  static CString TempFolder();
  // Fetches a file of "/updates" into the download folder while the window
  // shows the status line and the kilobytes received (of sizeKb when the
  // list states the size). The user's Cancel, a transfer that stalls or one
  // that outlasts the time allowed for its size ends it; whatever the end,
  // nothing of a failed download is left.
  bool DownloadFile(const CString& name, int sizeKb = 0);
  // Fetches a text file and shows it; the "don't display again" box's state.
  int DisplayFile(const CString& title, const CString& name, bool offerHide);

  // The status line of the next download (the file's name when none is set).
  void SetStatus(CString first, CString second);

 protected:
  BOOL OnInitDialog() override;
  void OnCancel() override;
  afx_msg void OnTimer(UINT_PTR id);
  DECLARE_MESSAGE_MAP()

 private:
  // Offers the version of a line of the list; true when it was downloaded.
  bool OfferUpdate(const std::vector<CString>& fields, const CString& altLocation);
  // The downloaded installer against the checksum published beside it
  // ("<name>.sha256", sha256sum's form); one that fails or has none is
  // deleted and the user told.
  bool VerifiedDownload(const CString& name);
  // Ends the window's download early for the reason (a fetch exit code).
  void StopDownload(int reason);
  void ShowReceived();
  // Why the last download failed, in words; empty when the user cancelled it
  // or the reason was told already.
  CString DownloadFailure() const;

  CString m_installer;
  char* m_installerOut;
  char* m_lastAnnouncement;
  // The download under way and how it ended.
  CString m_status;
  std::unique_ptr<CUpdateFetch> m_fetch;
  int m_sizeKb = 0, m_allowedSeconds = 0, m_end = 0, m_httpStatus = 0;
  long long m_shownKb = -1;
  uint32_t m_started = 0, m_lastArrival = 0;
};

// The time a download of sizeKb kilobytes is allowed: twice what a 56K line
// takes, and two minutes more.
int DownloadSecondsAllowed(int sizeKb);
// Nothing arriving for this long stops a download.
inline constexpr int kDownloadStallSeconds = 30;

// Fetches the update list ("version.txt") into the download folder in the
// background: a child does the transfer while the program goes on, and done
// runs on the user-interface thread once it has ended, told whether the list
// arrived. A server that never answers holds nothing up. False when the fetch
// could not start (or one runs already); done is then never called.
bool FetchUpdateList(std::function<void(bool fetched)> done);
// Stops a fetch still running; its done is never called (the program ends).
void StopUpdateListFetch();
// True while a fetch of the list runs.
bool FetchingUpdateList();

// The first line of the server's update list (a downloaded "version.txt")
// for the program of that internal name: its six fields (name, version,
// installer, size in KB, details, announcement), each cut to 99 characters;
// empty when no line is for it.
std::vector<CString> UpdateListLine(const CString& listPath, const CString& internalName);
// Dotted version numbers compared field by field: below zero when a is older.
int CompareVersions(const CString& a, const CString& b);
// A file name the update list may give: letters, digits, '.', '-', '_', no
// leading dot.
bool BareFileName(const CString& name);
// Minutes to download sizeKb kilobytes over a 56K line.
int DialUpMinutes(int sizeKb);
// The SHA-256 of a file in lower-case hex, empty when it cannot be read.
CString FileSha256(const CString& path);
// The checksum of a "<name>.sha256" file: its first word, 64 hex digits
// (taken in lower case); false when the file holds none.
bool ReadPublishedSha256(const CString& path, CString& checksum);

// Tells the user once every three months at most that the running program
// is three months old or more, and offers the address. lastReminder (9
// bytes) keeps the date of the last reminder.
void CheckProgramDate(char* lastReminder, CString address);
