/*
 * Runs the file helpers against real files, links, pipes and folders, then checks the results, the
 * disk and the message boxes raised. A test usually plants its files with Touch in a folder from
 * MakeTempFolder, calls a helper and reads back what is left. Where a box is expected, its answer
 * is queued before the call, and MessageBoxPairs gives text and caption to compare afterwards.
 * HOME and FileDir[0] are shared by the whole process, so the tests that change them put them
 * back.
 */
#include <gtest/gtest.h>

#include <fcntl.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "platform/msgbox.h"
#include "tests/support/test_support.h"

namespace {

using Boxes = std::vector<std::pair<std::string, std::string>>;

// Makes the parent folder first, so a nested path such as "a/deep/QV.ini" can be planted in one
// call. Nothing is checked here: a file that could not be written shows up as a failed expectation
// later in the test.
void Touch(const CString& path, const std::string& bytes = "x") {
  CreateFolder(PathFolder(path));
  WriteBytes(path, bytes);
}

// Sets the modification time back from now, so a larger number means an older file. The gaps used
// are many seconds wide, which keeps the order of two files clear of the time the test itself
// takes.
void SetAge(const CString& path, int secondsAgo) {
  auto when = std::filesystem::file_time_type::clock::now() - std::chrono::seconds(secondsAgo);
  std::filesystem::last_write_time(path.GetString(), when);
}

TEST(FilterCopy, CopiesMatchesButNeverTheReadme) {
  CString from = MakeTempFolder("copy-from");
  CString to = MakeTempFolder("copy-to");
  Touch(JoinPath(from, "ScoutData.qv4"), "scouts");
  Touch(JoinPath(from, "notes.txt"), "notes");
  Touch(JoinPath(from, "README.TXT"));
  Touch(JoinPath(from, "photo.bmp"));
  // An older copy already stands in the target and is read-only, so the copy has to replace a file
  // that an ordinary open for writing would refuse.
  Touch(JoinPath(to, "ScoutData.qv4"), "old");
  SetReadOnlyFile(JoinPath(to, "ScoutData.qv4"), true);

  // The target ends in a slash, the pattern list has a space after its comma, and "*.TXT" has to
  // match notes.txt, so the match ignores case. README.TXT fits the same pattern and is still left
  // out, while photo.bmp is left out because no pattern fits it.
  EXPECT_TRUE(FilterCopy(from, to + "/", "*.qv4, *.TXT", nullptr, ""));
  EXPECT_EQ(ReadBytes(JoinPath(to, "ScoutData.qv4")), "scouts");
  EXPECT_EQ(ReadBytes(JoinPath(to, "notes.txt")), "notes");
  EXPECT_FALSE(FileExists(JoinPath(to, "README.TXT")));
  EXPECT_FALSE(FileExists(JoinPath(to, "photo.bmp")));

  // The last argument names a subfolder used on both sides: from/Photo/kid.jpg becomes
  // to/Photo/kid.jpg.
  Touch(JoinPath(from, "Photo/kid.jpg"), "jpg");
  CreateFolder(JoinPath(to, "Photo"));
  EXPECT_TRUE(FilterCopy(from, to, "*.jpg,*.gif", nullptr, "Photo"));
  EXPECT_EQ(ReadBytes(JoinPath(to, "Photo/kid.jpg")), "jpg");
  // A pattern that matches nothing counts as success, but an empty source folder is a failure.
  // Neither raises a box, so a caller has only the result to go by.
  EXPECT_TRUE(FilterCopy(from, to, "*.none", nullptr, ""));
  EXPECT_FALSE(FilterCopy("", to, "*.*", nullptr, ""));
  EXPECT_TRUE(RecordedMessageBoxes().empty());
}

// A folder, a pipe, a device or a link to nothing by a matching name is not
// copied, without a word; the walk of every entry hands it over, so that a
// caller can name it.
TEST(FilterCopy, WhatIsNoPlainFileIsPassedOverAndOnlyTheEntryWalkSeesIt) {
  const CString from = MakeTempFolder("walk-from"), to = MakeTempFolder("walk-to");
  Touch(JoinPath(from, "b.qv4"), "plain");
  // Shows that a name beginning with readme is not enough to be left out: this one is listed and
  // copied, while README.TXT fits "*.txt" and appears in neither walk.
  Touch(JoinPath(from, "readme.qv4"));
  ASSERT_TRUE(MakeNamedPipe(JoinPath(from, "c.qv4")));
  ASSERT_TRUE(CreateFolder(JoinPath(from, "d.qv4")));
  // Reading /dev/zero has no end, so a copy that followed this link would not finish.
  ASSERT_EQ(::symlink("/dev/zero", JoinPath(from, "e.qv4")), 0);
  ASSERT_EQ(::symlink(JoinPath(from, "gone").GetString(), JoinPath(from, "f.qv4")), 0);
  Touch(JoinPath(from, "README.TXT"));
  // Runs one of the two walks over the same patterns and returns the names in the order visited.
  // They are not sorted here, so the lists expected below also fix the order in which the walks
  // hand names over.
  const auto walk = [&](bool entries) {
    std::vector<std::string> names;
    const auto visit = [&](const CString& name) {
      names.push_back(name.str());
      return true;
    };
    EXPECT_TRUE(entries ? ForEachFilterEntry(from, "*.qv4,*.txt", visit) : ForEachFilterFile(from, "*.qv4,*.txt", visit));
    return names;
  };
  EXPECT_EQ(walk(false), (std::vector<std::string>{"b.qv4", "readme.qv4"}));
  EXPECT_EQ(walk(true), (std::vector<std::string>{"b.qv4", "c.qv4", "d.qv4", "e.qv4", "f.qv4", "readme.qv4"}));
  EXPECT_TRUE(FilterCopy(from, to, "*.qv4", nullptr, ""));
  std::vector<std::string> copied;
  // The directory iterator gives entries in no set order, so the names are sorted before they are
  // compared.
  for (const auto& entry : std::filesystem::directory_iterator(to.str())) copied.push_back(entry.path().filename());
  std::sort(copied.begin(), copied.end());
  EXPECT_EQ(copied, (std::vector<std::string>{"b.qv4", "readme.qv4"}));
  EXPECT_TRUE(RecordedMessageBoxes().empty());
}

TEST(FilterCopy, RefusesTheSameFolder) {
  CString from = MakeTempFolder("Same");
  QueueMessageBoxAnswer(IDOK);
  // The target is spelled with a small s and still counts as the source folder, so the comparison
  // ignores case even though the disk may tell the two names apart. The next call reaches the same
  // folder through a final ".", which a plain comparison of the two texts would miss.
  EXPECT_FALSE(FilterCopy(from, JoinPath(TestHome(), "same"), "*.*", nullptr, ""));
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(FilterCopy(from, JoinPath(from, "."), "*.*", nullptr, ""));
  // The count form of the vector constructor: two equal boxes, one for each refusal.
  EXPECT_EQ(MessageBoxPairs(), (Boxes(2, {"Source folder must be different from destination folder.", "Info"})));
}

TEST(Files, ExistsWithPatternsAndReport) {
  CString folder = MakeTempFolder("exists");
  Touch(JoinPath(folder, "Data.qv4"));
  EXPECT_TRUE(FileExists(folder, "data.QV4", true));
  EXPECT_TRUE(FileExists(folder, "*.qv4", true));
  // An empty name asks about no particular file and is answered with true.
  EXPECT_TRUE(FileExists(folder, "", true));
  // The last argument decides whether a miss is told to the user. It is false here, so no answer
  // is queued; the next miss passes true and gets a box with the missing name as its text.
  EXPECT_FALSE(FileExists(folder, "*.bak", false));
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(FileExists(folder, "Missing.qv4", true));
  EXPECT_EQ(MessageBoxPairs(), (Boxes{{"Missing.qv4", "File Not Found"}}));
}

// What a find without regard to case found, by its own name: the entry of
// that very name first, else the first spelling in a fixed order, whatever
// kind of entry it is; nothing when no name matches.
TEST(Files, FoundFileNameIsTheEntryAsItIsNamed) {
  const CString folder = MakeTempFolder("found-name");
  // Needs a disk that tells case apart, since Exact.txt and exact.TXT must exist side by side.
  for (const char* name : {"Exact.txt", "exact.TXT", "OTHER.DAT", "other.dat", "Only.Bak"}) Touch(JoinPath(folder, name));
  ASSERT_TRUE(MakeDirectory(JoinPath(folder, "Sub.Dir")));
  // EXACT.txt equals neither spelling, so the fixed order decides: "E" (69) comes before "e" (101)
  // and Exact.txt wins, as OTHER.DAT does over other.dat. "Only" finds nothing because the whole
  // name has to match, extension included.
  const struct {
    const char* asked;
    const char* found;
  } cases[] = {{"Exact.txt", "Exact.txt"}, {"exact.TXT", "exact.TXT"}, {"EXACT.txt", "Exact.txt"},
               {"Other.Dat", "OTHER.DAT"}, {"only.bak", "Only.Bak"},   {"sub.dir", "Sub.Dir"},
               {"missing.txt", ""},        {"Only", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    EXPECT_EQ(FoundFileName(folder, c.asked), CString(c.found));
    // When nothing is found, FoundFilePath still gives a path, made from the name as it was asked
    // for. A caller therefore cannot take a non-empty path as proof that the file exists;
    // FoundFileName tells that by being empty.
    EXPECT_EQ(FoundFilePath(folder, c.asked), JoinPath(folder, *c.found ? c.found : c.asked));
  }
}

TEST(Files, FindFileFirstOrNewest) {
  CString root = MakeTempFolder("find");
  Touch(JoinPath(root, "a/deep/QV.ini"));
  Touch(JoinPath(root, "b/QV.ini"));
  Touch(JoinPath(root, "c/other.txt"));
  SetAge(JoinPath(root, "a/deep/QV.ini"), 100);
  SetAge(JoinPath(root, "b/QV.ini"), 1000);

  // The folder argument goes in as the place to start and comes back as the folder that holds the
  // file, so it is set to the root again before the next search.
  CString folder = root;
  // With the third argument false, a/deep is the answer although b holds the same name one level
  // higher up.
  EXPECT_TRUE(FindFile("qv.INI", folder, false, true));
  EXPECT_EQ(folder, JoinPath(root, "a/deep"));
  folder = root;
  EXPECT_TRUE(FindFile("QV.ini", folder, true, true));
  EXPECT_EQ(folder, JoinPath(root, "a/deep"));
  // Now b is 10 seconds old and a/deep 100, so the answer moves to b. This shows that age decides
  // when the third argument is true, not the order of the search.
  SetAge(JoinPath(root, "b/QV.ini"), 10);
  folder = root;
  EXPECT_TRUE(FindFile("QV.ini", folder, true, true));
  EXPECT_EQ(folder, JoinPath(root, "b"));
  folder = JoinPath(root, "c");
  EXPECT_FALSE(FindFile("QV.ini", folder, false, true));

  // FindFileAllDrives is made to search the small test tree by pointing HOME at it. The old value
  // is copied into a CString first, because the text getenv returns may change once setenv runs.
  // The checks in between are EXPECTs, so a failed one still reaches the line that restores HOME.
  CString home = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("HOME", root, 1);
  EXPECT_TRUE(FindFileAllDrives("other.txt", folder, false));
  EXPECT_EQ(folder, JoinPath(root, "c"));
  // A failed search empties the folder argument, which held c from the search before, so a caller
  // that needs its old value must keep a copy.
  EXPECT_FALSE(FindFileAllDrives("nowhere-to-be-found.xyz", folder, true));
  EXPECT_EQ(folder, CString());
  setenv("HOME", home, 1);
}

// A link to a folder is looked into, as a data folder named through a link
// is read, and never searched through: a link back up the tree, a link to a
// tree that holds the file deeper down and a link to nothing neither loop,
// wander nor stop the search.
TEST(Files, FindFileLooksIntoALinkedFolderButNeverThrough) {
  const CString root = MakeTempFolder("find-links");
  const CString other = MakeTempFolder("find-links-other");
  Touch(JoinPath(other, "Troop 12/UnitInfo.qv4"));
  Touch(JoinPath(other, "Deeper/Troop 7/UnitInfo.qv4"));
  ASSERT_EQ(symlink(root, JoinPath(root, "A Loop")), 0);
  ASSERT_EQ(symlink("/nowhere/at/all", JoinPath(root, "B Nothing")), 0);
  // The file lies in Troop 7, one level below this link's target. Finding it would mean that the
  // search had gone on through the link, so the first search has to fail.
  ASSERT_EQ(symlink(JoinPath(other, "Deeper"), JoinPath(root, "C Deeper")), 0);
  CString folder = root;
  EXPECT_FALSE(FindFile("UnitInfo.qv4", folder, false, true));

  // This link points straight at a folder that holds the file, so looking into it is enough. The
  // folder handed back is the path of the link, root/Data, not the place it points to.
  ASSERT_EQ(symlink(JoinPath(other, "Troop 12"), JoinPath(root, "Data")), 0);
  folder = root;
  EXPECT_TRUE(FindFile("unitinfo.QV4", folder, false, true));
  EXPECT_EQ(folder, JoinPath(root, "Data"));
  folder = root;
  EXPECT_TRUE(FindFile("UnitInfo.qv4", folder, true, true));
  EXPECT_EQ(folder, JoinPath(root, "Data"));
}

TEST(Files, EraseFilesAndFolders) {
  CString folder = MakeTempFolder("erase");
  Touch(JoinPath(folder, "a.tmp"));
  Touch(JoinPath(folder, "b.keep"));
  Touch(JoinPath(folder, "sub/c.tmp"));
  // A read-only file that matches is still erased.
  SetReadOnlyFile(JoinPath(folder, "a.tmp"), true);
  // With the last argument false, subfolders are left alone, so sub/c.tmp stays although it fits
  // the pattern. With true and "*.*" below, the subfolder goes as well, but the folder itself
  // remains, now empty.
  EXPECT_TRUE(EraseFiles(folder, "*.tmp", nullptr, false));
  EXPECT_FALSE(FileExists(JoinPath(folder, "a.tmp")));
  EXPECT_TRUE(FileExists(JoinPath(folder, "b.keep")));
  EXPECT_TRUE(FileExists(JoinPath(folder, "sub/c.tmp")));
  EXPECT_TRUE(EraseFiles(folder + "/", "*.*", nullptr, true));
  EXPECT_TRUE(std::filesystem::is_empty(folder.GetString()));
}

// A link that matches goes as a link and is never entered; a link in the
// folder's place is refused, and so is an empty name (the current folder).
TEST(Files, EraseFilesNeverFollowsALink) {
  CString folder = MakeTempFolder("erase-links");
  CString outside = MakeTempFolder("erase-outside");
  Touch(JoinPath(outside, "a.tmp"), "outside");
  Touch(JoinPath(outside, "deep/b.tmp"), "outside");
  Touch(JoinPath(folder, "own.tmp"));
  ASSERT_EQ(symlink(outside, JoinPath(folder, "linked.tmp")), 0);
  ASSERT_EQ(symlink(JoinPath(outside, "a.tmp"), JoinPath(folder, "file.tmp")), 0);
  CString linkedFolder = JoinPath(folder, "whole");
  ASSERT_EQ(symlink(outside, linkedFolder), 0);

  // Has to come before the next call, which removes this link along with everything else in the
  // folder. After that the path would be a missing one, and a missing folder counts as success, as
  // the last check shows.
  EXPECT_FALSE(EraseFiles(linkedFolder, "*.*", nullptr, true));
  EXPECT_TRUE(EraseFiles(folder, "*.*", nullptr, true));
  EXPECT_TRUE(std::filesystem::is_empty(folder.GetString()));
  EXPECT_EQ(ReadBytes(JoinPath(outside, "a.tmp")), "outside");
  EXPECT_EQ(ReadBytes(JoinPath(outside, "deep/b.tmp")), "outside");
  EXPECT_FALSE(EraseFiles("", "*.*", nullptr, true));
  EXPECT_FALSE(EraseFiles(" ", "*.*", nullptr, true));
  // A relative name and the root are refused like the empty and the blank name, so a folder
  // setting that was left out or cut short erases nothing.
  EXPECT_FALSE(EraseFiles("Temp", "*.*", nullptr, true));
  EXPECT_FALSE(EraseFiles("/", "*.*", nullptr, true));
  EXPECT_TRUE(EraseFiles(JoinPath(folder, "missing"), "*.*", nullptr, true));
}

TEST(Files, WipeMakeAndSizes) {
  CString folder = MakeTempFolder("wipe");
  CString path = JoinPath(folder, "secret.txt");
  Touch(path, "password");
  // The size can be asked for by name and folder or by full path with an empty folder; "password"
  // is 8 bytes.
  EXPECT_EQ(GetFileSize("secret.txt", folder), 8);
  EXPECT_EQ(GetFileSize(path, ""), 8);
  EXPECT_TRUE(WipeFile(path));
  EXPECT_FALSE(FileExists(path));
  EXPECT_FALSE(WipeFile(path));
  // A missing file has size 0, so this result alone does not tell it from an empty file.
  EXPECT_EQ(GetFileSize(path, ""), 0);

  // Creates the missing parents too: neither A nor A/B exists yet.
  EXPECT_TRUE(MakeDirectory(JoinPath(folder, "A/B/D")));
  EXPECT_TRUE(FolderExists(JoinPath(folder, "A/B/D")));
  // An ordinary file stands where a parent folder is needed, so the system's reason is "Not a
  // directory." and the box has to pass it on.
  Touch(JoinPath(folder, "plain"));
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(MakeDirectory(JoinPath(folder, "plain/below")));
  EXPECT_EQ(MessageBoxPairs(),
            (Boxes{{"Unable to create folder.\n\n" + JoinPath(folder, "plain/below").str() + "\n\nNot a directory.",
                    "Error"}}));

  EXPECT_EQ(GetFileName("/a/b/c.txt"), CString("c.txt"));
  EXPECT_EQ(GetFileName("c.txt"), CString("c.txt"));
  EXPECT_EQ(GetFolderName("/a/b/c.txt"), CString("/a/b"));
  // A bare name has no folder part, and the result is empty rather than ".".
  EXPECT_EQ(GetFolderName("c.txt"), CString());
}

TEST(Files, DiskSpace) {
  CString folder = MakeTempFolder("space");
  CString small = JoinPath(folder, "small.bak");
  Touch(small, std::string(5000, 'z'));
  // The target's folders do not exist yet, and the check still has to give an answer for the disk
  // they would be made on.
  EXPECT_TRUE(CheckDiskSpace(small, JoinPath(folder, "not/yet/there.bak"), true, true));
  // The same size passes with an empty target and fails with a real one: without a target there is
  // no disk to measure, and the check lets the copy go on.
  EXPECT_TRUE(CheckDiskSpace(int64_t{1} << 62, ""));
  EXPECT_FALSE(CheckDiskSpace(int64_t{1} << 62, folder));

  // A sparse file bigger than the disk takes no room itself.
  CString huge = JoinPath(folder, "huge.bak");
  Touch(huge, "");
  ASSERT_EQ(truncate(huge, int64_t{1} << 43), 0);
  // With the third argument false the shortage shows in the result alone, and no box is raised.
  EXPECT_FALSE(CheckDiskSpace(huge, folder, false, false));
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(CheckDiskSpace(huge, folder, true, false));
  // The box names the target and its room (which other programs change while this runs).
  ASSERT_EQ(MessageBoxPairs().size(), 1u);
  const std::string told = MessageBoxPairs()[0].first;
  // The size is given in KB: 2^43 bytes divided by 1024 is 2^33, or 8589934592.
  const std::string start = "Insufficient space to copy file:\t\n\n" + huge.str() +
                            "\n(8589934592 KB required)\n\nThe disk that holds\n" + folder.str() + "\nhas ";
  const std::string end = " KB free. Make room on it or choose another location.";
  EXPECT_EQ(told.substr(0, start.size()), start);
  // Makes sure that something, the free room, stands between the two fixed parts. It also keeps
  // the subtraction below from wrapping round if the text is shorter than its expected end.
  ASSERT_GT(told.size(), start.size() + end.size());
  EXPECT_EQ(told.substr(told.size() - end.size()), end);
  EXPECT_EQ(MessageBoxPairs()[0].second, "Info");
}

TEST(Files, CleanFileName) {
  struct Case {
    const char* in;
    bool underscores;
    const char* out;
  };
  // With underscores, each unwanted character and each space becomes "_", those at the ends
  // included: " x?y " gives "_x_y_". Without them, the replacements are spaces and the ends are
  // then trimmed, so "<Fall|2024>" gives "Fall 2024".
  for (const Case& c : {Case{"a:b", true, "a_b"}, Case{"a:b", false, "a b"}, Case{" x?y ", true, "_x_y_"},
                        Case{" x?y ", false, "x y"}, Case{"<Fall|2024>", false, "Fall 2024"},
                        Case{"a/b\\c\"d*e", true, "a_b_c_d_e"}}) {
    char name[32];
    // The name is cleaned in place, so the text is copied out of the literal, which must not be
    // written to.
    std::strcpy(name, c.in);
    CleanFileName(name, c.underscores);
    EXPECT_STREQ(name, c.out) << c.in;
  }
}

TEST(Files, ParseCommandLine) {
  char args[3][260];
  // With room for two arguments, the last one takes the whole rest of the line, double space
  // included. Quotes hold a path with spaces together and are dropped from the result.
  ParseCommandLine("\"/home/unit data/QV\" one  two three", args, 2);
  EXPECT_STREQ(args[0], "/home/unit data/QV");
  EXPECT_STREQ(args[1], "one  two three");

  ParseCommandLine("convertqv   \"/data/my unit\"", args, 3);
  EXPECT_STREQ(args[0], "convertqv");
  EXPECT_STREQ(args[1], "/data/my unit");
  // The array was not initialised and the call with two slots had no use for this one, so an empty
  // text here means that slots without an argument are cleared.
  EXPECT_STREQ(args[2], "");

  ParseCommandLine("a b", args, 3);
  EXPECT_STREQ(args[0], "a");
  EXPECT_STREQ(args[1], "b");
  EXPECT_STREQ(args[2], "");
}

// A delimited text file as a Windows program writes it: CR LF line ends.
TEST(Files, ReadingDelimitedText) {
  CString path = JoinPath(MakeTempFolder("text"), "import.txt");
  WriteBytes(path, "Smith,John,\"x\"\r\nLongfieldvalue,b\r\nlast;line  \r\n");
  FILE* f = std::fopen(path, "rb");
  ASSERT_NE(f, nullptr);
  char field[8];
  // ReadField returns the character that ended the field and keeps it in the text as well, hence
  // "Smith,". At a line end that character is "\n"; the CR before it is dropped.
  EXPECT_EQ(ReadField(f, field, 7, ",", false), ',');
  EXPECT_STREQ(field, "Smith,");
  EXPECT_EQ(ReadField(f, field, 7, ",", false), ',');
  EXPECT_EQ(ReadField(f, field, 7, ",", false), '\n');
  EXPECT_STREQ(field, "\"x\"\n");
  EXPECT_EQ(ReadField(f, field, 7, ",", true), ',');  // cut to 6 characters, the rest skipped
  EXPECT_STREQ(field, "Longfi");
  char line[64];
  EXPECT_TRUE(ReadLine(f, line, 64, "\n"));
  EXPECT_STREQ(line, "b");
  // The last argument lists the characters trimmed from the end of the line, so adding a space to
  // it removes the two blanks after "last;line".
  EXPECT_TRUE(ReadLine(f, line, 64, " \n"));
  EXPECT_STREQ(line, "last;line");
  EXPECT_FALSE(ReadLine(f, line, 64, "\n"));
  // At the end of the file ReadField returns 0, which no delimiter can be mistaken for.
  EXPECT_EQ(ReadField(f, field, 7, ",", false), 0);
  std::rewind(f);
  char all[64];
  // The file holds 47 bytes and the three CRs are dropped, which leaves 44. The limit does not
  // count the closing zero: asked for 5 characters, ReadText stores 5 and ends the text after
  // them, so the buffer needs one more than the limit.
  EXPECT_EQ(ReadText(f, all, 63), 44);
  EXPECT_STREQ(all, "Smith,John,\"x\"\nLongfieldvalue,b\nlast;line  \n");
  std::rewind(f);
  EXPECT_EQ(ReadText(f, all, 5), 5);
  EXPECT_STREQ(all, "Smith");
  std::fclose(f);
}

TEST(Files, SmallHelpers) {
  char saved[260];
  std::strcpy(saved, FileDir[0]);
  std::strcpy(FileDir[0], "/opt/qv");
  // An empty name gives the folder itself, without a slash at its end.
  EXPECT_EQ(DefaultTargetPath(""), CString("/opt/qv"));
  EXPECT_EQ(DefaultTargetPath("backup.bak"), CString("/opt/qv/backup.bak"));
  std::strcpy(FileDir[0], saved);
  EXPECT_TRUE(IsDefaultFolder("."));
  EXPECT_TRUE(IsDefaultFolder(".."));
  EXPECT_FALSE(IsDefaultFolder("..."));
  EXPECT_TRUE(InsertDiskette('A', 2));
  EXPECT_FALSE(GetCDSerialNumber(TestHome()).IsEmpty());
  EXPECT_EQ(EjectVolume("/media/usb"), 1);
  EXPECT_FALSE(GetAppDataFolder().IsEmpty());
}

// An outside file is read only when it is a plain file within its bound:
// anything else is refused by name with the reason before it is opened, a
// pipe nobody writes to at once, a link to nothing with where it points; a
// file that is not there is left to the caller's own words.
TEST(Files, OnlyAPlainOutsideFileWithinItsBoundIsRead) {
  const CString folder = MakeTempFolder("outside-kinds");
  const CString plain = JoinPath(folder, "plain.txt"), pipe = JoinPath(folder, "pipe.txt"),
                large = JoinPath(folder, "large.txt"), zero = JoinPath(folder, "zero.txt");
  ASSERT_TRUE(WriteBytes(plain, "12345"));
  ASSERT_TRUE(MakeNamedPipe(pipe));
  ASSERT_TRUE(MakeSparseFile(large, kTebibyte, "x"));
  // Reported as a device below, so the check for reading looks at what a link leads to, not at the
  // link.
  ASSERT_EQ(::symlink("/dev/zero", zero), 0);
  const CString link = JoinPath(folder, "link.txt"), dangling = JoinPath(folder, "dangling.txt");
  ASSERT_EQ(::symlink(plain, link), 0);
  ASSERT_EQ(::symlink(JoinPath(folder, "gone.txt"), dangling), 0);
  const struct {
    const char* what;
    CString path;
    int64_t largest;
    std::string refusal;
  } cases[] = {
      {"a plain file", plain, 5, ""},
      {"a link to a plain file", link, 5, ""},
      {"one byte too many", plain, 4,
       "The file\n\n" + plain.str() + "\n\nis too large to be a note: it holds 5 bytes, and at most 4 can be read."},
      {"far larger than memory", large, INT64_MAX, "The file\n\n" + large.str() + "\n\nis too large to be a note"},
      {"a named pipe", pipe, INT64_MAX, NotAFileText(pipe, "a named pipe", "a note")},
      {"a device", zero, INT64_MAX, NotAFileText(zero, "a device", "a note")},
      {"a folder", folder, INT64_MAX, NotAFileText(folder, "a folder", "a note")},
      {"a link to nothing", dangling, INT64_MAX, DanglingLinkText(dangling, JoinPath(folder, "gone.txt"), "a note")},
      {"missing", JoinPath(folder, "missing.txt"), INT64_MAX, ""},
      {"in a missing folder", JoinPath(folder, "gone/missing.txt"), INT64_MAX, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CString refusal = OutsideFileRefusal(c.path, c.largest, "a note");
    // The refusal is compared only as far as the expected text goes, because the message for the
    // large file continues with words that are not fixed here. An empty expectation would match
    // anything, so the next check asks separately whether the refusal is empty.
    EXPECT_EQ(refusal.str().substr(0, c.refusal.size()), c.refusal);
    EXPECT_EQ(refusal.IsEmpty(), c.refusal.empty());
    ClearMessageBoxes();
    if (!c.refusal.empty()) QueueMessageBoxAnswer(IDOK);
    // For a missing file this is true and no box appears, so a caller still has to handle the open
    // that fails afterwards.
    EXPECT_EQ(OutsideFileFits(c.path, c.largest, "a note", "Notes"), c.refusal.empty());
    const Boxes told = c.refusal.empty() ? Boxes() : Boxes{{refusal.str(), "Notes"}};
    EXPECT_EQ(MessageBoxPairs(), told);
  }
}

// The refusals name a file as the file system names it, in UTF-8, shown as
// the Windows-1252 text of the box.
TEST(Files, ARefusalShowsAPathNamedInUtf8AsItsText) {
  const CString folder = MakeTempFolder("refusal-names");
  const CString pipe = JoinPath(folder, "M\xC3\xBCller.csv");
  ASSERT_TRUE(MakeNamedPipe(pipe));
  // The same letter in two encodings: the bytes C3 BC in the file's UTF-8 name become the single
  // byte FC in Windows-1252.
  const CString shown = JoinPath(folder, "M\xFCller.csv");
  EXPECT_EQ(OutsideFileRefusal(pipe, INT64_MAX, "a note"), NotAFileText(shown, "a named pipe", "a note"));
  // The error code is passed, but the text names the pipe: what stands at the path comes before
  // the cause the system gave.
  EXPECT_EQ(WriteRefusal(pipe, ENXIO, "a report"),
            shown + "\n\nis a named pipe, not a file, so it cannot be written as a report.");
}

// A file that cannot be opened to write is named with what stands in its
// place, or else with the cause.
TEST(Files, AFileRefusedToWriteIsNamedWithWhatStandsThere) {
  const CString folder = MakeTempFolder("write-refusals");
  const CString pipe = JoinPath(folder, "pipe.txt"), link = JoinPath(folder, "link.txt");
  ASSERT_TRUE(MakeNamedPipe(pipe));
  // Reported as a link, not as the device behind it: unlike the check for reading, the one for
  // writing does not look past a link.
  ASSERT_EQ(::symlink("/dev/null", link), 0);
  const CString unmade = JoinPath(folder, "gone/report.txt");
  const struct {
    const char* what;
    CString path;
    std::string refusal;
  } cases[] = {
      {"a named pipe", pipe, pipe.str() + "\n\nis a named pipe, not a file, so it cannot be written as a report."},
      {"a link", link, link.str() + "\n\nis a link, not a file, so it cannot be written as a report."},
      {"a device", "/dev/null", "/dev/null\n\nis a device, not a file, so it cannot be written as a report."},
      {"a folder", folder, folder.str() + "\n\nis a folder, not a file, so it cannot be written as a report."},
      {"in a missing folder", unmade,
       "The file\n\n" + unmade.str() + "\n\ncannot be written as a report.\n\nThe file or its folder does not exist."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Opening /dev/null to write normally succeeds, so the -1 for it is OpenFileToWrite's own
    // refusal. WriteRefusal depends on errno from this very call, so nothing that might change
    // errno belongs between the two.
    ASSERT_EQ(OpenFileToWrite(c.path, O_WRONLY | O_CREAT | O_TRUNC), -1);
    EXPECT_EQ(WriteRefusal(c.path, errno, "a report").str(), c.refusal);
  }
}

}  // namespace

namespace {

// Names saved by earlier versions in Windows-1252 bytes are listed as that
// text, and the name listed reaches the file it was listed from; a name
// saved in UTF-8 is reached so too, and a new one is made in UTF-8.
TEST(Files, ANameListedFromWindows1252BytesReachesItsFile) {
  const CString folder = MakeTempFolder("named-1252");
  Touch(JoinPath(folder, "P\xE2ques.mbr"), "paques");
  // The literal is split because a hex escape takes in every hex digit that follows, and the C of
  // CHE would be read as part of it.
  Touch(JoinPath(folder, "CR\xC8" "CHE.MBR"), "creche");
  Touch(JoinPath(folder, "Camp.mbr"), "camp");
  Touch(JoinPath(folder, "\xC3\xA9t\xC3\xA9.mbr"), "ete");
  std::vector<CString> names = NamedFiles(folder, ".mbr");
  // Sorted by bytes to make the comparison independent of listing order: "CR" comes before "Ca"
  // because capitals have lower codes, and the name that starts with E9 comes last.
  std::sort(names.begin(), names.end(), [](const CString& a, const CString& b) { return a.Compare(b) < 0; });
  EXPECT_EQ(names, (std::vector<CString>{"CR\xC8" "CHE", "Camp", "P\xE2ques", "\xE9t\xE9"}));
  const struct {
    const char* name;
    const char* file;
  } cases[] = {{"P\xE2ques.mbr", "P\xE2ques.mbr"},
               {"Cr\xE8" "che.mbr", "CR\xC8" "CHE.MBR"},
               {"\xE9t\xE9.mbr", "\xC3\xA9t\xC3\xA9.mbr"},
               {"camp.MBR", "Camp.mbr"},
               {"No\xEBl.mbr", "No\xC3\xABl.mbr"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NamedFilePath(folder, c.name), JoinPath(folder, c.file));
  }
  // Saved in both spellings: listed once, and the UTF-8 file is the one used.
  Touch(JoinPath(folder, "P\xC3\xA2ques.mbr"), "new");
  names = NamedFiles(folder, ".mbr");
  EXPECT_EQ(std::count(names.begin(), names.end(), CString("P\xE2ques")), 1);
  EXPECT_EQ(NamedFilePath(folder, "P\xE2ques.mbr"), JoinPath(folder, "P\xC3\xA2ques.mbr"));
}

}  // namespace
