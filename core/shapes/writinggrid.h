#ifndef WRITINGGRID_H
#define WRITINGGRID_H

// Writing grids: a piece of Chinese text in rows of square practice cells,
// one character per cell, with dashed guide lines inside each cell (a cross
// for the 田 grid, a cross and both diagonals for the 米 grid). The cells
// scale with the frame and the characters with the cells. The frame line
// draws the cell borders, the fill fills the cells.

#include "foundation/fontdescr.h"
#include "shapes/basicrect.h"

enum : quint16 { DX_TAG_WRITING_GRID = 5500 };

class CDrawObject_Art_TianZiFrame : public CDrawObject_Basic_RectShapeObject
{
public:
    CDrawObject_Art_TianZiFrame(unsigned short n, long width, long height);

    int GetClass() override { return 5600; }
    bool Init(int fontSize) override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;
    // Frame line, inner line, fill and font; no rotation or physics page.
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    // The guide lines of one row of count cells from (x, y).
    virtual void DrawInnerLine(QPainter& painter, int x, int y, int cellWidth, int cellHeight, int count);

    // The rows drawing uses: 1 to 8.
    int DrawnRows() const;

    QString m_strText;       // the characters, row by row
    quint8 m_byRows = 1;
    tagPropertyLine m_propInnerLine; // guide lines, dashed
    CFontDescr m_fontDescr;  // family, style and colour; drawing sets the size
};

class CDrawObject_Art_MiZiFrame : public CDrawObject_Art_TianZiFrame
{
public:
    using CDrawObject_Art_TianZiFrame::CDrawObject_Art_TianZiFrame;
    int GetClass() override { return 5601; }
    void DrawInnerLine(QPainter& painter, int x, int y, int cellWidth, int cellHeight, int count) override;
};

#endif // WRITINGGRID_H
