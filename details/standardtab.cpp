/*
 * Builds the first details tab: a series chooser, two identical group boxes for the standard
 * values above and below the asked resistance, and two red notes. Choosing a series emits
 * seriesChosen and changes nothing here, because the window stores the series and calls follow on
 * its made tabs. follow asks core::standardDetails for the current fields and series once, then
 * fills both groups from the result. Figures, picture and colour change only where the new text or
 * colour differs.
 */
#include "details/standardtab.h"

#include "details/notelabel.h"
#include "details/resistorpicture.h"
#include "details/tabfields.h"
#include "ui/coretext.h"
#include "ui/editfield.h"
#include "ui/skincombobox.h"
#include "ui/skingroupbox.h"
#include "ui/stdlabel.h"

#include <QLabel>

namespace details {

namespace {

using ui::fromCore;

// Places in a value's group box: the picture at the left, two columns of
// figures beside it, the bands' names along the bottom.
constexpr int kPictureLeft = 10, kRowTop = 28, kRowStep = 19, kFieldHeight = 18;
constexpr int kLabel1 = 170, kField1 = 262, kFieldWidth1 = 84;
constexpr int kLabel2 = 354, kField2 = 440, kFieldWidth2 = 80;
constexpr int kBandsLabel = 10, kBandsField = 80, kBandsWidth = 440;
// Groups are 528 wide from x 8, which keeps them inside the 544-wide page.
constexpr int kGroupLeft = 8, kGroupWidth = 528, kGroupHeight = 130;

void setFieldText(ui::EditField* field, const QString& text) { field->setTextIfChanged(text); }

}  // namespace

StandardTab::StandardTab(const DetailsInputs& source, QWidget* parent) : DetailsTab(source, parent) {
    setObjectName(QStringLiteral("standardTab"));
    inputsLine_ = new ui::StdLabel(QStringLiteral("inputsLine"), this, {8, 8, 520, 13}, kNoFigure);
    // No accessible name of its own: a label without one is read by its
    // text, so a screen reader hears the inputs themselves.

    seriesLabel_ = inputLabel(QStringLiteral("seriesLabel"), this, {8, 31, 44, 13}, QStringLiteral("&Seri :"));
    seriesBox_ = new ui::SkinComboBox(QStringLiteral("seriesBox"), this, {56, 28, 130, 20});
    for (const core::ResistorSeries* series : core::AllResistorSeries)
        seriesBox_->addItem(fromCore(series->name) + QStringLiteral(" (") + fromCore(series->toleranceText) +
                            QStringLiteral(")"));
    // The list starts on E24, the same series DetailsInputs starts with. It is set before the
    // signal is connected, so building the tab emits no seriesChosen.
    seriesBox_->setCurrentIndex(
        int(std::find(core::AllResistorSeries.begin(), core::AllResistorSeries.end(), &core::E24) -
            core::AllResistorSeries.begin()));
    seriesBox_->setAccessibleName(QStringLiteral("Seri"));
    seriesLabel_->setBuddy(seriesBox_);
    connect(seriesBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // currentIndexChanged gives −1 when the list has no current item. Only indices that name a
        // series are passed on.
        if (index >= 0 && index < int(core::AllResistorSeries.size()))
            emit seriesChosen(*core::AllResistorSeries[std::size_t(index)]);
    });

    above_ = createValueView(QStringLiteral("above"), QStringLiteral("Üstteki Standart Değer"), 54);
    // The lower group starts 6 px under the upper one: 54 + 130 + 6 = 190.
    below_ = createValueView(QStringLiteral("below"), QStringLiteral("Alttaki Standart Değer"), 54 + kGroupHeight + 6);

    // 54 + 2 × 130 + 6 + 4 = 324. The safety note then takes 342 to 372, which still fits the
    // page's 378 height.
    const int notesTop = 54 + 2 * kGroupHeight + 6 + 4;
    currentNote_ = new NoteLabel(QStringLiteral("currentNote"), this, {8, notesTop, kGroupWidth, 15});
    safetyNote_ = new NoteLabel(QStringLiteral("safetyNote"), this, {8, notesTop + 18, kGroupWidth, 30});

    // The keyboard's way: the series, then each value's figures in reading
    // order, then the notes while they have a text.
    QWidget* previous = seriesBox_;
    // Tab visits the upper group's eight figures, then the lower group's, each in the same order
    // as the fields and the fields used by showValue.
    for (const ValueView* view : {&above_, &below_})
        for (QWidget* field : {view->ohms, view->current, view->power, view->rating, view->ledPower, view->supplyPower,
                               view->share, view->bands}) {
            setTabOrder(previous, field);
            previous = field;
        }
    setTabOrder(previous, currentNote_);
    setTabOrder(currentNote_, safetyNote_);
}

StandardTab::ValueView StandardTab::createValueView(const QString& name, const QString& caption, int top) {
    ValueView view{};
    view.group = new ui::SkinGroupBox(name + QStringLiteral("Group"), this,
                                      {kGroupLeft, top, kGroupWidth, kGroupHeight}, caption);
    QWidget* g = view.group;
    view.picture = new ResistorPicture(g);
    view.picture->setObjectName(name + QStringLiteral("Picture"));
    view.picture->move(kPictureLeft, kRowTop);
    view.picture->setAccessibleName(caption + QStringLiteral(": renk bantları"));

    // A figure, named after the group and the label.
    auto figure = [&](const char* role, const QString& text, int labelX, int fieldX, int width, int row) {
        // Each field is named from the group's name plus the role, such as aboveOhms. Its
        // accessible name is prefixed with the group's caption, so a screen reader tells the two
        // groups' figures apart.
        return figureField(g, name + QLatin1String(role), text, labelX,
                           {fieldX, kRowTop + row * kRowStep, width, kFieldHeight}, caption + QStringLiteral(": "));
    };
    view.ohms = figure("Ohms", QStringLiteral("Değer :"), kLabel1, kField1, kFieldWidth1, 0);
    view.current = figure("Current", QStringLiteral("Akım :"), kLabel2, kField2, kFieldWidth2, 0);
    view.power = figure("Power", QStringLiteral("Direnç gücü :"), kLabel1, kField1, kFieldWidth1, 1);
    view.rating = figure("Rating", QStringLiteral("Anma gücü :"), kLabel2, kField2, kFieldWidth2, 1);
    view.ledPower = figure("LedPower", QStringLiteral("LED gücü :"), kLabel1, kField1, kFieldWidth1, 2);
    view.supplyPower = figure("SupplyPower", QStringLiteral("Kaynak gücü :"), kLabel2, kField2, kFieldWidth2, 2);
    view.share = figure("Share", QStringLiteral("LED payı :"), kLabel1, kField1, kFieldWidth1, 3);
    // The band names take the fifth row across nearly the whole group, under the picture.
    view.bands = figure("Bands", QStringLiteral("Renkler :"), kBandsLabel, kBandsField, kBandsWidth, 4);
    return view;
}

// The same current note goes to both groups: it is the text read out beside a current marked red.
void StandardTab::follow() {
    const core::StandardDetails details = core::standardDetails(inputs().fields, *inputs().series);
    inputsLine_->setTextIfChanged(fromCore(details.inputsText));
    const QString note = fromCore(details.currentNote);
    showValue(above_, details.above, note);
    showValue(below_, details.below, note);
    // Where there are no figures, the same line says why.
    currentNote_->setNote(note.isEmpty() ? fromCore(details.noResult) : note);
    safetyNote_->setNote(fromCore(details.safetyNote));
}

void StandardTab::showValue(ValueView& view, const std::optional<core::StandardValueDetails>& value,
                            const QString& note) {
    // A missing value clears the picture to its greyed body and puts kNoFigure in every field.
    if (!value) {
        view.picture->setBands({});
        view.picture->setAccessibleDescription(kNoFigure);
        for (ui::EditField* field : {view.ohms, view.current, view.power, view.rating, view.ledPower, view.supplyPower,
                                     view.share, view.bands})
            setFieldText(field, kNoFigure);
    } else {
        view.picture->setBands(value->code.bands());
        view.picture->setAccessibleDescription(fromCore(value->bandsText));
        setFieldText(view.ohms, fromCore(value->ohmsText));
        setFieldText(view.current, fromCore(value->currentText));
        setFieldText(view.power, fromCore(value->powerText));
        setFieldText(view.rating, fromCore(value->ratingText));
        setFieldText(view.ledPower, fromCore(value->ledPowerText));
        setFieldText(view.supplyPower, fromCore(value->supplyPowerText));
        setFieldText(view.share, fromCore(value->shareText));
        setFieldText(view.bands, fromCore(value->bandsText));
    }
    // More current than asked for: the current in red, and the note read
    // out with it.
    const bool marked = value && value->aboveAskedCurrent;
    QPalette p = view.current->palette();
    const QColor text = marked ? kNoteRed : QColor(0, 0, 0);
    // The palette is replaced only when the colour changes. Both the Active and Inactive groups
    // are set, so the red stays while the window is in the background.
    if (p.color(QPalette::Active, QPalette::Text) != text) {
        for (auto group : {QPalette::Active, QPalette::Inactive}) p.setColor(group, QPalette::Text, text);
        view.current->setPalette(p);
    }
    view.current->setProperty("aboveAskedCurrent", marked);
    // The note becomes the current field's accessible description only while it is marked, and is
    // cleared otherwise.
    view.current->setAccessibleDescription(marked ? note : QString());
}

}  // namespace details
