#ifndef PAGETYPESETAREA_H
#define PAGETYPESETAREA_H

// Fourth layer of the area chain: the division of the lines into pages of
// the document's page size, the slide transition of each page, placing of
// floating objects on the line under a page position, and drawing of the
// visible pages only.

#include "layout/paratypesetarea.h"

#include <QtCore/QRectF>

enum : quint16 {
    DX_TAG_PAGEENDS = 1022,
    DX_TAG_PAGESLIDES = 2201,
};

class CDXPageTypesetArea : public CDXParaTypesetArea
{
public:
    explicit CDXPageTypesetArea(CDrawObject *pParent);
    ~CDXPageTypesetArea() override;

    // Per page the index one past its last line.
    QVector<qint32> m_arrdwEndLineOfPage;
    // Per page its slide transition: low byte the advance mode (0 the
    // document's, 1 on a click, 2 not on a click), high byte the seconds
    // after which it advances by itself (0 never). An entry for every page:
    // a page laid out again keeps its entry, and entries of pages that went
    // stay (all are written), for the pages that come back.
    QVector<quint16> m_arrwPageSlide;

    int GetClass() override { return 9804; }
    bool Init(int nSize) override;
    void Assign(CDrawObject *pSrc) override;

    // Closes a page that ends before line nEndLine.
    void AddPage(int nEndLine);
    virtual long GetPageCount()
    {
        if (IsPlacePending())
            SettleLinePlaces();
        return m_arrdwEndLineOfPage.size();
    }
    // The page table, every page settled.
    const QVector<qint32> &PageEnds()
    {
        if (IsPlacePending())
            SettleLinePlaces();
        return m_arrdwEndLineOfPage;
    }
    // A count the pages reach at least, without settling them: the pages
    // placed, and one more while lines below them wait to be placed.
    long GetPlacedPageCount() const { return m_arrdwEndLineOfPage.size() + (IsPlacePending() ? 1 : 0); }
    void SettleLinePlaces() override;
    // Places the waiting lines of at most nPages more pages; true when
    // every line is placed.
    bool SettleSomePages(long nPages);
    long GetPageNo(unsigned long nLine) override;
    void GetPageLineRange(long nPage, long &nFirst, long &nLast) override;

    bool OnReloadDeriveProperty() override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnAfterLoadDeriveProperty() override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    bool CheckContent(bool bRepair) override;

    void DrawNormal(QPainter &painter, QPoint *pOffset) override;

    // Line breaker hooks: the first line starts below the top margin, the
    // page table is cut back where a run starts, lines that cross a page
    // bottom or follow a page break go to the next page.
    long TypesetFirstLineY() override;
    void TypesetBegin(long nY) override;
    void TypesetKeepRest(long nLine) override;
    bool TypesetCheckBottom(long nLine, long &nY, long nHeight) override;
    void TypesetLineDone(long nLine, long nY, long nHeight, bool bPageBreak, long &nNextY) override;
    void TypesetEnd() override;
    bool TypesetMoveRest(long nLine, long nY, long nCountAtStart) override;
    bool TypesetRestIsOwn(long nRest) override;
    long TypesetMoveSpread() override;

    // The line a floating object dropped at a document position belongs to.
    long GetAnchorLineAt(QPoint position);
    // Anchors a floating object with its top-left at a document position on
    // the line under it on its page (a derived object on the line of its
    // first derive parent).
    void SetDrawObjectPos(QPoint pt, CDrawObject *pObject) override;

protected:
    // Top of the text on page nPage plus the spacing above line nLine, in
    // the area's own y.
    long PageTextTop(long nPage, long nLine);
    // Whether a line at nY reaching nHeight down crosses its page's bottom
    // margin and may move to the next page. Only while a run lays lines
    // out (it takes the area's top from the run's start).
    bool IsPastPageBottom(long nLine, long nY, long nHeight);
    // Bottom of the text of the page the run is on, in the area's own y.
    long PageTextBottom();
    // Slide entry of a page that has none yet.
    quint16 DefaultSlide();
    // Pages to draw; false when none.
    bool GetDrawPageRange(long &nFirst, long &nLast);
    // Last page the view shows, counted from the scroll place alone.
    long LastShownPage();

private:
    // What a paint reaches, in the painter's coordinates (its device within
    // its clip); false when that cannot be told (a turned area).
    bool PaintReach(const QPainter &painter, QRectF &reach);
    // How far, in device pixels, a line's ink may reach past its box.
    long LineInkMargin();
    // The paragraph spacing of a line (its run's format), as the moving of
    // lines keeps it for the two lines asked last.
    struct Spacing
    {
        long nLine = -1;
        int s = 0, nBefore = 0, nAfter = 0;
    };
    // Where moving the lines after a keystroke (TypesetMoveRest) goes on
    // when it stopped below the pages it had to place: the next line, its
    // y, and the state of the walk over the old page ends and spacings.
    struct MoveState
    {
        long nLine = 0, nShift = 0;
        long n = 0, y = 0;
        int t = 0;
        long nPage = -1, nPageTop = 0;
        long nRunHint = 0;
        Spacing spacings[2];
    };
    MoveState m_move;
    bool m_bSettling = false;
    // Moves lines on from m_move until nPageLimit pages are closed; true
    // when the last line is placed.
    bool MoveLinesOn(long nPageLimit);
    // Ends the page table at the lines' end (TypesetEnd).
    void ClosePageTable();
    // Page ends a run cut off the table, put back when it stops with the
    // lines below in place: the table as it was when the run began, kept
    // shared, its ends from m_nTailFrom on being those cut off.
    QVector<qint32> m_arrdwPageTail;
    int m_nTailFrom = 0;
    // A page table found rising from m_nRisingFrom on, kept shared with it:
    // while the table's data is this one, it is not looked over again.
    QVector<qint32> m_arrdwRisingPages;
    int m_nRisingFrom = 0;
    // Top of the area's rectangle, taken once when a run starts: the page
    // test of every line needs it, and the area does not move while its
    // lines are laid out.
    long m_nRunTop = 0;
    // The line table's edit count when a run last closed the page table
    // (~0: the table came from elsewhere, a file or a copy), and whether the
    // page ends the current run cut off were made for the lines as they
    // stood when it began.
    quint64 m_nPagedEdits = ~quint64(0);
    bool m_bTailMatches = false;
};

#endif // PAGETYPESETAREA_H
