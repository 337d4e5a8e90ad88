// What every fuzz target shares: a private program folder, the record key,
// message boxes answered without a person, and the input put into a file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "library/foundation/zel_resources.h"
#include "platform/afx.h"

// Once per process: the parts of the program the target holds connected as
// its start connects them (ConnectProgramParts, ConnectConverterParts; ZEL's
// embedded files alone by default), the program folder below the temporary
// folder, the data set folders and extensions, the record key, boxes
// answered Yes/OK and no exit of the program.
void FuzzSetUp(void (*connect)() = EmbedZelResources);
// A fresh empty folder of this process for one input.
CString FuzzFolder(const char* name);
// Writes the input as the file at path.
bool WriteInput(const CString& path, const uint8_t* data, size_t size);
// The whole file; empty when it cannot be read.
std::string ReadWhole(const CString& path);
// Clears what the calls left behind: boxes, damage flags, headless problems.
void FuzzCleanUp();
