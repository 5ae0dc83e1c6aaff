// The skinned drop-down list `LEdtip`: no typed
// text; Alt+Down or F4 opens the list; the four arrows (Left as Up, Right
// as Down), Page Up/Down and the wheel step through the items; typed letters select by prefix (case ignored,
// letters less than 500 ms apart form one prefix, blanks included; a single
// letter searches onward from the shown item).
#pragma once

#include <QComboBox>
#include <QElapsedTimer>

namespace ui {

class SkinComboBox : public QComboBox {
    Q_OBJECT
public:
    static constexpr int kTypeAheadMs = 500;

    SkinComboBox(const QString& objectName, QWidget* parent, const QRect& designRect);

    // The prefix typed so far (empty once 500 ms have passed).
    QString typeAheadPrefix() const;

    // Drops the list down right below the box, where the box is on screen.
    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void typeAhead(const QString& text);

    QString prefix_;
    QElapsedTimer lastKey_;
};

}  // namespace ui
