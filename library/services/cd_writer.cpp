/*
 * Does all work on discs and image files by running xorriso and reading its printed words. A typed
 * path is first resolved to a device and a root, the device is then probed, and erasing or writing
 * is started on it. Listing, probing, comparing and ejecting are short runs that wait for the end
 * and return the output. Erase and write return as soon as the child has started; their words
 * gather in a CKitWords until the caller sees the child end, takes them and has them judged by
 * KitReason and KitBrokeOff.
 */
#include "library/services/cd_writer.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "library/foundation/locate_files_dialog.h"
#include "platform/files.h"
#include "platform/process.h"

namespace {

// The kernel's major number of SCSI and ATAPI optical drives (/dev/srN).
constexpr unsigned kOpticalMajor = 11;

const char* const kStdio = "stdio:";

bool IsStdio(const CString& path) { return path.Left(6).CompareNoCase(kStdio) == 0; }

// Every run: stop at a failure, keep patterns away from names we pass.
std::vector<CString> BaseArguments() {
  return {"-abort_on", "FAILURE", "-disk_pattern", "off", "-iso_rr_pattern", "off"};
}

bool StartXorriso(const std::vector<CString>& args, ChildProcess& child, int outputFd) {
  ProgramLaunch launch;
  launch.program = "xorriso";
  launch.args = args;
  return child.Start(launch, outputFd);
}

// The words go to a memory file and not a pipe: nobody reads while the child works, and a full
// pipe would stall it.
bool StartKeepingWords(const std::vector<CString>& args, ChildProcess& child, CKitWords& words) {
  return StartXorriso(args, child, words.Renew());
}

// Runs xorriso to its end and gives what it printed (a few lines).
bool RunXorriso(const std::vector<CString>& args, CString& output) {
  int fds[2];
  // Close-on-exec keeps other children from inheriting the write end, which would hold back the
  // end of the output.
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  ChildProcess child;
  const bool started = StartXorriso(args, child, fds[1]);
  // The parent's copy of the write end must go before reading, or read would never report the end.
  close(fds[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; started && (n = read(fds[0], buffer, sizeof buffer)) != 0;) {
    if (n > 0) text.append(buffer, static_cast<size_t>(n));
    else if (errno != EINTR) break;
  }
  close(fds[0]);
  int code = 0;
  // Exit code 127 is the usual sign that the program could not be run. Other codes still count as
  // a run, so callers judge success from the output.
  if (!started || !child.Wait(code) || code == 127) return false;
  output = CString(text.c_str());
  return true;
}

// The value of a "Name : value" line of xorriso's report, "" when missing.
CString ReportValue(const CString& output, const char* name) {
  // The names passed in contain their colon, so the search from there finds it: "Media status : is
  // blank" gives "is blank".
  const int at = output.Find(name);
  if (at < 0) return CString();
  int start = output.Find(':', at);
  int end = output.Find('\n', at);
  if (end < 0) end = output.GetLength();
  CString value = output.Mid(start + 1, end - start - 1);
  return value.Trim();
}

// Where a file of the layout lies on the disc.
CString DiscPath(const CString& source, const CString& folder) {
  // Folder "Photos\2020" gives "/Photos/2020/" before the name, an empty folder just "/". Writing
  // and comparing both use this, so they look in the same place.
  CString target = folder.IsEmpty() ? CString() : "/" + folder;
  target.Replace('\\', '/');
  return target + "/" + PathName(source);
}

bool IsOpticalDevice(const CString& path, CString& node) {
  struct stat st {};
  // stat follows links, so a link to the drive passes; realpath then gives the node itself, the
  // form in which ListedWriter looks for it. node is untouched on failure.
  if (stat(path, &st) != 0 || !S_ISBLK(st.st_mode) || major(st.st_rdev) != kOpticalMajor) return false;
  char* real = realpath(path, nullptr);
  if (!real) return false;
  node = real;
  free(real);
  return true;
}

// The device mounted at the deepest mount point holding path, with that point.
bool MountedDevice(const CString& path, CString& device, CString& mountPoint) {
  // mountPoint must come in empty, since it holds the best match so far.
  const CString table = ReadMountTable();
  for (int start = 0, end; start < table.GetLength(); start = end + 1) {
    end = table.Find('\n', start);
    if (end < 0) end = table.GetLength();
    char source[1024], point[1024];
    if (std::sscanf(table.Mid(start, end - start), "%1023s %1023s", source, point) != 2) continue;
    const CString where = UnescapeMountField(point);
    // The added slash keeps "/mnt/cd" from claiming "/mnt/cd2".
    const bool holds = where == "/" || path == where || path.Left(where.GetLength() + 1) == where + "/";
    // On equal length the later entry wins, as a later mount covers an earlier one at the same
    // point.
    if (holds && where.GetLength() >= mountPoint.GetLength()) {
      device = UnescapeMountField(source);
      mountPoint = where;
    }
  }
  return !mountPoint.IsEmpty();
}

// The writers xorriso lists (their device nodes).
bool ListedWriter(const CString& node) {
  CString output;
  if (!RunXorriso({"-devices"}, output)) return false;
  // The closing quote keeps "/dev/sr1" from matching "/dev/sr10".
  return output.Find("-dev '" + node + "'") >= 0;
}

// Anything after a folder part ending in ".iso" lies on the disc: "stdio:/tmp/a.iso/Photos" has
// the root "stdio:/tmp/a.iso". Without such a part the whole path is the image. The root keeps the
// typed spelling because destinations are compared with it; the result is false when nothing
// follows the prefix.
bool FindStdioDrive(const CString& path, CdDrive& drive) {
  drive.root = path;
  for (int end = 0; (end = path.Find('/', end + 1)) > 0;) {
    if (path.Mid(0, end).Right(4).CompareNoCase(".iso") == 0) {
      drive.root = path.Left(end);
      break;
    }
  }
  // xorriso knows the prefix in lower case only.
  drive.device = kStdio + drive.root.Mid(6);
  return path.GetLength() > 6;
}

bool FindDeviceDrive(const CString& path, CdDrive& drive) {
  // A device node, or a link to one, may be followed by a folder on the disc.
  for (int end = 0; end >= 0;) {
    // Tries ever longer prefixes: "/dev/sr0/Photos" fails at "/dev" and stops at "/dev/sr0". The
    // last round takes the whole path, and end is then negative, which ends the loop.
    end = path.Find('/', end + 1);
    const CString prefix = end < 0 ? path : path.Left(end);
    if (IsOpticalDevice(prefix, drive.device)) {
      drive.root = prefix;
      return ListedWriter(drive.device);
    }
  }
  // No part of the path is a drive itself, so it may lie below the mount point of one, which then
  // becomes the root.
  CString device, mountPoint;
  if (!MountedDevice(path, device, mountPoint) || !IsOpticalDevice(device, drive.device)) return false;
  drive.root = mountPoint;
  return ListedWriter(drive.device);
}

}  // namespace

bool FindCdWriter(const CString& path, CdDrive& drive) {
  CString typed = path;
  typed.Trim();
  typed.TrimRight("/\\");
  return IsStdio(typed) ? FindStdioDrive(typed, drive) : FindDeviceDrive(typed, drive);
}

// xorriso's exit code is not passed on, so a missing status line or its complaint about acquiring
// the drive marks the failure.
CdDriveState ProbeCdDrive(const CString& device) {
  CdDriveState state;
  std::vector<CString> args = BaseArguments();
  for (const char* a : {"-outdev", device.GetString(), "-list_profiles", "out"}) args.push_back(a);
  CString output;
  state.started = RunXorriso(args, output);
  const CString media = ReportValue(output, "Media current:");
  const CString status = ReportValue(output, "Media status :");
  state.acquired = state.started && output.Find("Cannot acquire drive") < 0 && !status.IsEmpty();
  if (!state.acquired) return state;
  // An image file writes; a drive writes when it knows a recordable profile.
  state.writer = IsStdio(device);
  // The closing parenthesis matters: "-R)" fits "CD-R)" but not "CD-ROM)".
  for (const char* profile : {"-R)", "+R)", "RW)", "RAM)", "BD-RE)", "-R/DL)", "+R/DL)"})
    if (output.Find(profile) >= 0) state.writer = true;
  state.ready = status.Find("not present") < 0 && status.Find("unsuitable") < 0;
  const bool rewritable = media.Find("overwriteable") >= 0 || media.Find("RW") >= 0 ||
                          media.Find("RAM") >= 0 || media.Find("BD-RE") >= 0;
  state.rewritable = state.ready && rewritable;
  // A blank disc needs no erasing: a blank CD-RW is rewritable but not erasable.
  state.erasable = state.rewritable && status.Find("is blank") < 0;
  return state;
}

// xorriso carries out its commands in order: load the disc, clear the old tree, make folders, map
// files, and write at -commit. "--" ends an argument list of open length; -map takes exactly two
// arguments and needs none.
std::vector<CString> CdWriteArguments(const CString& device, const CdLayout& layout) {
  std::vector<CString> args = BaseArguments();
  args.insert(args.end(), {"-dev", device});
  // Without the session the old files go from the new tree; a write-once
  // disc keeps them unseen in its earlier session.
  if (!layout.keepSession)
    args.insert(args.end(), {"-find", "/", "-mindepth", "1", "-maxdepth", "1", "-exec", "rm_r", "--"});
  args.insert(args.end(), {"-joliet", "on", "-volid", layout.volumeLabel});
  // The layout lists parents before children, so each folder's parent already exists when it is
  // made.
  for (const CString& folder : layout.folders) {
    CString discFolder = "/" + folder;
    discFolder.Replace('\\', '/');
    args.insert(args.end(), {"-mkdir", discFolder, "--"});
  }
  for (const auto& [source, folder] : layout.files) args.insert(args.end(), {"-map", source, DiscPath(source, folder)});
  args.push_back("-commit");
  return args;
}

bool StartCdWrite(const CString& device, const CdLayout& layout, ChildProcess& child, CKitWords& words) {
  // xorriso makes a new image readable by everyone: members' data are private,
  // so the image is made here first; an existing one keeps its mode.
  CString made;
  if (IsStdio(device)) {
    const CString image = device.Mid(6);
    // O_EXCL makes this fail for an existing image, which is thus neither emptied nor recorded in
    // made.
    const int fd = open(image, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      close(fd);
      made = image;
    }
  }
  if (StartKeepingWords(CdWriteArguments(device, layout), child, words)) return true;
  // Removes only the empty file made above; an image that was there before survives a failed
  // start.
  if (!made.IsEmpty()) unlink(made);
  return false;
}

// Returns once the child runs; true says nothing about the erase itself, which its exit code tells
// later.
bool StartCdErase(const CString& device, ChildProcess& child, CKitWords& words) {
  std::vector<CString> args = BaseArguments();
  args.insert(args.end(), {"-outdev", device, "-blank", "as_needed"});
  return StartKeepingWords(args, child, words);
}

CKitWords::~CKitWords() {
  if (m_fd >= 0) close(m_fd);
}

// Drops the words of the run before. The descriptor stays owned by this object, so callers must
// not close it.
int CKitWords::Renew() {
  if (m_fd >= 0) close(m_fd);
  m_fd = memfd_create("xorriso words", MFD_CLOEXEC);
  return m_fd;
}

CString CKitWords::Take() {
  std::string text;
  char buffer[4096];
  // pread with its own offset is needed because the child's descriptor shares the file position,
  // which its writing has moved to the end. Closing afterwards makes a second Take return an empty
  // text.
  for (ssize_t n; m_fd >= 0 && (n = pread(m_fd, buffer, sizeof buffer, static_cast<off_t>(text.size()))) != 0;) {
    if (n > 0) text.append(buffer, static_cast<size_t>(n));
    else if (errno != EINTR) break;
  }
  if (m_fd >= 0) close(m_fd);
  m_fd = -1;
  return CString(text.c_str());
}

// xorriso's own handler of a crash prints this before it gives up.
const char* const kKitCrashed = "UNIX-SIGNAL";

// Either sign is enough: an end by signal arrives as -1, while a crash caught by xorriso's own
// handler can end with an ordinary exit code.
bool KitBrokeOff(const CString& words, int exitCode) { return exitCode == -1 || words.Find(kKitCrashed) >= 0; }

// Keeps the lines of the three severities and the crash line, so notes and progress are left out;
// with none of them, the exit code has to serve as the reason.
CString KitReason(const CString& words, int exitCode) {
  CString said;
  for (int start = 0, end; start < words.GetLength(); start = end + 1) {
    end = words.Find('\n', start);
    if (end < 0) end = words.GetLength();
    CString line = words.Mid(start, end - start);
    line.Trim();
    if (line.Find(" : FAILURE : ") >= 0 || line.Find(" : SORRY : ") >= 0 || line.Find(" : FATAL : ") >= 0 ||
        line.Find(kKitCrashed) == 0)
      said += "\n" + line;
  }
  if (!said.IsEmpty()) return "The disc writing program (xorriso) said:" + said;
  if (exitCode == -1) return "The disc writing program (xorriso) was ended by a signal.";
  CString code;
  code.Format("The disc writing program (xorriso) ended with exit code %d.", exitCode);
  return code;
}

bool CdHoldsLayout(const CString& device, const CdLayout& layout) {
  std::vector<CString> args = BaseArguments();
  args.insert(args.end(), {"-indev", device});
  for (const auto& [source, folder] : layout.files) args.insert(args.end(), {"-compare", source, DiscPath(source, folder)});
  CString output;
  // An empty layout must fail here, since its 0 matches would equal its 0 files.
  if (layout.files.empty() || !RunXorriso(args, output) || output.Find("Differences detected") >= 0) return false;
  int matched = 0;
  for (int at = 0; (at = output.Find("Both file objects match", at)) >= 0; ++at) ++matched;
  // Each file needs its own match, so one that could not be compared, and therefore printed
  // neither phrase, still makes the result false.
  return matched == static_cast<int>(layout.files.size());
}

void EjectCd(const CString& device) {
  // An image file has no tray. For a drive the outcome is ignored, as the write has been judged by
  // then.
  if (IsStdio(device)) return;
  std::vector<CString> args = BaseArguments();
  args.insert(args.end(), {"-outdev", device, "-eject", "all"});
  CString output;
  RunXorriso(args, output);
}
