// The program's document: it holds nothing, because every record lives in
// the record objects and every change is saved by the dialog that made it.
#pragma once
#include "platform/app.h"

class CQV4Doc : public CDocument {
  DECLARE_DYNCREATE(CQV4Doc)
public:
  BOOL OnNewDocument() override;
  void Serialize(CArchive&) override {}
};
