// The lock record "status.zel" on top of the online-service connection.
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <random>

#include "library/foundation/data_file.h"
#include "library/foundation/date8.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/messages.h"
#include "library/services/sembrix.h"
#include "library/services/sembrix_dialogs.h"

namespace {

const char kStatusFile[] = "status.zel";
// A folder beside the record while one installation reads and writes it: the
// server refuses a second MKD while it exists, so two takes cannot interleave.
// Its holder keeps a mark in it ("<holder>-<n>", an empty folder), replaced
// by the next between its requests: a guard whose marks stay as they were
// has lost its holder. An earlier edition's guard holds no mark.
const char kLockGuard[] = "status.zel.lock";
constexpr useconds_t kGuardPause = 500000;
constexpr std::chrono::seconds kRenewal(1);
long guardSilence = 0;  // 0: the default
constexpr int kEarlierNameOffset = 501;
const char* const kEarlierFiles[] = {"QVWebData.bak", "QVWebDataPhoto.bak", "DWWebData.bak", "DWWebDataPhoto.bak",
                                     "OldData.tmp",   "NewData.tmp",        kStatusFile};
const char kEarlierTail[] =
    " still using the Kestrane version of the program with Sembrix. Please make sure that all of your Sembrix users "
    "have switched over to the new version.\n\nThe old Sembrix files will now be removed from the FTP site.";

// A holder's marks are "<holder>-<n>", n counting its renewals.
std::string HolderOf(const std::string& mark) { return mark.substr(0, mark.find('-')); }

int MarkNumber(const std::string& mark) {
  const size_t dash = mark.find('-');
  return dash == std::string::npos ? -1 : std::atoi(mark.c_str() + dash + 1);
}

// The record a lock take stores under a name of its own, "status.zel.<holder>".
bool TakeRecord(const std::string& name) {
  const std::string prefix = std::string(kStatusFile) + ".";
  if (name.size() != prefix.size() + 8 || name.compare(0, prefix.size(), prefix) != 0) return false;
  return std::all_of(name.begin() + static_cast<long>(prefix.size()), name.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f'); });
}

template <size_t N>
void Put(char (&slot)[N], const CString& text) {
  std::memset(slot, 0, N);
  std::strncpy(slot, text, N - 1);
}

// Every slot ends in a zero, whatever the server sent.
void Terminate(SEMBRIX_STATUS& status) {
  status.Name[sizeof status.Name - 1] = status.Email[sizeof status.Email - 1] = 0;
  status.Phone[sizeof status.Phone - 1] = status.Date[sizeof status.Date - 1] = 0;
  status.Time[sizeof status.Time - 1] = 0;
  for (int i = 0; i < 20; ++i) {
    status.LogNames[i][sizeof status.LogNames[i] - 1] = status.LogDates[i][sizeof status.LogDates[i] - 1] = 0;
    status.LogTimes[i][sizeof status.LogTimes[i] - 1] = 0;
  }
}

// The record holds the texts cut to its slots: as much is compared of the
// leader's own, or a long address would lock its owner out.
bool SameLeader(const SEMBRIX_STATUS& status, const CString& name, const CString& email) {
  return strncasecmp(status.Name, name, sizeof status.Name - 1) == 0 &&
         strncasecmp(status.Email, email, sizeof status.Email - 1) == 0;
}

// "hh:mmx" on a 12-hour clock that keeps 00 for the hour after midnight.
CString LoginTime(const CTime& now) {
  const int hour = now.GetHour();
  CString text;
  text.Format("%02d:%02d%s", hour > 12 ? hour - 12 : hour, now.GetMinute(), hour < 12 ? "a" : "p");
  return text;
}

}  // namespace

CString LockHolderText(const SEMBRIX_STATUS& status) {
  CString text;
  text.Format("Locked By:  %s\n\nEmail:\t%s\nPhone:\t%s\n\nLogin:\t%s   %s", status.Name, status.Email,
              status.Phone, status.Date, status.Time);
  return text;
}

StatusRecord ReadStatusRecord(const CString& folder, SEMBRIX_STATUS& status, CString& earlierLeader) {
  const int64_t size = GetFileSize(kStatusFile, folder);
  if (size == static_cast<int64_t>(sizeof status)) {
    if (!DataFile(false, true, DATA_READ, folder, kStatusFile, &status, sizeof status, 0, 0, 0))
      return StatusRecord::Unreadable;
    Terminate(status);
    return StatusRecord::Current;
  }
  if (size != CSembrix::kEarlierStatusSize) return StatusRecord::Unreadable;
  char earlier[CSembrix::kEarlierStatusSize + 1] = {};
  earlierLeader.Empty();
  if (DataFile(false, true, DATA_READ, folder, kStatusFile, earlier, CSembrix::kEarlierStatusSize, 0, 0, 0))
    earlierLeader = &earlier[kEarlierNameOffset];
  return StatusRecord::Earlier;
}

bool CSembrix::ReadStatus(CString status) {
  m_DamagedStatusSize = -1;
  if (!Download(kStatusFile, status)) return false;
  CString earlierLeader;
  switch (ReadStatusRecord(TempFolder(), m_Status, earlierLeader)) {
    case StatusRecord::Current:
      return true;
    case StatusRecord::Unreadable:
      m_DamagedStatusSize = GetFileSize(kStatusFile, TempFolder());
      return false;
    case StatusRecord::Earlier:
      break;
  }
  if (!earlierLeader.IsEmpty()) {
    CString text;
    text.Format("It appears that one of your unit leaders (%s) is%s", earlierLeader.GetString(), kEarlierTail);
    Message(text, "Info");
  } else {
    Message(CString("It appears that one or more of your unit leaders is") + kEarlierTail, "Info");
  }
  for (const char* file : kEarlierFiles) Delete(file, "Removing Old Sembrix Files", false);
  ResetStatus();
  return true;
}

CString CSembrix::StatusDamage() const {
  CString text;
  if (m_DamagedStatusSize >= 0)
    text.Format("The lock record of the Sembrix database (status.zel) on the FTP site is damaged: it holds %lld "
                "bytes instead of %zu. The database administrator can replace it with a sound one with 'Unlock "
                "Database' on the Quorvane Sembrix dialog.",
                static_cast<long long>(m_DamagedStatusSize), sizeof(SEMBRIX_STATUS));
  return text;
}

bool CSembrix::WriteStatus() {
  if (!SaveStatus()) return false;
  return Upload(kStatusFile, m_Status.Locked ? "Locking Sembrix database" : "Unlocking Sembrix database");
}

bool CSembrix::CreateStatus() {
  ResetStatus();
  return SaveStatus();
}

bool CSembrix::SaveStatus() {
  return DataFile(false, true, DATA_CREATE, TempFolder(), kStatusFile, &m_Status, sizeof m_Status, 0, 0, 0);
}

bool CSembrix::Locked(CString name, CString email, CString phone, bool atExit, bool showMessage) {
  m_StatusUnread = false;
  if (!m_Curl) return false;
  if (!FindFile(kStatusFile, "Checking database status")) return false;
  // A record that cannot be read may hold another leader's lock. At exit
  // the caller tells what was not uploaded, and why.
  m_StatusUnread = !ReadStatus("Checking database status");
  if (m_StatusUnread) return true;
  if (atExit) {
    if (SameLeader(m_Status, name, email)) return false;
    do {
      CSembrixLocked dialog(m_Status.Locked != 0, m_Status.Name, m_Status.Email, m_Status.Phone, m_Status.Date,
                            m_Status.Time, m_pParent);
      if (dialog.DoModal() != IDOK) return true;
      UnlockFiles(name, email, phone);
    } while (m_Status.Locked);
    return false;
  }
  if (!m_Status.Locked || SameLeader(m_Status, name, email)) return false;
  if (showMessage)
    Message("The data files are currently in use by another person and cannot be updated.\n\n" +
                LockHolderText(m_Status),
            "Info");
  return true;
}

bool CSembrix::LockFiles(CString name, CString email, CString phone) {
  if (!m_Curl) return false;
  if (Locked(name, email, phone, false, true)) return false;
  BeforeTakingLock();
  if (!TakeLockGuard(name, email, phone)) return false;
  // Stored under a name of this take's own: a take that stops in its store
  // and goes on after its guard was taken over fills only its own file,
  // never a record another take put in place.
  const CString sent = "." + CString(HolderOf(m_GuardMark).c_str());
  RemoveLeftTakes();
  // Read again under the guard: another leader may have taken it meanwhile.
  bool taken = false;
  if (!Locked(name, email, phone, false, true)) {
    m_Status.Locked = 1;
    SetHolder(name, email, phone);
    Put(m_Status.Date, GetTodaysDate(true));
    Put(m_Status.Time, LoginTime(CTime::GetCurrentTime()));
    std::memmove(m_Status.LogNames[1], m_Status.LogNames[0], sizeof m_Status.LogNames - sizeof m_Status.LogNames[0]);
    std::memmove(m_Status.LogDates[1], m_Status.LogDates[0], sizeof m_Status.LogDates - sizeof m_Status.LogDates[0]);
    std::memmove(m_Status.LogTimes[1], m_Status.LogTimes[0], sizeof m_Status.LogTimes - sizeof m_Status.LogTimes[0]);
    Put(m_Status.LogNames[0], m_Status.Name);
    Put(m_Status.LogDates[0], m_Status.Date);
    Put(m_Status.LogTimes[0], m_Status.Time);
    taken = SaveStatus() && Send(kStatusFile, "Locking Sembrix database", sent) &&
            PutInPlace({kStatusFile}, sent);
  }
  // A record put in place while the guard stood is the lock, whatever came after.
  const bool lost = m_GuardLost && !taken;
  ReleaseLockGuard();
  // Nobody else uses its name: it goes also once the guard is another's.
  if (!taken) DiscardSent({kStatusFile}, sent);
  if (lost) Message(GuardLostText("taking the lock on the Sembrix database"), "Info");
  return taken;
}

void CSembrix::RemoveLeftTakes() {
  std::set<std::string> names;
  if (!List(names)) return;
  // Under the guard no other take stores: a record of one left beside ours
  // was never put in place, nor will be (its take lost its guard).
  for (const std::string& name : names)
    if (TakeRecord(name)) Commands({"DELE " + name});
}

void SetSembrixGuardSilence(long seconds) { guardSilence = seconds; }

bool CSembrix::TakeGuard() {
  using Clock = std::chrono::steady_clock;
  // Judged by this computer's clock alone: the holder's may differ.
  const std::chrono::seconds silence(guardSilence > 0 ? guardSilence : 2 * kTimeoutSeconds);
  std::set<std::string> seen, marks;
  bool watched = false;
  Clock::time_point since;
  for (;;) {
    const Outcome made = MakeGuard();
    if (made == Outcome::Done) return true;
    if (!m_Curl || made == Outcome::Unreachable) {
      NoteStepFailure(made, CString("create the folder ") + kLockGuard);
      return false;
    }
    // Not there to be listed: the server refused to make it.
    const bool there = List(marks, kLockGuard);
    if (!watched || marks != seen) {
      watched = true;
      seen = marks;
      since = Clock::now();
    } else if (Clock::now() - since > silence) {
      // Its holder renews it between its requests and gives it back before
      // it asks anything: one that stays as it was was left by a connection
      // cut, or a computer stopped, while it was held. Removed, it is made
      // anew; a holder that renewed meanwhile keeps it and is watched again.
      if (!RemoveGuard(seen)) {
        List(marks, kLockGuard);
        if (marks == seen) {
          m_StepCause = there ? CString("The FTP site refused to remove the folder ") + kLockGuard +
                                    ", which a connection cut short left behind."
                              : CString("The FTP site refused to create the folder ") + kLockGuard + ".";
          return false;
        }
      }
      watched = false;
      continue;
    }
    SetStatus("Waiting for another leader's lock", "");
    usleep(kGuardPause);
  }
}

CSembrix::Outcome CSembrix::MakeGuard() {
  const Outcome made = Commands({"MKD " + std::string(kLockGuard)});
  if (made != Outcome::Done) return made;
  CString holder;
  holder.Format("%08x", std::random_device()());
  m_GuardMark = std::string(holder) + "-0";
  // Without its holder's mark a guard could not show that it goes on.
  if (!Command("MKD " + std::string(kLockGuard) + "/" + m_GuardMark)) {
    Command("RMD " + std::string(kLockGuard));
    return Outcome::Failed;
  }
  m_Guarded = true;
  m_GuardLost = m_GuardUnknown = false;
  m_Renewals = 0;
  m_Renewed = std::chrono::steady_clock::now();
  return made;
}

void CSembrix::RenewGuard(bool now) {
  using Clock = std::chrono::steady_clock;
  if (!m_Guarded || m_GuardLost || m_Renewing || (!now && Clock::now() - m_Renewed < kRenewal)) return;
  m_Renewing = true;
  m_Renewed = Clock::now();
  // A renewal not answered may have been this computer's stop past the
  // wait: its mark is looked for, on a new connection, before anything else.
  for (int tries = 0; tries < 2 && !m_GuardLost; ++tries) {
    if (m_GuardUnknown && !FindOwnMark()) break;
    const Outcome renewed = ReplaceMark();
    // Refused: the guard folder or this holder's mark is gone, so the guard
    // was taken over (and perhaps given back since); it is not this
    // holder's. Not answered: not known either way.
    m_GuardLost = renewed == Outcome::Denied;
    m_GuardUnknown = renewed != Outcome::Done && !m_GuardLost;
    if (!m_GuardUnknown) break;
  }
  m_Renewing = false;
}

CSembrix::Outcome CSembrix::ReplaceMark() {
  const std::string next = HolderOf(m_GuardMark) + "-" + std::to_string(++m_Renewals);
  const std::string folder = std::string(kLockGuard) + "/";
  const Outcome made = Commands({"MKD " + folder + next});
  const Outcome removed = made == Outcome::Done ? Commands({"RMD " + folder + m_GuardMark}) : made;
  if (removed == Outcome::Done)
    m_GuardMark = next;
  else if (made == Outcome::Done)
    Command("RMD " + folder + next);
  return removed;
}

bool CSembrix::FindOwnMark() {
  // The connection that did not answer is not asked again.
  DropConnection();
  std::set<std::string> names, marks;
  if (!List(names) || (names.count(kLockGuard) && !List(marks, kLockGuard))) return false;
  const std::set<std::string> own = OwnMarks(marks);
  m_GuardUnknown = false;
  m_GuardLost = own.empty();
  if (m_GuardLost) return false;
  const auto newest = std::max_element(own.begin(), own.end(), [](const std::string& a, const std::string& b) {
    return MarkNumber(a) < MarkNumber(b);
  });
  m_GuardMark = *newest;
  m_Renewals = std::max(m_Renewals, MarkNumber(m_GuardMark));
  // Left beside it, a mark would keep the guard folder from being removed.
  for (const std::string& mark : own)
    if (mark != m_GuardMark) Commands({"RMD " + std::string(kLockGuard) + "/" + mark});
  return true;
}

std::set<std::string> CSembrix::OwnMarks(const std::set<std::string>& marks) const {
  const std::string holder = HolderOf(m_GuardMark) + "-";
  std::set<std::string> own;
  for (const std::string& mark : marks)
    if (mark.compare(0, holder.size(), holder) == 0) own.insert(mark);
  return own;
}

bool CSembrix::GuardStands() {
  RenewGuard(true);
  return !m_GuardLost && !m_GuardUnknown;
}

CString CSembrix::GuardLostText(const char* work) {
  CString text;
  text.Format("This computer did not answer for a while (it may have been asleep) while Quorvane was %s, and another "
              "leader's Quorvane took the work over meanwhile. So that nobody's work is changed, Quorvane stopped "
              "and changed nothing more on the FTP site.",
              work);
  return text;
}

bool CSembrix::RemoveGuard(const std::set<std::string>& marks) {
  std::vector<std::string> commands;
  for (const std::string& mark : marks) commands.push_back("RMD " + std::string(kLockGuard) + "/" + mark);
  commands.push_back("RMD " + std::string(kLockGuard));
  return Commands(commands) == Outcome::Done;
}

bool CSembrix::TakeLockGuard(const CString& name, const CString& email, const CString& phone) {
  if (TakeGuard()) return true;
  // Neither given back nor taken over: the server refused to remove a guard
  // left behind, or the connection failed. Tell who holds the data when
  // somebody does.
  if (!Locked(name, email, phone, false, true))
    Message("Another leader is taking the Sembrix database at this moment.\n\nPlease try again in a few minutes. "
            "If nobody else is starting Quorvane with Sembrix, an earlier attempt broke off: the database "
            "administrator can clear it with 'Unlock Database' on the Quorvane Sembrix dialog. (Taking the lock also "
            "needs the right to create folders in the web data folder of your FTP site.)",
            "Info");
  return false;
}

void CSembrix::ClearLockGuard() {
  std::set<std::string> marks;
  List(marks, kLockGuard);
  RemoveGuard(marks);
}

void CSembrix::ReleaseLockGuard() {
  // Not known to stand: looked for first, so that its folder goes whole.
  if (m_GuardUnknown && m_Curl) RenewGuard(true);
  // A guard taken over meanwhile is another's, and stays.
  const bool own = m_Guarded && !m_GuardLost;
  m_Guarded = m_GuardLost = m_GuardUnknown = false;
  if (!own) return;
  const std::set<std::string> mark = {m_GuardMark};
  if (m_Curl && RemoveGuard(mark)) return;
  // A read that failed under the guard logs off: left there, the guard
  // would refuse every leader until an administrator unlocks.
  const bool connected = m_Curl != nullptr;
  if (connected)
    DropConnection();
  else if (!OpenConnection(m_User, m_Password))
    return;
  RemoveGuard(mark);
  if (!connected) CloseConnection();
}

bool CSembrix::UnlockFiles(CString name, CString email, CString phone) {
  if (!m_Curl) return false;
  // A record that could not be read is not overwritten: it may hold a newer
  // lock than the copy in memory.
  if (!ReadStatus("Unlocking Sembrix database")) return false;
  m_Status.Locked = 0;
  SetHolder(name, email, phone);
  Put(m_Status.Date, "");
  Put(m_Status.Time, "");
  return WriteStatus();
}

void CSembrix::SetHolder(CString name, CString email, CString phone) {
  Put(m_Status.Name, name);
  Put(m_Status.Email, email);
  Put(m_Status.Phone, phone);
}

CString CSembrix::GetUserLog() {
  CString log = "Date\t   Time\t\tUser Name\n";
  CString lastDate;
  bool any = false;
  for (int i = 0; i < 20; ++i) {
    const CString date(m_Status.LogDates[i]);
    if (date.IsEmpty()) continue;
    if (!any || date != lastDate) {
      log += "\n" + date + "\t   ";
      lastDate = date;
      any = true;
    } else {
      log += "\n\t   ";
    }
    log += CString(m_Status.LogTimes[i]) + "\t\t" + m_Status.LogNames[i];
  }
  return log;
}
