/*
 * Paints a resistor as a fixed 150 × 56 widget. setBands stores the colour codes and repaints only
 * when they differ from those held. bodyRect and bandRect derive every position from the widget's
 * size, and bandRect is public so that the band positions others read are the ones painted. A
 * paint draws the leads first, then the body outline, then the bands clipped to that outline, then
 * the outline again over the band edges.
 */
#include "details/resistorpicture.h"

#include "ui/skindata.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace details {

namespace {

constexpr int kLeadInset = 18;   // the leads' length on either side
constexpr int kBodyHeight = 30;  // the body's height at its ends
constexpr int kBandWidth = 8;
constexpr int kBandStep = 14;      // from one figure band to the next
constexpr int kFirstBand = 16;     // from the body's left end
constexpr int kToleranceGap = 16;  // the tolerance band's distance from the right end

const QColor kBody(222, 196, 146);
const QColor kBodyEdge(150, 122, 80);
const QColor kLead(150, 150, 150);

QColor colourOf(core::BandColour band) {
    const core::BandLook& look = core::bandLook(band);
    return QColor(look.red, look.green, look.blue);
}

bool isMetal(core::BandColour band) { return band == core::BandColour::Gold || band == core::BandColour::Silver; }

}  // namespace

ResistorPicture::ResistorPicture(QWidget* parent) : QWidget(parent) {
    setFixedSize(kWidth, kHeight);
    setAttribute(Qt::WA_TranslucentBackground);
}

void ResistorPicture::setBands(std::span<const core::BandColour> bands) {
    // The four-iterator std::equal also compares lengths, so a shorter or longer list counts as a
    // change, while the same list causes no repaint.
    if (std::equal(bands.begin(), bands.end(), bands_.begin(), bands_.end())) return;
    bands_.assign(bands.begin(), bands.end());
    update();
}

QRectF ResistorPicture::bodyRect() const {
    return QRectF(kLeadInset, (height() - kBodyHeight) / 2.0, width() - 2 * kLeadInset, kBodyHeight);
}

// At 150 × 56 the body spans x 18 to 132 and y 13 to 43. Figure bands start at 34, 48, 62 and 76.
// With four bands, index 3 goes to 132 − 16 − 8 = 108; with five, index 4 goes there and index 3
// stays at 76. Three bands have no tolerance band, so all of them step from the left.
QRect ResistorPicture::bandRect(std::size_t index) const {
    const QRectF body = bodyRect();
    // With a tolerance band (four or five bands) the last one stands apart.
    const bool toleranceBand = bands_.size() > 3;
    int left;
    if (toleranceBand && index + 1 == bands_.size())
        left = int(body.right()) - kToleranceGap - kBandWidth;
    else
        left = int(body.left()) + kFirstBand + int(index) * kBandStep;
    return QRect(left, int(body.top()), kBandWidth, kBodyHeight);
}

void ResistorPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = bodyRect();
    const bool shown = !bands_.empty();

    // The leads.
    painter.setPen(QPen(kLead, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(2, height() / 2.0), QPointF(width() - 2, height() / 2.0));

    // The body: wider caps at both ends, a slimmer middle.
    QPainterPath outline;
    const qreal cap = 20;
    // The two end caps are 20 wide with rounded corners. The middle rectangle runs from cap centre
    // to cap centre and is 3 px shorter at top and bottom, which gives the waist.
    outline.addRoundedRect(QRectF(body.left(), body.top(), cap, body.height()), 8, 8);
    outline.addRoundedRect(QRectF(body.right() - cap, body.top(), cap, body.height()), 8, 8);
    outline.addRect(body.adjusted(cap / 2, 3, -cap / 2, -3));
    // WindingFill counts the overlapping caps and middle as one filled area, and simplified()
    // merges them into a single outline. Without it, the pen would also trace the inner edges
    // where the parts overlap.
    outline.setFillRule(Qt::WindingFill);
    const QPainterPath shape = outline.simplified();
    QLinearGradient fill(0, body.top(), 0, body.bottom());
    // With no bands, the body takes the skin's button colours instead of beige, which is the
    // greyed look.
    const QColor base = shown ? kBody : ui::skin::kButtonHighlight;
    fill.setColorAt(0, base.lighter(115));
    fill.setColorAt(0.45, base);
    fill.setColorAt(1, base.darker(125));
    painter.setPen(QPen(shown ? kBodyEdge : ui::skin::kButtonShadow, 1));
    painter.setBrush(fill);
    painter.drawPath(shape);

    // The bands, clipped to the body.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Bands are full body-height rectangles. Clipping to the shape keeps them inside the waist and
    // the rounded ends, and antialiasing is off while they are filled.
    painter.setClipPath(shape);
    painter.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < bands_.size(); ++i) {
        const QRect band = bandRect(i);
        const QColor colour = colourOf(bands_[i]);
        if (isMetal(bands_[i])) {
            // A metal band shines across the middle.
            QLinearGradient shine(0, band.top(), 0, band.bottom());
            shine.setColorAt(0, colour.darker(130));
            shine.setColorAt(0.4, colour.lighter(125));
            shine.setColorAt(1, colour.darker(140));
            painter.setBrush(shine);
        } else {
            painter.setBrush(colour);
        }
        painter.drawRect(band);
    }
    painter.setClipping(false);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline is drawn again after the bands, so their ends do not cover the body's edge.
    painter.setPen(QPen(shown ? kBodyEdge : ui::skin::kButtonShadow, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
}

}  // namespace details
