#ifndef AROUNDBLOCK_H
#define AROUNDBLOCK_H

// A text-wrap block: a vertical stretch of a paragraph area around one or
// more wrapped objects, described by the free rectangles (bands) beside,
// above and below them in which lines are laid, in the order they are
// filled. The block is anchored to a line so that it moves with the text.

#include <QtCore/QObject>
#include <QtCore/QRect>
#include <QtCore/QVector>

class CDrawObject;
class CDXTypesetArea;
class CDXParaTypesetArea;

class CAroundBlock : public QObject
{
public:
    CAroundBlock() = default;
    CAroundBlock(qint32 nAnchorLine, qint32 nTop, qint32 nBottom)
        : m_nAnchorLine(nAnchorLine), m_nTop(nTop), m_nBottom(nBottom)
    {
    }

    // Smallest free width or height that makes a band, and the distance
    // within which two object groups count as touching (0.01 mm).
    static constexpr long kMinGap = 500;

    // The element copy: anchor line and offsets only.
    void CopyHeader(const CAroundBlock &other)
    {
        m_nAnchorLine = other.m_nAnchorLine;
        m_nTop = other.m_nTop;
        m_nBottom = other.m_nBottom;
    }

    // The region of a wrapped object with its edges in order: an object of
    // negative size covers the same place as its positive twin.
    static QRect ObjectRect(CDrawObject *pObject);

    void AddObject(CDXParaTypesetArea *pArea, CDrawObject *pObject);
    void CalcRect(CDXParaTypesetArea *pArea);
    void AdjustLine(CDXTypesetArea *pArea);
    void AdjustY(long dy);
    // AdjustY, and the block's objects move with it.
    void AdjustYWithObjects(long dy);
    long GetLogicTopAndBottom(CDXTypesetArea *pArea, long &nTop, long &nBottom);
    QRect GetLogicRect(CDXTypesetArea *pArea, int i);
    long GetLogicRectTop(CDXTypesetArea *pArea, int i);
    long GetLogicRectBottom(CDXTypesetArea *pArea, int i);

    qint32 m_nAnchorLine = 0;
    qint32 m_nTop = 0;
    qint32 m_nBottom = 0;
    QVector<QRect> m_arrRect;
    QVector<CDrawObject *> m_arrObject;
    // Object indexes read from a file until the objects are resolved.
    QVector<quint16> m_arrObjectIndex;

private:
    long AnchorY(CDXTypesetArea *pArea) const;
    Q_DISABLE_COPY(CAroundBlock)
};

#endif // AROUNDBLOCK_H
