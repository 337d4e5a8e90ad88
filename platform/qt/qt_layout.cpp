// Finding controls whose text the window cuts off, so that a template laid
// out too tightly is caught without looking at every picture.
#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOption>

#include "platform/window_state.h"
#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"

namespace {

QString Plain(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(u'&');
  return text.replace(u'\x01', u'&');
}

// The width the control's text needs in a font, 0 when it is not a text control.
int NeededWidth(QWidget* w, const QFont& font) {
  QFontMetrics metrics(font);
  if (auto* label = qobject_cast<QLabel*>(w)) {
    // A wrapping static one line high must hold its text on that line.
    bool oneLine = w->height() < 2 * metrics.lineSpacing();
    if (label->text().isEmpty() || (label->wordWrap() && !oneLine)) return 0;
    return metrics.horizontalAdvance(label->text()) + 2 * label->frameWidth();
  }
  if (auto* box = qobject_cast<QGroupBox*>(w)) return box->title().isEmpty() ? 0 : metrics.horizontalAdvance(Plain(box->title())) + 16;
  if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
    auto* button = static_cast<QAbstractButton*>(w);
    if (button->text().isEmpty()) return 0;
    QStyleOptionButton option;
    option.initFrom(button);
    bool check = qobject_cast<QCheckBox*>(w) != nullptr;
    int indicator = w->style()->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, &option, w);
    int spacing = w->style()->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, &option, w);
    return indicator + spacing + metrics.horizontalAdvance(Plain(button->text()));
  }
  if (auto* button = qobject_cast<QPushButton*>(w))
    return button->text().isEmpty() ? 0 : metrics.horizontalAdvance(Plain(button->text())) + 6;
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    // Every entry must show whole in the closed box, beside the arrow.
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
    if (!widest) return 0;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    const QRect field = w->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, w);
    return widest + w->width() - field.width() + 2;
  }
  return 0;
}

// Wrapped statics: the lines must fit the height.
bool TooShort(QWidget* w, const QFont& font) {
  auto* label = qobject_cast<QLabel*>(w);
  if (!label || !label->wordWrap() || label->text().isEmpty()) return false;
  QTextLayout layout(label->text(), font);
  return LayOutWrapped(layout, label->contentsRect().width(), label->alignment()) > label->contentsRect().height() + 1;
}

// A control that starts inside a group box must end inside its frame, clear of
// the frame's line.
void CheckGroupFrames(HWND h, std::vector<CString>& problems) {
  for (HWND box : h->children) {
    QWidget* frame = PeerWidget(box);
    if (!box->Visible() || !qobject_cast<QGroupBox*>(frame)) continue;
    const QRect inside = frame->geometry().adjusted(0, 0, -2, -2);
    for (HWND c : h->children) {
      QWidget* w = PeerWidget(c);
      if (c == box || !c->Visible() || !w || qobject_cast<QGroupBox*>(w)) continue;
      const QRect r = w->geometry();
      if (!frame->geometry().contains(r.topLeft()) || inside.contains(r)) continue;
      CString problem;
      problem.Format("control %u \"%s\" crosses the frame of group box \"%s\"", c->id, c->text.GetString(),
                     box->text.GetString());
      problems.push_back(problem);
    }
  }
}

void Check(HWND h, std::vector<CString>& problems) {
  CheckGroupFrames(h, problems);
  for (HWND c : h->children) {
    if (!c->Visible()) continue;
    if (c->kind == WindowKind::Dialog) {
      Check(c, problems);
      continue;
    }
    QWidget* w = PeerWidget(c);
    if (!w) continue;
    // Measured in the window's own font: text is never set narrower to fit.
    const QFont font = WindowFont(c);
    int needed = NeededWidth(w, font);
    CString problem;
    if (needed > w->width()) problem.Format("control %u \"%s\" needs %d pixels across, has %d", c->id, c->text.GetString(), needed, w->width());
    else if (TooShort(w, font)) problem.Format("control %u \"%s\" needs more lines than its height holds", c->id, c->text.GetString());
    if (!problem.IsEmpty()) problems.push_back(problem);
  }
}

}  // namespace

std::vector<CString> ClippedControls(HWND window) {
  std::vector<CString> problems;
  FlushPeers();
  if (IsWindow(window)) Check(window, problems);
  return problems;
}
