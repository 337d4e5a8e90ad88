/*
 * Tests a backup container format from both ends: bytes written by the library are checked against
 * the layout, and containers assembled by hand are given to its readers. A container is a 99-byte
 * header followed by entries, each a 184-byte entry header (packed size, CRC-32, zero-padded name)
 * and an imploded stream. The tests work on folders under root_ and compare whole folder trees, so
 * a stray, missing or changed file shows up as a difference. Message boxes are scripted: answers
 * must be queued before the call that shows a box, and the texts are taken or cleared before the
 * next check.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "library/foundation/backup_container.h"
#include "library/foundation/globals.h"
#include "library/foundation/implode.h"
#include "platform/controls.h"
#include "tests/library/foundation/backup_container/boxes.h"
#include "tests/library/foundation/backup_container/layout.h"
#include "tests/library/foundation/backup_container/sample_data.h"
#include "tests/support/small_disk.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;

using layout::Crc;
using layout::Entry;
using layout::GoodEntry;
using layout::Header99;
using layout::LE32;
using layout::Packed;
using layout::Tree;

// Gives each test a source folder to pack and a separate, empty target folder to restore into. As
// both start empty, Tree(target_) can be compared directly with Tree(source_) or with a literal
// map.
class Container : public layout::ContainerTest {
protected:
  void SetUp() override {
    ContainerTest::SetUp();
    source_ = JoinPath(root_, "data");
    target_ = JoinPath(root_, "restore");
    CreateFolder(source_);
    CreateFolder(target_);
  }

  // Makes the folder of the name first, so "Photo/Scout001.BMP" works without a separate step for
  // Photo. Names use forward slashes here, while the entries in a container use backslashes.
  void Put(const char* name, const std::string& bytes) {
    CreateFolder(PathFolder(JoinPath(source_, name)));
    WriteBytes(JoinPath(source_, name), bytes);
  }
  CString Path(const char* name) const { return JoinPath(root_, name); }

  CString source_, target_;
};

TEST_F(Container, HeaderIsNameThreeBlanksAndVersionPaddedTo99) {
  char header[100];
  // Filled with 'x' so that a byte GetZipHeader fails to write cannot pass for padding.
  std::memset(header, 'x', sizeof header);
  GetZipHeader(header, "Quorvane", "");
  // With an empty version the three blanks are still written and run into the blank padding. The
  // length of 99 is given explicitly here; the second check below reads up to the zero at index 99
  // instead.
  EXPECT_EQ(std::string(header, 99), Header99("Quorvane   "));
  EXPECT_EQ(header[99], '\0');
  GetZipHeader(header, "ConvertQV", "4.0");
  EXPECT_EQ(std::string(header), Header99("ConvertQV   4.0"));
}

TEST_F(Container, WritesTheLayoutByteForByte) {
  // The photo ends in a run of 2000 equal bytes after 3000 random ones, so the binary stream holds
  // both data that hardly packs and data that packs well.
  const std::string scouts = sample::Records(5000, 3), photo = sample::Random(3000, 8) + std::string(2000, '\x7F');
  Put("Scout.qv4", scouts);
  Put("Photo/Scout001.BMP", photo);
  Put("Empty.qv4", "");
  const std::string header = Header99();
  const CString zip = Path("out.bak");
  // The flag is true for the first file only: it starts the container with the header, and the
  // later calls append their entry behind what is there.
  ASSERT_TRUE(CompressFileToZIP(zip, source_, "Scout.qv4", true, header.c_str()));
  ASSERT_TRUE(CompressFileToZIP(zip, source_, "Photo\\Scout001.BMP", false, header.c_str()));
  ASSERT_TRUE(CompressFileToZIP(zip, source_, "Empty.qv4", false, header.c_str()));
  // The work file must be gone after a successful add as well as after a failed one.
  EXPECT_FALSE(FileExists(TEMP_ZIP_FILE));

  const std::string bytes = ReadBytes(zip);
  // Walks the container the way a reader must: 99 bytes of header, then for each entry 184 bytes
  // of entry header and as many stream bytes as its size field says.
  size_t at = 0;
  EXPECT_EQ(bytes.substr(at, 99), header);
  at += 99;
  struct Expect {
    const char* name;
    const std::string& plain;
    int type;  // first stream byte: 0 binary, 1 ASCII; -1 no stream
  } expected[] = {{"Scout.qv4", scouts, 1}, {"Photo\\Scout001.BMP", photo, 0}, {"Empty.qv4", "", -1}};
  for (const Expect& e : expected) {
    SCOPED_TRACE(e.name);
    // 184 is 4 bytes of size, 4 of CRC and 176 of name. This has to be an ASSERT, as the copies
    // below would otherwise read past the end of a short container.
    ASSERT_LE(at + 184, bytes.size());
    uint32_t size, crc;
    std::memcpy(&size, bytes.data() + at, 4);
    std::memcpy(&crc, bytes.data() + at + 4, 4);
    std::string name(bytes.data() + at + 8, 176);
    // Compares the whole name field, not just the text: "Scout.qv4" takes 9 bytes, and the other
    // 167 must be zero.
    EXPECT_EQ(name, std::string(e.name) + std::string(176 - std::strlen(e.name), '\0'));
    // The CRC is taken over the plain bytes, not the packed ones. An empty file is stored with
    // size 0, CRC 0 and no stream at all, not even the two leading stream bytes.
    EXPECT_EQ(crc, e.plain.empty() ? 0u : Crc(e.plain));
    at += 184;
    ASSERT_LE(at + size, bytes.size());
    const std::string stream = bytes.substr(at, size);
    if (e.type < 0) {
      EXPECT_EQ(size, 0u);
    } else {
      EXPECT_EQ(stream[0], static_cast<char>(e.type));
      EXPECT_EQ(stream[1], '\x06');  // dictionary 4096
      std::string plain;
      EXPECT_EQ(ExplodeBytes(stream, plain), CMP_NO_ERROR);
      // Compared inside EXPECT_TRUE so that a mismatch does not print thousands of bytes.
      EXPECT_TRUE(plain == e.plain);
    }
    at += size;
  }
  EXPECT_EQ(at, bytes.size()) << "nothing follows the last entry";
}

// The choice looks at three characters without regard to case, and not at a real extension: "djpg"
// has no dot and still counts as a picture, while "f.jpeg" ends in "peg" and is coded as ASCII.
TEST_F(Container, CompressFileAPicksTheLiteralCodingByTheLastThreeCharacters) {
  const struct {
    const char* name;
    char type;
  } cases[] = {{"a.bmp", 0}, {"b.GIF", 0}, {"c.Jpg", 0}, {"djpg", 0}, {"e.qv4", 1}, {"f.jpeg", 1}, {"g.txt", 1}};
  for (const auto& c : cases) {
    // Every file gets the same text, so a difference in the first stream byte can come from the
    // name alone.
    Put(c.name, sample::Text());
    unsigned long crc = 0, size = 0;
    ASSERT_TRUE(CompressFileA(&crc, &size, JoinPath(source_, c.name), Path("one.imp")));
    const std::string stream = ReadBytes(Path("one.imp"));
    EXPECT_EQ(stream[0], c.type) << c.name;
    EXPECT_EQ(size, stream.size());
    EXPECT_EQ(crc, Crc(sample::Text()));
  }
  Put("empty.qv4", "");
  // Set to 1 beforehand, so the zeros expected below must have been stored by the call.
  unsigned long crc = 1, size = 1;
  // An empty source is a success with an empty output file, which also replaces the stream left by
  // the previous case. A missing source, further down, is a failure.
  ASSERT_TRUE(CompressFileA(&crc, &size, JoinPath(source_, "empty.qv4"), Path("one.imp")));
  EXPECT_EQ(crc, 0u);
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(ReadBytes(Path("one.imp")), "");
  EXPECT_FALSE(CompressFileA(&crc, &size, JoinPath(source_, "missing.qv4"), Path("one.imp")));
}

TEST_F(Container, ReadsAContainerBuiltFromTheLayout) {
  const std::string bmp = sample::Random(4000, 2);
  // The last entry's stream is spelled out byte for byte, so the reader is also tried on a stream
  // Packed did not make: its second byte is 4, where the library's writer puts 6. Its length of 8
  // must be given because the first byte is zero, which would otherwise end the string at once.
  const std::string bytes = Header99() + GoodEntry("Scout.qv4", sample::Records(9000, 4)) +
                            Entry("Photo\\Scout001.bmp", static_cast<uint32_t>(Packed(bmp, CMP_BINARY).size()),
                                  Crc(bmp), Packed(bmp, CMP_BINARY)) +
                            GoodEntry("Empty.qv4", "") +
                            Entry("notes.txt", 8, Crc("AIAIAIAIAIAIA"), std::string("\x00\x04\x82\x24\x25\x8f\x80\x7f", 8));
  const CString zip = Path("in.bak");
  WriteBytes(zip, bytes);
  ASSERT_TRUE(UncompressZIPFile(zip, target_, Header99().c_str(), "backup"));
  EXPECT_TRUE(boxes::Take().empty());
  // Tree lists folders too, with "<folder>" as their content, so the Photo folder created for the
  // picture has its own line.
  EXPECT_EQ(Tree(target_), (std::map<std::string, std::string>{{"Scout.qv4", sample::Records(9000, 4)},
                                                                {"Photo", "<folder>"},
                                                                {"Photo/Scout001.bmp", bmp},
                                                                {"Empty.qv4", ""},
                                                                {"notes.txt", "AIAIAIAIAIAIA"}}));

  // The earlier editions' reader creates one folder level only; a restore
  // stopped there replaces nothing, one continued past it keeps the rest.
  const CString old = MakeTempFolder("old");
  // The first entry needs one new folder and can be restored by the old reader; "A\B\deep.txt"
  // needs two levels and raises the box.
  WriteBytes(zip, Header99() + GoodEntry("Photo\\Scout001.bmp", "pic") + GoodEntry("A\\B\\deep.txt", "deep"));
  boxes::Answer({IDNO});
  EXPECT_FALSE(UncompressOldZIPFile(zip, old, Header99().c_str(), "backup"));
  const boxes::Shown shown = boxes::Take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].second, "Decompression Error");
  // Photo\Scout001.bmp was good and came first, yet it is absent too: answering No discards what
  // was already expanded.
  EXPECT_EQ(Tree(old), (std::map<std::string, std::string>{}));
  boxes::Answer({IDYES});
  EXPECT_TRUE(UncompressOldZIPFile(zip, old, Header99().c_str(), "backup"));
  EXPECT_EQ(boxes::Take().size(), 1u);
  // After Yes the call succeeds without the deep file, and no folder A is left behind.
  EXPECT_EQ(Tree(old),
            (std::map<std::string, std::string>{{"Photo", "<folder>"}, {"Photo/Scout001.bmp", "pic"}}));
}

// Expanded bytes reach the file in large blocks: files just under, at and
// past a block, and of several blocks and a piece, come out whole, from the
// container's file and from its bytes in memory.
TEST_F(Container, FilesOfAnySizeComeOutWhole) {
  // 262144 bytes. The sizes below are 262143, 262144, 262145, then 790527 (three blocks and 4095
  // bytes), and finally 1, so a small file follows a large one.
  constexpr size_t kBlock = 256 << 10;
  std::string bytes = Header99();
  std::map<std::string, std::string> files;
  const size_t sizes[] = {kBlock - 1, kBlock, kBlock + 1, 3 * kBlock + 4095, 1};
  for (size_t i = 0; i < std::size(sizes); ++i) {
    // Each file has its own seed, so contents swapped between entries, or a block left over from
    // the previous file, would be noticed.
    const std::string name = "File" + std::to_string(i) + ".qv4", plain = sample::Records(sizes[i], 10 + i);
    ASSERT_EQ(plain.size(), sizes[i]);
    bytes += GoodEntry(name, plain);
    files[name] = plain;
  }
  const CString zip = Path("sizes.bak");
  WriteBytes(zip, bytes);
  for (const bool inMemory : {false, true}) {
    SCOPED_TRACE(inMemory ? "in memory" : "from the file");
    // The target is emptied between the passes; otherwise files from the first would hide a
    // failure of the second.
    fs::remove_all(target_.GetString());
    CreateFolder(target_);
    // The path is passed along with the bytes as well; the damaged containers further down show it
    // in their messages in both modes.
    ASSERT_TRUE(inMemory ? UncompressZIPBytes(bytes, zip, target_, Header99().c_str(), "backup")
                         : UncompressZIPFile(zip, target_, Header99().c_str(), "backup"));
    EXPECT_TRUE(boxes::Take().empty());
    EXPECT_TRUE(Tree(target_) == files);
  }
}

TEST_F(Container, SharedFirstFlagBuildsOneContainerThatRestoresByteForByte) {
  Put("Scout.qv4", sample::Records(60000, 1));
  Put("Adult.qv4", sample::Records(30000, 2));
  Put("notes.txt", sample::Text());
  Put("readme.txt", "never backed up");
  Put("Photo/Scout001.bmp", sample::Random(20000, 5));
  Put("Photo/Scout002.jpg", sample::Random(100, 6));
  Put("Photo/README.TXT", "never backed up");
  const std::string header = Header99();
  const char names[][50] = {"Scout", "Adult"};
  bool first = true;
  // Several details in one call: the source path may end in a slash and a blank, a pattern that
  // matches nothing is no error, and readme.txt is left out although it matches *.txt.
  ASSERT_TRUE(FilterCopyZip(source_ + "/ ", root_, "*.txt,*.nomatch", first, header.c_str(), nullptr, ""));
  // The flag is passed by reference and cleared once the header is written. The next two calls
  // reuse it, which is what makes them append to the same backup.tmp.
  EXPECT_FALSE(first);
  // The last argument names a subfolder to take files from, and it becomes part of their entry
  // names. README.TXT is left out here too, so that exception ignores case and applies in
  // subfolders.
  ASSERT_TRUE(FilterCopyZip(source_, root_, "*.bmp,*.jpg,*.txt", first, header.c_str(), nullptr, "Photo"));
  ASSERT_TRUE(BackupFilesZip(source_, root_, names, 2, 1, first, header.c_str(), nullptr));

  const std::string bytes = ReadBytes(Path("backup.tmp"));
  EXPECT_EQ(bytes.substr(0, 99), header);
  // The search starts at 1 to pass over the header at the very beginning; a second one would mean
  // that a later call had started the container anew.
  EXPECT_EQ(bytes.find(header, 1), std::string::npos) << "one header only";
  ASSERT_TRUE(UncompressZIPFile(Path("backup.tmp"), target_, header.c_str(), "backup"));
  // Derived from the source tree, so the restore has to return everything except the two readme
  // files.
  auto expected = Tree(source_);
  expected.erase("readme.txt");
  expected.erase("Photo/README.TXT");
  EXPECT_EQ(Tree(target_), expected);
  EXPECT_TRUE(boxes::Take().empty());
}

// The names carry no extension, and the box shows that ".qv4" is added to them. Scout exists and
// Adult does not, so the build fails at its second file.
TEST_F(Container, MissingFileEndsTheBuild) {
  Put("Scout.qv4", "x");
  const char names[][50] = {"Scout", "Adult"};
  bool first = true;
  boxes::Answer({IDOK});
  EXPECT_FALSE(BackupFilesZip(source_, root_, names, 2, 1, first, Header99().c_str(), nullptr));
  EXPECT_EQ(boxes::Take(), (boxes::Shown{{JoinPath(source_, "Adult.qv4").str(), "File Not Found"}}));
}

TEST_F(Container, FileListRoundTripReplacesTheDestinationOnlyWhenComplete) {
  Put("Troop.qv4t", sample::Records(40000, 9));
  Put("MBC.txt", sample::Text());
  const char names[][50] = {"Troop.qv4t", "MBC.txt"};
  const CString out = JoinPath(root_, "out");
  CreateFolder(out);
  // A package is already in place, so the successful run must replace it and not append to it.
  WriteBytes(JoinPath(out, "District.xfr"), "previous package");
  CStatic status;
  ASSERT_TRUE(status.Create("", 0, CRect(0, 0, 100, 10), nullptr));
  ASSERT_TRUE(ZipFileList("District Transfer V1.01", source_, names, 2, out, "District.xfr", &status));
  CString shown;
  status.GetWindowText(shown);
  // The status control keeps the last text set, so the copy to the destination is the last step
  // reported. The package is built in compressed.tmp under root_ first, and that file is gone
  // afterwards.
  EXPECT_EQ(shown, "Copying file to target location.");
  EXPECT_FALSE(FileExists(Path("compressed.tmp")));
  EXPECT_EQ(ReadBytes(JoinPath(out, "District.xfr")).substr(0, 99), Header99("District Transfer V1.01"));
  ASSERT_TRUE(UnzipFileList("District Transfer V1.01", JoinPath(out, "District.xfr"), target_, "transfer"));
  EXPECT_EQ(Tree(target_), Tree(source_));

  // A missing file: nothing is written and the old package stays.
  const char more[][50] = {"Troop.qv4t", "gone.txt"};
  // Puts recognisable content back, so the check below can tell an untouched package from a
  // rewritten one.
  WriteBytes(JoinPath(out, "District.xfr"), "previous package");
  boxes::Answer({IDOK});
  // No status control is given here; null is accepted. The box then names just the file, where
  // BackupFilesZip shows its full path.
  EXPECT_FALSE(ZipFileList("District Transfer V1.01", source_, more, 2, out, "District.xfr", nullptr));
  EXPECT_EQ(boxes::Take(), (boxes::Shown{{"gone.txt", "File Not Found"}}));
  EXPECT_EQ(ReadBytes(JoinPath(out, "District.xfr")), "previous package");
  EXPECT_FALSE(FileExists(Path("compressed.tmp")));
}

TEST_F(Container, ForeignHeaderAsksBeforeGoingOn) {
  const CString zip = Path("foreign.bak");
  WriteBytes(zip, Header99("Other Program 1.0 \x01\x02") + GoodEntry("notes.txt", "hello"));
  boxes::Answer({IDYES});
  EXPECT_TRUE(UncompressZIPFile(zip, target_, Header99().c_str(), "backup"));
  // Read directly and not through Take, because Take keeps only text and caption, and the default
  // button is part of what is checked.
  auto shown = RecordedMessageBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "File Version");
  EXPECT_EQ(shown[0].type & MB_DEFMASK, MB_DEFBUTTON1);
  // The header is 20 characters padded with 79 blanks to 99. The message leaves out the two
  // control characters, which is why 18 visible characters and 79 blanks are expected.
  EXPECT_EQ(shown[0].text.str(), "This file appears to have been made with a different program or version.\n\nFile:  " +
                                     zip.str() + "\n\nYour current program:\t" + Header99() +
                                     "\nThis file created using:\tOther Program 1.0 " + std::string(79, ' ') +
                                     "\n\nContinue anyway?");
  // Checks that the box was expected and clears the record, so the size of 1 below counts only the
  // second call's box.
  boxes::Take();
  EXPECT_EQ(ReadBytes(JoinPath(target_, "notes.txt")), "hello");

  boxes::Answer({IDNO});
  // A transfer package asks under another caption and with the second button as default, where the
  // backup restore defaults to the first.
  EXPECT_FALSE(UnzipFileList("District Transfer V1.01", zip, target_, "transfer"));
  shown = RecordedMessageBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "Invalid File Format");
  EXPECT_EQ(shown[0].type & MB_DEFMASK, MB_DEFBUTTON2);
  boxes::Take();
}

// Containers that are damaged or made to escape the target folder: the
// restore stops with the message, and the target and everything around it
// are as they were.
TEST_F(Container, HostileContainersLeaveTheTargetUntouched) {
  // The cases are built from one valid stream, each with a particular thing wrong. A CRC of crc ^
  // 1 differs in a single bit, so the stream still expands fully and only the checksum comparison
  // can reject it.
  const std::string head = Header99(), records = sample::Records(20000, 6), stream = Packed(records);
  const uint32_t size = static_cast<uint32_t>(stream.size()), crc = Crc(records);
  const std::string good = Entry("Scout.qv4", size, crc, stream);
  const std::string truncated = "This set of files has become damaged (truncated) and is unusable.";
  auto refused = [](const std::string& name) {
    return "Unable to restore " + name + ":\n\n%ZIP%\n\nIts name points outside the target folder.";
  };
  // The cases also fix how faults are graded. A bad .qv4 or .qv4a file ends the restore with a
  // plain message, while another damaged file asks whether to continue, and No ends it. A
  // container that is too short gets the "truncated" message first; a cut data file then gets a
  // second box, a cut other file does not.
  struct Case {
    const char* what;
    std::string bytes;
    boxes::Shown boxes;  // "%ZIP%" stands for the container's path
    // One answer for each expected box, in the order they appear.
    std::vector<int> answers;
  } cases[] = {
      {"parent folder", head + GoodEntry("..\\evil.txt", "x"), {{refused("..\\evil.txt"), "Invalid File Name"}}, {IDOK}},
      {"parent inside", head + GoodEntry("Photo\\..\\..\\evil.txt", "x"),
       {{refused("Photo\\..\\..\\evil.txt"), "Invalid File Name"}}, {IDOK}},
      {"forward slashes", head + GoodEntry("Photo/../../evil.txt", "x"),
       {{refused("Photo/../../evil.txt"), "Invalid File Name"}}, {IDOK}},
      {"absolute", head + GoodEntry("/tmp/evil.txt", "x"), {{refused("/tmp/evil.txt"), "Invalid File Name"}}, {IDOK}},
      {"root of the drive", head + GoodEntry("\\evil.txt", "x"), {{refused("\\evil.txt"), "Invalid File Name"}}, {IDOK}},
      {"drive", head + GoodEntry("C:\\evil.txt", "x"), {{refused("C:\\evil.txt"), "Invalid File Name"}}, {IDOK}},
      {"drive-relative", head + GoodEntry("C:evil.txt", "x"), {{refused("C:evil.txt"), "Invalid File Name"}}, {IDOK}},
      {"empty name", head + GoodEntry("", "x"), {{refused(""), "Invalid File Name"}}, {IDOK}},
      {"folder only", head + GoodEntry("Photo\\", "x"), {{refused("Photo\\"), "Invalid File Name"}}, {IDOK}},
      {"good entries, then a damaged data file", head + GoodEntry("notes.txt", "new notes") + good +
           Entry("Adult.qv4", size, crc ^ 1, stream),
       {{"Data file appears to be damaged:\n\nAdult.qv4\n%ZIP%", "CRC Error"}}, {IDOK}},
      {"name without end", head + LE32(1) + LE32(0) + std::string(176, 'n') + "x",
       {{"Unable to read file header:\n\n%ZIP%", "Invalid File Header"}}, {IDOK}},
      {"header cut", head.substr(0, 50), {{truncated, "Info"}}, {IDOK}},
      {"entry header cut", head + good.substr(0, 100),
       {{truncated, "Info"}, {"Unable to read file header:\n\n%ZIP%", "Invalid File Header"}}, {IDOK, IDOK}},
      {"data file cut", head + good.substr(0, 184 + size / 2),
       {{truncated, "Info"}, {"Unable to decompress data file:\n\nScout.qv4\n%ZIP%", "Decompression Error"}},
       {IDOK, IDOK}},
      {"other file cut: ends at once", head + Entry("notes.txt", size, crc, stream.substr(0, size / 2)),
       {{truncated, "Info"}}, {IDOK}},
      {"size past the end", head + Entry("Scout.qv4", 0xFFFFFFF0u, crc, stream),
       {{truncated, "Info"}, {"Unable to decompress data file:\n\nScout.qv4\n%ZIP%", "Decompression Error"}},
       {IDOK, IDOK}},
      {"size too small", head + Entry("Scout.qv4", size - 10, crc, stream),
       {{"Unable to decompress data file:\n\nScout.qv4\n%ZIP%", "Decompression Error"}}, {IDOK}},
      {"bytes left unread", head + Entry("Scout.qv4", size + 5000, crc, stream + std::string(5000, 'z')),
       {{"Unable to decompress data file:\n\nScout.qv4\n%ZIP%", "Decompression Error"}}, {IDOK}},
      {"not a stream", head + Entry("Scout.qv4", 6, crc, "\x07\x09garb"),
       {{"Unable to decompress data file:\n\nScout.qv4\n%ZIP%", "Decompression Error"}}, {IDOK}},
      {"bad CRC of a data file", head + Entry("Scout.qv4", size, crc ^ 1, stream),
       {{"Data file appears to be damaged:\n\nScout.qv4\n%ZIP%", "CRC Error"}}, {IDOK}},
      {"bad CRC of an archive data file", head + Entry("Scout.qv4a", size, crc ^ 1, stream),
       {{"Data file appears to be damaged:\n\nScout.qv4a\n%ZIP%", "CRC Error"}}, {IDOK}},
      {"bad CRC of another file, stop", head + Entry("notes.txt", size, crc ^ 1, stream) + good,
       {{"File appears to be damaged:\n\nnotes.txt\n%ZIP%\n\nDo you wish to continue?", "CRC Error"}}, {IDNO}},
      {"damaged other file, stop", head + Entry("notes.txt", 6, 0, std::string("\x00\x06garb", 6)) + good,
       {{"Unable to decompress file:\n\nnotes.txt\n%ZIP%\n\nDo you wish to continue?", "Decompression Error"}},
       {IDNO}},
  };
  // The same from the container's file and from its bytes in memory.
  for (const bool inMemory : {false, true})
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.what << (inMemory ? ", in memory" : ""));
    const CString area = MakeTempFolder("hostile");
    // Two levels below area on purpose: from restore/data, "..\evil.txt" would land in
    // area/restore, still inside the tree compared below.
    const CString target = JoinPath(area, "restore/data");
    CreateFolder(target);
    WriteBytes(JoinPath(target, "Scout.qv4"), "the unit's own records");
    WriteBytes(JoinPath(target, "notes.txt"), "the unit's own notes");
    const CString zip = JoinPath(area, "hostile.bak");
    WriteBytes(zip, c.bytes);
    // Taken after the container and the two existing files are written, so the comparison covers
    // them as well as the target.
    const auto before = Tree(area);
    for (int a : c.answers) QueueMessageBoxAnswer(a);
    EXPECT_FALSE(inMemory ? UncompressZIPBytes(c.bytes, zip, target, head.c_str(), "backup")
                          : UncompressZIPFile(zip, target, head.c_str(), "backup"));
    // A copy, as the cases are const and are used again for the second mode with another path in
    // place of "%ZIP%".
    boxes::Shown want = c.boxes;
    for (auto& [text, caption] : want)
      if (size_t at = text.find("%ZIP%"); at != std::string::npos) text.replace(at, 5, zip.str());
    EXPECT_EQ(boxes::Take(), want);
    EXPECT_EQ(Tree(area), before);
    // The absolute name would land outside area, where the tree comparison cannot see it.
    EXPECT_FALSE(fs::exists("/tmp/evil.txt"));
  }
}

// A picture file's tie to its data file lies after the zero that ends the
// first entry's name: read back with the names, while a restore reads the
// container as before. The tie is the data file's size and CRC-32.
TEST_F(Container, ATieAfterTheFirstNameLeavesTheContainerReadable) {
  const std::string data = "the data file's bytes";
  const CString dataFile = Path("QV4Data.bak"), photos = Path("QV4DataPhoto.bak");
  WriteBytes(dataFile, data);
  char tie[40];
  // The size in decimal, a blank and the CRC as eight hex digits; for these 21 bytes the tie
  // begins with "21 ".
  std::snprintf(tie, sizeof tie, "%zu %08X", data.size(), Crc(data));
  EXPECT_EQ(ContainerTie(dataFile).str(), tie);
  WriteBytes(photos,
             Header99() + GoodEntry("Photo\\Scout000.jpg", "a picture") + GoodEntry("Photo\\Adult001.gif", "b"));
  std::vector<CString> names;
  CString read;
  ASSERT_TRUE(ReadContainerEntries(photos, names, read));
  EXPECT_EQ(read, "");
  // The first name takes 18 bytes and its closing zero one more, which leaves 157 of the 176 for
  // the tie. No entry moves, so the container needs no rebuilding.
  ASSERT_TRUE(TieContainer(photos, tie));
  ASSERT_TRUE(ReadContainerEntries(photos, names, read));
  // The vector still held the names of the first read, so exactly two here means that it is
  // refilled and not added to.
  EXPECT_EQ(names, (std::vector<CString>{"Photo\\Scout000.jpg", "Photo\\Adult001.gif"}));
  EXPECT_EQ(read.str(), tie);
  EXPECT_TRUE(UncompressZIPFile(photos, target_, Header99().c_str(), "backup"));
  EXPECT_EQ(ReadBytes(JoinPath(target_, "Photo/Scout000.jpg")), "a picture");
  EXPECT_TRUE(RecordedMessageBoxes().empty());
}

// A link where a folder of the entries must be: the restore refuses and
// names the link, never writing through it.
TEST_F(Container, ALinkWhereAFolderGoesIsNamed) {
  const CString elsewhere = Path("elsewhere");
  CreateFolder(elsewhere);
  // The link leads to a real folder, so a plain write to Photo\Scout000.jpg would succeed and end
  // up in elsewhere.
  ASSERT_EQ(::symlink(elsewhere, JoinPath(target_, "Photo")), 0);
  const CString zip = Path("photos.bak");
  WriteBytes(zip, Header99() + GoodEntry("Photo\\Scout000.jpg", "a picture"));
  boxes::Answer({IDOK});
  EXPECT_FALSE(UncompressZIPFile(zip, target_, Header99().c_str(), "backup"));
  const auto shown = RecordedMessageBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text.str(), "Unable to restore backup file into:\n\n" + target_.str() + "\n\n" +
                                     JoinPath(target_, "Photo").str() +
                                     "\n\nis a link, not a folder, so it cannot be used as a folder the restored "
                                     "files go into.");
  boxes::Take();
  EXPECT_FALSE(FileExists(JoinPath(elsewhere, "Scout000.jpg")));
}

TEST_F(Container, RandomDamageNeverEscapesCrashesOrHangs) {
  const std::string head = Header99();
  const std::string valid = head + GoodEntry("Scout.qv4", sample::Records(3000, 1)) +
                            GoodEntry("Photo\\a.bmp", sample::Random(500, 2)) + GoodEntry("notes.txt", sample::Text());
  // A fixed seed gives the same damage on every run, so a failing round can be repeated.
  std::mt19937 gen(17);
  const CString area = MakeTempFolder("damage");
  const CString target = JoinPath(area, "restore");
  for (int round = 0; round < 400; ++round) {
    std::string bytes = valid;
    if (round % 4 == 0) bytes.resize(99 + gen() % (bytes.size() - 99));
    for (int flips = 1 + static_cast<int>(gen() % 4); flips > 0; --flips) {
      const size_t at = 99 + gen() % (bytes.size() - 99);
      // One byte in three becomes a dot and two in nine a backslash, the characters that turn a
      // name into a path out of the folder; the rest are random.
      bytes[at] = static_cast<char>(gen() % 3 == 0 ? '.' : gen() % 3 == 1 ? '\\' : gen() & 0xFF);
    }
    const CString zip = JoinPath(area, "damaged.bak");
    WriteBytes(zip, bytes);
    CreateFolder(target);
    // No and Yes alternate, so some rounds stop at the first question while others have a Yes left
    // for a later one.
    for (int i = 0; i < 8; ++i) QueueMessageBoxAnswer(i % 2 ? IDYES : IDNO);
    // The result is ignored, since a flipped byte may or may not spoil the container. What counts
    // is that the call returns and where the files are.
    UncompressZIPFile(zip, target, head.c_str(), "backup");
    ClearMessageBoxes();
    // rfind from position 0 tests for a prefix: only the container and what lies under restore may
    // exist in area.
    for (const auto& [name, content] : Tree(area))
      ASSERT_TRUE(name == "damaged.bak" || name.rfind("restore", 0) == 0) << name;
    fs::remove_all(target.GetString());
  }
}

TEST_F(Container, DamagedOtherFileMaySkipToTheNextEntry) {
  const std::string head = Header99();
  const CString zip = Path("skip.bak");
  // Both damaged entries state the true length of their bad bytes, 6 and 3, so the reader can step
  // over them and find the next entry where it should be.
  WriteBytes(zip, head + Entry("notes.txt", 6, 0, std::string("\x00\x06garb", 6)) + GoodEntry("Scout.qv4", "records") +
                      Entry("photo.bmp", 3, 0x1234, Packed("pic").substr(0, 3)) + GoodEntry("Adult.qv4", "adults"));
  WriteBytes(JoinPath(target_, "notes.txt"), "old notes");
  boxes::Answer({IDYES, IDYES});
  EXPECT_TRUE(UncompressZIPFile(zip, target_, head.c_str(), "backup"));
  const boxes::Shown shown = boxes::Take();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].second, "Decompression Error");
  EXPECT_EQ(shown[1].second, "Decompression Error");
  // The skipped notes.txt keeps its old content, and the skipped photo.bmp leaves no file behind,
  // not even a partial one.
  EXPECT_EQ(Tree(target_), (std::map<std::string, std::string>{
                               {"notes.txt", "old notes"}, {"Scout.qv4", "records"}, {"Adult.qv4", "adults"}}));
}

// Entries expand several at a time, but are taken, and their faults told,
// in the container's order: a name given twice has its last entry's bytes,
// and a damaged data file late in the container still changes nothing.
TEST_F(Container, EntriesExpandingTogetherSettleInTheContainersOrder) {
  const std::string head = Header99();
  std::string first, second;
  // The expected end state. log.txt has a damaged entry and then a good one, so the good one
  // counts. list.txt has a good entry and then a damaged one, and the file on disk stays as it
  // was: the last entry decides even when it is damaged.
  std::map<std::string, std::string> restored{
      {"list.txt", "old list"}, {"notes.txt", "second notes"}, {"log.txt", "good log"}};
  for (int i = 0; i < 24; ++i) {
    // Sizes run from 20000 to 43000 bytes, so the entries take different times to expand and may
    // finish in another order than they are stored.
    const std::string name = "File" + std::to_string(i) + ".qv4", records = sample::Records(20000 + 1000 * i, i);
    (i < 12 ? first : second) += GoodEntry(name, records);
    restored[name] = records;
  }
  // A damaged entry before a good one of its name, and after one.
  const auto damaged = [](const std::string& name, const std::string& plain) {
    const std::string packed = Packed(plain);
    return Entry(name, static_cast<uint32_t>(packed.size()), Crc(plain) ^ 1, packed);
  };
  // The faults lie in the order log.txt, photo.bmp, list.txt, with a dozen large files between the
  // first two and another dozen before the last.
  const std::string body = head + GoodEntry("notes.txt", "first notes") + damaged("log.txt", "bad log") + first +
                           Entry("photo.bmp", 3, 0x1234, Packed("pic").substr(0, 3)) +
                           GoodEntry("notes.txt", "second notes") + GoodEntry("log.txt", "good log") + second +
                           GoodEntry("list.txt", "new list") + damaged("list.txt", "other list");
  const std::map<std::string, std::string> before{{"list.txt", "old list"}, {"notes.txt", "old notes"}};
  const std::string badData = sample::Records(5000, 99);
  struct CASE {
    const char* what;
    std::string tail;
    bool restores;
    std::vector<std::string> captions;
  };
  const CASE cases[] = {
      {"damaged other files only", "", true, {"CRC Error", "Decompression Error", "CRC Error"}},
      {"and a damaged data file last", damaged("Adult.qv4", badData), false,
       {"CRC Error", "Decompression Error", "CRC Error", "CRC Error"}},
  };
  for (const bool inMemory : {false, true})
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.what << (inMemory ? ", in memory" : ""));
    fs::remove_all(target_.GetString());
    CreateFolder(target_);
    for (const auto& [name, bytes] : before) WriteBytes(JoinPath(target_, name.c_str()), bytes);
    const CString zip = Path("order.bak");
    WriteBytes(zip, body + c.tail);
    boxes::Answer({IDYES, IDYES, IDYES});
    // The damaged data file offers no choice, so its box takes OK after the three Yes answers.
    if (!c.restores) boxes::Answer({IDOK});
    EXPECT_EQ(inMemory ? UncompressZIPBytes(body + c.tail, zip, target_, head.c_str(), "backup")
                       : UncompressZIPFile(zip, target_, head.c_str(), "backup"),
              c.restores);
    const boxes::Shown shown = boxes::Take();
    std::vector<std::string> captions;
    for (const auto& box : shown) captions.push_back(box.second);
    EXPECT_EQ(captions, c.captions);
    ASSERT_EQ(shown.size(), c.captions.size());
    EXPECT_NE(shown[0].first.find("log.txt"), std::string::npos);
    EXPECT_NE(shown[1].first.find("photo.bmp"), std::string::npos);
    EXPECT_NE(shown[2].first.find("list.txt"), std::string::npos);
    // With the damaged data file at the end, the target must equal its earlier state although
    // three questions were answered with Yes.
    EXPECT_EQ(Tree(target_), c.restores ? restored : before);
  }
}

// On a disk that is really full (a device is no container: it is refused).
TEST_F(Container, FullDiskIsAnErrorAndTheWorkFileGoes) {
  CSmallDisk disk("container-full", 1 << 20);
  if (!disk.Available()) GTEST_SKIP() << disk.Hint();
  const CString container = JoinPath(disk.Folder(), "backup.zip");
  // The container is made before the disk is filled and the flag below is false, so the call
  // appends to an existing file and fails for lack of space, not because it cannot create one.
  ASSERT_TRUE(WriteBytes(container, ""));
  ASSERT_TRUE(disk.Fill());
  Put("Scout.qv4", sample::Records(100000, 3));
  boxes::Answer({IDOK});
  EXPECT_FALSE(CompressFileToZIP(container, source_, "Scout.qv4", false, Header99().c_str()));
  EXPECT_EQ(boxes::Take(), (boxes::Shown{{"Disk full while accessing " + container.str() + ".", "File Backup"}}));
  EXPECT_FALSE(FileExists(TEMP_ZIP_FILE));
}

TEST_F(Container, AFailedFirstEntryLeavesNoContainer) {
  Put("Scout.qv4", "x");
  const CString container = Path("backup.tmp");
  // Writes stop at 200 bytes: the header goes, the entry does not.
  struct rlimit before {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  struct rlimit small = before;
  // The limit lies between the 99 bytes of the header and the 283 reached after the entry header.
  // Only the soft limit is lowered, so it can be raised again without special rights.
  small.rlim_cur = 200;
  // By default this signal ends the process when a write passes the limit; ignored, the write
  // fails with an error the library can handle.
  auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  boxes::Answer({IDOK});
  // The result is kept and checked only after the limit and the handler are restored, as the limit
  // covers every file the process writes, including redirected test output.
  const bool added = CompressFileToZIP(container, source_, "Scout.qv4", true, Header99().c_str());
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(added);
  EXPECT_EQ(boxes::Take(), (boxes::Shown{{"Unable to add file to backup: Scout.qv4", "File Backup"}}));
  // This call created the container, so it also removes it; a header without entries must not be
  // left looking like a backup.
  EXPECT_FALSE(FileExists(container));
}

TEST_F(Container, UnreadableSourceOrContainer) {
  boxes::Answer({IDOK});
  EXPECT_FALSE(CompressFileToZIP(Path("x.bak"), source_, "gone.qv4", true, Header99().c_str()));
  EXPECT_EQ(boxes::Take(), (boxes::Shown{{"Unable to compress file: gone.qv4", "File Backup"}}));
  // The source is read before the container is created, or the container is removed again: either
  // way a missing source leaves no file.
  EXPECT_FALSE(FileExists(Path("x.bak")));

  boxes::Answer({IDOK});
  EXPECT_FALSE(UncompressZIPFile(Path("none.bak"), target_, Header99().c_str(), "backup"));
  EXPECT_EQ(boxes::Take(), (boxes::Shown{{"Unable to open backup file:\n\n" + Path("none.bak").str(), "Info"}}));
}

}  // namespace
