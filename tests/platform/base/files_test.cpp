#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>

#include "platform/afx.h"
#include "platform/whole_file.h"
#include "tests/support/refused_rights.h"
#include "tests/support/test_support.h"

namespace {

TEST(StdioFile, TextModeWritesCrLfAndReadsLines) {
  CString folder = MakeTempFolder("stdio");
  CString path = JoinPath(folder, "notes.txt");
  {
    CStdioFile f;
    ASSERT_TRUE(f.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText));
    f.WriteString("first\nsecond\n\nlast");
  }
  EXPECT_EQ(ReadBytes(path), "first\r\nsecond\r\n\r\nlast");

  CStdioFile f;
  ASSERT_TRUE(f.Open(path, CFile::modeRead | CFile::typeText));
  CString line;
  std::vector<std::string> lines;
  while (f.ReadString(line)) lines.push_back(line.str());
  EXPECT_EQ(lines, (std::vector<std::string>{"first", "second", "", "last"}));
}

TEST(File, OpenModesAndRecords) {
  CString path = JoinPath(MakeTempFolder("modes"), "data.bin");
  CFile f;
  CFileException e;
  EXPECT_FALSE(f.Open(path, CFile::modeRead, &e));
  EXPECT_EQ(e.m_cause, CFileException::fileNotFound);

  ASSERT_TRUE(f.Open(path, CFile::modeCreate | CFile::modeReadWrite));
  ASSERT_TRUE(f.Write("abcdef", 6));
  f.Close();
  // No-truncate keeps the bytes; a seek past the end grows the file on write.
  ASSERT_TRUE(f.Open(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite));
  EXPECT_EQ(f.GetLength(), 6);
  f.Seek(8, CFile::begin);
  f.Write("Z", 1);
  EXPECT_EQ(f.GetLength(), 9);
  f.Close();
  EXPECT_EQ(ReadBytes(path), std::string("abcdef\0\0Z", 9));
  ASSERT_TRUE(f.Open(path, CFile::modeCreate | CFile::modeWrite));
  EXPECT_EQ(f.GetLength(), 0);
}

TEST(FileFind, PatternsIgnoreCase) {
  CString folder = MakeTempFolder("find");
  for (const char* n : {"Scout.QV4", "adult.qv4", "notes.txt", "README"}) WriteBytes(JoinPath(folder, n), "x");
  CreateFolder(JoinPath(folder, "Photo"));

  struct Case { const char* pattern; std::vector<std::string> names; };
  const Case cases[] = {
      {"*.qv4", {"adult.qv4", "Scout.QV4"}},
      {"SCOUT.qv4", {"Scout.QV4"}},
      {"?otes.*", {"notes.txt"}},
      {"*.*", {".", "..", "adult.qv4", "notes.txt", "Photo", "README", "Scout.QV4"}},
      {"*.bak", {}},
  };
  for (const auto& c : cases) {
    CFileFind find;
    std::vector<std::string> got;
    BOOL more = find.FindFile(JoinPath(folder, c.pattern));
    while (more) {
      more = find.FindNextFile();
      got.push_back(find.GetFileName().str());
    }
    EXPECT_EQ(got, c.names) << c.pattern;
  }
  CFileFind find;
  ASSERT_TRUE(find.FindFile(JoinPath(folder, "photo")));
  find.FindNextFile();
  EXPECT_TRUE(find.IsDirectory());
}

TEST(Paths, JoinAndSplit) {
  EXPECT_STREQ(JoinPath("/data/", "\\Scout.qv4"), "/data/Scout.qv4");
  EXPECT_STREQ(JoinPath("", "x"), "x");
  EXPECT_STREQ(NativePath("Archive 1\\Scout.qv4a"), "Archive 1/Scout.qv4a");
  EXPECT_STREQ(PathFolder("/a/b/c.txt"), "/a/b");
  EXPECT_STREQ(PathName("C:\\x\\c.txt"), "c.txt");
}

TEST(Files, AtomicWriteKeepsOldFileOnFailure) {
  CString folder = MakeTempFolder("atomic");
  CString path = JoinPath(folder, "Preferences.zel");
  ASSERT_TRUE(WriteFileAtomically(path, "old", 3));
  ASSERT_TRUE(WriteFileAtomically(path, "new!", 4));
  EXPECT_EQ(ReadBytes(path), "new!");
  EXPECT_FALSE(WriteFileAtomically(JoinPath(folder, "missing/x.zel"), "x", 1));
  EXPECT_TRUE(SetReadOnlyFile(path, true));
  EXPECT_TRUE(IsReadOnlyFile(path));
  EXPECT_GT(FreeDiskSpace(folder), 0);
}

TEST(Files, AtomicWriteKeepsPermissionsAndSymbolicLinks) {
  CString folder = MakeTempFolder("atomic-kept");
  CString path = JoinPath(folder, "QV4Data.bak");
  ASSERT_TRUE(WriteBytes(path, "old"));
  ASSERT_EQ(chmod(path, 0600), 0);
  ASSERT_TRUE(WriteFileAtomically(path, "new", 3));
  struct stat st {};
  ASSERT_EQ(stat(path, &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);

  // The link stays a link and its target takes the new bytes.
  CString target = JoinPath(MakeTempFolder("atomic-target"), "real.bak");
  ASSERT_TRUE(WriteBytes(target, "old"));
  CString link = JoinPath(folder, "linked.bak");
  ASSERT_EQ(symlink(target, link), 0);
  ASSERT_TRUE(WriteFileAtomically(link, "through", 7));
  ASSERT_EQ(lstat(link, &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(ReadBytes(target), "through");
}

// A leader's account, of its own primary group, re-makes files that its
// unit's group shares in a folder without the setgid bit: each keeps the
// group and rights of the file it replaces, so the other leader still opens
// it; as root it keeps the owner too.
TEST(Files, AReplacedFileKeepsTheGroupAndRightsOfTheOneItReplaces) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root: the files are re-made as another account";
  const CString folder = MakeLeadersFolder("group-files", 0775);
  const struct {
    const char* name;
    uid_t owner;
    mode_t rights;
  } files[] = {{"ScoutIndex.qv4", kLeader, 0660}, {"POCIndex.qv4", kOtherLeader, 0640}, {"DBAccess.qv4", 0, 0660}};
  for (const auto& f : files) {
    const CString path = JoinPath(folder, f.name);
    ASSERT_TRUE(WriteBytes(path, "old"));
    ASSERT_EQ(chown(path, f.owner, kLeaders), 0);
    ASSERT_EQ(chmod(path, f.rights), 0);
  }
  EXPECT_EQ(WaitForAccount(StartAsMember(kLeader, kLeaders, [&] {
              umask(077);
              int failed = 0;
              for (const auto& f : files) failed += WriteFileAtomically(JoinPath(folder, f.name), "new", 3) ? 0 : 1;
              return failed;
            })),
            0);
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    struct stat st {};
    ASSERT_EQ(stat(JoinPath(folder, f.name), &st), 0);
    EXPECT_EQ(st.st_gid, kLeaders);
    EXPECT_EQ(st.st_mode & 07777, f.rights);
    EXPECT_EQ(st.st_uid, kLeader);
  }
  EXPECT_EQ(WaitForAccount(StartAsMember(kOtherLeader, kLeaders, [&] {
              return ReadBytes(JoinPath(folder, "ScoutIndex.qv4")) == "new" ? 0 : 1;
            })),
            0);
  // Root re-makes a leader's file as that leader's.
  const CString index = JoinPath(folder, "ScoutIndex.qv4");
  ASSERT_TRUE(WriteFileAtomically(index, "root", 4));
  struct stat st {};
  ASSERT_EQ(stat(index, &st), 0);
  EXPECT_EQ(st.st_uid, kLeader);
  EXPECT_EQ(st.st_gid, kLeaders);
  EXPECT_EQ(st.st_mode & 07777, 0660u);
}

// A file system that keeps no owners or rights (FAT through FUSE refuses
// the change with ENOSYS, the kernel's FAT with EPERM) takes a re-made file
// all the same; a refusal of any other kind still stops the save and keeps
// the old file.
TEST(Files, AFileSystemWithoutRightsTakesAReplacementAllTheSame) {
  const CString folder = MakeTempFolder("without-rights");
  const struct {
    int error;
    bool saved;
  } refusals[] = {{ENOSYS, true}, {EPERM, true}, {EOPNOTSUPP, true}, {EIO, false}};
  for (const auto& refusal : refusals) {
    SCOPED_TRACE(refusal.error);
    const CString path = JoinPath(folder, "ScoutIndex.qv4");
    ASSERT_TRUE(WriteBytes(path, "old"));
    ASSERT_EQ(chmod(path, 0640), 0);
    bool written = false;
    {
      CRefusedRights refused(refusal.error);
      written = WriteFileAtomically(path, "new", 3);
    }
    EXPECT_EQ(written, refusal.saved);
    EXPECT_EQ(ReadBytes(path), refusal.saved ? "new" : "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.GetString()), {}), 1);
  }
}

// A file made elsewhere and renamed into a folder takes what a new file of
// that folder has: the group and 0660 where a group shares it, else 0600.
TEST(Files, AFileRenamedInWhereNoneStoodTakesTheFoldersRuleForNewFiles) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root: the shared folder is of another group";
  const CString elsewhere = MakeTempFolder("made-elsewhere");
  for (const mode_t rights : {mode_t{02770}, mode_t{0775}}) {
    SCOPED_TRACE(rights);
    const CString folder = MakeLeadersFolder("renamed-in", rights);
    const CString made = JoinPath(elsewhere, "Expanded.qv4");
    std::remove(made);
    ASSERT_TRUE(WriteBytes(made, "expanded"));
    ASSERT_EQ(chmod(made, 0644), 0);
    struct stat holder {};
    ASSERT_EQ(stat(folder, &holder), 0);
    const int fd = open(made, O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(GiveReplacedRights(fd, nullptr, holder));
    close(fd);
    struct stat st {};
    ASSERT_EQ(stat(made, &st), 0);
    EXPECT_EQ(st.st_mode & 07777, rights == 02770 ? 0660u : 0600u);
    EXPECT_EQ(st.st_gid, rights == 02770 ? kLeaders : 0u);
  }
}

mode_t ModeOf(const char* path) {
  struct stat st {};
  return stat(path, &st) == 0 ? st.st_mode & 07777 : 0;
}

// In a folder a group shares (setgid, group-writable) what is made new is
// the group's to use, whatever the maker's umask; what is replaced keeps its
// rights; a private folder below keeps its own private.
TEST(Files, NewFilesAndFoldersInAFolderAGroupSharesAreTheGroups) {
  const mode_t before = umask(077);
  const CString shared = MakeTempFolder("group-shared");
  ASSERT_EQ(chmod(shared, 02775), 0);
  const CString nested = JoinPath(shared, "Data/Archive 1");
  const bool made = CreateFolder(nested);
  const bool written = WriteFileAtomically(JoinPath(shared, "Data/ScoutData.qv4"), "new", 3);
  const CString kept = JoinPath(shared, "Data/UnitInfo.qv4");
  WriteBytes(kept, "old");
  chmod(kept, 0640);
  const bool keptReplaced = WriteFileAtomically(kept, "new", 3);
  const CString closed = JoinPath(shared, "Private");
  const bool closedMade = CreateFolder(closed) && chmod(closed, 0700) == 0 && CreateFolder(JoinPath(closed, "Below"));
  umask(before);
  ASSERT_TRUE(made && written && keptReplaced && closedMade);
  for (const CString& path : {JoinPath(shared, "Data"), nested}) EXPECT_EQ(ModeOf(path), 02770u) << path;
  EXPECT_EQ(ModeOf(JoinPath(shared, "Data/ScoutData.qv4")), 0660u);
  EXPECT_EQ(ModeOf(kept), 0640u);
  EXPECT_EQ(ModeOf(JoinPath(closed, "Below")) & 0777, 0700u);
}

TEST(Files, NewFilesAndFoldersArePrivateWhateverTheUmask) {
  for (const mode_t mask : {mode_t{022}, mode_t{077}}) {
    SCOPED_TRACE(mask);
    const mode_t before = umask(mask);
    const CString folder = MakeTempFolder("private");
    const CString nested = JoinPath(folder, "Archive 1/Photos");
    const bool made = CreateFolder(nested);
    CFile created;
    const bool opened = created.Open(JoinPath(folder, "export.txt"), CFile::modeCreate | CFile::modeWrite);
    created.Close();
    FILE* appended = OpenPrivateFile(JoinPath(folder, "notes.txt"), "a+");
    if (appended) std::fclose(appended);
    const bool replaced = WriteFileAtomically(JoinPath(folder, "ScoutData.qv4"), "new", 3);
    // A file that exists keeps the permissions its owner gave it.
    const CString kept = JoinPath(folder, "UnitInfo.qv4");
    WriteBytes(kept, "old");
    chmod(kept, 0640);
    const bool keptReplaced = WriteFileAtomically(kept, "new", 3);
    CFile reopened;
    const bool keptReopened = reopened.Open(kept, CFile::modeCreate | CFile::modeWrite);
    reopened.Close();
    umask(before);

    ASSERT_TRUE(made && opened && appended && replaced && keptReplaced && keptReopened);
    for (const CString& path : {folder, JoinPath(folder, "Archive 1"), nested}) EXPECT_EQ(ModeOf(path), 0700u) << path;
    for (const char* name : {"export.txt", "notes.txt", "ScoutData.qv4"})
      EXPECT_EQ(ModeOf(JoinPath(folder, name)), 0600u) << name;
    EXPECT_EQ(ModeOf(kept), 0640u);
  }
}

TEST(Files, APlantedLinkAtTheWorkFileIsNeverWrittenThrough) {
  const CString folder = MakeTempFolder("planted");
  const CString outside = MakeTempFolder("planted-outside");
  const CString victim = JoinPath(outside, "victim");
  const CString unmade = JoinPath(outside, "unmade");
  ASSERT_TRUE(WriteBytes(victim, "secret"));
  for (const CString& pointee : {victim, unmade}) {
    SCOPED_TRACE(pointee.GetString());
    const CString target = JoinPath(folder, "ScoutData.qv4");
    ASSERT_TRUE(WriteBytes(target, "old"));
    ASSERT_EQ(symlink(pointee, ReplacementTempPath(target)), 0);
    EXPECT_TRUE(WriteFileAtomically(target, "new", 3));
    EXPECT_EQ(ReadBytes(target), "new");
    struct stat st {};
    EXPECT_EQ(lstat(target, &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_NE(lstat(ReplacementTempPath(target), &st), 0);
  }
  EXPECT_EQ(ReadBytes(victim), "secret");
  EXPECT_FALSE(FileExists(unmade));
}

// One of the program's own files is never written through a link in its
// place, whatever it points to; a named pipe there is replaced, never opened,
// and the new file is private: a pipe's permissions are no file's.
TEST(Files, AnOwnFileRefusesALinkInItsPlaceAndReplacesAPipe) {
  const CString folder = MakeTempFolder("own-file");
  const CString outside = MakeTempFolder("own-file-outside");
  const CString victim = JoinPath(outside, "notes.txt"), pipe = JoinPath(outside, "pipe");
  ASSERT_TRUE(MakeNamedPipe(pipe));
  const CString path = JoinPath(folder, "notes.txt");
  const mode_t before = umask(022);
  for (const char* pointee : {victim.GetString(), outside.GetString(), "/dev/null", pipe.GetString(), ""}) {
    SCOPED_TRACE(*pointee ? pointee : "a named pipe");
    ASSERT_TRUE(WriteBytes(victim, "the leader's own notes"));
    ASSERT_EQ(chmod(victim, 0644), 0);
    std::remove(path);
    ASSERT_TRUE(*pointee ? symlink(pointee, path) == 0 : MakeNamedPipe(path));
    ASSERT_EQ(chmod(*pointee ? victim.GetString() : path.GetString(), 0644), 0);
    ReplacementFile file;
    const bool opened = file.Open(path, LINKED_TARGET::Refuse);
    const int error = errno;
    const bool written = opened && file.Write("new", 3) && file.Commit();
    struct stat st {};
    ASSERT_EQ(lstat(path, &st), 0);
    if (*pointee) {
      EXPECT_FALSE(opened);
      EXPECT_EQ(error, ELOOP);
      EXPECT_TRUE(S_ISLNK(st.st_mode));
    } else {
      EXPECT_TRUE(written);
      EXPECT_TRUE(S_ISREG(st.st_mode));
      EXPECT_EQ(st.st_mode & 07777, 0600u);
      EXPECT_EQ(ReadBytes(path), "new");
    }
    EXPECT_EQ(ReadBytes(victim), "the leader's own notes");
    EXPECT_EQ(stat(victim, &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    EXPECT_FALSE(FileExists(ReplacementTempPath(path)));
  }
  umask(before);
}

// A work folder of the program's own: a link in its place goes as a link and
// the folder made is a folder of its own; what the link pointed to keeps
// everything. Something else there is left alone and told as no folder.
TEST(Files, AWorkFolderIsNeverReachedThroughALink) {
  const CString program = MakeTempFolder("work-program");
  const CString outside = MakeTempFolder("work-outside");
  const CString kept = JoinPath(outside, "kept.txt"), pipe = JoinPath(outside, "pipe");
  ASSERT_TRUE(WriteBytes(kept, "kept"));
  ASSERT_TRUE(MakeNamedPipe(pipe));
  const CString work = JoinPath(program, "Temp");
  const struct {
    const char* what;
    std::function<bool()> plant;
    bool made;
  } cases[] = {
      {"nothing", [] { return true; }, true},
      {"a folder already", [&] { return CreateFolder(work); }, true},
      {"a link to a folder", [&] { return symlink(outside, work) == 0; }, true},
      {"a link to a file", [&] { return symlink(kept, work) == 0; }, true},
      {"a link to the empty device", [&] { return symlink("/dev/null", work) == 0; }, true},
      {"a link to a pipe", [&] { return symlink(pipe, work) == 0; }, true},
      {"a link to nothing", [&] { return symlink(JoinPath(outside, "none"), work) == 0; }, true},
      {"a file", [&] { return WriteBytes(work, "a file"); }, false},
      {"a named pipe", [&] { return MakeNamedPipe(work); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(work.GetString());
    ASSERT_TRUE(c.plant());
    errno = 0;
    EXPECT_EQ(MakeWorkFolder(work), c.made);
    struct stat st {};
    ASSERT_EQ(lstat(work, &st), 0);
    EXPECT_EQ(S_ISDIR(st.st_mode), c.made);
    if (!c.made) {
      EXPECT_EQ(errno, ENOTDIR);
    }
    if (c.made) {
      EXPECT_TRUE(WriteBytes(JoinPath(work, "work.tmp"), "work"));
    }
    EXPECT_EQ(ReadBytes(kept), "kept");
    EXPECT_EQ(lstat(pipe, &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside.str()), {}), 2);
  }
  // Made with its parents, private.
  const CString deep = JoinPath(program, "a/b/updates");
  EXPECT_TRUE(MakeWorkFolder(deep));
  struct stat st {};
  ASSERT_EQ(stat(deep, &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
}

TEST(Files, AnUnfinishedOrBlockedReplacementKeepsTheOldFile) {
  const CString folder = MakeTempFolder("unfinished");
  const CString target = JoinPath(folder, "Activity.qv4");
  ASSERT_TRUE(WriteBytes(target, "old"));
  {
    ReplacementFile file;
    ASSERT_TRUE(file.Open(target));
    EXPECT_EQ(ModeOf(file.TempPath()), ModeOf(target));  // the permissions carry over
    ASSERT_TRUE(file.Write("half", 4));
  }
  EXPECT_EQ(ReadBytes(target), "old");
  EXPECT_FALSE(FileExists(ReplacementTempPath(target)));

  // Something under the work file's name that is not ours to remove.
  ASSERT_TRUE(CreateFolder(ReplacementTempPath(target)));
  ReplacementFile blocked;
  EXPECT_FALSE(blocked.Open(target));
  EXPECT_NE(blocked.Error(), 0);
  EXPECT_FALSE(blocked.Write("new", 3));
  EXPECT_FALSE(blocked.Commit());
  EXPECT_EQ(ReadBytes(target), "old");
  EXPECT_TRUE(FolderExists(ReplacementTempPath(target)));
}

// Two programs saving the same file at the same moment (two starts writing
// the preferences) each write a work file of their own: neither removes or
// puts in place the other's, both saves go through, and the file is one of
// them whole.
TEST(Files, TwoWritersOfOneFileNeverShareAWorkFile) {
  const CString folder = MakeTempFolder("two-writers");
  const CString target = JoinPath(folder, "Preferences.zel");
  ASSERT_TRUE(WriteBytes(target, "old"));
  int opened[2], go[2];
  ASSERT_EQ(pipe(opened), 0);
  ASSERT_EQ(pipe(go), 0);
  const pid_t other = fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    ReplacementFile file;
    const bool written = file.Open(target) && file.Write("the other's", 11);
    char told = 0;
    if (write(opened[1], "1", 1) != 1 || read(go[0], &told, 1) != 1) _exit(2);
    _exit(written && file.Commit() ? 0 : 1);
  }
  char said = 0;
  ASSERT_EQ(read(opened[0], &said, 1), 1);
  ReplacementFile file;
  EXPECT_TRUE(file.Open(target) && file.Write("this one's", 10));
  ASSERT_EQ(write(go[1], "1", 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(other, &status, 0), other);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(ReadBytes(target), "the other's");
  EXPECT_TRUE(file.Commit());
  EXPECT_EQ(ReadBytes(target), "this one's");
  for (const int end : {opened[0], opened[1], go[0], go[1]}) close(end);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.GetString()), {}), 1);
}

TEST(Clock, TestClockAndFormat) {
  CTime fixed(2026, 12, 12, 9, 5, 0);
  SetTestClock(fixed.GetTime());
  CTime now = CTime::GetCurrentTime();
  EXPECT_EQ(now.GetYear(), 2026);
  EXPECT_EQ(now.GetDayOfWeek(), 7);  // a Saturday
  EXPECT_STREQ(now.Format("%m/%d/%Y %I:%M %p"), "12/12/2026 09:05 AM");
  AdvanceTestClock(61000);
  EXPECT_EQ(GetTickCount(), 61000u);
  EXPECT_EQ((CTime::GetCurrentTime() - fixed).GetTotalSeconds(), 61);
  EXPECT_EQ(CTimeSpan(1, 2, 3, 4).GetTotalSeconds(), 93784);
  ClearTestClock();
}

TEST(Process, ProgramFolderAndStart) {
  EXPECT_TRUE(FolderExists(ProgramFolder()));
  int code = -1;
  EXPECT_TRUE(StartProgram("sh", {"-c", "exit 3"}, true, &code));
  EXPECT_EQ(code, 3);
  EXPECT_FALSE(StartProgram("no-such-program-here", {}, true, &code));
  RecordedShellOpens().clear();
  ShellOpen("https://example.org");
  ASSERT_EQ(RecordedShellOpens().size(), 1u);
}

// A tool's run in its working folder, with no window: it runs there and
// writes nothing to the terminal. A hand-over is only recorded headless.
TEST(Process, StartInAFolderHiddenAndRecordedHandOvers) {
  CString folder = MakeTempFolder("start_in_folder");
  ProgramLaunch tool;
  tool.program = "sh";
  tool.args = {"-c", "pwd > where.txt; echo $QT_QPA_PLATFORM >> where.txt; echo noise"};
  tool.folder = folder;
  tool.hidden = true;
  int code = -1;
  ASSERT_TRUE(StartProgram(tool, true, &code));
  EXPECT_EQ(code, 0);
  CString written = ReadBytes(JoinPath(folder, "where.txt"));
  EXPECT_NE(written.Find("start_in_folder\noffscreen"), -1) << written.GetString();
  tool.folder = JoinPath(folder, "missing");
  EXPECT_FALSE(StartProgram(tool, true, &code));

  RecordedProgramStarts().clear();
  ProgramLaunch converter;
  converter.program = "/opt/convertqv";
  converter.args = {"/data/set1"};
  converter.folder = "/data";
  EXPECT_TRUE(StartProgram(converter));
  ASSERT_EQ(RecordedProgramStarts().size(), 1u);
  EXPECT_EQ(RecordedProgramStarts()[0].program, "/opt/convertqv");
  EXPECT_EQ(RecordedProgramStarts()[0].folder, "/data");
  EXPECT_EQ(RecordedProgramStarts()[0].args, std::vector<CString>{"/data/set1"});
}

// The comparison reads in pieces: differences at a piece's edge and at the
// very end, and files a byte longer or shorter, must all show.
TEST(WholeFile, HoldsExactlyComparesSizeAndEveryByte) {
  const CString folder = MakeTempFolder("holds");
  std::string big(40000, 'x');
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>('a' + i % 26);
  const auto changedAt = [&big](size_t at) {
    std::string copy = big;
    copy[at] = '#';
    return copy;
  };
  struct Case {
    const char* what;
    std::string onDisk;
    std::string expected;
    bool same;
  } cases[] = {
      {"equal", big, big, true},
      {"both empty", "", "", true},
      {"last byte differs", changedAt(big.size() - 1), big, false},
      {"first byte of the second piece differs", changedAt(16384), big, false},
      {"one byte longer", big + "z", big, false},
      {"one byte shorter", big.substr(1), big, false},
      {"empty file, bytes expected", "", "abc", false},
  };
  for (const Case& c : cases) {
    const CString path = JoinPath(folder, "page.html");
    WriteBytes(path, c.onDisk);
    EXPECT_EQ(FileHoldsExactly(path, c.expected), c.same) << c.what;
  }
  EXPECT_FALSE(FileHoldsExactly(JoinPath(folder, "missing.html"), ""));
  EXPECT_FALSE(FileHoldsExactly(folder, "")) << "a folder";
}

// A whole read takes the file up to its bound and no further: a larger
// file, one far larger than memory (sparse) among them, fails with EFBIG
// before any room is made for it.
TEST(WholeFile, AReadStopsAtItsBoundAndAtMemory) {
  const CString folder = MakeTempFolder("whole-read");
  const CString path = JoinPath(folder, "input.dat");
  ASSERT_TRUE(WriteBytes(path, "0123456789"));
  std::string bytes = "left";
  EXPECT_TRUE(ReadWholeFile(path, bytes, 10));
  EXPECT_EQ(bytes, "0123456789");
  errno = 0;
  EXPECT_FALSE(ReadWholeFile(path, bytes, 9));
  EXPECT_EQ(errno, EFBIG);
  EXPECT_TRUE(bytes.empty());
  ASSERT_TRUE(MakeSparseFile(path, kTebibyte, "head"));
  errno = 0;
  EXPECT_FALSE(ReadWholeFile(path, bytes, SIZE_MAX));
  EXPECT_EQ(errno, EFBIG);
  EXPECT_EQ(bytes.capacity() < (size_t{1} << 20), true);
  std::remove(path);
  EXPECT_FALSE(ReadWholeFile(path, bytes, SIZE_MAX));
  EXPECT_EQ(errno, ENOENT);
  EXPECT_LT(MemoryForWholeFile(), static_cast<size_t>(kTebibyte));
  EXPECT_GT(MemoryForWholeFile(), size_t{1} << 20);
}

// A copy goes piece by piece: it is byte-equal past a piece's edge, replaces
// the target only when whole, and holds no more than a piece in memory.
TEST(Files, ACopyGoesPieceByPieceAndReplacesOnlyWhenWhole) {
  const CString folder = MakeTempFolder("copy");
  const CString from = JoinPath(folder, "from.bin"), to = JoinPath(folder, "to.bin");
  std::string bytes(200000, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31 + i / 7);
  ASSERT_TRUE(WriteBytes(from, bytes));
  ASSERT_TRUE(WriteBytes(to, "old"));
  ASSERT_TRUE(CopyFileTo(from, to));
  EXPECT_TRUE(ReadBytes(to) == bytes);
  EXPECT_FALSE(CopyFileTo(from, to, true)) << "an existing target is kept when asked";
  ASSERT_TRUE(WriteBytes(to, "old"));
  EXPECT_FALSE(CopyFileTo(folder, to)) << "a folder";
  EXPECT_FALSE(CopyFileTo(JoinPath(folder, "missing.bin"), to));
  EXPECT_EQ(ReadBytes(to), "old");
  EXPECT_FALSE(FileExists(ReplacementTempPath(to)));
  ASSERT_TRUE(CopyFileTo(from, from)) << "onto itself";
  EXPECT_TRUE(ReadBytes(from) == bytes);
}

// A view shows the file's first bytes as they are on disk, and nothing when
// the file is shorter than asked, missing or not a file.
TEST(WholeFile, AViewShowsTheFilesFirstBytesOrNothing) {
  const CString folder = MakeTempFolder("view");
  const CString path = JoinPath(folder, "table.qv4");
  std::string table(9000, '\0');
  for (size_t i = 0; i < table.size(); ++i) table[i] = static_cast<char>(i * 7);
  WriteBytes(path, table);
  for (const size_t bytes : {size_t{1}, size_t{4096}, table.size() - 1, table.size()}) {
    const CFileView view(path, bytes);
    ASSERT_NE(view.Bytes(), nullptr) << bytes;
    EXPECT_EQ(std::string_view(static_cast<const char*>(view.Bytes()), bytes), std::string_view(table).substr(0, bytes));
  }
  EXPECT_EQ(CFileView(path, table.size() + 1).Bytes(), nullptr) << "shorter than asked";
  EXPECT_EQ(CFileView(path, 0).Bytes(), nullptr) << "nothing asked";
  EXPECT_EQ(CFileView(JoinPath(folder, "missing.qv4"), 1).Bytes(), nullptr);
  EXPECT_EQ(CFileView(folder, 1).Bytes(), nullptr) << "a folder";
}

// A socket bound at path (its descriptor); -1 when none can be.
int BoundSocket(const CString& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.GetLength() >= static_cast<int>(sizeof address.sun_path)) return -1;
  std::strcpy(address.sun_path, path);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// What is only read is read only from a plain file, and nothing waits: a
// pipe nobody writes to, a device, a socket or a folder (by name or through
// a link) is turned away at once by every read, with errno saying what.
TEST(Files, OnlyAPlainFileIsOpenedForReadingAndNothingWaitsOnAnotherKind) {
  const CString folder = MakeTempFolder("kinds");
  const CString plain = JoinPath(folder, "plain.txt"), pipe = JoinPath(folder, "pipe.txt");
  ASSERT_TRUE(WriteBytes(plain, "plain"));
  ASSERT_TRUE(MakeNamedPipe(pipe));
  const CString pipeLink = JoinPath(folder, "pipe-link.txt"), deviceLink = JoinPath(folder, "zero.txt");
  ASSERT_EQ(::symlink(pipe, pipeLink), 0);
  ASSERT_EQ(::symlink("/dev/zero", deviceLink), 0);
  struct {
    const char* what;
    CString path;
    int error;
  } kinds[] = {
      {"a named pipe", pipe, ENXIO},          {"a link to a pipe", pipeLink, ENXIO},
      {"a device", "/dev/zero", ENXIO},        {"a link to a device", deviceLink, ENXIO},
      {"a folder", folder, EISDIR},           {"missing", JoinPath(folder, "missing.txt"), ENOENT},
  };
  const CString socketPath = JoinPath(folder, "s");
  const int listening = BoundSocket(socketPath);
  const bool socketMade = listening >= 0;
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.what);
    errno = 0;
    EXPECT_EQ(OpenPlainFile(kind.path), -1);
    EXPECT_EQ(errno, kind.error);
    EXPECT_EQ(OpenPlainFileStream(kind.path), nullptr);
    std::string bytes;
    EXPECT_FALSE(ReadWholeFile(kind.path, bytes, SIZE_MAX));
    EXPECT_FALSE(FileHoldsExactly(kind.path, ""));
    EXPECT_EQ(CFileView(kind.path, 1).Bytes(), nullptr);
    CFile file;
    EXPECT_FALSE(file.Open(kind.path, CFile::modeRead | CFile::typeBinary));
    const CString copy = JoinPath(folder, "copy.txt");
    EXPECT_FALSE(CopyFileTo(kind.path, copy));
    EXPECT_FALSE(FileExists(copy));
    ReadAhead(kind.path);
  }
  if (socketMade) {
    errno = 0;
    EXPECT_EQ(OpenPlainFile(socketPath), -1) << "a socket";
    EXPECT_EQ(errno, ENXIO);
  }
  if (listening >= 0) ::close(listening);
  for (const CString& path : {plain, JoinPath(folder, "plain-link.txt")}) {
    if (path != plain) {
      ASSERT_EQ(::symlink(plain, path), 0);
    }
    const int fd = OpenPlainFile(path);
    ASSERT_GE(fd, 0) << path.GetString();
    char read[8] = {};
    EXPECT_EQ(::read(fd, read, sizeof read), 5);
    ::close(fd);
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes, SIZE_MAX));
    EXPECT_EQ(bytes, "plain");
  }
}

// What is written in place is written only to a plain file, never through a
// link, and nothing waits: a pipe nobody reads (or one read), a device, a
// socket or a folder, by name or through a link, is turned away at once by
// every open to write, with errno saying what; the file a link points to is
// left as it was.
TEST(Files, OnlyAPlainFileIsOpenedToWriteNeverThroughALinkAndNothingWaits) {
  const CString folder = MakeTempFolder("write-kinds");
  const CString elsewhere = JoinPath(MakeTempFolder("write-elsewhere"), "kept.txt");
  const CString pipe = JoinPath(folder, "pipe.txt"), readPipe = JoinPath(folder, "read-pipe.txt");
  ASSERT_TRUE(WriteBytes(elsewhere, "kept"));
  const mode_t elsewhereMode = ModeOf(elsewhere);
  ASSERT_TRUE(MakeNamedPipe(pipe));
  ASSERT_TRUE(MakeNamedPipe(readPipe));
  // A reader at the other end: the open itself would go through.
  const int reader = ::open(readPipe, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  const CString fileLink = JoinPath(folder, "file-link.txt"), pipeLink = JoinPath(folder, "pipe-link.txt"),
                deviceLink = JoinPath(folder, "null.txt");
  ASSERT_EQ(::symlink(elsewhere, fileLink), 0);
  ASSERT_EQ(::symlink(pipe, pipeLink), 0);
  ASSERT_EQ(::symlink("/dev/null", deviceLink), 0);
  const CString socketPath = JoinPath(folder, "s");
  const int listening = BoundSocket(socketPath);
  ASSERT_GE(listening, 0);
  const struct {
    const char* what;
    CString path;
    int error;
  } kinds[] = {
      {"a named pipe", pipe, ENXIO},           {"a named pipe being read", readPipe, ENXIO},
      {"a device", "/dev/null", ENXIO},        {"a socket", socketPath, ENXIO},
      {"a folder", folder, EISDIR},            {"a link to a file", fileLink, ELOOP},
      {"a link to a pipe", pipeLink, ELOOP},   {"a link to a device", deviceLink, ELOOP},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.what);
    for (const int flags : {O_WRONLY | O_CREAT | O_TRUNC, O_WRONLY | O_CREAT | O_APPEND, O_RDWR}) {
      errno = 0;
      EXPECT_EQ(OpenFileToWrite(kind.path, flags), -1);
      EXPECT_EQ(errno, kind.error);
    }
    for (const char* mode : {"wb", "a", "r+b"}) EXPECT_EQ(OpenPrivateFile(kind.path, mode), nullptr) << mode;
    CFile file;
    EXPECT_FALSE(file.Open(kind.path, CFile::modeCreate | CFile::modeWrite));
    EXPECT_FALSE(file.Open(kind.path, CFile::modeReadWrite | CFile::typeBinary));
  }
  ::close(reader);
  ::close(listening);
  EXPECT_EQ(ReadBytes(elsewhere), "kept");
  EXPECT_EQ(ModeOf(elsewhere), elsewhereMode);
  errno = 0;
  EXPECT_EQ(OpenFileToWrite(JoinPath(folder, "missing.txt"), O_WRONLY), -1);
  EXPECT_EQ(errno, ENOENT);
}

// A file made to write is private whatever the umask, an existing one keeps
// its permissions, an appended one stays appended to, and writes wait for
// the disk as usual.
TEST(Files, AFileOpenedToWriteIsPrivateWhenNewAndKeepsItsPermissionsOtherwise) {
  const CString folder = MakeTempFolder("write-plain");
  const CString made = JoinPath(folder, "TrainingError.txt"), kept = JoinPath(folder, "ConversionReport.txt");
  ASSERT_TRUE(WriteBytes(kept, "old"));
  ASSERT_EQ(::chmod(kept, 0640), 0);
  const mode_t before = ::umask(022);
  const int fd = OpenFileToWrite(made, O_WRONLY | O_CREAT | O_TRUNC);
  ::umask(before);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
  ::close(fd);
  EXPECT_EQ(ModeOf(made), 0600u);
  for (const char* line : {"one", "two"}) {
    const int appended = OpenFileToWrite(kept, O_WRONLY | O_CREAT | O_APPEND);
    ASSERT_GE(appended, 0);
    EXPECT_NE(::fcntl(appended, F_GETFL) & O_APPEND, 0);
    EXPECT_EQ(::write(appended, line, 3), 3);
    ::close(appended);
  }
  EXPECT_EQ(ReadBytes(kept), "oldonetwo");
  EXPECT_EQ(ModeOf(kept), 0640u);
}

}  // namespace
