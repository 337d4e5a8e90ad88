/*
 * Hands a linked file to the desktop after checks made in a fixed order: the path has to exist,
 * and neither its name nor its first bytes may mark a program. An outcome other than success is
 * told to the user here, so the caller needs only the result.
 */
#include "library/foundation/file_links.h"

#include <cstdio>

#include "library/foundation/messages.h"
#include "platform/afxwin.h"
#include "platform/files.h"
#include "platform/process.h"

namespace {

constexpr const char* kProgramPatterns[] = {
    "*.exe", "*.com", "*.bat", "*.cmd", "*.pif", "*.scr", "*.msi", "*.msp", "*.cpl", "*.hta", "*.vbs",
    "*.vbe", "*.js",  "*.jse", "*.wsf", "*.wsh", "*.ps1", "*.lnk", "*.url", "*.jar", "*.reg", "*.inf",
    "*.sh",  "*.bash", "*.csh", "*.ksh", "*.zsh", "*.py", "*.pl", "*.rb", "*.run", "*.bin", "*.desktop",
    "*.appimage", "*.deb", "*.rpm", "*.app", "*.command", "*.so"};

bool StartsLikeProgram(const CString& path) {
  FILE* file = OpenPlainFileStream(path);
  // A file that cannot be opened is not called a program here; its name has already been tested.
  if (!file) return false;
  unsigned char head[4] = {};
  const size_t read = std::fread(head, 1, sizeof head, file);
  std::fclose(file);
  // The count guards short files: two bytes settle "#!" and "MZ", while the ELF mark needs four.
  if (read >= 2 && head[0] == '#' && head[1] == '!') return true;
  if (read >= 2 && head[0] == 'M' && head[1] == 'Z') return true;
  return read == 4 && head[0] == 0x7F && head[1] == 'E' && head[2] == 'L' && head[3] == 'F';
}

}  // namespace

bool IsProgramFile(const CString& path) {
  // Only the last part counts, so a document inside a folder called "x.app" is not refused for it.
  const CString name = PathName(path);
  for (const char* pattern : kProgramPatterns)
    if (MatchFilePattern(pattern, name)) return true;
  return StartsLikeProgram(path);
}

FileLinkResult OpenFileLink(const CString& link) {
  const CString path = NativePath(link);
  if (!FileExists(path)) {
    FormatMessageA("The linked file %s was not found. Please check the file link and try again.", "Info",
                   link);
    return FileLinkResult::Missing;
  }
  if (IsProgramFile(path)) {
    FormatMessageA("The linked file %s is a program. Quorvane opens linked documents only.", "Info", link);
    return FileLinkResult::Refused;
  }
  CWaitCursor wait;
  if (!ShellOpen(path)) {
    Message("Unable to open specified file. Please check the file link and try again.", "Info");
    return FileLinkResult::Failed;
  }
  return FileLinkResult::Opened;
}
