#include "details/detailswindow.h"

#include "details/detailstab.h"
#include "details/standardtab.h"
#include "details/stringstab.h"
#include "details/tolerancetab.h"
#include "ui/accessibility.h"
#include "ui/editfield.h"
#include "ui/fonts.h"
#include "ui/screenplace.h"
#include "ui/skindata.h"
#include "ui/skinframe.h"
#include "ui/windowplace.h"

#include <QGuiApplication>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <utility>

namespace details {

namespace {

// The tabs in the skin's look: dark tabs with light text, the open one on
// the frame's yellow, as the group boxes' caption strips and the frame.
QString tabBarStyle() {
    return QStringLiteral(
               "QTabBar::tab { background: %1; color: %2; border: 1px solid %3; border-bottom: none;"
               " border-top-left-radius: 3px; border-top-right-radius: 3px;"
               " padding: 3px 12px 4px 12px; margin-right: 2px; margin-top: 2px; }"
               "QTabBar::tab:selected { background: %4; color: %5; margin-top: 0px; }"
               "QTabBar::tab:hover:!selected { background: %6; }")
        .arg(ui::skin::kDark.name(), ui::skin::kCaptionActive.name(), ui::skin::kDarker.name(),
             ui::skin::kBorder.name(), ui::skin::kFaceText.name(), ui::skin::kDark.lighter(150).name());
}

}  // namespace

// A tab's page: the tab is made, inside it, when the page is first shown or
// the window asks for it, and then follows the window's inputs at once, as
// the shown tabs do. The window makes the first tab at once and the others
// right after its first paint, so F2 pays for the tab it shows only.
class DetailsWindow::Page : public QWidget {
public:
    using Make = std::function<DetailsTab*(QWidget* page)>;
    Page(Make make, std::function<void()> madeNow) : make_(std::move(make)), madeNow_(std::move(madeNow)) {}

    DetailsTab* tab() const { return tab_; }  // none before it is made

    DetailsTab* made() {
        if (!tab_) {
            tab_ = make_(this);
            tab_->setGeometry(rect());
            tab_->follow();
            tab_->show();
            madeNow_();
        }
        return tab_;
    }

    // Called once, after the page's first paint.
    std::function<void()> afterFirstPaint;

protected:
    void showEvent(QShowEvent* event) override {
        made();
        QWidget::showEvent(event);
    }
    void resizeEvent(QResizeEvent* event) override {
        if (tab_) tab_->resize(event->size());
        QWidget::resizeEvent(event);
    }
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        if (afterFirstPaint) QTimer::singleShot(0, this, std::exchange(afterFirstPaint, nullptr));
    }

private:
    Make make_;
    std::function<void()> madeNow_;
    DetailsTab* tab_ = nullptr;
};

DetailsWindow::DetailsWindow(QWidget* mainWindow, const QPalette& skinPalette, const QWidget* keepClear, int instance)
    : QWidget(mainWindow, Qt::Window | Qt::FramelessWindowHint),
      mainWindow_(mainWindow),
      keepClear_(keepClear),
      instance_(instance) {
    setObjectName(QStringLiteral("details"));
    setWindowTitle(QStringLiteral("Ayrıntılar"));
    setWindowIcon(mainWindow->windowIcon());
    setFixedSize(ui::SkinFrame::kLeft + kClientWidth + ui::SkinFrame::kRight,
                 ui::SkinFrame::kTop + kClientHeight + ui::SkinFrame::kBottom);

    client_ = ui::createClientArea(this, {kClientWidth, kClientHeight});
    client_->setPalette(skinPalette);

    tabs_ = new QTabWidget(client_);
    tabs_->setObjectName(QStringLiteral("tabs"));
    tabs_->setFont(ui::textFont());
    tabs_->tabBar()->setStyleSheet(tabBarStyle());
    ui::nameScrollButtons(tabs_->tabBar());
    tabs_->setGeometry(6, 6, kClientWidth - 12, kClientHeight - 12);

    // The tabs, in order; each is one file pair of details/. The first is
    // made at once, as it is what F2 shows; the others after its first paint.
    addTab(QStringLiteral("Standart Direnç"), [this](QWidget* page) {
        auto* standard = new StandardTab(inputs_, page);
        connect(standard, &StandardTab::seriesChosen, this, &DetailsWindow::setSeries);
        return standard;
    });
    addTab(QStringLiteral("Tolerans"), [this](QWidget* page) {
        auto* tolerance = new ToleranceTab(inputs_, page);
        connect(tolerance, &ToleranceTab::tolerancesChanged, this, &DetailsWindow::setTolerances);
        return tolerance;
    });
    addTab(QStringLiteral("LED Dizisi"), [this](QWidget* page) { return new StringsTab(inputs_, page); });

    frame_ = new ui::SkinFrame(this);
    client_->raise();

    // Esc closes the window, as its close button does; it stays built.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    addKeyboardWays();
    pages_.front()->afterFirstPaint = [this] { makeOtherTabs(); };
    pages_.front()->made();
}

void DetailsWindow::makeOtherTabs() {
    for (Page* page : pages_) page->made();
}

namespace {

// The first control of a page that the Tab key reaches, in its tab order.
QWidget* firstControlOf(QWidget* page) {
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain())
        if (page->isAncestorOf(w) && w->isVisibleTo(page) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            return w;
    return nullptr;
}

}  // namespace

// Ctrl+Tab and Ctrl+Shift+Tab from every control: the tab widget's own
// keys reach it only from a control that leaves them unused, and a list
// box takes every key with a text. And every tab's mnemonics from every
// tab: the figures of one tab depend on the inputs of another.
void DetailsWindow::addKeyboardWays() {
    auto* next = new QShortcut(this);
    next->setObjectName(QStringLiteral("nextTab"));
    next->setKeys({QKeySequence(Qt::CTRL | Qt::Key_Tab)});
    connect(next, &QShortcut::activated, this, [this] { showTab(tabs_->currentIndex() + 1); });
    auto* previous = new QShortcut(this);
    previous->setObjectName(QStringLiteral("previousTab"));
    previous->setKeys(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)});
    connect(previous, &QShortcut::activated, this, [this] { showTab(tabs_->currentIndex() - 1); });

    connect(tabs_, &QTabWidget::currentChanged, this, &DetailsWindow::enableOtherTabsMnemonics);
}

// A made tab's mnemonics, for the window to answer while another tab is
// open; and the Turkish context menu of its fields.
void DetailsWindow::setUpMadeTab(int tab) {
    QWidget* page = tabs_->widget(tab);
    for (ui::EditField* field : page->findChildren<ui::EditField*>())
        field->setMenuLanguage(ui::EditField::MenuLanguage::Turkish);
    for (QLabel* label : page->findChildren<QLabel*>()) {
        QWidget* buddy = label->buddy();
        const QKeySequence key = QKeySequence::mnemonic(label->text());
        if (!buddy || key.isEmpty()) continue;
        auto* shortcut = new QShortcut(key, this);
        shortcut->setObjectName(label->objectName() + QStringLiteral("Mnemonic"));
        connect(shortcut, &QShortcut::activated, this, [this, tab, buddy] {
            tabs_->setCurrentIndex(tab);
            buddy->setFocus(Qt::ShortcutFocusReason);
        });
        otherTabsMnemonics_.push_back({tab, shortcut});
    }
    enableOtherTabsMnemonics();
}

// The open tab's labels answer their own mnemonics.
void DetailsWindow::enableOtherTabsMnemonics() {
    for (const TabMnemonic& mnemonic : otherTabsMnemonics_)
        mnemonic.shortcut->setEnabled(mnemonic.tab != tabs_->currentIndex());
}

// Opens the tab `index` (counted round) with the focus on its first control.
void DetailsWindow::showTab(int index) {
    const int count = tabs_->count();
    tabs_->setCurrentIndex(((index % count) + count) % count);
    if (QWidget* first = firstControlOf(tabs_->currentWidget())) first->setFocus(Qt::TabFocusReason);
}

void DetailsWindow::addTab(const QString& title, std::function<DetailsTab*(QWidget* page)> make) {
    const int index = tabs_->count();
    auto* page = new Page(std::move(make), [this, index] { setUpMadeTab(index); });
    // The page's own font and background: the tab widget's skin font is
    // for the tab titles. Set before the tab is made in it, so that its
    // controls take their fonts once.
    page->setFont(font());
    page->setAutoFillBackground(true);
    tabs_->addTab(page, title);
    pages_.push_back(page);
}

DetailsTab* DetailsWindow::tab(int index) {
    return index >= 0 && index < int(pages_.size()) ? pages_[std::size_t(index)]->made() : nullptr;
}

void DetailsWindow::follow(const core::CalculatorFields& fields) {
    // A tick that changed nothing (the calculation tick every half second
    // on the same inputs) leaves every figure as it is.
    if (fields == inputs_.fields) return;
    inputs_.fields = fields;
    if (isVisible()) followInTabs();
}

void DetailsWindow::setSeries(const core::ResistorSeries& series) {
    if (&series == inputs_.series) return;
    inputs_.series = &series;
    followInTabs();
}

void DetailsWindow::setTolerances(const std::optional<core::Tolerances>& tolerances) {
    if (tolerances == inputs_.tolerances) return;
    inputs_.tolerances = tolerances;
    followInTabs();
}

void DetailsWindow::followInTabs() {
    // A tab not made yet follows when it is made.
    for (const Page* page : pages_)
        if (DetailsTab* tab = page->tab()) tab->follow();
}

void DetailsWindow::showAndRaise() {
    if (!isVisible()) {
        followInTabs();
        if (!placed_) placeBesideMainWindow();
        show();
    }
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}

namespace {

// Where the window system has `widget` on the screen: the toolkit's record
// of a window's place can lag behind a window manager's (ui::globalPoint).
QRect onScreen(const QWidget* widget, const QRect& frame) {
    return frame.translated(ui::globalPoint(widget, QPoint()) - widget->mapToGlobal(QPoint()));
}

}  // namespace

// Beside the main window, by its frame as the window system has it
// (ui::placeBeside): right, else left, else below; clear of the results
// where the screen allows.
void DetailsWindow::placeBesideMainWindow() {
    placed_ = true;
    const QScreen* screen = mainWindow_->screen() ? mainWindow_->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect main = onScreen(mainWindow_, mainWindow_->frameGeometry());
    const QRect keepClear =
        keepClear_ ? onScreen(keepClear_, QRect(keepClear_->mapToGlobal(QPoint()), keepClear_->size())) : QRect();
    const ui::BesidePlacement place =
        ui::placeBeside(screen->availableGeometry(), main, keepClear, frameGeometry().size(), instance_);
    move(place.topLeft);
}

}  // namespace details
