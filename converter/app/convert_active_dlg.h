// Conversion of the active data: the user names the edition and where its
// data or backup set lie; the run brings them into the work folder and runs
// the edition steps up to the current format in the new data folder.
#pragma once
#include "converter/app/convert_source_dlg.h"
#include "library/foundation/static_link.h"

class CConvertActiveDlg : public CConvertSourceDlg {
public:
  enum { IDD = 129 };
  explicit CConvertActiveDlg(CWnd* parent = nullptr);

  // Converts m_SourceLocation of m_Edition into the new data folder; true
  // when the run went through to its end.
  bool ConvertActiveData();

  CString m_NewData;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnEdition() override;
  CString Target() const override;

private:
  CStaticLink m_HelpLink;
};
