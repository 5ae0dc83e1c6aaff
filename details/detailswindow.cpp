#include "details/detailswindow.h"

#include "details/detailstab.h"
#include "details/standardtab.h"
#include "details/stringstab.h"
#include "details/tolerancetab.h"
#include "ui/fonts.h"
#include "ui/skindata.h"
#include "ui/skinframe.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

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

// A tab's page: the tab is made, inside it, when the page is first shown
// or the window asks for it, and then follows the main window's fields at
// once, as the shown tabs did.
class DetailsWindow::Page : public QWidget {
public:
    using Make = std::function<DetailsTab*(QWidget* page)>;
    explicit Page(Make make) : make_(std::move(make)) {}

    DetailsTab* tab() const { return tab_; }  // none before it is made

    DetailsTab* made() {
        if (!tab_) {
            tab_ = make_(this);
            tab_->setGeometry(rect());
            tab_->follow();
            tab_->show();
        }
        return tab_;
    }

protected:
    void showEvent(QShowEvent* event) override {
        made();
        QWidget::showEvent(event);
    }
    void resizeEvent(QResizeEvent* event) override {
        if (tab_) tab_->resize(event->size());
        QWidget::resizeEvent(event);
    }

private:
    Make make_;
    DetailsTab* tab_ = nullptr;
};

DetailsWindow::DetailsWindow(QWidget* mainWindow, const QPalette& skinPalette)
    : QWidget(mainWindow, Qt::Window | Qt::FramelessWindowHint), mainWindow_(mainWindow) {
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
    tabs_->setGeometry(6, 6, kClientWidth - 12, kClientHeight - 12);

    // The tabs, in order; each is one file pair of details/. The first is
    // made at once, as it is what F2 shows.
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
    pages_.front()->made();

    frame_ = new ui::SkinFrame(this);
    client_->raise();

    // Esc closes the window, as its close button does; it stays built.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void DetailsWindow::addTab(const QString& title, std::function<DetailsTab*(QWidget* page)> make) {
    auto* page = new Page(std::move(make));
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

// To the right of the main window when the screen has room there, else to
// its left; on a screen too narrow for both, against the screen edge on
// the roomier side, so it covers as little of the main window as it can.
void DetailsWindow::placeBesideMainWindow() {
    placed_ = true;
    const QRect main = mainWindow_->frameGeometry();
    const QScreen* screen = mainWindow_->screen() ? mainWindow_->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    const int top = qBound(room.top(), main.top(), qMax(room.top(), room.bottom() + 1 - height()));
    const int gap = 8;
    if (main.right() + gap + width() <= room.right())
        move(main.right() + gap, top);
    else if (main.left() - gap - width() >= room.left())
        move(main.left() - gap - width(), top);
    else if (room.right() - main.right() >= main.left() - room.left())
        move(qMax(room.left(), room.right() + 1 - width()), top);
    else
        move(room.left(), top);
}

}  // namespace details
