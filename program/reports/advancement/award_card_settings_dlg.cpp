/*
 * Edits the award card preferences on a working copy: OnInitDialog loads the controls from
 * Preferences, and only OnOK writes margins, spacing and chosen kinds back. Pictures work
 * differently, since a chosen image is resampled straight into the kind's file and stays there
 * even if the dialog is cancelled. Checking a kind that has no picture leads into the same file
 * choice as clicking its frame. Kinds are numbered from 0, and that number links checkbox, frame,
 * image and preference entry.
 */
#include "program/reports/advancement/award_card_settings_dlg.h"

#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/picture.h"
#include "library/foundation/program_info.h"
#include "library/foundation/window_layout.h"
#include "platform/files.h"
#include "program/shared/feature_notes.h"
#include "program/records/preferences.h"

namespace {

// The checkboxes and the frames each need an unbroken run of CARD_KINDS ids, because a handler
// finds the kind by subtraction: 3873 - 3870 is kind 3, whose frame is 3903.
constexpr int IDC_LEFT = 3850, IDC_TOP = 3851, IDC_GUTTER = 3852, IDC_SPACING = 3853, IDC_SPACING_SPIN = 3854,
              IDC_DOUBLE_SPACE = 3855, IDC_RESTORE = 3856, IDC_FIRST_LABEL = 3857, IDC_FIRST_KIND = 3870,
              IDC_LAST_KIND = IDC_FIRST_KIND + CARD_KINDS - 1, IDC_FIRST_FRAME = 3900,
              IDC_LAST_FRAME = IDC_FIRST_FRAME + CARD_KINDS - 1, IDC_HELP_BUTTON = 16000;
constexpr int kGroupLabels = 5;
constexpr int kImageWidth = 675, kImageHeight = 500;
const AWARD_CARD_OPTIONS kDefaults = {60, 60, 22, 2, 1};

}  // namespace

BEGIN_MESSAGE_MAP(CAwardCardSettingsDlg, CDialog)
  ON_WM_PAINT()
  ON_CONTROL_RANGE(BN_CLICKED, IDC_FIRST_KIND, IDC_LAST_KIND, OnKindClicked)
  ON_CONTROL_RANGE(STN_CLICKED, IDC_FIRST_FRAME, IDC_LAST_FRAME, OnFrameClicked)
  ON_EN_CHANGE(IDC_LEFT, OnLayoutChanged)
  ON_EN_CHANGE(IDC_TOP, OnLayoutChanged)
  ON_EN_CHANGE(IDC_GUTTER, OnLayoutChanged)
  ON_BN_CLICKED(IDC_DOUBLE_SPACE, OnLayoutChanged)
  ON_BN_CLICKED(IDC_RESTORE, OnRestoreDefaults)
  ON_BN_CLICKED(IDC_HELP_BUTTON, OnHelp)
END_MESSAGE_MAP()

CAwardCardSettingsDlg::CAwardCardSettingsDlg(CWnd* parent) : CDialog(IDD, parent) {}

// Only the checkboxes are exchanged here. The four number boxes pass their values through SetData
// and GetData, so UpdateData leaves them alone.
void CAwardCardSettingsDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_doubleSpace);
  for (int kind = 0; kind < CARD_KINDS; ++kind) DDX_Check(pDX, IDC_FIRST_KIND + kind, m_kinds[kind]);
}

BOOL CAwardCardSettingsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Filling the boxes can raise the same change messages as typing. While this flag is set
  // OnLayoutChanged ignores them, so opening the dialog does not count as an edit.
  m_showing = true;
  m_leftBox.SubclassEdit(IDC_LEFT, this, CEditBox::kNumber, 0, 400, 2, "", " \"");
  m_topBox.SubclassEdit(IDC_TOP, this, CEditBox::kNumber, 0, 200, 2, "", " \"");
  m_gutterBox.SubclassEdit(IDC_GUTTER, this, CEditBox::kNumber, 0, 50, 2, "", " \"");
  m_spacingBox.SubclassEdit(IDC_SPACING, this, CEditBox::kNumber, 0, 6, 0, "", "");
  const AWARD_CARD_OPTIONS& options = Preferences.AwardCards;
  static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SPACING_SPIN))->SetRange(0, 6);
  static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SPACING_SPIN))->SetPos(options.VerticalSpacing);
  for (int label = 0; label < kGroupLabels; ++label) SetNewFont(GetDlgItem(IDC_FIRST_LABEL + label), FW_BOLD, "", 0, false);
  m_leftBox.SetData(options.LeftMargin);
  m_topBox.SetData(options.TopMargin);
  m_gutterBox.SetData(options.Gutter);
  m_spacingBox.SetData(options.VerticalSpacing);
  m_doubleSpace = options.DoubleSpaceSignature != 0;
  for (int kind = 0; kind < CARD_KINDS; ++kind) {
    m_kinds[kind] = Preferences.AwardCardTypes.Type[kind] != 0;
    LoadCardImage(kind);
  }
  UpdateData(FALSE);
  m_showing = false;
  Invalidate();
  return TRUE;
}

void CAwardCardSettingsDlg::LoadCardImage(int kind) {
  const CString path = CardImagePath(kind);
  // Without a file the old image is released, so OnPaint finds it null and skips the frame.
  if (FileExists(path)) LoadPictureFile(path, m_images[kind], false);
  else m_images[kind].Release();
}

void CAwardCardSettingsDlg::OnPaint() {
  // Must exist although the pictures are drawn through their frames: constructing it validates the
  // window, and without that Windows would keep sending paint messages.
  CPaintDC dc(this);
  for (int kind = 0; kind < CARD_KINDS; ++kind)
    if (!m_images[kind].IsNull()) DrawPicture(*GetDlgItem(IDC_FIRST_FRAME + kind), m_images[kind], true, true, false);
}

void CAwardCardSettingsDlg::OnKindClicked(UINT id) { CheckCardKind(static_cast<int>(id) - IDC_FIRST_KIND); }

void CAwardCardSettingsDlg::OnFrameClicked(UINT id) { ChooseCardImage(static_cast<int>(id) - IDC_FIRST_FRAME); }

void CAwardCardSettingsDlg::CheckCardKind(int kind) {
  UpdateData(TRUE);
  // Reading the controls first makes m_kinds current. Unchecking a kind, or checking one whose
  // picture exists, needs nothing more.
  if (!m_kinds[kind] || FileExists(CardImagePath(kind))) return;
  if (ShowFeatureNote(NOTE_AWARD_CARD_IMAGES, true)) {
    ChooseCardImage(kind);
    return;
  }
  m_kinds[kind] = 0;
  UpdateData(FALSE);
}

void CAwardCardSettingsDlg::ChooseCardImage(int kind) {
  UpdateData(TRUE);
  if (!m_kinds[kind]) return;
  const CString target = CardImagePath(kind);
  // Taken before the file dialog so that cancelling can restore a consistent state: the kind stays
  // checked only if it already had a picture.
  const bool existed = FileExists(target);
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                     "Images (*.bmp;*.gif;*.jpg)|*.bmp;*.gif;*.jpg|Bitmaps (*.bmp)|*.bmp|GIF Files (*.gif)|*.gif|"
                     "JPEG Files (*.jpg)|*.jpg|",
                     this);
  dialog.m_ofn.lpstrInitialDir = WorkingDir;
  if (dialog.DoModal() != IDOK) {
    m_kinds[kind] = existed;
    UpdateData(FALSE);
    return;
  }
  const CString chosen = dialog.GetPathName();
  // The load is tried only after a successful resample, and it reads the new target file, which
  // proves that the stored picture is usable. WorkingDir moves to the chosen folder only when both
  // succeed.
  if (ResampleImage(chosen, target, kImageWidth, kImageHeight) && LoadPictureFile(target, m_images[kind], true)) {
    WorkingDir = PathFolder(chosen);
  } else {
    // A half-written or unreadable picture would fail every card run.
    CFile::Remove(target);
    m_images[kind].Release();
    m_kinds[kind] = 0;
    UpdateData(FALSE);
  }
  GetDlgItem(IDC_FIRST_FRAME + kind)->Invalidate();
}

void CAwardCardSettingsDlg::OnLayoutChanged() {
  if (!m_showing) m_changed = true;
}

void CAwardCardSettingsDlg::OnRestoreDefaults() {
  m_leftBox.SetData(kDefaults.LeftMargin);
  m_topBox.SetData(kDefaults.TopMargin);
  m_gutterBox.SetData(kDefaults.Gutter);
  m_spacingBox.SetData(kDefaults.VerticalSpacing);
  static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SPACING_SPIN))->SetPos(kDefaults.VerticalSpacing);
  // Changes the control only; m_doubleSpace follows at the next UpdateData(TRUE), which OnOK
  // performs.
  CheckDlgButton(IDC_DOUBLE_SPACE, BST_CHECKED);
}

void CAwardCardSettingsDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  // All four boxes are checked before any is read, so a rejected value leaves Preferences
  // untouched and the dialog open.
  if (!m_leftBox.Valid("Left Margin", true) || !m_topBox.Valid("Top Margin", true) ||
      !m_gutterBox.Valid("Gutter Spacing", true) || !m_spacingBox.Valid("Vertical Spacing", true))
    return;
  m_leftBox.GetData(m_left);
  m_topBox.GetData(m_top);
  m_gutterBox.GetData(m_gutter);
  m_spacingBox.GetData(m_spacing);
  Preferences.AwardCards = {m_left, m_top, m_gutter, m_spacing, m_doubleSpace};
  for (int kind = 0; kind < CARD_KINDS; ++kind) Preferences.AwardCardTypes.Type[kind] = m_kinds[kind];
  ReleaseImages();
  CDialog::OnOK();
}

void CAwardCardSettingsDlg::OnCancel() {
  if (m_changed && SaveChanges("Save changes?", "Data Changed")) {
    // If validation fails in OnOK, the return below keeps the dialog open instead of discarding
    // the edits.
    OnOK();
    return;
  }
  ReleaseImages();
  CDialog::OnCancel();
}

void CAwardCardSettingsDlg::ReleaseImages() {
  for (CImage& image : m_images) image.Release();
}

void CAwardCardSettingsDlg::OnHelp() { ViewHelp("12.03c"); }
