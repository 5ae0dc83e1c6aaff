// The circuit of a plan of LED strings: the supply's + and − rails and,
// side by side between them, each string as its resistor (the IEC
// rectangle, with its value) and its LEDs in series.
#pragma once

#include "core/ledstrings.h"

#include <QString>
#include <QWidget>

#include <vector>

class QPainter;

namespace details {

class CircuitDrawing : public QWidget {
    Q_OBJECT
public:
    // At most this many strings are drawn; beyond that the first ones and
    // a note of how many more.
    static constexpr int kMostStringsDrawn = 12;

    explicit CircuitDrawing(QWidget* parent = nullptr);

    // Draws `outcome` (nothing but the frame and the rails for no plan);
    // the accessible description becomes `text`, the plan as words.
    void setPlan(const core::StringPlanOutcome& outcome, const QString& text);

    // The strings drawn: LEDs and resistor value of each.
    struct DrawnString {
        int leds;
        QString resistor;
    };
    const std::vector<DrawnString>& drawnStrings() const { return strings_; }
    // How many strings the drawing leaves out.
    int hiddenStrings() const { return hidden_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Layout;
    Layout layout() const;
    void paintRails(QPainter& p, const Layout& l) const;
    void paintString(QPainter& p, const Layout& l, const DrawnString& string, int x) const;
    void paintShortenedRun(QPainter& p, const Layout& l, int leds, int x, int y) const;

    std::vector<DrawnString> strings_;
    int hidden_ = 0;
    QString supply_;
};

}  // namespace details
