// What every tab of the details window is: a page that shows what the core
// computes from the main window's fields.
#pragma once

#include "core/calculator.h"
#include "core/eseries.h"

#include <QWidget>

namespace details {

class DetailsTab : public QWidget {
public:
    using QWidget::QWidget;
    // The main window's fields after a change (every calculation tick, every check tick and
    // every change of the series chosen on the first tab) and when the window is shown; a tab
    // shows only what the core computes from them.
    virtual void follow(const core::CalculatorFields& fields, const core::ResistorSeries& series) = 0;
};

}  // namespace details
