/*
 * Draws the tool bar as a bare PE_Widget primitive; QToolBar's own paintEvent isn't called, as it
 * would add panel and handle.
 */
#include "hvosimpletoolbar.h"

#include <QPainter>
#include <QStyleOption>

HvoSimpleToolBar::HvoSimpleToolBar(QWidget* parent) : QToolBar(parent) {}

HvoSimpleToolBar::HvoSimpleToolBar(const QString& title, QWidget* parent)
    : QToolBar(title, parent)
{
}

void HvoSimpleToolBar::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
