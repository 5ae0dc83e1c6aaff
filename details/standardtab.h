// The details window's first tab, "Standart Direnç": the series the user
// buys from, and the standard values just above and just below the
// result with their colour bands, their current and where the supply's
// power goes; the inputs behind the figures, and the notes that go with
// them (more current than asked for, a supply beyond the touch-safe 60 V).
#pragma once

#include "core/standarddetails.h"
#include "details/detailstab.h"

#include <optional>

class QLabel;

namespace ui {
class EditField;
class SkinComboBox;
class SkinGroupBox;
class StdLabel;
}  // namespace ui

namespace details {

class NoteLabel;
class ResistorPicture;

class StandardTab : public DetailsTab {
    Q_OBJECT
public:
    explicit StandardTab(const DetailsInputs& inputs, QWidget* parent = nullptr);

    void follow() override;

    ui::SkinComboBox* seriesBox() const { return seriesBox_; }

signals:
    // The user chose another series; the window passes it to every tab.
    void seriesChosen(const core::ResistorSeries& series);

private:
    // One standard value: its group box, picture and figures.
    struct ValueView {
        ui::SkinGroupBox* group;
        ResistorPicture* picture;
        ui::EditField *ohms, *current, *power, *rating, *ledPower, *supplyPower, *share, *bands;
    };
    ValueView createValueView(const QString& name, const QString& caption, int top);
    void showValue(ValueView& view, const std::optional<core::StandardValueDetails>& value, const QString& note);

    ui::StdLabel* inputsLine_;
    QLabel* seriesLabel_;
    ui::SkinComboBox* seriesBox_;
    ValueView above_, below_;
    NoteLabel* currentNote_;
    NoteLabel* safetyNote_;
};

}  // namespace details
