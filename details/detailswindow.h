// The details window ("Ayrıntılar", F2): a second window beside the main
// one, in the same skin, with one tab for each question a user has once
// the resistance is known. It is built on the first F2 and then kept, so
// what its tabs hold (the series chosen, typed values) stays while the
// program runs; closing it only hides it.
#pragma once

#include "core/calculator.h"
#include "core/eseries.h"
#include "details/detailstab.h"

#include <QWidget>

#include <functional>
#include <vector>

class QShortcut;
class QTabWidget;

namespace ui {
class SkinFrame;
}

namespace details {

class DetailsWindow : public QWidget {
    Q_OBJECT
public:
    // The client area inside the skinned frame; the tabs' pages are the
    // tab widget's inside of it, kPageWidth x kPageHeight.
    static constexpr int kClientWidth = 560, kClientHeight = 416;
    static constexpr int kPageWidth = 544, kPageHeight = 378;

    // A window of its own in front of `mainWindow`, which owns it; its
    // client area in `skinPalette`, the main window's skin colours. It
    // opens beside the main window, clear of `keepClear` (the results)
    // where the screen allows, and off the windows of an earlier copy of
    // the program when this one runs as `instance` (ui::InstanceSlot).
    DetailsWindow(QWidget* mainWindow, const QPalette& skinPalette, const QWidget* keepClear = nullptr,
                  int instance = 0);

    // The main window's fields after a change. Kept, and shown by every
    // tab while the window is open; a hidden window catches up when shown.
    void follow(const core::CalculatorFields& fields);

    // Shows the window beside the main window, or brings it to the front
    // when it is already open.
    void showAndRaise();

    // The series chosen on the first tab (E24 at first), which every tab uses.
    const core::ResistorSeries& series() const { return *inputs_.series; }
    // What the tabs show their figures for: the main window's fields last
    // followed, the series and the tolerances.
    const DetailsInputs& inputs() const { return inputs_; }

    // The tab widget; its pages hold the tabs (tab()).
    QTabWidget* tabs() const { return tabs_; }
    // The tab on page `index` of tabs(), made now if it has not been made
    // yet (its figures then those of the inputs the window holds).
    DetailsTab* tab(int index);
    QWidget* clientArea() const { return client_; }
    ui::SkinFrame* frame() const { return frame_; }

private:
    class Page;
    // A page whose tab `make` makes, as a child of the page it is given.
    void addTab(const QString& title, std::function<DetailsTab*(QWidget* page)> make);
    void makeOtherTabs();
    void setSeries(const core::ResistorSeries& series);
    void setTolerances(const std::optional<core::Tolerances>& tolerances);
    void followInTabs();
    void placeBesideMainWindow();
    void addKeyboardWays();
    void setUpMadeTab(int tab);
    void showTab(int index);
    void enableOtherTabsMnemonics();

    // A mnemonic of a tab's label, answered by the window while another
    // tab is open (a label on a hidden tab takes no keys).
    struct TabMnemonic {
        int tab;
        QShortcut* shortcut;
    };

    QWidget* mainWindow_;
    const QWidget* keepClear_;
    int instance_;
    std::vector<TabMnemonic> otherTabsMnemonics_;
    ui::SkinFrame* frame_;
    QWidget* client_;
    QTabWidget* tabs_;
    std::vector<Page*> pages_;  // in the order of the tabs
    DetailsInputs inputs_;      // what every tab reads
    bool placed_ = false;
};

}  // namespace details
