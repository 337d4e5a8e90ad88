// The peers of edit controls and combo boxes: Qt's line and text edits,
// with the user's typing, selection and clipboard keys handed to the model.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

#include <algorithm>

#include "platform/clipboard.h"
#include "platform/qt/qt_peer_kind.h"
#include "platform/useraction.h"
#include "platform/window_state.h"

namespace {

// Model windows and Qt widgets are kept in step in both directions. The Sync functions copy the
// fields named by the WCH_ bits from the HWND to the widget, and the widget's signals carry the
// user's changes back through UserEdited, UserSelected or messages. The paths back stop while
// PeersSyncing() holds, or a sync would return as user input. The click functions let the model
// settle the focus before Qt acts, because its handlers can move the focus or destroy the window.
// The two tables at the end gather these functions for each kind.
bool DropList(HWND h) { return (h->style & 0x3) == CBS_DROPDOWNLIST; }

// A combo box whose list opens and closes through the model, so that
// CBN_DROPDOWN (which may fill the list) comes first and CBN_CLOSEUP last.
class CComboPeer : public QComboBox {
public:
  using QComboBox::QComboBox;
  // Set by ComboClick around its own showPopup call, when the model has already dropped the list,
  // so that focus and CB_SHOWDROPDOWN are not handled twice.
  bool opening = false;

  void showPopup() override {
    HWND h = PeerWindow(this);
    if (!opening && h) {
      SetFocusWindow(h);
      if (IsWindow(h) && !h->dropped) SendMessage(h, CB_SHOWDROPDOWN, TRUE);
      AfterInput();
      // The focus change and the message run handlers that may destroy the window or move the
      // focus; in either case Qt's list stays closed.
      if (!IsWindow(h) || GetFocusWindow() != h) return;
    }
    QComboBox::showPopup();
  }

  void hidePopup() override {
    QComboBox::hidePopup();
    // After the choice (activated comes once the list has closed).
    QPointer<CComboPeer> self(this);
    // The combo box may be deleted before the timer fires; the QPointer is null then and nothing
    // is sent.
    QTimer::singleShot(0, [self] {
      HWND h = self ? PeerWindow(self) : nullptr;
      if (h && h->dropped) {
        SendMessage(h, CB_SHOWDROPDOWN, FALSE);
        AfterInput();
      }
    });
  }
};

// Positions in the model's text (lines end in CR LF) and in Qt's (LF).
int QtPosition(const CString& text, int position) {
  // With "a\r\nb", model position 3 (before the b) has one CR before it and becomes 2. Positions
  // outside the text are clamped to its ends.
  int at = std::clamp(position, 0, text.GetLength());
  int returns = 0;
  for (int i = 0; i < at; ++i)
    if (text[i] == '\r') ++returns;
  return at - returns;
}

// The way back: in "a\r\nb" Qt's 2 becomes 3 and Qt's 1 stays 1, before the CR. The loop stops
// right after a counted character, so the result never falls between CR and LF; a position past
// the end gives the text's length.
int ModelPosition(const CString& text, int position) {
  int seen = 0, i = 0;
  for (; i < text.GetLength() && seen < position; ++i)
    if (text[i] != '\r') ++seen;
  return i;
}

// The start is the anchor and the end is the caret, so start may be the larger. The fields are
// written without PeerChanged, since the widget already shows this selection.
void UserSelected(HWND h, int start, int end) {
  if (!h || PeersSyncing()) return;
  h->selStart = start;
  h->selEnd = end;
}

// Text the user changed through Qt alone (its context menu, dropping, input
// methods): the part that changed, the new part ending at the caret, goes to
// the model as typed text does, and the peer then shows what the field kept
// (also where only characters Windows-1252 lacks changed, each one '?').
void UserEdited(HWND h, const CString& text, int caret) {
  if (!h || PeersSyncing()) return;
  // This refers to the model's live text, so it must not be read once UserEnterText has run.
  const CString& was = h->text;
  if (was != text) {
    // Finds the common start and end of both texts. "cat" to "coat" with the caret at 2 gives lo 1
    // and tail 2: the empty range at 1 is selected and "o" entered. Limiting tail to shorter - lo
    // keeps one character from counting in both parts: "aa" to "a" gives lo 1, tail 0, and the
    // range 1 to 2 is replaced by nothing.
    const int shorter = std::min(was.GetLength(), text.GetLength());
    int lo = 0, tail = 0;
    while (lo < shorter && lo < caret && was[lo] == text[lo]) ++lo;
    while (tail < shorter - lo && was[was.GetLength() - 1 - tail] == text[text.GetLength() - 1 - tail]) ++tail;
    UserSelected(h, lo, was.GetLength() - tail);
    UserEnterText(h, text.Mid(lo, text.GetLength() - tail - lo));
  }
  if (IsWindow(h)) PeerChanged(h, WCH_TEXT | WCH_SELECTION);
  AfterInput();
}

// For an edit control both arguments are the same widget; for a combo box the peer is the box
// around the edit, whose HWND holds the text and selection.
void WatchLineEdit(QLineEdit* edit, QWidget* peer) {
  QObject::connect(edit, &QLineEdit::textEdited, [edit, peer](const QString& text) {
    UserEdited(PeerWindow(peer), FromQt(text), edit->cursorPosition());
  });
  // Dragging left from 5 to 2, Qt reports start 2, length 3 and caret 2; the model gets start 5
  // and end 2.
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
    // Unlike textEdited, textChanged also fires for setPlainText, so the sync check is needed
    // here. The caret is converted within the new text, as the model still holds the old one.
    QObject::connect(edit, &QPlainTextEdit::textChanged, [edit] {
      HWND e = PeerWindow(edit);
      if (!e || PeersSyncing()) return;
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
      // Setting equal text would still lose the undo history and move the caret.
      if (edit->text() != text) edit->setText(text);
    }
    // New text moves Qt's caret, so the selection is applied again after it. A start of 5 and an
    // end of 2 give setSelection(5, -3), which leaves the caret at 2.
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
      // Qt's text has bare LFs; without this the comparison below would differ for any text with
      // line breaks.
      plain.Replace("\r\n", "\n");
      QString text = ToQt(plain);
      if (edit->toPlainText() != text) edit->setPlainText(text);
    }
    if (bits & (WCH_TEXT | WCH_SELECTION)) {
      QTextCursor c = edit->textCursor();
      int length = static_cast<int>(edit->toPlainText().size());
      // The first call places the anchor, the second moves the caret alone. QTextCursor refuses
      // positions past the end, hence the limit to length.
      c.setPosition(std::min(QtPosition(h->text, h->selStart), length));
      c.setPosition(std::min(QtPosition(h->text, h->selEnd), length), QTextCursor::KeepAnchor);
      edit->setTextCursor(c);
    }
  }
}

QWidget* MakeCombo(HWND h, QWidget* parent) {
  auto* combo = new CComboPeer(parent);
  combo->setEditable(!DropList(h));
  // Otherwise Enter in the edit would add an entry to Qt's list that h->items lacks.
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setMaxVisibleItems(30);
  if (QLineEdit* edit = combo->lineEdit()) {
    edit->setCompleter(nullptr);
    WatchLineEdit(edit, combo);
  }
  QObject::connect(combo, qOverload<int>(&QComboBox::activated), [combo](int index) {
    HWND c = PeerWindow(combo);
    if (!c || PeersSyncing()) return;
    // Qt also reports a choice of the entry already selected; that sends CBN_SELENDOK alone. The
    // model's selection is set before the parent is told, so its handler reads the new one.
    if (index != c->curSel) {
      SendMessage(c, CB_SETCURSEL, static_cast<WPARAM>(index));
      NotifyParent(c, CBN_SELCHANGE);
    }
    NotifyParent(c, CBN_SELENDOK);
    AfterInput();
  });
  return combo;
}

void SyncCombo(HWND h, QComboBox* combo, UINT bits) {
  if (bits & WCH_ITEMS) {
    combo->clear();
    QStringList texts;
    for (const ControlItem& item : h->items) texts.append(ToQt(item.text));
    combo->addItems(texts);
  }
  // Refilling the list resets Qt's index and text, so new items need this step too. The index goes
  // first because setting it puts the entry's text in the edit, which h->text then replaces.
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
  // The model has closed the list already, so the timer in hidePopup finds dropped false and sends
  // no second close.
  if ((bits & WCH_SELECTION) && !h->dropped && combo->view()->isVisible()) combo->hidePopup();
}

bool IsEditable(HWND h) { return h->kind == WindowKind::Edit || (h->kind == WindowKind::ComboBox && !DropList(h)); }

// Copy, cut and paste at the keyboard, through the clipboard the program uses.
bool ClipboardKey(HWND h, QKeyEvent* k) {
  if (!IsEditable(h)) return false;
  bool combo = h->kind == WindowKind::ComboBox;
  auto selection = [&] {
    // Ordered first, as the caret may precede the anchor: 5 and 2 give Mid(2, 3).
    int lo = std::min(h->selStart, h->selEnd), hi = std::max(h->selStart, h->selEnd);
    return h->text.Mid(lo, hi - lo);
  };
  bool copy = k->matches(QKeySequence::Copy), cut = k->matches(QKeySequence::Cut);
  if (copy || cut) {
    // Password text stays off the clipboard, and an empty selection leaves the clipboard's content
    // as it is.
    if (!(h->style & ES_PASSWORD) && h->selStart != h->selEnd) SetClipboardText(selection());
    if (cut && !(h->style & ES_READONLY) && !combo) SendMessage(h, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(""));
    return true;
  }
  if (k->matches(QKeySequence::Paste)) {
    UserEnterText(h, FromQt(QApplication::clipboard()->text()));
    return true;
  }
  if (k->matches(QKeySequence::SelectAll)) {
    // An edit takes the range as two parameters, a combo box as two 16-bit halves of one, where
    // 0xFFFF is the -1 that means the end.
    SendMessage(h, combo ? CB_SETEDITSEL : EM_SETSEL, 0, combo ? MAKELONG(0, 0xFFFF) : -1);
    PeerChanged(h, WCH_SELECTION);
    return true;
  }
  return false;
}

bool EditNativeKey(HWND h, UINT vk) {
  return (h->style & ES_MULTILINE) && (vk == VK_UP || vk == VK_DOWN || vk == VK_PRIOR || vk == VK_NEXT);
}

// In Qt this key opens the list, which passes through showPopup and so still reaches the model.
bool ComboNativeKey(HWND, UINT vk) { return vk == VK_F4; }

// A click puts the focus in the edit first; the model's kill-focus handlers may keep it away.
bool EditClick(const PeerClick& c) {
  HWND h = c.h;
  // The right button reaches the model; a field with a menu of its own shows that one, not Qt's.
  if (!c.left) {
    Deliver(h, c.message, c.keys, c.at);
    return HandlesMessage(h, c.message);
  }
  // With the focus already here, the press is left to Qt, which places the caret.
  if (c.message != WM_LBUTTONDOWN || GetFocusWindow() == h) return false;
  Deliver(h, c.message, c.keys, c.at);
  FlushPeers();
  return GetFocusWindow() != h;
}

bool ComboClick(const PeerClick& c) {
  HWND h = c.h;
  if (!c.left) return false;
  auto* combo = static_cast<CComboPeer*>(c.peer);
  bool inEdit = combo->lineEdit() && c.receiver == combo->lineEdit();
  // A press in the edit part only moves the focus; it is not delivered to the model as a click.
  if (inEdit) {
    if (c.message == WM_LBUTTONDOWN && GetFocusWindow() != h) {
      SetFocusWindow(h);
      FlushPeers();
      return GetFocusWindow() != h;
    }
    return false;
  }
  if (c.message == WM_LBUTTONDOWN) {
    Deliver(h, c.message, c.keys, c.at);
    // The model decides whether the press drops the list. The flush brings in entries its handlers
    // added before Qt shows them.
    if (IsWindow(h) && h->dropped && GetFocusWindow() == h) {
      FlushPeers();
      combo->opening = true;
      combo->showPopup();
      combo->opening = false;
    }
  }
  return true;
}

void SyncComboPeer(HWND h, QWidget* w, UINT bits) {
  if (auto* combo = qobject_cast<QComboBox*>(w)) SyncCombo(h, combo, bits);
}

}  // namespace

const PeerKind kEditPeer = {MakeEdit, SyncEdit, EditClick, EditNativeKey, ClipboardKey};
const PeerKind kComboPeer = {MakeCombo, SyncComboPeer, ComboClick, ComboNativeKey, ClipboardKey};
