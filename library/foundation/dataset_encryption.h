// Whole-file encryption of backups: a key derived from the user's encryption
// password, a marker that proves the password after decryption, and an escrow
// block that carries the password encrypted with the built-in public key.
//
// An encrypted file: "ZEL" 1, the key derivation's iteration count (uint32),
// its salt (16 bytes), the nonce (12), the AES-256-GCM ciphertext of the plain
// file and its success marker, the tag (16); then, when attached, the
// 128-byte escrow block (RSA-1024 OAEP with SHA-256, not covered by the tag).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/afx.h"

// While one is alive, a key derived from a passphrase serves every file after
// it: the files encrypted meanwhile share one salt (each keeps a nonce of its
// own), so a backup set costs one key derivation to write and one to read.
// The keys are wiped when the outermost one goes.
class CKeepDerivedKeys {
public:
  CKeepDerivedKeys();
  ~CKeepDerivedKeys();
  CKeepDerivedKeys(const CKeepDerivedKeys&) = delete;
  CKeepDerivedKeys& operator=(const CKeepDerivedKeys&) = delete;

  // Start the derivation on a thread of its own, so that it runs beside the
  // work before the first file is sealed (the compression of a set) or
  // opened; the file then takes the key when it is ready. Of no effect
  // unless keys are kept.
  static void DeriveSealingKeyAhead(const CString& password);
  // For the encrypted file at path (its salt and iteration count).
  static void DeriveOpeningKeyAhead(const CString& path, const CString& password);
};

// Results of DecryptData and ValidateDecryption.
constexpr int DECRYPT_OK = 0;
constexpr int DECRYPT_FAILED = 1;          // a message was shown
constexpr int DECRYPT_WRONG_PASSWORD = 2;  // or damaged data; a message was shown

constexpr int SUCCESS_MARKER_SIZE = 100;
constexpr int ESCROW_BLOCK_SIZE = 128;

// The built-in passphrase mixed with the password, character by character.
CString GenerateFullPassword(CString password);
// Appends the 100-byte success marker.
bool SetSuccessMessage(CString path);
// Both replace the file only when they succeed; otherwise it stays as it was.
bool EncryptData(CString path, CString password, bool attachEscrow);
int DecryptData(CString path, CString password, bool escrowAttached);
// The same, the decrypted bytes left in plain (empty unless DECRYPT_OK) and
// the file as it was.
int DecryptDataInMemory(CString path, CString password, bool escrowAttached, std::string& plain);
// Whether the file decrypts with the password and its marker proves it,
// told to nobody: a file of the online copy is checked before it is used.
bool OpensWithPassword(CString path, CString password, bool escrowAttached);
// Appends the 128-byte escrow block.
bool AttachPassword(CString path, CString password);
// Removes the last 128 bytes.
bool DetachPassword(CString path);
// Checks and removes the success marker.
int ValidateDecryption(CString path);
// The encrypted text is base64, so it holds no zero bytes.
bool EncryptString(CString& text, CString password);
// 1 done or failed with a message, 2 wrong password.
int DecryptString(CString& text, CString password);

// PBKDF2 with HMAC-SHA256 (the files' key derivation): keySize bytes of key
// from the passphrase and salt. False when the cryptographic library cannot
// be loaded. shaExtensions false takes the path of processors without SHA
// instructions even where they are there (for the tests).
bool Pbkdf2Sha256(const char* passphrase, size_t length, const unsigned char* salt, size_t saltSize,
                  uint32_t iterations, unsigned char* key, size_t keySize, bool shaExtensions = true);
