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
  CString failure;
  for (const SetEntry& entry : set) {
    const CString fresh = entry.name + ".new", old = entry.name + kOld;
    // Gone: it is in place already.
    if (!Listed(listed, fresh)) continue;
    at = entry.name;
    SetStatus("Replacing File: ", entry.name);
    if (entry.existed && Listed(listed, entry.name) && !Listed(listed, old) && !Rename(entry.name, old)) {
      failure.Format("Unable to rename: %s\n\nTry again?", entry.name.GetString());
      return failure;
    }
    if (!Rename(fresh, entry.name)) {
      failure.Format("Unable to rename: %s\n\nTry again?", fresh.GetString());
      return failure;
    }
  }
  // The earlier copies go before the list: while it is there they can come back.
  for (const SetEntry& entry : set)
    if (entry.existed) Delete(entry.name + kOld, "Replacing Files", false);
  Delete(kReplacing, "Replacing Files", false);
  return failure;
}

void CSembrix::PutSetBack(const std::vector<SetEntry>& set) {
  std::set<std::string> listed;
  if (!List(listed)) return;
  SetStatus("Restoring Files", "");
  for (const SetEntry& entry : set) {
    const CString old = entry.name + kOld;
    if (Listed(listed, old)) {
      if (Listed(listed, entry.name)) Delete(entry.name, "Restoring Files", false);
      // Left for the next log-on when the server refuses it.
      if (!Rename(old, entry.name)) return;
    } else if (!entry.existed && Listed(listed, entry.name)) {
      Delete(entry.name, "Restoring Files", false);
    }
  }
  for (const SetEntry& entry : set) Delete(entry.name + ".new", "Restoring Files", false);
  Delete(kRestoring, "Restoring Files", false);
}

bool CSembrix::SetInPlace(const std::vector<SetEntry>& set) {
  std::set<std::string> listed;
  if (!List(listed)) return false;
  for (const SetEntry& entry : set)
    if (Listed(listed, entry.name + ".new") || RemoteSize(entry.name) != entry.size) return false;
  return true;
}

bool CSembrix::ReplaceSet(const std::vector<CString>& names) {
  if (!m_Curl) return false;
  if (names.empty()) return true;
  std::vector<SetEntry> set;
  for (const CString& name : names) set.push_back({name, GetFileSize(JoinPath(TempFolder(), name), ""), false});
  m_Replacing = true;
  bool announced = false, silent = true, placed = false;
  for (;;) {
    std::set<std::string> listed;
    CString failure, at = names.front();
    if (TakeGuard(true) && List(listed)) {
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
          if (Listed(listed, entry.name + kOld)) Delete(entry.name + kOld, "Replacing Files", false);
        }
        announced = StoreSetList(set);
        if (announced) List(listed);
      }
      failure = announced ? PutSetInPlace(set, listed, at) : CString("Unable to upload: ") + kReplacing + "\n\nTry again?";
      placed = failure.IsEmpty();
      if (placed) break;
    } else {
      failure.Format("Unable to rename: %s\n\nTry again?", at.GetString());
    }
    // Not held while the leader decides.
    ReleaseLockGuard();
    if (!AskOrGiveUp(silent, failure, "Sembrix File Upload", "replacing " + at)) {
      if (announced && TakeGuard(true)) {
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
  std::set<std::string> listed;
  if (!List(listed)) return true;
  bool cut = Listed(listed, kReplacing) || Listed(listed, kRestoring);
  for (const std::string& name : listed) cut = cut || EndsWith(name, kOld);
  if (!cut || !TakeGuard(true)) return true;
  SetStatus(kSettling, "");
  const bool settled = !List(listed) || Settle(listed);
  ReleaseLockGuard();
  if (!settled) {
    CString text = DownloadCause();
    if (!text.IsEmpty()) text += "\n\n";
    Message(text + "An earlier upload to the FTP site was cut short, and the list of its files could not be read, so "
                   "Quorvane cannot tell which copies on the site belong together. Nothing on the site was changed; "
                   "the upload is completed or undone the next time the list can be read.",
            "Info");
  }
  return settled;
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

bool CSembrix::Settle(const std::set<std::string>& listed) {
  const bool replacing = Listed(listed, kReplacing);
  if (replacing || Listed(listed, kRestoring)) {
    const char* list = replacing ? kReplacing : kRestoring;
    std::vector<SetEntry> set;
    const SetList read = ReadSetList(list, set);
    // Left as it is for a log-on that can read it.
    if (read == SetList::Unread) return false;
    if (read == SetList::Whole && replacing) {
      // Every new copy whole, or the earlier set back: never neither.
      bool whole = true;
      for (const SetEntry& entry : set) {
        const CString fresh = entry.name + ".new";
        whole = whole && (Listed(listed, fresh) ? RemoteSize(fresh) == entry.size : Listed(listed, entry.name));
      }
      CString at;
      if (whole)
        PutSetInPlace(set, listed, at);
      else if (Rename(kReplacing, kRestoring))
        PutSetBack(set);
    } else if (read == SetList::Whole) {
      PutSetBack(set);
    } else if (read == SetList::Cut && replacing) {
      // Cut while it was stored: no rename had begun, the set stands.
      Delete(kReplacing, "Replacing Files", false);
    } else {
      // The restoring list is a whole one renamed: cut, it is not ours either.
      TellStrangerList(list);
    }
  }
  // A single file cut between its renames (the lock record): the copy that
  // stood before comes back unless the new one is in place. Never while a
  // list is there: its set is settled by the list alone.
  std::set<std::string> now;
  if (!List(now) || Listed(now, kReplacing) || Listed(now, kRestoring)) return true;
  for (const std::string& name : now) {
    if (!EndsWith(name, kOld)) continue;
    const std::string base = name.substr(0, name.size() - std::strlen(kOld));
    if (now.count(base))
      Delete(name.c_str(), "Replacing Files", false);
    else
      Rename(name.c_str(), base.c_str());
  }
  return true;
}
