// Peers: one Qt widget for each model window. The model holds the state;
// a peer shows it (lazily, when the event loop turns) and hands the user's
// keys, clicks and choices back to the model as the messages a person's
// mouse and keyboard cause, so that handlers run as they do headless.
#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QTreeWidget>

#include <algorithm>

#include "platform/checklist.h"
#include "platform/clipboard.h"
#include "platform/cursor.h"
#include "platform/commctl.h"
#include "platform/gdiobj.h"
#include "platform/qt/qt_draw.h"
#include "platform/qt/qt_frame.h"
#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_peers.h"
#include "platform/winres.h"

namespace {

constexpr UINT kAllChanges = 0xFFFF;
// How long the focus keeps asking for its window to become active.
constexpr int kActivatePatience = 1000;

struct Peer {
  QPointer<QWidget> widget;
  UINT dirty = 0;
};

struct Hub {
  QHash<const QWidget*, HWND> windows;
  std::vector<HWND> dirty;  // windows whose peers have not yet caught up
  bool flushQueued = false;
  bool focusMoved = false;  // the model moved the focus since the last flush
  QPointer<QWidget> activate;  // the window the focus wants active
  QElapsedTimer activateUntil;
  int syncing = 0;  // the model is being copied to peers: their signals are not the user's
};

Hub& TheHub() {
  static Hub hub;
  return hub;
}

Peer* PeerOf(HWND h) { return IsWindow(h) ? static_cast<Peer*>(h->peer) : nullptr; }

bool TopLevel(HWND h) { return !(h->style & WS_CHILD); }
DWORD ButtonType(HWND h) { return h->style & BS_TYPEMASK; }
DWORD StaticType(HWND h) { return h->style & SS_TYPEMASK; }
bool DropList(HWND h) { return (h->style & 0x3) == CBS_DROPDOWNLIST; }

// Where the event happened, in the coordinates of a widget it happened in or over.
QPoint Within(const QWidget* target, const QWidget* receiver, const QMouseEvent* e) {
  return target->mapFromGlobal(receiver->mapToGlobal(e->position().toPoint()));
}

LPARAM PointParam(QPoint p) { return MAKELONG(static_cast<WORD>(p.x()), static_cast<WORD>(p.y())); }

void Deliver(HWND h, UINT message, WPARAM w, LPARAM l) {
  MSG m;
  m.hwnd = h;
  m.message = message;
  m.wParam = w;
  m.lParam = l;
  DeliverInput(m);
}

// ---------------------------------------------------------------------------
// Widgets that need more than Qt's own.

// Top-level windows: closing asks the model, and where the user puts the
// window becomes the model's rectangle.
void UserPlaced(QWidget* w);
void UserClosing(QWidget* w);
void UserChangedState(QWidget* w);

template <class Base>
class CTopLevel : public Base {
public:
  using Base::Base;

protected:
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    UserClosing(this);
  }
  void moveEvent(QMoveEvent* e) override {
    Base::moveEvent(e);
    UserPlaced(this);
  }
  void resizeEvent(QResizeEvent* e) override {
    Base::resizeEvent(e);
    UserPlaced(this);
  }
  void changeEvent(QEvent* e) override {
    Base::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) UserChangedState(this);
  }
};

// A dialog ends only through the model (EndDialog), never by Qt's own keys.
class CDialogPeer : public CTopLevel<QDialog> {
public:
  using CTopLevel::CTopLevel;
  void accept() override {}
  void reject() override {}

protected:
  void paintEvent(QPaintEvent* e) override {
    QDialog::paintEvent(e);
    if (HWND h = PeerWindow(this); h && PaintsItself(h)) PaintPeer(h, this);
  }
};

// A dialog inside another (a page): paints on its background when it draws itself.
class CPagePeer : public QWidget {
public:
  using QWidget::QWidget;

protected:
  void paintEvent(QPaintEvent*) override {
    if (HWND h = PeerWindow(this); h && PaintsItself(h)) PaintPeer(h, this);
  }
};

// Windows that draw themselves through WM_PAINT.
class CPaintPeer : public QWidget {
public:
  using QWidget::QWidget;

protected:
  void paintEvent(QPaintEvent*) override {
    if (HWND h = PeerWindow(this)) PaintPeer(h, this);
  }
};

class CTopPaintPeer : public CTopLevel<CPaintPeer> {
public:
  using CTopLevel::CTopLevel;
};

// A combo box whose list opens and closes through the model, so that
// CBN_DROPDOWN (which may fill the list) comes first and CBN_CLOSEUP last.
class CComboPeer : public QComboBox {
public:
  using QComboBox::QComboBox;
  bool opening = false;

  void showPopup() override {
    HWND h = PeerWindow(this);
    if (!opening && h) {
      SetFocusWindow(h);
      if (IsWindow(h) && !h->dropped) SendMessage(h, CB_SHOWDROPDOWN, TRUE);
      AfterInput();
      if (!IsWindow(h) || GetFocusWindow() != h) return;
    }
    QComboBox::showPopup();
  }

  void hidePopup() override {
    QComboBox::hidePopup();
    // After the choice (activated comes once the list has closed).
    QPointer<CComboPeer> self(this);
    QTimer::singleShot(0, [self] {
      HWND h = self ? PeerWindow(self) : nullptr;
      if (h && h->dropped) {
        SendMessage(h, CB_SHOWDROPDOWN, FALSE);
        AfterInput();
      }
    });
  }
};

// Up-down arrows: each press (and each repeat while held) is one step.
class CSpinPeer : public QWidget {
public:
  explicit CSpinPeer(QWidget* parent) : QWidget(parent) {
    repeat_.setInterval(100);
    QObject::connect(&repeat_, &QTimer::timeout, [this] { Step(); });
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    bool horizontal = Horizontal();
    for (int half = 0; half < 2; ++half) {
      QStyleOption option;
      option.initFrom(this);
      option.rect = HalfRect(half);
      if (pressed_ && half == half_) option.state |= QStyle::State_Sunken;
      style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &painter, this);
      QStyle::PrimitiveElement arrow = horizontal ? (half == 0 ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowRight)
                                                  : (half == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown);
      style()->drawPrimitive(arrow, &option, &painter, this);
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) return;
    pressed_ = true;
    half_ = HalfRect(0).contains(e->position().toPoint()) ? 0 : 1;
    Step();
    repeat_.start(400);
    update();
  }
  void mouseReleaseEvent(QMouseEvent*) override {
    pressed_ = false;
    repeat_.stop();
    update();
  }

private:
  bool Horizontal() const {
    HWND h = PeerWindow(this);
    return h && (h->style & UDS_HORZ);
  }
  QRect HalfRect(int half) const {
    QRect r = rect();
    if (Horizontal()) return half == 0 ? r.adjusted(0, 0, -r.width() / 2, 0) : r.adjusted(r.width() / 2, 0, 0, 0);
    return half == 0 ? r.adjusted(0, 0, 0, -r.height() / 2) : r.adjusted(0, r.height() / 2, 0, 0);
  }
  void Step() {
    repeat_.setInterval(100);
    HWND h = PeerWindow(this);
    if (!h) return;
    // Up (or right) moves toward the upper bound.
    UserSpin(h, Horizontal() ? (half_ == 1 ? 1 : -1) : (half_ == 0 ? 1 : -1));
    AfterInput();
  }
  QTimer repeat_;
  bool pressed_ = false;
  int half_ = 0;
};

// The tab strip with the panel below it, as the tab control draws itself.
class CTabPeer : public QWidget {
public:
  explicit CTabPeer(QWidget* parent) : QWidget(parent), bar(new QTabBar(this)) {
    bar->setDrawBase(false);
    bar->setExpanding(false);
  }
  QTabBar* bar;

protected:
  void resizeEvent(QResizeEvent*) override { bar->setGeometry(0, 0, width(), bar->sizeHint().height()); }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    int top = bar->sizeHint().height() - 1;
    option.rect = rect().adjusted(0, top, 0, 0);
    option.tabBarSize = bar->sizeHint();
    option.shape = QTabBar::RoundedNorth;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
  }
};

// List box rows at the model's item height, tabs expanded at its stops.
class CListBoxDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    HWND h = PeerWindow(option.widget);
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (h && h->itemHeight > 0) size.setHeight(h->itemHeight);
    return size;
  }
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    HWND h = PeerWindow(option.widget);
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    QString text = opt.text;
    opt.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    QTextOption layout;
    layout.setWrapMode(QTextOption::NoWrap);
    if (h) layout.setTabArray(TabStops(h));
    painter->save();
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                                      opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(opt.font);
    QRect r = opt.rect.adjusted(2, 0, -2, 0);
    if (h && dynamic_cast<CCheckListBox*>(CWnd::FromHandlePermanent(h))) {
      // The item's check box in the strip the model's clicks test.
      QStyleOptionButton check;
      check.rect = QRect(opt.rect.left() + 1, opt.rect.top() + (opt.rect.height() - 13) / 2, 13, 13);
      check.state = QStyle::State_Enabled;
      size_t row = static_cast<size_t>(index.row());
      bool on = row < h->items.size() && (h->items[row].state & CHECK_STATE_MASK);
      check.state |= on ? QStyle::State_On : QStyle::State_Off;
      style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &check, painter, widget);
      r.setLeft(opt.rect.left() + CCheckListBox::kCheckBoxWidth + 2);
    }
    painter->drawText(QRectF(r), text, layout);
    painter->restore();
  }

private:
  // Stops in dialog units: none given, every 32; one, every that many; else each.
  static QList<qreal> TabStops(HWND h) {
    QList<qreal> stops;
    qreal unit = h->baseUnits.cx / 4.0;
    if (h->tabStops.size() <= 1) {
      int every = h->tabStops.empty() ? 32 : std::max(1, h->tabStops[0]);
      for (int x = every; x < 32 * 64; x += every) stops.append(x * unit);
    } else {
      for (int stop : h->tabStops) stops.append(stop * unit);
    }
    return stops;
  }
};

// ---------------------------------------------------------------------------
// Creating peers.

QWidget* OwnerWidget(HWND h) {
  HWND owner = TopLevelOf(h->owner);
  return owner ? PeerWidget(owner) : nullptr;
}

QWidget* MakeButton(HWND h, QWidget* parent) {
  switch (ButtonType(h)) {
    case BS_GROUPBOX: {
      auto* box = new QGroupBox(parent);
      box->setAttribute(Qt::WA_TransparentForMouseEvents);
      return box;
    }
    case BS_CHECKBOX: case BS_AUTOCHECKBOX: case BS_3STATE: case BS_AUTO3STATE: {
      if (h->style & BS_PUSHLIKE) break;
      auto* box = new QCheckBox(parent);
      box->setTristate(ButtonType(h) == BS_3STATE || ButtonType(h) == BS_AUTO3STATE);
      return box;
    }
    case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON: {
      if (h->style & BS_PUSHLIKE) break;
      auto* radio = new QRadioButton(parent);
      radio->setAutoExclusive(false);  // the model keeps the group
      return radio;
    }
    case BS_OWNERDRAW: return new CPaintPeer(parent);
  }
  auto* button = new QPushButton(parent);
  button->setAutoDefault(false);
  QObject::connect(button, &QAbstractButton::clicked, [button] {
    // Mouse clicks reach the model as messages; this is a mnemonic key.
    if (HWND b = PeerWindow(button); b && !TheHub().syncing) {
      SendMessage(b, BM_CLICK);
      AfterInput();
    }
  });
  return button;
}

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
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QWidget* MakeEdit(HWND h, QWidget* parent);
QWidget* MakeList(HWND h, QWidget* parent);
QWidget* MakeCombo(HWND h, QWidget* parent);
QWidget* MakeListCtrl(HWND h, QWidget* parent);
QWidget* MakeScrollBar(HWND h, QWidget* parent);
QWidget* MakeCalendar(HWND h, QWidget* parent);

QWidget* MakeWidget(HWND h) {
  QWidget* parent = h->parent ? PeerWidget(h->parent) : nullptr;
  if (h->parent && !parent) return nullptr;
  if (TopLevel(h)) {
    switch (h->kind) {
      case WindowKind::Dialog: {
        auto* dialog = new CDialogPeer(OwnerWidget(h));
        dialog->setSizeGripEnabled(false);
        return dialog;
      }
      case WindowKind::Frame: {
        auto* frame = new CTopLevel<QMainWindow>(OwnerWidget(h));
        SetUpFramePeer(h, frame);
        return frame;
      }
      case WindowKind::ToolTip: return nullptr;
      default: {
        auto* window = new CTopPaintPeer(OwnerWidget(h), Qt::Tool | Qt::FramelessWindowHint);
        return window;
      }
    }
  }
  if (QWidget* bar = MakeFrameChild(h, parent)) return bar;
  switch (h->kind) {
    case WindowKind::Dialog: return new CPagePeer(parent);
    case WindowKind::Button: return MakeButton(h, parent);
    case WindowKind::Static: return MakeStatic(h, parent);
    case WindowKind::Edit: return MakeEdit(h, parent);
    case WindowKind::ComboBox: return MakeCombo(h, parent);
    case WindowKind::ListBox: return MakeList(h, parent);
    case WindowKind::ListCtrl: case WindowKind::TreeCtrl: return MakeListCtrl(h, parent);
    case WindowKind::Spin: return new CSpinPeer(parent);
    case WindowKind::ScrollBar: return MakeScrollBar(h, parent);
    case WindowKind::Progress: {
      auto* bar = new QProgressBar(parent);
      bar->setTextVisible(false);
      return bar;
    }
    case WindowKind::Tab: return new CTabPeer(parent);
    case WindowKind::MonthCal: return MakeCalendar(h, parent);
    case WindowKind::DateTime: {
      auto* date = new QDateEdit(parent);
      date->setCalendarPopup(true);
      return date;
    }
    case WindowKind::ToolTip: return nullptr;
    default: return new CPaintPeer(parent);
  }
}

// ---------------------------------------------------------------------------
// Edits.

// Positions in the model's text (lines end in CR LF) and in Qt's (LF).
int QtPosition(const CString& text, int position) {
  int at = std::clamp(position, 0, text.GetLength());
  int returns = 0;
  for (int i = 0; i < at; ++i)
    if (text[i] == '\r') ++returns;
  return at - returns;
}

int ModelPosition(const CString& text, int position) {
  int seen = 0, i = 0;
  for (; i < text.GetLength() && seen < position; ++i)
    if (text[i] != '\r') ++seen;
  return i;
}

// Text the user changed through Qt alone (its context menu, dropping, input methods).
void UserEdited(HWND h, const CString& text, int caret) {
  if (!h || TheHub().syncing || h->text == text) return;
  h->text = text;
  h->selStart = h->selEnd = caret;
  h->modified = true;
  if (h->kind == WindowKind::ComboBox) {
    NotifyParent(h, CBN_EDITUPDATE);
    NotifyParent(h, CBN_EDITCHANGE);
  } else {
    NotifyParent(h, EN_UPDATE);
    NotifyParent(h, EN_CHANGE);
  }
  AfterInput();
}

void UserSelected(HWND h, int start, int end) {
  if (!h || TheHub().syncing) return;
  h->selStart = start;
  h->selEnd = end;
}

void WatchLineEdit(QLineEdit* edit, QWidget* peer) {
  QObject::connect(edit, &QLineEdit::textEdited, [edit, peer](const QString& text) {
    UserEdited(PeerWindow(peer), FromQt(text), edit->cursorPosition());
  });
  auto selection = [edit, peer] {
    if (edit->hasSelectedText()) {
      int start = edit->selectionStart(), end = start + edit->selectionLength();
      // The caret is the end the user moved.
      if (edit->cursorPosition() == start) std::swap(start, end);
      UserSelected(PeerWindow(peer), start, end);
    } else {
      UserSelected(PeerWindow(peer), edit->cursorPosition(), edit->cursorPosition());
    }
  };
  QObject::connect(edit, &QLineEdit::selectionChanged, selection);
  QObject::connect(edit, &QLineEdit::cursorPositionChanged, selection);
}

QWidget* MakeEdit(HWND h, QWidget* parent) {
  if (h->style & ES_MULTILINE) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setTabChangesFocus(true);
    edit->setLineWrapMode((h->style & (ES_AUTOHSCROLL | WS_HSCROLL)) ? QPlainTextEdit::NoWrap
                                                                     : QPlainTextEdit::WidgetWidth);
    edit->setVerticalScrollBarPolicy((h->style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy((h->style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    QObject::connect(edit, &QPlainTextEdit::textChanged, [edit] {
      HWND e = PeerWindow(edit);
      if (!e || TheHub().syncing) return;
      CString text = FromQt(edit->toPlainText());
      text.Replace("\n", "\r\n");
      UserEdited(e, text, ModelPosition(text, edit->textCursor().position()));
    });
    QObject::connect(edit, &QPlainTextEdit::cursorPositionChanged, [edit] {
      HWND e = PeerWindow(edit);
      if (!e) return;
      QTextCursor c = edit->textCursor();
      UserSelected(e, ModelPosition(e->text, c.anchor()), ModelPosition(e->text, c.position()));
    });
    return edit;
  }
  auto* edit = new QLineEdit(parent);
  WatchLineEdit(edit, edit);
  return edit;
}

void SyncEdit(HWND h, QWidget* w, UINT bits) {
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    if (bits & WCH_STYLE) {
      edit->setEchoMode((h->style & ES_PASSWORD) ? QLineEdit::Password : QLineEdit::Normal);
      edit->setReadOnly(h->style & ES_READONLY);
      edit->setFrame((h->style & WS_BORDER) || (h->exStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)));
      edit->setAlignment((h->style & ES_RIGHT) ? Qt::AlignRight : (h->style & ES_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft);
    }
    if (bits & WCH_TEXT) {
      QString text = ToQt(h->text);
      if (edit->text() != text) edit->setText(text);
    }
    if (bits & (WCH_TEXT | WCH_SELECTION)) {
      int length = static_cast<int>(edit->text().size());
      int start = std::clamp(h->selStart, 0, length), end = std::clamp(h->selEnd, 0, length);
      if (start == end) edit->setCursorPosition(end);
      else edit->setSelection(start, end - start);
    }
    return;
  }
  if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
    if (bits & WCH_STYLE) edit->setReadOnly(h->style & ES_READONLY);
    if (bits & WCH_TEXT) {
      CString plain = h->text;
      plain.Replace("\r\n", "\n");
      QString text = ToQt(plain);
      if (edit->toPlainText() != text) edit->setPlainText(text);
    }
    if (bits & (WCH_TEXT | WCH_SELECTION)) {
      QTextCursor c = edit->textCursor();
      int length = static_cast<int>(edit->toPlainText().size());
      c.setPosition(std::min(QtPosition(h->text, h->selStart), length));
      c.setPosition(std::min(QtPosition(h->text, h->selEnd), length), QTextCursor::KeepAnchor);
      edit->setTextCursor(c);
    }
  }
}

// ---------------------------------------------------------------------------
// List boxes and combo boxes.

// The rows a list box shows now, so that the model's click point lands on the row clicked.
void FollowScrolling(HWND h, QListWidget* list) { h->topIndex = std::max(0, list->verticalScrollBar()->value()); }

QWidget* MakeList(HWND h, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setItemDelegate(new CListBoxDelegate(list));
  list->setUniformItemSizes(true);
  list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  list->setSelectionMode((h->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) ? QAbstractItemView::ExtendedSelection
                                                                          : QAbstractItemView::SingleSelection);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setVerticalScrollBarPolicy((h->style & LBS_DISABLENOSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
  QObject::connect(list->verticalScrollBar(), &QScrollBar::valueChanged, [list] {
    if (HWND l = PeerWindow(list); l && !TheHub().syncing) FollowScrolling(l, list);
  });
  // Keyboard moves (Qt's own) become the model's selection.
  QObject::connect(list, &QListWidget::itemSelectionChanged, [list] {
    HWND l = PeerWindow(list);
    if (!l || TheHub().syncing) return;
    bool multi = (l->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
    int current = list->currentRow();
    bool changed = false;
    for (int i = 0; i < list->count() && i < static_cast<int>(l->items.size()); ++i) {
      bool on = list->item(i)->isSelected();
      changed |= l->items[static_cast<size_t>(i)].selected != on;
      l->items[static_cast<size_t>(i)].selected = on;
    }
    if (!multi) {
      changed = l->curSel != current;
      l->curSel = current;
    }
    if (current >= 0) l->caret = current;
    if (changed && (l->style & LBS_NOTIFY)) NotifyParent(l, LBN_SELCHANGE);
    AfterInput();
  });
  return list;
}

QWidget* MakeCombo(HWND h, QWidget* parent) {
  auto* combo = new CComboPeer(parent);
  combo->setEditable(!DropList(h));
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setMaxVisibleItems(30);
  if (QLineEdit* edit = combo->lineEdit()) {
    edit->setCompleter(nullptr);
    WatchLineEdit(edit, combo);
  }
  QObject::connect(combo, qOverload<int>(&QComboBox::activated), [combo](int index) {
    HWND c = PeerWindow(combo);
    if (!c || TheHub().syncing) return;
    if (index != c->curSel) {
      SendMessage(c, CB_SETCURSEL, static_cast<WPARAM>(index));
      NotifyParent(c, CBN_SELCHANGE);
    }
    NotifyParent(c, CBN_SELENDOK);
    AfterInput();
  });
  return combo;
}

void SyncList(HWND h, QListWidget* list, UINT bits) {
  if (bits & WCH_ITEMS) {
    list->clear();
    QStringList texts;
    for (const ControlItem& item : h->items) texts.append(ToQt(item.text));
    list->addItems(texts);
  }
  if (bits & (WCH_ITEMS | WCH_SELECTION)) {
    bool multi = (h->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
    for (int i = 0; i < list->count() && i < static_cast<int>(h->items.size()); ++i)
      list->item(i)->setSelected(multi ? h->items[static_cast<size_t>(i)].selected : i == h->curSel);
    int current = multi ? h->caret : h->curSel;
    if (current >= 0 && current < list->count())
      list->setCurrentRow(current, QItemSelectionModel::NoUpdate);
    list->verticalScrollBar()->setValue(h->topIndex);
  }
}

void SyncCombo(HWND h, QComboBox* combo, UINT bits) {
  if (bits & WCH_ITEMS) {
    combo->clear();
    QStringList texts;
    for (const ControlItem& item : h->items) texts.append(ToQt(item.text));
    combo->addItems(texts);
  }
  if (bits & (WCH_ITEMS | WCH_SELECTION | WCH_TEXT)) {
    combo->setCurrentIndex(h->curSel);
    if (QLineEdit* edit = combo->lineEdit()) {
      QString text = ToQt(h->text);
      if (edit->text() != text) edit->setText(text);
      int length = static_cast<int>(text.size());
      int start = std::clamp(h->selStart, 0, length), end = std::clamp(h->selEnd, 0, length);
      if (start == end) edit->setCursorPosition(end);
      else edit->setSelection(start, end - start);
    }
  }
  if ((bits & WCH_SELECTION) && !h->dropped && combo->view()->isVisible()) combo->hidePopup();
}

// ---------------------------------------------------------------------------
// Common controls.

QWidget* MakeListCtrl(HWND h, QWidget* parent) {
  auto* tree = new QTreeWidget(parent);
  tree->setRootIsDecorated(false);
  tree->setUniformRowHeights(true);
  tree->setAllColumnsShowFocus(true);
  tree->setSelectionMode(QAbstractItemView::NoSelection);  // the model selects
  tree->header()->setVisible(!(h->style & LVS_NOCOLUMNHEADER));
  tree->header()->setStretchLastSection(false);
  return tree;
}

void AddTreeNodes(HWND h, const TreeNode& node, QTreeWidgetItem* parent, QTreeWidget* tree) {
  for (const auto& child : node.children) {
    auto* item = parent ? new QTreeWidgetItem(parent, {ToQt(child->text)}) : new QTreeWidgetItem(tree, {ToQt(child->text)});
    if (h->style & TVS_CHECKBOXES) item->setCheckState(0, child->check ? Qt::Checked : Qt::Unchecked);
    AddTreeNodes(h, *child, item, tree);
    item->setExpanded(child->expanded);
    if (child.get() == h->treeSelection) tree->setCurrentItem(item);
  }
}

// Trees show the model's nodes; the selected node is the current row.
void SyncTree(HWND h, QTreeWidget* tree) {
  tree->clear();
  tree->setHeaderHidden(true);
  tree->setRootIsDecorated(h->style & (TVS_HASBUTTONS | TVS_LINESATROOT));
  tree->setSelectionMode(QAbstractItemView::SingleSelection);
  if (h->treeRoot) AddTreeNodes(h, *h->treeRoot, nullptr, tree);
}

void SyncListCtrl(HWND h, QTreeWidget* tree, UINT bits) {
  if (h->kind == WindowKind::TreeCtrl) {
    if (bits & (WCH_ITEMS | WCH_SELECTION | WCH_CHECK)) SyncTree(h, tree);
    return;
  }
  if (bits & WCH_ITEMS) {
    tree->clear();
    QStringList headers;
    for (const ListColumn& c : h->columns) headers.append(ToQt(c.text));
    tree->setColumnCount(std::max<int>(1, static_cast<int>(h->columns.size())));
    tree->setHeaderLabels(headers);
    for (size_t c = 0; c < h->columns.size(); ++c)
      if (h->columns[c].width > 0) tree->setColumnWidth(static_cast<int>(c), h->columns[c].width);
    bool checks = (h->extendedStyle & LVS_EX_CHECKBOXES) != 0;
    for (const ControlItem& item : h->items) {
      QStringList cells{ToQt(item.text)};
      for (const CString& sub : item.subItems) cells.append(ToQt(sub));
      auto* row = new QTreeWidgetItem(tree, cells);
      for (size_t c = 0; c < h->columns.size(); ++c) {
        int format = h->columns[c].format & 0x3;
        row->setTextAlignment(static_cast<int>(c), format == LVCFMT_RIGHT ? Qt::AlignRight | Qt::AlignVCenter
                                                   : format == LVCFMT_CENTER ? Qt::AlignCenter
                                                                             : Qt::AlignLeft | Qt::AlignVCenter);
      }
      if (checks) row->setCheckState(0, ((item.state & LVIS_STATEIMAGEMASK) >> 12) == 2 ? Qt::Checked : Qt::Unchecked);
    }
  }
  if (bits & (WCH_ITEMS | WCH_SELECTION)) {
    QBrush highlight = tree->palette().brush(QPalette::Highlight);
    QBrush highlightText = tree->palette().brush(QPalette::HighlightedText);
    for (int i = 0; i < tree->topLevelItemCount() && i < static_cast<int>(h->items.size()); ++i) {
      QTreeWidgetItem* row = tree->topLevelItem(i);
      bool on = h->items[static_cast<size_t>(i)].selected;
      for (int c = 0; c < tree->columnCount(); ++c) {
        row->setBackground(c, on ? highlight : QBrush());
        row->setForeground(c, on ? highlightText : QBrush());
      }
      if (h->items[static_cast<size_t>(i)].state & LVIS_FOCUSED) tree->scrollToItem(row);
    }
  }
}

QWidget* MakeScrollBar(HWND h, QWidget* parent) {
  auto* bar = new QScrollBar((h->style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent);
  QObject::connect(bar, &QAbstractSlider::actionTriggered, [bar](int action) {
    HWND s = PeerWindow(bar);
    if (!s || TheHub().syncing) return;
    UINT code = 0;
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
      case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
      case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
      case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
      case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
      case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
      case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
      default: return;
    }
    // The bar moves only when its owner sets the position, as on Windows.
    UINT message = (s->style & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
    SendMessage(GetParent(s), message, MAKELONG(static_cast<WORD>(code), static_cast<WORD>(bar->sliderPosition())),
                reinterpret_cast<LPARAM>(s));
    PeerChanged(s, WCH_RANGE);
    AfterInput();
  });
  QObject::connect(bar, &QAbstractSlider::sliderReleased, [bar] {
    HWND s = PeerWindow(bar);
    if (!s) return;
    UINT message = (s->style & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
    SendMessage(GetParent(s), message, MAKELONG(SB_THUMBPOSITION, static_cast<WORD>(bar->sliderPosition())),
                reinterpret_cast<LPARAM>(s));
    SendMessage(GetParent(s), message, MAKELONG(SB_ENDSCROLL, 0), reinterpret_cast<LPARAM>(s));
    PeerChanged(s, WCH_RANGE);
    AfterInput();
  });
  return bar;
}

QWidget* MakeCalendar(HWND, QWidget* parent) {
  auto* calendar = new QCalendarWidget(parent);
  calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  calendar->setGridVisible(false);
  auto pick = [calendar](QDate date) {
    HWND c = PeerWindow(calendar);
    if (!c || TheHub().syncing) return;
    SYSTEMTIME day;
    day.wYear = static_cast<WORD>(date.year());
    day.wMonth = static_cast<WORD>(date.month());
    day.wDay = static_cast<WORD>(date.day());
    day.wDayOfWeek = static_cast<WORD>(date.dayOfWeek() % 7);
    UserPickDay(c, day);
    AfterInput();
  };
  QObject::connect(calendar, &QCalendarWidget::clicked, pick);
  QObject::connect(calendar, &QCalendarWidget::activated, pick);
  return calendar;
}

QDate DateOfNumber(long date) { return QDate(static_cast<int>(date / 10000), static_cast<int>(date / 100 % 100), static_cast<int>(date % 100)); }

void SyncRange(HWND h, QWidget* w) {
  if (auto* bar = qobject_cast<QProgressBar*>(w)) {
    bar->setRange(std::min(h->lower, h->upper), std::max(h->lower, h->upper));
    bar->setValue(h->pos);
  } else if (auto* bar = qobject_cast<QScrollBar*>(w)) {
    const SCROLLINFO& si = h->scroll[0];
    int page = static_cast<int>(si.nPage);
    bar->setRange(si.nMin, std::max(si.nMin, si.nMax - std::max(page - 1, 0)));
    if (page > 0) bar->setPageStep(page);
    bar->setValue(si.nPos);
  } else if (auto* calendar = qobject_cast<QCalendarWidget*>(w)) {
    if (h->date) calendar->setSelectedDate(DateOfNumber(h->date));
  } else if (auto* date = qobject_cast<QDateEdit*>(w)) {
    if (h->date) date->setDate(DateOfNumber(h->date));
  }
}

// ---------------------------------------------------------------------------
// Copying the model to a peer.

void SyncGeometry(HWND h, QWidget* w) {
  if (TopLevel(h)) {
    CRect nc = NonClientEdges(h);
    CRect r = h->rect;
    QRect client(r.left + nc.left, r.top + nc.top, std::max<int>(1, r.Width() - nc.left - nc.right),
                 std::max<int>(1, r.Height() - nc.top - nc.bottom));
    if (!(h->style & WS_THICKFRAME)) w->setFixedSize(client.size());
    w->setGeometry(client);
    return;
  }
  if (FrameManaged(h)) return;
  w->setGeometry(h->rect.left, h->rect.top, std::max<int>(0, h->rect.Width()), std::max<int>(0, h->rect.Height()));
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

void SyncText(HWND h, QWidget* w) {
  if (TopLevel(h)) {
    w->setWindowTitle(ToQt(h->text));
    return;
  }
  if (auto* label = qobject_cast<QLabel*>(w)) label->setText(LabelText(h));
  else if (auto* box = qobject_cast<QGroupBox*>(w)) box->setTitle(ToQt(h->text));
  else if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(ToQt(h->text));
  else SyncFrameChildText(h, w);
}

void SyncStyle(HWND h, QWidget* w) {
  if (!TopLevel(h)) {
    w->setEnabled(h->Enabled());
    w->setVisible(h->Visible());
  }
  if (auto* button = qobject_cast<QPushButton*>(w)) button->setDefault(ButtonType(h) == BS_DEFPUSHBUTTON);
  if (auto* label = qobject_cast<QLabel*>(w)) {
    DWORD type = StaticType(h);
    Qt::Alignment horizontal = type == SS_CENTER ? Qt::AlignHCenter : type == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
    label->setAlignment(horizontal | ((h->style & SS_CENTERIMAGE) ? Qt::AlignVCenter : Qt::AlignTop));
    label->setWordWrap(type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT);
    label->setFrameStyle((h->style & SS_SUNKEN) || (h->exStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE))
                             ? QFrame::Panel | QFrame::Sunken
                             : QFrame::NoFrame);
  }
  if (h->kind == WindowKind::Edit) SyncEdit(h, w, WCH_STYLE);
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

void SyncItems(HWND h, QWidget* w, UINT bits) {
  if (auto* list = qobject_cast<QListWidget*>(w)) SyncList(h, list, bits);
  else if (auto* combo = qobject_cast<QComboBox*>(w)) SyncCombo(h, combo, bits);
  else if (auto* tree = qobject_cast<QTreeWidget*>(w)) SyncListCtrl(h, tree, bits);
  else if (auto* tab = dynamic_cast<CTabPeer*>(w)) {
    if (bits & WCH_ITEMS) {
      while (tab->bar->count() > 0) tab->bar->removeTab(0);
      for (const ControlItem& item : h->items) tab->bar->addTab(ToQt(item.text));
    }
    tab->bar->setCurrentIndex(h->curSel);
  } else if (bits & WCH_ITEMS) {
    SyncFrameItems(h, w);
  }
}

void ShowTopLevel(HWND h, QWidget* w, bool activate) {
  if (!h->Visible()) {
    w->hide();
    return;
  }
  CWnd* object = h->object;
  bool modal = object && (object->m_nFlags & (WF_CONTINUEMODAL | WF_MODALLOOP));
  if (!w->isVisible() && w->windowModality() != (modal ? Qt::ApplicationModal : Qt::NonModal))
    w->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
  bool shown = true;
  if (h->style & WS_MINIMIZE) w->showMinimized();
  else if (h->style & WS_MAXIMIZE) w->showMaximized();
  else if (w->isMinimized() || w->isMaximized()) w->showNormal();
  else if (!w->isVisible()) w->show();
  else shown = false;
  if (!shown && !activate) return;
  w->raise();
  w->activateWindow();
}

void Sync(HWND h, QWidget* w, UINT bits, std::vector<std::pair<HWND, UINT>>& topLevels) {
  if (bits & WCH_FONT) w->setFont(WindowFont(h));
  if (bits & WCH_RECT) SyncGeometry(h, w);
  if (bits & WCH_TEXT) SyncText(h, w);
  if (bits & (WCH_ITEMS | WCH_SELECTION | WCH_TEXT)) SyncItems(h, w, bits);
  if (h->kind == WindowKind::Edit && (bits & (WCH_TEXT | WCH_SELECTION))) SyncEdit(h, w, bits & (WCH_TEXT | WCH_SELECTION));
  if (bits & WCH_CHECK) {
    if (auto* list = qobject_cast<QListWidget*>(w)) list->viewport()->update();
    else SyncCheck(h, w);
  }
  if (bits & WCH_RANGE) SyncRange(h, w);
  if (bits & WCH_IMAGE) SyncImage(h, w);
  if (bits & WCH_STYLE) SyncStyle(h, w);
  if (bits & WCH_PAINT) w->update();
  if ((bits & (WCH_FONT | WCH_TEXT | WCH_RECT | WCH_STYLE)) && (h->kind == WindowKind::Static || h->kind == WindowKind::Button))
    FitTextToControl(w, WindowFont(h));
  if (TopLevel(h) && (bits & (WCH_STYLE | WCH_ACTIVE))) topLevels.emplace_back(h, bits);
}

// Takes the click focus from Qt: the model moves the focus on a click, after
// the kill-focus handlers have had their say.
void NoClickFocus(QWidget* w) {
  w->setFocusPolicy(static_cast<Qt::FocusPolicy>(w->focusPolicy() & ~Qt::ClickFocus));
  for (QWidget* child : w->findChildren<QWidget*>())
    if (child->window() == w->window())
      child->setFocusPolicy(static_cast<Qt::FocusPolicy>(child->focusPolicy() & ~Qt::ClickFocus));
}

}  // namespace

// ---------------------------------------------------------------------------

QWidget* PeerWidget(HWND h) {
  Peer* p = PeerOf(h);
  return p ? p->widget.data() : nullptr;
}

HWND PeerWindow(const QObject* object) {
  const auto& windows = TheHub().windows;
  for (const QWidget* w = qobject_cast<const QWidget*>(object); w; w = w->parentWidget()) {
    auto it = windows.find(w);
    if (it != windows.end()) return IsWindow(*it) ? *it : nullptr;
    if (w->isWindow()) break;
  }
  return nullptr;
}

void PeerCreated(HWND h) {
  QWidget* w = MakeWidget(h);
  auto* peer = new Peer;
  peer->widget = w;
  h->peer = peer;
  if (!w) return;
  NoClickFocus(w);
  w->setAttribute(Qt::WA_DeleteOnClose, false);
  // Windows that may set their own pointer or follow the mouse hear every move.
  if (h->kind == WindowKind::Window || h->kind == WindowKind::Static || h->kind == WindowKind::Dialog)
    w->setMouseTracking(true);
  TheHub().windows.insert(w, h);
  PeerChanged(h, kAllChanges);
}

void PeerChanged(HWND h, UINT changes) {
  Peer* p = PeerOf(h);
  if (!p || !p->widget) return;
  // A label taken over by a class that draws its own face gets a peer that
  // shows that drawing.
  if ((changes & WCH_STYLE) && h->kind == WindowKind::Static && qobject_cast<QLabel*>(p->widget) && PaintsItself(h)) {
    PeerDestroyed(h);
    PeerCreated(h);
    return;
  }
  Hub& hub = TheHub();
  if (!p->dirty) hub.dirty.push_back(h);
  p->dirty |= changes;
  if (changes & WCH_FOCUS) hub.focusMoved = true;
  if (!hub.flushQueued) {
    hub.flushQueued = true;
    QTimer::singleShot(0, [] { FlushPeers(); });
  }
}

void PeerDestroyed(HWND h) {
  Peer* p = PeerOf(h);
  if (!p) return;
  h->peer = nullptr;
  ForgetCanvas(h);
  Hub& hub = TheHub();
  hub.dirty.erase(std::remove(hub.dirty.begin(), hub.dirty.end(), h), hub.dirty.end());
  if (QWidget* w = p->widget) {
    hub.windows.remove(w);
    // Later: the widget may be inside one of its own signals now.
    w->hide();
    w->deleteLater();
  }
  delete p;
}

void FlushPeers() {
  Hub& hub = TheHub();
  hub.flushQueued = false;
  if (hub.dirty.empty() && !hub.activate) return;
  ++hub.syncing;
  std::vector<std::pair<HWND, UINT>> topLevels;
  while (!hub.dirty.empty()) {
    std::vector<HWND> batch;
    batch.swap(hub.dirty);
    for (HWND h : batch) {
      Peer* p = PeerOf(h);
      if (!p || !p->widget || !p->dirty) continue;
      UINT bits = p->dirty;
      p->dirty = 0;
      Sync(h, p->widget, bits, topLevels);
    }
  }
  // Windows appear once their controls are in place; the focus follows the model's.
  for (auto [h, bits] : topLevels)
    if (QWidget* w = PeerWidget(h)) ShowTopLevel(h, w, (bits & WCH_ACTIVE) != 0);
  QWidget* focus = PeerWidget(GetFocusWindow());
  // Setting the focus activates its window, as SetFocus does on Windows. The
  // display may refuse while a window of Qt's own (a message box) goes away,
  // so the wish stands for a moment and is tried again as the loop turns.
  if (focus && hub.focusMoved) {
    hub.activate = focus->window();
    hub.activateUntil.start();
  }
  hub.focusMoved = false;
  if (QWidget* window = hub.activate) {
    bool blocked = QApplication::activePopupWidget() ||
                   (QApplication::activeModalWidget() && QApplication::activeModalWidget() != window);
    if (window->isActiveWindow() || !window->isVisible() || hub.activateUntil.elapsed() > kActivatePatience)
      hub.activate = nullptr;
    else if (!blocked)
      window->activateWindow();
  }
  if (focus && !focus->hasFocus()) {
    if (auto* combo = qobject_cast<QComboBox*>(focus); combo && combo->lineEdit()) combo->lineEdit()->setFocus();
    else focus->setFocus(Qt::OtherFocusReason);
  }
  --hub.syncing;
}

// ---------------------------------------------------------------------------
// The user's input.

namespace {

UINT VirtualKey(const QKeyEvent* k) {
  int key = k->key();
  bool keypad = (k->modifiers() & Qt::KeypadModifier) != 0;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + static_cast<UINT>(key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return (keypad ? 0x60 : '0') + static_cast<UINT>(key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Plus: return keypad ? 0x6B : 0xBB;
    case Qt::Key_Minus: return keypad ? 0x6D : 0xBD;
    case Qt::Key_Asterisk: return keypad ? 0x6A : 0;
    case Qt::Key_Slash: return keypad ? 0x6F : 0xBF;
    case Qt::Key_Period: return keypad ? 0x6E : 0xBE;
    case Qt::Key_Comma: return 0xBC;
    case Qt::Key_Equal: return 0xBB;
    case Qt::Key_Semicolon: return 0xBA;
  }
  return 0;
}

void HoldModifiers(Qt::KeyboardModifiers m) {
  SetKeyHeld(VK_SHIFT, m & Qt::ShiftModifier);
  SetKeyHeld(VK_CONTROL, m & Qt::ControlModifier);
  SetKeyHeld(VK_MENU, m & Qt::AltModifier);
}

// Keys the model's control leaves alone and Qt's widget does well.
bool NativeKey(HWND h, UINT vk) {
  switch (h->kind) {
    case WindowKind::Edit:
      return (h->style & ES_MULTILINE) && (vk == VK_UP || vk == VK_DOWN || vk == VK_PRIOR || vk == VK_NEXT);
    case WindowKind::ListBox: case WindowKind::ListCtrl: case WindowKind::TreeCtrl: case WindowKind::ScrollBar:
    case WindowKind::MonthCal: case WindowKind::DateTime: case WindowKind::View:
      return vk != VK_TAB && vk != VK_RETURN && vk != VK_ESCAPE;
    case WindowKind::ComboBox: return vk == VK_F4;
    default: return false;
  }
}

bool IsEditable(HWND h) { return h->kind == WindowKind::Edit || (h->kind == WindowKind::ComboBox && !DropList(h)); }

// Copy, cut and paste at the keyboard, through the clipboard the program uses.
bool ClipboardKey(HWND h, QKeyEvent* k) {
  if (!IsEditable(h)) return false;
  bool combo = h->kind == WindowKind::ComboBox;
  auto selection = [&] {
    int lo = std::min(h->selStart, h->selEnd), hi = std::max(h->selStart, h->selEnd);
    return h->text.Mid(lo, hi - lo);
  };
  bool copy = k->matches(QKeySequence::Copy), cut = k->matches(QKeySequence::Cut);
  if (copy || cut) {
    if (!(h->style & ES_PASSWORD) && h->selStart != h->selEnd) SetClipboardText(selection());
    if (cut && !(h->style & ES_READONLY) && !combo) SendMessage(h, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(""));
    return true;
  }
  if (k->matches(QKeySequence::Paste)) {
    if (h->style & ES_READONLY) return true;
    CString text = FromQt(QApplication::clipboard()->text());
    if (!(h->style & ES_MULTILINE)) {
      int end = text.FindOneOf("\r\n");
      if (end >= 0) text = text.Left(end);
    }
    if (combo) {
      for (int i = 0; i < text.GetLength(); ++i) Deliver(h, WM_CHAR, static_cast<unsigned char>(text[i]), 1);
    } else {
      SendMessage(h, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.GetString()));
    }
    return true;
  }
  if (k->matches(QKeySequence::SelectAll)) {
    SendMessage(h, combo ? CB_SETEDITSEL : EM_SETSEL, 0, combo ? MAKELONG(0, 0xFFFF) : -1);
    PeerChanged(h, WCH_SELECTION);
    return true;
  }
  return false;
}

// What TranslateMessage makes of a key: its characters.
void DeliverCharacters(HWND h, const QKeyEvent* k, UINT vk) {
  CString bytes;
  switch (vk) {
    case VK_RETURN: bytes = "\r"; break;
    case VK_BACK: bytes = "\b"; break;
    case VK_ESCAPE: bytes = "\x1b"; break;
    case VK_TAB: bytes = "\t"; break;
    case VK_DELETE: break;
    default: bytes = FromQt(k->text());
  }
  for (int i = 0; i < bytes.GetLength() && IsWindow(h); ++i) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == 0x7F) continue;
    Deliver(h, WM_CHAR, c, 1);
  }
}

bool RouteKey(QWidget* receiver, QKeyEvent* k, bool press) {
  HWND h = PeerWindow(receiver);
  if (!h || !h->Enabled()) return false;
  FlushPeers();
  HoldModifiers(k->modifiers());
  UINT vk = VirtualKey(k);
  bool alt = (k->modifiers() & Qt::AltModifier) != 0;
  if (!press) {
    if (vk) Deliver(h, alt ? WM_SYSKEYUP : WM_KEYUP, vk, 1);
    return !NativeKey(h, vk) && !alt;
  }
  if (k->key() == Qt::Key_Backtab) SetKeyHeld(VK_SHIFT, true);
  if (vk) {
    MSG m;
    m.hwnd = h;
    m.message = alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
    m.wParam = vk;
    m.lParam = 1;
    if (CWnd::WalkPreTranslateTree(TopLevelOf(h), &m)) {
      AfterInput();
      return true;
    }
    if (!IsWindow(h)) return true;
    if (alt) return false;  // menus and mnemonics are Qt's
    if (ClipboardKey(h, k)) {
      AfterInput();
      return true;
    }
    DispatchMessage(&m);
    if (NativeKey(h, vk)) {
      AfterInput();
      return false;
    }
  }
  DeliverCharacters(h, k, vk);
  AfterInput();
  return true;
}

// The left button on a list box row, as the model's list box takes it.
void ListClick(HWND h, QListWidget* list, QMouseEvent* e, QWidget* receiver, UINT message) {
  QPoint pos = Within(list->viewport(), receiver, e);
  int row = list->indexAt(pos).row();
  FollowScrolling(h, list);
  int itemHeight = std::max(1, h->itemHeight);
  int y = row < 0 ? (static_cast<int>(h->items.size()) - h->topIndex) * itemHeight + 1 : (row - h->topIndex) * itemHeight + 1;
  WPARAM keys = MK_LBUTTON | ((e->modifiers() & Qt::ShiftModifier) ? MK_SHIFT : 0) |
                ((e->modifiers() & Qt::ControlModifier) ? MK_CONTROL : 0);
  Deliver(h, message, keys, MAKELONG(static_cast<WORD>(std::max(0, pos.x())), static_cast<WORD>(y)));
}

bool RouteMouse(QWidget* receiver, QMouseEvent* e) {
  HWND h = PeerWindow(receiver);
  if (!h || receiver->window() != PeerWidget(h)->window()) return false;
  QWidget* peer = PeerWidget(h);
  if (!h->Enabled() || (TopLevel(h) ? false : !IsWindowEnabled(TopLevelOf(h)))) return false;
  FlushPeers();
  HoldModifiers(e->modifiers());
  bool left = e->button() == Qt::LeftButton;
  QEvent::Type type = e->type();
  UINT message = type == QEvent::MouseButtonPress ? (left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN)
                 : type == QEvent::MouseButtonRelease ? (left ? WM_LBUTTONUP : WM_RBUTTONUP)
                                                      : (left ? WM_LBUTTONDBLCLK : WM_RBUTTONDBLCLK);
  if (e->button() != Qt::LeftButton && e->button() != Qt::RightButton) return false;
  LPARAM at = PointParam(Within(peer, receiver, e));
  WPARAM keys = (left ? MK_LBUTTON : MK_RBUTTON) | ((e->modifiers() & Qt::ShiftModifier) ? MK_SHIFT : 0) |
                ((e->modifiers() & Qt::ControlModifier) ? MK_CONTROL : 0);
  if (message == WM_LBUTTONUP) keys &= ~static_cast<WPARAM>(MK_LBUTTON);
  bool consumed = false;
  switch (h->kind) {
    case WindowKind::Button: {
      if (ButtonType(h) == BS_GROUPBOX || !left) break;
      auto* button = qobject_cast<QAbstractButton*>(peer);
      if (message == WM_LBUTTONUP && !peer->rect().contains(Within(peer, receiver, e)))
        h->pushed = false;  // released outside: no click
      Deliver(h, message, keys, at);
      if (button && IsWindow(h)) button->setDown(h->pushed);
      consumed = true;
      break;
    }
    case WindowKind::Edit:
      if (!left || message != WM_LBUTTONDOWN || GetFocusWindow() == h) break;
      Deliver(h, message, keys, at);
      FlushPeers();
      consumed = GetFocusWindow() != h;
      break;
    case WindowKind::ComboBox: {
      if (!left) break;
      auto* combo = static_cast<CComboPeer*>(peer);
      bool inEdit = combo->lineEdit() && receiver == combo->lineEdit();
      if (inEdit) {
        if (message == WM_LBUTTONDOWN && GetFocusWindow() != h) {
          SetFocusWindow(h);
          FlushPeers();
          consumed = GetFocusWindow() != h;
        }
        break;
      }
      if (message == WM_LBUTTONDOWN) {
        Deliver(h, message, keys, at);
        if (IsWindow(h) && h->dropped && GetFocusWindow() == h) {
          FlushPeers();
          combo->opening = true;
          combo->showPopup();
          combo->opening = false;
        }
      }
      consumed = true;
      break;
    }
    case WindowKind::ListBox:
      if (left && message != WM_LBUTTONUP) ListClick(h, static_cast<QListWidget*>(peer), e, receiver, message);
      consumed = left;
      break;
    case WindowKind::ListCtrl: {
      if (!left || message == WM_LBUTTONUP) {
        consumed = left;
        break;
      }
      auto* tree = static_cast<QTreeWidget*>(peer);
      QPoint pos = Within(tree->viewport(), receiver, e);
      QModelIndex index = tree->indexAt(pos);
      if (receiver == tree->viewport()) {
        SetFocusWindow(h);
        if (index.isValid()) UserClickListRow(h, index.row(), message == WM_LBUTTONDBLCLK);
        consumed = true;
      }
      break;
    }
    case WindowKind::Tab: {
      auto* tab = static_cast<CTabPeer*>(peer);
      if (!left || receiver != tab->bar) break;
      if (message == WM_LBUTTONDOWN) {
        int index = tab->bar->tabAt(Within(tab->bar, receiver, e));
        if (index >= 0) UserSelectTab(h, index);
        PeerChanged(h, WCH_SELECTION);
      }
      consumed = true;
      break;
    }
    case WindowKind::Static: case WindowKind::Window: case WindowKind::Dialog:
      Deliver(h, message, keys, at);
      consumed = h->kind == WindowKind::Window;
      break;
    default: break;
  }
  AfterInput();
  return consumed;
}

// The standard cursors by their resource numbers, and cursor files as pictures.
QCursor QtCursor(HCURSOR cursor) {
  if (!IsGdiObject(cursor)) return QCursor(Qt::ArrowCursor);
  if (cursor->width > 0 && cursor->pixels.size() >= static_cast<size_t>(cursor->width) * static_cast<size_t>(cursor->height)) {
    QImage image(cursor->width, cursor->height, QImage::Format_ARGB32);
    for (int y = 0; y < cursor->height; ++y)
      std::copy_n(cursor->pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(cursor->width), cursor->width,
                  reinterpret_cast<uint32_t*>(image.scanLine(y)));
    CPoint hot = CursorHotSpot(cursor);
    return QCursor(QPixmap::fromImage(image), hot.x, hot.y);
  }
  switch (cursor->resourceId) {
    case 32513: return QCursor(Qt::IBeamCursor);
    case 32514: return QCursor(Qt::WaitCursor);
    case 32515: return QCursor(Qt::CrossCursor);
    case 32516: return QCursor(Qt::UpArrowCursor);
    case 32642: return QCursor(Qt::SizeFDiagCursor);
    case 32643: return QCursor(Qt::SizeBDiagCursor);
    case 32644: return QCursor(Qt::SizeHorCursor);
    case 32645: return QCursor(Qt::SizeVerCursor);
    case 32646: return QCursor(Qt::SizeAllCursor);
    case 32648: return QCursor(Qt::ForbiddenCursor);
    case 32649: return QCursor(Qt::PointingHandCursor);
    case 32650: return QCursor(Qt::BusyCursor);
    case 32651: return QCursor(Qt::WhatsThisCursor);
    default: return QCursor(Qt::ArrowCursor);
  }
}

const char* const kModelCursor = "qvModelCursor";

// Moves over windows that draw themselves or notify reach the model, and
// WM_SETCURSOR (the window first, then its parents) picks the pointer.
bool RouteMove(QWidget* receiver, QMouseEvent* e) {
  HWND h = PeerWindow(receiver);
  QWidget* peer = PeerWidget(h);
  if (!h || receiver != peer) return false;
  LPARAM at = PointParam(Within(peer, receiver, e));
  WPARAM keys = ((e->buttons() & Qt::LeftButton) ? MK_LBUTTON : 0) | ((e->buttons() & Qt::RightButton) ? MK_RBUTTON : 0);
  Deliver(h, WM_MOUSEMOVE, keys, at);
  bool chosen = false;
  for (HWND w = h; IsWindow(w) && !chosen; w = w->parent)
    chosen = SendMessage(w, WM_SETCURSOR, reinterpret_cast<WPARAM>(h), MAKELONG(HTCLIENT, WM_MOUSEMOVE)) != 0;
  if (chosen) {
    peer->setCursor(QtCursor(GetCursor()));
    peer->setProperty(kModelCursor, true);
  } else if (peer->property(kModelCursor).toBool()) {
    peer->unsetCursor();
    peer->setProperty(kModelCursor, false);
  }
  AfterInput();
  return false;
}

// Tool tips come from the model's tool-tip windows of the control's window.
bool ShowToolTip(QWidget* receiver, QHelpEvent* e) {
  HWND h = PeerWindow(receiver);
  if (!h) return false;
  for (HWND tip : OwnedWindows(TopLevelOf(h))) {
    if (tip->kind != WindowKind::ToolTip || !tip->active) continue;
    for (const ToolTipEntry& t : tip->tools)
      if (t.tool == h && !t.text.IsEmpty()) {
        QToolTip::showText(e->globalPos(), ToQt(t.text), receiver);
        return true;
      }
  }
  // Toolbar buttons show their own tips.
  return false;
}

// Whether the window or one of its parents handles WM_CONTEXTMENU itself.
bool HandlesContextMenu(HWND h) {
  for (HWND w = h; w; w = w->parent) {
    if (!w->object) continue;
    for (const AFX_MSGMAP* map = w->object->GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr)
      for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfn; ++entry)
        if (entry->nMessage == WM_CONTEXTMENU) return true;
  }
  return false;
}

bool RouteContextMenu(QWidget* receiver, QContextMenuEvent* e) {
  HWND h = PeerWindow(receiver);
  if (!h || !HandlesContextMenu(h)) return false;
  FlushPeers();
  QPoint global = e->globalPos();
  SendMessage(h, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(h), PointParam(global));
  AfterInput();
  return true;
}

class CInputFilter : public QObject {
public:
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* receiver = qobject_cast<QWidget*>(o);
    if (!receiver || TheHub().windows.isEmpty()) return false;
    switch (e->type()) {
      case QEvent::KeyPress: case QEvent::KeyRelease:
        return RouteKey(receiver, static_cast<QKeyEvent*>(e), e->type() == QEvent::KeyPress);
      case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick:
        return RouteMouse(receiver, static_cast<QMouseEvent*>(e));
      case QEvent::MouseMove: return RouteMove(receiver, static_cast<QMouseEvent*>(e));
      // The status bar shows the model's prompts, not Qt's status tips.
      case QEvent::StatusTip: return true;
      case QEvent::ToolTip: return ShowToolTip(receiver, static_cast<QHelpEvent*>(e));
      case QEvent::ContextMenu: return RouteContextMenu(receiver, static_cast<QContextMenuEvent*>(e));
      default: return false;
    }
  }
};

CInputFilter* inputFilter = nullptr;
QMetaObject::Connection focusWatch;

// Focus moved by Qt's own means (a mnemonic, a window coming back): the model follows.
void FocusChanged(QWidget*, QWidget* now) {
  if (TheHub().syncing || !now) return;
  HWND h = PeerWindow(now);
  if (!h || GetFocusWindow() == h || TopLevel(h)) return;
  SetFocusWindow(h);
  AfterInput();
}

void UserPlaced(QWidget* w) {
  HWND h = PeerWindow(w);
  if (!h || TheHub().syncing || !w->isVisible() || w->isMinimized()) return;
  QRect g = w->geometry();
  CRect nc = NonClientEdges(h);
  CRect r(g.x() - nc.left, g.y() - nc.top, g.x() + g.width() + nc.right, g.y() + g.height() + nc.bottom);
  if (r == h->rect) return;
  CWnd::FromHandle(h)->SetWindowPos(nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  AfterInput();
}

void UserClosing(QWidget* w) {
  HWND h = PeerWindow(w);
  if (!h) return;
  if (CanCloseFromSystemMenu(h)) SendMessage(h, WM_SYSCOMMAND, SC_CLOSE, 0);
  AfterInput();
}

void UserChangedState(QWidget* w) {
  HWND h = PeerWindow(w);
  if (!h || TheHub().syncing || !w->isVisible()) return;
  int shown = w->isMinimized() ? SW_SHOWMINIMIZED : w->isMaximized() ? SW_SHOWMAXIMIZED : SW_RESTORE;
  int model = (h->style & WS_MINIMIZE) ? SW_SHOWMINIMIZED : (h->style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_RESTORE;
  if (shown == model) return;
  ShowWindow(h, shown);
  AfterInput();
}

}  // namespace

void StartPeerInput() {
  if (inputFilter) return;
  inputFilter = new CInputFilter;
  qApp->installEventFilter(inputFilter);
  focusWatch = QObject::connect(qApp, &QApplication::focusChanged, FocusChanged);
}

void StopPeerInput() {
  if (!inputFilter) return;
  qApp->removeEventFilter(inputFilter);
  QObject::disconnect(focusWatch);
  delete inputFilter;
  inputFilter = nullptr;
}
