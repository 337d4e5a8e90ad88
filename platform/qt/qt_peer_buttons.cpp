// The peers of buttons and statics: push buttons, check boxes, radio
// buttons, group boxes, labels, frames and pictures.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>

#include "platform/qt/qt_draw.h"
#include "platform/qt/qt_peer_kind.h"
#include "platform/window_state.h"

namespace {

DWORD ButtonType(HWND h) { return h->style & BS_TYPEMASK; }
DWORD StaticType(HWND h) { return h->style & SS_TYPEMASK; }

// Check boxes and radio buttons whose rectangle is shorter than the style's
// box (the small R/P boxes beside a list's rows) draw a smaller box, whole,
// instead of the middle of a clipped one.
class CFittingIndicatorStyle : public QProxyStyle {
public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    const bool indicator = metric == PM_IndicatorWidth || metric == PM_IndicatorHeight ||
                           metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight;
    if (!indicator || !widget || widget->height() <= 0) return size;
    return std::min(size, widget->height());
  }
};

QStyle* FittingIndicatorStyle() {
  static QStyle* style = new CFittingIndicatorStyle;
  return style;
}

// A group box as Windows draws it: the frame line runs through the middle of
// the title, which interrupts it near the left.
class CGroupPeer : public QGroupBox {
public:
  using QGroupBox::QGroupBox;

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QFontMetrics metrics(font());
    // Etched: a shadow line and a light one inside it.
    QRect frame = rect().adjusted(0, metrics.height() / 2, -1, -1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));
    if (title().isEmpty()) return;
    const int indent = metrics.averageCharWidth() + 2, gap = 2;
    QRect text(indent, 0, metrics.horizontalAdvance(QString(title()).remove(u'&')) + 2 * gap, metrics.height());
    painter.fillRect(text, palette().window());
    style()->drawItemText(&painter, text, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), title(),
                          QPalette::WindowText);
  }
};

// BS_LEFTTEXT: the text before the box, the box at the control's right edge.
void TextOnTheLeft(HWND h, QWidget* button) {
  if (h->style & BS_LEFTTEXT) button->setLayoutDirection(Qt::RightToLeft);
}

QWidget* MakeButton(HWND h, QWidget* parent) {
  switch (ButtonType(h)) {
    case BS_GROUPBOX: {
      auto* box = new CGroupPeer(parent);
      box->setAttribute(Qt::WA_TransparentForMouseEvents);
      return box;
    }
    case BS_CHECKBOX: case BS_AUTOCHECKBOX: case BS_3STATE: case BS_AUTO3STATE: {
      if (h->style & BS_PUSHLIKE) break;
      auto* box = new QCheckBox(parent);
      box->setStyle(FittingIndicatorStyle());
      TextOnTheLeft(h, box);
      box->setTristate(ButtonType(h) == BS_3STATE || ButtonType(h) == BS_AUTO3STATE);
      return box;
    }
    case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON: {
      if (h->style & BS_PUSHLIKE) break;
      auto* radio = new QRadioButton(parent);
      radio->setStyle(FittingIndicatorStyle());
      TextOnTheLeft(h, radio);
      radio->setAutoExclusive(false);  // the model keeps the group
      return radio;
    }
    case BS_OWNERDRAW: return new CPaintPeer(parent);
  }
  auto* button = new QPushButton(parent);
  button->setAutoDefault(false);
  QObject::connect(button, &QAbstractButton::clicked, [button] {
    // Mouse clicks reach the model as messages; this is a mnemonic key.
    if (HWND b = PeerWindow(button); b && !PeersSyncing()) {
      SendMessage(b, BM_CLICK);
      AfterInput();
    }
  });
  return button;
}

// A static whose text wraps shows its lines as the program measured them:
// a cell apart, where Qt would add the face's line gap and cut the last line.
class CWrapLabel : public QLabel {
public:
  using QLabel::QLabel;

protected:
  void paintEvent(QPaintEvent* e) override {
    if (!wordWrap() || text().isEmpty()) {
      QLabel::paintEvent(e);
      return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect();
    QTextLayout layout(text(), font());
    const int height = LayOutWrapped(layout, area.width(), alignment());
    int top = area.top();
    if (alignment() & Qt::AlignVCenter) top += (area.height() - height) / 2;
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    layout.draw(&painter, QPointF(area.left(), top));
  }
};

QWidget* MakeStatic(HWND h, QWidget* parent) {
  // A static whose class draws its own face (coloured labels, links) is shown as it draws.
  if (PaintsItself(h)) return new CPaintPeer(parent);
  switch (StaticType(h)) {
    case SS_BLACKRECT: case SS_GRAYRECT: case SS_WHITERECT: case SS_BLACKFRAME: case SS_GRAYFRAME:
    case SS_WHITEFRAME: case SS_ETCHEDHORZ: case SS_ETCHEDVERT: case SS_ETCHEDFRAME: {
      auto* frame = new QFrame(parent);
      DWORD type = StaticType(h);
      frame->setFrameShape(type == SS_ETCHEDHORZ ? QFrame::HLine : type == SS_ETCHEDVERT ? QFrame::VLine
                           : (type == SS_BLACKRECT || type == SS_GRAYRECT || type == SS_WHITERECT) ? QFrame::NoFrame
                                                                                                 : QFrame::Box);
      frame->setFrameShadow(type >= SS_ETCHEDHORZ ? QFrame::Sunken : QFrame::Plain);
      if (type == SS_BLACKRECT || type == SS_GRAYRECT || type == SS_WHITERECT) {
        frame->setAutoFillBackground(true);
        QPalette palette = frame->palette();
        palette.setColor(QPalette::Window, type == SS_BLACKRECT ? Qt::black : type == SS_GRAYRECT ? Qt::gray : Qt::white);
        frame->setPalette(palette);
      }
      return frame;
    }
    case SS_OWNERDRAW: return new CPaintPeer(parent);
  }
  auto* label = new CWrapLabel(parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

// Windows statics show '&' as the underline of the next letter unless told not to.
QString LabelText(HWND h) {
  QString text = ToQt(h->text);
  if (h->style & SS_NOPREFIX) return text;
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    shown.append(text[i]);
  }
  return shown;
}

void SyncCheck(HWND h, QWidget* w) {
  if (auto* box = qobject_cast<QCheckBox*>(w))
    box->setCheckState(h->check == BST_INDETERMINATE ? Qt::PartiallyChecked : h->check ? Qt::Checked : Qt::Unchecked);
  else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->setCheckable(ButtonType(h) != BS_PUSHBUTTON && ButtonType(h) != BS_DEFPUSHBUTTON);
    button->setChecked(h->check == BST_CHECKED);
  }
}

void SyncImage(HWND h, QWidget* w) {
  QPixmap pixmap = BitmapPixmap(h->image);
  if (auto* label = qobject_cast<QLabel*>(w)) {
    if (StaticType(h) == SS_BITMAP || StaticType(h) == SS_ICON) {
      label->setPixmap(pixmap);
      label->setAlignment((h->style & SS_CENTERIMAGE) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    }
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->setIcon(QIcon(pixmap));
    button->setIconSize(pixmap.size());
  }
}

void SyncButton(HWND h, QWidget* w, UINT bits) {
  if (bits & (WCH_TEXT | WCH_IMAGE)) {
    // A picture button (BS_BITMAP) shows its picture alone once it has one.
    const bool pictureOnly = (h->style & BS_BITMAP) && h->image;
    if (auto* box = qobject_cast<QGroupBox*>(w)) box->setTitle(ToQt(h->text));
    else if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(pictureOnly ? QString() : ToQt(h->text));
  }
  if (bits & WCH_CHECK) SyncCheck(h, w);
  if (bits & WCH_IMAGE) SyncImage(h, w);
  if (bits & WCH_STYLE)
    if (auto* button = qobject_cast<QPushButton*>(w)) button->setDefault(ButtonType(h) == BS_DEFPUSHBUTTON);
}

void SyncStatic(HWND h, QWidget* w, UINT bits) {
  auto* label = qobject_cast<QLabel*>(w);
  if (label && (bits & WCH_TEXT)) label->setText(LabelText(h));
  if (bits & WCH_IMAGE) SyncImage(h, w);
  if (label && (bits & WCH_STYLE)) {
    DWORD type = StaticType(h);
    Qt::Alignment horizontal = type == SS_CENTER ? Qt::AlignHCenter : type == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
    label->setAlignment(horizontal | ((h->style & SS_CENTERIMAGE) ? Qt::AlignVCenter : Qt::AlignTop));
    label->setWordWrap(type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT);
    label->setFrameStyle((h->style & SS_SUNKEN) || (h->exStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE))
                             ? QFrame::Panel | QFrame::Sunken
                             : QFrame::NoFrame);
  }
}

bool ButtonClick(const PeerClick& c) {
  HWND h = c.h;
  if (ButtonType(h) == BS_GROUPBOX || !c.left) return false;
  auto* button = qobject_cast<QAbstractButton*>(c.peer);
  if (c.message == WM_LBUTTONUP && !c.peer->rect().contains(Within(c.peer, c.receiver, c.event)))
    h->pushed = false;  // released outside: no click
  Deliver(h, c.message, c.keys, c.at);
  if (button && IsWindow(h)) button->setDown(h->pushed);
  return true;
}

// Statics hear clicks (STN_CLICKED) and leave them to Qt as well.
bool StaticClick(const PeerClick& c) {
  Deliver(c.h, c.message, c.keys, c.at);
  return false;
}

}  // namespace

const PeerKind kButtonPeer = {MakeButton, SyncButton, ButtonClick, nullptr, nullptr};
const PeerKind kStaticPeer = {MakeStatic, SyncStatic, StaticClick, nullptr, nullptr};
