#ifndef DXFLOWLAYOUT_H
#define DXFLOWLAYOUT_H

#include "foundation/dravixglobal.h"

#include <QtCore/QList>
#include <QtWidgets/QLayout>

// Places its items left to right and wraps them into further rows when the
// width runs out. The same spacing serves between items and between rows;
// a negative spacing takes the style's horizontal layout spacing. The
// layout owns its items. Exported: hosts build their pop-up tool bars on it.
class DRAVIXCORE_EXPORT CDXFlowLayout : public QLayout
{
public:
    CDXFlowLayout(QWidget* parent, int margin, int spacing);
    explicit CDXFlowLayout(int spacing);
    ~CDXFlowLayout() override;

    void addItem(QLayoutItem* item) override;
    Qt::Orientations expandingDirections() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

private:
    Q_DISABLE_COPY(CDXFlowLayout)
    // Places the items in rect (margins are not taken off) unless testOnly;
    // returns the height the rows take.
    int doLayout(const QRect& rect, bool testOnly) const;

    QList<QLayoutItem*> m_itemList;
};

#endif // DXFLOWLAYOUT_H
