/*
 * Stores fixed-size records as named files in the custom folder and serves the dialogs that list,
 * choose, save and delete them. SaveLayoutAs checks the typed name and passes it to WriteLayout,
 * which cleans it with LayoutName before building the path. ReadLayout and DeleteLayout use the
 * name as given, so they expect one that came from LayoutNames, ChosenLayout or SaveLayoutAs.
 */
#include "program/reports/layout_files.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "library/foundation/data_file.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/get_text.h"
#include "library/foundation/messages.h"
#include "platform/afxwin.h"
#include "platform/files.h"

namespace {

// The list shows a layout saved in another case too: it is opened as found.
CString LayoutPath(const CString& name, const char* extension) {
  return NamedFilePath(CustomFolder(), name + "." + extension);
}

}  // namespace

CString LayoutName(CString typed) {
  typed = NameBeforePeriod(typed);
  // CleanFileName works in place on a plain buffer, so the text is copied with its closing zero.
  std::unique_ptr<char[]> clean(new char[static_cast<size_t>(typed.GetLength()) + 1]);
  std::copy_n(typed.GetString(), typed.GetLength() + 1, clean.get());
  CleanFileName(clean.get(), false);
  return CString(clean.get());
}

std::vector<CString> LayoutNames(const char* extension) { return NamedFiles(CustomFolder(), CString(".") + extension); }

void FillLayoutCombo(CComboBox& combo, const char* first, const char* extension, const CString& select) {
  combo.ResetContent();
  combo.AddString(first);
  for (const CString& name : LayoutNames(extension)) combo.AddString(name);
  // -1 starts the search at the top; without a match the refilled combo has no selection.
  combo.SelectString(-1, select);
}

bool ReadLayout(const CString& name, const char* extension, void* record, size_t size) {
  std::FILE* file = OpenPlainFileStream(LayoutPath(name, extension));
  if (!file) return false;
  // Read aside first, so that a short file cannot leave the caller's record half overwritten.
  // Extra bytes in a longer file are ignored.
  std::unique_ptr<unsigned char[]> read(new unsigned char[size]());
  const bool whole = std::fread(read.get(), 1, size, file) == size;
  std::fclose(file);
  if (whole) std::copy_n(read.get(), size, static_cast<unsigned char*>(record));
  return whole;
}

bool WriteLayout(const CString& name, const char* extension, const void* record, size_t size) {
  const CString clean = LayoutName(name);
  // The order matters: an empty name stops before the folder is created, and the folder must exist
  // before the file is written.
  return !clean.IsEmpty() && CreateFolder(CustomFolder()) &&
         WriteFileAtomically(LayoutPath(clean, extension), record, size);
}

bool DeleteLayout(const CString& name, const char* extension) {
  return CFile::Remove(LayoutPath(name, extension)) != FALSE;
}

CString ChosenLayout(const CComboBox& combo, const char* first) {
  CString name;
  if (combo.GetCurSel() >= 0) combo.GetLBText(combo.GetCurSel(), name);
  return name == first ? CString() : name;
}

bool AskDeleteLayout(const CString& name, const char* caption, const char* kind, const char* extension) {
  if (name.IsEmpty()) {
    Message(CString("No ") + kind + " selected.", "Info");
    return false;
  }
  if (!YesNo("Delete " + name + "?", caption, true)) return false;
  if (DeleteLayout(name, extension)) return true;
  Message(CString("Unable to delete the ") + kind + " " + name + ".", "Info");
  return false;
}

CString SaveLayoutAs(const char* caption, const char* prompt, int maxLength, const CString& current,
                     const char* extension, const void* record, size_t size) {
  CString typed = current;
  if (!GetText(typed, maxLength, caption, prompt, false)) return CString();
  if (!AcceptFileName(NameBeforePeriod(typed), caption)) return CString();
  if (!WriteLayout(typed, extension, record, size)) {
    Message("Unable to create file. File name may be invalid.", "Info");
    return CString();
  }
  // Returns the cleaned name, the one the file carries: "Camp.old" comes back as "Camp".
  return LayoutName(typed);
}
