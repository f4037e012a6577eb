#ifndef ELECTRONTRANSFER_H
#define ELECTRONTRANSFER_H

// The electron-transfer equation: a chemical equation that owns bracket
// arrows above and below its text, each with up to two small texts (the
// electrons gained or lost), and makes room for them in its margins.

#include "chemistry/chemistryequation.h"

enum : quint16 {
    DX_TAG_TRANSFER_ARROW = 2620, // arrow fields; in an equation, its arrows
    DX_TAG_TRANSFER_UPTEXT = 2630,
    DX_TAG_TRANSFER_DOWNTEXT = 2631,
};

class CDrawObject_Chemistry_Electron_Transfer_Equation;

class CDrawObject_Chemistry_Electron_Transfer_Arrow : public CGeometryObject
{
public:
    CDrawObject_Chemistry_Electron_Transfer_Arrow(unsigned short n = 2, long width = 1000, long height = 800);
    ~CDrawObject_Chemistry_Electron_Transfer_Arrow() override;

    int GetClass() override { return 4602; }
    unsigned char GetTextRelation() override;
    void Assign(CDrawObject *pSrc) override;
    void ResetSubAreaPos() override;
    bool PtInRegion(QPoint pt) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    void Draw(QPainter &painter) override;
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    bool OnDeleteObject() override;
    void CheckCurTypesetAreaWhenDelete() override;
    void OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    QRect GetChangeRect() override;
    void AddRedoObject() override;
    void ChangingSize(int dx, int dy) override;
    void MovingPos(int dx, int dy) override;
    void ChangePos() override;
    void AddRedoChild() override;
    bool IsCanBeRotated() override { return false; }

    // Leg height: the height of the text between the line and the equation
    // (else the other text, else 423) times the height percent.
    long CalcArrowHalfPartHeight();
    CDrawObject_Chemistry_Electron_Transfer_Equation *Equation() const;
    // Makes the texts the choice of the page asks for (0 upper only, 1
    // lower only, 2 both, 3 none), keeping what exists.
    void SetTexts(int nChoice);
    // A new text owned by the equation, in its first font.
    CChemistryEquationTypesetArea *NewText();

    quint8 m_byPosition = 0; // 0 above the equation, 1 below
    quint8 m_byFlag = 1;
    quint16 m_wHeightPercent = 100;
    CChemistryEquationTypesetArea *m_pUpText = nullptr;
    CChemistryEquationTypesetArea *m_pDownText = nullptr;

private:
    // The height of a text, 0 for none.
    long TextHeight(CDXTypesetArea *pArea) const;
};

class CDrawObject_Chemistry_Electron_Transfer_Equation : public CDrawObject_Chemistry_Equation
{
public:
    using CDrawObject_Chemistry_Equation::CDrawObject_Chemistry_Equation;
    ~CDrawObject_Chemistry_Electron_Transfer_Equation() override;

    int GetClass() override { return 4601; }
    bool Init(int nSize) override;
    void Init2() override;
    void ResetSubAreaPos() override;
    void ResetSubAreaPos(long dx, long dy) override;
    bool RecalcSize() override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    void Draw(QPainter &painter) override;
    CDrawObject *GetMouseOverDrawObject(QPoint pt, CDrawObject *pCurrent) override;
    void ChangePos() override;
    void Offset(int dx, int dy) override;
    void Assign(CDrawObject *pSrc) override;
    bool IsShowOutlineFrame() override;
    bool IsCanBeRotated() override { return false; }
    void AlterFontDsr(QVector<quint16> &fontMap) override;
    // The arrows are its parts: records of their changes find them by
    // their index in the list.
    long GetPartIndex(CDrawObject *pPart) override;
    CDrawObject *GetPartAt(long nIndex) override;
    void MovePart(long nFrom, long nTo) override;

    const QVector<CDrawObject_Chemistry_Electron_Transfer_Arrow *> &Arrows() const { return m_arrArrows; }
    // Takes an arrow into the list (owned); it becomes the arrow's parent.
    void AddArrow(CDrawObject_Chemistry_Electron_Transfer_Arrow *pArrow);
    // Leaves the arrow to the caller.
    void TakeArrow(CDrawObject_Chemistry_Electron_Transfer_Arrow *pArrow);

private:
    // The arrows, owned; saved inside the equation's own record.
    QVector<CDrawObject_Chemistry_Electron_Transfer_Arrow *> m_arrArrows;
};

#endif // ELECTRONTRANSFER_H
