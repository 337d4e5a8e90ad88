/*
 * Runs the text exchange for rows of dialog fields, with each length check directly after its own
 * field's exchange because DDV_MaxChars applies to the control exchanged last.
 */
#include "library/foundation/dialog_fields.h"

void DDX_TextFields(CDataExchange* pDX, std::initializer_list<TEXT_FIELD> fields) {
  for (const TEXT_FIELD& field : fields) {
    DDX_Text(pDX, field.id, *field.value);
    DDV_MaxChars(pDX, *field.value, field.most);
  }
}

void DDX_PhoneRow(CDataExchange* pDX, int areaId, CString& area, CEditBox& phoneBox, CString& phone, int extensionId,
                  CString& extension) {
  DDX_Text(pDX, areaId, area);
  DDV_MaxChars(pDX, area, 4);
  DDX_EditBox(pDX, phoneBox, phone);
  DDX_Text(pDX, extensionId, extension);
  DDV_MaxChars(pDX, extension, 5);
}
