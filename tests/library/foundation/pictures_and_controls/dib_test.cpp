/*
 * Checks how CDib reads, attaches, creates, writes and draws up its size figures for bitmaps.
 * Generated files go through ReadDib, and damaged copies of them must be refused with a message
 * box and leave the object empty. Embedded resources are attached straight from memory, past their
 * file header. A test that expects a refusal queues the message box answer first and compares the
 * recorded boxes afterwards.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "library/foundation/dib.h"
#include "tests/library/foundation/pictures_and_controls/picture_fixtures.h"
#include "tests/support/test_support.h"

namespace {

using Boxes = std::vector<std::pair<std::string, std::string>>;

// Neighbouring pixels alternate between black and white, so the pattern also suits 1-bit files.
uint32_t Checker(int x, int y) { return (x + y) % 2 ? 0xFFFFFFu : 0u; }

// Reads path into dib; false when it cannot.
bool ReadDib(CDib& dib, const CString& path) {
  CFile file;
  return file.Open(path, CFile::modeRead) && dib.Read(&file);
}

TEST(CDib, ReadsBitmapFilesWithTheirMetrics) {
  struct Case {
    int width, height, bits;
    int entries;
    DWORD image;
  };
  // Rows are padded to 32 bits: 33 pixels of 1 bit need two words, or 8 bytes. A 1-bit image has
  // two colour entries, a 24-bit one none.
  const Case cases[] = {
      {10, 5, 1, 2, 4 * 5},    // 10 bits padded to one word a row
      {33, 3, 1, 2, 8 * 3},
      {3, 2, 24, 0, 12 * 2},   // 9 bytes padded to 12
      {4, 4, 24, 0, 12 * 4},
  };
  CString folder = MakeTempFolder("dib-read");
  for (const Case& c : cases) {
    CString path = JoinPath(folder, "in.bmp");
    WriteFixture(path, BitmapFile(c.width, c.height, c.bits, Checker));
    CDib dib;
    ASSERT_TRUE(ReadDib(dib, path)) << c.width << "x" << c.height;
    EXPECT_EQ(dib.GetDimensions(), CSize(c.width, c.height));
    EXPECT_EQ(dib.GetColorTableEntries(), c.entries);
    EXPECT_EQ(dib.GetSizeImage(), c.image);
    // The colour table counts as header, at four bytes an entry: 48 for the 1-bit cases and 40 for
    // the 24-bit ones.
    EXPECT_EQ(dib.GetSizeHeader(), 40 + 4 * c.entries);
  }
}

// A header that declares an image larger than the file is refused before
// room is made for the image.
TEST(CDib, RefusesAnImageLargerThanItsFile) {
  CString path = JoinPath(MakeTempFolder("dib-false-size"), "in.bmp");
  std::string bytes = BitmapFile(8, 8, 24, Checker);
  // This declares 151 MiB, while 8 x 8 pixels of 24 bits take 192 bytes.
  const uint32_t declared = 151u << 20;
  // The field lies 20 bytes into the info header, which follows the 14-byte file header.
  std::memcpy(bytes.data() + 14 + 20, &declared, 4);  // biSizeImage
  WriteFixture(path, bytes);
  CDib dib;
  // Refusal shows a message box, so its answer has to be waiting before the read starts.
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(ReadDib(dib, path));
  EXPECT_EQ(MessageBoxPairs(), (Boxes{{"Unable to read picture file.", "Error"}}));
  EXPECT_EQ(dib.GetHeader(), nullptr);
}

TEST(CDib, WritesWhatItReadWithAnEmptyFileSize) {
  CString folder = MakeTempFolder("dib-write");
  CString in = JoinPath(folder, "in.bmp"), out = JoinPath(folder, "out.bmp");
  std::string bytes = BitmapFile(33, 3, 1, Checker);
  WriteFixture(in, bytes);
  CDib dib;
  ASSERT_TRUE(ReadDib(dib, in));
  CFile file;
  ASSERT_TRUE(file.Open(out, CFile::modeCreate | CFile::modeWrite));
  ASSERT_TRUE(dib.Write(&file));
  file.Close();
  std::string expected = bytes;
  // Write leaves this field zero; the remaining bytes must equal the input, colour table and row
  // padding included.
  std::memset(expected.data() + 2, 0, 4);  // the file-size field
  EXPECT_EQ(ReadBytes(out), expected);
}

TEST(CDib, RefusesWhatIsNoBitmap) {
  CString folder = MakeTempFolder("dib-bad");
  std::string good = BitmapFile(8, 8, 24, Checker);
  const std::string files[] = {
      "GIF89a" + good.substr(6),        // not "BM"
      good.substr(0, good.size() - 5),  // bits cut short
      good.substr(0, 30),               // header cut short
  };
  for (const std::string& bytes : files) {
    CString path = JoinPath(folder, "bad.bmp");
    WriteFixture(path, bytes);
    CDib dib;
    QueueMessageBoxAnswer(IDOK);
    EXPECT_FALSE(ReadDib(dib, path));
    // A failed read must not leave the size from a header that was parsed before the error.
    EXPECT_EQ(dib.GetDimensions(), CSize());
  }
  EXPECT_EQ(MessageBoxPairs(), Boxes(3, {"Unable to read picture file.", "Error"}));
}

TEST(CDib, AttachesABitmapResourceInPlace) {
  const EmbeddedResource* pattern = FindResource("bitmaps/16193.bmp");
  ASSERT_NE(pattern, nullptr);
  CDib dib;
  // The memory passed in starts at the info header, so the 14 bytes of file header are skipped and
  // taken off the length.
  ASSERT_TRUE(dib.AttachMemory(pattern->data.data() + 14, pattern->data.size() - 14));
  EXPECT_EQ(dib.GetDimensions(), CSize(8, 8));
  // The pixels start at 14 + 40 = 54 in the resource itself. No copy is made, so that memory must
  // outlive its use by the object.
  EXPECT_EQ(dib.GetImage(), reinterpret_cast<const BYTE*>(pattern->data.data()) + 54);
  // The header after the 14-byte file header is misaligned; it is read aligned.
  EXPECT_EQ(reinterpret_cast<uintptr_t>(dib.GetHeader()) % alignof(BITMAPINFOHEADER), 0u);
  EXPECT_EQ(dib.GetHeader()->biWidth, 8);

  // Altering a copy keeps the shared resource intact for other tests.
  std::string header(pattern->data.substr(14));
  header[0] = 12;  // an old core header
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(dib.AttachMemory(header.data(), header.size()));
  QueueMessageBoxAnswer(IDOK);
  // Of the 60 bytes, 40 are header, which leaves 20 for the pixels of an 8 x 8 picture.
  EXPECT_FALSE(dib.AttachMemory(pattern->data.data() + 14, 60));  // bits missing
  EXPECT_EQ(MessageBoxPairs(), Boxes(2, {"AttachMemory error", "Error"}));
}

TEST(CDib, NewHeaderHasAZeroedColourTable) {
  CDib eight(CSize(10, 5), 8);
  ASSERT_NE(eight.GetHeader(), nullptr);
  EXPECT_EQ(eight.GetColorTableEntries(), 256);
  EXPECT_EQ(eight.GetHeader()->biClrUsed, 256u);
  EXPECT_EQ(eight.GetHeader()->biClrImportant, 256u);
  EXPECT_EQ(eight.GetHeader()->biPlanes, 1);
  // Ten 8-bit pixels pad to 12 bytes a row.
  EXPECT_EQ(eight.GetSizeImage(), 12u * 5);
  // This constructor prepares a header and sizes but no pixel memory.
  EXPECT_EQ(eight.GetImage(), nullptr);
  CDib deep(CSize(3, 3), 24);
  EXPECT_EQ(deep.GetSizeHeader(), 40);
  deep.Empty();
  EXPECT_EQ(deep.GetHeader(), nullptr);
  EXPECT_EQ(deep.GetSizeImage(), 0u);
}

}  // namespace
