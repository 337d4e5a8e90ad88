// Data files that cannot be written on a disk that is really full, told in
// the window system's own boxes: a box's loop turns while the user reads it,
// and the end-of-command timer fires there, yet a save of several files of
// one folder says once that the disk is full.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>
#include <string>
#include <vector>

#include "library/foundation/data_file.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/winsys.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/support/small_disk.h"
#include "tests/support/test_support.h"

namespace {

TEST(FullDiskQt, ASaveOfSeveralFilesSaysOnceThatTheDiskIsFull) {
  UseQtWindows();
  CSmallDisk disk("full-disk-qt", 1 << 20);
  if (!disk.Available()) GTEST_SKIP() << disk.Hint();
  const char* const files[] = {"UnitInfo.qv4", "DBAccess.qv4", "UserList.qv4"};
  for (const char* file : files) ASSERT_TRUE(WriteBytes(JoinPath(disk.Folder(), file), "ABCD"));
  ASSERT_TRUE(disk.Fill());
  std::vector<std::string> told;
  SetMessageBoxHandler([&told](const char* text, const char* caption, UINT type) {
    told.push_back(text);
    // A second box would be the fault: counted, not shown.
    return told.size() > 1 ? IDOK : WindowSystem().ShowMessageBox(text, caption, type);
  });
  WhenMessageBoxShows([](QMessageBox* box) {
    QTest::qWait(50);
    QTest::keyClick(box, Qt::Key_Escape);
  });
  std::string record(4096, 'N');
  for (const char* file : files)
    EXPECT_FALSE(DataFile(false, true, DATA_WRITE, disk.Folder(), file, record.data(), 4096, 0, 0, 0)) << file;
  SetMessageBoxHandler(nullptr);
  EXPECT_EQ(told, std::vector<std::string>{JoinPath(disk.Folder(), "UnitInfo.qv4").str() +
                                           "\n\nThe disk is full. Make room on it and try again."});
  for (const char* file : files) EXPECT_EQ(ReadBytes(JoinPath(disk.Folder(), file)), "ABCD") << file;
}

}  // namespace
