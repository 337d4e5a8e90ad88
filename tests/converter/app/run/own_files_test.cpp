// The files ConvertQV writes of its own (the conversion report, the list of
// training courses not converted, the Eagle Honor Roll file, the status for
// Quorvane's next start) hold members' names: each is made private, never
// written through a link planted in its place, and a named pipe or a device
// there holds no run. Each write runs in a child that is ended when it does
// not come back, so a hang fails its case and not the runner.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "converter/app/carried_files.h"
#include "converter/app/conversion_report.h"
#include "converter/app/convertKE.h"
#include "converter/app/field_copiers.h"
#include "converter/app/source_preparation.h"
#include "tests/converter/app/conversion_fixture.h"

namespace {

// What the child found ("" when all was as expected), or "hung".
std::string RunGuarded(const std::function<std::string()>& body) {
  const CString result = JoinPath(MakeTempFolder("guarded"), "result.txt");
  const pid_t child = fork();
  if (child == 0) {
    const std::string found = body();
    _exit(WriteBytes(result, found) ? 0 : 1);
  }
  int status = 0;
  for (int tick = 0; tick < 1000; ++tick) {
    if (waitpid(child, &status, WNOHANG) == child)
      return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ReadBytes(result) : "no result";
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return "hung";
}

struct OWN_FILE {
  const char* name;
  std::function<void(const CString& folder)> write;
  bool replaced;  // written beside and renamed in, so what stood there goes
};

mode_t ModeAt(const CString& path) {
  struct stat st {};
  return ::lstat(path, &st) == 0 ? st.st_mode : 0;
}

class OwnFilesTest : public ConversionTest {
 protected:
  // Each file as the run writes it, in folder (the program folder, or the
  // data folder that holds the honor roll).
  std::vector<OWN_FILE> OwnFiles() {
    return {
        {"ConversionReport.txt",
         [](const CString&) {
           AddToConversionReport("Baker, Ann: a date that was no date was left out.");
           AddToConversionReport("Cole, Dan: a date that was no date was left out.");
         },
         false},
        {"TrainingError.txt",
         [](const CString&) {
           TRAINING_LOG log;
           bool nameWritten = false;
           for (const char* course : {"Basket Weaving", "Knot Tying"})
             LogTrainingMismatch(log, nameWritten, "Young, Yan", course, "20040101");
           if (log.file) std::fclose(log.file);
         },
         false},
        {"EagleList.qv2",
         [](const CString& folder) {
           auto list = std::make_unique<EAGLE_LIST>();
           list->Count = 1;
           std::strcpy(list->First[0], "Able, Al");
           std::strcpy(list->Date[0], "20010101");
           WriteEagleList(true, list.get(), folder);
         },
         false},
        {"ConvertStatus.zel", [](const CString&) { WriteConvertStatus(false); }, true},
    };
  }
  CString FolderOf(const OWN_FILE& file) const {
    return std::string(file.name) == "EagleList.qv2" ? NewDataFolder : CString(FileDir[0]);
  }
  void SetUp() override {
    ConversionTest::SetUp();
    StartConversionReport();
    for (const OWN_FILE& file : OwnFiles()) std::remove(JoinPath(FolderOf(file), file.name));
  }
};

// Whatever is planted, the write comes back at once and the file a link
// points to stays as it was. A file written in place refuses it with one box
// naming the file and what stands there; the status is written in its place.
TEST_F(OwnFilesTest, NothingPlantedInAFilesPlaceHoldsTheRunOrIsWrittenThrough) {
  const CString outside = MakeTempFolder("planted-outside");
  const CString victim = JoinPath(outside, "notes.txt"), pipe = JoinPath(outside, "pipe");
  ASSERT_TRUE(MakeNamedPipe(pipe));
  const struct {
    const char* planted;
    CString pointee;  // empty: a named pipe itself
    const char* kind;
  } plants[] = {
      {"a named pipe", CString(), "a named pipe"},
      {"a link to a file elsewhere", victim, "a link"},
      {"a link to the empty device", "/dev/null", "a link"},
      {"a link to a named pipe", pipe, "a link"},
  };
  for (const OWN_FILE& file : OwnFiles()) {
    for (const auto& plant : plants) {
      SCOPED_TRACE(std::string(file.name) + " as " + plant.planted);
      ASSERT_TRUE(WriteBytes(victim, "the leader's own notes"));
      ASSERT_EQ(::chmod(victim, 0644), 0);
      const CString path = JoinPath(FolderOf(file), file.name);
      std::remove(path);
      ASSERT_TRUE(plant.pointee.IsEmpty() ? MakeNamedPipe(path) : ::symlink(plant.pointee, path) == 0);
      const std::string found = RunGuarded([&] {
        RecordedMessageBoxes().clear();
        QueueMessageBoxAnswer(IDOK);
        file.write(FolderOf(file));
        const auto boxes = MessageBoxPairs();
        if (file.replaced) {
          if (!boxes.empty()) return "a box: " + boxes[0].first;
          return S_ISREG(ModeAt(path)) && ReadBytes(path) == "1" ? std::string() : "no status written";
        }
        if (boxes.size() != 1) return "boxes: " + std::to_string(boxes.size());
        const std::string& text = boxes[0].first;
        return text.find(std::string(path.GetString()) + "\n\nis " + plant.kind + ", not a file") != std::string::npos
                   ? std::string()
                   : "the box: " + text;
      });
      EXPECT_EQ(found, "");
      EXPECT_EQ(ReadBytes(victim), "the leader's own notes");
      EXPECT_EQ(ModeAt(victim) & 07777, 0644u);
      EXPECT_TRUE(S_ISFIFO(ModeAt(pipe)));
      if (!file.replaced) {
        EXPECT_EQ(S_ISFIFO(ModeAt(path)), plant.pointee.IsEmpty());
      }
      std::remove(path);
    }
  }
}

// Made afresh, every one of them is the user's alone, whatever the umask.
TEST_F(OwnFilesTest, EveryFileConvertQVMakesIsPrivate) {
  const mode_t before = ::umask(022);
  for (const OWN_FILE& file : OwnFiles()) file.write(FolderOf(file));
  ::umask(before);
  EXPECT_TRUE(MessageBoxPairs().empty());
  for (const OWN_FILE& file : OwnFiles()) {
    const CString path = JoinPath(FolderOf(file), file.name);
    EXPECT_TRUE(S_ISREG(ModeAt(path))) << file.name;
    EXPECT_EQ(ModeAt(path) & 07777, 0600u) << file.name;
  }
  EXPECT_NE(ReadBytes(JoinPath(FileDir[0], "TrainingError.txt")).find("Young, Yan\r\n\t"), std::string::npos);
}

// The old notes carried into the program folder: a link in the place of
// "notes.txt" (to a file, a folder, the empty device, a pipe) is never
// written through and is named with its kind among the files not carried; a
// named pipe there is replaced by the notes, private.
TEST_F(OwnFilesTest, TheNotesAreNeverWrittenThroughALinkInTheirPlace) {
  const CString outside = MakeTempFolder("notes-outside");
  const CString victim = JoinPath(outside, "notes.txt"), pipe = JoinPath(outside, "pipe");
  const CString old = JoinPath(MakeTempFolder("old-program"), "QVKEMO.TXT");
  ASSERT_TRUE(WriteBytes(old, "Unit notes 2000"));
  ASSERT_TRUE(MakeNamedPipe(pipe));
  const CString path = JoinPath(FileDir[0], "notes.txt");
  for (const CString& pointee : {victim, outside, CString("/dev/null"), pipe, CString()}) {
    SCOPED_TRACE(pointee.IsEmpty() ? "a named pipe" : pointee.GetString());
    ASSERT_TRUE(WriteBytes(victim, "the leader's own notes"));
    ASSERT_EQ(::chmod(victim, 0644), 0);
    std::remove(path);
    ASSERT_TRUE(pointee.IsEmpty() ? MakeNamedPipe(path) : ::symlink(pointee, path) == 0);
    const std::string found = RunGuarded([&] {
      const mode_t before = ::umask(022);
      StartFilesNotCarried();
      const bool carried = CarryFile(old, path, old, "the notes of your previous version");
      ::umask(before);
      if (pointee.IsEmpty())
        return carried && FilesNotCarried().IsEmpty() && S_ISREG(ModeAt(path)) && (ModeAt(path) & 07777) == 0600 &&
                       ReadBytes(path) == "Unit notes 2000"
                   ? std::string()
                   : "not carried: " + FilesNotCarried().str();
      const CString named = "\n\n" + old + "\n" + path +
                            "\n\nis a link, not a file, so it cannot be written as the notes of your previous version.";
      return !carried && FilesNotCarried() == named ? std::string() : "named: " + FilesNotCarried().str();
    });
    EXPECT_EQ(found, "");
    EXPECT_EQ(ReadBytes(victim), "the leader's own notes");
    EXPECT_EQ(ModeAt(victim) & 07777, 0644u);
    EXPECT_TRUE(S_ISFIFO(ModeAt(pipe)));
    EXPECT_TRUE(std::filesystem::is_directory(outside.GetString()));
    std::remove(path);
  }
}

// ConvertQV's work folder: a link in its place goes and the folder is made
// afresh, the folder it pointed to untouched; a file or a named pipe there is
// named with its kind in one box and left as it is.
TEST_F(OwnFilesTest, TheWorkFolderIsMadeAfreshOrItsPlaceNamed) {
  const CString outside = MakeTempFolder("work-outside");
  const CString kept = JoinPath(outside, "kept.txt");
  ASSERT_TRUE(WriteBytes(kept, "kept"));
  const CString work = TempFolder();
  const struct {
    const char* what;
    std::function<bool()> plant;
    const char* kind;  // null: made
  } cases[] = {
      {"a link to a folder", [&] { return ::symlink(outside, work) == 0; }, nullptr},
      {"a link to a file", [&] { return ::symlink(kept, work) == 0; }, nullptr},
      {"a link to the empty device", [&] { return ::symlink("/dev/null", work) == 0; }, nullptr},
      {"a file", [&] { return WriteBytes(work, "a file"); }, "a file"},
      {"a named pipe", [&] { return MakeNamedPipe(work); }, "a named pipe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(work.GetString());
    ASSERT_TRUE(c.plant());
    RecordedMessageBoxes().clear();
    QueueMessageBoxAnswer(IDOK);
    EXPECT_EQ(MakeConversionWorkFolder(work, "Unable to create temp folder for file conversion"), !c.kind);
    const auto boxes = MessageBoxPairs();
    EXPECT_EQ(S_ISDIR(ModeAt(work)), !c.kind);
    if (c.kind) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].first, "Unable to create temp folder for file conversion\n\n" + work.str() + "\n\nis " +
                                    c.kind + ", not a folder, so it cannot be used as the conversion's work folder.");
    } else {
      EXPECT_TRUE(boxes.empty());
    }
    EXPECT_EQ(Snapshot(outside), (std::vector<std::pair<std::string, std::string>>{{kept.str(), "kept"}}));
  }
  std::filesystem::remove_all(work.GetString());
}

}  // namespace
