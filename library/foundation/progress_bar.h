// A painted progress bar: a patterned or solid bar over a white field, with
// the percentage (or a text round the position) centred on it. The owner
// sets the members directly.
#pragma once
#include "platform/afxwin.h"

class CProgressBar : public CStatic {
public:
  CProgressBar() { Reset(); }

  // Back to the defaults shown beside the members.
  void Reset();
  void SetCurrent(int current);
  // By amount, or by the step for 0; never past the maximum.
  void Increment(int amount);
  // By amount, or by the step for 0; never below the minimum.
  void Decrement(int amount);
  // The percentage shown: current of maximum - minimum, to the nearest
  // tenth and then cut to a whole number; 0 for an empty range.
  int Percent() const;

  int m_nMinimum;          // 0
  int m_nMaximum;          // 0
  int m_nStep;             // 1
  int m_nCurrent;          // 0
  CString m_strColorName;  // "darkgreen": "red", "orange", "darkred", "darkyellow", any other
                           // the dark green pattern; empty for a solid bar
  COLORREF m_crSolid;      // 0
  bool m_bShowText;        // true
  bool m_bPercentText;     // true: "n%"; false: text before, position, text after
  CString m_strTextBefore, m_strTextAfter;
  CString m_strFontFace;   // "Arial"
  int m_nFontSize;         // 12 points
  COLORREF m_crText;       // 0
  int m_nLastPercent;      // -1

protected:
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

private:
  CString BarText() const;
  // Repaints when the bar would look different.
  void Refresh();
  void DrawPattern(CDC& dc, const CRect& bar) const;
  void DrawBarText(CDC& dc, const CRect& area, const CRect& bar, const CString& text);

  CString m_strLastText;
};
