// A 2005 unit whose other files (the pictures and their folder, an
// archive's attendance files, the old notes, the backup files) were saved by
// a system that keeps another case converts as the same unit under its
// exact names: the converted sets, pictures and notes byte for byte, and
// the same boxes. What cannot be carried is named in the closing box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <string>

#include "tests/converter/app/chain2005/chain2005_fixture.h"
#include "tests/program/records/identity_bytes.h"

namespace {

// The names the conversion finds in any case, with the bytes of the files.
// An archive's pictures are in no backup set the conversion unpacks.
constexpr const char* kArchivedPicture = "Archive 1/Photo/Scout002.jpg";
const std::map<std::string, std::string> kOtherFiles = {
    {"Photo/Scout000.jpg", "scout picture"},
    {"Photo/Adult001.gif", "adult picture"},
    {"Scout001.bmp", "picture beside the data"},
    {kArchivedPicture, "archived picture"},
    {"Archive 1/ScoutAttend000.qv3a", "scout attendance"},
    {"Archive 1/AdultAttend001.qv3a", "adult attendance"},
};
constexpr const char* kNotesBytes = "the unit's notes";

struct SPELLING {
  const char* name;
  std::function<std::string(const std::string&)> spell;
};

std::string SpelledCase(const std::string& name, int (*letter)(int, size_t)) {
  std::string out = name;
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(letter(static_cast<unsigned char>(out[i]), i));
  return out;
}

const SPELLING kSpellings[] = {
    {"exact names", [](const std::string& name) { return name; }},
    {"upper case",
     [](const std::string& name) { return SpelledCase(name, [](int c, size_t) { return std::toupper(c); }); }},
    {"lower case",
     [](const std::string& name) { return SpelledCase(name, [](int c, size_t) { return std::tolower(c); }); }},
    {"mixed case",
     [](const std::string& name) {
       return SpelledCase(name, [](int c, size_t i) { return i % 2 ? std::toupper(c) : std::tolower(c); });
     }},
};

// What a run leaves: every file of the new data folder by its path there,
// the notes and the boxes.
struct RUN_RESULT {
  std::vector<std::pair<std::string, std::string>> files;
  std::string notes;
  std::vector<std::pair<std::string, std::string>> boxes;
  std::string status;
};

class SpelledChainTest : public Chain2005Test {
 protected:
  // The other files by the spelling's names, set in the sets before they
  // are packed; the backup files themselves spelled after.
  void WriteSpelledSets(const SPELLING& spelling, bool fromBackup) {
    WriteSets();
    for (const auto& [path, bytes] : kOtherFiles) {
      if (fromBackup && path == kArchivedPicture) continue;
      std::string spelled;
      for (size_t start = 0; start <= path.size();) {
        const size_t slash = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, slash - start);
        spelled += (start ? "/" : "") + (part.rfind("Archive ", 0) == 0 ? part : spelling.spell(part));
        start = slash + 1;
      }
      const size_t folder = spelled.rfind('/');
      if (folder != std::string::npos)
        std::filesystem::create_directories(source_.str() + "/" + spelled.substr(0, folder));
      WriteBytes(JoinPath(source_, spelled.c_str()), bytes);
    }
    WriteBytes(JoinPath(oldProgram_, spelling.spell("QVNOTES.TXT").c_str()), kNotesBytes);
    if (!fromBackup) return;
    PackSets();
    for (const char* backup : {"QV05Data.bak", "QV05Archive.bak", "QV05DataPhoto.bak"})
      ASSERT_EQ(std::rename(JoinPath(source_, backup), JoinPath(source_, spelling.spell(backup).c_str())), 0);
  }

  // The run from the main dialog, and what it left.
  RUN_RESULT Converted(bool fromBackup) {
    std::remove(JoinPath(FileDir[0], "notes.txt"));
    Run(fromBackup);
    RUN_RESULT result;
    for (auto& [path, bytes] : Snapshot(NewDataFolder))
      result.files.emplace_back(path.substr(NewDataFolder.GetLength()), WithoutIdentities(path, bytes));
    result.notes = ReadBytes(JoinPath(FileDir[0], "notes.txt"));
    result.boxes = MessageBoxPairs();
    result.status = Status();
    return result;
  }
};

TEST_F(SpelledChainTest, OtherFilesInAnyCaseConvertAsUnderTheirExactNames) {
  for (const bool fromBackup : {false, true}) {
    RUN_RESULT exact;
    for (const SPELLING& spelling : kSpellings) {
      SCOPED_TRACE(std::string(spelling.name) + (fromBackup ? ", backup sets" : ", data folders"));
      TearDown();
      SetUp();
      CKeepDerivedKeys fewerDerivations;
      WriteSpelledSets(spelling, fromBackup);
      const auto before = Snapshot(oldProgram_);
      const RUN_RESULT run = Converted(fromBackup);
      EXPECT_EQ(Snapshot(oldProgram_), before);
      if (&spelling == &kSpellings[0]) {
        // The exact names carry every file to where Quorvane opens it.
        exact = run;
        EXPECT_EQ(run.status, "0");
        EXPECT_EQ(run.notes, kNotesBytes);
        for (const auto& [at, bytes] : std::map<CString, std::string>{
                 {JoinPath(NewDataFolder, "Photo/Scout000.jpg"), "scout picture"},
                 {JoinPath(NewDataFolder, "Photo/Adult001.gif"), "adult picture"},
                 {JoinPath(NewDataFolder, "Photo/Scout001.bmp"), "picture beside the data"},
                 {JoinPath(ArchiveFolder(1), "Photo/Scout002.jpg"), fromBackup ? "" : "archived picture"},
                 {JoinPath(ArchiveFolder(1), "ScoutAttend000.qv4a"), "scout attendance"},
                 {JoinPath(ArchiveFolder(1), "AdultAttend001.qv4a"), "adult attendance"},
             })
          EXPECT_EQ(ReadBytes(at), bytes) << at.GetString();
        continue;
      }
      EXPECT_EQ(run.files, exact.files);
      EXPECT_EQ(run.notes, exact.notes);
      EXPECT_EQ(run.boxes, exact.boxes);
      EXPECT_EQ(run.status, exact.status);
    }
  }
}

// A picture in two spellings goes once, by the name Quorvane opens; the
// other and notes that cannot be read are named in the closing box.
TEST_F(SpelledChainTest, FilesNotCarriedAreNamedInTheClosingBox) {
  CKeepDerivedKeys fewerDerivations;
  WriteSets();
  CreateFolder(JoinPath(source_, "Photo"));
  WriteBytes(JoinPath(source_, "Photo/Scout000.jpg"), "scout picture");
  WriteBytes(JoinPath(source_, "Photo/SCOUT000.JPG"), "another scout picture");
  const CString notes = JoinPath(oldProgram_, "qvnotes.txt");
  ASSERT_TRUE(MakeNamedPipe(notes));
  const RUN_RESULT run = Converted(false);
  EXPECT_EQ(ReadBytes(JoinPath(NewDataFolder, "Photo/Scout000.jpg")), "scout picture");
  EXPECT_FALSE(FileExists(JoinPath(NewDataFolder, "Photo/SCOUT000.JPG")));
  EXPECT_EQ(run.notes, "");
  ASSERT_FALSE(run.boxes.empty());
  EXPECT_EQ(run.boxes.back(),
            std::make_pair(std::string("Conversion of data from your previous version to the new Quorvane formats "
                                       "appears to have been successful.\n\nWhen finished, start your new Quorvane "
                                       "system and examine your active data and archive to ensure the data "
                                       "conversion succeeded.\n\nIMPORTANT: When finished, please read and follow the "
                                       "post-conversion instructions that will be displayed.\n\nThese files of your "
                                       "previous data could not be carried over:\n\nPhoto/SCOUT000.JPG\nAnother "
                                       "picture by the same name, Photo/Scout000.jpg, was carried over.\n\n") +
                               notes.str() + "\n" + FileFailureWords(ENXIO).str(),
                           std::string("Info")));
  EXPECT_EQ(run.status, "0");
}

// The archives' pictures of a backup set lie in its archive photo backup:
// they come with their archive, as the active set's come with it.
TEST_F(SpelledChainTest, AnArchivesPicturesComeFromTheArchivePhotoBackup) {
  CKeepDerivedKeys fewerDerivations;
  WriteSets();
  CreateFolder(JoinPath(source_, "Photo"));
  WriteBytes(JoinPath(source_, "Photo/Scout000.jpg"), "scout picture");
  PackSets();
  char header[ZIP_HEADER_LENGTH + 1];
  GetZipHeader(header, "Quorvane 2005", "");
  const CString packed = MakeTempFolder("archive-photos");
  bool first = true;
  for (const char* entry : {"Archive 1/Photo/Scout002.jpg", "Archive 2/PHOTO/ADULT001.GIF"}) {
    const CString path = JoinPath(packed, entry);
    std::filesystem::create_directories(PathFolder(path).GetString());
    ASSERT_TRUE(WriteBytes(path, std::string("archived ") + entry));
    ASSERT_TRUE(CompressFileToZIP(JoinPath(source_, "QV05ArchivePhoto.bak"), packed, entry, first, header));
    first = false;
  }
  const RUN_RESULT run = Converted(true);
  EXPECT_EQ(run.status, "0");
  EXPECT_EQ(ReadBytes(JoinPath(NewDataFolder, "Photo/Scout000.jpg")), "scout picture");
  EXPECT_EQ(ReadBytes(JoinPath(ArchiveFolder(1), "Photo/Scout002.jpg")), "archived Archive 1/Photo/Scout002.jpg");
  EXPECT_EQ(ReadBytes(JoinPath(ArchiveFolder(2), "Photo/Adult001.gif")), "archived Archive 2/PHOTO/ADULT001.GIF");
  EXPECT_FALSE(FileExists(JoinPath(ArchiveFolder(2), "Photo/Scout002.jpg"))) << "the first archive's stays with it";
  ASSERT_FALSE(run.boxes.empty());
  EXPECT_EQ(run.boxes.back().first.find("could not be carried over"), std::string::npos) << run.boxes.back().first;
}

}  // namespace
