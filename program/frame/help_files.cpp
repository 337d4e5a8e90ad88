#include "program/frame/help_files.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "library/foundation/globals.h"
#include "library/foundation/program_info.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/resources.h"
#include "platform/whole_file.h"

namespace {

constexpr std::string_view kHelpResources = "help/";

// A page is written beside its place and renamed into it, so it is never
// seen half written, but without the syncs of a data file: a page a power cut
// spoilt differs from the program's and is written again at the next start,
// and a start writes some 170 of them.
bool PutPage(const CString& path, std::string_view data) {
  ReplacementFile file;
  if (!file.Open(path) || !file.Write(data.data(), data.size())) return false;
  // The work file's name is gone after the rename; the object then only
  // closes its descriptor.
  return std::rename(file.TempPath(), file.Target()) == 0;
}

}  // namespace

bool PlaceHelpPages() {
  const CString folder = HelpFolder();
  const std::vector<const EmbeddedResource*> pages = ListResources(kHelpResources);
  if (pages.empty()) return true;
  if (!FolderExists(folder) && !CreateFolder(folder)) return false;
  bool all = true;
  for (const EmbeddedResource* page : pages) {
    const std::string name(std::string_view(page->name).substr(kHelpResources.size()));
    if (name.empty() || name.find('/') != std::string::npos) continue;
    const CString path = JoinPath(folder, name.c_str());
    if (FileHoldsExactly(path, page->data)) continue;
    all = PutPage(path, page->data) && all;
  }
  return all;
}

namespace {
// The folder the pages were placed in during this run, empty before.
CString placedIn;
}  // namespace

void PlaceHelpPagesLater() {
  placedIn.Empty();
  SetHelpPagesHook([] { PlaceHelpPagesOnce(); });
}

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
