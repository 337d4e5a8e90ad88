/*
 * Pins down the in-place scrambling of short texts and the password prompt that relies on it.
 * EncodeName replaces a text with its scrambled form, repeated as often as asked, and returns a
 * checksum. DecodeName needs the same key, repeat count and starting sum to restore one copy and
 * return that checksum. Refused input gives 0 from both.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "library/foundation/builtin_settings.h"
#include "library/foundation/text_scrambling.h"
#include "platform/headless.h"

namespace {

// A character's index here selects its replacement in the key: B is at 1, and kTurned[1] is C.
const char* const kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/-&# ";
// The alphabet turned by one place: every character maps to its successor.
const char* const kTurned = "BCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/-&# A";

// Returns a copy, which callers keep in a local so that c_str() stays valid through the test.
std::string RecordKey() {
  EXPECT_TRUE(LoadRecordKey());
  return BuiltinSetting("RecordKey").str();
}

TEST(TextScrambling, KnownAnswers) {
  char one[8] = "B";
  // B stands at position 0 of this key, so the sum stays at its start of 5.
  EXPECT_EQ(EncodeName(one, kTurned, 1, 5), 5);
  EXPECT_STREQ(one, "C");
  // Two passes with a step of 31: "AB" -> "Bh" -> "C#"; key positions 66 and 32 x 2 add up to 130.
  char two[8] = "AB";
  EXPECT_EQ(EncodeName(two, kTurned, 1, 0), 130);
  EXPECT_STREQ(two, "C#");
  EXPECT_EQ(DecodeName(two, kTurned, 1, 0), 130);
  EXPECT_STREQ(two, "AB");
}

TEST(TextScrambling, RoundTripsGiveTheTextAndTheSameChecksum) {
  std::string key = RecordKey();
  for (const char* k : {key.c_str(), kAlphabet, kTurned}) {
    for (const char* plain : {"a", "Secret 1", "pass-word/&#", "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ"}) {
      for (int repeat : {1, 2}) {
        SCOPED_TRACE(std::string(plain) + " repeat " + std::to_string(repeat));
        char text[201] = {};
        std::strcpy(text, plain);
        int sum = EncodeName(text, k, repeat, 17);
        EXPECT_EQ(std::strlen(text), std::strlen(plain) * static_cast<size_t>(repeat));
        // With the alphabet itself as key, a single "a" maps to itself, so a changed text can't be
        // demanded there.
        if (k != kAlphabet) {
          EXPECT_STRNE(text, std::string(plain).append(repeat > 1 ? plain : "").c_str());
        }
        EXPECT_EQ(DecodeName(text, k, repeat, 17), sum);
        EXPECT_STREQ(text, plain);
      }
    }
  }
}

TEST(TextScrambling, EmptyTextKeepsTheChecksumStart) {
  char text[4] = "";
  EXPECT_EQ(EncodeName(text, kTurned, 3, 42), 42);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(DecodeName(text, kTurned, 3, 42), 42);
}

TEST(TextScrambling, LengthLimitCountsTheCopies) {
  std::string key = RecordKey();
  const std::string forty(40, 'q');
  char text[201] = {};
  std::strcpy(text, forty.c_str());
  // Three copies would need 120 characters: refused, with the text left as it was. Two need 80 and
  // fit.
  EXPECT_EQ(EncodeName(text, key.c_str(), 3, 0), 0);
  EXPECT_EQ(std::string(text), forty);
  EXPECT_NE(EncodeName(text, key.c_str(), 2, 0), 0);
  EXPECT_EQ(std::strlen(text), 80u);
  char tooLong[120] = {};
  std::memset(tooLong, 'x', 101);
  EXPECT_EQ(DecodeName(tooLong, key.c_str(), 1, 0), 0);
}

TEST(TextScrambling, DifferingCopiesAreCleared) {
  // Encoded as one text of eight, then decoded as two copies of four: "abcd" and "abce" disagree
  // in the last letter.
  char text[16] = "abcdabce";
  EncodeName(text, kTurned, 1, 0);
  EXPECT_EQ(DecodeName(text, kTurned, 2, 0), 0);
  // Nine bytes cover all eight characters and the terminator, so a zero in the first byte alone
  // would not pass.
  EXPECT_EQ(std::string(text, 9), std::string(9, '\0'));
}

TEST(TextScrambling, CharacterOutsideTheAlphabet) {
  char text[8] = "ab,c";
  EXPECT_EQ(EncodeName(text, kTurned, 1, 0), 0);
  EXPECT_STRNE(text, "ab,c");  // partly scrambled before the comma
  EXPECT_EQ(text[2], ',');
  char scrambled[8] = "a,b";
  EXPECT_EQ(DecodeName(scrambled, kTurned, 1, 0), 0);
}

TEST(CheckPassword, AsksUntilTheRightPasswordOrCancel) {
  std::string key = RecordKey();
  char stored[32] = "Hiker 7";
  EncodeName(stored, key.c_str(), 1, 0);

  EXPECT_TRUE(CheckPassword("", key.c_str(), "Administrator password:"));  // no dialog at all

  auto enter = [](const char* password) {
    ExpectDialog(16070, [password](CHeadlessUser& user) {
      EXPECT_EQ(user.Caption(), CString("Enter Password"));
      EXPECT_EQ(user.Text(16065), CString("Administrator password:"));
      EXPECT_EQ(user.Text(16068), CString());
      user.Type(16068, password);
      user.Click(IDOK);
    });
  };
  // Differs from the stored password only in case, which is enough to be rejected. Dialogs and the
  // box answer are queued in the order CheckPassword will meet them.
  enter("hiker 7");
  QueueMessageBoxAnswer(IDOK);
  enter("Hiker 7");
  EXPECT_TRUE(CheckPassword(stored, key.c_str(), "Administrator password:"));
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text, CString("Invalid password."));
  EXPECT_EQ(RecordedMessageBoxes()[0].caption, CString("Info"));

  ExpectDialog(16070, [](CHeadlessUser& user) { user.Click(IDCANCEL); });
  EXPECT_FALSE(CheckPassword(stored, key.c_str(), "Administrator password:"));
}

}  // namespace
