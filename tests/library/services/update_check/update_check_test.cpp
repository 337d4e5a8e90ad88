/*
 * Runs the software update check against a web server on loopback and looks at what is left
 * afterwards: message boxes, the server's request log, the files in the download folder and the
 * caller's version and announcement buffers. A test serves its files, lines up the answers,
 * downloads and dialogs it expects in the order they will come, and only then calls Check or
 * Offer, since that one call runs the whole exchange. The fetch program, the version comparison,
 * the time estimates, the checksum helpers and the reminder about an old program are also tested
 * directly.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "library/foundation/data_file.h"
#include "library/foundation/date8.h"
#include "library/foundation/globals.h"
#include "library/foundation/note_dialog.h"
#include "library/foundation/program_info.h"
#include "library/services/sembrix.h"
#include "library/services/update_available_dlg.h"
#include "library/services/update_check.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/msgbox.h"
#include "platform/process.h"
#include "tests/support/loopback_peer.h"
#include "tests/library/services/update_check/update_server.h"
#include "tests/support/small_disk.h"

namespace {

// Shared because two tests compare the box's text with it in full.
const char kAnnouncementQuestion[] =
    "There is an important announcement from Quorvane Software. Would you like to view this announcement at this "
    "time?";

// Our version 4.9, the update server a TLS web server on loopback serving a
// fresh folder under the test authority's "localhost" certificate.
class UpdateCheck : public testing::Test {
protected:
  // FileDir[0] is set before the folder is erased because the download folder is placed under it.
  // The recorded boxes and shell opens are global to the process, so they are emptied here or a
  // count such as size() == 1 would include those of an earlier test.
  void SetUp() override {
    if (!CUpdateServer::Available()) GTEST_SKIP() << CUpdateServer::Hint();
    std::strcpy(FileDir[0], TestHome());
    SetVersionStringData("ProductVersion", "4.9");
    // The first field of a line in version.txt has to equal this name for the line to count as
    // ours; the lists below therefore start with "Quorvane", or with "Other" for a line to be
    // passed over.
    SetVersionStringData("InternalName", "Quorvane");
    EraseFolder(CCheckUpdate::TempFolder());
    ASSERT_TRUE(m_server.Start());
    RecordedMessageBoxes().clear();
    RecordedShellOpens().clear();
  }
  // Google Test runs this even when SetUp skipped or failed, so the version strings, which outlive
  // the test, go back to the real ones in each case.
  void TearDown() override {
    SetVersionStringData("ProductVersion", QV_VERSION);
    SetVersionStringData("InternalName", QV_PRODUCT_NAME);
    unlink(JoinPath(TestHome(), "builtin_settings.txt"));
    EraseFolder(CCheckUpdate::TempFolder());
  }
  // ASSERT_TRUE in a void helper leaves only the helper: the test is marked failed but goes on
  // with its next line. The same holds for Serve.
  static void PointAt(const std::string& server) { ASSERT_TRUE(CUpdateServer::PointAt(server)); }
  void Serve(const char* name, const std::string& bytes) { ASSERT_TRUE(m_server.Serve(name, bytes)); }
  std::vector<std::string> Requests() const { return m_server.Requests(); }
  static CString Downloaded(const char* name) { return JoinPath(CCheckUpdate::TempFolder(), name); }
  // A new CCheckUpdate for each call, so between two checks only the two buffers and the files in
  // the download folder carry anything over.
  bool Check(const char* altLocation = "") {
    CCheckUpdate update(nullptr, m_version, m_announcement, false);
    return update.CheckForUpdate(altLocation);
  }
  // The offer of a list already fetched into the download folder.
  bool Offer(const std::string& list) {
    // Writes version.txt by hand and starts at the step after its fetch. Tests that use this find
    // no /updates/version.txt among the requests and expect no download for it.
    EXPECT_TRUE(CreateFolder(CCheckUpdate::TempFolder()));
    EXPECT_TRUE(WriteBytes(Downloaded("version.txt"), list));
    CCheckUpdate update(nullptr, m_version, m_announcement, false);
    return update.OfferListedUpdate("");
  }
  // The checksum file as coreutils' sha256sum writes it for the bytes.
  static std::string Sha256Sum(const std::string& bytes) {
    // The sum line names to-sum.bin with its path, not the installer. Downloads checked against it
    // are still accepted, so only the digest counts and not the file name after it.
    const CString file = JoinPath(TestHome(), "to-sum.bin"), out = JoinPath(TestHome(), "sum.txt");
    EXPECT_TRUE(WriteBytes(file, bytes));
    EXPECT_EQ(RunProgram({"sha256sum", "--", std::string(file.GetString())}, out), 0);
    return ReadBytes(out);
  }
  CUpdateServer m_server;
  // Four bytes longer than the size the update code works with, so that a test can put guard
  // characters behind the limit and see whether they survive.
  char m_version[CCheckUpdate::kVersionSize + 4] = {};
  char m_announcement[CCheckUpdate::kAnnouncementSize] = {};
};

// Parts are compared as numbers, so 4.9 comes before 4.10 although "9" sorts after "1" as text. A
// version with a further part is the newer one (4.9 before 4.9.1), and an empty version is older
// than 1.
TEST(UpdateVersions, CompareAsDottedNumbers) {
  struct Case {
    const char* a;
    const char* b;
    int order;
  } cases[] = {{"4.9", "4.10", -1}, {"4.10", "4.9", 1}, {"4.9", "4.9", 0},   {"4.9", "4.9.1", -1},
               {"5", "4.99", 1},    {"4.9a", "4.9b", -1}, {"10.0", "9.9", 1}, {"", "1", -1}};
  for (const Case& c : cases) {
    const int got = CompareVersions(c.a, c.b);
    // Reduces the result to -1, 0 or 1: only the sign of CompareVersions is relied on, not its
    // size.
    EXPECT_EQ((got > 0) - (got < 0), c.order) << c.a << " vs " << c.b;
  }
}

// A bare name can't leave the download folder: separators of both kinds, a leading dot, a colon, a
// space and the empty name are refused. The estimate takes KB and drops a started minute: 187 KB
// gives 0, 188 KB gives 1 and 1000 KB gives 5.
TEST(UpdateVersions, OnlyBareNamesAndTheDialUpEstimate) {
  for (const char* good : {"setup.exe", "Quorvane-4.10_setup.exe", "news.txt"}) EXPECT_TRUE(BareFileName(good)) << good;
  for (const char* bad : {"../x", "a/b", ".hidden", "", "a b", "a\\b", "..", "x:y"}) EXPECT_FALSE(BareFileName(bad)) << bad;
  EXPECT_EQ(DialUpMinutes(1000), 5);
  EXPECT_EQ(DialUpMinutes(187), 0);
  EXPECT_EQ(DialUpMinutes(188), 1);
}

// A name that is not bare spoils the whole offer whichever field it stands in: the installer, the
// details or the announcement. The first line for our program settles the matter, so a 9.0 on a
// second line is not looked at.
TEST_F(UpdateCheck, ListsThatOfferNothingAskNothing) {
  const struct {
    const char* name;
    const char* list;
  } cases[] = {
      {"no line for us", "Other,5.0,setup.exe,1000,details.txt,\r\n"},
      {"equal versions", "Quorvane,4.9,setup.exe,1000,details.txt,\r\n"},
      {"older version", "Quorvane,4.8.9,setup.exe,1000,details.txt,\r\n"},
      {"only the first line for us counts", "Quorvane,4.9,setup.exe,1,d.txt,\nQuorvane,9.0,setup.exe,1,d.txt,\n"},
      {"installer outside the folder", "Quorvane,5.0,../x,1000,details.txt,\n"},
      {"details outside the folder", "Quorvane,5.0,setup.exe,1000,/etc/passwd,\n"},
      {"announcement outside the folder", "Quorvane,4.9,setup.exe,1000,details.txt,../x\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Serve("version.txt", c.list);
    RecordedMessageBoxes().clear();
    // One download per case, the list itself; no dialog or answer is lined up because none may be
    // asked for.
    ExpectDownload();
    EXPECT_FALSE(Check());
    EXPECT_TRUE(RecordedMessageBoxes().empty());
    EXPECT_EQ(m_version[0], '\0');
  }
  // The log covers all the cases together: nothing but the list was requested, not even for the
  // lines that name a path outside the folder.
  for (const std::string& request : Requests()) EXPECT_EQ(request, "/updates/version.txt");
}

// m_announcement holds the name of the last announcement the user put away. It changes only when
// the box in the note is ticked, so declining or merely reading leaves the old name and the next
// check asks again.
TEST_F(UpdateCheck, AnAnnouncementIsOfferedUntilTheUserTicksTheBox) {
  Serve("version.txt", "Quorvane,4.9,setup.exe,10,details.txt,news-2.txt\n");
  Serve("news-2.txt", "Camp is moved to June.\n");
  std::strcpy(m_announcement, "NEWS-1.TXT");
  // Declined, then viewed without the box: offered again both times.
  QueueMessageBoxAnswer(IDNO);
  ExpectDownload();
  EXPECT_FALSE(Check());
  QueueMessageBoxAnswer(IDYES);
  // Two downloads this time: the list, then the announcement the user agreed to see.
  ExpectDownload();
  ExpectDownload();
  ExpectDialog(CNote::IDD, [](CHeadlessUser& user) { user.Click(IDOK); });
  EXPECT_FALSE(Check());
  EXPECT_STREQ(m_announcement, "NEWS-1.TXT");
  QueueMessageBoxAnswer(IDYES);
  ExpectDownload();
  ExpectDownload();
  ExpectDialog(CNote::IDD, [](CHeadlessUser& user) {
    CString text;
    user.Window()->GetDlgItemText(CNote::IDC_TEXT, text);
    // The served line ends in a bare \n; the edit control shows it as \r\n.
    EXPECT_EQ(text, "Camp is moved to June.\r\n");
    user.Click(CNote::IDC_DONT_DISPLAY);
    user.Click(IDOK);
  });
  EXPECT_FALSE(Check());
  EXPECT_STREQ(m_announcement, "news-2.txt");
  // The same name in other letter case is not offered.
  std::strcpy(m_announcement, "NEWS-2.TXT");
  // Only the list is fetched and no answer is queued, because NEWS-2.TXT and news-2.txt count as
  // the same announcement.
  ExpectDownload();
  EXPECT_FALSE(Check());
  // One question each for the declined, the viewed and the ticked round; the fourth check adds
  // none.
  ASSERT_EQ(RecordedMessageBoxes().size(), 3u);
  for (const MessageBoxRecord& box : RecordedMessageBoxes()) {
    EXPECT_EQ(box.text, kAnnouncementQuestion);
    EXPECT_EQ(box.caption, "Important Announcement");
  }
}

// The first answer is for the question, the second for the box that reports the failure. The name
// is not stored, so the announcement is not taken as seen.
TEST_F(UpdateCheck, AMissingAnnouncementIsReported) {
  Serve("version.txt", "Quorvane,4.9,setup.exe,10,details.txt,gone.txt\n");
  QueueMessageBoxAnswer(IDYES);
  QueueMessageBoxAnswer(IDOK);
  ExpectDownload();
  ExpectDownload();
  EXPECT_FALSE(Check());
  ASSERT_EQ(RecordedMessageBoxes().size(), 2u);
  EXPECT_EQ(RecordedMessageBoxes()[1].text, "Unable to download file: gone.txt");
  EXPECT_EQ(m_announcement[0], '\0');
}

TEST_F(UpdateCheck, DetailsAnyNumberOfTimesThenTheDownloadWithItsNotes) {
  // The length is given because the bytes contain a zero, at which a plain conversion from the
  // literal would stop after "MZ". It shows that the download is kept byte for byte.
  const std::string installer = std::string("MZ\0\x01\xff installer bytes\r\n", 23);
  Serve("version.txt", "Other,9.9,x.exe,1,y.txt,\nQuorvane,4.10.123456789,Setup_4.10.exe,1000,details.txt,\n");
  Serve("details.txt", "Faster reports.\n");
  Serve("Setup_4.10.exe", installer);
  Serve("Setup_4.10.exe.sha256", Sha256Sum(installer));
  CString offered;
  // The order lined up here is the list, the offer, then twice the details with their note and the
  // offer again, and last the installer and its checksum.
  ExpectDownload();
  ExpectDialog(CUpdateAvailable::IDD, [&](CHeadlessUser& user) {
    user.Window()->GetDlgItemText(CUpdateAvailable::IDC_TEXT, offered);
    user.Click(CUpdateAvailable::IDC_VIEW_DETAILS);
  });
  // The first offer already chose the details. Round 0 shows them and chooses them again, round 1
  // shows them and accepts with OK, so the details are fetched twice.
  for (int i = 0; i < 2; ++i) {
    ExpectDownload();
    ExpectDialog(CNote::IDD, [](CHeadlessUser& user) {
      // Details share the note window with announcements, but the box for not showing it again has
      // no meaning here and must be hidden.
      EXPECT_EQ(user.Window()->GetDlgItem(CNote::IDC_DONT_DISPLAY)->IsWindowVisible(), FALSE);
      user.Click(IDOK);
    });
    ExpectDialog(CUpdateAvailable::IDD, [i](CHeadlessUser& user) {
      user.Click(i == 0 ? CUpdateAvailable::IDC_VIEW_DETAILS : IDOK);
    });
  }
  ExpectDownload();
  ExpectDownload();
  // Guard characters just behind the usable part of the buffer. The fourth extra byte stays zero,
  // so the array still ends in a terminator.
  std::memset(m_version + CCheckUpdate::kVersionSize, 'G', 3);
  CCheckUpdate update(nullptr, m_version, m_announcement, false);
  ASSERT_TRUE(update.CheckForUpdate("/home/leader/mail"));
  // The list states 1000 KB, for which DialUpMinutes gives 5.
  EXPECT_NE(offered.Find("\tDial Up (56K):  5 minutes\n"), -1) << offered.GetString();
  EXPECT_EQ(offered.Find("There is currently an update available for "), 0);
  // The new version, cut to the buffer; nothing written past it.
  EXPECT_STREQ(m_version, "4.10.1234");
  EXPECT_EQ(std::string(m_version + CCheckUpdate::kVersionSize, 3), "GGG");
  EXPECT_EQ(ReadBytes(Downloaded("Setup_4.10.exe")), installer);
  // The two files pass on where the program is installed and the alternative location given to
  // CheckForUpdate. They are compared whole, so a line end added to either would fail.
  EXPECT_EQ(ReadBytes(Downloaded("UpdateLocation.txt")), std::string(FileDir[0]));
  EXPECT_EQ(ReadBytes(Downloaded("AltLocation.txt")), "/home/leader/mail");
  EXPECT_EQ(Requests(), (std::vector<std::string>{"/updates/version.txt", "/updates/details.txt",
                                                  "/updates/details.txt", "/updates/Setup_4.10.exe",
                                                  "/updates/Setup_4.10.exe.sha256"}));
  // The checksum file has done its work once the installer matched, and is removed from the
  // folder.
  EXPECT_NE(access(Downloaded("Setup_4.10.exe.sha256"), F_OK), 0);
  // The downloaded installer is never started: the user is told where it is.
  QueueMessageBoxAnswer(IDOK);
  update.InstallUpdate();
  EXPECT_TRUE(RecordedShellOpens().empty());
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_NE(RecordedMessageBoxes()[0].text.Find(Downloaded("Setup_4.10.exe")), -1);
}

// Three checks on one server: the offer cancelled, the offer accepted with no installer to be had,
// and the offer accepted with everything in place.
TEST_F(UpdateCheck, CancelOrAFailedDownloadLeavesNothingReady) {
  Serve("version.txt", "Quorvane,4.10,setup.exe,1000,details.txt,\n");
  ExpectDownload();
  ExpectDialog(CUpdateAvailable::IDD, [](CHeadlessUser& user) { user.Click(IDCANCEL); });
  EXPECT_FALSE(Check());
  ExpectDownload();
  ExpectDialog(CUpdateAvailable::IDD, [](CHeadlessUser& user) { user.Click(IDOK); });
  // Only one download after the offer: when the installer does not arrive, its checksum is not
  // asked for.
  ExpectDownload();
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(Check("/home/leader/mail"));  // setup.exe is not on the server
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text,
            "Unable to download the update setup.exe: the update server does not have it (HTTP error 404).\n\nNothing "
            "of it was kept. Please try again later.");
  EXPECT_EQ(m_version[0], '\0');
  EXPECT_NE(access(Downloaded("setup.exe"), F_OK), 0);
  // The location files are written only after a download that passed its check, so a failed one
  // leaves none even though an alternative location was given.
  EXPECT_NE(access(Downloaded("AltLocation.txt"), F_OK), 0);
  Serve("setup.exe", "x");
  Serve("setup.exe.sha256", Sha256Sum("x"));
  ExpectDownload();
  ExpectDialog(CUpdateAvailable::IDD, [](CHeadlessUser& user) { user.Click(IDOK); });
  ExpectDownload();
  ExpectDownload();
  EXPECT_TRUE(Check());
  // Without an alternative location AltLocation.txt is not written at all, rather than left empty;
  // UpdateLocation.txt is.
  EXPECT_NE(access(Downloaded("AltLocation.txt"), F_OK), 0);
  EXPECT_EQ(ReadBytes(Downloaded("UpdateLocation.txt")), std::string(FileDir[0]));
}

// A download that differs from its published SHA-256, or has none published,
// is deleted and the user told; nothing is ready to install.
TEST_F(UpdateCheck, ATamperedOrUncheckedDownloadIsDeleted) {
  // The server keeps the altered installer through all the cases while the checksum is that of the
  // original, so only the published sum varies.
  const std::string installer = "MZ the real installer";
  Serve("version.txt", "Quorvane,4.10,setup.exe,1000,details.txt,\n");
  Serve("setup.exe", installer + " with something added");
  const struct {
    const char* name;
    std::string published;  // empty: none on the server
    const char* told;
  } cases[] = {
      {"tampered", Sha256Sum(installer), "does not match its published SHA-256 checksum"},
      {"a checksum file without one", "not a checksum\n", "no SHA-256 checksum (setup.exe.sha256) is published"},
      {"none published", "", "no SHA-256 checksum (setup.exe.sha256) is published"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The server's folder lasts through the loop, so the sum file of the case before has to be
    // taken away for the case that publishes none.
    if (!c.published.empty()) Serve("setup.exe.sha256", c.published);
    else m_server.Remove("setup.exe.sha256");
    RecordedMessageBoxes().clear();
    QueueMessageBoxAnswer(IDOK);
    ExpectDownload();
    ExpectDialog(CUpdateAvailable::IDD, [](CHeadlessUser& user) { user.Click(IDOK); });
    ExpectDownload();
    // The checksum is asked for in each case, also when the server has none; that download then
    // ends without a file.
    ExpectDownload();
    m_version[0] = '\0';
    EXPECT_FALSE(Check());
    EXPECT_EQ(m_version[0], '\0');
    EXPECT_NE(access(Downloaded("setup.exe"), F_OK), 0);
    EXPECT_NE(access(Downloaded("setup.exe.sha256"), F_OK), 0);
    EXPECT_NE(access(Downloaded("UpdateLocation.txt"), F_OK), 0);
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes()[0].caption, CString("Software Update"));
    EXPECT_NE(RecordedMessageBoxes()[0].text.Find(c.told), -1) << RecordedMessageBoxes()[0].text.GetString();
    EXPECT_NE(RecordedMessageBoxes()[0].text.Find("The download has been deleted"), -1);
  }
}

// An installer past the limit is refused on the length the server gives;
// nothing of it is kept, its checksum is never asked for and the user told.
TEST_F(UpdateCheck, ADownloadPastTheLimitIsNotKept) {
  // 300000 KB is more than the limit of 262144 KB, yet the update is still offered: the refusal
  // comes from the length the server answers with, not from the size in the list.
  Serve("version.txt", "Quorvane,4.10,setup.exe,300000,details.txt,\n");
  // 256 MB is 268435456 bytes, so this file is too large by a single byte.
  ASSERT_TRUE(m_server.ServeZeros("setup.exe", (256LL << 20) + 1));
  // Published on purpose: that the request log lacks it then shows that it was never asked for,
  // not that it could not be found.
  Serve("setup.exe.sha256", Sha256Sum(""));
  QueueMessageBoxAnswer(IDOK);
  ExpectDownload();
  ExpectDialog(CUpdateAvailable::IDD, [](CHeadlessUser& user) { user.Click(IDOK); });
  ExpectDownload();
  EXPECT_FALSE(Check());
  EXPECT_EQ(m_version[0], '\0');
  EXPECT_NE(access(Downloaded("setup.exe"), F_OK), 0);
  EXPECT_NE(access(Downloaded("UpdateLocation.txt"), F_OK), 0);
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].caption, CString("Software Update"));
  EXPECT_EQ(RecordedMessageBoxes()[0].text,
            "The file setup.exe on the update server is larger than 256 MB, more than any update, so it was not "
            "downloaded.");
  EXPECT_EQ(Requests(), (std::vector<std::string>{"/updates/version.txt", "/updates/setup.exe"}));
}

// The fetch keeps nothing past its limit, whether the server gives the
// reply's length or only closes the connection after it.
TEST_F(UpdateCheck, TheFetchStopsAtItsLimit) {
  // Exactly the limit of 1000 bytes passed below; over.bin is one byte more. Together they fix the
  // limit as the largest size still accepted.
  const std::string fits(1000, 'x');
  Serve("fits.bin", fits);
  Serve("over.bin", fits + "y");
  // The program takes the address, the file to write, the certificate authority, the limit in
  // bytes, the seconds without data and the seconds for the whole transfer. It ends with 0 when
  // the file is complete, 2 for bad arguments and 3 past the limit.
  const std::string fetch = QV_BINARY_DIR "/library/qv_https_fetch";
  const std::string folder = "https://localhost:" + std::to_string(m_server.Port()) + "/updates/";
  const std::string ca(TestAuthority().ca), file(JoinPath(TestHome(), "fetched.bin"));
  const struct {
    // With "?unsized" the server states no length, so the excess can only be noticed while the
    // bytes arrive, after some may have been written; the file must be gone all the same.
    const char* path;
    int exit;
  } cases[] = {{"fits.bin", 0}, {"fits.bin?unsized", 0}, {"over.bin", 3}, {"over.bin?unsized", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(RunProgram({fetch, folder + c.path, file, ca, "1000", "30", "60"}), c.exit);
    if (c.exit == 0)
      EXPECT_EQ(ReadBytes(file.c_str()), fits);
    else
      EXPECT_NE(access(file.c_str(), F_OK), 0);
  }
  // Each of the three numbers is tried in turn with zero, a negative value, trailing letters and
  // nothing. All are refused as bad arguments, so a mistyped bound can't turn into no bound.
  for (const char* limit : {"0", "-1", "10x", ""}) {
    EXPECT_EQ(RunProgram({fetch, folder + "fits.bin", file, ca, limit, "30", "60"}), 2) << limit;
    EXPECT_EQ(RunProgram({fetch, folder + "fits.bin", file, ca, "1000", limit, "60"}), 2) << limit;
    EXPECT_EQ(RunProgram({fetch, folder + "fits.bin", file, ca, "1000", "30", limit}), 2) << limit;
  }
  EXPECT_EQ(RunProgram({fetch, folder + "fits.bin", file, ca, "1000", "30"}), 2);
}

// The downloads run in a child: the program itself never maps the network
// and TLS libraries, which would stay resident for the rest of its run.
TEST_F(UpdateCheck, TheDownloadsLeaveTheNetworkLibrariesOutOfTheProgram) {
  // The same version with an announcement: the check makes two downloads and opens a note, so the
  // look at the mapped libraries comes after real transfers.
  Serve("version.txt", "Quorvane,4.9,setup.exe,10,details.txt,news.txt\n");
  Serve("news.txt", "Roundtable on Tuesday.\n");
  QueueMessageBoxAnswer(IDYES);
  ExpectDownload();
  ExpectDownload();
  ExpectDialog(CNote::IDD, [](CHeadlessUser& user) { user.Click(IDOK); });
  EXPECT_FALSE(Check());
  EXPECT_EQ(ReadBytes(Downloaded("news.txt")), "Roundtable on Tuesday.\n");
  // Linux lists here the files mapped into this process at this moment, so a library that was
  // loaded and kept would show by its name.
  const std::string maps = ReadBytes("/proc/self/maps");
  for (const char* library : {"libcurl", "libssl", "libgnutls", "libnghttp2", "libp11-kit"})
    EXPECT_EQ(maps.find(library), std::string::npos) << library;
}

// A download goes only into a file of its own: a link placed where it is
// saved is neither followed nor its target written.
TEST_F(UpdateCheck, ADownloadNeverWritesThroughALink) {
  Serve("version.txt", "Quorvane,5.0,setup.exe,1000,details.txt,\n");
  const CString target = JoinPath(TestHome(), "not-for-the-server.txt");
  ASSERT_TRUE(WriteBytes(target, "mine\n"));
  // The check would create the folder itself, but the link has to stand in it beforehand.
  ASSERT_TRUE(CreateFolder(CCheckUpdate::TempFolder()));
  ASSERT_EQ(symlink(target, Downloaded("version.txt")), 0);
  ExpectDownload();
  EXPECT_FALSE(Check());
  EXPECT_EQ(ReadBytes(target), "mine\n");
  EXPECT_TRUE(RecordedMessageBoxes().empty());
  // The link is noticed before the server is contacted. A list that can't be fetched is not told
  // to the user, hence no box either.
  EXPECT_TRUE(Requests().empty());
}

// The window of a download shows what has arrived of the stated size and
// answers the user meanwhile: Cancel stops the transfer at once, keeps
// nothing of it and asks for no more.
TEST_F(UpdateCheck, TheDownloadShowsWhatArrivesAndCancelStopsIt) {
  // 64 KB, the same size the list states further down. The server sends files whose names begin
  // with "trickle-" slowly, which leaves time to watch the window and to cancel.
  Serve("trickle-setup.exe", std::string(64 << 10, 'x'));
  ExpectDialog(CUpdateAvailable::IDD, [](CHeadlessUser& user) { user.Click(IDOK); });
  // Stands where other tests call ExpectDownload: the window of the download is handled by hand
  // here instead of being watched to its end.
  ExpectDialog(CCheckUpdate::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Update Status");
    EXPECT_EQ(user.Text(CCheckUpdate::IDC_STATUS_LINE), "Downloading software update: Version 4.10");
    EXPECT_EQ(user.Text(CCheckUpdate::IDC_PROGRESS_LINE), "0 KB of 64 KB received");
    // A real-time bound, so that a transfer that never moves ends in a failed expectation and not
    // in a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (user.Text(CCheckUpdate::IDC_PROGRESS_LINE) == "0 KB of 64 KB received" &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      // Lets the window take its turns; the progress line changes only while it does, so sleeping
      // alone would wait in vain.
      user.Wait(20);
    }
    const CString shown = user.Text(CCheckUpdate::IDC_PROGRESS_LINE);
    EXPECT_NE(shown, "0 KB of 64 KB received");
    // The amount received depends on timing, so only the fixed end of the line is compared; " KB
    // of 64 KB received" is 21 characters long.
    EXPECT_EQ(shown.Right(21), " KB of 64 KB received");
    EXPECT_EQ(access(Downloaded("trickle-setup.exe"), F_OK), 0) << "written as it arrives";
    user.Click(IDCANCEL);
    EXPECT_TRUE(user.Ended());
    // Looked at while still in the handler: the partial file is already gone when the click
    // returns.
    EXPECT_NE(access(Downloaded("trickle-setup.exe"), F_OK), 0);
  });
  EXPECT_FALSE(Offer("Quorvane,4.10,trickle-setup.exe,64,details.txt,\n"));
  EXPECT_TRUE(RecordedMessageBoxes().empty());
  EXPECT_EQ(m_version[0], '\0');
  EXPECT_NE(access(Downloaded("UpdateLocation.txt"), F_OK), 0);
  EXPECT_EQ(Requests(), std::vector<std::string>{"/updates/trickle-setup.exe"});
}

// An announcement's download cancelled is neither shown nor told, and is
// offered again.
TEST_F(UpdateCheck, ACancelledAnnouncementIsOfferedAgain) {
  Serve("trickle-news.txt", std::string(64 << 10, 'x'));
  QueueMessageBoxAnswer(IDYES);
  ExpectDialog(CCheckUpdate::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(CCheckUpdate::IDC_STATUS_LINE), "Downloading trickle-news.txt.");
    // The list gives no size for an announcement, so the line shows only what has arrived, without
    // a total.
    EXPECT_EQ(user.Text(CCheckUpdate::IDC_PROGRESS_LINE), "0 KB received");
    user.Click(IDCANCEL);
  });
  EXPECT_FALSE(Offer("Quorvane,4.9,setup.exe,10,details.txt,trickle-news.txt\n"));
  // The one box is the question itself; a cancelled download adds no message about a failure.
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text, kAnnouncementQuestion);
  EXPECT_EQ(m_announcement[0], '\0');
  EXPECT_NE(access(Downloaded("trickle-news.txt"), F_OK), 0);
}

// Every way the download of the update fails ends in one box that names the
// cause, and nothing of the download is left. A server that stops sending,
// or sends too slowly to finish in the time allowed for the stated size, is
// watched on the window's clock, which the test runs fast.
TEST_F(UpdateCheck, EveryFailedDownloadOfTheUpdateIsToldWithItsCause) {
  Serve("stall-setup.exe", std::string(64 << 10, 'x'));
  Serve("trickle-setup.exe", std::string(64 << 10, 'x'));
  const CString planted = JoinPath(TestHome(), "not-for-the-server.txt");
  // The cause for both the link and the pipe. The box is compared as a whole, so the wording and
  // the folder have to match exactly.
  const std::string inTheWay = "something other than a file (a link, a pipe or a folder) stands where it is saved in " +
                               std::string(CCheckUpdate::TempFolder()) + ", so nothing was written there";
  const struct {
    const char* name;
    const char* installer;
    // The size the list states, which sets the time allowed. The slow case states 1 KB for a file
    // of 64 KB: 1 KB counts as 0 dial-up minutes, which leaves just the basic 2 minutes.
    int sizeKb;
    const char* planted;  // "link", "pipe" or ""
    uint32_t step;        // the window's clock per turn; 0 for the real clock
    std::string cause;
    bool asked;  // the server was asked for it
  } cases[] = {
      {"missing on the server", "setup.exe", 64, "", 0, "the update server does not have it (HTTP error 404)", true},
      {"redirected to plain http", "moved-http-setup.exe", 64, "", 0,
       "the update server answered with HTTP status 302 instead of the file", true},
      {"a link in its place", "setup.exe", 64, "link", 0, inTheWay, false},
      {"a pipe in its place", "setup.exe", 64, "pipe", 0, inTheWay, false},
      {"stalled after the headers", "stall-setup.exe", 64, "", 1000,
       "nothing arrived from the update server for 30 seconds", true},
      {"too slow for its size", "trickle-setup.exe", 1, "", 5000,
       "it was not done within the 2 minutes allowed for an update of 1 KB", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordedMessageBoxes().clear();
    m_version[0] = '\0';
    ASSERT_TRUE(WriteBytes(planted, "mine\n"));
    ASSERT_TRUE(CreateFolder(CCheckUpdate::TempFolder()));
    const CString place = Downloaded(c.installer);
    if (std::string(c.planted) == "link") {
      ASSERT_EQ(symlink(planted, place), 0);
    } else if (std::string(c.planted) == "pipe") {
      ASSERT_TRUE(MakeNamedPipe(place));
    }
    // The log grows over all the cases, so each one remembers where its own requests begin.
    const size_t asked = Requests().size();
    // Only the two cases that wait for a time bound run on the test clock; the others end by
    // themselves in real time.
    if (c.step) SetTestClock(std::time(nullptr));
    QueueMessageBoxAnswer(IDOK);
    ExpectDialog(CUpdateAvailable::IDD, [](CHeadlessUser& user) { user.Click(IDOK); });
    ExpectDialog(CCheckUpdate::IDD, [&](CHeadlessUser& user) {
      if (!c.step) return WatchDownload(user);
      // The handler moves the clock on by the step per turn, so the 30 seconds and the 2 minutes
      // pass without being waited for. The flag tells it whether the server trickles or has
      // stalled.
      WatchHeldDownload(user, m_server, asked, std::string(c.installer).rfind("trickle-", 0) == 0, c.step);
    });
    EXPECT_FALSE(Offer(std::string("Quorvane,4.10,") + c.installer + "," + std::to_string(c.sizeKb) +
                       ",details.txt,\n"));
    ClearTestClock();
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Software Update");
    EXPECT_EQ(RecordedMessageBoxes()[0].text, "Unable to download the update " + std::string(c.installer) + ": " +
                                                  c.cause + ".\n\nNothing of it was kept. Please try again later.");
    EXPECT_EQ(m_version[0], '\0');
    EXPECT_NE(access(Downloaded("UpdateLocation.txt"), F_OK), 0);
    // lstat looks at the entry itself. stat would follow the link to the planted file and could
    // not show that the link is still there.
    struct stat left {};
    if (*c.planted) {
      // What was planted is not the program's and must stay; without a plant nothing may be left
      // under the installer's name.
      ASSERT_EQ(lstat(place, &left), 0);
      EXPECT_EQ(std::string(c.planted) == "link" ? S_ISLNK(left.st_mode) : S_ISFIFO(left.st_mode), true);
    } else {
      EXPECT_NE(lstat(place, &left), 0);
    }
    EXPECT_EQ(ReadBytes(planted), "mine\n");
    // Never the checksum: the download did not come.
    const std::vector<std::string> requests = Requests();
    // Only this case's part of the log: one request for the installer, or none where the blocked
    // place was noticed before asking.
    EXPECT_EQ(std::vector<std::string>(requests.begin() + static_cast<long>(asked), requests.end()),
              c.asked ? std::vector<std::string>{"/updates/" + std::string(c.installer)} : std::vector<std::string>{});
    // Takes away the link or pipe, so the next case can use the same name setup.exe.
    EraseFolder(CCheckUpdate::TempFolder());
  }
}

// A server that moved the update answers with a redirect: followed to its
// https address, the installer and its checksum arrive and the update is
// ready (one to plain http is not followed: see the failed downloads).
TEST_F(UpdateCheck, ARedirectToHttpsIsFollowed) {
  const std::string installer = "MZ the real installer";
  Serve("setup.exe", installer);
  Serve("setup.exe.sha256", Sha256Sum(installer));
  ExpectDialog(CUpdateAvailable::IDD, [](CHeadlessUser& user) { user.Click(IDOK); });
  ExpectDownload();
  ExpectDownload();
  // Each download is followed within itself, so two expected downloads make four requests in the
  // log below.
  EXPECT_TRUE(Offer("Quorvane,4.10,moved-setup.exe,1,details.txt,\n"));
  EXPECT_EQ(RecordedMessageBoxes().size(), 0u);
  // The file is saved under the name from the list, not the one the redirect leads to.
  EXPECT_EQ(ReadBytes(Downloaded("moved-setup.exe")), installer);
  EXPECT_STREQ(m_version, "4.10");
  EXPECT_EQ(Requests(), (std::vector<std::string>{"/updates/moved-setup.exe", "/updates/setup.exe",
                                                  "/updates/moved-setup.exe.sha256", "/updates/setup.exe.sha256"}));

}

// The checksum's download that stalls is told as stalled, not as a checksum
// that is not published; the installer goes.
TEST_F(UpdateCheck, AStalledChecksumIsToldAsStalled) {
  // The installer itself comes whole; it is the request for its .sha256 that the server holds
  // back.
  Serve("stall-sum-setup.exe", "MZ");
  Serve("stall-sum-setup.exe.sha256", Sha256Sum("MZ"));
  SetTestClock(std::time(nullptr));
  QueueMessageBoxAnswer(IDOK);
  ExpectDialog(CUpdateAvailable::IDD, [](CHeadlessUser& user) { user.Click(IDOK); });
  ExpectDownload();
  // The 1 is the request already made for the installer, so the clock is moved on only for the
  // checksum's own request.
  ExpectDialog(CCheckUpdate::IDD, [&](CHeadlessUser& user) { WatchHeldDownload(user, m_server, 1, false, 1000); });
  EXPECT_FALSE(Offer("Quorvane,4.10,stall-sum-setup.exe,1,details.txt,\n"));
  ClearTestClock();
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text,
            "The update stall-sum-setup.exe was downloaded, but its SHA-256 checksum (stall-sum-setup.exe.sha256) "
            "could not be downloaded because nothing arrived from the update server for 30 seconds, so it cannot be "
            "checked.\n\nThe download has been deleted and nothing was installed. Please try again later.");
  EXPECT_EQ(m_version[0], '\0');
  // An installer that could not be checked is treated like one that failed the check: it is
  // deleted, and the version buffer stays empty.
  EXPECT_NE(access(Downloaded("stall-sum-setup.exe"), F_OK), 0);
  EXPECT_NE(access(Downloaded("stall-sum-setup.exe.sha256"), F_OK), 0);
}

// The download folder's disk fills while the installer comes: the full disk
// is named, and nothing of the download stays on it.
TEST_F(UpdateCheck, ADiskThatFillsIsNamedAndKeepsNothing) {
  CSmallDisk disk("update-download", 1 << 20);
  if (!disk.Available()) GTEST_SKIP() << disk.Hint();
  // Four times the 1 MB of the disk, yet far below the 256 MB limit, so only the full disk can end
  // the download.
  ASSERT_TRUE(m_server.ServeZeros("setup.exe", 4 << 20));
  const std::string home = FileDir[0];
  // Moves the download folder onto the small disk, since TempFolder follows FileDir[0]; that is
  // why the folder is read after this line.
  std::strcpy(FileDir[0], disk.Folder());
  const CString folder = CCheckUpdate::TempFolder();
  QueueMessageBoxAnswer(IDOK);
  ExpectDialog(CUpdateAvailable::IDD, [](CHeadlessUser& user) { user.Click(IDOK); });
  ExpectDownload();
  EXPECT_FALSE(Offer("Quorvane,4.10,setup.exe,4096,details.txt,\n"));
  // Noted before the folder is erased and checked at the end. FileDir[0] is put back before the
  // first assertion that can leave the test, so TearDown works on the usual folder again.
  const bool left = access(JoinPath(folder, "setup.exe"), F_OK) == 0;
  EraseFolder(folder);
  std::strcpy(FileDir[0], home.c_str());
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text, "Unable to download the update setup.exe: the disk that holds " +
                                                std::string(folder) +
                                                " is full.\n\nNothing of it was kept. Please try again later.");
  EXPECT_FALSE(left);
  EXPECT_EQ(m_version[0], '\0');
}

// An installer named like a file the download folder keeps of its own would
// be written over after its check: no update is offered, nothing is fetched.
TEST_F(UpdateCheck, AnInstallerNamedLikeTheFoldersOwnFilesOffersNothing) {
  // Version.TXT shows that letter case makes no difference. No dialog is lined up, since the offer
  // must not appear at all.
  for (const char* name : {"UpdateLocation.txt", "AltLocation.txt", "version.txt", "Version.TXT"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(Offer(std::string("Quorvane,4.10,") + name + ",1,details.txt,\n"));
  }
  EXPECT_EQ(RecordedMessageBoxes().size(), 0u);
  EXPECT_TRUE(Requests().empty());
}

// The fetch keeps its own bounds, whoever runs it: nothing arriving for the
// stall bound, or the whole transfer past its time, ends it with a code that
// says which; an error the server answers is passed on with its status. It
// reports the bytes received as they grow.
TEST_F(UpdateCheck, TheFetchEndsAStalledOrOverlongTransferAndSaysWhy) {
  Serve("stall-a.bin", std::string(1000, 'x'));
  Serve("trickle-b.bin", std::string(64 << 10, 'x'));
  const std::string fetch = QV_BINARY_DIR "/library/qv_https_fetch";
  const std::string folder = "https://localhost:" + std::to_string(m_server.Port()) + "/updates/";
  const std::string ca(TestAuthority().ca), file(JoinPath(TestHome(), "fetched.bin"));
  const CString output = JoinPath(TestHome(), "fetch-output.txt");
  // In each row only one bound can be met: a stall of 1 second against 60 in all, a whole time of
  // 2 seconds against a stall of 30, and an answer that comes at once.
  const struct {
    const char* path;
    const char* stall;
    const char* whole;
    int exit;
    // An empty text is found in whatever was printed, so for the stalled transfer only the exit
    // code tells.
    const char* reported;  // a line of the output
  } cases[] = {{"stall-a.bin", "1", "60", 4, ""},
               {"trickle-b.bin", "30", "2", 5, "got "},
               {"missing.bin", "30", "60", 6, "http 404\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // 100000 bytes is more than the 64 KB of the largest file here, so the size limit can't end a
    // transfer first. Codes 4, 5 and 6 stand for stalled, out of time and an error status.
    EXPECT_EQ(RunProgram({fetch, folder + c.path, file, ca, "100000", c.stall, c.whole}, output), c.exit);
    EXPECT_NE(ReadBytes(output).find(c.reported), std::string::npos) << ReadBytes(output);
    EXPECT_NE(access(file.c_str(), F_OK), 0);
  }
  // What stands in the file's place stays as it was, and the server is not asked.
  const CString target = JoinPath(TestHome(), "not-for-the-server.txt");
  ASSERT_TRUE(WriteBytes(target, "mine\n"));
  ASSERT_EQ(symlink(target, file.c_str()), 0);
  EXPECT_EQ(RunProgram({fetch, folder + "trickle-b.bin", file, ca, "100000", "30", "60"}), 7);
  // The link has to go before a pipe can be made under the same name. Code 7 covers both kinds of
  // obstacle.
  ASSERT_EQ(unlink(file.c_str()), 0);
  ASSERT_TRUE(MakeNamedPipe(file.c_str()));
  EXPECT_EQ(RunProgram({fetch, folder + "trickle-b.bin", file, ca, "100000", "30", "60"}), 7);
  EXPECT_EQ(ReadBytes(target), "mine\n");
  // Three requests for five runs: the two that found something in the file's place ended before
  // they contacted the server.
  EXPECT_EQ(Requests(), (std::vector<std::string>{"/updates/stall-a.bin", "/updates/trickle-b.bin",
                                                  "/updates/missing.bin"}));
  unlink(file.c_str());
}

// The basic 120 seconds always apply, and each dial-up minute adds 120 more: 1000 KB is 5 minutes,
// so 120 + 600 = 720 seconds. Zero and negative sizes count as no minutes.
TEST(UpdateDownloadTime, TwiceTheDialUpEstimateAndTwoMinutes) {
  EXPECT_EQ(DownloadSecondsAllowed(0), 120);
  EXPECT_EQ(DownloadSecondsAllowed(-5), 120);
  EXPECT_EQ(DownloadSecondsAllowed(1000), 120 + 2 * 60 * 5);
  // A size past the largest download counts as that.
  EXPECT_EQ(DownloadSecondsAllowed(2000000000), DownloadSecondsAllowed(256 << 10));
  // 256 << 10 is 262144 KB, the 256 MB limit in the unit of the list. Capping there keeps a huge
  // stated size from stretching the time allowed or overflowing it.
  EXPECT_EQ(DownloadSecondsAllowed(256 << 10), 120 + 2 * 60 * DialUpMinutes(256 << 10));
}

TEST(UpdateChecksum, OfAFileAsSha256sumGivesIt) {
  const CString file = JoinPath(TestHome(), "sum-me.bin");
  ASSERT_TRUE(WriteBytes(file, std::string("abc")));
  // The well-known SHA-256 of the three bytes "abc". A file that can't be read gives an empty
  // string, which no digest equals.
  EXPECT_EQ(FileSha256(file), CString("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
  EXPECT_EQ(FileSha256(JoinPath(TestHome(), "missing.bin")), CString());
  // Capital digits are accepted and come back in lower case, so the result can be compared
  // directly with FileSha256. A digest may stand without a file name, but 63 digits, a letter
  // outside hex or an empty file are refused.
  const struct {
    const char* text;
    bool read;
  } cases[] = {{"BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD  setup.exe\n", true},
               {"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad\n", true},
               {"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015a  setup.exe\n", false},
               {"zz7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad\n", false},
               {"", false}};
  for (const auto& c : cases) {
    ASSERT_TRUE(WriteBytes(file, std::string(c.text)));
    CString sum;
    EXPECT_EQ(ReadPublishedSha256(file, sum), c.read) << c.text;
    if (c.read) {
      EXPECT_EQ(sum, CString("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    }
  }
}

TEST_F(UpdateCheck, ServersThatCannotBeTrustedOrReachedStaySilent) {
  Serve("version.txt", "Quorvane,5.0,setup.exe,1000,details.txt,news.txt\n");
  const std::string port = std::to_string(m_server.Port());
  const std::string unreachable = "https://localhost:" + std::to_string(FreeLoopbackPort());
  // Three ways to fail before a list arrives: an address the certificate for "localhost" does not
  // cover, plain http, and a port with no server behind it.
  for (const std::string& server : {"https://127.0.0.1:" + port, "http://localhost:" + port, unreachable}) {
    SCOPED_TRACE(server);
    PointAt(server);
    ExpectDownload();
    EXPECT_FALSE(Check());
    EXPECT_TRUE(RecordedMessageBoxes().empty());
    EXPECT_NE(access(Downloaded("version.txt"), F_OK), 0);
  }
  // A certificate of an authority we do not trust.
  PointAt("https://localhost:" + port);
  // An empty authority file: the address is right again, but nothing vouches for the server's
  // certificate any more.
  SetSembrixCertificateFile("/dev/null");
  ExpectDownload();
  EXPECT_FALSE(Check());
  // Covers all four attempts. The list offers a newer version and an announcement, so one list let
  // through would also have brought up a question.
  EXPECT_TRUE(Requests().empty());
}

// The program file's age against the test clock.
TEST(ProgramAge, RemindsOnlyWhenProgramAndLastReminderAreThreeMonthsOld) {
  // The program's age is taken from the modification time of the running test program, so the
  // cases move the clock and not the file.
  struct stat status = {};
  ASSERT_EQ(stat(ExecutablePath(), &status), 0);
  std::tm built = {};
  // Local time, the same calendar the reminder dates use; the result is eight digits and a
  // terminator, which fills programDate exactly.
  localtime_r(&status.st_mtime, &built);
  char programDate[9];
  std::strftime(programDate, sizeof programDate, "%Y%m%d", &built);
  constexpr std::time_t kDay = 24 * 60 * 60;
  const struct {
    const char* name;
    int daysOld;
    const char* reminder;  // "" for none yet, "program" for the program's date
    bool asked;
  } cases[] = {
      {"two months, no reminder yet", 62, "", false},
      {"four months, no reminder yet", 124, "", true},
      {"four months, reminded last month", 124, "recent", false},
      {"four months, reminded at its date", 124, "program", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // 62 days lies under three months and 124 days over, whichever months they span.
    SetTestClock(status.st_mtime + c.daysOld * kDay);
    char reminder[9] = {};
    // The first day of the test clock's current month: the first six digits of today's date, year
    // and month, with "01" put after them. It is at most a month old and so holds the question
    // back.
    if (std::strcmp(c.reminder, "recent") == 0)
      std::strcpy(reminder, GetTodaysDate(false).Left(6) + "01");
    else if (std::strcmp(c.reminder, "program") == 0)
      std::strcpy(reminder, programDate);
    const std::string before = reminder;
    RecordedMessageBoxes().clear();
    RecordedShellOpens().clear();
    if (c.asked) QueueMessageBoxAnswer(IDYES);
    CheckProgramDate(reminder, "https://example.org/updates.html");
    ASSERT_EQ(RecordedMessageBoxes().size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(RecordedMessageBoxes()[0].caption, "New Version");
      EXPECT_NE(RecordedMessageBoxes()[0].text.Find("(https://example.org/updates.html)"), -1);
      EXPECT_EQ(RecordedShellOpens().size(), 1u);
      // After the question the reminder becomes today's date, which starts a new three months.
      EXPECT_EQ(std::string(reminder), std::string(GetTodaysDate(false)));
    } else {
      // Without a question an empty reminder is filled with the program's date, and one already
      // set is left as it was.
      EXPECT_EQ(std::string(reminder), before.empty() ? std::string(programDate) : before);
    }
  }
  // The clock is shared by the whole process; left set, it would move the dates and time bounds of
  // later tests.
  ClearTestClock();
}

}  // namespace

// The download folder is the program's own: a link in its place goes as a
// link and the list comes into a folder of its own; the folder the link
// pointed to receives nothing.
TEST_F(UpdateCheck, TheDownloadFolderIsNeverReachedThroughALink) {
  Serve("version.txt", "Quorvane,4.9,setup.exe,1000,details.txt,\r\n");
  const CString elsewhere = JoinPath(TestHome(), "not-the-updates");
  ASSERT_TRUE(CreateFolder(elsewhere));
  // The name must be free before symlink can take it, so whatever stands there is removed first.
  std::filesystem::remove_all(CCheckUpdate::TempFolder().GetString());
  ASSERT_EQ(symlink(elsewhere, CCheckUpdate::TempFolder()), 0);
  // Unlike a link in place of the list file, which stops the fetch, a link in place of the folder
  // is replaced and the download goes ahead.
  ExpectDownload();
  EXPECT_FALSE(Check());
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere.GetString()));
  struct stat st {};
  // lstat again, because stat would report a directory for the link as well.
  ASSERT_EQ(lstat(CCheckUpdate::TempFolder(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(ReadBytes(Downloaded("version.txt")), "Quorvane,4.9,setup.exe,1000,details.txt,\r\n");
}
