// The resource texts: dialog templates, menus, accelerators, toolbars and
// string tables. The first byte picks the parser, the rest is the text.
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/dlgtemplate.h"
#include "platform/winres.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  FuzzSetUp();
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 3) {
    case 0: {
      std::vector<DialogTemplate> templates;
      CString error;
      if (ParseDialogTemplates(text, "fuzz.dlg", templates, error))
        for (const DialogTemplate& t : templates) LintDialogTemplate(t);
      break;
    }
    case 1: RegisterMenuResources(text, "fuzz.menu"); break;
    case 2: RegisterStringTable(text, "fuzz.str"); break;
  }
  FuzzCleanUp();
  return 0;
}
