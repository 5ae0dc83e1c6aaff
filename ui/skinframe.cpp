/*
 * Draws a custom window frame with three round caption buttons. SkinFrame is a child widget
 * covering the whole window and kept beneath the client area. It watches the window through an
 * event filter: a resize re-lays out the buttons and recomputes the window's shape, and a title or
 * activation change repaints. Each CaptionButton fades one level between -1 (pressed), 0 (idle)
 * and 1 (hovered), and blends its ball colour by it. Left presses on the caption move the window,
 * by the window system where it can and by hand otherwise. Right clicks, the menu button and
 * Alt+Space open the system menu.
 */
#include "ui/skinframe.h"

#include "ui/compositing.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/screenplace.h"
#include "ui/skinmenu.h"
#include "ui/skintexts.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QVariantAnimation>
#include <QWindow>

namespace ui {

namespace {
// One radius serves the window shape and the painted outlines, so the drawn edge follows the mask.
constexpr int kCornerRadius = 12;
constexpr int kButtonTop = 7;
constexpr int kButtonMargin = 10;
constexpr int kButtonGap = 3;
// Each fade starts from wherever the last one stood, so a short step still takes the full
// duration.
constexpr int kFadeMs = 150;
}  // namespace

// ---------------------------------------------------------------- buttons

CaptionButton::CaptionButton(Kind kind, QWidget* parent)
    : QAbstractButton(parent), kind_(kind), fade_(new QVariantAnimation(this)) {
    // A click on a caption button leaves keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(kSize, kSize);
    setAttribute(Qt::WA_Hover);
    fade_->setDuration(kFadeMs);
    // Each animation step stores the level and repaints; paintEvent reads level_, never the
    // animation itself.
    connect(fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        level_ = value.toReal();
        update();
    });
    // Both tables are indexed by int(kind), so their entries must follow the order of Kind's
    // values.
    static const char* const names[] = {"systemMenuButton", "minimizeButton", "closeButton"};
    static const char* const hints[] = {"MENUBUTTON_HINT", "MINBUTTON_HINT", "CLOSEBUTTON_HINT"};
    setObjectName(QString::fromLatin1(names[int(kind)]));
    setAccessibleName(skinText(QString::fromLatin1(hints[int(kind)])));
}

// Starting from the current level rather than the old target lets an interrupted fade turn back
// without a jump.
void CaptionButton::fadeTo(qreal target) {
    fade_->stop();
    fade_->setStartValue(level_);
    fade_->setEndValue(target);
    fade_->start();
}

void CaptionButton::updateFade() {
    // A press outranks hover. The animation restarts only when the target changes, so repeated
    // moves over the button do not restart it.
    const qreal target = isDown() ? -1 : (hovered_ ? 1 : 0);
    if (target != target_) {
        target_ = target;
        fadeTo(target);
    }
}

void CaptionButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    QAbstractButton::enterEvent(event);
    updateFade();
}

void CaptionButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    QAbstractButton::leaveEvent(event);
    updateFade();
}

void CaptionButton::mousePressEvent(QMouseEvent* event) {
    QAbstractButton::mousePressEvent(event);
    updateFade();
}

void CaptionButton::mouseMoveEvent(QMouseEvent* event) {
    QAbstractButton::mouseMoveEvent(event);  // not down while off the button
    // Hover is taken from the position on every move, so the fade follows the mouse even while the
    // button is held.
    hovered_ = rect().contains(event->position().toPoint());
    updateFade();
}

void CaptionButton::mouseReleaseEvent(QMouseEvent* event) {
    hovered_ = rect().contains(event->position().toPoint());
    // If the release destroys this button, the QPointer turns null and the fade update is skipped.
    const QPointer<CaptionButton> guard(this);
    QAbstractButton::mouseReleaseEvent(event);  // may close the window
    if (guard) updateFade();
}

void CaptionButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the one-pixel pen on whole pixels inside the widget.
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);

    // Yellow ring with a dark rim.
    QLinearGradient ring(0, 0, 0, height());
    ring.setColorAt(0, skin::kBorderLight);
    ring.setColorAt(1, skin::kBorderDark);
    painter.setPen(QPen(skin::kDarker.lighter(150), 1));
    painter.setBrush(ring);
    painter.drawEllipse(outer);

    // Dark ball: lighter under the mouse, darker while pressed.
    const QColor& normal = skin::kCaptionButton;
    // Blends linearly from the normal colour towards hot (level above 0) or pressed (below 0) by
    // |level|. At 0.5 the red is int(52 + (105 − 52) × 0.5) = 78; at -1 it is 8.
    const qreal t = qAbs(level_);
    const QColor& to = level_ >= 0 ? skin::kCaptionButtonHot : skin::kCaptionButtonPressed;
    const QColor ball(int(normal.red() + (to.red() - normal.red()) * t),
                      int(normal.green() + (to.green() - normal.green()) * t),
                      int(normal.blue() + (to.blue() - normal.blue()) * t));
    // Offsetting the gradient's centre two pixels left and three up lights the ball's top-left.
    QRadialGradient shade(outer.center() - QPointF(2, 3), outer.width() / 2);
    shade.setColorAt(0, ball.lighter(160));
    shade.setColorAt(1, ball);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(outer.adjusted(3, 3, -3, -3));

    // Glyph in yellow.
    painter.setPen(QPen(skin::kBorder, 1.6, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = outer.center();
    switch (kind_) {
        // The menu glyph is a filled 7-by-2 bar, so the line pen set above is dropped for it.
        case Kind::SystemMenu:
            painter.setBrush(skin::kBorder);
            painter.setPen(Qt::NoPen);
            painter.drawRect(QRectF(c.x() - 3.5, c.y() - 1, 7, 2));
            break;
        case Kind::Minimize:
            painter.drawLine(QPointF(c.x() - 3, c.y() + 2.5), QPointF(c.x() + 3, c.y() + 2.5));
            break;
        case Kind::Close:
            painter.drawLine(QPointF(c.x() - 2.8, c.y() - 2.8), QPointF(c.x() + 2.8, c.y() + 2.8));
            painter.drawLine(QPointF(c.x() + 2.8, c.y() - 2.8), QPointF(c.x() - 2.8, c.y() + 2.8));
            break;
    }
}

// ------------------------------------------------------------------ frame

SkinFrame::SkinFrame(QWidget* window)
    : QWidget(window),
      window_(window),
      menuButton_(new CaptionButton(CaptionButton::Kind::SystemMenu, this)),
      minButton_(new CaptionButton(CaptionButton::Kind::Minimize, this)),
      closeButton_(new CaptionButton(CaptionButton::Kind::Close, this)),
      systemMenu_(new QMenu(this)) {
    setObjectName(QStringLiteral("bsBusinessSkinForm1"));
    setFocusPolicy(Qt::NoFocus);
    // Where the window system composites, a window shape may be ignored
    // (Wayland has none): the window is translucent instead and the frame
    // leaves the curved corners unpainted. Set before the native window
    // exists, which picks its pixel format from it.
    if (windowSystemComposites())
        window_->setAttribute(Qt::WA_TranslucentBackground);
    else
        setAttribute(Qt::WA_OpaquePaintEvent);

    systemMenu_->setObjectName(QStringLiteral("systemMenu"));
    applyMenuSkin(systemMenu_);
    // Each item's text and object name come from its key.
    QAction* minimize = addMenuItem(systemMenu_, "MI_MINCAPTION");
    QAction* close = addMenuItem(systemMenu_, "MI_CLOSECAPTION");
    // Alt+F4 is also shown beside Close; the QShortcut on the window below binds the same key.
    close->setShortcut(QKeySequence(QStringLiteral("Alt+F4")));
    close->setShortcutVisibleInContextMenu(true);
    connect(minimize, &QAction::triggered, window_, &QWidget::showMinimized);
    connect(close, &QAction::triggered, window_, &QWidget::close);

    // The menu opens under the button's bottom-left corner, placed by globalPoint where the window
    // system has the button.
    connect(menuButton_, &QAbstractButton::clicked, this,
            [this] { showSystemMenu(globalPoint(menuButton_, QPoint(0, menuButton_->height()))); });
    connect(minButton_, &QAbstractButton::clicked, window_, &QWidget::showMinimized);
    connect(closeButton_, &QAbstractButton::clicked, window_, &QWidget::close);

    // Without a window manager's frame these keys are the frame's own.
    auto* altF4 = new QShortcut(QKeySequence(QStringLiteral("Alt+F4")), window_);
    connect(altF4, &QShortcut::activated, window_, &QWidget::close);
    auto* altSpace = new QShortcut(QKeySequence(QStringLiteral("Alt+Space")), window_);
    // Alt+Space opens the menu at the client area's top-left corner, since the frame covers the
    // window from (0, 0).
    connect(altSpace, &QShortcut::activated, this, [this] { showSystemMenu(globalPoint(this, QPoint(kLeft, kTop))); });

    // The filter only reacts to the window's events and passes them on.
    window_->installEventFilter(this);
    layoutFrame();
    // Lowered beneath its siblings, the frame shows only around the client area laid over it.
    lower();
}

// The window's current size less the border widths, so it follows every resize.
QRect SkinFrame::clientRect() const {
    return QRect(kLeft, kTop, window_->width() - kLeft - kRight, window_->height() - kTop - kBottom);
}

// A band the width of the window and kTop tall: presses inside it move the window or open the
// menu.
QRect SkinFrame::captionRect() const { return QRect(0, 0, window_->width(), kTop); }

void SkinFrame::showSystemMenu(const QPoint& globalPos) { systemMenu_->popup(globalPos); }

// Close keeps kButtonMargin from the right edge and minimize sits kButtonGap left of it, so both
// follow a resize while the menu button stays left.
void SkinFrame::layoutFrame() {
    setGeometry(window_->rect());
    const int w = window_->width();
    menuButton_->move(kButtonMargin, kButtonTop);
    closeButton_->move(w - kButtonMargin - CaptionButton::kSize, kButtonTop);
    minButton_->move(closeButton_->x() - kButtonGap - CaptionButton::kSize, kButtonTop);

    // Curved top corners: the window's shape leaves the corners out (a
    // translucent window also leaves them unpainted, see paintEvent).
    QPainterPath shape;
    // The rectangle is extended below the window by the radius, so only the top corners curve; the
    // intersection cuts the extension off again.
    shape.addRoundedRect(QRectF(window_->rect()).adjusted(0, 0, 0, kCornerRadius), kCornerRadius, kCornerRadius);
    // toFillPolygon flattens the curves into straight segments before the region is made from
    // their integer points.
    frameShape_ = QRegion(shape.toFillPolygon().toPolygon()).intersected(window_->rect());
    // The offscreen platform (tests) has no window shapes.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) window_->setMask(frameShape_);
}

bool SkinFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        switch (event->type()) {
            case QEvent::Resize:
                // A resize moves the buttons and recomputes the mask.
                layoutFrame();
                break;
            case QEvent::WindowTitleChange:
            case QEvent::ActivationChange:
                // The caption shows the title and brightens when the window is active, so both
                // changes repaint it.
                update();
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SkinFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int w = width(), h = height();
    const QRect client = clientRect();
    // On a translucent window the corners outside the shape stay
    // transparent, pixel for pixel what the shape cuts elsewhere.
    if (window_->testAttribute(Qt::WA_TranslucentBackground)) painter.setClipRegion(frameShape_);

    // Yellow border, a little lighter towards the top.
    QLinearGradient border(0, 0, 0, h);
    // Only the top 12% of the height shades from the light yellow into the border yellow.
    border.setColorAt(0, skin::kBorderLight);
    border.setColorAt(0.12, skin::kBorder);
    border.setColorAt(1, skin::kBorder);
    painter.fillRect(rect(), border);

    painter.setRenderHint(QPainter::Antialiasing);
    // Light outer edge, dark rim outside that (follows the curved corners).
    QPainterPath outline;
    // Extending the path below the bottom by the radius keeps the bottom corners square, off the
    // widget.
    outline.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, kCornerRadius), kCornerRadius, kCornerRadius);
    painter.setPen(QPen(skin::kBorderDark, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    QPainterPath inner;
    inner.addRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, kCornerRadius), kCornerRadius - 1, kCornerRadius - 1);
    painter.setPen(QPen(skin::kBorderLight, 1));
    painter.drawPath(inner);

    // Dark strip along the bottom edge.
    painter.setPen(Qt::NoPen);
    painter.setBrush(skin::kDark);
    // A 4-pixel strip inset 6 pixels from each side and 4 above the bottom edge.
    painter.drawRoundedRect(QRectF(6, h - 8, w - 12, 4), 2, 2);

    // Caption plate at the top centre.
    const QFont font = captionFont();
    const QFontMetrics metrics(font);
    const QString caption = window_->windowTitle();
    // At least 200 pixels, or the text's width plus 48, whichever is more; it is capped at the
    // width minus room for three buttons and the margin on each side. Text 100 wide gives 200,
    // text 180 wide gives 228.
    const int plateWidth =
        qMin(w - 2 * (kButtonMargin + 3 * CaptionButton::kSize), qMax(200, metrics.horizontalAdvance(caption) + 48));
    // Centred horizontally, 4 pixels from the top, 24 tall.
    const QRectF plate((w - plateWidth) / 2.0, 4, plateWidth, 24);
    QPainterPath plateShape;
    // A straight top edge whose sides curve inward to bottom corners 18 pixels in from each end.
    plateShape.moveTo(plate.left(), plate.top());
    plateShape.lineTo(plate.right(), plate.top());
    plateShape.cubicTo(plate.right() - 6, plate.top(), plate.right() - 10, plate.bottom(), plate.right() - 18,
                       plate.bottom());
    plateShape.lineTo(plate.left() + 18, plate.bottom());
    plateShape.cubicTo(plate.left() + 10, plate.bottom(), plate.left() + 6, plate.top(), plate.left(), plate.top());
    QLinearGradient plateFill(0, plate.top(), 0, plate.bottom());
    plateFill.setColorAt(0, skin::kDark.lighter(140));
    plateFill.setColorAt(1, skin::kDarker);
    painter.setPen(QPen(skin::kBorderDark, 1));
    painter.setBrush(plateFill);
    painter.drawPath(plateShape);
    painter.setRenderHint(QPainter::Antialiasing, false);

    painter.setFont(font);
    const QRect textBox = plate.toRect().adjusted(14, 0, -14, -1);
    // A title too wide for the plate less 14 pixels each side is cut short with an ellipsis.
    const QString shown = metrics.elidedText(caption, Qt::ElideRight, textBox.width());
    // The shadow goes first, one pixel down and right, so the text drawn after covers all of it
    // but its offset edge.
    painter.setPen(skin::kCaptionShadow);
    painter.drawText(textBox.translated(1, 1), Qt::AlignCenter, shown);
    painter.setPen(window_->isActiveWindow() ? skin::kCaptionActive : skin::kCaptionInactive);
    painter.drawText(textBox, Qt::AlignCenter, shown);

    // Bevel around the client area.
    painter.setPen(skin::kBorderDark);
    // With the non-antialiased pen this rectangle traces the ring of pixels just outside the
    // client area on all four sides.
    painter.drawRect(client.adjusted(-1, -1, 0, 0));
}

void SkinFrame::mousePressEvent(QMouseEvent* event) {
    // Presses outside the caption are ignored, so they pass on to the window.
    if (!captionRect().contains(event->position().toPoint())) {
        event->ignore();
        return;
    }
    if (event->button() == Qt::RightButton) {
        showSystemMenu(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    movingByHand_ = false;
    QWindow* handle = window_->windowHandle();
    // startSystemMove hands the drag to the window system and returns false where it cannot; then
    // no move events are needed here.
    if (handle && handle->startSystemMove()) return;
    // No window manager to move us (bare X server): move by hand.
    movingByHand_ = true;
    // The cursor's offset from the window's position stays constant while dragging. A cursor at
    // (500,300) over a window at (450,280) gives (50,20); moving the cursor to (600,310) puts the
    // window at (550,290).
    dragOffset_ = event->globalPosition().toPoint() - window_->pos();
}

void SkinFrame::mouseMoveEvent(QMouseEvent* event) {
    // The window moves only while the left button is held during a manual move.
    if (movingByHand_ && (event->buttons() & Qt::LeftButton))
        window_->move(event->globalPosition().toPoint() - dragOffset_);
}

void SkinFrame::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) movingByHand_ = false;
}

QWidget* createClientArea(QWidget* window, QSize size) {
    auto* client = new QWidget(window);
    client->setObjectName(QStringLiteral("clientArea"));
    // Placed at the frame's border offsets with the given size; the filled background covers the
    // frame's paint there.
    client->setGeometry(QRect(QPoint(SkinFrame::kLeft, SkinFrame::kTop), size));
    client->setAutoFillBackground(true);
    return client;
}

}  // namespace ui
