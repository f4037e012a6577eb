#include "properties/chooserpopup.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionToolButton>

CDXChooserPopup::CDXChooserPopup(QWidget* parent, bool popup)
    : QWidget(parent, popup ? Qt::Popup : Qt::WindowFlags())
{
}

void CDXChooserPopup::Toggle(const std::function<void()>& place)
{
    if (isVisible()) {
        hide();
        return;
    }
    place();
    show();
}

void CDXChooserPopup::mousePressEvent(QMouseEvent* event)
{
    QWidget* owner = ChooserOwner();
    if (!owner || !isWindow()) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    const QPoint p = owner->mapFromGlobal(event->globalPos());
    const bool onOwner = owner->rect().contains(p);
    auto* button = qobject_cast<CDXPopupToolButton*>(owner);
    if (button && onOwner && event->button() != Qt::LeftButton)
        return; // another button on the owner leaves the chooser open
    // The toolkit hands a press that closes a pop-up on to the widget under
    // it. One on the part of the owner that opens the chooser must not open
    // it again; one on a button's main part still runs the button's action.
    setAttribute(Qt::WA_NoMouseReplay, onOwner && (!button || button->mousePressCheck(p)));
    hide();
}

CDXPopupToolButton::CDXPopupToolButton(QWidget* parent)
    : QToolButton(parent)
{
}

QRect CDXPopupToolButton::arrowRect() const
{
    // Outside menu-button pop-up mode the style would answer the whole
    // button for the arrow part.
    if (popupMode() != QToolButton::MenuButtonPopup)
        return QRect();
    QStyleOptionToolButton option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, this);
}

bool CDXPopupToolButton::mousePressCheck(const QPoint& point) const
{
    return arrowRect().contains(point);
}

void CDXPopupToolButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && mousePressCheck(event->pos())) {
        showHideCol();
        event->accept();
        return;
    }
    QToolButton::mousePressEvent(event);
}
