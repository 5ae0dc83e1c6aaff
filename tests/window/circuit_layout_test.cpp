// The texts of the "LED Dizisi" circuit: over every count of strings the
// drawing shows, close values ("1,1 kΩ", "100 Ω") and long ones, plans
// with a note of strings left out, and drawings narrower and wider than
// the window's, no two texts overlap and no value stands on another
// string's wire; at the window's own size every value reads whole.
#include "circuittest.h"
#include "details/circuitdrawing.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QTest>

#include <vector>

using details::CircuitLabel;
using details::DrawnString;

namespace {

// The drawing's size in the details window.
constexpr QSize kWindowDrawing(528, 182);

// `count` strings of `leds` LEDs on `value`; a plan of two groups has its
// last string on `last`.
std::vector<DrawnString> strings(int count, int leds, const QString& value, const QString& last = {}) {
    std::vector<DrawnString> drawn(std::size_t(count), DrawnString{leds, value});
    if (!last.isEmpty()) drawn.back().resistor = last;
    return drawn;
}

}  // namespace

class CircuitLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void textsStandApart_data();
    void textsStandApart();
};

void CircuitLayoutTest::textsStandApart_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("leds");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("hidden");
    const QSize sizes[] = {kWindowDrawing, {360, 182}, {800, 320}};
    // The values of close strings: E24 values of one and of two figures,
    // the widest E192 value, and a plan of two groups.
    const std::pair<const char*, const char*> values[] = {
        {"1,1 kΩ", ""}, {"100 Ω", ""}, {"1,05 MΩ", ""}, {"200 Ω", "300 Ω"}};
    for (const QSize size : sizes)
        for (const auto& [value, last] : values) {
            for (int count = 1; count <= details::CircuitDrawing::kMostStringsDrawn; ++count)
                for (const int leds : {1, 4, 83})  // 83: shortened, with its count on the run
                    QTest::addRow("%dx%d, %d of %d on %s", size.width(), size.height(), count, leds, value)
                        << size << count << leds << QString::fromUtf8(value) << QString::fromUtf8(last) << 0;
            // More strings than are drawn: the first ten and the note.
            for (const int hidden : {3, 190})
                QTest::addRow("%dx%d, 10 of 4 on %s and %d more", size.width(), size.height(), value, hidden)
                    << size << details::CircuitDrawing::kMostStringsDrawn - 2 << 4 << QString::fromUtf8(value)
                    << QString::fromUtf8(last) << hidden;
        }
}

void CircuitLayoutTest::textsStandApart() {
    QFETCH(QSize, size);
    QFETCH(int, count);
    QFETCH(int, leds);
    QFETCH(QString, value);
    QFETCH(QString, last);
    QFETCH(int, hidden);
    const std::vector<DrawnString> drawn = strings(count, leds, value, last);
    const details::CircuitLayout layout =
        details::circuitLayout(size, ui::textFont(), drawn, hidden, QStringLiteral("12 V"));

    const QString clash = circuittest::firstClash(layout, size);
    QVERIFY2(clash.isEmpty(), qPrintable(clash));
    int values = 0;
    for (const CircuitLabel& label : layout.labels) {
        if (label.kind != CircuitLabel::Kind::Value) continue;
        ++values;
        if (size == kWindowDrawing) QCOMPARE(label.text, drawn[std::size_t(label.column)].resistor);
    }
    QCOMPARE(values, count);
}

QTEST_MAIN(CircuitLayoutTest)
#include "circuit_layout_test.moc"
