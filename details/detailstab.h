// A tab of the details window.
#pragma once

#include "core/advice.h"
#include "core/calculator.h"

#include <QWidget>

namespace details {

class DetailsTab : public QWidget {
public:
    using QWidget::QWidget;
    // The main window's fields after a change (every calculation tick and every change of the
    // series chosen on the first tab); a tab shows only what the core computes from them.
    virtual void follow(const core::CalculatorFields& fields, const core::ResistorSeries& series) = 0;
};

}  // namespace details
