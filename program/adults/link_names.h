// Placeholder names for a member record that is saved only so that it can be
// linked to an existing record, whose names then replace them.
#pragma once
#include <functional>

#include "platform/afxwin.h"

// Runs save with "__link__" and placeholderFirst in the dialog's empty last
// and first name fields. When save fails the fields and the dialog's copies
// (last, first) show the names they had; filling is set while the fields are
// rewritten, so that the rewrite counts as no edit.
bool SaveWithLinkNames(CWnd& dialog, UINT lastId, UINT firstId, CString& last, CString& first, bool& filling,
                       const char* placeholderFirst, const std::function<bool()>& save);
