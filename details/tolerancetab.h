// The details window's tab "Tolerans": the current the LEDs really get
// when the supply, the LEDs' forward voltage and the resistor are off by
// their tolerances. The user gives the first two; the resistor's comes
// from the series chosen on the first tab.
#pragma once

#include "core/calculator.h"
#include "core/tolerance.h"
#include "details/detailstab.h"

class QLabel;

namespace ui {
class EditField;
}  // namespace ui

namespace details {

class ToleranceTab : public DetailsTab {
    Q_OBJECT
public:
    explicit ToleranceTab(const DetailsInputs& inputs, QWidget* parent = nullptr);

    void follow() override;

    ui::EditField* supplyField() const { return supplyTolerance_; }
    ui::EditField* ledVoltageField() const { return ledVoltageSpread_; }

private:
    // A tolerance field changed: take its value, or say why not and go on
    // with the last value it took.
    void readTolerances();
    void showFigures();

    ui::EditField* supplyTolerance_;
    ui::EditField* ledVoltageSpread_;
    QLabel* refusal_;
    ui::EditField* resistor_;
    ui::EditField* resistorTolerance_;
    ui::EditField* least_;
    ui::EditField* nominal_;
    ui::EditField* greatest_;
    ui::EditField* greatestPower_;
    ui::EditField* rating_;
    QLabel* warning_;

    // The tolerances the fields hold; none while one of them is refused.
    std::optional<core::Tolerances> tolerances_ = core::Tolerances{};
};

}  // namespace details
