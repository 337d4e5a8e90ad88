/*
 * Exercises password encryption of backup files end to end: mixing the password into a passphrase,
 * deriving a key with PBKDF2, sealing and opening files, and the escrow block that carries the
 * password for the key holder. Most tests write a plain file, let EncryptData replace it, then
 * read the raw bytes back and check sizes and offsets before decrypting. Message boxes go through
 * boxes: a test queues its answers with Answer before the call that shows a box, and Take hands
 * over what was shown and clears it. A box left untaken would turn up in a later check.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "library/foundation/builtin_settings.h"
#include "library/foundation/dataset_encryption.h"
#include "tests/library/foundation/backup_container/boxes.h"
#include "tests/library/foundation/backup_container/sample_data.h"
#include "tests/support/test_support.h"

namespace {

// Adds up to 52 bytes. The tests below index into this layout: the salt starts at 8, the nonce at
// 24 and the body at 36. The tag follows the body, and the optional escrow block comes after the
// tag.
constexpr size_t kEnvelope = 4 + 4 + 16 + 12 + 16;  // format, count, salt, nonce, tag

CString Folder() { return MakeTempFolder("encryption"); }

// Installs a built-in setting for one test through the program folder's
// override file, and takes it away again.
class SettingOverride {
public:
  // Writes the whole file with one line, so a second override alive at the same time would replace
  // the first. The object must outlive the call that is to see the setting.
  SettingOverride(const char* name, const std::string& value) {
    WriteBytes(Path(), std::string(name) + "=" + value + "\n");
  }
  ~SettingOverride() { CFile::Remove(Path()); }

private:
  static CString Path() { return JoinPath(TestHome(), "builtin_settings.txt"); }
};

// Needs at least n bytes: for a shorter string the subtraction wraps round and substr throws
// std::out_of_range.
std::string Tail(const std::string& bytes, size_t n) { return bytes.substr(bytes.size() - n); }

// The password is repeated over the length of the passphrase and added to it character by
// character, so the result is as long as the passphrase and an empty password leaves it unchanged.
TEST(GenerateFullPassword, MixesThePasswordIntoTheBuiltInPassphrase) {
  const std::string constant = BuiltinSetting("EncryptionPassphrase").str();
  // The literals below count on 20 characters, so a passphrase of another length stops the test
  // here.
  ASSERT_EQ(constant.size(), 20u);
  EXPECT_EQ(GenerateFullPassword("").str(), constant);

  std::string plusOne = constant;
  for (char& c : plusOne) c = static_cast<char>(c + 1);
  // A one-character password of value 1 is repeated over every position, so each character of the
  // passphrase goes up by one.
  EXPECT_EQ(GenerateFullPassword("\x01").str(), plusOne);

  EXPECT_EQ(GenerateFullPassword("abc"), GenerateFullPassword("abcabc"));
  // The shorter text is exactly 20 characters long; what a password has beyond that, here " plus",
  // does not count.
  EXPECT_EQ(GenerateFullPassword("twenty characters ok plus"), GenerateFullPassword("twenty characters ok"));
  EXPECT_NE(GenerateFullPassword("scout"), GenerateFullPassword("scouT"));
  // A sum of 256 ends the text there.
  const char first = static_cast<char>(256 - static_cast<unsigned char>(constant[0]));
  // A passphrase starting with character 65 would need 191: the sum of 256 is 0 in one byte, and a
  // zero in the first place leaves an empty text. The length is given because the single character
  // has no terminator.
  EXPECT_EQ(GenerateFullPassword(CString(&first, 1)), "");
}

// Published PBKDF2-HMAC-SHA256 results: the files' keys stay what they were,
// so sets written before still open. A passphrase longer than SHA-256's block
// is hashed first; a key longer than a digest takes a second block.
TEST(Pbkdf2Sha256, GivesThePublishedKeys) {
  struct Case {
    // Held as std::string with explicit lengths where needed, because zero bytes are part of some
    // inputs: "pass\0word" has 9 bytes and a C string would stop after 4.
    std::string passphrase, salt;
    uint32_t iterations;
    const char* key;  // hex
  } cases[] = {
      {"passwd", "salt", 1,
       "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc49ca9cccf179b645991664b39d77ef317c71b845b1e3"
       "0bd509112041d3a19783"},
      {"Password", "NaCl", 80000,
       "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56a1d425a1225833549adb841b51c9b3176a272bdebba1"
       "d078478f62b397f33c8d"},
      {std::string(70, 'k'), std::string("\0\1\2\3\4\5\6\7\10\11\12\13\14\15\16\17", 16), 3,
       "2ca23a7362820c41ea0e3d5f46bb4826498839721802f591e8c3b93a6d2c672e"},
      {"", "salt", 2, "62384466264daadc4144018c6bd864648272b34d"},
      {"password", "salt", 1, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
      {"password", "salt", 2, "ae47278a53b4057655595c429dcdabb20d3bd8ece4dcaa1d80193424c1e15c69"},
      {"password", "salt", 4096, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
       "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
      {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, "89b69d0516f829893c696226650a8687"},
  };
  for (const Case& c : cases)
    for (bool shaExtensions : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.key << (shaExtensions ? "" : ", without SHA instructions"));
      // The expected text sets the key length, two hex digits to a byte: 40 digits ask for 20
      // bytes, a cut first block, and 128 digits for 64 bytes, two full blocks of 32.
      std::string key(std::strlen(c.key) / 2, '\0');
      ASSERT_TRUE(Pbkdf2Sha256(c.passphrase.data(), c.passphrase.size(),
                               reinterpret_cast<const unsigned char*>(c.salt.data()), c.salt.size(), c.iterations,
                               reinterpret_cast<unsigned char*>(key.data()), key.size(), shaExtensions));
      std::string hex;
      // Digits are lower case, high half first, to match the table: byte 0x5a becomes "5a".
      for (unsigned char b : key) hex += "0123456789abcdef"[b >> 4], hex += "0123456789abcdef"[b & 15];
      EXPECT_EQ(hex, c.key);
    }
}

// The same keys as the cryptographic library's own PBKDF2, on the processor's
// SHA instructions and without them: passphrases about SHA-256's block of 64
// bytes (a longer one is hashed first), salts about the block (salt and block
// count cross into a second block), one or two key blocks.
TEST(Pbkdf2Sha256, GivesTheCryptographicLibrarysKeys) {
  using Pbkdf2 = int (*)(const char*, int, const unsigned char*, int, int, const void*, int, unsigned char*);
  // RTLD_NOW resolves the library's symbols at once, so a missing dependency shows up here, and
  // RTLD_LOCAL keeps them out of the lookup for other libraries.
  void* library = dlopen("libcrypto.so.3", RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  const auto pbkdf2 = reinterpret_cast<Pbkdf2>(dlsym(library, "PKCS5_PBKDF2_HMAC"));
  const auto sha256 = reinterpret_cast<const void* (*)()>(dlsym(library, "EVP_sha256"));
  ASSERT_TRUE(pbkdf2 && sha256);
  std::string bytes;
  // As 37 is odd, the 200 values are all different. They include bytes above 127 and, at index
  // 145, a zero (145 * 37 + 11 = 5376 = 21 * 256), so the longest passphrase breaks code that
  // treats it as a C string or as signed characters.
  for (int i = 0; i < 200; ++i) bytes += static_cast<char>(i * 37 + 11);
  const std::string passphrases[] = {"", "a", "twenty characters ok", bytes.substr(0, 63), bytes.substr(0, 64),
                                     bytes.substr(0, 65), bytes.substr(0, 200)};
  // The 4-byte block count follows the salt, then at least 9 bytes of SHA-256 padding. A salt of
  // 55 makes 59 bytes, so the padding no longer fits the 64-byte block; 60 fills the block
  // exactly; with 64 the count itself falls into the next one.
  const std::string salts[] = {"", "salt", bytes.substr(100, 16), bytes.substr(0, 55), bytes.substr(0, 60),
                               bytes.substr(0, 64), bytes.substr(0, 130)};
  for (uint32_t iterations : {1u, 2u, 3u, 4096u})
    for (const std::string& passphrase : passphrases)
      for (const std::string& salt : salts)
        for (size_t keySize : {size_t{32}, size_t{16}, size_t{64}, size_t{75}}) {
          // The high count runs with one key size only, which keeps the time down: 49 pairs of
          // passphrase and salt instead of 196. The other sizes are covered by the low counts,
          // where 16 cuts the first block and 75 takes 11 bytes of a third.
          if (iterations == 4096 && keySize != 32) continue;
          std::string expected(keySize, '\0');
          ASSERT_EQ(pbkdf2(passphrase.data(), static_cast<int>(passphrase.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                           static_cast<int>(iterations), sha256(), static_cast<int>(keySize),
                           reinterpret_cast<unsigned char*>(expected.data())),
                    1);
          for (bool shaExtensions : {true, false}) {
            SCOPED_TRACE(testing::Message() << "passphrase of " << passphrase.size() << " bytes, salt of "
                                            << salt.size() << ", " << iterations << " iterations, key of " << keySize
                                            << (shaExtensions ? "" : ", without SHA instructions"));
            std::string key(keySize, '\0');
            ASSERT_TRUE(Pbkdf2Sha256(passphrase.data(), passphrase.size(),
                                     reinterpret_cast<const unsigned char*>(salt.data()), salt.size(), iterations,
                                     reinterpret_cast<unsigned char*>(key.data()), keySize, shaExtensions));
            // Compared inside EXPECT_TRUE, so a mismatch reports the trace above and not raw key
            // bytes.
            EXPECT_TRUE(key == expected);
          }
        }
  dlclose(library);
}

TEST(EncryptData, RoundTripsWithAndWithoutTheEscrowBlock) {
  const CString path = JoinPath(Folder(), "QV4Data.bak");
  struct Case {
    std::string plain;
    const char* password;
    bool escrow;
  } cases[] = {
      {"", "", true},
      {"x", "scout", true},
      {sample::Text(), "nineteen characters", false},
      {sample::Mixed(), "scout", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.plain.size() << " bytes, password \"" << c.password << "\"");
    ASSERT_TRUE(WriteBytes(path, c.plain));
    ASSERT_TRUE(EncryptData(path, c.password, c.escrow));
    const std::string sealed = ReadBytes(path);
    // The success marker is sealed together with the plain bytes, so even an empty file grows by
    // the marker, the 52 bytes of the envelope and, if asked for, the escrow block.
    EXPECT_EQ(sealed.size(), c.plain.size() + SUCCESS_MARKER_SIZE + kEnvelope + (c.escrow ? ESCROW_BLOCK_SIZE : 0));
    EXPECT_EQ(sealed.substr(0, 4), "ZEL\x01");
    // Only long texts are searched: a short or empty one could turn up in the sealed bytes by
    // chance.
    if (c.plain.size() > 100) {
      EXPECT_EQ(sealed.find(c.plain.substr(0, 60)), std::string::npos);
    }
    // Without a password there is nothing to put in escrow, yet the block keeps its place as 128
    // zero bytes, so the size of the file does not depend on the password.
    if (c.escrow && *c.password == '\0') {
      EXPECT_EQ(Tail(sealed, ESCROW_BLOCK_SIZE), std::string(128, '\0'));
    }
    EXPECT_EQ(DecryptData(path, c.password, c.escrow), DECRYPT_OK);
    EXPECT_TRUE(ReadBytes(path) == c.plain);
    EXPECT_TRUE(boxes::Take().empty());
  }
}

// The files of one set share their salt, so one key derivation serves them;
// each has its own nonce, and files from before (a salt each) still open,
// as does the right password after a wrong one.
TEST(CKeepDerivedKeys, TheFilesOfASetShareASaltAndStillOpenOneByOne) {
  const CString folder = Folder();
  const CString first = JoinPath(folder, "QV4Data.bak"), second = JoinPath(folder, "QV4Archive.bak"),
                older = JoinPath(folder, "QV4Transfer.bak");
  // Offsets follow the envelope: 4 bytes of format and 4 of count come before the salt, and the 16
  // bytes of salt before the nonce.
  const auto salt = [](const CString& path) { return ReadBytes(path).substr(8, 16); };
  const auto nonce = [](const CString& path) { return ReadBytes(path).substr(24, 12); };
  ASSERT_TRUE(WriteBytes(older, "older"));
  // Sealed before a CKeepDerivedKeys exists, so this file gets a salt of its own.
  ASSERT_TRUE(EncryptData(older, "scout", true));
  {
    // The shared salt lasts as long as this object; both files must be sealed inside the block to
    // get it.
    CKeepDerivedKeys set;
    ASSERT_TRUE(WriteBytes(first, sample::Text()));
    ASSERT_TRUE(WriteBytes(second, "second"));
    ASSERT_TRUE(EncryptData(first, "scout", true));
    ASSERT_TRUE(EncryptData(second, "scout", true));
    EXPECT_EQ(salt(first), salt(second));
    // Two files under one key must never share a nonce, or their key streams would be the same.
    EXPECT_NE(nonce(first), nonce(second));
    EXPECT_NE(salt(first), salt(older));
  }
  CKeepDerivedKeys restore;
  boxes::Answer({IDOK});
  // The wrong password comes first on purpose: the next call has the same salt, so a kept key
  // looked up by salt alone would be used again and fail.
  EXPECT_EQ(DecryptData(first, "wrong", true), DECRYPT_WRONG_PASSWORD);
  EXPECT_EQ(boxes::Take().size(), 1u);
  EXPECT_EQ(DecryptData(first, "scout", true), DECRYPT_OK);
  EXPECT_EQ(DecryptData(second, "scout", true), DECRYPT_OK);
  EXPECT_EQ(DecryptData(older, "scout", true), DECRYPT_OK);
  EXPECT_TRUE(ReadBytes(first) == sample::Text());
  EXPECT_EQ(ReadBytes(second), "second");
  EXPECT_EQ(ReadBytes(older), "older");
  EXPECT_TRUE(boxes::Take().empty());
}

// A key derived ahead on its own thread seals the set's files with the set's
// salt; one derived ahead for a file opens it, and one for another password
// or no encrypted file at all changes nothing.
TEST(CKeepDerivedKeys, AKeyDerivedAheadSealsAndOpensTheSet) {
  const CString folder = Folder();
  const CString first = JoinPath(folder, "QV4Data.bak"), second = JoinPath(folder, "QV4Archive.bak"),
                plain = JoinPath(folder, "notes.txt");
  ASSERT_TRUE(WriteBytes(plain, "not encrypted"));
  {
    CKeepDerivedKeys set;
    // Called while the CKeepDerivedKeys lives and before the first EncryptData, which then uses
    // this key and its salt. Both files showing one salt proves that the second call did not start
    // afresh.
    CKeepDerivedKeys::DeriveSealingKeyAhead("scout");
    ASSERT_TRUE(WriteBytes(first, sample::Text()));
    ASSERT_TRUE(WriteBytes(second, "second"));
    ASSERT_TRUE(EncryptData(first, "scout", true));
    ASSERT_TRUE(EncryptData(second, "scout", true));
    EXPECT_EQ(ReadBytes(first).substr(8, 16), ReadBytes(second).substr(8, 16));
  }
  {
    // Here the scope ends right after the derivation has started and the key is never used.
    // Leaving it must neither hang nor disturb the cases that follow.
    CKeepDerivedKeys unused;
    CKeepDerivedKeys::DeriveSealingKeyAhead("scout");
  }
  // The four cases: the key of the file itself, a key from another password, a file that has no
  // salt to read, and the key of another file in the set, which fits because the salt is shared.
  struct Case {
    const CString* ahead;
    const char* aheadPassword;
    const CString* opened;
  } cases[] = {{&first, "scout", &first}, {&second, "wrong", &second}, {&plain, "scout", &first},
               {&first, "scout", &second}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ahead->GetString() << " " << c.aheadPassword);
    // DecryptData replaces the file with its plain bytes. The sealed ones are put back after each
    // case because later cases open the same file again or read its salt to derive ahead.
    const std::string sealed = ReadBytes(*c.opened);
    CKeepDerivedKeys restore;
    CKeepDerivedKeys::DeriveOpeningKeyAhead(*c.ahead, c.aheadPassword);
    EXPECT_EQ(DecryptData(*c.opened, "scout", true), DECRYPT_OK);
    ASSERT_TRUE(WriteBytes(*c.opened, sealed));
  }
  EXPECT_TRUE(boxes::Take().empty());
}

// A child forked while a key is derived ahead has no thread deriving it:
// it derives its own and never waits for one.
TEST(CKeepDerivedKeys, AChildForkedWhileAKeyIsDerivedAheadDerivesItsOwn) {
  const CString path = JoinPath(Folder(), "QV4Data.bak");
  ASSERT_TRUE(WriteBytes(path, "plain"));
  CKeepDerivedKeys set;
  CKeepDerivedKeys::DeriveSealingKeyAhead("scout");
  // Only the calling thread goes on in the child. The state copied from the parent may still say
  // that a key is on its way, although no thread in the child will ever deliver it.
  const pid_t child = fork();
  if (child == 0) {
    // SIGALRM ends a stuck child, so the parent's waitpid returns and WIFEXITED is false.
    alarm(60);  // a wait for the parent's thread would never end
    const bool ok = EncryptData(path, "scout", true) && DecryptData(path, "scout", true) == DECRYPT_OK &&
                    ReadBytes(path) == "plain";
    // _exit skips the destructors, exit handlers and buffered output copied from the parent; the
    // result travels in the exit code alone.
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(DecryptData, AnotherPasswordOrDamageGivesTwo) {
  const CString path = JoinPath(Folder(), "QV4Data.bak");
  const std::string plain = sample::Records(20000, 1);
  // The box names the file without its folder, and the same text covers a wrong password and
  // damaged bytes.
  const boxes::Shown decryptFailed = {{"Unable to decrypt file:\n\nQV4Data.bak", "Decrypting Data"}};

  ASSERT_TRUE(WriteBytes(path, plain));
  ASSERT_TRUE(EncryptData(path, "scout", true));
  const std::string sealed = ReadBytes(path);
  boxes::Answer({IDOK});
  EXPECT_EQ(DecryptData(path, "scouts", true), DECRYPT_WRONG_PASSWORD);
  EXPECT_EQ(boxes::Take(), decryptFailed);

  // A changed byte of the format, the salt, the body or the tag is caught.
  for (size_t at : {size_t{2}, size_t{20}, size_t{500}, sealed.size() - ESCROW_BLOCK_SIZE - 1}) {
    // Starts from the good bytes each round, so one byte at a time is wrong. The positions fall in
    // the format (2), the salt (8 to 23), the body (from 36) and the last byte of the tag, just
    // before the escrow block.
    std::string damaged = sealed;
    damaged[at] = static_cast<char>(damaged[at] ^ 0x20);
    ASSERT_TRUE(WriteBytes(path, damaged));
    boxes::Answer({IDOK});
    EXPECT_EQ(DecryptData(path, "scout", true), DECRYPT_WRONG_PASSWORD) << "byte " << at;
    EXPECT_EQ(boxes::Take(), decryptFailed);
  }

  // Encrypted without the block, decrypted as if it had one: 128 bytes short.
  ASSERT_TRUE(WriteBytes(path, plain));
  // The password is right this time. Taking off 128 bytes that are no escrow block removes the tag
  // and the end of the body, so the check fails.
  ASSERT_TRUE(EncryptData(path, "scout", false));
  boxes::Answer({IDOK});
  EXPECT_EQ(DecryptData(path, "scout", true), DECRYPT_WRONG_PASSWORD);
  EXPECT_EQ(boxes::Take(), decryptFailed);

  // A file cut short of its envelope.
  ASSERT_TRUE(WriteBytes(path, "ZEL\x01 short"));
  // These 10 bytes begin with the right format but are fewer than the 52 of the envelope, so the
  // length has to be checked before salt, nonce or tag are read.
  boxes::Answer({IDOK});
  EXPECT_EQ(DecryptData(path, "scout", false), DECRYPT_WRONG_PASSWORD);
  EXPECT_EQ(boxes::Take(), decryptFailed);
}

// Decrypted in memory (in place, a megabyte at a time): the plain bytes, or
// nothing at all when the password or any byte is wrong; the file stays.
// The quiet check agrees and shows nothing.
TEST(DecryptDataInMemory, GivesThePlainBytesOrNothingAndLeavesTheFile) {
  const CString path = JoinPath(Folder(), "QV4Data.bak");
  const std::string plain = sample::Random((5 << 20) / 2 + 7, 3);  // three pieces, the last one short
  ASSERT_TRUE(WriteBytes(path, plain));
  ASSERT_TRUE(EncryptData(path, "scout", true));
  const std::string sealed = ReadBytes(path);
  // Steps back over the escrow block and the 16-byte tag to the last encrypted byte. A change
  // there is noticed only after the earlier pieces have been decrypted.
  const size_t lastBodyByte = sealed.size() - ESCROW_BLOCK_SIZE - 16 - 1;
  struct Case {
    const char* what;
    std::string bytes;
    const char* password;
    int result;
  } cases[] = {
      {"right password", sealed, "scout", DECRYPT_OK},
      {"wrong password", sealed, "scouts", DECRYPT_WRONG_PASSWORD},
      {"a byte of the first piece changed", sealed.substr(0, 100) + char(sealed[100] ^ 1) + sealed.substr(101), "scout",
       DECRYPT_WRONG_PASSWORD},
      {"a byte of the last piece changed",
       sealed.substr(0, lastBodyByte) + char(sealed[lastBodyByte] ^ 1) + sealed.substr(lastBodyByte + 1), "scout",
       DECRYPT_WRONG_PASSWORD},
      {"cut short", sealed.substr(0, sealed.size() - 4096), "scout", DECRYPT_WRONG_PASSWORD},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(WriteBytes(path, c.bytes));
    EXPECT_EQ(OpensWithPassword(path, c.password, true), c.result == DECRYPT_OK);
    EXPECT_EQ(boxes::Take(), boxes::Shown{}) << "the quiet check tells nobody";
    // Filled beforehand, so the test sees that a failure empties the text and a success replaces
    // it rather than adding to it.
    std::string out = "left from before";
    if (c.result != DECRYPT_OK) boxes::Answer({IDOK});
    EXPECT_EQ(DecryptDataInMemory(path, c.password, true, out), c.result);
    // Drops the box of a failed case, which would otherwise appear in the next round's check of
    // the quiet call.
    boxes::Take();
    EXPECT_TRUE(c.result == DECRYPT_OK ? out == plain : out.empty()) << out.size() << " bytes out";
    EXPECT_TRUE(ReadBytes(path) == c.bytes);
  }
  EXPECT_FALSE(OpensWithPassword(path + ".missing", "scout", true));
  EXPECT_EQ(boxes::Take(), boxes::Shown{});
}

// A folder where the replacement file would go makes writing it fail.
void BlockReplacement(const CString& path) { ASSERT_TRUE(CreateFolder(ReplacementTempPath(path))); }
// rmdir removes only an empty folder, so this also shows that the failed write left nothing
// inside. A failed ASSERT here leaves this helper, not the test that called it.
void UnblockReplacement(const CString& path) { ASSERT_EQ(rmdir(ReplacementTempPath(path)), 0); }

// One sealed file goes through a wrong password, a failed write and at last a success. That works
// only if the plain bytes are written to a separate file first and take the place of the sealed
// one when complete.
TEST(DecryptData, AWrongPasswordOrAFailedWriteLeavesTheEncryptedFileForAnotherTry) {
  const CString path = JoinPath(Folder(), "QV4Data.bak");
  const std::string plain = sample::Records(3000, 2);
  ASSERT_TRUE(WriteBytes(path, plain));
  ASSERT_TRUE(EncryptData(path, "scout", true));
  const std::string sealed = ReadBytes(path);

  boxes::Answer({IDOK});
  EXPECT_EQ(DecryptData(path, "scouts", true), DECRYPT_WRONG_PASSWORD);
  boxes::Take();
  EXPECT_TRUE(ReadBytes(path) == sealed);

  BlockReplacement(path);
  boxes::Answer({IDOK});
  // The password is right and only the writing fails, so the result is DECRYPT_FAILED and not
  // DECRYPT_WRONG_PASSWORD; a caller can tell a full disk from a mistyped password.
  EXPECT_EQ(DecryptData(path, "scout", true), DECRYPT_FAILED);
  EXPECT_EQ(boxes::Take(), (boxes::Shown{{"Unable to write decrypted file:\n\nQV4Data.bak", "Decrypting Data"}}));
  EXPECT_TRUE(ReadBytes(path) == sealed);
  UnblockReplacement(path);

  EXPECT_EQ(DecryptData(path, "scout", true), DECRYPT_OK);
  EXPECT_TRUE(ReadBytes(path) == plain);
}

TEST(EncryptData, AFailedWriteLeavesThePlainFileAsItWas) {
  const CString path = JoinPath(Folder(), "QV4Data.bak");
  const std::string plain = sample::Records(3000, 3);
  ASSERT_TRUE(WriteBytes(path, plain));
  BlockReplacement(path);
  boxes::Answer({IDOK});
  EXPECT_FALSE(EncryptData(path, "scout", true));
  // The file, the disk that holds it and the cause are named.
  const boxes::Shown shown = boxes::Take();
  // Stops the test before shown[0] is read from an empty list.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].second, "Encrypting Data");
  // The free space differs from run to run, so the text is checked in two parts, up to "has " and
  // from " KB free." on. Unlike the decryption boxes, this one gives the full path.
  EXPECT_EQ(shown[0].first.find("Unable to write encrypted file:\n\n" + path.str() + "\n\nThe disk that holds\n" +
                                PathFolder(path).str() + "\nhas "),
            0u)
      << shown[0].first;
  EXPECT_NE(shown[0].first.find(" KB free.\n\nIs a directory."), std::string::npos) << shown[0].first;
  EXPECT_TRUE(ReadBytes(path) == plain);
  UnblockReplacement(path);
}

TEST(DecryptData, AnIterationCountAboveWhatTheProgramWritesIsRefused) {
  const CString path = JoinPath(Folder(), "QV4Data.bak");
  ASSERT_TRUE(WriteBytes(path, "records"));
  ASSERT_TRUE(EncryptData(path, "scout", false));
  std::string sealed = ReadBytes(path);
  // The count is stored low byte first; 600000 is 0x0927C0, stored as C0 27 09 00. Three bytes are
  // enough to read it, as it is below 2^24.
  const uint32_t written = static_cast<unsigned char>(sealed[4]) | static_cast<unsigned char>(sealed[5]) << 8 |
                           static_cast<unsigned char>(sealed[6]) << 16;
  EXPECT_EQ(written, 600000u);
  const uint32_t more = written + 1;
  // Writes 600001 back in the same order, as C1 27 09 00. The password is still the right one.
  for (int i = 0; i < 4; ++i) sealed[4 + i] = static_cast<char>(more >> (8 * i));
  ASSERT_TRUE(WriteBytes(path, sealed));
  boxes::Answer({IDOK});
  EXPECT_EQ(DecryptData(path, "scout", false), DECRYPT_WRONG_PASSWORD);
  boxes::Take();
  EXPECT_TRUE(ReadBytes(path) == sealed);
}

TEST(DecryptData, MissingFileGivesOne) {
  const CString path = JoinPath(Folder(), "gone.bak");
  // Two answers, because two steps report the missing file: taking off the escrow block fails
  // first, and DecryptData still goes on to read the file, which fails as well.
  boxes::Answer({IDOK, IDOK});
  EXPECT_EQ(DecryptData(path, "scout", true), DECRYPT_FAILED);
  EXPECT_EQ(boxes::Take(), (boxes::Shown{
                               {"Unable to locate encrypted file:\n\ngone.bak", "Detaching Encryption Password"},
                               {"Unable to read file for decryption:\n\ngone.bak", "Decrypting Data"},
                           }));
}

TEST(ValidateDecryption, ChecksAndRemovesTheMarker) {
  const CString path = JoinPath(Folder(), "plain.bak");
  ASSERT_TRUE(WriteBytes(path, "records"));
  ASSERT_TRUE(SetSuccessMessage(path));
  const std::string marked = ReadBytes(path);
  // Fixes that the marker is added behind the 7 bytes of "records"; its closing zero byte counts
  // in its size.
  ASSERT_EQ(marked.size(), 7u + SUCCESS_MARKER_SIZE);
  EXPECT_EQ(marked.back(), '\0');
  EXPECT_EQ(ValidateDecryption(path), DECRYPT_OK);
  EXPECT_EQ(ReadBytes(path), "records");

  // No marker: the file stays as it is.
  ASSERT_TRUE(WriteBytes(path, std::string(150, 'x')));
  boxes::Answer({IDOK});
  // The missing marker counts as a wrong password, and nothing is cut from the file: removing a
  // marker's length unchecked would lose records.
  EXPECT_EQ(ValidateDecryption(path), DECRYPT_WRONG_PASSWORD);
  EXPECT_EQ(boxes::Take(), (boxes::Shown{{"Unable to decrypt database:\n\nplain.bak", "Validating Decryption"}}));
  EXPECT_EQ(ReadBytes(path), std::string(150, 'x'));
}

bool Openssl(std::vector<CString> args) {
  // Starts at -1, so a run that reports no exit code does not pass for a success.
  int code = -1;
  return StartProgram("openssl", args, true, &code) && code == 0;
}

TEST(AttachPassword, TheEscrowHolderReadsThePasswordBack) {
  const CString folder = Folder();
  const CString privateKey = JoinPath(folder, "escrow.pem"), publicKey = JoinPath(folder, "escrow.der");
  // RSA with 1024 bits gives results of 128 bytes, the size of the escrow block.
  if (!Openssl({"genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:1024", "-out", privateKey}) ||
      !Openssl({"pkey", "-in", privateKey, "-pubout", "-outform", "DER", "-out", publicKey}))
    GTEST_SKIP() << "the openssl program is not installed";
  std::string der = ReadBytes(publicKey), base64;
  // The key text the setting holds: base64 of the DER public-key information.
  static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (size_t i = 0; i < der.size(); i += 3) {
    uint32_t v = static_cast<uint8_t>(der[i]) << 16;
    if (i + 1 < der.size()) v |= static_cast<uint8_t>(der[i + 1]) << 8;
    if (i + 2 < der.size()) v |= static_cast<uint8_t>(der[i + 2]);
    // Three bytes make four digits. With one byte left over, k = 0 and 1 give digits and the other
    // two places "="; with two left over only the last is "=".
    for (size_t k = 0; k < 4; ++k) base64 += i + k <= der.size() ? digits[(v >> (18 - 6 * k)) & 63] : '=';
  }
  // The public key takes 162 bytes of DER, and 162 / 3 * 4 = 216 digits with no padding.
  ASSERT_EQ(base64.size(), 216u);

  const CString path = JoinPath(folder, "QV4Data.bak");
  const CString block = JoinPath(folder, "block.bin"), recovered = JoinPath(folder, "password.txt");
  {
    // Needed only while the file is sealed. Opening it with the password does not use the escrow
    // key, so the decryption at the end works after the override is gone.
    SettingOverride key("EscrowPublicKey", base64);
    ASSERT_TRUE(WriteBytes(path, sample::Text()));
    ASSERT_TRUE(EncryptData(path, "Eagle2007", true));
  }
  ASSERT_TRUE(WriteBytes(block, Tail(ReadBytes(path), ESCROW_BLOCK_SIZE)));
  // The padding options must match those used for sealing, OAEP with SHA-256 for both hashes, or
  // the decryption fails. In 128 bytes they leave room for 128 - 2 * 32 - 2 = 62 bytes of
  // password.
  ASSERT_TRUE(Openssl({"pkeyutl", "-decrypt", "-inkey", privateKey, "-pkeyopt", "rsa_padding_mode:oaep", "-pkeyopt",
                       "rsa_oaep_md:sha256", "-pkeyopt", "rsa_mgf1_md:sha256", "-in", block, "-out", recovered}));
  // The block holds the password as typed, not the mix that GenerateFullPassword makes of it.
  EXPECT_EQ(ReadBytes(recovered), "Eagle2007");
  EXPECT_EQ(DecryptData(path, "Eagle2007", true), DECRYPT_OK);
  EXPECT_EQ(ReadBytes(path), sample::Text());
}

TEST(AttachPassword, BuiltInKeyGivesAFreshBlockAndABadKeyTheErrorText) {
  const CString path = JoinPath(Folder(), "QV4Data.bak");
  ASSERT_TRUE(WriteBytes(path, ""));
  ASSERT_TRUE(AttachPassword(path, "scout"));
  ASSERT_TRUE(AttachPassword(path, "scout"));
  const std::string two = ReadBytes(path);
  ASSERT_EQ(two.size(), 2u * ESCROW_BLOCK_SIZE);
  EXPECT_NE(two.substr(0, 128), two.substr(128));  // padding is random
  // AttachPassword returns true even when the key cannot be used, so this search is what shows
  // that the built-in key worked.
  EXPECT_EQ(two.find("Error attaching password"), std::string::npos);

  SettingOverride key("EscrowPublicKey", "not a key");
  ASSERT_TRUE(WriteBytes(path, "body"));
  ASSERT_TRUE(AttachPassword(path, "scout"));
  // The error text has 24 characters and 104 zero bytes fill it up to 128. The block keeps its
  // size, so DetachPassword can take it off like a real one.
  EXPECT_EQ(ReadBytes(path), "body" + std::string("Error attaching password") + std::string(104, '\0'));
  EXPECT_TRUE(DetachPassword(path));
  EXPECT_EQ(ReadBytes(path), "body");
}

TEST(EncryptString, RoundTripsAsTextWithoutZeroBytes) {
  CString text = "Scoutmaster's phone: 555-0100";
  ASSERT_TRUE(EncryptString(text, "scout"));
  EXPECT_NE(text, "Scoutmaster's phone: 555-0100");
  // The encrypted text stays usable as a C string; a zero byte inside would cut it off and lose
  // the rest.
  EXPECT_EQ(text.str().find('\0'), std::string::npos);
  // Both calls work in place, so the encrypted text is copied before the first decryption
  // overwrites it.
  CString copy = text;
  EXPECT_EQ(DecryptString(text, "scout"), 1);
  EXPECT_EQ(text, "Scoutmaster's phone: 555-0100");

  boxes::Answer({IDOK});
  // DecryptString answers 1 for the right password, as above, and 2 for a wrong one, so its result
  // must not be tested as a plain true or false.
  EXPECT_EQ(DecryptString(copy, "troop"), 2);
  EXPECT_EQ(boxes::Take(), (boxes::Shown{{"Unable to decrypt string.", "Decrypting String"}}));
}

}  // namespace
