/*
 * Tests reading, writing, loading and resizing pictures, using files built byte by byte in
 * temporary folders. CImage is checked first for its formats, pixel layout and refusals;
 * LoadPictureFile adds the rules for empty paths and for telling the user; ResampleImage loads a
 * source, fits it into a box and saves it in the format of the target. Message boxes are recorded
 * globally, so an answer is queued before each call that should show one.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "library/foundation/picture.h"
#include "platform/msgbox.h"
#include "tests/library/foundation/pictures_and_controls/picture_fixtures.h"
#include "tests/support/test_support.h"

namespace {

using Boxes = std::vector<std::pair<std::string, std::string>>;

// The table covers only 0 and 1 in each direction, so this suits a 2 x 2 bitmap and nothing
// larger.
uint32_t Quadrants(int x, int y) {
  static const uint32_t colours[2][2] = {{0xFF0000, 0x00FF00}, {0x0000FF, 0xFFFFFF}};
  return colours[y][x];
}

TEST(CImage, ReadsEveryFormatWithItsPixels) {
  CString folder = MakeTempFolder("image-formats");
  CString bmp = JoinPath(folder, "four.bmp");
  WriteFixture(bmp, BitmapFile(2, 2, 24, Quadrants));
  CImage image;
  ASSERT_TRUE(image.Load(bmp));
  EXPECT_EQ(image.Size(), CSize(2, 2));
  // Pixels run row by row from the top as 0xAARRGGBB, with full alpha for a file that has none.
  // The top row coming first shows that the bottom-up storage was undone.
  EXPECT_EQ(image.Pixels(), (std::vector<uint32_t>{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}));

  CString gif = JoinPath(folder, "dot.gif");
  WriteFixture(gif, TinyGif());
  ASSERT_TRUE(image.Load(gif));
  EXPECT_EQ(image.Pixels(), std::vector<uint32_t>{0xFFFF0000});

  // JPEG and PNG written by the image service come back at their size.
  CImage wide(3, 1, {0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF});
  // Only the size is compared, since JPEG compression may alter the colours. The last name checks
  // that capitals and the four-letter ending are accepted too.
  for (const char* name : {"wide.jpg", "wide.png", "wide.JPEG"}) {
    CString path = JoinPath(folder, name);
    ASSERT_TRUE(wide.Save(path)) << name;
    ASSERT_TRUE(image.Load(path)) << name;
    EXPECT_EQ(image.Size(), CSize(3, 1)) << name;
  }
  // The opening bytes prove that the ending chose the format: JPEG files start with FF D8, and PNG
  // files carry "PNG" after their first byte.
  EXPECT_EQ(ReadBytes(JoinPath(folder, "wide.jpg")).substr(0, 2), "\xFF\xD8");
  EXPECT_EQ(ReadBytes(JoinPath(folder, "wide.png")).substr(1, 3), "PNG");
}

TEST(CImage, LaysTransparentPartsOnWhite) {
  CString path = JoinPath(MakeTempFolder("image-transparent"), "clear.gif");
  WriteFixture(path, TinyGif(true));
  CImage image;
  ASSERT_TRUE(image.Load(path));
  // The transparent colour is red in the table, so white here can only come from the background.
  EXPECT_EQ(image.Pixels(), std::vector<uint32_t>{0xFFFFFFFF});
}

TEST(CImage, RefusesWhatIsNoPicture) {
  CString folder = MakeTempFolder("image-bad");
  CString text = JoinPath(folder, "notes.bmp");
  WriteFixture(text, "not a picture");
  // Starting with a picture shows that a failed load also drops the one held before.
  CImage image(1, 1, {0xFF000000});
  EXPECT_FALSE(image.Load(text));
  EXPECT_TRUE(image.IsNull());
  EXPECT_FALSE(image.Load(JoinPath(folder, "missing.jpg")));
  CSize size;
  EXPECT_FALSE(ReadImageSize(text, size));
  EXPECT_FALSE(CImage(2, 1, {0xFF000000, 0xFF000000}).Save(JoinPath(folder, "out.tif")));
  EXPECT_TRUE(CImage(2, 1, {1, 2, 3}).IsNull());  // pixels that do not match the size
}

// A picture file of 246 bytes (the headers and 8 x 8 pixels of 24 bits) whose
// header declares far more pixels than it holds: refused from its header,
// before any room is made for the pixels.
TEST(CImage, RefusesABitmapDeclaringMorePixelsThanItHolds) {
  CString folder = MakeTempFolder("image-false-size");
  // File header (14 bytes) and information header (40 bytes), little-endian.
  auto Bitmap = [](int32_t width, int32_t height, uint16_t bits, uint32_t compression, uint32_t sizeImage) {
    // The 54 header bytes are followed by 8 * 8 * 3 = 192 bytes of pixels, whatever the header
    // goes on to declare.
    std::string b(54 + 192, '\0');
    auto put = [&b](size_t at, uint32_t value, int bytes) {
      // Stores the low byte first, as the format asks, in two or four bytes.
      for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<char>(value >> (8 * i));
    };
    b[0] = 'B', b[1] = 'M';
    put(2, static_cast<uint32_t>(b.size()), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<uint32_t>(width), 4);
    put(22, static_cast<uint32_t>(height), 4);
    put(26, 1, 2);
    put(28, bits, 2);
    put(30, compression, 4);
    put(34, sizeImage, 4);
    return b;
  };
  struct Case {
    const char* name;
    std::string bytes;
    bool loads;
  };
  // The declared image size of 151 MB does no harm because 8 x 8 pixels need just 192 bytes. In
  // contrast, 8000 x 8000 in 24 bits would need 192,000,000. A negative height means the top row
  // is stored first, so its absolute value counts: 8 x 8000 needs 192,000 bytes.
  const Case cases[] = {
      {"8 x 8 in 24 bits: 192 bytes of pixels", Bitmap(8, 8, 24, 0, 192), true},
      {"8 x 8 declaring a 151 MB image", Bitmap(8, 8, 24, 0, 151u << 20), true},
      {"8000 x 8000 in 24 bits", Bitmap(8000, 8000, 24, 0, 0), false},
      {"top row first, 8000 rows", Bitmap(8, -8000, 24, 0, 0), false},
      {"run-length, 8000 x 8000", Bitmap(8000, 8000, 8, 1, 0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CString path = JoinPath(folder, "photo.bmp");
    WriteFixture(path, c.bytes);
    CImage image;
    EXPECT_EQ(image.Load(path), c.loads);
    if (c.loads) {
      EXPECT_EQ(image.Width(), 8);
    }
  }
}

TEST(CImage, SavesBitmapsInTwentyFourBits) {
  CString path = JoinPath(MakeTempFolder("image-save"), "red.bmp");
  ASSERT_TRUE(CImage(1, 1, {0x80FF0000}).Save(path));
  std::string bytes = ReadBytes(path);
  // One pixel takes 3 bytes padded to 4, so the smallest such file has 54 + 4 = 58 bytes. The
  // check also guards the reads of bytes below.
  ASSERT_GE(bytes.size(), 58u);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  // Offset 28 of a bitmap file holds the bits per pixel.
  EXPECT_EQ(bytes[28], 24);
  CImage back;
  ASSERT_TRUE(back.Load(path));
  // The alpha of 0x80 has no place in 24 bits, so only the colour is compared.
  EXPECT_EQ(back.Pixels()[0] & 0xFFFFFF, 0xFF0000u);
}

TEST(LoadPictureFile, EmptyPathSucceedsWithNoPicture) {
  // The picture held at the start must be gone afterwards: an empty path means "no picture" and is
  // not an error.
  CImage picture(1, 1, {0xFFFFFFFF});
  EXPECT_TRUE(LoadPictureFile("", picture, true));
  EXPECT_TRUE(picture.IsNull());
  EXPECT_TRUE(RecordedMessageBoxes().empty());
}

TEST(LoadPictureFile, FailureIsToldOnlyWhenAsked) {
  CString missing = JoinPath(MakeTempFolder("load-missing"), "gone.jpg");
  CImage picture;
  EXPECT_FALSE(LoadPictureFile(missing, picture, false));
  EXPECT_TRUE(RecordedMessageBoxes().empty());
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(LoadPictureFile(missing, picture, true));
  EXPECT_EQ(MessageBoxPairs(), (Boxes{{"Unable to open '" + missing.str() + "'.", "File Error"}}));
  EXPECT_TRUE(picture.IsNull());
}

// A picture file far larger than memory (sparse: it takes no room), and one
// just past what a picture can be: refused by their size before any of
// them is read, the user told by name where a message is asked for.
TEST(LoadPictureFile, AFileLargerThanAnyPictureIsRefusedByName) {
  const CString folder = MakeTempFolder("load-huge");
  const std::string bitmap = WhiteBitmap(30, 20);
  // The second size is one byte past the limit, so a check that is off by one would let it
  // through.
  for (const int64_t size : {kTebibyte, static_cast<int64_t>(kLargestPictureFile) + 1}) {
    SCOPED_TRACE(size);
    ClearMessageBoxes();
    const CString path = JoinPath(folder, "huge.bmp");
    // The file is given the bytes of a valid 30 x 20 bitmap, so a refusal cannot be put down to a
    // broken header.
    ASSERT_TRUE(MakeSparseFile(path, size, bitmap));
    CImage picture(1, 1, {0xFF000000});
    EXPECT_FALSE(picture.Load(path));
    EXPECT_TRUE(picture.IsNull());
    EXPECT_FALSE(LoadPictureFile(path, picture, false));
    EXPECT_TRUE(RecordedMessageBoxes().empty());
    QueueMessageBoxAnswer(IDOK);
    EXPECT_FALSE(LoadPictureFile(path, picture, true));
    const auto boxes = MessageBoxPairs();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].second, "File Error");
    // A find result of 0 means that the message starts with this text; the byte count that follows
    // differs between the two sizes and is not compared.
    EXPECT_EQ(boxes[0].first.find("The file\n\n" + path.str() + "\n\nis too large to be a picture: it holds "), 0u)
        << boxes[0].first;
    EXPECT_NE(boxes[0].first.find("at most 268,435,456 can be read."), std::string::npos) << boxes[0].first;
    // ResampleImage gets an answer for a box of its own, and must leave no target file when the
    // source is refused.
    QueueMessageBoxAnswer(IDOK);
    EXPECT_FALSE(ResampleImage(path, JoinPath(folder, "card.bmp"), 675, 500));
    EXPECT_FALSE(FileExists(JoinPath(folder, "card.bmp")));
    CSize shown;
    EXPECT_FALSE(ReadImageSize(path, shown));
    std::remove(path);
  }
}

TEST(LoadPictureFile, ReplacesThePictureHeld) {
  CString path = JoinPath(MakeTempFolder("load-replace"), "photo.bmp");
  WriteFixture(path, WhiteBitmap(30, 20));
  CImage picture(1, 1, {0xFF000000});
  ASSERT_TRUE(LoadPictureFile(path, picture, true));
  EXPECT_EQ(picture.Size(), CSize(30, 20));
}

// The size of a source picture, the box it must fit into, and the size expected after scaling with
// its proportions kept.
struct FitCase {
  CSize picture, box, result;
};

TEST(ResampleImage, FitsThePictureIntoTheBox) {
  // The side that reaches the box first sets the scale, and the other side is cut to whole pixels.
  // For 1600 x 1200, a width of 675 would make the height 506, so the height is set to 500 and the
  // width is 1600 * 500 / 1200 = 666. For 1200 x 600 the height is 600 * 675 / 1200 = 337. For 3 x
  // 2000 the width would be 0.15 and is raised to 1.
  const FitCase cases[] = {
      {{1600, 1200}, {675, 500}, {666, 500}},  // height reaches the box: width from the height
      {{1000, 2000}, {800, 600}, {300, 600}},
      {{1200, 600}, {675, 500}, {675, 337}},   // wide: the box's width
      {{675, 500}, {675, 500}, {675, 500}},
      {{100, 50}, {675, 500}, {675, 337}},     // small pictures grow
      {{3, 2000}, {100, 100}, {1, 100}},       // never below one pixel
  };
  CString folder = MakeTempFolder("resample");
  for (const FitCase& c : cases) {
    CString source = JoinPath(folder, "source.bmp");
    CString target = JoinPath(folder, "card_target.bmp");
    WriteFixture(source, WhiteBitmap(c.picture.cx, c.picture.cy));
    ASSERT_TRUE(ResampleImage(source, target, c.box.cx, c.box.cy));
    CImage result;
    ASSERT_TRUE(result.Load(target));
    EXPECT_EQ(result.Size(), c.result) << c.picture.cx << "x" << c.picture.cy << " in " << c.box.cx << "x" << c.box.cy;
    // FitPictureInBox must agree with the size of the file actually written.
    EXPECT_EQ(FitPictureInBox(c.picture, c.box), c.result);
  }
}

TEST(ResampleImage, SavesInTheTargetsFormat) {
  CString folder = MakeTempFolder("resample-format");
  CString source = JoinPath(folder, "photo.bmp");
  // The left half is red and the right half blue, so a mirrored or shifted result would show at
  // the edges.
  WriteFixture(source, BitmapFile(40, 30, 24, [](int x, int) { return x < 20 ? 0xFF0000u : 0x0000FFu; }));
  CString jpeg = JoinPath(folder, "small.jpg");
  ASSERT_TRUE(ResampleImage(source, jpeg, 20, 20));
  EXPECT_EQ(ReadBytes(jpeg).substr(0, 2), "\xFF\xD8");
  CString bmp = JoinPath(folder, "small.bmp");
  ASSERT_TRUE(ResampleImage(source, bmp, 20, 20));
  CImage result;
  ASSERT_TRUE(result.Load(bmp));
  // A 40 x 30 picture in a 20 x 20 box is limited by its width, giving a height of 30 * 20 / 40 =
  // 15.
  EXPECT_EQ(result.Size(), CSize(20, 15));
  EXPECT_EQ(result.Pixels()[0] & 0xFFFFFF, 0xFF0000u);   // left edge stays red
  EXPECT_EQ(result.Pixels()[19] & 0xFFFFFF, 0x0000FFu);  // right edge stays blue
}

TEST(ResampleImage, TellsWhyItFailed) {
  CString folder = MakeTempFolder("resample-fail");
  CString source = JoinPath(folder, "photo.bmp");
  CString target = JoinPath(folder, "card.bmp");
  // One answer for each of the three failures below.
  for (int i = 0; i < 3; ++i) QueueMessageBoxAnswer(IDOK);
  // The calls fail at successive stages: the source does not exist, then it holds no picture, then
  // it loads but the target's folder is missing. ResampleImage does not create that folder.
  EXPECT_FALSE(ResampleImage(source, target, 675, 500));
  WriteFixture(source, "garbage");
  EXPECT_FALSE(ResampleImage(source, target, 675, 500));
  WriteFixture(source, WhiteBitmap(10, 10));
  EXPECT_FALSE(ResampleImage(source, JoinPath(folder, "no-such-folder/card.bmp"), 675, 500));
  EXPECT_EQ(MessageBoxPairs(), (Boxes{{"Unable to locate image file", "Info"},
                            {"Unable to load image file.", "Info"},
                            {"Unable to copy image file.", "Info"}}));
  EXPECT_FALSE(FileExists(target));
}

}  // namespace
