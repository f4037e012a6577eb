#ifndef FORMULA_H
#define FORMULA_H

// Base of the maths formula objects: an inline object that owns an ordered
// list of slot areas (small typeset areas the user types into), arranges
// them, sizes itself from them and draws its fixed parts around them.

#include "foundation/drawobject.h"

#include <QtCore/QVector>
#include <QtGui/QPen>

#include <functional>
#include <initializer_list>

class CDXTypesetArea;
struct DXClassIdRow;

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

    // Whether the slot list has the count and the slot classes this class's
    // Init makes. The families place their slots by index, so a stored
    // record whose slots do not fit is refused rather than laid out; a class
    // that does not say refuses every record.
    virtual bool IsSubAreaListValid() { return false; }

    // The slots stand on the formula's line, placed relative to it: when the
    // line moves, those on its old line only take the new one. Where one
    // stands elsewhere, the slots are placed afresh (ResetSubAreaPos).
    void AnchorLineMoved(qint32 nOld) override;

    // The slot at index i, or null.
    CDXTypesetArea *GetSubArea(int i) const { return m_arrSubArea.value(i); }

    // The ascent of a slot's first line (0.01 mm); 0 for null.
    static long GetFirstLineAscent(CDXTypesetArea *pArea);
    // Widens a slot to at least nWidth.
    static void WidenSubArea(CDXTypesetArea *pArea, long nWidth);

protected:
    // The formula record: the object part, the colour and the slots; Read
    // then keeps the slots only when they fit the class.
    bool ReadFormulaRecord(QIODevice *pDevice);
    bool KeepValidSubAreas();

    // Appends a new slot and initialises it at nSize twips.
    CDXTypesetArea *AddNewSubArea(CDXTypesetArea *pArea, int nSize);
    // Slot-list checks for IsSubAreaListValid: exactly these classes in this
    // order; exactly nCount slots of class nClass.
    bool SubAreasAre(std::initializer_list<int> classes) const;
    bool SubAreasAllOf(int nClass, int nCount) const;
    // Layouts of n levels asked for when inserted (n from 1 to
    // kDXMaxLevelCount): nPerLevel x n + nExtra one-line arithmetic slots.
    // Add asks for n starting at nInitial; false on Cancel.
    bool AddLevelSubAreas(int nInitial, int nPerLevel, int nExtra, int nSize);
    bool HasLevelSubAreas(int nPerLevel, int nExtra) const;
    // Every slot takes the formula's anchor line and at least half its
    // font's height as width, as layouts do before placing them.
    void AnchorSubAreas();
    // Stores width and height; true when either changed.
    bool SetSize(long nWidth, long nHeight);

    // Drawing in the view's device pixels, relative to the drawing origin
    // of the area holding the formula (the centre of a turned frame).
    QPoint GetDrawOrigin();
    QPoint ToDevice(QPoint ptLogic);
    QRect ToDevice(const QRect &rcLogic);
    long ToPixel(long nMM);
    // The pen of the figures: the formula's colour, nWidthMM wide but at
    // least one pixel, solid, square caps, bevel joins.
    QPen GetFigurePen(long nWidthMM = 25);
};

// The largest number of levels, steps or boxes the level dialog offers.
constexpr int kDXMaxLevelCount = 16;

// Asks for a number of levels (1 to kDXMaxLevelCount) starting at
// nInitial; below 1 when the user cancels.
int DXAskLevelCount(int nInitial);

// The maker of a formula class for the class-id table.
template <typename Formula>
CDrawObject *DXMakeFormula(const DXClassIdRow &)
{
    return new Formula;
}

#endif // FORMULA_H
