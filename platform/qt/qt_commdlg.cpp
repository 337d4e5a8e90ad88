// The system's dialogs on Qt: files and folders through Qt's own file dialog
// (so that it looks the same everywhere), colours with the sixteen custom
// colours, and a font dialog of our own, because Qt's cannot keep sizes
// within limits nor offer the colour and effects.
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

#include "platform/codepage.h"
#include "platform/commdlg.h"
#include "platform/process.h"
#include "platform/qt/qt_internal.h"
#include "platform/textmeasure.h"
#include "platform/qt/qt_peers.h"
#include "platform/qt/qt_services.h"
#include "platform/shell.h"

namespace {

// The request's own top-level window is tried first, then the active one, then whatever Qt has
// active. The last may be null, which leaves the dialog without a parent.
QWidget* DialogOwner(HWND owner) {
  FlushPeers();
  if (QWidget* w = PeerWidget(TopLevelOf(owner))) return w;
  if (QWidget* w = PeerWidget(TopLevelOf(GetActiveWindowHandle()))) return w;
  return QApplication::activeWindow();
}

// "Name" and "*.txt;*.csv" to Qt's "Name (*.txt *.csv)".
QString NameFilter(const std::pair<CString, CString>& filter) {
  QString patterns = ToQt(filter.second).replace(u';', u' ');
  QString name = ToQt(filter.first);
  // A name that already carries its parentheses goes through unchanged, so "Text (*.txt)" does not
  // become "Text (*.txt) (*.txt)". Qt takes the patterns from that part of the text.
  if (name.endsWith(QLatin1Char(')')) && name.contains(QLatin1Char('('))) return name;
  return name + QStringLiteral(" (") + patterns + u')';
}

QColor QtColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
COLORREF ColorOf(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

}  // namespace

// The request is both input and output: the chosen files and the filter index are written only
// after the dialog is accepted, so a cancel leaves both as they were.
bool QtChooseFile(FileDialogRequest& r) {
  QFileDialog dialog(DialogOwner(r.owner), ToQt(r.title.IsEmpty() ? CString(r.open ? "Open" : "Save As") : r.title));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(r.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  if (r.open) dialog.setFileMode((r.flags & OFN_ALLOWMULTISELECT) ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  else dialog.setFileMode(QFileDialog::AnyFile);
  // Qt asks before overwriting unless told not to, so the option is the flag turned round.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !(r.flags & OFN_OVERWRITEPROMPT));
  QStringList filters;
  for (const auto& f : r.filters) filters.append(NameFilter(f));
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // filterIndex counts from 1, while the list counts from 0. Values outside the range are
    // clamped: with three filters, 0 selects the first and 7 the third.
    dialog.selectNameFilter(filters[std::clamp(r.filterIndex - 1, 0, static_cast<int>(filters.size()) - 1)]);
  }
  if (!r.initialFolder.IsEmpty()) dialog.setDirectory(QtPath(r.initialFolder));
  if (!r.fileName.IsEmpty()) dialog.selectFile(QtPath(r.fileName));
  CString extension = r.defaultExtension;
  // The extension may be given as "csv" or ".csv"; one of dots alone becomes empty and sets no
  // suffix.
  extension.TrimLeft('.');
  if (!extension.IsEmpty()) dialog.setDefaultSuffix(ToQt(extension));
  // A name typed without its extension takes the chosen type's ("report" with PDF chosen is "report.pdf").
  if (!r.open && !extension.IsEmpty()) {
    // The filter's text is mapped back to the request by position, so the filters list must keep
    // the order of r.filters. The dialog and the request are captured by reference, and both
    // outlive the connection.
    auto follow = [&dialog, &r, filters, extension](const QString& filter) {
      auto index = filters.indexOf(filter);
      QString suffix = ToQt(extension);
      if (index >= 0) {
        // Only the first pattern counts: "*.jpg;*.jpeg" gives "jpg". One with a further wildcard,
        // such as "*.*", names no extension, so the request's default stays.
        QString first = ToQt(r.filters[static_cast<size_t>(index)].second).section(u';', 0, 0).trimmed();
        if (first.startsWith(QStringLiteral("*.")) && first.indexOf(u'*', 1) < 0 && !first.contains(u'?'))
          suffix = first.mid(2);
      }
      dialog.setDefaultSuffix(suffix);
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, follow);
    // The starting filter was selected before the connection was made, so its suffix has to be set
    // by a direct call.
    if (!filters.isEmpty()) follow(dialog.selectedNameFilter());
  }
  bool chosen = dialog.exec() == QDialog::Accepted;
  AfterInput();
  if (!chosen) return false;
  r.chosen.clear();
  for (const QString& file : dialog.selectedFiles()) r.chosen.push_back(PathFromQt(file));
  // Back to counting from 1. Without filters the index is -1 and the request keeps its value.
  if (int index = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())); index >= 0) r.filterIndex = index + 1;
  return !r.chosen.empty();
}

bool QtChooseFolder(FolderDialogRequest& r) {
  QFileDialog dialog(DialogOwner(r.owner), ToQt(r.title.IsEmpty() ? CString("Browse for Folder") : r.title));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly, !(r.flags & BIF_BROWSEINCLUDEFILES));
  if (!r.selection.IsEmpty()) dialog.setDirectory(QtPath(r.selection));
  if (!r.status.IsEmpty()) dialog.setLabelText(QFileDialog::LookIn, ToQt(r.status));
  // An accepted dialog with nothing selected counts as a cancel, which also guards the front()
  // below.
  bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  AfterInput();
  if (!chosen) return false;
  r.chosen = PathFromQt(dialog.selectedFiles().front());
  return true;
}

bool QtChooseColor(ColorDialogRequest& r) {
  constexpr int kCustom = 16;
  // Qt keeps custom colours for the whole process, not for each dialog, so the request's set is
  // loaded before every run.
  for (int i = 0; i < kCustom && i < QColorDialog::customCount(); ++i) QColorDialog::setCustomColor(i, QtColor(r.custom[i]));
  QColorDialog dialog(QtColor(r.color), DialogOwner(r.owner));
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  bool chosen = dialog.exec() == QDialog::Accepted;
  AfterInput();
  // Copied back before the result is tested: custom colours the user defined are kept even when
  // the dialog is cancelled. Only r.color depends on OK.
  for (int i = 0; i < kCustom && i < QColorDialog::customCount(); ++i) r.custom[i] = ColorOf(QColorDialog::customColor(i));
  if (!chosen) return false;
  r.color = ColorOf(dialog.selectedColor());
  return true;
}

// ---------------------------------------------------------------------------
// The font dialog.

namespace {

// The installed faces that stand in for Windows ones (textmeasure.h) are
// offered under the Windows names, which is what stored settings keep.
constexpr const char* kWindowsFaces[] = {"Arial", "Arial Narrow", "Courier New", "Times New Roman"};

QStringList OfferedFaces() {
  QStringList faces, standIns;
  for (const char* face : kWindowsFaces) {
    QString installed = ToQt(StandInFamily(face));
    standIns.append(installed);
    if (QFontDatabase::hasFamily(installed)) faces.append(QString::fromLatin1(face));
  }
  for (const QString& family : QFontDatabase::families()) {
    if (!standIns.contains(family) && QFontDatabase::isScalable(family) && !QFontDatabase::isPrivateFamily(family) &&
        !faces.contains(family))
      faces.append(family);
  }
  faces.sort(Qt::CaseInsensitive);
  return faces;
}

struct NamedColor {
  const char* name;
  COLORREF color;
};
// The position in this table is also the index in the colour box; Load, Preview and Accept all
// depend on the box being filled in this order.
constexpr NamedColor kColors[] = {
    {"Black", RGB(0, 0, 0)},         {"Maroon", RGB(128, 0, 0)},    {"Green", RGB(0, 128, 0)},
    {"Olive", RGB(128, 128, 0)},     {"Navy", RGB(0, 0, 128)},      {"Purple", RGB(128, 0, 128)},
    {"Teal", RGB(0, 128, 128)},      {"Gray", RGB(128, 128, 128)},  {"Silver", RGB(192, 192, 192)},
    {"Red", RGB(255, 0, 0)},         {"Lime", RGB(0, 255, 0)},      {"Yellow", RGB(255, 255, 0)},
    {"Blue", RGB(0, 0, 255)},        {"Fuchsia", RGB(255, 0, 255)}, {"Aqua", RGB(0, 255, 255)},
    {"White", RGB(255, 255, 255)},
};

// Suggestions only: the size box is editable, and other whole sizes can be typed.
constexpr int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// Edits a font request in place. The constructor builds the controls, Load fills them from the
// request, and Preview redraws the sample at each change. Only Accept writes back, once the size
// has passed its checks, so a cancelled dialog leaves the request untouched.
class CFontPicker : public QDialog {
public:
  CFontPicker(FontDialogRequest& r, QWidget* owner) : QDialog(owner), r_(r) {
    setWindowTitle(QStringLiteral("Font"));
    // Limits apply only when they make a usable range; a minimum of 0, or a maximum below the
    // minimum, counts as no limits.
    limited_ = (r.flags & CF_LIMITSIZE) && r.sizeMin > 0 && r.sizeMax >= r.sizeMin;
    auto* grid = new QGridLayout(this);
    face_ = new QListWidget;
    face_->addItems(OfferedFaces());
    style_ = new QListWidget;
    style_->addItems({QStringLiteral("Regular"), QStringLiteral("Italic"), QStringLiteral("Bold"), QStringLiteral("Bold Italic")});
    size_ = new QComboBox;
    size_->setEditable(true);
    for (int s : kSizes)
      if (!limited_ || (s >= r.sizeMin && s <= r.sizeMax)) size_->addItem(QString::number(s));
    grid->addWidget(Label("&Font:", face_), 0, 0);
    grid->addWidget(Label("Font st&yle:", style_), 0, 1);
    grid->addWidget(Label("&Size:", size_), 0, 2);
    for (QListWidget* list : {face_, style_}) list->setFixedHeight(130);
    grid->addWidget(face_, 1, 0);
    grid->addWidget(style_, 1, 1);
    grid->addWidget(size_, 1, 2, Qt::AlignTop);
    int row = 2;
    if (r.flags & CF_EFFECTS) {
      auto* effects = new QGroupBox(QStringLiteral("Effects"));
      auto* inner = new QGridLayout(effects);
      strikeOut_ = new QCheckBox(QStringLiteral("Stri&keout"));
      underline_ = new QCheckBox(QStringLiteral("&Underline"));
      color_ = new QComboBox;
      for (const NamedColor& c : kColors) {
        QPixmap swatch(12, 12);
        swatch.fill(QtColor(c.color));
        color_->addItem(QIcon(swatch), QString::fromLatin1(c.name));
      }
      inner->addWidget(strikeOut_, 0, 0);
      inner->addWidget(underline_, 1, 0);
      inner->addWidget(Label("&Color:", color_), 2, 0);
      inner->addWidget(color_, 3, 0);
      grid->addWidget(effects, row, 0);
    }
    sample_ = new QLabel(QStringLiteral("AaBbYyZz"));
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setMinimumSize(160, 60);
    sample_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    grid->addWidget(sample_, row, 1, 1, 2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    grid->addWidget(buttons, row + 1, 0, 1, 3);
    connect(buttons, &QDialogButtonBox::accepted, this, &CFontPicker::Accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Load comes before the connections, so filling the controls does not redraw the sample from
    // half-set values; one Preview at the end draws it.
    Load();
    for (QListWidget* list : {face_, style_}) connect(list, &QListWidget::currentRowChanged, this, &CFontPicker::Preview);
    connect(size_, &QComboBox::currentTextChanged, this, &CFontPicker::Preview);
    // The three effect controls are created together, so a test of one pointer stands for all of
    // them.
    if (strikeOut_) {
      connect(strikeOut_, &QCheckBox::toggled, this, &CFontPicker::Preview);
      connect(underline_, &QCheckBox::toggled, this, &CFontPicker::Preview);
      connect(color_, qOverload<int>(&QComboBox::currentIndexChanged), this, &CFontPicker::Preview);
    }
    Preview();
  }

private:
  static QLabel* Label(const char* text, QWidget* buddy) {
    auto* label = new QLabel(QString::fromLatin1(text));
    // The buddy is the control that gets the focus when the label's & shortcut is pressed.
    label->setBuddy(buddy);
    return label;
  }

  void Load() {
    const LOGFONT& lf = r_.font;
    QString face = ToQt(lf.lfFaceName);
    for (const char* windows : kWindowsFaces)
      if (face.compare(ToQt(StandInFamily(windows)), Qt::CaseInsensitive) == 0) face = QString::fromLatin1(windows);
    // This match ignores case. A face that is not offered falls back to Arial, and if that is
    // missing too, no row is selected here.
    auto found = face_->findItems(face, Qt::MatchFixedString);
    if (found.isEmpty()) found = face_->findItems(QStringLiteral("Arial"), Qt::MatchFixedString);
    if (!found.isEmpty()) face_->setCurrentItem(found.front());
    // The row adds 2 for bold and 1 for italic, matching the order of the style list: weight 700
    // with italic gives row 3, "Bold Italic". Chosen takes the row apart the same way.
    style_->setCurrentRow((lf.lfWeight >= FW_SEMIBOLD ? 2 : 0) + (lf.lfItalic ? 1 : 0));
    // pointSize is in tenths of a point and is rounded to whole points: 105 becomes (105 + 5) / 10
    // = 11. Without it the font's height decides, and without that the size is 10.
    int points = r_.pointSize > 0 ? (r_.pointSize + 5) / 10 : lf.lfHeight != 0 ? PointsForFontHeight(lf.lfHeight) : 10;
    // A stored size outside the limits opens at the nearest one, so that OK is not refused
    // straight away.
    if (limited_) points = std::clamp(points, r_.sizeMin, r_.sizeMax);
    size_->setCurrentText(QString::number(points));
    if (strikeOut_) {
      strikeOut_->setChecked(lf.lfStrikeOut);
      underline_->setChecked(lf.lfUnderline);
      // A colour that is not in the table shows as Black, the first entry, and pressing OK then
      // stores black.
      int index = 0;
      for (size_t i = 0; i < std::size(kColors); ++i)
        if (kColors[i].color == r_.color) index = static_cast<int>(i);
      color_->setCurrentIndex(index);
    }
  }

  // Starts from a copy of the request's font, so fields without a control here are carried over,
  // including strikeout and underline when the effects are not shown.
  LOGFONT Chosen(int points) const {
    LOGFONT lf = r_.font;
    QString face = face_->currentItem() ? face_->currentItem()->text() : QStringLiteral("Arial");
    // snprintf cuts a name too long for the field and still ends it with a zero byte.
    std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", FromQt(face).GetString());
    int style = std::max(0, style_->currentRow());
    // Only two weights come back: a font that came in at 600 leaves as 700, one at 300 as 400.
    lf.lfWeight = style >= 2 ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (style & 1) ? 1 : 0;
    lf.lfHeight = FontHeightForPoints(points);
    // Zero lets the face use its natural width; the old value belonged to the former height.
    lf.lfWidth = 0;
    if (strikeOut_) {
      lf.lfStrikeOut = strikeOut_->isChecked();
      lf.lfUnderline = underline_->isChecked();
    }
    return lf;
  }

  void Preview() {
    bool ok = false;
    int points = size_->currentText().toInt(&ok);
    // While a size is being typed the text may be empty or no number; the sample then stays as it
    // was. The limits are left to Accept.
    if (!ok || points <= 0) return;
    sample_->setFont(QtFont(Chosen(points)));
    if (color_) {
      QPalette palette = sample_->palette();
      palette.setColor(QPalette::WindowText, QtColor(kColors[std::max(0, color_->currentIndex())].color));
      sample_->setPalette(palette);
    }
  }

  void Accept() {
    bool ok = false;
    int points = size_->currentText().toInt(&ok);
    // toInt takes whole numbers only, so "10.5" is refused. With limits set, text that is no
    // number gets the range message too, and the dialog stays open for another try.
    if (!ok || points <= 0 || (limited_ && (points < r_.sizeMin || points > r_.sizeMax))) {
      QString text = limited_ ? QStringLiteral("Size must be between %1 and %2 points.").arg(r_.sizeMin).arg(r_.sizeMax)
                              : QStringLiteral("Size must be a number.");
      QMessageBox::warning(this, QStringLiteral("Font"), text);
      size_->setFocus();
      return;
    }
    r_.font = Chosen(points);
    // Stored in tenths: 12 points become 120, which Load reads back as 12.
    r_.pointSize = points * 10;
    if (color_) r_.color = kColors[std::max(0, color_->currentIndex())].color;
    accept();
  }

  // Held by reference, so the request must outlive the dialog.
  FontDialogRequest& r_;
  bool limited_ = false;
  QListWidget* face_ = nullptr;
  QListWidget* style_ = nullptr;
  QComboBox* size_ = nullptr;
  QCheckBox* strikeOut_ = nullptr;
  QCheckBox* underline_ = nullptr;
  QComboBox* color_ = nullptr;
  QLabel* sample_ = nullptr;
};

}  // namespace

bool QtChooseFont(FontDialogRequest& r) {
  CFontPicker picker(r, DialogOwner(r.owner));
  bool chosen = picker.exec() == QDialog::Accepted;
  AfterInput();
  return chosen;
}

// ---------------------------------------------------------------------------

bool QtSendMail(const MailRequest& mail) {
  QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
  // Without xdg-email nothing is started, and the caller learns it from the result.
  if (program.isEmpty()) return false;
  // The program's texts are in code page 1252, while --utf8 tells xdg-email to expect UTF-8;
  // subject, body and addresses therefore all pass through here.
  auto utf8 = [](const CString& text) {
    std::string bytes = Utf8From1252(std::string_view(text.GetString(), static_cast<size_t>(text.GetLength())));
    return CString(bytes.data(), static_cast<int>(bytes.size()));
  };
  std::vector<CString> args{"--utf8"};
  if (!mail.subject.IsEmpty()) args.insert(args.end(), {"--subject", utf8(mail.subject)});
  if (!mail.body.IsEmpty()) args.insert(args.end(), {"--body", utf8(mail.body)});
  for (const MailRecipient& to : mail.recipients)
    if (to.kind != MailRecipient::To) args.insert(args.end(), {to.kind == MailRecipient::Cc ? "--cc" : "--bcc", utf8(to.address)});
  // File names are not converted: they must reach xdg-email with the same bytes the program uses
  // for them.
  for (const CString& file : mail.attachments) args.insert(args.end(), {"--attach", file});
  // The main recipients have no option of their own; xdg-email takes them as plain arguments,
  // placed here after all the options.
  for (const MailRecipient& to : mail.recipients)
    if (to.kind == MailRecipient::To) args.push_back(utf8(to.address));
  return StartProgram(FromQt(program), args);
}
