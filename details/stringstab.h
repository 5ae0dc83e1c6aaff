// "LED Dizisi": how to wire more LEDs than one string takes. The user gives
// the total (it starts from the main window's count and may go beyond the
// most one string takes), and may give the LEDs per string and a battery's
// capacity; the tab shows the core's plan as text and as a circuit.
#pragma once

#include "core/ledstrings.h"
#include "details/detailstab.h"

class QPlainTextEdit;

namespace ui {
class EditField;
}  // namespace ui

namespace details {

class CircuitDrawing;

class StringsTab : public DetailsTab {
    Q_OBJECT
public:
    explicit StringsTab(const DetailsInputs& inputs, QWidget* parent = nullptr);

    void follow() override;

    // The plan as text, which the keyboard and screen readers reach.
    QPlainTextEdit* planView() const { return plan_; }
    // The plan's request as the tab's fields hold it now (an empty field
    // holds no count), with the tolerances of the Tolerans tab.
    core::StringRequest request() const;

private:
    void showPlan();

    ui::EditField* total_;
    ui::EditField* perString_;
    ui::EditField* battery_;
    QPlainTextEdit* plan_;
    CircuitDrawing* drawing_;
    bool totalTyped_ = false;  // the user's own total stays; until then it follows the main window's count
};

}  // namespace details
