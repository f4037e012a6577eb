#ifndef CHOOSERPOPUP_H
#define CHOOSERPOPUP_H

// What the colour and fill choosers share: a pop-up window that opens
// directly under its owner (a colour combo box or a tool button with an
// arrow part), and the owner's toggle.
//
// A press outside a pop-up closes it. It then reaches the widget under it,
// unless it lay on the part of the owner that opens the pop-up: that press
// only closes it.

#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidget>

#include <functional>

class CDXChooserPopup : public QWidget
{
    Q_OBJECT
public:
    // A pop-up window when popup is true, else a plain child of parent.
    CDXChooserPopup(QWidget* parent, bool popup);

    // The owner's press: hides a shown pop-up, or shows a hidden one after
    // place() has put it under the owner.
    void Toggle(const std::function<void()>& place);

protected:
    // The widget it opens under; null for a palette embedded in a page.
    virtual QWidget* ChooserOwner() const = 0;
    // A press outside the pop-up's controls (for a pop-up, also every
    // press outside it).
    void mousePressEvent(QMouseEvent* event) override;
};

// A tool button whose arrow part (menu-button pop-up mode) opens a chooser
// while a press on its main part runs its default action.
class CDXPopupToolButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CDXPopupToolButton(QWidget* parent);

    // Whether the point (button coordinates) lies on the arrow part.
    bool mousePressCheck(const QPoint& point) const;
    virtual void showHideCol() = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect arrowRect() const;
};

#endif // CHOOSERPOPUP_H
