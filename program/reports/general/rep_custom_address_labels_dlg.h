// "Custom Address Labels": up to five typed lines on a number of labels,
// pages of labels or envelopes; as "Return Address Labels" the lines start
// as the unit's name and address.
#pragma once
#include "library/foundation/edit_box.h"
#include "program/reports/general/label_dialog.h"

class CRepCustomAddressLabels : public CLabelDialog {
 public:
  enum { IDD = 296 };
  enum { CUSTOM_LABELS = 0, RETURN_ADDRESS_LABELS = 1 };
  CRepCustomAddressLabels(CWnd* parent, int mode = CUSTOM_LABELS);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  bool ValidateChoices() override;
  void ShowOutputKind() override;

 private:
  // How many labels or envelopes the quantity asks for, once the label
  // start position is known.
  int Items() const;

  int m_mode;
  CString m_lines[5];
  int m_byLabels = 0;  // 0 the quantity counts pages (or envelopes), 1 labels
  int m_quantity = 1;
  CEditBox m_quantityBox;
};
