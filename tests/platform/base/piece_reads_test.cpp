#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/piece_reads.h"
#include "tests/support/test_support.h"

namespace {

// With the submission ring and without it, ReadPieces reads the same bytes
// and marks the same pieces unread.
class PieceReads : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override { UsePieceReadRing(GetParam()); }
  void TearDown() override { UsePieceReadRing(true); }
};

std::string Pattern(char first, size_t bytes) {
  std::string text;
  for (size_t i = 0; i < bytes; ++i) text += static_cast<char>(first + i % 23);
  return text;
}

// More pieces than one request takes, from two files, in an order of their
// own; a piece past a file's end and one of a closed descriptor stay unread.
TEST_P(PieceReads, ReadsEveryPieceThatIsThereFromSeveralFiles) {
  const CString folder = MakeTempFolder("pieces");
  const std::string a = Pattern('A', 30000), b = Pattern('a', 5000);
  WriteBytes(JoinPath(folder, "a.bin"), a);
  WriteBytes(JoinPath(folder, "b.bin"), b);
  const int fa = ::open(JoinPath(folder, "a.bin"), O_RDONLY | O_CLOEXEC);
  const int fb = ::open(JoinPath(folder, "b.bin"), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fa, 0);
  ASSERT_GE(fb, 0);

  constexpr unsigned kBytes = 100;
  std::vector<std::string> into;
  std::vector<FILE_PIECE> pieces;
  for (int i = 0; i < 150; ++i) {
    const bool first = i % 3 != 0;
    into.emplace_back(kBytes, '-');
    const int64_t offset = first ? (i * 7919 % 290) * 100 : (i * 31 % 49) * 100;
    pieces.push_back({first ? fa : fb, nullptr, kBytes, offset});
  }
  into.emplace_back(kBytes, '-');
  pieces.push_back({fb, nullptr, kBytes, 4950});  // half past the end
  into.emplace_back(kBytes, '-');
  pieces.push_back({-1, nullptr, kBytes, 0});
  for (size_t i = 0; i < pieces.size(); ++i) pieces[i].into = into[i].data();

  ReadPieces(pieces.data(), pieces.size());
  for (size_t i = 0; i + 2 < pieces.size(); ++i) {
    ASSERT_TRUE(pieces[i].read) << i;
    const std::string& file = pieces[i].fd == fa ? a : b;
    EXPECT_EQ(into[i], file.substr(static_cast<size_t>(pieces[i].offset), kBytes)) << i;
  }
  EXPECT_FALSE(pieces[150].read);
  EXPECT_FALSE(pieces[151].read);
  ::close(fa);
  ::close(fb);
}

INSTANTIATE_TEST_SUITE_P(RingAndPlain, PieceReads, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Ring" : "Plain"; });

}  // namespace
