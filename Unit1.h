// Unit1: the window class TLED and its handlers.
//
// A thin layer over the calculation core: the window keeps a
// core::CalculatorFields equal to what its controls show, each tick runs
// the core's tick on a copy of it and writes back only what changed. No
// arithmetic and no number formatting happen here.
#pragma once

#include "core/calculator.h"
#include "core/mode.h"
#include "ui/restingtimer.h"

#include <QWidget>

#include <array>
#include <string>
#include <utility>

class QTimer;

namespace details {
class DetailsWindow;
}

namespace ui {
class EditField;
class ImageBox;
class ResourceStrData;
class SkinComboBox;
class SkinData;
class SkinFrame;
class SkinGroupBox;
class SkinRadioBox;
class StdLabel;
class StoredSkin;
}  // namespace ui

class TLED : public QWidget {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 550, kClientHeight = 240;

    explicit TLED(QWidget* parent = nullptr);
    ~TLED() override;

    // The window's components: its controls, both timers and the skin
    // components. Their names are fixed (README: "Fixed names"); the
    // result and input fields are those of core::CalculatorFields.
    ui::SkinGroupBox* bsSkinGroupBox1;
    ui::ImageBox* Image1;
    ui::SkinRadioBox* bsSkinCheckRadioBox2;
    ui::SkinRadioBox* bsSkinCheckRadioBox1;
    ui::EditField* Gerilim;
    ui::EditField* LEDs;
    ui::EditField* LEDU;
    ui::EditField* LEDI;
    ui::StdLabel* label1;
    ui::StdLabel* Label2;
    ui::StdLabel* Label3;
    ui::StdLabel* Label4;
    ui::StdLabel* label5;
    ui::SkinComboBox* LEdtip;
    ui::EditField* Ledss;
    ui::StdLabel* Label6;
    ui::StdLabel* Label7;
    ui::EditField* gerilim2;
    ui::SkinGroupBox* bsSkinGroupBox2;
    ui::EditField* GEdit;
    ui::StdLabel* bsSkinStdLabel11;
    ui::StdLabel* bsSkinStdLabel12;
    ui::EditField* MEdit;
    ui::EditField* KEdit;
    ui::EditField* OEdit;
    ui::EditField* PEdit;
    ui::EditField* Nedit;
    ui::EditField* MiEdit;
    ui::EditField* MeEdit;
    ui::EditField* ToEdit;
    ui::StdLabel* bsSkinStdLabel20;
    ui::StdLabel* bsSkinStdLabel19;
    ui::StdLabel* bsSkinStdLabel18;
    ui::StdLabel* bsSkinStdLabel17;
    ui::StdLabel* bsSkinStdLabel16;
    ui::StdLabel* bsSkinStdLabel15;
    ui::StdLabel* bsSkinStdLabel13;
    ui::RestingTimer* Timer1;
    ui::StdLabel* bsSkinStdLabel1;
    ui::StdLabel* bsSkinStdLabel2;
    ui::StdLabel* bsSkinStdLabel3;
    ui::StdLabel* bsSkinStdLabel4;
    ui::StdLabel* uyari;
    QTimer* Timer2;
    ui::StdLabel* bsSkinStdLabel5;
    ui::SkinFrame* bsBusinessSkinForm1;
    ui::StoredSkin* bsCompressedStoredSkin1;
    ui::SkinData* bsSkinData1;
    ui::ResourceStrData* bsResourceStrData1;
    ui::StdLabel* ad;

    // The event handlers, named after their control and event; wireEvents
    // connects them.
    void FormCreate(QObject* Sender);
    void Timer1Timer(QObject* Sender);
    void Timer2Timer(QObject* Sender);
    void bsSkinCheckRadioBox1Click(QObject* Sender);
    void bsSkinCheckRadioBox2Click(QObject* Sender);
    void LEDIKeyPress(QObject* Sender, QChar& Key);
    void LEDUKeyPress(QObject* Sender, QChar& Key);
    void GerilimKeyPress(QObject* Sender, QChar& Key);
    void LEDsKeyPress(QObject* Sender, QChar& Key);
    void LedssKeyPress(QObject* Sender, QChar& Key);
    void gerilim2KeyPress(QObject* Sender, QChar& Key);
    void LEdtipChange(QObject* Sender);

    // The client area (550 x 240) inside the skinned frame; every control's
    // place is relative to it or to its group box.
    QWidget* clientArea() const { return client_; }

    // The calculator fields as the controls show them now, read afresh.
    core::CalculatorFields readFields() const;
    // The same as the ticks see them (the mirror of the controls).
    const core::CalculatorFields& shownFields() const { return shown_; }

    // The details window (F2); none before the first F2.
    details::DetailsWindow* detailsWindow() const { return details_; }

    // Which copy of the program this window belongs to among those running
    // at once (ui::InstanceSlot): a later copy's windows stand off the first
    // copy's, so that neither hides the other. Called before the window is
    // shown.
    void placeAsInstance(int instance);

private:
    void centreOnDesktop();
    void createComponents();
    void createInputs();
    void createResults();
    void createNonVisualComponents();
    void applySkin();
    void setTabOrderAndNames();
    void setNumberKinds();
    void setProgramIcon();
    void wireEvents();
    using EditFieldBinding = std::pair<std::string core::CalculatorFields::*, ui::EditField*>;
    std::array<EditFieldBinding, 15> editFieldBindings() const;
    void mirrorControls();
    void armCheckTimer();
    void switchMode(core::Mode mode);
    // Runs a tick of the core on the fields as the controls show them and
    // writes back what it changed; true when a control changed.
    bool applyTick(bool (*tick)(core::CalculatorFields&)) noexcept;
    bool writeChangedFields(const core::CalculatorFields& after);
    void showDetails();
    void followInDetails();

    QWidget* client_ = nullptr;
    // What the controls show, as the core reads it; kept current by the
    // controls' change notifications alone (mirrorControls).
    core::CalculatorFields shown_;
    core::CalculatorFields ticked_;              // scratch copy a tick works on
    bool writingTick_ = false;                   // a tick's results are being written
    details::DetailsWindow* details_ = nullptr;  // built on the first F2
    int instance_ = 0;                           // placeAsInstance
};

// The program's one window, created by the program entry (Project1).
extern TLED* LED;
