#ifndef CHOOSERPOPUP_H
#define CHOOSERPOPUP_H

// What the colour and fill choosers share: a pop-up window that opens
// directly under its owner (a colour combo box or a tool button with an
// arrow part), and the owner's toggle.
//
// A press outside a pop-up closes it and is then delivered again to the
// widget under it. When that press lay on the owner, the owner must not open
// the pop-up again at once; the pop-up tells it so through the may-open flag.

#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidget>

#include <functional>

class CDXChooserPopup : public QWidget
{
    Q_OBJECT
public:
    // A pop-up window when popup is true, else a plain child of parent.
    CDXChooserPopup(QWidget* parent, bool popup);

    bool mayOpen() const { return m_bMayOpen; }

    // The owner's press: hides a shown pop-up; shows a hidden one after
    // place() has put it under the owner, unless the press that just
    // closed it lay on the owner.
    void Toggle(const std::function<void()>& place);

protected:
    // The widget it opens under; null for a palette embedded in a page.
    virtual QWidget* ChooserOwner() const = 0;
    // A press outside the pop-up's controls (for a pop-up, also every
    // press outside it).
    void mousePressEvent(QMouseEvent* event) override;

    bool m_bMayOpen = true;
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
