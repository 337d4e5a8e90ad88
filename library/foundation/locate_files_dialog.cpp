/*
 * Looks for one data file in the places where a user may keep files. OnOK turns the ticked boxes
 * into DRIVE_KINDS, reads the mount table, and has SearchRoots reduce it to a short ordered list
 * of folders. FindFile then goes through that list until the first hit, whose folder is left in
 * m_FoundFolder. SearchRoots gets the table and the home folder as arguments, so the choice of
 * volumes can be tried on any text, though it still asks the running system about devices and
 * folders.
 */
#include "library/foundation/locate_files_dialog.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/string_utils.h"
#include "platform/files.h"

namespace {

constexpr size_t kMaxRoots = 26;

enum class Kind { Skip, Local, Removable, CDRom, Network, Other };

bool OneOf(const CString& word, std::initializer_list<const char*> list) {
  for (const char* w : list)
    if (word == w) return true;
  return false;
}

// path equals folder or lies below it.
bool Within(const CString& path, const CString& folder) {
  if (folder == "/") return true;
  // The slash after the prefix keeps siblings apart: "/media/ab" is not within "/media/a", while
  // "/media/a/b" is. The root folder is handled above because it already ends in its slash.
  return path == folder || (path.Left(folder.GetLength()) == folder && path[folder.GetLength()] == '/');
}

// Mount points of the system itself, never where users keep their files.
bool SystemFolder(const CString& mountPoint) {
  if (mountPoint == "/") return true;
  // This must come before the list, since "/run" there would also take in the removable media
  // mounted below "/run/media".
  if (Within(mountPoint, "/run/media")) return false;
  for (const char* folder : {"/boot", "/efi", "/proc", "/sys", "/dev", "/run", "/snap", "/usr", "/var", "/etc"})
    if (Within(mountPoint, folder)) return true;
  return false;
}


// Reads the kernel's removable flag from sysfs. A device that cannot be resolved there, or has no
// readable flag, counts as not removable.
bool RemovableDevice(const CString& device) {
  std::error_code ec;
  std::filesystem::path block = std::filesystem::path("/sys/class/block") / PathName(device).GetString();
  // The entries in /sys/class/block are links, so they are resolved first; the parent of the link
  // itself would be the class folder and not the disk.
  block = std::filesystem::canonical(block, ec);
  if (ec) return false;
  // A partition has no flag of its own: for "sdb1" the folder above it, "sdb", holds the one to
  // read.
  if (std::filesystem::exists(block / "partition", ec)) block = block.parent_path();
  CString flag;
  CStdioFile file;
  return file.Open(CString((block / "removable").string()), CFile::modeRead) && file.ReadString(flag) && flag == "1";
}

// The order of the tests decides. The file system type comes first, so an iso9660 volume is a
// CD-ROM even on a stick, and a network type never reaches the device test. After that "/dev/sdb1"
// with vfat is removable, and "/dev/sda2" with ext4 on "/data" is local unless its removable flag
// is set.
Kind KindOf(const CString& device, const CString& mountPoint, const CString& type) {
  if (OneOf(type, {"tmpfs", "ramfs", "devtmpfs"})) return Kind::Skip;
  if (OneOf(type, {"proc", "sysfs", "cgroup", "cgroup2", "devpts", "securityfs", "debugfs", "tracefs", "pstore",
                   "bpf", "mqueue", "hugetlbfs", "configfs", "fusectl", "autofs", "binfmt_misc", "efivarfs",
                   "rpc_pipefs", "nsfs", "selinuxfs", "nfsd", "squashfs", "overlay", "none"}))
    return Kind::Skip;
  if (device.Left(7) == "/dev/fd") return Kind::Skip;
  if (OneOf(type, {"iso9660", "udf"})) return Kind::CDRom;
  if (OneOf(type, {"nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs", "davfs", "glusterfs", "ceph", "lustre",
                   "fuse.sshfs", "fuse.rclone", "fuse.davfs2", "fuse.s3fs"}))
    return Kind::Network;
  if (device.Left(5) == "/dev/") {
    // Sticks and cards come formatted FAT; desktops mount removable media below /media.
    if (OneOf(type, {"vfat", "msdos", "exfat"}) || Within(mountPoint, "/media") || Within(mountPoint, "/run/media") || RemovableDevice(device))
      return Kind::Removable;
    return Kind::Local;
  }
  return Kind::Other;
}

bool Wanted(Kind kind, const DRIVE_KINDS& kinds) {
  switch (kind) {
    case Kind::Local: return kinds.local;
    case Kind::Removable: return kinds.removable;
    case Kind::CDRom: return kinds.cdrom;
    case Kind::Network: return kinds.network;
    case Kind::Other: return true;
    case Kind::Skip: return false;
  }
  return false;
}

}  // namespace

// Turns each backslash with three digits after it into the character of that octal number: in
// "/mnt/My\040Disk" the digits 040 give 32, a blank. A backslash with fewer than three characters
// behind it is copied as it stands.
CString UnescapeMountField(const CString& field) {
  CString out;
  for (int i = 0; i < field.GetLength(); ++i) {
    if (field[i] == '\\' && i + 3 < field.GetLength() && AllDigits(field.Mid(i + 1, 3), false)) {
      out += static_cast<char>(std::strtol(field.Mid(i + 1, 3), nullptr, 8));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

std::vector<CString> SearchRoots(const DRIVE_KINDS& kinds, const CString& mountTable, const CString& home) {
  std::vector<CString> roots;
  // A trailing slash would defeat the comparisons in Within, so it comes off here and from the
  // mount points below.
  const CString homeFolder = RemoveChars(home, "/", nullptr);
  if (kinds.local && !homeFolder.IsEmpty() && FolderExists(homeFolder)) roots.push_back(homeFolder);
  // A volume mounted below a place already taken is reached by searching that place, so it is not
  // listed a second time.
  auto covered = [&](const CString& place) {
    for (const CString& root : roots)
      if (Within(place, root)) return true;
    return false;
  };
  for (int start = 0; start < mountTable.GetLength() && roots.size() < kMaxRoots;) {
    int end = mountTable.Find('\n', start);
    // The last line may lack its newline; start then passes the end of the table and the loop
    // stops.
    if (end < 0) end = mountTable.GetLength();
    CString line = mountTable.Mid(start, end - start);
    start = end + 1;
    // The line is split before the fields are unescaped. A blank inside a mount point is still
    // written as \040 at this stage and so does not break the field in two.
    std::istringstream words(line.str());
    std::string fields[3];
    for (std::string& field : fields) words >> field;
    const CString device = UnescapeMountField(fields[0]);
    const CString mountPoint = RemoveChars(UnescapeMountField(fields[1]), "/", nullptr);
    const CString type = fields[2];
    if (mountPoint.IsEmpty() || type.IsEmpty() || SystemFolder(mountPoint)) continue;
    // The volume that holds the home folder is searched through it.
    if (!homeFolder.IsEmpty() && Within(homeFolder, mountPoint)) continue;
    // The folder is tested last, so a volume of a kind the user did not tick is not touched by
    // that test.
    if (!Wanted(KindOf(device, mountPoint, type), kinds) || covered(mountPoint) || !FolderExists(mountPoint))
      continue;
    roots.push_back(mountPoint);
  }
  return roots;
}

// ReadString drops the line ends, so they are put back for SearchRoots to split on. If the table
// cannot be opened the result is empty, which leaves at most the home folder to search.
CString ReadMountTable() {
  CStdioFile file;
  if (!file.Open("/proc/self/mounts", CFile::modeRead)) return CString();
  CString table, line;
  while (file.ReadString(line)) table += line + "\n";
  return table;
}

CLocateFiles::CLocateFiles(CString baseName, CWnd* parent) : CDialog(IDD, parent) {
  // FileSet picks the extension of the open data set; outside 0 to 3 the name stays without one.
  m_FileName.Format("%s%s", baseName, FileSet >= 0 && FileSet < 4 ? FileExt[FileSet] : "");
}

void CLocateFiles::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_LOCAL, m_Local);
  DDX_Check(pDX, IDC_REMOVABLE, m_Removable);
  DDX_Check(pDX, IDC_CDROM, m_CDRom);
  DDX_Check(pDX, IDC_NETWORK, m_Network);
}

// With nothing ticked the dialog stays open. A search that finds nothing ends with IDCANCEL, just
// as if the user had cancelled, so callers cannot tell the two apart by the result.
void CLocateFiles::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (!m_CDRom && !m_Local && !m_Network && !m_Removable) {
    Message("No drives selected to search", "Info");
    return;
  }
  DRIVE_KINDS kinds;
  kinds.cdrom = m_CDRom != 0;
  kinds.local = m_Local != 0;
  kinds.network = m_Network != 0;
  kinds.removable = m_Removable != 0;
  const char* home = std::getenv("HOME");
  CWaitCursor wait;
  for (const CString& root : SearchRoots(kinds, ReadMountTable(), home ? home : "")) {
    // FindFile gets a copy because it reports the folder of the hit through this argument.
    CString folder = root;
    if (FindFile(m_FileName, folder, false, true)) {
      m_FoundFolder = folder;
      EndDialog(IDOK);
      return;
    }
  }
  EndDialog(IDCANCEL);
}
