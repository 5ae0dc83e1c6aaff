// What every tab of the details window is: a page that shows what the core
// computes from the main window's fields.
#pragma once

#include "core/calculator.h"
#include "core/eseries.h"
#include "core/tolerance.h"

#include <QWidget>

#include <optional>

namespace details {

// What every tab's figures come from: the main window's fields, the
// series chosen on the first tab and the worst case of the Tolerans tab
// (none while one of its fields is refused). The details window holds the
// one value its tabs read.
struct DetailsInputs {
    core::CalculatorFields fields;
    const core::ResistorSeries* series = &core::E24;
    std::optional<core::Tolerances> tolerances = core::Tolerances{};
};

class DetailsTab : public QWidget {
public:
    // A tab that reads `inputs`, which must outlive it.
    explicit DetailsTab(const DetailsInputs& inputs, QWidget* parent = nullptr) : QWidget(parent), inputs_(inputs) {}

    // The inputs changed (every calculation tick, every check tick and
    // every change of the series chosen on the first tab) or the window is
    // shown; a tab shows only what the core computes from them.
    virtual void follow() = 0;

protected:
    const DetailsInputs& inputs() const { return inputs_; }

private:
    const DetailsInputs& inputs_;
};

}  // namespace details
