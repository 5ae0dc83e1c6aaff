// The details window's tab "Tolerans": the current the LEDs really get
// when the supply, the LEDs' forward voltage and the resistor are off by
// their tolerances, and the value that keeps even the greatest of it at or
// below the current asked for. The user gives the first two tolerances (or
// the supply as its lowest and highest voltage, typed or from a list of
// well-known supplies) and may give a limit for the current; the
// resistor's tolerance comes from the series chosen on the first tab.
#pragma once

#include "core/calculator.h"
#include "core/tolerance.h"
#include "details/detailstab.h"

#include <optional>

namespace ui {
class EditField;
class SkinComboBox;
}  // namespace ui

namespace details {

class NoteLabel;

class ToleranceTab : public DetailsTab {
    Q_OBJECT
public:
    explicit ToleranceTab(const DetailsInputs& inputs, QWidget* parent = nullptr);

    void follow() override;

    // The tolerances the fields hold; none while one of them is refused.
    const std::optional<core::Tolerances>& tolerances() const { return tolerances_; }

    // The fields as they read now: their tolerances (none while one is
    // refused) and the refusals, one line each.
    struct Reading {
        std::optional<core::Tolerances> tolerances;
        QString refusals;
    };
    Reading read() const;

    ui::EditField* supplyField() const { return supplyTolerance_; }
    ui::EditField* ledVoltageField() const { return ledVoltageSpread_; }
    ui::SkinComboBox* supplyRangeBox() const { return supplyRange_; }
    ui::EditField* lowestSupplyField() const { return lowestSupply_; }
    ui::EditField* highestSupplyField() const { return highestSupply_; }
    ui::EditField* currentLimitField() const { return currentLimit_; }

signals:
    // The user changed a tolerance, the supply range or the limit (the
    // string plan is made for the same worst case).
    void tolerancesChanged(const std::optional<core::Tolerances>& tolerances);

private:
    // The supply's choices: the main window's supply ± its tolerance, a
    // range typed in, then each preset.
    static constexpr int kSupplyTolerance = 0, kTypedRange = 1, kFirstPreset = 2;

    // A choice of the supply list: the range fields show a preset's range
    // and take typing only for a typed range; the supply's tolerance
    // counts only for the main window's supply.
    void chooseSupply(int index);
    // A field changed: take the values, or say why not and show no
    // figures of them.
    void readTolerances();
    void showFigures();

    ui::EditField* supplyTolerance_;
    ui::EditField* ledVoltageSpread_;
    ui::SkinComboBox* supplyRange_;
    ui::EditField* lowestSupply_;
    ui::EditField* highestSupply_;
    ui::EditField* currentLimit_;
    NoteLabel* refusal_;
    ui::EditField* resistor_;
    ui::EditField* resistorTolerance_;
    ui::EditField* least_;
    ui::EditField* nominal_;
    ui::EditField* greatest_;
    ui::EditField* greatestPower_;
    ui::EditField* rating_;
    ui::EditField* cornerSupplies_;
    ui::EditField* safeResistor_;
    ui::EditField* safeCurrents_;
    ui::EditField* safePower_;
    ui::EditField* safeRating_;
    NoteLabel* warning_;

    std::optional<core::Tolerances> tolerances_ = core::Tolerances{};
    QString typedLowest_, typedHighest_;  // a typed range, kept while a preset is shown
};

}  // namespace details
