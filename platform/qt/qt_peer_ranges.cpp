// The peers of the range controls and their kin: spin buttons, scroll bars,
// progress bars, tab controls, month calendars and date pickers.
#include <QCalendarWidget>
#include <QDateEdit>
#include <QFontInfo>
#include <QGridLayout>
#include <QTextCharFormat>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTimer>

#include <algorithm>

#include "platform/commctl.h"
#include "platform/qt/qt_peer_kind.h"
#include "platform/useraction.h"
#include "platform/window_state.h"

namespace {

// Up-down arrows: each press (and each repeat while held) is one step.
class CSpinPeer : public QWidget {
public:
  explicit CSpinPeer(QWidget* parent) : QWidget(parent) {
    // The timer runs only while a button is held; its first wait is set longer in mousePressEvent,
    // and Step brings it back to 100 ms.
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
    // The half is fixed at the press, so moving the pointer to the other half while holding does
    // not reverse the direction.
    half_ = HalfRect(0).contains(e->position().toPoint()) ? 0 : 1;
    Step();
    // The longer first wait has to be set after Step, which sets the interval to 100 itself. A
    // button held for 650 ms steps at 0, 400, 500 and 600 ms, four steps in all.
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
  // With an odd size the halves share the middle pixel: a width of 17 gives two halves of 9. A
  // press on the shared pixel counts for the first half, which mousePressEvent tests first.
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
    bar->setElideMode(Qt::ElideNone);
    // The strip holds the focus, so that its current tab shows it; its keys
    // go to the model's control, which turns the tabs.
    setFocusProxy(bar);
  }
  QTabBar* bar;

  // The captions as given; where they do not all fit, without the blanks
  // that pad them (Qt's tabs have padding of their own), before any arrows.
  void SetCaptions(const QStringList& captions) {
    captions_ = captions;
    Fit();
  }

protected:
  // The fit is worked out again from the stored captions, so padding dropped in a narrow control
  // returns when it widens. The strip's height is read after that.
  void resizeEvent(QResizeEvent*) override {
    Fit();
    bar->setGeometry(0, 0, width(), bar->sizeHint().height());
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    // The panel starts on the strip's last pixel row so that the two join: a strip 24 high puts
    // the panel's top at 23.
    int top = bar->sizeHint().height() - 1;
    option.rect = rect().adjusted(0, top, 0, 0);
    option.tabBarSize = bar->sizeHint();
    option.shape = QTabBar::RoundedNorth;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
  }

private:
  void Fit() {
    // The current tab is remembered because removing and adding tabs can change it; it is put back
    // at the end if that tab still exists.
    const int current = bar->currentIndex();
    while (bar->count() > captions_.size()) bar->removeTab(bar->count() - 1);
    // The first pass sets the captions as given and stops if the strip fits the width. Otherwise
    // the second pass trims them, and the trimmed texts stay whether they fit or not.
    for (bool trimmed : {false, true}) {
      for (qsizetype i = 0; i < captions_.size(); ++i) {
        const QString text = trimmed ? captions_[i].trimmed() : captions_[i];
        if (i < bar->count()) bar->setTabText(static_cast<int>(i), text);
        else bar->addTab(text);
      }
      if (bar->sizeHint().width() <= width()) break;
    }
    if (current >= 0 && current < bar->count()) bar->setCurrentIndex(current);
  }

  QStringList captions_;
};

// Fusion draws the thumb lighter than the track; a long thumb then reads as
// the empty part of the bar. The thumb is drawn darker, as on Windows.
class CProgramStyle : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;
  // The base style draws the bar from a copy of the option with the thumb taken out, then the
  // thumb is painted here. Other controls go to the base style unchanged.
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar) return QProxyStyle::drawComplexControl(control, option, painter, widget);
    QStyleOptionSlider track(*bar);
    track.subControls &= ~SC_ScrollBarSlider;
    QProxyStyle::drawComplexControl(control, &track, painter, widget);
    bool enabled = (bar->state & State_Enabled) && bar->maximum > bar->minimum;
    // A bar with nothing to scroll, or a disabled one, is left without a thumb.
    if (!(bar->subControls & SC_ScrollBarSlider) || !enabled) return;
    QRect thumb = subControlRect(control, bar, SC_ScrollBarSlider, widget).adjusted(1, 1, -1, -1);
    bool active = (bar->activeSubControls & SC_ScrollBarSlider) != 0;
    QColor face = bar->palette.color(QPalette::Button);
    painter->save();
    painter->setPen(face.darker(190));
    painter->setBrush(face.darker(active ? 150 : 135));
    // A one-pixel outline makes drawRect cover one pixel more than the rectangle each way, hence
    // the smaller size.
    painter->drawRect(thumb.adjusted(0, 0, -1, -1));
    painter->restore();
  }
};

QWidget* MakeScrollBar(HWND h, QWidget* parent) {
  // A scroll-bar control is its own peer, so the bar is also passed as the window that hears of
  // the scrolling.
  auto* bar = new QScrollBar((h->style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent);
  ReportScrolling(bar, bar, SB_CTL);
  return bar;
}

}  // namespace

// The proxy style takes ownership of the Fusion style; the proxy itself is left for the caller to
// own.
QStyle* MakeProgramStyle() { return new CProgramStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

void ShowScrollInfo(QScrollBar* bar, const SCROLLINFO& si) {
  const int page = static_cast<int>(si.nPage);
  // The model's maximum counts the last page, while Qt's is the highest position. A range of 0 to
  // 99 with a page of 10 becomes 0 to 90; a page of 200 leaves 0 to 0. The range has to be set
  // before the value, which Qt clamps to it.
  bar->setRange(si.nMin, std::max(si.nMin, si.nMax - std::max(page - 1, 0)));
  if (page > 0) bar->setPageStep(page);
  bar->setValue(si.nPos);
}

void ReportScrolling(QScrollBar* bar, QWidget* window, int which) {
  // The guarded pointer turns null when the window's widget is destroyed, so a late signal from
  // the bar finds no window and does nothing.
  QPointer<QWidget> owner(window);
  QObject::connect(bar, &QAbstractSlider::actionTriggered, [bar, owner, which](int action) {
    HWND h = owner ? PeerWindow(owner) : nullptr;
    if (!h || PeersSyncing()) return;
    UINT code = 0;
    // The vertical names serve both directions, since the horizontal codes have the same values.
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
    UserScroll(h, which, code, bar->sliderPosition());
    // The window may be destroyed while it handles the scroll, so it is tested before use. The
    // sync then puts the bar at the model's position, whether or not the model accepted the move.
    if (IsWindow(h)) PeerChanged(h, WCH_RANGE);
    AfterInput();
  });
  // Dragging reports SB_THUMBTRACK for the moves; letting go adds one SB_THUMBPOSITION with the
  // final place.
  QObject::connect(bar, &QAbstractSlider::sliderReleased, [bar, owner, which] {
    HWND h = owner ? PeerWindow(owner) : nullptr;
    if (!h) return;
    UserScroll(h, which, SB_THUMBPOSITION, bar->sliderPosition());
    if (IsWindow(h)) PeerChanged(h, WCH_RANGE);
    AfterInput();
  });
}

namespace {

SYSTEMTIME DayOf(QDate date) {
  SYSTEMTIME day = {};
  day.wYear = static_cast<WORD>(date.year());
  day.wMonth = static_cast<WORD>(date.month());
  day.wDay = static_cast<WORD>(date.day());
  // Qt counts Monday as 1 to Sunday as 7, SYSTEMTIME Sunday as 0 to Saturday as 6; the remainder
  // turns 7 into 0 and leaves the rest.
  day.wDayOfWeek = static_cast<WORD>(date.dayOfWeek() % 7);
  return day;
}

// A month calendar shows as many months as its size holds, side by side and
// in rows, weeks from Sunday; each month's arrows turn them all.
class CMonthsPeer : public QWidget {
public:
  explicit CMonthsPeer(QWidget* parent) : QWidget(parent), grid_(new QGridLayout(this)) {
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(0);
  }

  // The calendars are made here, not in the constructor, so Select does nothing before the first
  // Fit. With months 180 wide, a control 400 wide gets 400 / 180 = 2 columns; a control too small
  // still gets one month.
  void Fit(HWND h) {
    RECT month;
    CMonthCalCtrl().GetMinReqRect(&month);
    int columns = std::max(1, h->rect.Width() / std::max<int>(1, month.right));
    int rows = std::max(1, h->rect.Height() / std::max<int>(1, month.bottom));
    // The columns are compared too, because 2 by 3 and 3 by 2 have the same count but need another
    // layout.
    if (static_cast<int>(months_.size()) == columns * rows && columns_ == columns) return;
    // The first month shown is read before the calendars are deleted, so that a resize keeps the
    // user's place.
    QDate first = months_.empty() ? QDate::currentDate() : Shown(0);
    for (QCalendarWidget* m : months_) delete m;
    months_.clear();
    columns_ = columns;
    for (int i = 0; i < columns * rows; ++i) {
      auto* m = MakeMonth();
      grid_->addWidget(m, i / columns, i % columns);
      months_.push_back(m);
    }
    // The old proxy was deleted with its calendar, so the focus is pointed at the new first month.
    setFocusProxy(months_.front());
    Turn(first);
  }

  void Select(QDate date) {
    if (months_.empty() || !date.isValid()) return;
    bool shown = false;
    for (size_t i = 0; i < months_.size(); ++i) shown = shown || Shown(i) == QDate(date.year(), date.month(), 1);
    // Turn puts the date's month first, and is called only when none of the calendars shows that
    // month.
    if (!shown) Turn(date);
    turning_ = true;
    for (QCalendarWidget* m : months_) m->setSelectedDate(date);
    turning_ = false;
  }

private:
  QDate Shown(size_t i) const { return QDate(months_[i]->yearShown(), months_[i]->monthShown(), 1); }

  // Shows the month of `first` first and those after it in order.
  void Turn(QDate first) {
    // Setting a page emits currentPageChanged, whose handler calls Turn; the flag stops it from
    // calling back in here.
    turning_ = true;
    QDate month(first.year(), first.month(), 1);
    for (QCalendarWidget* m : months_) {
      m->setCurrentPage(month.year(), month.month());
      month = month.addMonths(1);
    }
    turning_ = false;
  }

  QCalendarWidget* MakeMonth() {
    auto* m = new QCalendarWidget(this);
    m->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    m->setFirstDayOfWeek(Qt::Sunday);
    m->setGridVisible(false);
    m->setFocusPolicy(focusPolicy());
    // Day names whole in a month of the standard width: a size smaller than the days.
    QTextCharFormat names = m->headerTextFormat();
    QFont font = WindowFont(PeerWindow(this));
    // A font 13 pixels high gives names of 10; one of 10 stops at the floor of 8.
    font.setPixelSize(std::max(8, QFontInfo(font).pixelSize() - 3));
    names.setFont(font);
    m->setHeaderTextFormat(names);
    auto pick = [this](QDate date) {
      HWND c = PeerWindow(this);
      if (!c || PeersSyncing()) return;
      UserPickDay(c, DayOf(date));
      AfterInput();
    };
    QObject::connect(m, &QCalendarWidget::clicked, pick);
    QObject::connect(m, &QCalendarWidget::activated, pick);
    // The keys move the chosen day; the model hears of it at once.
    QObject::connect(m, &QCalendarWidget::selectionChanged, [this, m] {
      HWND c = PeerWindow(this);
      // The flag set by Select and Turn marks changes made by the code, which must not go to the
      // model as the user's.
      if (!c || PeersSyncing() || turning_) return;
      UserMoveDay(c, DayOf(m->selectedDate()));
      AfterInput();
      // The other calendars are brought to the same chosen day.
      Select(m->selectedDate());
    });
    QObject::connect(m, &QCalendarWidget::currentPageChanged, [this, m](int year, int month) {
      if (turning_) return;
      auto at = std::find(months_.begin(), months_.end(), m) - months_.begin();
      // The month turned need not be the first, so its place is subtracted: turning the third
      // calendar to June makes April the first.
      Turn(QDate(year, month, 1).addMonths(-static_cast<int>(at)));
    });
    return m;
  }

  QGridLayout* grid_;
  std::vector<QCalendarWidget*> months_;
  int columns_ = 0;
  bool turning_ = false;
};

QWidget* MakeCalendar(HWND, QWidget* parent) { return new CMonthsPeer(parent); }

// The number is written as year, month, day: 20240315 gives 2024, 3 and 15.
QDate DateOfNumber(long date) { return QDate(static_cast<int>(date / 10000), static_cast<int>(date / 100 % 100), static_cast<int>(date % 100)); }

void SyncRange(HWND h, QWidget* w) {
  if (auto* bar = qobject_cast<QProgressBar*>(w)) {
    // The model's lower bound may be the greater one, and Qt needs them in order.
    bar->setRange(std::min(h->lower, h->upper), std::max(h->lower, h->upper));
    bar->setValue(h->pos);
  } else if (auto* bar = qobject_cast<QScrollBar*>(w)) {
    ShowScrollInfo(bar, h->scroll[0]);
  } else if (auto* date = qobject_cast<QDateEdit*>(w)) {
    // A date of 0 leaves the picker as it is.
    if (h->date) date->setDate(DateOfNumber(h->date));
  }
}

QWidget* MakeSpin(HWND, QWidget* parent) { return new CSpinPeer(parent); }

QWidget* MakeProgress(HWND, QWidget* parent) {
  auto* bar = new QProgressBar(parent);
  bar->setTextVisible(false);
  return bar;
}

QWidget* MakeTab(HWND, QWidget* parent) { return new CTabPeer(parent); }

QWidget* MakeDatePicker(HWND, QWidget* parent) {
  auto* date = new QDateEdit(parent);
  date->setCalendarPopup(true);
  return date;
}

void SyncRangeBits(HWND h, QWidget* w, UINT bits) {
  if (bits & WCH_RANGE) SyncRange(h, w);
}

void SyncCalendar(HWND h, QWidget* w, UINT bits) {
  auto* months = dynamic_cast<CMonthsPeer*>(w);
  if (!months) return;
  // Fit goes first because Select needs the calendars. A change of size also selects again, as
  // newly made calendars start on today's date.
  if (bits & WCH_RECT) months->Fit(h);
  if ((bits & (WCH_RECT | WCH_RANGE | WCH_SELECTION)) && h->date) months->Select(DateOfNumber(h->date));
}

void SyncTab(HWND h, QWidget* w, UINT bits) {
  auto* tab = dynamic_cast<CTabPeer*>(w);
  if (!tab || !(bits & (WCH_ITEMS | WCH_SELECTION | WCH_TEXT))) return;
  if (bits & WCH_ITEMS) {
    QStringList captions;
    for (const ControlItem& item : h->items) captions.append(ToQt(item.text));
    tab->SetCaptions(captions);
  }
  // The captions are set first, since Qt ignores an index with no tab.
  tab->bar->setCurrentIndex(h->curSel);
}

bool TabClick(const PeerClick& c) {
  auto* tab = static_cast<CTabPeer*>(c.peer);
  if (!c.left || c.receiver != tab->bar) return false;
  if (c.message == WM_LBUTTONDOWN) {
    int index = tab->bar->tabAt(Within(tab->bar, c.receiver, c.event));
    if (index >= 0) UserSelectTab(c.h, index);
    // The strip is set from the model's curSel again after the press, so it shows the model's
    // choice even if the tab was not changed.
    PeerChanged(c.h, WCH_SELECTION);
  }
  return true;
}

}  // namespace

// The arrows hold no value of their own and read the style as they paint, so there is no state to
// sync.
const PeerKind kSpinPeer = {MakeSpin, nullptr, nullptr, nullptr, nullptr};
const PeerKind kScrollBarPeer = {MakeScrollBar, SyncRangeBits, nullptr, NavigationKey, nullptr};
const PeerKind kProgressPeer = {MakeProgress, SyncRangeBits, nullptr, nullptr, nullptr};
const PeerKind kTabPeer = {MakeTab, SyncTab, TabClick, nullptr, nullptr};
const PeerKind kMonthCalPeer = {MakeCalendar, SyncCalendar, nullptr, NavigationKey, nullptr};
const PeerKind kDateTimePeer = {MakeDatePicker, SyncRangeBits, nullptr, NavigationKey, nullptr};
