// The peers of list boxes and list controls: the model's rows, selection
// and checks shown in Qt's item views, the user's clicks handed back as the
// model's messages.
#include <QApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>

#include "platform/checklist.h"
#include "platform/commctl.h"
#include "platform/qt/qt_peer_kind.h"
#include "platform/window_state.h"

namespace {

// List box rows at the model's item height, tabs expanded at its stops.
class CListBoxDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The height comes from the model's itemHeight, so the rows on screen match the height the model
  // counts its rows in; the width stays Qt's. With no window, or a height of 0, Qt's own size
  // stands.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    HWND h = PeerWindow(option.widget);
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (h && h->itemHeight > 0) size.setHeight(h->itemHeight);
    return size;
  }
  // The row is drawn in two passes: the style paints it with the text taken out, then the text
  // goes on top from here, because the model's tab stops have to be set on the text layout.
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
      // The box is 13 pixels square and centred: a row 17 high leaves (17 - 13) / 2 = 2 pixels
      // above it.
      check.rect = QRect(opt.rect.left() + 1, opt.rect.top() + (opt.rect.height() - 13) / 2, 13, 13);
      check.state = QStyle::State_Enabled;
      size_t row = static_cast<size_t>(index.row());
      // The row is tested against the model's items because the view's rows are a copy and can
      // differ in number until the next sync. Any nonzero check state is drawn as on.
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
      // The floor of 1 keeps the loop below moving when the single stop is 0 or negative. With a
      // baseUnits.cx of 8 a unit is 2 pixels, so the default of 32 puts stops at 64, 128, 192
      // pixels and so on.
      int every = h->tabStops.empty() ? 32 : std::max(1, h->tabStops[0]);
      for (int x = every; x < 32 * 64; x += every) stops.append(x * unit);
    } else {
      for (int stop : h->tabStops) stops.append(stop * unit);
    }
    return stops;
  }
};


// The rows a list box shows now, so that the model's click point lands on the row clicked.
void FollowScrolling(HWND h, QListWidget* list) { h->topIndex = std::max(0, list->verticalScrollBar()->value()); }

QWidget* MakeList(HWND h, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setItemDelegate(new CListBoxDelegate(list));
  list->setUniformItemSizes(true);
  // Scrolling by whole items makes the bar's value a row number, which FollowScrolling stores as
  // topIndex and SyncList writes back. Scrolling by pixels would break both.
  list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  // Both multiple styles need a mode that can hold several selected rows, or SyncList could not
  // show them. What a left click selects is still up to the model, since ListBoxClick keeps that
  // button from Qt.
  list->setSelectionMode((h->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) ? QAbstractItemView::ExtendedSelection
                                                                          : QAbstractItemView::SingleSelection);
  if (h->style & LBS_MULTICOLUMN) {
    // Columns filled top to bottom, scrolling sideways.
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  } else {
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy((h->style & LBS_DISABLENOSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
  }
  // Refilling the list during a sync can move the bar. Taking that for the user's scrolling would
  // overwrite the topIndex that SyncList has yet to restore.
  QObject::connect(list->verticalScrollBar(), &QScrollBar::valueChanged, [list] {
    if (HWND l = PeerWindow(list); l && !PeersSyncing()) FollowScrolling(l, list);
  });
  return list;
}

void SyncList(HWND h, QListWidget* list, UINT bits) {
  if (bits & WCH_ITEMS) {
    list->clear();
    QStringList texts;
    for (const ControlItem& item : h->items) texts.append(ToQt(item.text));
    list->addItems(texts);
    // The grid takes its height from row 0, so an empty list has nothing to measure and is
    // skipped.
    if ((h->style & LBS_MULTICOLUMN) && h->columnWidth > 0 && list->count() > 0)
      list->setGridSize(QSize(h->columnWidth, list->sizeHintForRow(0)));
  }
  // Refilled rows start unselected in Qt, so a change of items needs the selection pass as well.
  if (bits & (WCH_ITEMS | WCH_SELECTION)) {
    bool multi = (h->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
    for (int i = 0; i < list->count() && i < static_cast<int>(h->items.size()); ++i)
      list->item(i)->setSelected(multi ? h->items[static_cast<size_t>(i)].selected : i == h->curSel);
    int current = multi ? h->caret : h->curSel;
    // NoUpdate moves the focus row without touching the selection set just above.
    if (current >= 0 && current < list->count())
      list->setCurrentRow(current, QItemSelectionModel::NoUpdate);
    // This comes last because making a row current may scroll it into view, and the model's
    // topIndex has to win.
    if (!(h->style & LBS_MULTICOLUMN)) list->verticalScrollBar()->setValue(h->topIndex);
  }
}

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

// Changed items rebuild the rows from scratch. The selection is then painted with brushes, since
// MakeListCtrl turns Qt's own selection off.
void SyncListCtrl(HWND h, QTreeWidget* tree, UINT bits) {
  if (bits & WCH_ITEMS) {
    tree->clear();
    QStringList headers;
    for (const ListColumn& c : h->columns) headers.append(ToQt(c.text));
    // One column is kept even when the model has none, so that the item texts still have a place.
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
        // The low two bits hold the alignment: 0 left, 1 right, 2 centre.
        int format = h->columns[c].format & 0x3;
        row->setTextAlignment(static_cast<int>(c), format == LVCFMT_RIGHT ? Qt::AlignRight | Qt::AlignVCenter
                                                   : format == LVCFMT_CENTER ? Qt::AlignCenter
                                                                             : Qt::AlignLeft | Qt::AlignVCenter);
      }
      // The state image number sits in bits 12 to 15, with 1 for unchecked and 2 for checked: a
      // state of 0x2000 shifted right by 12 gives 2.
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
        // An empty brush gives the cell its default colours back, which clears the highlight of a
        // row no longer selected.
        row->setBackground(c, on ? highlight : QBrush());
        row->setForeground(c, on ? highlightText : QBrush());
      }
      if (h->items[static_cast<size_t>(i)].state & LVIS_FOCUSED) tree->scrollToItem(row);
    }
  }
}


// The left button on a list box row, as the model's list box takes it.
// In columns the model's point is the one at the same place of the item
// clicked, with the model's first item the first one Qt shows.
QPoint ColumnPoint(HWND h, QListWidget* list, QPoint pos) {
  // The item in the top left corner becomes topIndex before LB_GETITEMRECT is sent, so that the
  // model measures from the same first item Qt shows.
  const QModelIndex first = list->indexAt(QPoint(1, 1));
  h->topIndex = first.isValid() ? first.row() : 0;
  const QModelIndex clicked = list->indexAt(pos);
  if (!clicked.isValid()) return QPoint(-1, -1);
  RECT item{};
  CWnd::FromHandle(h)->SendMessage(LB_GETITEMRECT, static_cast<WPARAM>(clicked.row()), reinterpret_cast<LPARAM>(&item));
  const QRect shown = list->visualRect(clicked);
  // A click 5 pixels into an item whose model rectangle starts at 120 gives x = 125, so the offset
  // inside the item survives. The y is just inside the item's top edge.
  return QPoint(item.left + pos.x() - shown.left(), item.top + 1);
}

void ListClick(HWND h, QListWidget* list, QMouseEvent* e, QWidget* receiver, UINT message) {
  QPoint pos = Within(list->viewport(), receiver, e);
  WPARAM modifiers = ((e->modifiers() & Qt::ShiftModifier) ? MK_SHIFT : 0) |
                     ((e->modifiers() & Qt::ControlModifier) ? MK_CONTROL : 0);
  if (h->style & LBS_MULTICOLUMN) {
    const QPoint at = ColumnPoint(h, list, pos);
    Deliver(h, message, MK_LBUTTON | modifiers,
            MAKELONG(static_cast<WORD>(static_cast<short>(at.x())), static_cast<WORD>(static_cast<short>(at.y()))));
    return;
  }
  int row = list->indexAt(pos).row();
  FollowScrolling(h, list);
  int itemHeight = std::max(1, h->itemHeight);
  // The y is rebuilt from the row, one pixel inside it: with topIndex 10 and height 16, row 12
  // gives (12 - 10) * 16 + 1 = 33. A click on no row lands just past the last item: 15 items give
  // (15 - 10) * 16 + 1 = 81.
  int y = row < 0 ? (static_cast<int>(h->items.size()) - h->topIndex) * itemHeight + 1 : (row - h->topIndex) * itemHeight + 1;
  Deliver(h, message, MK_LBUTTON | modifiers, MAKELONG(static_cast<WORD>(std::max(0, pos.x())), static_cast<WORD>(y)));
}

// The left release is claimed but not delivered from here; claiming it keeps Qt's list from acting
// on it. Other buttons are not claimed.
bool ListBoxClick(const PeerClick& c) {
  if (c.left && c.message != WM_LBUTTONUP)
    ListClick(c.h, static_cast<QListWidget*>(c.peer), c.event, c.receiver, c.message);
  return c.left;
}

bool ListCtrlClick(const PeerClick& c) {
  HWND h = c.h;
  if (!c.left || c.message == WM_LBUTTONUP) return c.left;
  auto* tree = static_cast<QTreeWidget*>(c.peer);
  QPoint pos = Within(tree->viewport(), c.receiver, c.event);
  QModelIndex index = tree->indexAt(pos);
  // A press outside the viewport, such as on the header, is left to Qt.
  if (c.receiver != tree->viewport()) return false;
  SetFocusWindow(h);
  // A press on the empty area still takes the focus but reaches no row.
  if (index.isValid()) UserClickListRow(h, index.row(), c.message == WM_LBUTTONDBLCLK);
  return true;
}

void SyncListBoxPeer(HWND h, QWidget* w, UINT bits) {
  auto* list = qobject_cast<QListWidget*>(w);
  if (!list) return;
  if (bits & (WCH_ITEMS | WCH_SELECTION | WCH_TEXT)) SyncList(h, list, bits);
  // The delegate reads check states from the model as it paints, so a repaint is enough and no row
  // has to be rebuilt.
  if (bits & WCH_CHECK) list->viewport()->update();
}

void SyncListCtrlPeer(HWND h, QWidget* w, UINT bits) {
  if (auto* tree = qobject_cast<QTreeWidget*>(w); tree && (bits & (WCH_ITEMS | WCH_SELECTION | WCH_TEXT)))
    SyncListCtrl(h, tree, bits);
}

}  // namespace

// Keys, type-ahead and the wheel are the model's list box's (useraction.h).
const PeerKind kListBoxPeer = {MakeList, SyncListBoxPeer, ListBoxClick, nullptr, nullptr};
const PeerKind kListCtrlPeer = {MakeListCtrl, SyncListCtrlPeer, ListCtrlClick, NavigationKey, nullptr};
