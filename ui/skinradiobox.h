// The skinned radio box:
// checked by a left click released over the box, by releasing Space
// while focused, or by the program; a box already checked ignores both;
// checking unchecks the other checked boxes of the same parent and group
// without running their handlers, and last emits becameChecked().
#pragma once

#include <QRadioButton>

namespace ui {

class SkinRadioBox : public QRadioButton {
    Q_OBJECT
public:
    SkinRadioBox(const QString& objectName, QWidget* parent, const QRect& designRect, const QString& text,
                 int groupIndex);

    int groupIndex() const { return groupIndex_; }

    // Checks the box by the rules above (the program's way of checking;
    // click and Space end up here too). Does nothing when already checked.
    void check();

signals:
    // The box became checked, whichever way: by a click, by Space or by
    // the program (check()); the window's mode handlers run on it.
    // Unchecking emits nothing.
    void becameChecked();

protected:
    bool hitButton(const QPoint& pos) const override;
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;

private:
    int groupIndex_;
};

}  // namespace ui
