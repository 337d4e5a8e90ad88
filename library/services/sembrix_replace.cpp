// A set of files replaced on the server as one, and the settling of a
// replacement that a lost connection or a server that ended cut short.
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "library/foundation/backup_container.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/messages.h"
#include "library/services/sembrix.h"
#include "platform/files.h"

namespace {

// Beside the set while it is replaced: "replacing.zel" sends the new copies
// in, "restoring.zel" (the same list renamed) the earlier ones back.
const char kReplacing[] = "replacing.zel", kRestoring[] = "restoring.zel";
// The list's last line: a list cut short is not taken for a whole one.
const char kListEnd[] = "end";
const char kOld[] = ".old";
const char kSettling[] = "Completing an interrupted upload";
constexpr size_t kLargestList = 4096;

bool Listed(const std::set<std::string>& listed, const CString& name) { return listed.count(std::string(name)) != 0; }

bool EndsWith(const std::string& text, const char* tail) {
  const size_t length = std::strlen(tail);
  return text.size() > length && text.compare(text.size() - length, length, tail) == 0;
}

// A replacement sends the files of the backup set, nothing else.
bool SetFile(const char* name) {
  return std::any_of(std::begin(BackupSetFiles), std::end(BackupSetFiles),
                     [name](const char* file) { return std::strcmp(name, file) == 0; });
}

// The question after a failed step, naming the file.
CString Question(const char* format, const CString& name) {
  CString text;
  text.Format(format, name.GetString());
  return text;
}

}  // namespace

bool CSembrix::StoreSetList(const std::vector<SetEntry>& set) {
  const CString local = JoinPath(TempFolder(), kReplacing);
  FILE* file = OpenPrivateFile(local, "w");
  if (!file) return false;
  for (const SetEntry& entry : set)
    std::fprintf(file, "%s %" PRId64 " %d\n", entry.name.GetString(), entry.size, entry.existed ? 1 : 0);
  std::fprintf(file, "%s\n", kListEnd);
  const bool written = std::fclose(file) == 0;
  const bool stored = written && Store(local, kReplacing) == Outcome::Done;
  unlink(local);
  return stored;
}

CSembrix::SetList CSembrix::ReadSetList(const char* remote, std::vector<SetEntry>& set) {
  set.clear();
  if (!Download(remote, kSettling)) return SetList::Unread;
  const CString local = JoinPath(TempFolder(), remote);
  FILE* file = OpenPlainFileStream(local);
  if (!file) return SetList::Unread;
  // A few short lines; anything longer is no list of ours.
  std::string text(kLargestList + 1, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), file));
  std::fclose(file);
  unlink(local);
  if (text.size() > kLargestList) return SetList::Stranger;
  for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string line = text.substr(at, end - at);
    if (line == kListEnd) return end + 1 == text.size() ? SetList::Whole : SetList::Stranger;
    char name[261] = {}, more = 0;
    long long size = -1;
    int existed = -1;
    if (std::sscanf(line.c_str(), "%260s %lld %d %c", name, &size, &existed, &more) != 3 || size < 0 ||
        (existed != 0 && existed != 1) || !SetFile(name) ||
        std::any_of(set.begin(), set.end(), [&name](const SetEntry& entry) { return entry.name == name; }))
      return SetList::Stranger;
    set.push_back({name, size, existed != 0});
  }
  // Stored short: at most part of a line follows the last whole one.
  return SetList::Cut;
}

CString CSembrix::PutSetInPlace(const std::vector<SetEntry>& set, const std::set<std::string>& listed, CString& at) {
  std::set<std::string> held = listed;  // the folder as the renames leave it
  for (const SetEntry& entry : set) {
    const CString fresh = entry.name + ".new", old = entry.name + kOld;
    // Gone: it is in place already.
    if (!Listed(held, fresh)) continue;
    at = entry.name;
    SetStatus("Replacing File: ", entry.name);
    if (entry.existed && Listed(held, entry.name) && !Listed(held, old)) {
      if (!Rename(entry.name, old)) return Question("Unable to rename: %s\n\nTry again?", entry.name);
      held.insert(std::string(old));
    }
    if (!Rename(fresh, entry.name)) return Question("Unable to rename: %s\n\nTry again?", fresh);
    held.erase(std::string(fresh));
  }
  // The earlier copies go before the list: while it is there they can come back.
  for (const SetEntry& entry : set) {
    const CString old = entry.name + kOld;
    at = entry.name;
    if (Listed(held, old) && !Delete(old, "Replacing Files", false))
      return Question("Unable to remove file: %s\n\nTry again?", old);
  }
  if (!Delete(kReplacing, "Replacing Files", false))
    return Question("Unable to remove file: %s\n\nTry again?", kReplacing);
  return "";
}

bool CSembrix::PutSetBack(const std::vector<SetEntry>& set) {
  std::set<std::string> listed;
  if (!List(listed)) return false;
  SetStatus("Restoring Files", "");
  // Each step stops it when the server refuses: left for the next log-on.
  for (const SetEntry& entry : set) {
    const CString old = entry.name + kOld;
    if (Listed(listed, old)) {
      if (Listed(listed, entry.name) && !Delete(entry.name, "Restoring Files", false)) return false;
      if (!Rename(old, entry.name)) return false;
    } else if (!entry.existed && Listed(listed, entry.name) && !Delete(entry.name, "Restoring Files", false)) {
      return false;
    }
  }
  for (const SetEntry& entry : set) {
    const CString fresh = entry.name + ".new";
    if (Listed(listed, fresh) && !Delete(fresh, "Restoring Files", false)) return false;
  }
  return Delete(kRestoring, "Restoring Files", false);
}

bool CSembrix::SetInPlace(const std::vector<SetEntry>& set) {
  std::set<std::string> listed;
  if (!List(listed)) return false;
  for (const SetEntry& entry : set)
    if (Listed(listed, entry.name + ".new") || RemoteSize(entry.name) != entry.size) return false;
  return true;
}

bool CSembrix::SetInPlaceAfterLoss(const std::vector<SetEntry>& set) {
  std::set<std::string> listed;
  const bool placed = TakeGuard() && List(listed) && !Listed(listed, kReplacing) && !Listed(listed, kRestoring) &&
                      SetInPlace(set);
  ReleaseLockGuard();
  return placed;
}

bool CSembrix::ReplaceSet(const std::vector<CString>& names) {
  if (!m_Curl) return false;
  if (names.empty()) return true;
  std::vector<SetEntry> set;
  for (const CString& name : names) set.push_back({name, GetFileSize(JoinPath(TempFolder(), name), ""), false});
  m_TakenOver.Empty();
  m_Replacing = true;
  bool announced = false, silent = true, placed = false;
  for (;;) {
    std::set<std::string> listed;
    CString failure, at = names.front();
    if (TakeGuard() && List(listed)) {
      // Another log-on settled it while the leader was asked.
      if (announced && !Listed(listed, kReplacing)) {
        placed = SetInPlace(set);
        break;
      }
      if (!announced) {
        // From the listing: a failed query must not make a copy in place
        // look absent, which a put-back would then remove. Copies an
        // earlier replacement left aside would be taken for this one's.
        for (SetEntry& entry : set) {
          entry.existed = Listed(listed, entry.name);
          const CString old = entry.name + kOld;
          if (failure.IsEmpty() && Listed(listed, old) && !Delete(old, "Replacing Files", false))
            failure = Question("Unable to remove file: %s\n\nTry again?", old);
        }
        announced = failure.IsEmpty() && StoreSetList(set);
        if (failure.IsEmpty() && !announced) failure = Question("Unable to upload: %s\n\nTry again?", kReplacing);
        // Without the listing every copy would look in place already.
        else if (announced && !List(listed)) failure = Question("Unable to rename: %s\n\nTry again?", at);
      }
      if (failure.IsEmpty()) failure = PutSetInPlace(set, listed, at);
      placed = failure.IsEmpty();
      if (placed) break;
    } else {
      failure = Question("Unable to rename: %s\n\nTry again?", at);
    }
    if (m_GuardLost) {
      // Another log-on took the guard over while this computer did not
      // answer, and settles the set: this holder renames nothing more.
      ReleaseLockGuard();
      placed = SetInPlaceAfterLoss(set);
      // An upload that did not end in place is told once, by the caller's
      // box about what was not uploaded.
      if (placed)
        Message(GuardLostText("putting your upload in place") +
                    "\n\nYour upload is in place on the FTP site all the same: the other leader's Quorvane "
                    "completed it.",
                "Info");
      else
        m_TakenOver = "This computer did not answer for a while (it may have been asleep) while Quorvane was putting "
                      "your upload in place, and another leader's Quorvane took the work over meanwhile; your upload "
                      "is not the copy on the FTP site now.";
      break;
    }
    // Not held while the leader decides.
    ReleaseLockGuard();
    if (!AskOrGiveUp(silent, failure, "Sembrix File Upload", "replacing " + at)) {
      if (announced && TakeGuard()) {
        // Renamed, the list sends the earlier set back also for a log-on
        // that finds the put-back cut short.
        std::set<std::string> now;
        if (List(now) && Listed(now, kReplacing) && Rename(kReplacing, kRestoring)) PutSetBack(set);
        ReleaseLockGuard();
      }
      DiscardSent(names);
      AdvisePassive();
      break;
    }
    // The site is gone: the list stays for the next log-on to settle.
    if (!m_Curl) break;
  }
  if (m_Guarded) ReleaseLockGuard();
  m_Replacing = false;
  return placed;
}

bool CSembrix::SettleReplacement() {
  m_StepCause.Empty();
  std::set<std::string> listed;
  // Without the listing a replacement cut short would look settled. A
  // failed data connection is common in passive mode: a second listing
  // goes on a new one.
  if (!List(listed) && !List(listed)) {
    m_FolderUnlisted = true;
    TellUnsettled(Settled::Unlisted);
    return false;
  }
  bool cut = Listed(listed, kReplacing) || Listed(listed, kRestoring);
  for (const std::string& name : listed) cut = cut || EndsWith(name, kOld);
  if (!cut) return true;
  Settled settled = Settled::Stopped;
  if (TakeGuard()) {
    SetStatus(kSettling, "");
    if (List(listed)) settled = Settle(listed);
    ReleaseLockGuard();
  }
  if (settled != Settled::Done) TellUnsettled(settled);
  return settled == Settled::Done;
}

void CSembrix::TellUnsettled(Settled why) const {
  const char* cause = m_StepCause.IsEmpty() ? "The FTP site stopped answering." : m_StepCause.GetString();
  CString text;
  if (why == Settled::Unlisted) {
    text.Format("Quorvane could not see which files are in the web data folder on the FTP site, so it cannot tell "
                "whether an earlier upload there was cut short.\n\n%s\n\nSo that earlier and newer files are not "
                "read together, nothing of the online copy was read. Quorvane looks again the next time it logs on "
                "to the FTP site.",
                cause);
  } else if (why == Settled::ListUnread) {
    text = DownloadCause();
    if (!text.IsEmpty()) text += "\n\n";
    text += "An earlier upload to the FTP site was cut short, and the list of its files could not be read, so "
            "Quorvane cannot tell which copies on the site belong together. Nothing on the site was changed; the "
            "upload is completed or undone the next time the list can be read.";
  } else {
    text.Format("An earlier upload to the FTP site was cut short, and Quorvane could not complete or undo it now.\n\n%s"
                "\n\nSo that earlier and newer files are not read together, nothing of the online copy was read. The "
                "upload is completed or undone the next time Quorvane logs on to the FTP site.",
                cause);
  }
  Message(text, "Info");
}

void CSembrix::TellStrangerList(const char* list) {
  if (m_StrangerListTold) return;
  m_StrangerListTold = true;
  CString text;
  text.Format("The FTP site holds a file %s that is not a list of the Sembrix database's files, so Quorvane did not "
              "act on it: no file on the site was changed or removed for it.\n\nPlease ask the administrator of "
              "your FTP site to look at it.",
              list);
  Message(text, "Info");
}

CSembrix::Settled CSembrix::Settle(const std::set<std::string>& listed) {
  const bool replacing = Listed(listed, kReplacing);
  if (replacing || Listed(listed, kRestoring)) {
    const char* list = replacing ? kReplacing : kRestoring;
    std::vector<SetEntry> set;
    const SetList read = ReadSetList(list, set);
    // Left as it is for a log-on that can read it.
    if (read == SetList::Unread) return Settled::ListUnread;
    bool done = true;
    if (read == SetList::Whole && replacing) {
      // Every new copy whole, or the earlier set back: never neither. A size
      // not told would send back a whole new set.
      bool whole = true;
      for (const SetEntry& entry : set) {
        const CString fresh = entry.name + ".new";
        if (!Listed(listed, fresh)) {
          whole = whole && Listed(listed, entry.name);
          continue;
        }
        const int64_t size = RemoteSize(fresh);
        if (size < 0) return Settled::Stopped;
        whole = whole && size == entry.size;
      }
      CString at;
      done = whole ? PutSetInPlace(set, listed, at).IsEmpty() : Rename(kReplacing, kRestoring) && PutSetBack(set);
    } else if (read == SetList::Whole) {
      done = PutSetBack(set);
    } else if (read == SetList::Cut && replacing) {
      // Cut while it was stored: no rename had begun, the set stands.
      done = Delete(kReplacing, "Replacing Files", false);
    } else {
      // The restoring list is a whole one renamed: cut, it is not ours either.
      TellStrangerList(list);
    }
    // A step refused, or the site gone: the list stays, and so does the
    // direction, for the next log-on.
    if (!done) return Settled::Stopped;
  }
  // A single file cut between its renames (the lock record): the copy that
  // stood before comes back unless the new one is in place. Never while a
  // list is there: its set is settled by the list alone.
  std::set<std::string> now;
  if (!List(now)) return Settled::Stopped;
  if (Listed(now, kReplacing) || Listed(now, kRestoring)) return Settled::Done;
  for (const std::string& name : now) {
    if (!EndsWith(name, kOld)) continue;
    const std::string base = name.substr(0, name.size() - std::strlen(kOld));
    const bool settled =
        now.count(base) ? Delete(name.c_str(), "Replacing Files", false) : Rename(name.c_str(), base.c_str());
    if (!settled) return Settled::Stopped;
  }
  return Settled::Done;
}
