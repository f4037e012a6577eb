#ifndef BASICGRID_H
#define BASICGRID_H

// Square grids in a rectangle frame: one divided into a fixed number of
// columns and rows, one filled with cells of a fixed size (the strip
// beyond the last whole cell stays empty). The two numbers are kept apart
// from the frame and saved in sub-block 2110, whose meaning the class id
// tells.

#include "shapes/basicrect.h"

enum : quint16 { DX_TAG_GRID = 2110 };

class CDrawObject_Basic_Grid_FixCount : public CDrawObject_Basic_PureRect
{
public:
    CDrawObject_Basic_Grid_FixCount(unsigned short n, long width, long height);

    int GetClass() override { return 108; }
    void Assign(CDrawObject* source) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    bool IsUponLine(QPoint point, double tolerance) override;

    // The grid page's OK: the counts, then the frame of width x height mm
    // rebuilt about corner 0. A count below 1 counts as 1; false, with
    // nothing changed, for one beyond what the record holds.
    bool SetGridFixCount(double width, double height, int columns, int rows);

    quint16 m_nColumnCount = 1;
    quint16 m_nRowCount = 1;

private:
    // Its property pages in their order.
    DXShapePages Pages();
};

class CDrawObject_Basic_Grid_FixUnit : public CDrawObject_Basic_PureRect
{
public:
    CDrawObject_Basic_Grid_FixUnit(unsigned short n, long width, long height);

    int GetClass() override { return 109; }
    void Assign(CDrawObject* source) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    bool IsUponLine(QPoint point, double tolerance) override;

    // The grid page's OK: cells of cellWidth x cellHeight mm (truncated to
    // 0.01 mm, at least 0.01 mm), then the frame of width x height mm
    // rebuilt about corner 0. False, with nothing changed, for a cell
    // beyond what the record holds (655.35 mm).
    bool SetGridFixUnit(double width, double height, double cellWidth, double cellHeight);
    // Whole columns and rows the frame holds.
    int GetColumnCount();
    int GetRowCount();

    quint16 m_nCellWidth = 500; // 0.01 mm
    quint16 m_nCellHeight = 500;

private:
    // A cell length as device pixels, unrounded (at least 0.01 mm).
    double CellPixels(quint16 cell);
    // Its property pages in their order.
    DXShapePages Pages();
};

#endif // BASICGRID_H
