// The window benchmark's baseline: a plain Qt window with as many widgets
// as the calculator's (the same kinds: labels, line edits, a combo box,
// two radio buttons, two group boxes, a picture, a frameless top level with
// a frame, three caption buttons and a system menu): 60 widgets in all, by
// QApplication::allWidgets(). No skin painting, no calculation, no timer:
// what an idle window costs at the least.
//
// With --tabs, F2 builds (on its first press) and shows a plain tab window
// as the details window's baseline: a frameless window of the details
// window's size, named "details" as the probe expects, with a frame of
// three buttons and a menu, and a QTabWidget with three pages of plain
// labels, line edits, group boxes, combo boxes and pictures, each page as
// many of them as the details window's page of the same place. Esc hides
// it, as it does the details window.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QWidget>

namespace {

// The calculator window's own controls, by kind.
constexpr int kLineEdits = 15;
constexpr int kLabels = 23;
constexpr int kCaptionButtons = 3;

// The details window's pages, by kind: what each holds of plain widgets.
struct Page {
    int labels, lineEdits, groupBoxes, comboItems, pictures;  // comboItems 0: no combo box
};
constexpr Page kPages[] = {
    {20, 16, 2, 6, 2},  // the series, two standard values with their figures, two notes
    {23, 17, 3, 6, 0},  // the tolerances, the worst case, the value for it
    {4, 3, 1, 0, 1},    // three counts, the plan, the circuit
};
constexpr int kTabWindowWidth = 586, kTabWindowHeight = 462;

QWidget* tabWindow(QWidget* owner) {
    auto* window = new QWidget(owner, Qt::Window | Qt::FramelessWindowHint);
    window->setObjectName(QStringLiteral("details"));
    window->setWindowTitle(QStringLiteral("bare tabs"));
    window->setFixedSize(kTabWindowWidth, kTabWindowHeight);
    auto* frame = new QWidget(window);
    frame->setGeometry(0, 0, kTabWindowWidth, kTabWindowHeight);
    for (int i = 0; i < kCaptionButtons; ++i) new QPushButton(QStringLiteral("x"), frame);
    new QMenu(frame);
    auto* client = new QWidget(frame);
    client->setGeometry(13, 33, 560, 416);
    auto* tabs = new QTabWidget(client);
    tabs->setGeometry(6, 6, 548, 404);
    int page = 0;
    for (const Page& contents : kPages) {
        auto* tab = new QWidget;
        QWidget* group = tab;
        for (int i = 0; i < contents.groupBoxes; ++i) {
            group = new QGroupBox(QStringLiteral("group %1").arg(i), tab);
            group->setGeometry(8, 4 + 120 * i, 528, 116);
        }
        for (int i = 0; i < contents.labels; ++i) {
            auto* label = new QLabel(QStringLiteral("label %1 :").arg(i), i % 2 ? group : tab);
            label->move(10 + 180 * (i % 3), 20 + 16 * (i / 3));
        }
        for (int i = 0; i < contents.lineEdits; ++i) {
            auto* edit = new QLineEdit(QStringLiteral("%1,5 mA").arg(i), i % 2 ? group : tab);
            edit->setGeometry(90 + 180 * (i % 3), 18 + 19 * (i / 3), 84, 18);
        }
        if (contents.comboItems) {
            auto* combo = new QComboBox(tab);
            for (int i = 0; i < contents.comboItems; ++i) combo->addItem(QStringLiteral("item %1").arg(i));
            combo->view();
            combo->setGeometry(56, 28, 130, 20);
        }
        for (int i = 0; i < contents.pictures; ++i) new QLabel(tab);
        tabs->addTab(tab, QStringLiteral("page %1").arg(++page));
    }
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
    return window;
}

}  // namespace

int main(int argc, char** argv) {
    const bool withTabs = argc > 1 && QByteArray(argv[1]) == "--tabs";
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

    if (withTabs) {
        auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), &window);
        QWidget* tabs = nullptr;
        QObject::connect(f2, &QShortcut::activated, &window, [&window, &tabs] {
            if (!tabs) {
                tabs = tabWindow(&window);
                tabs->move(window.frameGeometry().topRight() + QPoint(8, 0));
            }
            tabs->show();
            tabs->raise();
            tabs->activateWindow();
        });
    }

    window.show();
    return app.exec();
}
