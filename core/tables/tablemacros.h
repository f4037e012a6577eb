#ifndef TABLEMACROS_H
#define TABLEMACROS_H

// The undo records of text ranges, which may hold table rows: a range put
// in or taken out, and a structural change of a table's lines.

#include "layout/macrobase.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <optional>

// The formulas of the table cells of a range. A row's record holds no
// formula (a file never carries one), so an image of table lines keeps
// them beside it and gives them back to the cells it puts back.
class CCellFormulas
{
public:
    void Take(CDXTypesetArea *pArea, long nFrom, long nTo);
    void Give(CDXTypesetArea *pArea, long nFrom, long nTo) const;

private:
    struct Cell
    {
        int nRow = 0;   // among the range's rows
        int nCol = 0;
        QByteArray code;
        std::optional<QString> text;
        double dResult = 0.0;
        quint8 nKind = 0;
    };
    QVector<Cell> m_cells;
};

// A character range inserted (kind 0) or removed (kind 1), kept as the
// range's selection record.
class CMacroSelection : public CMacroBase
{
public:
    CMacroSelection(CDXTypesetArea *pArea, int nFrom, int nTo, short nKind, bool bStepStart);
    void Undo() override;
    void Redo() override;

    QBuffer m_buffer;
    qint32 m_nEndPos = -1;
    QVector<qint32> m_arrLinkRange;
    qint32 m_nUndoCellLine = -1;
    qint32 m_nUndoCellCol = -1;
    qint32 m_nRedoCellLine = -1;
    qint32 m_nRedoCellCol = -1;

    // Makes cell nCol of the row on line nLine of the record's area the
    // root's current area; nothing when there is no such cell.
    static void MakeCellCurrent(CDXTypesetArea *pArea, qint32 nLine, qint32 nCol);

private:
    // List indexes of the removed range's objects, in text order: putting
    // the range back returns each object to its place in the list.
    QVector<int> m_arrObjectIndex;
    // Removing table rows re-spreads the vertical merges of the rows left
    // around them: (position of the row's character, column, merge value)
    // of each of their cells as it was, for putting the range back.
    QVector<qint32> m_arrMergeCell;
    CCellFormulas m_formulas;
    // The paragraph runs as they were when the range holds the end of a run:
    // the image put back joins the run at its place, so the runs are put
    // back as they were.
    QVector<quint16> m_arrwParaDsr;
    QVector<qint32> m_arrdwEndCharOfPara;
};

// A structural change of a table: images of its lines before and after,
// and the current area or cell on either side. Each replay swaps the two.
class CMacroModifyTableSelection : public CMacroModifyBase
{
public:
    CMacroModifyTableSelection(CDXTypesetArea *pArea, int nPos, int nStart, int nOldEnd, int nNewEnd,
                               bool bStepStart);
    ~CMacroModifyTableSelection() override;
    void CopyOldMem();
    void CopyNewMem();
    void Undo() override;

    QBuffer *m_pOldMem = nullptr;
    QBuffer *m_pNewMem = nullptr;
    qint32 m_nStartPos = 0;
    qint32 m_nOldEndPos = 0;
    qint32 m_nNewEndPos = 0;
    CDXTypesetArea *m_pOldCurArea = nullptr;
    CDXTypesetArea *m_pNewCurArea = nullptr;
    qint32 m_nOldCellLine = -1;
    qint32 m_nOldCellCol = -1;
    qint32 m_nNewCellLine = -1;
    qint32 m_nNewCellCol = -1;
    // Embedded-list indexes of the objects of each image's range, in text
    // order, so that an image put back leaves the list as it was.
    QVector<int> m_arrOldObjectIndex;
    QVector<int> m_arrNewObjectIndex;
    CCellFormulas m_oldFormulas;
    CCellFormulas m_newFormulas;

private:
    void CopyMem(QBuffer *pBuffer, qint32 nEnd, CDXTypesetArea *&pCurArea, qint32 &nLine, qint32 &nCol,
                 QVector<int> &indexes, CCellFormulas &formulas);
};

#endif // TABLEMACROS_H
