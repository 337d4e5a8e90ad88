#include "library/foundation/dataset_encryption.h"

// The key derivation runs SHA-256's block function itself (see Pbkdf2Sha256).
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/sha.h>
#include <openssl/x509.h>
#include <unistd.h>
#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "library/foundation/builtin_settings.h"
#include "library/foundation/data_file.h"
#include "library/foundation/file_utils.h"
#include "platform/lazy_library.h"
#include "library/foundation/messages.h"
#include "library/foundation/private_files.h"
#include "platform/files.h"
#include "platform/whole_file.h"

namespace {

// libcrypto, loaded when a backup is first encrypted or decrypted.
#define QV_CRYPTO_FUNCTIONS(X)                                                                                     \
  X(PKCS5_PBKDF2_HMAC) X(EVP_sha256) X(EVP_EncryptUpdate) X(EVP_DecryptUpdate) X(RAND_bytes) X(EVP_CIPHER_CTX_new)  \
  X(EVP_CIPHER_CTX_free) X(OPENSSL_cleanse) X(EVP_EncryptInit_ex) X(EVP_aes_256_gcm) X(EVP_EncryptFinal_ex)          \
  X(EVP_CIPHER_CTX_ctrl) X(EVP_DecryptInit_ex) X(EVP_DecryptFinal_ex) X(EVP_EncodeBlock) X(EVP_DecodeBlock)          \
  X(d2i_PUBKEY) X(EVP_PKEY_free) X(EVP_PKEY_get_base_id) X(EVP_PKEY_get_bits) X(EVP_PKEY_CTX_new)                   \
  X(EVP_PKEY_CTX_free) X(EVP_PKEY_encrypt_init) X(EVP_PKEY_CTX_set_rsa_padding) X(EVP_PKEY_CTX_set_rsa_oaep_md)      \
  X(EVP_PKEY_CTX_set_rsa_mgf1_md) X(EVP_PKEY_encrypt)
// SHA-256's own functions, for the key derivation; deprecated, so a library
// without them derives through PKCS5_PBKDF2_HMAC.
#define QV_SHA256_FUNCTIONS(X) X(SHA256_Init) X(SHA256_Update) X(SHA256_Final) X(SHA256_Transform)

struct CryptoApi {
  QV_CRYPTO_FUNCTIONS(QV_LAZY_MEMBER)
  QV_SHA256_FUNCTIONS(QV_LAZY_MEMBER)
  bool sha256 = false;  // all four found
};

const CryptoApi* Crypto() {
  return LoadLazyApi<CryptoApi>(QV_LIBCRYPTO, [](CLazyLibrary& library, CryptoApi& api) {
    api.sha256 = true QV_SHA256_FUNCTIONS(QV_LAZY_RESOLVE);
    return true QV_CRYPTO_FUNCTIONS(QV_LAZY_RESOLVE);
  });
}

const char kEncrypting[] = "Encrypting Data";
const char kDecrypting[] = "Decrypting Data";
const char kValidating[] = "Validating Decryption";
const char kDetaching[] = "Detaching Encryption Password";
const char kAttaching[] = "Attaching Encryption Password";

// Written before encryption and looked for after it: a wrong password cannot
// reproduce it.
const char kMarkerText[] = "ZEL backup decrypted";
const char kEscrowError[] = "Error attaching password";
constexpr int kPassphraseLength = 20;
constexpr int kEscrowKeyBits = 1024;
constexpr size_t kStringBuffer = 2000;

// Key derivation and cipher of the encrypted body.
constexpr unsigned char kMagic[4] = {'Z', 'E', 'L', 1};
#ifdef QUORVANE_FUZZ_BUILD
constexpr uint32_t kIterations = 4;  // a fuzzer's time goes to the parsing, not the key
#else
constexpr uint32_t kIterations = 600000;  // also the most a file may ask for, so it cannot stall us
#endif
constexpr size_t kSaltSize = 16, kNonceSize = 12, kTagSize = 16, kKeySize = 32;
constexpr size_t kHeaderSize = sizeof kMagic + 4 + kSaltSize + kNonceSize;
constexpr size_t kPiece = 1 << 20;  // the cipher takes int lengths

enum class Crypt { ok, noMemory, failed };

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

bool HavePassphrase() { return BuiltinSetting("EncryptionPassphrase").GetLength() == kPassphraseLength; }

// The keys derived while a CKeepDerivedKeys is alive, and the salt the files
// sealed meanwhile share.
struct KEPT_KEY {
  std::string passphrase;
  std::array<unsigned char, kSaltSize> salt{};
  uint32_t iterations = 0;
  std::array<unsigned char, kKeySize> key{};
};
// A key being derived on a thread of its own while other work goes on.
struct PENDING_KEY {
  std::thread worker;
  pid_t owner = 0;  // a forked child has no worker to wait for
  KEPT_KEY key;
  bool derived = false;  // set by the worker
};

// True when the worker runs in this process; a child forked meanwhile lets
// its copy go.
bool OwnWorker(PENDING_KEY& pending) {
  if (!pending.worker.joinable()) return false;
  if (pending.owner == ::getpid()) return true;
  pending.worker.detach();
  return false;
}
struct KEPT_KEYS {
  int depth = 0;
  std::vector<KEPT_KEY> keys;
  bool haveSalt = false;
  std::array<unsigned char, kSaltSize> salt{};
  PENDING_KEY pending;
};

KEPT_KEYS& Kept() {
  static KEPT_KEYS kept;
  return kept;
}

bool DeriveKey(const CString& passphrase, const unsigned char* salt, uint32_t iterations, unsigned char* key) {
  const CryptoApi* api = Crypto();
  if (!api) return false;
  KEPT_KEYS& kept = Kept();
  for (const KEPT_KEY& k : kept.keys)
    if (k.iterations == iterations && k.passphrase == passphrase.str() &&
        std::memcmp(k.salt.data(), salt, kSaltSize) == 0) {
      std::memcpy(key, k.key.data(), kKeySize);
      return true;
    }
  // The key derived ahead, when it is the one asked for.
  if (OwnWorker(kept.pending)) {
    const KEPT_KEY& k = kept.pending.key;
    if (k.iterations == iterations && k.passphrase == passphrase.str() &&
        std::memcmp(k.salt.data(), salt, kSaltSize) == 0) {
      kept.pending.worker.join();
      if (kept.pending.derived) {
        kept.keys.push_back(kept.pending.key);
        std::memcpy(key, kept.pending.key.key.data(), kKeySize);
      }
      api->OPENSSL_cleanse(kept.pending.key.key.data(), kKeySize);
      if (kept.pending.derived) return true;
    }
  }
  if (!Pbkdf2Sha256(passphrase.GetString(), static_cast<size_t>(passphrase.GetLength()), salt, kSaltSize, iterations,
                    key, kKeySize))
    return false;
  if (kept.depth > 0) {
    KEPT_KEY& k = kept.keys.emplace_back();
    k.passphrase = passphrase.str();
    std::memcpy(k.salt.data(), salt, kSaltSize);
    k.iterations = iterations;
    std::memcpy(k.key.data(), key, kKeySize);
  }
  return true;
}

// Starts deriving the key for salt on a thread, unless one is under way.
void DeriveAhead(const CString& passphrase, const unsigned char* salt, uint32_t iterations) {
  KEPT_KEYS& kept = Kept();
  if (kept.depth == 0 || OwnWorker(kept.pending)) return;
  for (const KEPT_KEY& k : kept.keys)
    if (k.iterations == iterations && k.passphrase == passphrase.str() &&
        std::memcmp(k.salt.data(), salt, kSaltSize) == 0)
      return;
  PENDING_KEY& pending = kept.pending;
  pending.key.passphrase = passphrase.str();
  std::memcpy(pending.key.salt.data(), salt, kSaltSize);
  pending.key.iterations = iterations;
  pending.derived = false;
  pending.owner = ::getpid();
  try {
    pending.worker = std::thread([&pending] {
      const KEPT_KEY& k = pending.key;
      pending.derived = Pbkdf2Sha256(k.passphrase.data(), k.passphrase.size(), k.salt.data(), kSaltSize,
                                     k.iterations, pending.key.key.data(), kKeySize);
    });
  } catch (const std::system_error&) {
    // No thread: the key is derived when it is needed.
  }
}

// A fresh salt for each file, but one for all the files sealed while keys
// are kept, so that they share one derivation.
bool ChooseSalt(unsigned char* salt) {
  const CryptoApi* api = Crypto();
  KEPT_KEYS& kept = Kept();
  if (kept.depth == 0) return api->RAND_bytes(salt, kSaltSize) == 1;
  if (!kept.haveSalt && api->RAND_bytes(kept.salt.data(), kSaltSize) != 1) return false;
  kept.haveSalt = true;
  std::memcpy(salt, kept.salt.data(), kSaltSize);
  return true;
}

// Runs the cipher over data in pieces, appending to out.
bool Update(EVP_CIPHER_CTX* ctx, bool encrypt, const unsigned char* data, size_t size, std::string& out) {
  const CryptoApi* api = Crypto();
  for (size_t at = 0; at < size; at += kPiece) {
    const int n = static_cast<int>(std::min(kPiece, size - at));
    const size_t start = out.size();
    out.resize(start + static_cast<size_t>(n) + 16);
    auto* to = reinterpret_cast<unsigned char*>(out.data() + start);
    int written = 0;
    const int ok = encrypt ? api->EVP_EncryptUpdate(ctx, to, &written, data + at, n)
                           : api->EVP_DecryptUpdate(ctx, to, &written, data + at, n);
    out.resize(start + static_cast<size_t>(written));
    if (ok != 1) return false;
  }
  return true;
}

// Seals what read gives piece by piece (an empty piece ends it), handing
// write the header, each sealed piece and the tag, so a file of any size is
// sealed in a fixed amount of memory.
using Source = std::function<bool(std::string& piece)>;
using Sink = std::function<bool(const std::string& bytes)>;
Crypt Seal(const CString& passphrase, const Source& read, const Sink& write) {
  const CryptoApi* api = Crypto();
  if (!api) return Crypt::failed;
  unsigned char header[kHeaderSize];
  std::memcpy(header, kMagic, sizeof kMagic);
  for (int i = 0; i < 4; ++i) header[4 + i] = static_cast<unsigned char>(kIterations >> (8 * i));
  unsigned char* salt = header + 8;
  unsigned char* nonce = salt + kSaltSize;
  unsigned char key[kKeySize];
  if (!ChooseSalt(salt) || api->RAND_bytes(nonce, kNonceSize) != 1 || !DeriveKey(passphrase, salt, kIterations, key))
    return Crypt::failed;
  CipherContext ctx(api->EVP_CIPHER_CTX_new(), api->EVP_CIPHER_CTX_free);
  if (!ctx) {
    api->OPENSSL_cleanse(key, sizeof key);
    return Crypt::noMemory;
  }
  int unused = 0;
  bool ok = api->EVP_EncryptInit_ex(ctx.get(), api->EVP_aes_256_gcm(), nullptr, key, nonce) == 1 &&
            api->EVP_EncryptUpdate(ctx.get(), nullptr, &unused, header, kHeaderSize) == 1 &&
            write(std::string(reinterpret_cast<char*>(header), kHeaderSize));
  api->OPENSSL_cleanse(key, sizeof key);
  std::string piece, sealed;
  while (ok) {
    piece.clear();
    sealed.clear();
    if (!read(piece)) return Crypt::failed;
    if (piece.empty()) break;
    ok = Update(ctx.get(), true, reinterpret_cast<const unsigned char*>(piece.data()), piece.size(), sealed) &&
         write(sealed);
  }
  unsigned char tag[kTagSize];
  ok = ok && api->EVP_EncryptFinal_ex(ctx.get(), tag, &unused) == 1 &&
       api->EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1 &&
       write(std::string(reinterpret_cast<char*>(tag), kTagSize));
  return ok ? Crypt::ok : Crypt::failed;
}

// The same for text in memory.
Crypt Seal(const CString& passphrase, const std::string& plain, std::string& sealed) {
  bool given = false;
  return Seal(
      passphrase,
      [&](std::string& piece) {
        if (!given) piece = plain;
        given = true;
        return true;
      },
      [&](const std::string& bytes) {
        sealed += bytes;
        return true;
      });
}

// Fails for another passphrase and for any change to the bytes. Decrypts
// in place, so that no second buffer of the file's size has to be made:
// data becomes the plain bytes, or is emptied on failure.
Crypt Unseal(const CString& passphrase, std::string& data) {
  const CryptoApi* api = Crypto();
  if (!api) return Crypt::failed;
  auto* bytes = reinterpret_cast<unsigned char*>(data.data());
  if (data.size() < kHeaderSize + kTagSize || std::memcmp(bytes, kMagic, sizeof kMagic) != 0) return Crypt::failed;
  uint32_t iterations = 0;
  for (int i = 0; i < 4; ++i) iterations |= static_cast<uint32_t>(bytes[4 + i]) << (8 * i);
  if (iterations == 0 || iterations > kIterations) return Crypt::failed;
  const unsigned char* salt = bytes + 8;
  const unsigned char* nonce = salt + kSaltSize;
  unsigned char key[kKeySize];
  if (!DeriveKey(passphrase, salt, iterations, key)) return Crypt::failed;
  CipherContext ctx(api->EVP_CIPHER_CTX_new(), api->EVP_CIPHER_CTX_free);
  if (!ctx) {
    api->OPENSSL_cleanse(key, sizeof key);
    return Crypt::noMemory;
  }
  const size_t body = data.size() - kHeaderSize - kTagSize;
  unsigned char tag[kTagSize];
  std::memcpy(tag, bytes + kHeaderSize + body, kTagSize);
  int unused = 0;
  bool ok = api->EVP_DecryptInit_ex(ctx.get(), api->EVP_aes_256_gcm(), nullptr, key, nonce) == 1 &&
            api->EVP_DecryptUpdate(ctx.get(), nullptr, &unused, bytes, kHeaderSize) == 1;
  unsigned char* text = bytes + kHeaderSize;
  for (size_t at = 0; ok && at < body; at += kPiece) {
    const int n = static_cast<int>(std::min(kPiece, body - at));
    int written = 0;
    ok = api->EVP_DecryptUpdate(ctx.get(), text + at, &written, text + at, n) == 1 && written == n;
  }
  ok = ok && api->EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1 &&
       api->EVP_DecryptFinal_ex(ctx.get(), tag, &unused) == 1;
  api->OPENSSL_cleanse(key, sizeof key);
  if (!ok) {
    // Never let bytes the tag did not vouch for out.
    api->OPENSSL_cleanse(data.data(), data.size());
    data.clear();
    return Crypt::failed;
  }
  data.erase(0, kHeaderSize);
  data.resize(body);
  return Crypt::ok;
}

bool Append(const CString& path, const void* data, size_t size) {
  CFile file;
  if (!file.Open(path, CFile::modeReadWrite | CFile::typeBinary)) return false;
  file.SeekToEnd();
  return file.Write(data, static_cast<UINT>(size)) && file.Flush();
}

// Cuts the last bytes off a file; false when it cannot be opened or cut.
bool CutEnd(const CString& path, int64_t bytes) {
  CFile file;
  return file.Open(path, CFile::modeReadWrite | CFile::typeBinary) &&
         file.SetLength(std::max<int64_t>(0, file.GetLength() - bytes));
}

std::string Base64(const std::string& bytes) {
  const CryptoApi* api = Crypto();
  if (!api) return std::string();
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int n = api->EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  text.resize(static_cast<size_t>(n));
  return text;
}

bool FromBase64(const std::string& text, std::string& bytes) {
  const CryptoApi* api = Crypto();
  if (!api) return false;
  if (text.size() % 4 != 0) return false;
  bytes.assign(3 * text.size() / 4 + 1, '\0');
  const int n = api->EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) return false;
  const size_t padding = static_cast<size_t>(std::count(text.end() - std::min<size_t>(2, text.size()), text.end(), '='));
  bytes.resize(static_cast<size_t>(n) - padding);
  return true;
}

// The password encrypted with the built-in escrow key: exactly 128 bytes.
bool EncryptEscrow(const CString& password, unsigned char* block) {
  const CryptoApi* api = Crypto();
  if (!api) return false;
  std::string der;
  if (!FromBase64(BuiltinSetting("EscrowPublicKey").str(), der)) return false;
  const auto* p = reinterpret_cast<const unsigned char*>(der.data());
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(api->d2i_PUBKEY(nullptr, &p, static_cast<long>(der.size())),
                                                          api->EVP_PKEY_free);
  if (!key || api->EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA || api->EVP_PKEY_get_bits(key.get()) != kEscrowKeyBits)
    return false;
  std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(api->EVP_PKEY_CTX_new(key.get(), nullptr),
                                                                  api->EVP_PKEY_CTX_free);
  size_t size = ESCROW_BLOCK_SIZE;
  return ctx && api->EVP_PKEY_encrypt_init(ctx.get()) == 1 &&
         api->EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_OAEP_PADDING) == 1 &&
         api->EVP_PKEY_CTX_set_rsa_oaep_md(ctx.get(), api->EVP_sha256()) == 1 &&
         api->EVP_PKEY_CTX_set_rsa_mgf1_md(ctx.get(), api->EVP_sha256()) == 1 &&
         api->EVP_PKEY_encrypt(ctx.get(), block, &size, reinterpret_cast<const unsigned char*>(password.GetString()),
                          static_cast<size_t>(password.GetLength())) == 1 &&
         size == ESCROW_BLOCK_SIZE;
}

// The block attached after the ciphertext: zeros without a password, the
// error text when the escrow key cannot be used.
void EscrowBlock(const CString& password, unsigned char* block) {
  std::memset(block, 0, ESCROW_BLOCK_SIZE);
  if (!password.IsEmpty() && !EncryptEscrow(password, block)) {
    std::memset(block, 0, ESCROW_BLOCK_SIZE);
    std::memcpy(block, kEscrowError, sizeof kEscrowError);
  }
}

std::string Marker() {
  std::string marker(SUCCESS_MARKER_SIZE, '\0');
  std::memcpy(marker.data(), kMarkerText, sizeof kMarkerText);
  return marker;
}

bool EndsWithMarker(const std::string& data) {
  return data.size() >= SUCCESS_MARKER_SIZE &&
         std::memcmp(data.data() + data.size() - SUCCESS_MARKER_SIZE, kMarkerText, sizeof kMarkerText) == 0;
}

}  // namespace

CKeepDerivedKeys::CKeepDerivedKeys() { ++Kept().depth; }

CKeepDerivedKeys::~CKeepDerivedKeys() {
  KEPT_KEYS& kept = Kept();
  if (--kept.depth > 0) return;
  if (OwnWorker(kept.pending)) kept.pending.worker.join();
  if (!kept.keys.empty() || !kept.pending.key.passphrase.empty())
    if (const CryptoApi* api = Crypto()) {
      const auto wipe = [api](KEPT_KEY& k) {
        api->OPENSSL_cleanse(k.key.data(), k.key.size());
        api->OPENSSL_cleanse(k.passphrase.data(), k.passphrase.size());
      };
      for (KEPT_KEY& k : kept.keys) wipe(k);
      wipe(kept.pending.key);
    }
  kept = KEPT_KEYS();
}

void CKeepDerivedKeys::DeriveSealingKeyAhead(const CString& password) {
  unsigned char salt[kSaltSize];
  if (Kept().depth > 0 && HavePassphrase() && Crypto() && ChooseSalt(salt))
    DeriveAhead(GenerateFullPassword(password), salt, kIterations);
}

void CKeepDerivedKeys::DeriveOpeningKeyAhead(const CString& path, const CString& password) {
  unsigned char header[kHeaderSize];
  std::unique_ptr<FILE, decltype(&std::fclose)> in(OpenPlainFileStream(path), std::fclose);
  if (Kept().depth == 0 || !HavePassphrase() || !Crypto() || !in ||
      std::fread(header, 1, sizeof header, in.get()) != sizeof header || std::memcmp(header, kMagic, sizeof kMagic) != 0)
    return;
  uint32_t iterations = 0;
  for (int i = 0; i < 4; ++i) iterations |= static_cast<uint32_t>(header[4 + i]) << (8 * i);
  if (iterations > 0 && iterations <= kIterations) DeriveAhead(GenerateFullPassword(password), header + 8, iterations);
}

CString GenerateFullPassword(CString password) {
  std::string full = BuiltinSetting("EncryptionPassphrase").str();
  const int length = password.GetLength();
  if (length > 0)
    for (size_t i = 0; i < full.size(); ++i)
      full[i] = static_cast<char>(static_cast<unsigned char>(full[i]) +
                                  static_cast<unsigned char>(password[static_cast<int>(i % static_cast<size_t>(length))]));
  return CString(full.c_str());
}

bool SetSuccessMessage(CString path) {
  const std::string marker = Marker();
  return Append(path, marker.data(), marker.size());
}

// The file is read, marked and sealed block by block into its replacement,
// which gets the escrow block and then takes the file's place in one step:
// a failure at any point leaves the plain file as it was.
bool EncryptData(CString path, CString password, bool attachEscrow) {
  if (!HavePassphrase()) {
    Message("Unable to generate encryption key.", kEncrypting);
    return false;
  }
  std::unique_ptr<FILE, decltype(&std::fclose)> in(OpenPlainFileStream(path), std::fclose);
  if (!in) {
    Message("Unable to read file for encryption.", kEncrypting);
    return false;
  }
  ReplacementFile out;
  bool readFailed = false, writeFailed = !out.Open(path), marked = false;
  const auto read = [&](std::string& piece) {
    piece.resize(kPiece);
    piece.resize(std::fread(piece.data(), 1, kPiece, in.get()));
    if (piece.empty() && !marked) {
      piece = Marker();
      marked = true;
    }
    readFailed = std::ferror(in.get()) != 0;
    return !readFailed;
  };
  const auto write = [&](const std::string& bytes) {
    writeFailed = writeFailed || !out.Write(bytes.data(), bytes.size());
    return !writeFailed;
  };
  const Crypt sealed = writeFailed ? Crypt::failed : Seal(GenerateFullPassword(password), read, write);
  if (readFailed) {
    Message("Unable to read file for encryption.", kEncrypting);
    return false;
  }
  if (sealed == Crypt::noMemory) {
    Message("Unable to allocate memory for encryption.", kEncrypting);
    return false;
  }
  if (sealed == Crypt::failed && !writeFailed) {
    Message("Unable to encrypt file.", kEncrypting);
    return false;
  }
  unsigned char block[ESCROW_BLOCK_SIZE];
  if (attachEscrow) EscrowBlock(password, block);
  if (writeFailed || (attachEscrow && !out.Write(block, sizeof block)) || !out.Commit()) {
    // The file, the disk that could not hold it and why, as the backup's
    // other failures are told.
    const int error = out.Error();
    out.Discard();
    const CString folder = PathFolder(path);
    CString text;
    text.Format("Unable to write encrypted file:\n\n%s", path.GetString());
    const int64_t free = FreeDiskSpace(folder);
    if (free >= 0)
      text.AppendFormat("\n\nThe disk that holds\n%s\nhas %lld KB free.", folder.GetString(),
                        static_cast<long long>(free / 1024));
    if (!FileFailureWords(error).IsEmpty()) text += "\n\n" + FileFailureWords(error);
    Message(text, kEncrypting);
    return false;
  }
  return true;
}

namespace {

enum class Opening { ok, noKey, unreadable, tooLarge, noMemory, failed, unmarked };

// The file decrypted into plain and its marker checked, nothing told.
Opening OpenSealedFile(const CString& path, const CString& password, bool escrowAttached, std::string& plain) {
  plain.clear();
  if (!HavePassphrase()) return Opening::noKey;
  // Only what fits in memory is read: a larger file is no backup the
  // program can have written on this computer.
  if (!ReadWholeFile(path, plain, SIZE_MAX)) {
    const bool tooLarge = errno == EFBIG;
    plain.clear();
    return tooLarge ? Opening::tooLarge : Opening::unreadable;
  }
  if (escrowAttached) plain.resize(plain.size() - std::min<size_t>(plain.size(), ESCROW_BLOCK_SIZE));
  const Crypt result = Unseal(GenerateFullPassword(password), plain);
  if (result != Crypt::ok) plain.clear();
  if (result == Crypt::noMemory) return Opening::noMemory;
  if (result == Crypt::failed) return Opening::failed;
  if (!EndsWithMarker(plain)) {
    plain.clear();
    return Opening::unmarked;
  }
  plain.resize(plain.size() - SUCCESS_MARKER_SIZE);
  return Opening::ok;
}

}  // namespace

int DecryptDataInMemory(CString path, CString password, bool escrowAttached, std::string& plain) {
  if (escrowAttached && !FileExists(path))
    FormatMessageA("Unable to locate encrypted file:\n\n%s", kDetaching, GetFileName(path));
  switch (OpenSealedFile(path, password, escrowAttached, plain)) {
    case Opening::ok: return DECRYPT_OK;
    case Opening::noKey: Message("Unable to generate encryption key.", kDecrypting); return DECRYPT_FAILED;
    case Opening::tooLarge:
      FormatMessageA("Unable to read file for decryption:\n\n%s\n\nThe file is larger than this computer's memory.",
                     kDecrypting, path);
      return DECRYPT_FAILED;
    case Opening::unreadable:
      FormatMessageA("Unable to read file for decryption:\n\n%s", kDecrypting, GetFileName(path));
      return DECRYPT_FAILED;
    case Opening::noMemory: Message("Unable to allocate memory for decryption.", kDecrypting); return DECRYPT_FAILED;
    case Opening::failed:
      FormatMessageA("Unable to decrypt file:\n\n%s", kDecrypting, GetFileName(path));
      return DECRYPT_WRONG_PASSWORD;
    case Opening::unmarked:
      FormatMessageA("Unable to decrypt database:\n\n%s", kValidating, GetFileName(path));
      return DECRYPT_WRONG_PASSWORD;
  }
  return DECRYPT_FAILED;
}

bool OpensWithPassword(CString path, CString password, bool escrowAttached) {
  std::string plain;
  return OpenSealedFile(path, password, escrowAttached, plain) == Opening::ok;
}

// Works on the file's bytes in memory and replaces the file only with a
// validated decryption: a wrong password or a failed write leaves the
// encrypted file, escrow block and all, for another try.
int DecryptData(CString path, CString password, bool escrowAttached) {
  std::string plain;
  const int result = DecryptDataInMemory(path, password, escrowAttached, plain);
  if (result != DECRYPT_OK) return result;
  if (!WriteFileAtomically(path, plain.data(), plain.size())) {
    FormatMessageA("Unable to write decrypted file:\n\n%s", kDecrypting, GetFileName(path));
    return DECRYPT_FAILED;
  }
  return DECRYPT_OK;
}

bool AttachPassword(CString path, CString password) {
  unsigned char block[ESCROW_BLOCK_SIZE];
  EscrowBlock(password, block);
  if (Append(path, block, sizeof block)) return true;
  Message("Unable to attach password to database.", kAttaching);
  return false;
}

bool DetachPassword(CString path) {
  if (!FileExists(path)) {
    FormatMessageA("Unable to locate encrypted file:\n\n%s", kDetaching, GetFileName(path));
    return false;
  }
  if (CutEnd(path, ESCROW_BLOCK_SIZE)) return true;
  Message("Unable to detach password.", kDetaching);
  return false;
}

int ValidateDecryption(CString path) {
  if (!FileExists(path)) {
    FormatMessageA("Unable to locate decrypted file:\n\n%s", kValidating, GetFileName(path));
    return DECRYPT_FAILED;
  }
  // Only the marker at the end is looked at.
  std::string data;
  std::unique_ptr<FILE, decltype(&std::fclose)> in(OpenPlainFileStream(path), std::fclose);
  const bool read = in && std::fseek(in.get(), 0, SEEK_END) == 0;
  const long size = read ? std::ftell(in.get()) : -1;
  if (size >= 0) {
    data.resize(static_cast<size_t>(std::min<long>(size, SUCCESS_MARKER_SIZE)));
    if (std::fseek(in.get(), size - static_cast<long>(data.size()), SEEK_SET) != 0 ||
        std::fread(data.data(), 1, data.size(), in.get()) != data.size())
      data.clear();
  }
  if (size < 0 || (size > 0 && data.empty())) {
    FormatMessageA("Unable read decrypted file:\n\n%s", kValidating, GetFileName(path));
    return DECRYPT_FAILED;
  }
  in.reset();
  if (!EndsWithMarker(data)) {
    FormatMessageA("Unable to decrypt database:\n\n%s", kValidating, GetFileName(path));
    return DECRYPT_WRONG_PASSWORD;
  }
  if (CutEnd(path, SUCCESS_MARKER_SIZE)) return DECRYPT_OK;
  FormatMessageA("Unable to detach success message:\n\n%s", kValidating, GetFileName(path));
  return DECRYPT_FAILED;
}

bool EncryptString(CString& text, CString password) {
  const char caption[] = "Encrypting String";
  if (!HavePassphrase()) {
    Message("Unable to generate encryption key.", caption);
    return false;
  }
  std::string sealed;
  switch (Seal(GenerateFullPassword(password), text.str(), sealed)) {
    case Crypt::noMemory: Message("Unable to allocate memory for encryption.", caption); return false;
    case Crypt::failed: Message("Unable to encrypt string.", caption); return false;
    case Crypt::ok: break;
  }
  std::string encoded = Base64(sealed);
  if (encoded.size() >= kStringBuffer) {
    Message("Unable to write encrypted string.", caption);
    return false;
  }
  text = CString(std::move(encoded));
  return true;
}

int DecryptString(CString& text, CString password) {
  const char caption[] = "Decrypting String";
  if (!HavePassphrase()) {
    Message("Unable to generate encryption key.", caption);
    return 1;
  }
  std::string plain;
  Crypt result = FromBase64(text.str(), plain) ? Unseal(GenerateFullPassword(password), plain) : Crypt::failed;
  switch (result) {
    case Crypt::noMemory: Message("Unable to allocate memory for decryption.", caption); return 1;
    case Crypt::failed: Message("Unable to decrypt string.", caption); return 2;
    case Crypt::ok: break;
  }
  if (plain.size() >= kStringBuffer) {
    Message("Unable to write decrypted string.", caption);
    return 1;
  }
  text = CString(plain.c_str());
  return 1;
}

#if defined(__x86_64__)
namespace {

// SHA-256's round constants, four to a vector in the order the rounds take them.
alignas(16) constexpr uint32_t kRoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// A state (words a..h) as the SHA instructions hold it: ABEF and CDGH.
__attribute__((target("sha,sse4.1"))) inline void ToRoundOrder(const uint32_t* h, __m128i& abef, __m128i& cdgh) {
  const __m128i dcba = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(h)), 0xB1);
  const __m128i efgh = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(h + 4)), 0x1B);
  abef = _mm_alignr_epi8(dcba, efgh, 8);
  cdgh = _mm_blend_epi16(efgh, dcba, 0xF0);
}

// And back: words a..d and e..h, which are also the first two message
// vectors of a block that starts with this digest.
__attribute__((target("sha,sse4.1"))) inline void ToWordOrder(__m128i abef, __m128i cdgh, __m128i& abcd,
                                                               __m128i& efgh) {
  const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
  const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
  abcd = _mm_blend_epi16(feba, dchg, 0xF0);
  efgh = _mm_alignr_epi8(dchg, feba, 8);
}

// One block whose message words are w0..w3 (word i in lane i) on the state
// abef/cdgh.
__attribute__((target("sha,sse4.1"))) inline void Sha256Block(__m128i& abef, __m128i& cdgh, __m128i w0, __m128i w1,
                                                               __m128i w2, __m128i w3) {
  const __m128i abefBefore = abef, cdghBefore = cdgh;
  __m128i w[4] = {w0, w1, w2, w3};
#pragma clang loop unroll(full)
  for (int group = 0; group < 16; ++group) {
    __m128i& words = w[group & 3];
    if (group >= 4) {
      const __m128i& last = w[(group - 1) & 3];
      words = _mm_sha256msg2_epu32(
          _mm_add_epi32(_mm_sha256msg1_epu32(words, w[(group - 3) & 3]), _mm_alignr_epi8(last, w[(group - 2) & 3], 4)),
          last);
    }
    const __m128i sum = _mm_add_epi32(words, _mm_load_si128(reinterpret_cast<const __m128i*>(kRoundConstants) + group));
    cdgh = _mm_sha256rnds2_epu32(cdgh, abef, sum);
    abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(sum, 0x0E));
  }
  abef = _mm_add_epi32(abef, abefBefore);
  cdgh = _mm_add_epi32(cdgh, cdghBefore);
}

// The iterations after the first: u (in) is the first result and sum (in and
// out) the running exclusive or, as words. The digests stay words from one
// hash to the next, where the portable loop turns them into bytes and back.
__attribute__((target("sha,sse4.1"))) void IterateWithShaExtensions(const uint32_t* inner, const uint32_t* outer,
                                                                      const uint32_t* u, uint32_t* sum,
                                                                      uint32_t iterations) {
  __m128i innerAbef, innerCdgh, outerAbef, outerCdgh;
  ToRoundOrder(inner, innerAbef, innerCdgh);
  ToRoundOrder(outer, outerAbef, outerCdgh);
  // The padding and bit count of a digest after a whole key block (96 bytes).
  const __m128i padding = _mm_setr_epi32(static_cast<int>(0x80000000u), 0, 0, 0), length = _mm_setr_epi32(0, 0, 0, 768);
  __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u)),
          high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u + 4));
  __m128i sumLow = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sum)),
          sumHigh = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sum + 4));
  for (uint32_t n = 1; n < iterations; ++n) {
    __m128i abef = innerAbef, cdgh = innerCdgh;
    Sha256Block(abef, cdgh, low, high, padding, length);
    ToWordOrder(abef, cdgh, low, high);
    abef = outerAbef;
    cdgh = outerCdgh;
    Sha256Block(abef, cdgh, low, high, padding, length);
    ToWordOrder(abef, cdgh, low, high);
    sumLow = _mm_xor_si128(sumLow, low);
    sumHigh = _mm_xor_si128(sumHigh, high);
  }
  _mm_storeu_si128(reinterpret_cast<__m128i*>(sum), sumLow);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(sum + 4), sumHigh);
}

bool HaveShaExtensions() {
  static const bool have = [] {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_SSE4_1)) return false;
    return __get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & bit_SHA);
  }();
  return have;
}

}  // namespace
#endif

// PBKDF2 with HMAC-SHA256. Each iteration costs two runs of SHA-256's block
// function: the keyed inner and outer states are made once and the padded
// block of the previous result is fed to copies of them, where the generic
// HMAC sets both states up anew every iteration (half the time went there).
bool Pbkdf2Sha256(const char* passphrase, size_t length, const unsigned char* salt, size_t saltSize,
                  uint32_t iterations, unsigned char* key, size_t keySize, bool shaExtensions) {
  const CryptoApi* api = Crypto();
  if (!api || iterations == 0) return false;
  if (!api->sha256)
    return api->PKCS5_PBKDF2_HMAC(passphrase, static_cast<int>(length), salt, static_cast<int>(saltSize),
                                  static_cast<int>(iterations), api->EVP_sha256(), static_cast<int>(keySize), key) == 1;
  constexpr size_t kBlock = 64, kDigest = 32;
  unsigned char hmacKey[kBlock] = {}, pad[kBlock], u[kDigest], sum[kDigest], block[kBlock] = {};
  SHA256_CTX inner, outer, work;
  if (length > kBlock) {
    api->SHA256_Init(&work);
    api->SHA256_Update(&work, passphrase, length);
    api->SHA256_Final(hmacKey, &work);
  } else if (length > 0) {
    std::memcpy(hmacKey, passphrase, length);
  }
  for (size_t i = 0; i < kBlock; ++i) pad[i] = hmacKey[i] ^ 0x36;
  api->SHA256_Init(&inner);
  api->SHA256_Update(&inner, pad, kBlock);
  for (size_t i = 0; i < kBlock; ++i) pad[i] = hmacKey[i] ^ 0x5c;
  api->SHA256_Init(&outer);
  api->SHA256_Update(&outer, pad, kBlock);
  // A digest after a whole key block: the padding and the bit count of 96 bytes.
  block[kDigest] = 0x80;
  block[kBlock - 2] = ((kBlock + kDigest) * 8) >> 8;
  block[kBlock - 1] = static_cast<unsigned char>((kBlock + kDigest) * 8);
  const auto digestOf = [&](const SHA256_CTX& state) {
    for (size_t i = 0; i < kDigest / 4; ++i)
      for (size_t b = 0; b < 4; ++b) block[4 * i + b] = static_cast<unsigned char>(state.h[i] >> (24 - 8 * b));
  };
  for (uint32_t index = 1; keySize > 0; ++index) {
    const unsigned char count[4] = {static_cast<unsigned char>(index >> 24), static_cast<unsigned char>(index >> 16),
                                    static_cast<unsigned char>(index >> 8), static_cast<unsigned char>(index)};
    work = inner;
    api->SHA256_Update(&work, salt, saltSize);
    api->SHA256_Update(&work, count, sizeof count);
    api->SHA256_Final(u, &work);
    work = outer;
    api->SHA256_Update(&work, u, kDigest);
    api->SHA256_Final(u, &work);
    std::memcpy(sum, u, kDigest);
    std::memcpy(block, u, kDigest);
    uint32_t portable = iterations;  // the iterations left to the loop below
#if defined(__x86_64__)
    if (shaExtensions && HaveShaExtensions()) {
      uint32_t first[8], total[8];
      for (size_t i = 0; i < 8; ++i)
        first[i] = total[i] = static_cast<uint32_t>(u[4 * i]) << 24 | static_cast<uint32_t>(u[4 * i + 1]) << 16 |
                              static_cast<uint32_t>(u[4 * i + 2]) << 8 | u[4 * i + 3];
      IterateWithShaExtensions(inner.h, outer.h, first, total, iterations);
      for (size_t i = 0; i < 8; ++i)
        for (size_t b = 0; b < 4; ++b) sum[4 * i + b] = static_cast<unsigned char>(total[i] >> (24 - 8 * b));
      api->OPENSSL_cleanse(first, sizeof first);
      api->OPENSSL_cleanse(total, sizeof total);
      portable = 1;
    }
#endif
    for (uint32_t n = 1; n < portable; ++n) {
      work = inner;
      api->SHA256_Transform(&work, block);
      digestOf(work);
      work = outer;
      api->SHA256_Transform(&work, block);
      digestOf(work);
      for (size_t i = 0; i < kDigest; ++i) sum[i] ^= block[i];
    }
    const size_t part = std::min(keySize, kDigest);
    std::memcpy(key, sum, part);
    key += part;
    keySize -= part;
  }
  for (auto [bytes, size] : {std::pair<void*, size_t>{hmacKey, sizeof hmacKey}, {pad, sizeof pad}, {u, sizeof u},
                             {sum, sizeof sum}, {block, sizeof block}, {&inner, sizeof inner},
                             {&outer, sizeof outer}, {&work, sizeof work}})
    api->OPENSSL_cleanse(bytes, size);
  return true;
}
