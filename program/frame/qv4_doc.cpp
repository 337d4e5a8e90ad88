/*
 * Lets the framework create the document by its runtime class.
 */
#include "program/frame/qv4_doc.h"

IMPLEMENT_DYNCREATE(CQV4Doc, CDocument)

BOOL CQV4Doc::OnNewDocument() { return CDocument::OnNewDocument(); }
