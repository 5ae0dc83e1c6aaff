#include "details/detailswindow.h"

#include "details/detailstab.h"
#include "details/standardtab.h"
#include "details/stringstab.h"
#include "details/tolerancetab.h"
#include "ui/accessibility.h"
#include "ui/fonts.h"
#include "ui/skindata.h"
#include "ui/skinframe.h"

#include <QGuiApplication>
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
    ui::nameScrollButtons(tabs_->tabBar());
    tabs_->setGeometry(6, 6, kClientWidth - 12, kClientHeight - 12);

    // The tabs, in order; each is one file pair of details/.
    auto* standard = new StandardTab(inputs_);
    connect(standard, &StandardTab::seriesChosen, this, &DetailsWindow::setSeries);
    addTab(standard, QStringLiteral("Standart Direnç"));
    auto* tolerance = new ToleranceTab(inputs_);
    connect(tolerance, &ToleranceTab::tolerancesChanged, this, &DetailsWindow::setTolerances);
    addTab(tolerance, QStringLiteral("Tolerans"));
    addTab(new StringsTab(inputs_), QStringLiteral("LED Dizisi"));

    frame_ = new ui::SkinFrame(this);
    client_->raise();

    // Esc closes the window, as its close button does; it stays built.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void DetailsWindow::addTab(DetailsTab* tab, const QString& title) {
    // The page's own font and background: the tab widget's skin font is
    // for the tab titles.
    tab->setFont(font());
    tab->setAutoFillBackground(true);
    tabs_->addTab(tab, title);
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
    for (int i = 0; i < tabs_->count(); ++i) static_cast<DetailsTab*>(tabs_->widget(i))->follow();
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
