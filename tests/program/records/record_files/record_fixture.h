// A data set in a fresh folder, with the record key loaded, and helpers that
// build record images byte by byte from the layouts.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "library/foundation/builtin_settings.h"
#include "library/foundation/data_file.h"
#include "library/foundation/globals.h"
#include "platform/afx.h"
#include "platform/msgbox.h"
#include "tests/support/test_support.h"

// A record image of n bytes, written field by field at the layout's offsets.
class RecordImage {
 public:
  explicit RecordImage(size_t n) : bytes_(n, '\0') {}
  RecordImage& Int(size_t offset, int32_t value) {
    for (int i = 0; i < 4; ++i)
      bytes_.at(offset + i) = static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF);
    return *this;
  }
  RecordImage& Short(size_t offset, int16_t value) {
    bytes_.at(offset) = static_cast<char>(value & 0xFF);
    bytes_.at(offset + 1) = static_cast<char>((value >> 8) & 0xFF);
    return *this;
  }
  RecordImage& Text(size_t offset, const char* text) {
    for (size_t i = 0; text[i]; ++i)
      bytes_.at(offset + i) = text[i];
    return *this;
  }
  int32_t IntAt(size_t offset) const {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
      v = (v << 8) | static_cast<unsigned char>(bytes_.at(offset + i));
    return static_cast<int32_t>(v);
  }
  // The record as the personal files hold it: each non-zero byte plus the key
  // byte at (start + index) mod the key length, once more when that gives 0.
  RecordImage Scrambled(int start) const {
    RecordImage out = *this;
    const size_t k = std::strlen(EncodeString);
    for (size_t i = 0; i < bytes_.size(); ++i) {
      unsigned char b = static_cast<unsigned char>(bytes_[i]);
      if (b == 0)
        continue;
      const unsigned char key = static_cast<unsigned char>(EncodeString[(start + i) % k]);
      b = static_cast<unsigned char>(b + key);
      if (b == 0)
        b = static_cast<unsigned char>(b + key);
      out.bytes_[i] = static_cast<char>(b);
    }
    return out;
  }
  const std::string& bytes() const { return bytes_; }
  std::string& bytes() { return bytes_; }

 private:
  std::string bytes_;
};

class RecordFileTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadRecordKey());
    static int serial = 0;
    std::string name = "record-files-" + std::to_string(++serial);
    active = MakeTempFolder((name + "-active").c_str());
    archive = MakeTempFolder((name + "-archive").c_str());
    program = MakeTempFolder((name + "-program").c_str());
    const char* extensions[4] = {".exe", ".qv4", ".qv4a", ".qv4t"};
    for (int i = 0; i < 4; ++i)
      std::strcpy(FileExt[i], extensions[i]);
    std::strcpy(FileDir[0], program);
    std::strcpy(FileDir[1], active);
    std::strcpy(FileDir[2], archive);
    FileSet = 1;
    DataFilesDamaged = false;
    RepairDataFiles = false;
  }
  void TearDown() override {
    FileSet = 1;
    DataFilesDamaged = false;
  }

  CString Path(const char* folder, const char* file) { return JoinPath(folder, file); }

  // Record n of a plain file in the active folder; the records before it are
  // zeros.
  void WritePlain(const char* name, const RecordImage& image, int n) {
    const std::string before(image.bytes().size() * static_cast<size_t>(n), '\0');
    ASSERT_TRUE(WriteBytes(Path(active, name), before + image.bytes()));
  }
  // The same for a scrambled file (an empty record stays zeros when
  // scrambled).
  void WriteScrambled(const char* name, const RecordImage& image, int n) { WritePlain(name, image.Scrambled(n), n); }

  // A fatal failure: the error box, then "exit?" answered No and the note.
  static void ExpectFatalError() {
    QueueMessageBoxAnswer(IDOK);
    QueueMessageBoxAnswer(IDNO);
    QueueMessageBoxAnswer(IDOK);
  }

  CString active, archive, program;
};

template <class Record>
std::string BytesOf(const Record& record, size_t size) {
  return std::string(reinterpret_cast<const char*>(&record), size);
}
