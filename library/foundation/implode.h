// The "implode"/"explode" stream format of the PKWARE Data Compression
// Library, and the PKZIP CRC-32. Streams written here are read by any other
// implementation of the format, and the other way round.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Literal coding: bytes as they are, or Huffman-coded for text.
constexpr unsigned CMP_BINARY = 0;
constexpr unsigned CMP_ASCII = 1;

// Results.
constexpr unsigned CMP_NO_ERROR = 0;
constexpr unsigned CMP_INVALID_DICTSIZE = 1;
constexpr unsigned CMP_INVALID_MODE = 2;
constexpr unsigned CMP_BAD_DATA = 3;  // not a stream, damaged or cut short
constexpr unsigned CMP_ABORT = 4;     // the write callback refused the bytes

// Dictionary sizes the format knows.
constexpr unsigned CMP_DICT_1024 = 1024;
constexpr unsigned CMP_DICT_2048 = 2048;
constexpr unsigned CMP_DICT_4096 = 4096;

// Fills buffer with up to *size bytes and returns how many; 0 at the end.
using ImplodeReader = unsigned (*)(char* buffer, unsigned* size, void* param);
// Takes *size bytes; false stops the work with CMP_ABORT.
using ImplodeWriter = bool (*)(char* buffer, unsigned* size, void* param);

// Compresses everything the reader gives into one stream with its end code.
unsigned Implode(ImplodeReader read, ImplodeWriter write, void* param, unsigned type,
                 unsigned dictionarySize);
// Expands one stream up to its end code. Type and dictionary size come from
// the stream itself.
unsigned Explode(ImplodeReader read, ImplodeWriter write, void* param);

// The same on whole buffers.
unsigned ImplodeBytes(const std::string& plain, std::string& packed, unsigned type,
                      unsigned dictionarySize);
unsigned ExplodeBytes(const std::string& packed, std::string& plain);

// Running PKZIP CRC-32 (reflected 0xEDB88320): start at 0xFFFFFFFF and
// complement the result at the end.
uint32_t UpdateCrc32(uint32_t crc, const void* data, size_t size);
