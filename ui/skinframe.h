// `bsBusinessSkinForm1`: the skinned frame of the window.
// Draws, in the colours of `skin::` (ui/palette.h), the yellow frame around
// the client area (13 px left, right and bottom, 33 px top, curved top
// corners, a dark strip along the bottom), the caption in a dark plate at
// the top centre, and the three round caption buttons; dragging the
// caption moves the window; the system menu offers "Mi&nimize" and "&Close"
// (Alt+F4).
#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QRegion>
#include <QWidget>

class QMenu;
class QVariantAnimation;

namespace ui {

// A round caption button: dark in a yellow ring; lightens under the mouse,
// darkens while pressed, fading between these states.
class CaptionButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Kind { SystemMenu, Minimize, Close };
    static constexpr int kSize = 19;

    CaptionButton(Kind kind, QWidget* parent);
    Kind kind() const { return kind_; }
    // -1 pressed, 0 normal, +1 under the mouse; values between while fading.
    qreal level() const { return level_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fadeTo(qreal target);
    void updateFade();

    Kind kind_;
    qreal level_ = 0;
    qreal target_ = 0;
    bool hovered_ = false;
    QVariantAnimation* fade_;
};

class SkinFrame : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLeft = 13, kRight = 13, kBottom = 13, kTop = 33;

    // Frames `window` (a frameless top-level widget).
    explicit SkinFrame(QWidget* window);

    // The client area inside the frame, in the window's coordinates.
    QRect clientRect() const;
    QRect captionRect() const;
    // The window's shape: its rectangle less the curved top corners.
    QRegion frameShape() const { return frameShape_; }
    CaptionButton* systemMenuButton() const { return menuButton_; }
    CaptionButton* minimizeButton() const { return minButton_; }
    CaptionButton* closeButton() const { return closeButton_; }
    // The system menu: "Mi&nimize", "&Close" (Alt+F4).
    QMenu* systemMenu() const { return systemMenu_; }
    void showSystemMenu(const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void layoutFrame();

    QWidget* window_;
    CaptionButton* menuButton_;
    CaptionButton* minButton_;
    CaptionButton* closeButton_;
    QMenu* systemMenu_;
    QRegion frameShape_;
    bool movingByHand_ = false;
    QPoint dragOffset_;
};

// The client area of a frameless `window` that a SkinFrame frames: a child
// widget of `size` inside the frame's edges, named "clientArea", its
// background filled. Created before the frame, it is raised above it once
// the frame exists.
QWidget* createClientArea(QWidget* window, QSize size);

}  // namespace ui
