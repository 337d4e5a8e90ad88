/*
 * Scrambles short texts by trading characters between the fixed alphabet and a key that holds the
 * same characters in another order. EncodeName and DecodeName run the same number of passes in
 * opposite directions, so they need the same key and reach the same checksum from the same
 * starting sum. CheckPassword does not unscramble anything: it scrambles the entry and compares
 * that with the stored form.
 */
#include "library/foundation/text_scrambling.h"

#include <cstring>
#include <string>

#include "library/foundation/get_text.h"
#include "library/foundation/messages.h"

namespace {

// 52 letters, 10 digits, 4 punctuation characters and the blank.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/-&# ";
constexpr int kLimit = 100;

// Three copies let an index run past one alphabet without wrapping: a position up to 66 plus a
// shift below 62 stays inside 201 characters.
std::string Thrice(const char* s) { return std::string(s) + s + s; }

int Position(const std::string& in, char c, size_t from = 0) {
  size_t at = c ? in.find(c, from) : std::string::npos;
  return at == std::string::npos ? -1 : static_cast<int>(at - from);
}

}  // namespace

const char kScrambledPasswordCharacters[] =
    "Passwords may hold only the letters A to Z and a to z, the digits 0 to 9, blanks and the characters / - & #."
    "\n\nPlease choose a password without other characters.";

bool CanScramble(const char* text) {
  for (; *text; ++text)
    if (!std::strchr(kAlphabet, *text)) return false;
  return true;
}

int EncodeName(char* text, const char* key, int repeat, int sum) {
  const std::string a3 = Thrice(kAlphabet), k3 = Thrice(key);
  int length = static_cast<int>(std::strlen(text));
  // Tested before the copies are written, so a text that is too long comes back unchanged.
  if (length * (repeat > 1 ? repeat : 1) > kLimit) return 0;
  for (int copy = 1; copy < repeat; ++copy) std::memcpy(text + copy * length, text, static_cast<size_t>(length));
  if (repeat > 1) text[length * repeat] = '\0';
  const int l = static_cast<int>(std::strlen(text));
  const int step = l ? 62 / l : 0;
  for (int pass = 0; pass < l; ++pass) {
    for (int i = 0; i < l; ++i) {
      sum += Position(k3, text[i]) * (i + 1);
      int j = Position(a3, text[i]);
      // Character i is shifted by i * step within a pass: four characters give step 15 and shifts
      // 0, 15, 30 and 45.
      size_t to = static_cast<size_t>(j + i * step);
      if (j < 0 || to >= k3.size()) return 0;
      text[i] = k3[to];
    }
  }
  return sum;
}

int DecodeName(char* text, const char* key, int repeat, int sum) {
  const std::string a3 = Thrice(kAlphabet), k3 = Thrice(key);
  const int l = static_cast<int>(std::strlen(text));
  if (l > kLimit) return 0;
  const int step = l ? 62 / l : 0;
  for (int pass = 0; pass < l; ++pass) {
    for (int i = 0; i < l; ++i) {
      // Searching from the shift onwards returns the distance from it, which is the j that
      // EncodeName started with.
      int j = Position(k3, text[i], static_cast<size_t>(i * step));
      if (j < 0 || static_cast<size_t>(j) >= a3.size()) return 0;
      text[i] = a3[static_cast<size_t>(j)];
      // Summed after the step back, as EncodeName sums before its step, so both add the same
      // characters.
      sum += Position(k3, text[i]) * (i + 1);
    }
  }
  if (repeat > 1) {
    const size_t part = static_cast<size_t>(l / repeat);
    size_t left = static_cast<size_t>(l);
    for (int copy = 1; copy < repeat; ++copy) {
      if (std::memcmp(text, text + part, part) != 0) {
        std::memset(text, 0, static_cast<size_t>(l));
        return 0;
      }
      // Brings the next copy to the front: "ABABAB" with repeat 3 is compared in parts of 2,
      // twice.
      std::memmove(text, text + part, left - part);
      left -= part;
    }
    std::memset(text + part, 0, static_cast<size_t>(l) - part);
  }
  return sum;
}

bool CheckPassword(const char* stored, const char* key, CString prompt) {
  if (!*stored) return true;
  for (;;) {
    char entry[kLimit + 1] = "";
    if (!GetText(entry, 19, "Enter Password", prompt, true)) return false;
    EncodeName(entry, key, 1, 0);
    if (std::strcmp(entry, stored) == 0) return true;
    Message("Invalid password.", "Info");
  }
}
