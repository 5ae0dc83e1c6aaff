// Where the details window opens beside the main window (ui::placeBeside),
// on a table of screens and main-window places: the side, the place, and
// never over the results where the screen has room for that.
#include "ui/windowplace.h"

#include <QTest>

namespace {

// The two windows' frames and the result group's place in the main one.
constexpr QSize kMain(576, 286), kDetails(586, 462);
const QRect kResultsInMain(13 + 328, 33 + 8, 209, 202);

using Side = ui::BesidePlacement::Side;

}  // namespace

class WindowPlaceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void beside_data();
    void beside();
};

void WindowPlaceTest::beside_data() {
    QTest::addColumn<QRect>("room");
    QTest::addColumn<QPoint>("main");
    QTest::addColumn<int>("instance");
    QTest::addColumn<int>("side");
    QTest::addColumn<QPoint>("expected");
    QTest::addColumn<bool>("overMain");
    const QRect sxga(0, 0, 1280, 1024), fullHd(0, 0, 1920, 1080);
    // No room on any side of a centred window: against the left edge, over
    // the main window's labels but clear of its results.
    QTest::newRow("1280x1024 centred") << sxga << QPoint(352, 369) << 0 << int(Side::Left) << QPoint(0, 369) << true;
    QTest::newRow("1280x1024 second copy")
        << sxga << QPoint(384, 401) << 1 << int(Side::Left) << QPoint(32, 401) << true;
    QTest::newRow("1280x1024 main at left")
        << sxga << QPoint(20, 100) << 0 << int(Side::Right) << QPoint(604, 100) << false;
    QTest::newRow("1280x1024 main at right")
        << sxga << QPoint(680, 100) << 0 << int(Side::Left) << QPoint(86, 100) << false;
    QTest::newRow("1920x1080 centred") << fullHd << QPoint(672, 397) << 0 << int(Side::Right) << QPoint(1256, 397)
                                       << false;
    QTest::newRow("1920x1080 second copy")
        << fullHd << QPoint(704, 429) << 1 << int(Side::Right) << QPoint(1288, 429) << false;
    // Low on the screen: beside it, raised to the screen's bottom edge.
    QTest::newRow("1920x1080 main low") << fullHd << QPoint(100, 900) << 0 << int(Side::Right) << QPoint(684, 618)
                                        << false;
    QTest::newRow("portrait 800x1280") << QRect(0, 0, 800, 1280) << QPoint(112, 497) << 0 << int(Side::Below)
                                       << QPoint(112, 791) << false;
    // A panel along the top and a second screen to the right of the first.
    QTest::newRow("panel at top") << QRect(0, 30, 1920, 1050) << QPoint(672, 30) << 0 << int(Side::Right)
                                  << QPoint(1256, 30) << false;
    QTest::newRow("second screen") << QRect(1280, 0, 1920, 1080) << QPoint(1952, 397) << 0 << int(Side::Right)
                                   << QPoint(2536, 397) << false;
    // 1280x1024 at scale 2 (640x512 logical): nothing keeps the results
    // clear; the window stays on the screen.
    QTest::newRow("scale 2") << QRect(0, 0, 640, 512) << QPoint(32, 113) << 0 << int(Side::Right) << QPoint(54, 50)
                             << true;
}

void WindowPlaceTest::beside() {
    QFETCH(QRect, room);
    QFETCH(QPoint, main);
    QFETCH(int, instance);
    QFETCH(int, side);
    QFETCH(QPoint, expected);
    QFETCH(bool, overMain);
    const QRect mainFrame(main, kMain);
    const QRect results = kResultsInMain.translated(main);
    const ui::BesidePlacement place = ui::placeBeside(room, mainFrame, results, kDetails, instance);
    QCOMPARE(place.topLeft, expected);
    QCOMPARE(int(place.side), side);
    QCOMPARE(place.overMain, overMain);
    const QRect placed(place.topLeft, kDetails);
    QVERIFY(room.contains(placed));
    QCOMPARE(placed.intersects(mainFrame), overMain);
    // Where there is room to keep the results clear, they are.
    if (QTest::currentDataTag() != QByteArray("scale 2")) QVERIFY(!placed.intersects(results));
}

QTEST_MAIN(WindowPlaceTest)
#include "window_place_test.moc"
