#ifndef COLUMNTYPESETAREA_H
#define COLUMNTYPESETAREA_H

// Fifth layer of the area chain, under the document root: the lines are cut
// into consecutive sections; a section with settings is laid out in
// side-by-side snaking columns of given gaps and widths.

#include "layout/pagetypesetarea.h"

#include <QtCore/QObject>

enum : quint16 {
    DX_TAG_COLUMNSECTIONS = 1023,
    DX_TAG_LINECOLUMNS = 1026,
};

// Settings of one column section (lengths 0.01 mm).
class CColumnAreaInfo : public QObject
{
public:
    CColumnAreaInfo() = default;
    // Space before each column (for column 0 from the area's left edge).
    QVector<unsigned short> m_arrwGap;
    // Width of each column; the column count is the number of widths.
    QVector<unsigned short> m_arrwWidth;

    int GetColumnCount() const { return m_arrwWidth.size(); }
    CColumnAreaInfo &operator=(CColumnAreaInfo &other);
    // Against null: true when this holds fewer than two columns.
    bool operator==(CColumnAreaInfo *pOther);
    // Left edge of column k from the area's left edge.
    long ColumnLeft(int k) const;

private:
    Q_DISABLE_COPY(CColumnAreaInfo)
};

class CDXColumnTypesetArea : public CDXPageTypesetArea
{
public:
    explicit CDXColumnTypesetArea(CDrawObject *pParent);
    ~CDXColumnTypesetArea() override;

    // Per section the line just after its last line.
    QVector<int> m_arrSectionEnd;
    // Per section its settings, null for ordinary text (owned).
    QVector<CColumnAreaInfo *> m_arrSectionInfo;
    // Per line its column within its section.
    CDXLineTable<unsigned short> m_arrwLineColumn;

    int GetClass() override { return 9805; }
    bool Init(int nSize) override;
    void Assign(CDrawObject *pSrc) override;
    bool HasFixedWidth() override { return true; }
    bool RecalcSize() override { return false; }

    long GetLineColumn(long nLine) override;
    void SetLineColumn(long nLine, long nValue) override;
    void InsertLine(long nIndex, long nEnd, long nHeight, long nAscent) override;
    bool RemoveLine(long nFirst, long nCount) override;
    long GetColumnAreaID(long nLine) override;
    CColumnAreaInfo *GetColumnInfo(long nLine) override;
    QRect GetLineRect(long nLine) override;
    int GetLineTop(long nLine) override;
    bool PtInRegion(QPoint pt) override;
    void DrawNormal(QPainter &painter, QPoint *pOffset) override;

    bool OnReloadDeriveProperty() override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnAfterLoadDeriveProperty() override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    bool CheckContent(bool bRepair) override;

    // The column command: mode 0 a new section at the caret, 1 settings of
    // the caret's section, 2 the selected paragraphs become one section;
    // null settings mean a single column.
    void ColumnTypeset(int nMode, CColumnAreaInfo *pInfo);

    // First line of a section.
    long GetSectionStart(int nSection);
    // Empties every table of the chain (objects deleted), so that a record
    // is read into the area as into a new one. The arrays a read fills keep
    // their memory.
    void ClearForRead();
    // The same, and the arrays of spare (cleared too) take the place of this
    // area's: the root reads a file into a scratch root first, and the
    // second read then fills memory the first has already touched.
    void ClearForRead(CDXColumnTypesetArea &spare);

    // Line breaker hooks (snaking and balancing of column sections).
    long TypesetRunStart(long nLine) override;
    void TypesetLineBegin(long nLine) override;
    bool TypesetCheckBottom(long nLine, long &nY, long nHeight) override;
    void TypesetLineDone(long nLine, long nY, long nHeight, bool bPageBreak, long &nNextY) override;
    bool TypesetCanStop(long nLine) override;
    bool TypesetRestIsOwn(long nRest) override;
    bool TypesetMoveRest(long nLine, long nY, long nCountAtStart) override;

private:
    void ClearSections();
    static auto ReadArrays(CDXColumnTypesetArea &area);
    void EnterSection(long nLine, long nColumnTop);
    bool IsColumnSection(int nSection);
    // Splits the section holding nLine so that a section starts at nLine.
    int SplitSectionAt(long nLine);

    // State of one line-breaking run.
    struct ColumnRun
    {
        int nSection = -1;
        CColumnAreaInfo *pInfo = nullptr;
        long nFirstLine = 0;
        long nTop = 0;
        int nColumn = 0;
        long nHeight = 0;
        bool bFixed = false;
        long nStepBacks = 0;
        // The first character of each section after the first, as the run
        // found them: a layout moves text across line numbers, and the
        // sections follow their text.
        QVector<long> arrStarts;
    };
    ColumnRun m_run;
    // Moves the section ends so that the line after nLine is in the section
    // its first character belongs to.
    void FollowSectionStarts(long nLine);
};

#endif // COLUMNTYPESETAREA_H
