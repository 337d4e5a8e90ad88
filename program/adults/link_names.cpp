/*
 * Puts placeholder names in the blank name fields of a dialog before running the save callback,
 * and puts the old text back if the save fails.
 */
#include "program/adults/link_names.h"

#include "library/foundation/string_utils.h"

namespace {

// SetDlgItemText sends EN_CHANGE before it returns, so the flag covers both rewrites.
void ShowNames(CWnd& dialog, UINT lastId, UINT firstId, const CString& last, const CString& first, bool& filling) {
  filling = true;
  dialog.SetDlgItemText(lastId, last);
  dialog.SetDlgItemText(firstId, first);
  filling = false;
}

}  // namespace

bool SaveWithLinkNames(CWnd& dialog, UINT lastId, UINT firstId, CString& last, CString& first, bool& filling,
                       const char* placeholderFirst, const std::function<bool()>& save) {
  CString oldLast, oldFirst;
  dialog.GetDlgItemText(lastId, oldLast);
  dialog.GetDlgItemText(firstId, oldFirst);
  const bool noLast = RemoveChars(oldLast, " ", " ").IsEmpty(), noFirst = RemoveChars(oldFirst, " ", " ").IsEmpty();
  // A name that is present stays: with a last name but no first name, only the first name field
  // gets its placeholder.
  if (noLast || noFirst)
    ShowNames(dialog, lastId, firstId, noLast ? CString("__link__") : oldLast, noFirst ? CString(placeholderFirst) : oldFirst,
              filling);
  if (save()) return true;
  // Nothing is linked: the form is as it was before the click.
  if (noLast || noFirst) ShowNames(dialog, lastId, firstId, oldLast, oldFirst, filling);
  // The copies are reset even when no placeholder was used.
  last = oldLast;
  first = oldFirst;
  return false;
}
