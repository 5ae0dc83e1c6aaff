#include "Unit1.h"

#include "details/detailswindow.h"
#include "ui/accessibility.h"
#include "ui/coretext.h"
#include "ui/editfield.h"
#include "ui/imagebox.h"
#include "ui/palette.h"
#include "ui/skincombobox.h"
#include "ui/skindata.h"
#include "ui/skinframe.h"
#include "ui/skingroupbox.h"
#include "ui/skinradiobox.h"
#include "ui/stdlabel.h"
#include "ui/windowplace.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QToolTip>

#include <bitset>

TLED* LED = nullptr;

namespace {

const QString kCaption = QStringLiteral("LED'e bağlanacak Seri Direncin Hesaplanması");
const QString kCredit = QStringLiteral("LED Seri Direnç Hesabı  1.0");

using ui::fromCore;
using ui::toCore;

// A picture of the resources, read as the format it is stored in. Qt's
// format detection would load every image plugin (and the libraries behind
// them) to ask each whether it knows the data; the formats here are Qt's
// own. A picture that cannot be read comes back empty.
QImage readPicture(const QString& path, const char* format) {
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The accessible name of a field: its label's text (ui::accessibleNameOf).
void nameFieldAfterLabel(QLabel* label, QWidget* field, const QString& unit = {}) {
    label->setBuddy(field);
    field->setAccessibleName(ui::accessibleNameOf(label->text()));
    if (!unit.isEmpty()) field->setAccessibleDescription(unit);
}

void setEnabledAll(std::initializer_list<QWidget*> controls, bool enabled) {
    for (QWidget* control : controls) control->setEnabled(enabled);
}

}  // namespace

TLED::TLED(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("LED"));
    setFixedSize(ui::SkinFrame::kLeft + kClientWidth + ui::SkinFrame::kRight,
                 ui::SkinFrame::kTop + kClientHeight + ui::SkinFrame::kBottom);
    centreOnDesktop();
    createComponents();
    wireEvents();
    FormCreate(this);
    mirrorControls();
    // F2 from any control: the key types no character, so no key filter
    // ever sees it.
    auto* details = new QShortcut(QKeySequence(Qt::Key_F2), this);
    details->setObjectName(QStringLiteral("detailsShortcut"));
    connect(details, &QShortcut::activated, this, &TLED::showDetails);
}

TLED::~TLED() {
    if (LED == this) LED = nullptr;
}

// The window opens centred on the desktop. It is placed before its native
// window exists, so that the window system creates it there: moving it
// later, while it is being shown, makes the window system report the new
// place in a configure event that a window manager's reparenting can
// overtake, and the toolkit then takes the window to be where its new frame
// first stood, the screen's corner, while the window shows elsewhere.
void TLED::centreOnDesktop() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TLED::placeAsInstance(int instance) {
    instance_ = instance;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || instance == 0) return;
    const QRect room = screen->availableGeometry();
    const QPoint at = pos() + ui::instanceOffset(instance);
    move(qMax(room.left(), qMin(at.x(), room.right() + 1 - width())),
         qMax(room.top(), qMin(at.y(), room.bottom() + 1 - height())));
}

// The window's components, step by step. Within one parent a later control
// stacks above an earlier one, and the layout tests check that order: each
// step keeps its order of creation.
void TLED::createComponents() {
    ui::installAccessibility();
    client_ = ui::createClientArea(this, {kClientWidth, kClientHeight});
    createInputs();
    createResults();
    createNonVisualComponents();
    applySkin();
    setTabOrderAndNames();
    setNumberKinds();
    setProgramIcon();
}

// The client area's labels, the preview, the two radio boxes and the inputs
// of both modes.
void TLED::createInputs() {
    using ui::EditField;
    using ui::StdLabel;
    QWidget* c = client_;
    label1 = new StdLabel("label1", c, {72, 44, 134, 13}, "Ledin Akım Şiddeti      :");
    Label2 = new StdLabel("Label2", c, {72, 62, 132, 13}, "Ledin Çalışma Gerilimi :");
    Label3 = new StdLabel("Label3", c, {72, 97, 133, 13}, "Seri Bağlı Led Sayısı   :");
    Label4 = new StdLabel("Label4", c, {72, 80, 133, 13}, "Uygulanacak Gerilim   :");
    label5 = new StdLabel("label5", c, {72, 156, 71, 13}, "LED'in Tipi :");
    Label6 = new StdLabel("Label6", c, {72, 179, 133, 13}, "Seri Bağlı Led Sayısı   :");
    Label7 = new StdLabel("Label7", c, {72, 195, 133, 13}, "Uygulanacak Gerilim   :");
    bsSkinStdLabel1 = new StdLabel("bsSkinStdLabel1", c, {293, 43, 18, 13}, "mA");
    bsSkinStdLabel2 = new StdLabel("bsSkinStdLabel2", c, {293, 61, 23, 13}, "Volt");
    bsSkinStdLabel3 = new StdLabel("bsSkinStdLabel3", c, {293, 79, 23, 13}, "Volt");
    bsSkinStdLabel4 = new StdLabel("bsSkinStdLabel4", c, {293, 197, 23, 13}, "Volt");
    uyari = new StdLabel("uyari", c, {48, 215, 38, 13}, "Uyarı :");
    bsSkinStdLabel5 = new StdLabel("bsSkinStdLabel5", c, {8, 215, 38, 13}, "Uyarı :");
    ad = new StdLabel("ad", c, {367, 216, 170, 17}, QString(), false, Qt::AlignRight | Qt::AlignTop);

    bsSkinGroupBox1 = new ui::SkinGroupBox("bsSkinGroupBox1", c, {8, 16, 57, 193}, "Önizleme");
    Image1 = new ui::ImageBox("Image1", bsSkinGroupBox1, {1, 23, 55, 169});
    Image1->setPicture(readPicture(QStringLiteral(":/led/KIRMIZI"), "bmp"));

    bsSkinCheckRadioBox2 =
        new ui::SkinRadioBox("bsSkinCheckRadioBox2", c, {69, 125, 169, 17}, "Ledin Değerlerini Bilmiyorum", 1);
    bsSkinCheckRadioBox1 =
        new ui::SkinRadioBox("bsSkinCheckRadioBox1", c, {69, 15, 183, 25}, "Ledin Değerlerini Biliyorum", 1);
    Gerilim = new EditField("Gerilim", c, {207, 77, 82, 18});
    LEDs = new EditField("LEDs", c, {207, 95, 107, 18});
    LEDU = new EditField("LEDU", c, {207, 59, 82, 18});
    LEDI = new EditField("LEDI", c, {207, 41, 82, 18});
    LEdtip = new ui::SkinComboBox("LEdtip", c, {144, 152, 169, 20});
    for (const core::LedType& row : core::LedTypes) LEdtip->addItem(fromCore(row.text));
    LEdtip->setCurrentIndex(0);
    Ledss = new EditField("Ledss", c, {207, 175, 106, 18});
    gerilim2 = new EditField("gerilim2", c, {207, 193, 82, 18});
}

// The result group: its red unit labels and the nine result fields.
void TLED::createResults() {
    using ui::EditField;
    using ui::StdLabel;
    bsSkinGroupBox2 = new ui::SkinGroupBox("bsSkinGroupBox2", client_, {328, 8, 209, 202}, "Direnç Değerleri");
    QWidget* g = bsSkinGroupBox2;
    bsSkinStdLabel11 = new StdLabel("bsSkinStdLabel11", g, {7, 29, 60, 13}, "GigaOhm :");
    bsSkinStdLabel12 = new StdLabel("bsSkinStdLabel12", g, {7, 47, 65, 13}, "MegaOhm :");
    bsSkinStdLabel20 = new StdLabel("bsSkinStdLabel20", g, {7, 178, 61, 13}, "Tolerans ±");
    bsSkinStdLabel19 = new StdLabel("bsSkinStdLabel19", g, {7, 154, 53, 13}, "MiliOhm :");
    bsSkinStdLabel18 = new StdLabel("bsSkinStdLabel18", g, {7, 136, 65, 13}, "MikroOhm :");
    bsSkinStdLabel17 = new StdLabel("bsSkinStdLabel17", g, {7, 117, 64, 13}, "NanoOhm :");
    bsSkinStdLabel16 = new StdLabel("bsSkinStdLabel16", g, {7, 100, 59, 13}, "PikoOhm :");
    bsSkinStdLabel15 = new StdLabel("bsSkinStdLabel15", g, {7, 81, 34, 13}, "Ohm :");
    bsSkinStdLabel13 = new StdLabel("bsSkinStdLabel13", g, {7, 64, 55, 13}, "KiloOhm :");
    GEdit = new EditField("GEdit", g, {72, 26, 130, 18});
    MEdit = new EditField("MEdit", g, {72, 44, 130, 18});
    KEdit = new EditField("KEdit", g, {72, 62, 130, 18});
    OEdit = new EditField("OEdit", g, {72, 80, 130, 18});
    PEdit = new EditField("PEdit", g, {72, 98, 130, 18});
    Nedit = new EditField("Nedit", g, {72, 116, 130, 18});
    MiEdit = new EditField("MiEdit", g, {72, 134, 130, 18});
    MeEdit = new EditField("MeEdit", g, {72, 152, 130, 18});
    ToEdit = new EditField("ToEdit", g, {72, 176, 130, 18});

    // The result labels are red; the result fields read-only, out of the
    // Tab order, but clickable so that their text can be selected.
    for (StdLabel* label : {bsSkinStdLabel11, bsSkinStdLabel12, bsSkinStdLabel20, bsSkinStdLabel19, bsSkinStdLabel18,
                            bsSkinStdLabel17, bsSkinStdLabel16, bsSkinStdLabel15, bsSkinStdLabel13}) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, ui::plain::kResultLabelText);
        label->setPalette(p);
    }
    for (EditField* field : {GEdit, MEdit, KEdit, OEdit, PEdit, Nedit, MiEdit, MeEdit, ToEdit}) {
        field->setReadOnly(true);
        field->setFocusPolicy(Qt::ClickFocus);
    }
}

// The timers and the skin components.
void TLED::createNonVisualComponents() {
    Timer1 = new ui::RestingTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(500);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setTimerType(Qt::PreciseTimer);
    Timer2->setInterval(1);
    bsCompressedStoredSkin1 = new ui::StoredSkin(this);
    bsCompressedStoredSkin1->setObjectName(QStringLiteral("bsCompressedStoredSkin1"));
    bsSkinData1 = new ui::SkinData(this);
    bsSkinData1->setObjectName(QStringLiteral("bsSkinData1"));
    bsBusinessSkinForm1 = new ui::SkinFrame(this);
    bsResourceStrData1 = new ui::ResourceStrData(this);
    bsResourceStrData1->setObjectName(QStringLiteral("bsResourceStrData1"));
}

// The skin's colours for the client area and the skinned controls in it,
// and the client area back above the frame, which is created after it.
void TLED::applySkin() {
    client_->setPalette(bsSkinData1->palette());
    client_->raise();
}

// The keyboard's way through the window, and what a screen reader says for
// each field.
void TLED::setTabOrderAndNames() {
    // The window's tab order; disabled controls are skipped by Qt itself.
    setTabOrder(bsSkinCheckRadioBox1, LEDI);
    setTabOrder(LEDI, LEDU);
    setTabOrder(LEDU, Gerilim);
    setTabOrder(Gerilim, LEDs);
    setTabOrder(LEDs, bsSkinCheckRadioBox2);
    setTabOrder(bsSkinCheckRadioBox2, LEdtip);
    setTabOrder(LEdtip, Ledss);
    setTabOrder(Ledss, gerilim2);

    // What a screen reader says for each field.
    nameFieldAfterLabel(label1, LEDI, QStringLiteral("mA"));
    nameFieldAfterLabel(Label2, LEDU, QStringLiteral("Volt"));
    nameFieldAfterLabel(Label4, Gerilim, QStringLiteral("Volt"));
    nameFieldAfterLabel(Label3, LEDs);
    nameFieldAfterLabel(label5, LEdtip);
    nameFieldAfterLabel(Label6, Ledss);
    nameFieldAfterLabel(Label7, gerilim2, QStringLiteral("Volt"));
    nameFieldAfterLabel(bsSkinStdLabel11, GEdit);
    nameFieldAfterLabel(bsSkinStdLabel12, MEdit);
    nameFieldAfterLabel(bsSkinStdLabel13, KEdit);
    nameFieldAfterLabel(bsSkinStdLabel15, OEdit);
    nameFieldAfterLabel(bsSkinStdLabel16, PEdit);
    nameFieldAfterLabel(bsSkinStdLabel17, Nedit);
    nameFieldAfterLabel(bsSkinStdLabel18, MiEdit);
    nameFieldAfterLabel(bsSkinStdLabel19, MeEdit);
    nameFieldAfterLabel(bsSkinStdLabel20, ToEdit);
    // The preview is named after its group and described by the LED type
    // it shows (LEdtipChange keeps the description up to date).
    Image1->setAccessibleName(bsSkinGroupBox1->title());
    Image1->setAccessibleDescription(LEdtip->currentText());
    // The warning line keeps no accessible name of its own: a label without
    // one is read by its text, and a screen reader hears every new warning.
    bsSkinStdLabel5->setBuddy(uyari);
}

// What each input field admits, typed, pasted or dropped: a real value
// with the decimal comma, or a count.
void TLED::setNumberKinds() {
    using ui::NumberKind;
    for (ui::EditField* field : {LEDI, LEDU, Gerilim, gerilim2}) field->setNumberKind(NumberKind::Real);
    for (ui::EditField* field : {LEDs, Ledss}) field->setNumberKind(NumberKind::Count);
}

// The program icon (MAINICON), at each size the resources hold.
void TLED::setProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48}) {
        const QImage picture = readPicture(QStringLiteral(":/icon/ledcalc-%1.png").arg(size), "png");
        if (!picture.isNull()) icon.addPixmap(QPixmap::fromImage(picture));
    }
    if (!icon.isNull()) setWindowIcon(icon);
}

// The window's twelve events: both timers (started here), the two radio
// boxes' clicks, the six key filters and the LED type list's change. The
// controls' starting states (list item 0, both radio boxes clear) are set
// before this runs, so setting them fires no handler.
void TLED::wireEvents() {
    connect(Timer1, &ui::RestingTimer::timeout, this, [this] { Timer1Timer(Timer1); });
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(Timer2); });
    Timer1->setEnabled(true);
    Timer2->start();
    connect(bsSkinCheckRadioBox1, &ui::SkinRadioBox::becameChecked, this,
            [this] { bsSkinCheckRadioBox1Click(bsSkinCheckRadioBox1); });
    connect(bsSkinCheckRadioBox2, &ui::SkinRadioBox::becameChecked, this,
            [this] { bsSkinCheckRadioBox2Click(bsSkinCheckRadioBox2); });
    LEDI->setKeyPressFilter([this](QChar& key) { LEDIKeyPress(LEDI, key); });
    LEDU->setKeyPressFilter([this](QChar& key) { LEDUKeyPress(LEDU, key); });
    Gerilim->setKeyPressFilter([this](QChar& key) { GerilimKeyPress(Gerilim, key); });
    LEDs->setKeyPressFilter([this](QChar& key) { LEDsKeyPress(LEDs, key); });
    Ledss->setKeyPressFilter([this](QChar& key) { LedssKeyPress(Ledss, key); });
    gerilim2->setKeyPressFilter([this](QChar& key) { gerilim2KeyPress(gerilim2, key); });
    connect(LEdtip, &QComboBox::currentTextChanged, this, [this] { LEdtipChange(LEdtip); });
}

// ------------------------------------------------------------ start-up and ticks

void TLED::FormCreate(QObject*) {
    setWindowTitle(kCaption);
    // The application title; equal to the caption, so no platform appends
    // it to the window title as a suffix.
    QGuiApplication::setApplicationDisplayName(windowTitle());
    bsSkinCheckRadioBox1->check();
    ad->setVisible(true);
    ad->setTextIfChanged(kCredit);
}

std::array<TLED::EditFieldBinding, 15> TLED::editFieldBindings() const {
    using Fields = core::CalculatorFields;
    return {{
        {&Fields::LEDI, LEDI},
        {&Fields::LEDU, LEDU},
        {&Fields::LEDs, LEDs},
        {&Fields::Gerilim, Gerilim},
        {&Fields::Ledss, Ledss},
        {&Fields::gerilim2, gerilim2},
        {&Fields::OEdit, OEdit},
        {&Fields::KEdit, KEdit},
        {&Fields::MEdit, MEdit},
        {&Fields::GEdit, GEdit},
        {&Fields::MeEdit, MeEdit},
        {&Fields::MiEdit, MiEdit},
        {&Fields::Nedit, Nedit},
        {&Fields::PEdit, PEdit},
        {&Fields::ToEdit, ToEdit},
    }};
}

// The mirror follows every control the ticks read or write through that
// control's own change notification, and nothing else writes it.
void TLED::mirrorControls() {
    shown_ = readFields();
    for (const auto& [member, field] : editFieldBindings())
        connect(field, &QLineEdit::textChanged, this,
                [this, member = member](const QString& text) { shown_.*member = toCore(text); });
    connect(LEdtip, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { shown_.LEdtip = toCore(text); });
    // The count the user entered: every change of a count field (typed,
    // pasted, dropped, undone, emptied by a change of mode) except a tick's
    // own writes, so that a count the check tick lowered comes back when
    // the maximum rises again.
    const std::pair<ui::EditField*, std::string core::CalculatorFields::*> counts[] = {
        {LEDs, &core::CalculatorFields::LEDsEntered}, {Ledss, &core::CalculatorFields::LedssEntered}};
    for (const auto& [field, record] : counts)
        connect(field, &QLineEdit::textChanged, this, [this, record = record](const QString& text) {
            if (!writingTick_) shown_.*record = toCore(text);
        });
    connect(uyari, &ui::StdLabel::textChanged, this, [this](const QString& text) { shown_.uyari = toCore(text); });
    connect(OEdit, &ui::EditField::descriptionChanged, this,
            [this](const QString& text) { shown_.advice = toCore(text); });
    connect(bsSkinCheckRadioBox1, &QAbstractButton::toggled, this,
            [this](bool checked) { shown_.bsSkinCheckRadioBox1 = checked; });
    connect(bsSkinCheckRadioBox2, &QAbstractButton::toggled, this,
            [this](bool checked) { shown_.bsSkinCheckRadioBox2 = checked; });
    connect(Timer1, &ui::RestingTimer::enabledChanged, this, [this](bool enabled) {
        shown_.Timer1Enabled = enabled;
        armCheckTimer();
    });
    // Whatever the check tick reads wakes the check timer.
    for (ui::EditField* field : {LEDI, LEDU, LEDs, Gerilim, Ledss, gerilim2})
        connect(field, &QLineEdit::textChanged, this, &TLED::armCheckTimer);
    connect(LEdtip, &QComboBox::currentTextChanged, this, &TLED::armCheckTimer);
    for (ui::SkinRadioBox* box : {bsSkinCheckRadioBox1, bsSkinCheckRadioBox2})
        connect(box, &QAbstractButton::toggled, this, &TLED::armCheckTimer);
    // And whatever the calculation tick reads, the results and the warning
    // line among them, wakes the calculation timer.
    const auto wakeCalculation = [this] { Timer1->wake(); };
    for (const auto& binding : editFieldBindings())
        connect(binding.second, &QLineEdit::textChanged, this, wakeCalculation);
    connect(LEdtip, &QComboBox::currentTextChanged, this, wakeCalculation);
    connect(uyari, &ui::StdLabel::textChanged, this, wakeCalculation);
    connect(OEdit, &ui::EditField::descriptionChanged, this, wakeCalculation);
    for (ui::SkinRadioBox* box : {bsSkinCheckRadioBox1, bsSkinCheckRadioBox2})
        connect(box, &QAbstractButton::toggled, this, wakeCalculation);
}

// The check tick works from the six input texts, the LED type, the mode and
// the calculation flag alone, and a second tick on the same values writes
// nothing the first did not. So the check timer runs only after one of them
// may have changed, and rests once a tick has found nothing to do
// (Timer2Timer): a window left open on the desktop then sleeps instead of
// waking a thousand times a second for nothing. The first tick after a
// change comes at once, in the same round of the event loop as the key that
// made it, and the ticks after it at the timer's 1 ms (Timer2Timer).
void TLED::armCheckTimer() {
    if (!Timer2->isActive())  // an armed timer keeps its pending tick
        Timer2->start(0);
}

core::CalculatorFields TLED::readFields() const {
    core::CalculatorFields f;
    for (const auto& [member, field] : editFieldBindings()) f.*member = toCore(field->text());
    f.LEdtip = toCore(LEdtip->currentText());
    f.uyari = toCore(uyari->text());
    f.advice = toCore(OEdit->description());
    // No control shows the counts the user entered: the window keeps them.
    f.LEDsEntered = shown_.LEDsEntered;
    f.LedssEntered = shown_.LedssEntered;
    f.bsSkinCheckRadioBox1 = bsSkinCheckRadioBox1->isChecked();
    f.bsSkinCheckRadioBox2 = bsSkinCheckRadioBox2->isChecked();
    f.Timer1Enabled = Timer1->isEnabled();
    return f;
}

// Writes to the controls what a tick changed. Every write comes back into
// the mirror through the control's notification, so what differs is found
// before the first write, and no comparison reads a field already updated.
bool TLED::writeChangedFields(const core::CalculatorFields& after) {
    const auto bindings = editFieldBindings();
    std::bitset<bindings.size()> texts;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const auto member = bindings[i].first;
        texts[i] = after.*member != shown_.*member;
    }
    const bool warning = after.uyari != shown_.uyari;
    const bool advice = after.advice != shown_.advice;
    const bool calculation = after.Timer1Enabled != shown_.Timer1Enabled;

    writingTick_ = true;  // no count the tick writes is taken for the user's
    for (std::size_t i = 0; i < bindings.size(); ++i)
        if (texts[i]) bindings[i].second->setTextIfChanged(fromCore(after.*bindings[i].first));
    writingTick_ = false;
    if (warning) uyari->setTextIfChanged(fromCore(after.uyari));
    if (advice) OEdit->setDescription(fromCore(after.advice));
    // Switched on from off only, so the results keep their half-second
    // cadence while the check tick confirms the switch at every tick.
    if (calculation) Timer1->setEnabled(after.Timer1Enabled);
    return texts.any() || warning || advice || calculation;
}

// Copy, tick, write: the tick works on a copy of the mirror, which nothing
// changes while it runs, and what it changed is written back. Converting
// every control's text at every millisecond instead would cost ten times
// the tick itself.
bool TLED::applyTick(bool (*tick)(core::CalculatorFields&)) noexcept {
    ticked_ = shown_;  // assigning into the same strings allocates nothing
    // A failing tick has already cleared what the core clears and says so
    // only by its result, which the window does not report: the timers go
    // on. The core's ticks never throw; should memory run out in the copies
    // and writes around them, noexcept ends the program here rather than
    // unwinding through the event loop, which Qt does not support.
    tick(ticked_);
    return writeChangedFields(ticked_);
}

// A calculation tick that changed nothing would change nothing the next
// time either, until something it reads changes: the timer rests until
// then (mirrorControls wakes it), and an untouched window stays asleep.
void TLED::Timer1Timer(QObject*) {
    if (!applyTick(&core::calculationTick)) Timer1->rest();
    followInDetails();
}

// What a tick changed (a lowered count, the calculation switched) is read
// by the next one, so such a tick is followed by one more; a tick that
// changed nothing lets the timer rest until armCheckTimer wakes it. Either
// way the timer keeps (or gets back) its 1 ms interval.
void TLED::Timer2Timer(QObject*) {
    const bool controlsChanged = applyTick(&core::checkTick);
    if (!controlsChanged) Timer2->stop();
    if (Timer2->interval() != 1) Timer2->setInterval(1);  // a running timer restarts with it
    // The check tick runs after every change of an input, so the details
    // show the inputs at once, and results it cleared, even while the
    // calculation is off.
    followInDetails();
}

// ------------------------------------------------------------ details window

// Built on the first F2 only: the window's start-up and memory stay those
// of the main window alone until a user asks for the details.
void TLED::showDetails() {
    if (!details_) details_ = new details::DetailsWindow(this, bsSkinData1->palette(), bsSkinGroupBox2, instance_);
    details_->follow(shown_);
    details_->showAndRaise();
}

void TLED::followInDetails() {
    if (details_) details_->follow(shown_);
}

// ------------------------------------------------------------ modes and key filters

void TLED::bsSkinCheckRadioBox1Click(QObject*) { switchMode(core::Mode::KnownValues); }

void TLED::bsSkinCheckRadioBox2Click(QObject*) { switchMode(core::Mode::LedType); }

// Both mode handlers take the same four steps on the same controls, with
// enabling and disabling swapped; all six inputs are emptied either way.
void TLED::switchMode(core::Mode mode) {
    const bool ledTypeMode = mode == core::Mode::LedType;
    setEnabledAll({bsSkinGroupBox1, Image1, LEdtip, Ledss, gerilim2, label5, Label6, Label7}, ledTypeMode);
    gerilim2->setTextIfChanged(QString(""));
    Ledss->setTextIfChanged(QString(""));
    setEnabledAll({label1, Label2, Label3, Label4, LEDI, LEDU, LEDs, Gerilim}, !ledTypeMode);
    LEDI->setTextIfChanged(QString(""));
    LEDU->setTextIfChanged(QString(""));
    LEDs->setTextIfChanged(QString(""));
    Gerilim->setTextIfChanged(QString(""));
}

// Each key filter applies its field's number rule (setNumberKinds).
void TLED::LEDIKeyPress(QObject*, QChar& Key) { LEDI->filterTypedCharacter(Key); }
void TLED::LEDUKeyPress(QObject*, QChar& Key) { LEDU->filterTypedCharacter(Key); }
void TLED::GerilimKeyPress(QObject*, QChar& Key) { Gerilim->filterTypedCharacter(Key); }
void TLED::gerilim2KeyPress(QObject*, QChar& Key) { gerilim2->filterTypedCharacter(Key); }
void TLED::LEDsKeyPress(QObject*, QChar& Key) { LEDs->filterTypedCharacter(Key); }
void TLED::LedssKeyPress(QObject*, QChar& Key) { Ledss->filterTypedCharacter(Key); }

// ------------------------------------------------------------ preview picture

void TLED::LEdtipChange(QObject*) {
    const core::LedType* row = core::findLedType(toCore(LEdtip->currentText()));
    if (!row) return;
    Image1->setAccessibleDescription(LEdtip->currentText());
    // A bitmap that cannot be loaded leaves the picture empty, silently.
    Image1->setPicture(readPicture(QStringLiteral(":/led/") + fromCore(row->bitmap), "bmp"));
}
