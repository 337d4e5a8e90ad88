// The online service: an FTP client (libcurl, one handle per object) that is
// also the small status window shown while it works, and the lock record
// "status.zel" through which the leaders take turns with the shared data.
#pragma once
#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/afxwin.h"

typedef void CURL;
typedef void CURLM;

// The whole content of "status.zel": texts NUL-terminated in fixed slots.
struct SEMBRIX_STATUS {
  char Locked;  // 1 while a leader holds the data
  char Name[40];
  char Email[50];
  char Phone[20];
  char Date[9];  // MM/DD/YY of the log-in
  char Time[7];  // "hh:mmx", x "a" or "p"
  char LogNames[20][40];  // newest first
  char LogDates[20][9];
  char LogTimes[20][7];
  char Reserved[1253];
};
static_assert(sizeof(SEMBRIX_STATUS) == 2500);

// What a downloaded "status.zel" in folder holds: the current record (read
// into status, every text ended), an earlier edition's record (its leader's
// name, empty when unreadable) or nothing this program can use.
enum class StatusRecord { Current, Earlier, Unreadable };
StatusRecord ReadStatusRecord(const CString& folder, SEMBRIX_STATUS& status, CString& earlierLeader);
// Who holds the lock, as a box tells it: "Locked By:", "Email:", "Phone:"
// and "Login:" lines.
CString LockHolderText(const SEMBRIX_STATUS& status);

class CSembrix : public CDialog {
public:
  enum { IDD = 16212 };
  static constexpr int IDC_STATUS_LINE = 16189;
  static constexpr int kEarlierStatusSize = 661;

  // caption: shown as "Sembrix Status   -   %s" when not empty.
  CSembrix(CWnd* parent, CString caption);
  ~CSembrix() override;
  CSembrix(const CSembrix&) = delete;
  CSembrix& operator=(const CSembrix&) = delete;

  void DisplayStatus();
  void HideStatus();
  void SetStatus(CString first, CString second);
  void ConnectToInternet();

  // password: as stored (scrambled). The service's own host always goes over
  // TLS; another server only when clear FTP is allowed may go without.
  bool Logon(CString server, CString user, CString password, int port, int passive, CString folder,
             bool createFolder);
  void Logoff(bool force);
  bool Reconnect();
  bool ChangeFolder(bool createFolder);
  bool FindFile(CString name, CString status);
  // One file: Send, then PutInPlace; after a failure the ".new" copy goes
  // and the client logs off.
  bool Upload(CString name, CString status);
  // Stores the local file as "name.new" (or the name with the suffix given;
  // true at once when the work folder lacks it). False when the user gives
  // up; the connection stays open when it can, so that the caller can clean
  // up.
  bool Send(CString name, CString status, const CString& suffix = ".new");
  // Puts the sent copies (names with the suffix) in place, keeping the
  // copies they replace as ".old" until all are in. When the user gives up,
  // every earlier copy goes back under its name and the sent copies are
  // removed; a connection lost meanwhile leaves the ".old" copies for the
  // next log-on to put back. A set of the shared copy goes through
  // ReplaceSet.
  bool PutInPlace(const std::vector<CString>& names, const CString& suffix = ".new");
  // Removes the sent copies of a set that will not be put in place.
  void DiscardSent(const std::vector<CString>& names, const CString& suffix = ".new");
  // Puts a set of sent ".new" copies (files of the backup set) in place as
  // one, under the guard folder and with their list ("replacing.zel": names,
  // sizes, which stood before) beside them until the last ".old" copy is gone. When the user gives up,
  // the earlier set goes back; a connection lost meanwhile leaves the list
  // for the next log-on to settle.
  bool ReplaceSet(const std::vector<CString>& names);
  bool Download(CString name, CString status);
  bool Rename(CString from, CString to);
  bool Delete(CString name, CString status, bool report);
  bool Connected() const { return m_Curl != nullptr; }
  // Why the last Send's store did not count though the server answered it
  // as done (it kept only part, or did not tell the size it kept), for the
  // leader; empty when the transfer itself failed.
  const CString& StoreDoubt() const { return m_StoreDoubt; }
  // The last FindFile failed because the server does not implement SIZE, not
  // because the file is missing.
  bool SizeUnanswered() const { return m_SizeUnanswered; }
  // The last Locked could not read the lock record, which counted as locked.
  bool StatusUnread() const { return m_StatusUnread; }
  // The last Logon failed because a replacement cut short could not be
  // completed or undone, or the folder could not be listed to look for one
  // (told): nothing of the copy may be read meanwhile.
  bool SettlingLeft() const { return m_SettlingLeft; }
  // After a ReplaceSet that failed because another log-on took its guard
  // over while this computer did not answer: what happened, for the box
  // that tells the upload's end; empty otherwise.
  const CString& TakenOver() const { return m_TakenOver; }
  // What the server did in the last Download given up, for the leader: the
  // file it stopped sending, sent short or refused, or the leader's Cancel;
  // empty after one that came.
  const CString& DownloadCause() const { return m_DownloadCause; }
  // The leader clicked Cancel in the status window during the last Download.
  bool DownloadCancelled() const { return m_Cancelled; }
  // Why the lock record the last ReadStatus downloaded is of no use (a size
  // no edition writes) and who can replace it; empty when it was read.
  CString StatusDamage() const;
  // Off by default: without it a server that cannot do TLS is refused.
  void AllowClearFtp(bool allow) { m_ClearAllowed = allow; }
  // A transfer that moves no byte for this many seconds is given up and the
  // file named; set before Logon.
  void SetStallLimit(long seconds) { m_StallSeconds = seconds; }

  static CString TempFolder();
  static CString LogFile();
  void ResetStatus();

  // The lock record.
  bool ReadStatus(CString status);
  bool WriteStatus();
  bool CreateStatus();
  bool Locked(CString name, CString email, CString phone, bool atExit, bool showMessage);
  bool LockFiles(CString name, CString email, CString phone);
  bool UnlockFiles(CString name, CString email, CString phone);
  // Removes the folder that guards the taking of the lock, which a take that
  // broke off may have left behind.
  void ClearLockGuard();
  CString GetUserLog();
  // The holder's contact data in the record as read; WriteStatus sends it.
  void SetHolder(CString name, CString email, CString phone);
  const SEMBRIX_STATUS& Status() const { return m_Status; }

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  // Cancel stops the download that runs; Enter and Cancel leave the window
  // up until the log-off.
  void OnOK() override {}
  void OnCancel() override;
  // Between LockFiles' first look at the record and the take, where another
  // installation may step in (tests put another leader's take here).
  virtual void BeforeTakingLock() {}

private:
  // Refused: the log-in; Unconfirmed: the server's certificate does not
  // check; NoTls: the server refused an encrypted connection or cut its
  // handshake short. Short: the server answered a store as done and
  // reported less kept, or sent less of a file than it announced; Unsized:
  // it reported no size for a store; Cancelled: the leader stopped it.
  // Denied: the server answered a command it was sent with a refusal.
  enum class Outcome {
    Done, Unreachable, Refused, Unconfirmed, NoTls, Failed, Stalled, Short, Unsized, Cancelled, Denied
  };
  struct Request;
  // A request that moves no byte for this long is given up.
  static constexpr long kTimeoutSeconds = 60;
  // The directory of the kept folder (or of the given parts) as a URL.
  std::string FolderUrl(int parts = -1) const;
  Outcome Perform(Request& request);
  // One transfer to its end; libcurl's result code. While Cancel is offered
  // the status window takes the leader's input meanwhile.
  int Run();
  void OfferCancel(bool offered);
  int64_t BytesMoved() const;
  bool Command(const std::string& command, int parts = -1);
  // The commands in turn in the unit's folder; the first refused ends them.
  Outcome Commands(std::vector<std::string> commands);
  bool Enter(int parts);
  // A connection to the kept host with the log-in the caller gave (the
  // password as stored); nothing is sent until the first request.
  bool OpenConnection(const CString& user, const CString& password);
  // Closes the connection the next request would reuse.
  void DropConnection();
  void CloseConnection();
  // activity: what broke off ("uploading x"), named when the site cannot be
  // reached again.
  bool AskOrGiveUp(bool& silent, const CString& question, const char* caption, const CString& activity);
  void AskForGuide();
  // The advice after a transfer given up where the connection may be the cause.
  static void AdvisePassive();
  // Done only when the server reports the stored file at the local size.
  Outcome Store(const CString& local, const CString& remote);
  // What the leader is told of a store the server answered as done but
  // that does not count (the name's ".new" copy); empty for another outcome.
  static CString StoreDoubtText(Outcome outcome, const CString& name);
  // The size the server reports for the file; -1 when it reports none (the
  // step's failure kept).
  int64_t RemoteSize(const CString& name);
  // The box for a server that refused the secure connection, naming it.
  void TellRefusal(Outcome outcome) const;
  Outcome Fetch(const CString& remote, const CString& local);
  // The question after a failed transfer: format filled with the name,
  // after the stall or the short download when it was one.
  CString TransferFailure(Outcome outcome, const char* format, const CString& name, const char* activity) const;
  // What the server did to a transfer that stalled or came short, in words;
  // empty for another outcome.
  CString TransferCause(Outcome outcome, const CString& name, const char* activity) const;
  // Ends a download given up after outcome: tells the connection's advice
  // where it can help, keeps the cause, logs off; false.
  bool GiveUp(Outcome outcome, const CString& name);
  // Without a retry or a reconnection: whether the file is in the folder.
  bool Exists(const CString& name);
  bool TakeLockGuard(const CString& name, const CString& email, const CString& phone);
  // The guard folder, after a wait for another holder while its marks
  // change; one whose marks stayed as they were for longer than a holder
  // goes without renewing them (left by a connection cut or a computer that
  // stopped while it was held) is taken over.
  bool TakeGuard();
  // The guard folder made, with this holder's first mark in it.
  Outcome MakeGuard();
  // Between the holder's requests, at most once a second, or now: a new mark
  // in the guard folder for the old one, which shows a waiting log-on that
  // the holder goes on. A mark found gone means the guard was taken over; a
  // renewal not answered leaves the guard not known to stand.
  void RenewGuard(bool now);
  // A new mark for the old one; Denied when the guard or the mark is gone.
  Outcome ReplaceMark();
  // After a renewal not answered (a lost connection, a time-out, a computer
  // that stopped): on a new connection, whether this holder's mark is still
  // in the guard folder (the newest kept, one a lost answer left beside it
  // removed). Gone: the guard was lost. Not known still when the folders
  // cannot be listed.
  bool FindOwnMark();
  // Before a request that changes the folder under the guard: this holder's
  // mark is renewed, so it still stood; false once it was found gone or
  // while it is not known to stand.
  bool GuardStands();
  // What the leader is told of a holder that stopped because its guard was
  // taken over: work names what it was doing.
  static CString GuardLostText(const char* work);
  // The marks and then the guard folder; false when one of them is gone (its
  // holder renewed it) or the server refuses.
  bool RemoveGuard(const std::set<std::string>& marks);
  // This holder's own marks among those listed.
  std::set<std::string> OwnMarks(const std::set<std::string>& marks) const;
  // Under the guard: the records other takes stored under names of their
  // own and never put in place (a take killed, or stopped past the wait).
  void RemoveLeftTakes();
  // Removes the guard this take made, on a fresh connection when the take
  // lost its own.
  void ReleaseLockGuard();
  // Writes the record as the local "status.zel".
  bool SaveStatus();

  // One file of a set being replaced: its size and whether a copy of it
  // stood before the replacement began.
  struct SetEntry {
    CString name;
    int64_t size = 0;
    bool existed = false;
  };
  // What a replacement's list on the server is: whole; cut while it was
  // stored (no rename had begun); not downloaded (failed or cancelled); or
  // no list of ours (another form, or a name that is not one of the backup
  // set's files, or one twice).
  enum class SetList { Whole, Cut, Unread, Stranger };
  // The names in the unit's folder (NLST), or in its folder under; false
  // when none came (for the unit's folder, the step's failure kept).
  bool List(std::set<std::string>& names, const char* under = nullptr);
  // At log-on, before anything is read or locked: what a replacement cut
  // short left is settled under the guard. False, told, when the folder
  // could not be listed, its list could not be read or a step failed:
  // everything is left for a log-on that can.
  bool SettleReplacement();
  // Done, or not finished: the folder could not be listed to look for a
  // replacement cut short, its list could not be read, or a step failed.
  enum class Settled { Done, Unlisted, ListUnread, Stopped };
  Settled Settle(const std::set<std::string>& listed);
  // The list of a replacement (remote: the name it has on the server).
  SetList ReadSetList(const char* remote, std::vector<SetEntry>& set);
  // Once per client: a list that is not ours is left alone, and said so.
  void TellStrangerList(const char* list);
  bool StoreSetList(const std::vector<SetEntry>& set);
  // Every ".new" copy of the set in place, then the earlier copies and the
  // list removed; the failure question (at names the file) when a rename or
  // a removal failed, empty when all are done.
  CString PutSetInPlace(const std::vector<SetEntry>& set, const std::set<std::string>& listed, CString& at);
  // The set that stood before back under its names; the new copies and the
  // list go. False when a step failed.
  bool PutSetBack(const std::vector<SetEntry>& set);
  // A holder whose guard was taken over renames nothing more: once the
  // guard is free it only looks whether the other log-on put the set in.
  bool SetInPlaceAfterLoss(const std::vector<SetEntry>& set);
  // Keeps why a step of a replacement or its settling failed (step: "rename
  // x to y"), for the leader.
  void NoteStepFailure(Outcome outcome, const CString& step);
  // The box for a settling that did not finish.
  void TellUnsettled(Settled why) const;
  // Whether the set's new copies are the ones in place, at their sizes.
  bool SetInPlace(const std::vector<SetEntry>& set);

  CStatic m_StatusLine;
  CWnd* m_pParent;
  bool m_bShown = false;
  CString m_Caption;
  CURL* m_Curl = nullptr;
  CURLM* m_Multi = nullptr;  // keeps the connection between transfers
  SEMBRIX_STATUS m_Status;
  CString m_Server, m_User, m_Password;  // as the caller passed them
  CString m_Host;                        // the host connected to
  int m_Port = 0;
  int m_Passive = 0;
  CString m_Folder;
  bool m_ClearAllowed = false;
  bool m_TlsRequired = true;
  long m_StallSeconds = 60;
  CString m_BrokenOff;  // the activity a reconnection follows, empty otherwise
  CString m_StoreDoubt;
  CString m_DownloadCause;
  int64_t m_Announced = 0, m_Received = 0;  // of the last download that came short
  int64_t m_DamagedStatusSize = -1;         // of the last record read, when damaged
  bool m_SizeUnanswered = false;
  bool m_StatusUnread = false;
  bool m_CancelOffered = false;
  bool m_Cancelled = false;
  bool m_Guarded = false;    // this connection made the guard folder
  std::string m_GuardMark;   // this holder's mark in it
  bool m_GuardLost = false;  // the mark was found gone: the guard is another's
  bool m_GuardUnknown = false;  // a renewal was not answered: checked before any change
  int m_Renewals = 0;
  bool m_Renewing = false;
  std::chrono::steady_clock::time_point m_Renewed;
  bool m_Replacing = false;  // a reconnection within ReplaceSet settles nothing itself
  bool m_StrangerListTold = false;
  bool m_SettlingLeft = false;
  bool m_FolderUnlisted = false;  // the last Logon could not list the folder
  CString m_TakenOver;
  CString m_StepCause;  // why the last step of a replacement or settling failed
};


// Tests trust their own certificate authority for FTPS through this file.
void SetSembrixCertificateFile(const CString& path);
const CString& SembrixCertificateFile();
// How long a log-on watches a guard folder unchanged before it takes it
// over: by default twice as long as a request may go without a byte, the
// longest its holder goes without renewing it. Tests shorten it.
void SetSembrixGuardSilence(long seconds);
