/*
 * Keeps its items in one list in insertion order and flows them into rows with a single routine,
 * doLayout. That routine serves two callers: heightForWidth runs it as a dry run to learn the
 * height, and setGeometry runs it again to move the items. Both must wrap alike, or the height
 * promised to the parent would not match the rows placed.
 */
#include "windows/dxflowlayout.h"

#include <QtWidgets/QWidget>

#include <algorithm>

CDXFlowLayout::CDXFlowLayout(QWidget* parent, int margin, int spacing)
    : QLayout(parent)
{
    setContentsMargins(margin, margin, margin, margin);
    setSpacing(spacing);
}

CDXFlowLayout::CDXFlowLayout(int spacing)
{
    setSpacing(spacing);
}

CDXFlowLayout::~CDXFlowLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void CDXFlowLayout::addItem(QLayoutItem* item)
{
    if (item)
        m_itemList.append(item);
}

Qt::Orientations CDXFlowLayout::expandingDirections() const
{
    return {};
}

QSize CDXFlowLayout::minimumSize() const
{
    QSize size(-1, -1);
    for (const QLayoutItem* item : m_itemList)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void CDXFlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

QLayoutItem* CDXFlowLayout::itemAt(int index) const
{
    return m_itemList.value(index, nullptr);
}

QLayoutItem* CDXFlowLayout::takeAt(int index)
{
    // The null past the end is what stops the loop in the destructor; an item taken out belongs to
    // the caller.
    if (index < 0 || index >= m_itemList.size())
        return nullptr;
    return m_itemList.takeAt(index);
}

int CDXFlowLayout::count() const
{
    return m_itemList.size();
}

bool CDXFlowLayout::hasHeightForWidth() const
{
    return true;
}

int CDXFlowLayout::heightForWidth(int width) const
{
    return doLayout(QRect(0, 0, width, 0), true);
}

QSize CDXFlowLayout::sizeHint() const
{
    return minimumSize();
}

int CDXFlowLayout::doLayout(const QRect& rect, bool testOnly) const
{
    int x = rect.x();
    int y = rect.y();
    int lineHeight = 0;
    const int space = spacing();
    for (QLayoutItem* item : m_itemList) {
        const QSize hint = item->sizeHint();
        // nextX already includes the gap after the item, so the wrap test takes it off again. With
        // width 100, spacing 10 and three items of 40 x 20, the second ends at 90 and stays, the
        // third would end at 140 and starts a row at y 30; the height returned is 50.
        int nextX = x + hint.width() + space;
        // The first item of a row never wraps, even when it overhangs.
        if (lineHeight > 0 && nextX - space > rect.right()) {
            x = rect.x();
            y = y + lineHeight + space;
            nextX = x + hint.width() + space;
            lineHeight = 0;
        }
        if (!testOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x = nextX;
        lineHeight = std::max(lineHeight, hint.height());
    }
    return y + lineHeight - rect.y();
}
