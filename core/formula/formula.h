#ifndef FORMULA_H
#define FORMULA_H

// Base of the maths formula objects: an inline object that owns an ordered
// list of slot areas (small typeset areas the user types into), arranges
// them, sizes itself from them and draws its fixed parts around them.

#include "foundation/drawobject.h"

#include <QtCore/QVector>

#include <functional>

class CDXTypesetArea;

// Walks a block list to its closing u16 0, handing each block to handle
// with the device at its payload (tag, length, end of the block) and
// going on at the block's end; a block handle does not know (false) marks
// the document as holding newer data. False when the list is cut short
// before nEnd (-1: the device end).
bool DXReadBlockList(QIODevice *pDevice, qint64 nEnd,
                     const std::function<bool(quint16, quint32, qint64)> &handle);

class CDrawObject_Formula : public CDrawObject
{
public:
    CDrawObject_Formula();
    ~CDrawObject_Formula() override;

    QVector<CDXTypesetArea *> m_arrSubArea;
    quint32 m_argbColor = 0xff000000;

    void Assign(CDrawObject *pSrc) override;
    bool FindCompare(CDrawObject *pOther) override;
    long FindTypeset(CDXTypesetArea *pArea, long nFrom) override;
    CDXTypesetArea *GetInitActiveArea() override;
    long GetBaseLine(int &nMode) override;
    bool Read(QIODevice *pDevice) override;
    bool Write(QIODevice *pDevice) override;
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    CDrawObject *GetMouseOverDrawObject(QPoint pt, CDrawObject *pCurrent) override;
    CDXTypesetArea *GetActiveTypesetArea(quint32 nKey, CDXTypesetArea *pCurrent) override;
    void ChangeFont(CFontDescr *pFont) override;
    void ChangeAllContentFont(CFontDescr *pFont) override;
    void ChangeFont(int nKind, QString &strFamily, double dSize, quint32 nColor, bool bBold,
                    bool bItalic, bool bUnderline, bool bAll) override;
    void AlterFontDsr(QVector<quint16> &map) override;
    void AlterParaDsr(QVector<quint16> &paraMap, QVector<quint16> &itemMap) override;
    CDXTypesetArea *GetParentTypesetArea() override;
    bool IsFormulaObject() override { return true; }
    bool IsContainTypesetArea() override { return true; }

    // Vertical gap between the lines of a multi-line slot, 0.01 mm.
    virtual long GetLineGap() { return 300; }

    // An empty area of the class that owns the slot-area id; null for any
    // other id.
    static CDXTypesetArea *DXCreateCDXTypesetArea(int nId);

    // Appends a slot: the formula becomes its owner.
    void AddSubArea(CDXTypesetArea *pArea);

    // True while the document is printed or rendered into a picture: empty
    // slots then show no box.
    static bool IsOutputDrawing();
};

#endif // FORMULA_H
