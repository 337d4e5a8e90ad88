#include "program/frame/help_files.h"

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/resources.h"
#include "platform/whole_file.h"

namespace {

constexpr std::string_view kHelpResources = "help/";

// A page is written beside its place and renamed into it, so it is never
// seen half written, but without the syncs of a data file: a page a power cut
// spoilt differs from the program's and is written again at the next start.
// The pages written are synced together only before the stamp below.
bool PutPage(const CString& path, std::string_view data) {
  ReplacementFile file;
  if (!file.Open(path) || !file.Write(data.data(), data.size())) return false;
  // The work file's name is gone after the rename; the object then only
  // closes its descriptor.
  return std::rename(file.TempPath(), file.Target()) == 0;
}

// Names the build whose pages were last placed whole in the folder: while it
// names this build, a start checks each page's size only, without reading
// the pages or the program's copies of them.
constexpr const char* kPlacedStamp = ".placed";

// The page's file name in the help folder; empty for what is not a page of its own.
std::string PageName(const EmbeddedResource* page) {
  const std::string name(std::string_view(page->name).substr(kHelpResources.size()));
  return name.find('/') == std::string::npos ? name : std::string();
}

bool PlacedByThisBuild(const CString& folder, const std::vector<const EmbeddedResource*>& pages,
                       const CString& build) {
  std::string stamp;
  if (build.IsEmpty() || !ReadWholeFile(JoinPath(folder, kPlacedStamp), stamp, static_cast<size_t>(build.GetLength())) || stamp != build.GetString())
    return false;
  for (const EmbeddedResource* page : pages) {
    const std::string name = PageName(page);
    struct stat st {};
    if (!name.empty() && (::stat(JoinPath(folder, name.c_str()), &st) != 0 || !S_ISREG(st.st_mode) ||
                          static_cast<size_t>(st.st_size) != page->data.size()))
      return false;
  }
  return true;
}

}  // namespace

bool PlaceHelpPages() {
  const CString folder = HelpFolder();
  const std::vector<const EmbeddedResource*> pages = ListResources(kHelpResources);
  if (pages.empty()) return true;
  const CString build = ProgramBuildId();
  if (PlacedByThisBuild(folder, pages, build)) return true;
  if (!FolderExists(folder) && !CreateFolder(folder)) return false;
  bool all = true;
  std::vector<CString> written;
  for (const EmbeddedResource* page : pages) {
    const std::string name = PageName(page);
    if (name.empty()) continue;
    const CString path = JoinPath(folder, name.c_str());
    if (FileHoldsExactly(path, page->data)) continue;
    const bool put = PutPage(path, page->data);
    if (put) written.push_back(path);
    all = put && all;
  }
  if (!all || build.IsEmpty()) return all;
  // The stamp may only outlive a power cut with the pages it vouches for.
  for (const CString& path : written)
    if (!SyncFile(path)) return true;
  WriteFileAtomically(JoinPath(folder, kPlacedStamp), build.GetString(), static_cast<size_t>(build.GetLength()));
  return true;
}

namespace {
// The folder the pages were placed in during this run, empty before.
CString placedIn;
}  // namespace

void PlaceHelpPagesLater() { placedIn.Empty(); }

bool PlaceHelpPagesOnce() {
  const CString folder = HelpFolder();
  if (placedIn == folder) return true;
  if (!PlaceHelpPages()) return false;
  placedIn = folder;
  return true;
}

CString UsersManualPath() {
  const CString own = JoinPath(FileDir[0], "manual.pdf");
  if (FileExists(own)) return own;
  const CString installed = JoinPath(ExecutableFolder(), "manual.pdf");
  return FileExists(installed) ? installed : own;
}

void OpenUsersManual() {
  const CString manual = UsersManualPath(), installed = JoinPath(ExecutableFolder(), "manual.pdf");
  if (FileExists(manual) || manual == installed) {
    OpenOnDesktop(manual, "PDF files");
    return;
  }
  CString text;
  text.Format("manual.pdf was not found in either place the program looks for it:\n\n%s\n%s", manual.GetString(),
              installed.GetString());
  Message(text, "Info");
}
