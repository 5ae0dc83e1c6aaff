// The window benchmark's baseline: a plain Qt window with as many widgets
// as the calculator's (the same kinds: labels, line edits, a combo box,
// two radio buttons, two group boxes, a picture, a frameless top level with
// a frame, three caption buttons and a system menu): 60 widgets in all, by
// QApplication::allWidgets(). No skin painting, no calculation, no timer:
// what an idle window costs at the least.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace {

// The calculator window's own controls, by kind.
constexpr int kLineEdits = 15;
constexpr int kLabels = 23;
constexpr int kCaptionButtons = 3;

}  // namespace

int main(int, char** argv) {
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);

    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("bare window"));
    window.setFixedSize(556, 270);
    // The frame with its caption buttons and system menu, and the client
    // area inside it.
    auto* frame = new QWidget(&window);
    frame->setGeometry(0, 0, 556, 270);
    for (int i = 0; i < kCaptionButtons; ++i) new QPushButton(QStringLiteral("x"), frame);
    new QMenu(frame);
    auto* client = new QWidget(frame);
    client->setGeometry(3, 27, 550, 240);

    auto* inputs = new QGroupBox(QStringLiteral("Inputs"), client);
    inputs->setGeometry(0, 0, 270, 200);
    auto* results = new QGroupBox(QStringLiteral("Results"), client);
    results->setGeometry(275, 0, 270, 200);
    new QRadioButton(QStringLiteral("one"), inputs);
    new QRadioButton(QStringLiteral("two"), inputs);
    auto* combo = new QComboBox(inputs);
    for (int i = 0; i < 8; ++i) combo->addItem(QStringLiteral("item %1").arg(i));
    combo->view();       // creates the drop-down list's widgets, as the skinned list does
    new QLabel(inputs);  // the preview picture

    for (int i = 0; i < kLineEdits; ++i) {
        auto* edit = new QLineEdit(i < 6 ? inputs : results);
        edit->setObjectName(QStringLiteral("edit%1").arg(i));
        edit->setGeometry(120, 10 + 12 * (i % 15), 100, 20);
    }
    for (int i = 0; i < kLabels; ++i) {
        auto* label = new QLabel(QStringLiteral("label %1").arg(i), i < 10 ? inputs : results);
        label->move(5, 10 + 8 * (i % 23));
    }

    window.show();
    return app.exec();
}
