// Start-up probe linked into the benchmark's programs (the real window and
// the bare baseline alike). Inert unless LEDCALC_PROBE is set; then, once the
// first widget paint of the program has been handed to the display server,
// it prints to stderr
//   probe first-paint-ns <CLOCK_MONOTONIC ns> widgets <count> cpu-ns <CPU ns of the process>
//   probe edit <objectName> <x> <y> <width> <height>   (each line edit, global)
// and, when a window is closed, the text of each named line edit:
//   probe text <objectName> <text>
// From the first paint on it also prints, for the latency of a typed key,
//   probe key-ns <ns>                  a key press from the display server
//                                      reached a line edit
//   probe warning-ns <ns> <text>       the label "uyari" (the calculator's
//                                      warning line) was painted with a text
//                                      other than the one painted before
// With LEDCALC_PROBE_QUIT set as well, the program quits right after that
// first report (for profiling the start-up alone).
// With LEDCALC_PROBE_DETAILS set as well, for the details window (F2):
//   probe f2-ns <ns> rss-kb <kB> cpu-ns <ns> heap-kb <kB>
//                                      F2 from the display server reached the
//                                      program; its resident size, the main
//                                      thread's CPU time and the bytes in use
//                                      on the malloc heap then
//   probe details-paint-ns <ns> cpu-ns <ns> widgets <count> heap-kb <kB>
//                                      the details window's first paint (its
//                                      window named "details") flushed; the
//                                      widgets that window holds and the heap
//                                      in use then
//   probe details-kinds <class>:<count> ...
//                                      those widgets by class
// With LEDCALC_PROBE_DETAILS=quit the program quits right after that (for
// profiling F2 alone: the reports are functions of their own, so that
// callgrind's --dump-before=*reportF2* and *reportDetailsPaint* cut the
// profile at F2's arrival and at that first paint).
// Each timestamp is taken in a zero-timer posted from the paint event,
// which runs only after that repaint has been flushed; key presses are
// stamped on arrival.
//
// Up to the first paint it also stamps the phases of start-up, as far as
// they can be seen from outside the program's code (the first of each):
//   probe phase <name> <CLOCK_MONOTONIC ns>
//   qt-init    QCoreApplication has been set up (its start-up routines run)
//   fonts      the application's fonts were registered (fontDatabaseChanged)
//   window     a top-level widget got its first child: building the window
//   components a top-level widget got a child that is no widget (the
//              calculator's first timer; the bare window has none)
//   icon       a top-level widget got its icon
//   title      a top-level widget got its title
//   show       a top-level widget is shown
//   paint      the first paint event
// (the calculator makes its controls, then its timers and skin components,
// sets its icon, then its title in FormCreate; the bare window its title
// first, then its controls).
#include <QApplication>
#include <QChildEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void stamp(const char* phase) {
    static QSet<QByteArray> seen;
    if (seen.contains(phase)) return;
    seen.insert(phase);
    std::fprintf(stderr, "probe phase %s %lld\n", phase, monotonicNanoseconds());
}

// CPU time of the whole process so far, all threads: unlike the time on
// the clock it hardly depends on what else the machine is doing.
long long processCpuNanoseconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<long long>(used.tv_sec) * 1000000000LL + used.tv_nsec;
}

// CPU time of the main thread alone, for the span from F2 to the details
// window's first paint.
long long threadCpuNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void report() {
    const long long at = monotonicNanoseconds();
    const long long cpu = processCpuNanoseconds();
    std::fprintf(stderr, "probe first-paint-ns %lld widgets %lld cpu-ns %lld\n", at,
                 static_cast<long long>(QApplication::allWidgets().size()), cpu);
    QMap<QString, int> kinds;
    for (QWidget* widget : QApplication::allWidgets()) ++kinds[QString::fromLatin1(widget->metaObject()->className())];
    QString line;
    for (auto kind = kinds.cbegin(); kind != kinds.cend(); ++kind)
        line += QStringLiteral(" %1:%2").arg(kind.key()).arg(kind.value());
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

// Stamps key presses on the line edits and new texts painted on the
// warning line; installed on those widgets only.
class LatencyWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && event->spontaneous()) {
            std::fprintf(stderr, "probe key-ns %lld\n", monotonicNanoseconds());
            std::fflush(stderr);
        } else if (event->type() == QEvent::Paint) {
            auto* label = qobject_cast<QLabel*>(watched);
            if (label && label->text() != painted_) {
                painted_ = label->text();
                QTimer::singleShot(0, qApp, [text = painted_] {
                    std::fprintf(stderr, "probe warning-ns %lld %s\n", monotonicNanoseconds(), qPrintable(text));
                    std::fflush(stderr);
                });
            }
        }
        return false;
    }

private:
    QString painted_;
};

void watchLatency() {
    auto* watch = new LatencyWatch(qApp);
    for (QWidget* widget : QApplication::allWidgets())
        if (qobject_cast<QLineEdit*>(widget) ||
            (qobject_cast<QLabel*>(widget) && widget->objectName() == QLatin1String("uyari")))
            widget->installEventFilter(watch);
}

long long residentKilobytes() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return -1;
    char line[256];
    long long kilobytes = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmRSS: %lld", &kilobytes) == 1) break;
    std::fclose(status);
    return kilobytes;
}

// The bytes in use on the malloc heap (glibc's count; -1 elsewhere), which
// tells the heap's part of the resident size's growth from the mapped rest
// (the backing store, fonts).
long long heapKilobytes() {
#if defined(__GLIBC__)
    return static_cast<long long>(mallinfo2().uordblks) / 1024;
#else
    return -1;
#endif
}

// The reports of F2, out of line so that a profiler can cut at them.
[[gnu::noinline]] void reportF2() {
    std::fprintf(stderr, "probe f2-ns %lld rss-kb %lld cpu-ns %lld heap-kb %lld\n", monotonicNanoseconds(),
                 residentKilobytes(), threadCpuNanoseconds(), heapKilobytes());
    std::fflush(stderr);
}

[[gnu::noinline]] void reportDetailsPaint(const QWidget* details) {
    const long long at = monotonicNanoseconds(), cpu = threadCpuNanoseconds();
    const QList<QWidget*> widgets = details->findChildren<QWidget*>();
    std::fprintf(stderr, "probe details-paint-ns %lld cpu-ns %lld widgets %lld heap-kb %lld\n", at, cpu,
                 static_cast<long long>(widgets.size()) + 1, heapKilobytes());
    QMap<QString, int> kinds;
    for (const QWidget* widget : widgets) ++kinds[QString::fromLatin1(widget->metaObject()->className())];
    QString line;
    for (auto kind = kinds.cbegin(); kind != kinds.cend(); ++kind)
        line += QStringLiteral(" %1:%2").arg(kind.key()).arg(kind.value());
    std::fprintf(stderr, "probe details-kinds%s\n", qPrintable(line));
    std::fflush(stderr);
    if (qgetenv("LEDCALC_PROBE_DETAILS") == "quit") QCoreApplication::quit();
}

// F2 arrives as a shortcut: the focused field sees only its override
// event, never a key press. Watches every event of the program, so it is
// installed only when asked for.
class DetailsWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride && event->spontaneous() &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2 && !f2Seen_) {
            f2Seen_ = true;
            reportF2();
        } else if (event->type() == QEvent::Paint && f2Seen_ && !painted_ && watched->isWidgetType() &&
                   static_cast<QWidget*>(watched)->window()->objectName() == QLatin1String("details")) {
            painted_ = true;
            QTimer::singleShot(0, qApp, [details = QPointer<QWidget>(static_cast<QWidget*>(watched)->window())] {
                if (details) reportDetailsPaint(details);
            });
        }
        return false;
    }

private:
    bool f2Seen_ = false, painted_ = false;
};

class FirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool topLevel = watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow();
        switch (event->type()) {
            case QEvent::ChildAdded:
                if (topLevel) stamp("window");
                // A widget's ChildAdded comes once the widget part is set up;
                // any other object's from its QObject constructor.
                if (topLevel && !static_cast<QChildEvent*>(event)->child()->isWidgetType()) stamp("components");
                break;
            case QEvent::WindowIconChange:
                if (topLevel) stamp("icon");
                break;
            case QEvent::WindowTitleChange:
                if (topLevel) stamp("title");
                break;
            case QEvent::Show:
                if (topLevel) stamp("show");
                break;
            default:
                break;
        }
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            stamp("paint");
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] {
                report();
                watchLatency();
                auto* watch = new CloseWatch(qApp);
                for (QWidget* top : QApplication::topLevelWidgets()) top->installEventFilter(watch);
                if (qEnvironmentVariableIsSet("LEDCALC_PROBE_DETAILS"))
                    qApp->installEventFilter(new DetailsWatch(qApp));
                if (qEnvironmentVariableIsSet("LEDCALC_PROBE_QUIT")) QCoreApplication::quit();
            });
            deleteLater();
        }
        return false;
    }
};

void installProbe() {
    if (!qEnvironmentVariableIsSet("LEDCALC_PROBE")) return;
    stamp("qt-init");
    qApp->installEventFilter(new FirstPaint(qApp));
    if (auto* app = qobject_cast<QGuiApplication*>(qApp))
        QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app, [] { stamp("fonts"); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
