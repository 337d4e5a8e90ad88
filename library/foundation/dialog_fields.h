// Exchanges for the runs of plain fields that record dialogs repeat: text
// fields with their most characters, and telephone rows.
#pragma once
#include <initializer_list>

#include "library/foundation/edit_box.h"
#include "platform/afxwin.h"

// One text field: the control, the member it is exchanged with and the most
// characters it takes.
struct TEXT_FIELD {
  TEXT_FIELD(int control, CString* member, int limit) : id(control), value(member), most(limit) {}
  TEXT_FIELD(UINT control, CString* member, int limit) : TEXT_FIELD(static_cast<int>(control), member, limit) {}
  int id;
  CString* value;
  int most;
};

// DDX_Text and DDV_MaxChars for each field in turn.
void DDX_TextFields(CDataExchange* pDX, std::initializer_list<TEXT_FIELD> fields);

// A telephone row: area code (4), number through its phone box, extension (5).
void DDX_PhoneRow(CDataExchange* pDX, int areaId, CString& area, CEditBox& phoneBox, CString& phone, int extensionId,
                  CString& extension);
