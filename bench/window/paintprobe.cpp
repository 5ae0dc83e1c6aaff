// Start-up probe linked into the benchmark's programs (the real window and
// the bare baseline alike). Inert unless LEDCALC_PROBE is set; then, once the
// first widget paint of the program has been handed to the display server,
// it prints to stderr
//   probe first-paint-ns <CLOCK_MONOTONIC ns> widgets <count>
//   probe edit <objectName> <x> <y> <width> <height>   (each line edit, global)
// and, when a window is closed, the text of each named line edit:
//   probe text <objectName> <text>
// The timestamp is taken in a zero-timer posted from the first paint event,
// which runs only after that repaint has been flushed.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMap>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void report() {
    const long long at = monotonicNanoseconds();
    std::fprintf(stderr, "probe first-paint-ns %lld widgets %lld\n", at,
                 static_cast<long long>(QApplication::allWidgets().size()));
    QMap<QString, int> kinds;
    for (QWidget* widget : QApplication::allWidgets()) ++kinds[QString::fromLatin1(widget->metaObject()->className())];
    QString line;
    for (auto kind = kinds.cbegin(); kind != kinds.cend(); ++kind) line += QStringLiteral(" %1:%2").arg(kind.key()).arg(kind.value());
    std::fprintf(stderr, "probe kinds%s\n", qPrintable(line));
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* edit = qobject_cast<QLineEdit*>(widget);
        if (!edit || edit->objectName().isEmpty() || !edit->isVisible()) continue;
        const QPoint origin = edit->mapToGlobal(QPoint(0, 0));
        std::fprintf(stderr, "probe edit %s %d %d %d %d\n", qPrintable(edit->objectName()), origin.x(), origin.y(),
                     edit->width(), edit->height());
    }
    std::fflush(stderr);
}

void reportTexts() {
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && !edit->objectName().isEmpty())
            std::fprintf(stderr, "probe text %s %s\n", qPrintable(edit->objectName()), qPrintable(edit->text()));
    std::fflush(stderr);
}

// Watches only the top-level windows it is installed on.
class CloseWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) reportTexts();
        return false;
    }
};

class FirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] {
                report();
                auto* watch = new CloseWatch(qApp);
                for (QWidget* top : QApplication::topLevelWidgets()) top->installEventFilter(watch);
            });
            deleteLater();
        }
        return false;
    }
};


void installProbe() {
    if (!qEnvironmentVariableIsSet("LEDCALC_PROBE")) return;
    qApp->installEventFilter(new FirstPaint(qApp));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
