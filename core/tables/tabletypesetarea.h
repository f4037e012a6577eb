#ifndef TABLETYPESETAREA_H
#define TABLETYPESETAREA_H

// The text area of a table cell and the cell with its borders, diagonal
// header, shading and vertical merge value.

#include "foundation/fontdescr.h"
#include "foundation/propertyrecords.h"
#include "layout/paratypesetarea.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>

#include <optional>

class CTable;
class CFormulaTable;
struct tagValue;

enum : quint16 {
    DX_TAG_CELL_OLD = 3010,
    DX_TAG_CELL_BORDERS = 3020,
    DX_TAG_CELL_BIASHEAD = 3030,
    DX_TAG_CELL_FILL = 3040,
};

// One border line of a cell.
struct tagTableBorder
{
    qint32 m_nStyle = 1;
    quint32 m_argbColor = 0xFF000000;
    quint16 m_nWidth = 25;

    bool operator!=(const tagTableBorder &o) const
    {
        return m_nStyle != o.m_nStyle || m_argbColor != o.m_argbColor || m_nWidth != o.m_nWidth;
    }
    bool operator==(const tagTableBorder &o) const { return !(*this != o); }
    void FillPropertyLine(tagPropertyLine &line) const;
};

// Diagonal header of a cell.
struct tagTableBiasHead
{
    quint8 m_nStyle = 0;
    QString m_strTitle[4];
    CFontDescr m_font;
    tagPropertyLine m_line;

    tagTableBiasHead() = default;
    tagTableBiasHead(const tagTableBiasHead &) = delete;
    tagTableBiasHead &operator=(const tagTableBiasHead &) = delete;
    void CopyFrom(const tagTableBiasHead &o);
};

class CDXTableTypesetArea : public CDXParaTypesetArea
{
public:
    CDXTableTypesetArea();
    ~CDXTableTypesetArea() override;

    // Compiled formula; empty when the cell holds none.
    quint16 m_nFormulaCodeLen = 0;
    QByteArray m_pFormulaCode;
    // Formula text as last entered; none (nullopt) when the cell never had
    // one. Kept as text, so formulas with Chinese text come back unchanged.
    std::optional<QString> m_pszFormula;
    double m_dResult = 0.0;
    // 0 number, 1 text, 2 logical, 3 error, 4 reference cycle, 5 bad reference
    quint8 m_nResultKind = 0;

    unsigned char GetTextRelation() override { return 0x40; }
    bool HasFixedWidth() override { return true; }
    void Assign(CDrawObject *pSrc) override;
    bool Read(QIODevice *pDevice) override;
    bool Write(QIODevice *pDevice) override;
    // Lays the new cell's text out at once: a new row is as high as its
    // empty cells.
    bool Init(int nSize) override;
    // A cell lies in its row: its x and y are from the row's top left.
    QRect GetRect() override;
    // Cell height from its lines; the heights of the rows it reaches.
    bool RecalcSize() override;
    void SetAlign(int nHorz, int nVert);
    // After the text was replaced wholesale: font ids as long as the text,
    // one line, caret at 0. The caller lays the text out again.
    void AdjustFontDsr();

    // Height of the cell's lines with their spacing, measured at zoom 1.
    long MeasureContentHeight();

    bool HasFormula() const { return !m_pFormulaCode.isEmpty(); }
    bool HasFormulaText() const { return m_pszFormula.has_value(); }
    CTable *GetTable();

    // --- formulas (tables/tableformula.cpp) ---------------------------------
    // Opens (or shows again after a pick) the formula dialog and applies it.
    void OnFormula();
    // Evaluates the formula; true when the shown result changed.
    bool Calc();
    // Recalculates every formula that depends on this cell; true on a change.
    bool AutoCalc();
    // 0 sound, 4 the references run in a cycle, 5 a row or cell is missing.
    quint8 CheckFormulaCell(QList<CDXTableTypesetArea *> &path);
    bool IsCellRef(int nRow, int nCol);
    bool IsRefCell();
    void Char(QChar ch, int nKey) override;
    // What a formula that refers to this cell reads: 0 number, 1 text,
    // 2 logical, 3 the cell's own formula failed.
    int GetFormulaValue(tagValue &value);

    // Pointer shape and drag kind over the cell (logical point).
    void GetCursor(QCursor &cursor, QPoint pt) override;
    // A text drag that leaves the cell turns into a cell selection.
    void MouseMove(QPoint pt) override;
    // Arrow keys at the cell's ends: to the next cell, or Shift extends a
    // cell selection.
    void SetParentTypesetFocus(unsigned int nKey, bool bExtend) override;
};

class CTableCell : public CDXTableTypesetArea
{
public:
    CTableCell();
    ~CTableCell() override;

    enum { Left, Right, Top, Bottom };
    qint16 m_nMerge = 0;
    tagTableBorder m_border[4];
    tagTableBiasHead *m_pBiasHead = nullptr;
    tagPropertyFill m_fill;

    // Whole copy: text and formula text, merge, borders, fill, header.
    void operator=(CTableCell *pSrc);
    // Merge, borders and fill only; the header goes, text stays.
    void AssignEmpty(CTableCell *pSrc);
    bool HasDefaultBorders() const;
};

#endif // TABLETYPESETAREA_H
