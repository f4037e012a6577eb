#ifndef PARATYPESETAREA_H
#define PARATYPESETAREA_H

// Third layer of the area chain: paragraph runs with their format ids, the
// floating object lists (in front, behind, wrapped), the text-wrap blocks
// with the band each line lies in, text hyperlinks, the vertical alignment
// of table cells and the record of a simulation world.

#include "layout/linetypesetarea.h"
#include "layout/textlinks.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>

#include <algorithm>

class CAroundBlock;
class CTable;
struct tagValue;
class CGeometryObject;
class Engine_Active_World;
class Engine_Circuit_World;

// Record tags of the paragraph layer.
enum : quint16 {
    DX_TAG_PARARUNS = 1014,
    DX_TAG_VERTALIGN = 1015,
    DX_TAG_LINEBANDS = 1024,
    DX_TAG_AROUNDBLOCKS = 1025,
    DX_TAG_FLOATOBJECTS = 1031,
    DX_TAG_BACKOBJECTS = 1032,
    DX_TAG_AROUNDOBJECTS = 1033,
    DX_TAG_TEXTLINKS = 1045,
    DX_TAG_PHYSICSWORLD = 9860,
};

// Ranges of paragraph-run format ids.
enum : int {
    DX_PARA_ITEM_BASE = 30000,
    DX_PARA_LEVEL_BASE = 60000,
    DX_PARA_CONTENT_BASE = 61000,
};

class CDXParaTypesetArea : public CDXLineTypesetArea
{
public:
    explicit CDXParaTypesetArea(CDrawObject *pOwner);
    ~CDXParaTypesetArea() override;

    // --- tables --------------------------------------------------------------
    QVector<quint16> m_arrwParaDsr;
    CDXLineEnds m_arrdwEndCharOfPara;
    QVector<CDrawObject *> m_arrFloatObject;
    QVector<CDrawObject *> m_arrBackObject;
    QVector<CDrawObject *> m_arrAroundObject;
    CDXLineTable<quint16> m_arrwLineBand;
    QList<CAroundBlock *> m_listAroundBlock;
    CDXTextLinks m_listHyperLink;
    quint8 m_byVertAlign = 0;
    // The worlds of a simulation frame's area, owned and deleted after the
    // area's objects: the stepped world of a rigid-body or optics frame and
    // the circuit world of a circuit lab. A world record no world of the
    // frame reads is kept as its bytes so that nothing is lost.
    Engine_Active_World *m_pActiveWorld = nullptr;
    Engine_Circuit_World *m_pCircuitWorld = nullptr;
    QByteArray m_baPhysicsWorld;
    bool m_bHasPhysicsWorld = false;

    int GetClass() override { return 9803; }

    // --- life cycle ------------------------------------------------------------
    bool Init(int nSize) override;
    void Assign(CDrawObject *pSrc) override;
    void ResetContent() override;
    void ReInit() override;
    void Destory() override;

    // --- records ---------------------------------------------------------------
    // The text layer's record; false also when the text links' record is
    // damaged.
    bool Read(QIODevice *pDevice) override;
    bool OnReloadDeriveProperty() override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    bool OnLoadPhysicsWorld(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSavePhysicsWorld(QIODevice *pDevice) override;
    void OnAfterLoadDeriveProperty() override;
    void OnSaveSelectionDeriveProperty(QIODevice *pDevice, long nFrom, long nTo) override;
    bool CheckContent(bool bRepair) override;

    // --- line table --------------------------------------------------------------
    long GetLineBand(long nLine) override;
    void SetLineBand(long nLine, long nValue) override;
    void InsertLine(long nIndex, long nEnd, long nHeight, long nAscent) override;
    bool RemoveLine(long nFirst, long nCount) override;
    void AdjustObjLine(long nLine, long nDelta) override;
    void ChangeBehindCaretLine(int n, int nPos) override;
    // The first character of the paragraph that holds nPos: nPos itself
    // right after a paragraph end, 0 in the first paragraph.
    qint32 ParagraphStartOf(qint64 nPos) const;
    // The characters [nFrom, nTo) took another paragraph format: the next
    // layout lays every line from the one before their first paragraph to
    // their last again.
    void FormatChangedIn(qint64 nFrom, qint64 nTo)
    {
        m_nFormatChangedAt = ParagraphStartOf(nFrom);
        m_nEditEndChar = std::max(m_nEditEndChar, long(nTo) - 1);
    }
    bool IsShowParaMark(long nLine) override;
    QRect GetLineRect(long nLine) override;
    int GetLineTop(long nLine) override;
    long GetLineValidWidth(long nLine) override;

    // --- paragraph runs and formats ------------------------------------------
    long GetParaNo(int nPos) override;
    long GetParaNoByLine(long nLine);
    long GetParaRunDsr(long nRun) override;
    long GetParaDsr(long nLine, CParaDescr **ppPara, CItemDescr **ppItem, long *pRun) override;
    // Resolves a run format id to its paragraph format and item record.
    CParaDescr *ResolveParaID(long nId, CItemDescr **ppItem);
    void ChangePara(int nId, bool bKeepList);
    // Takes the caret's paragraph out of its bullet or numbering list (it
    // keeps the item's paragraph format), with undo; false when the
    // paragraph is in no such list.
    bool RemoveCaretListItem();
    bool SetPara(long nStart, long nEnd, CParaDescr *pFormat);
    void AlterParaDsr(QVector<quint16> &paraMap, QVector<quint16> &itemMap) override;
    bool GetLineItemInfo(long nLine, QString &strText, long &nX, QSize &size);
    // The font id a line's bullet or number is measured and painted with.
    int GetLineItemFontID(long nLine) override;
    long GetLineIndent(long nLine, long &nLeft, long &nRight, bool bWithItem) override;
    long GetLineIndent(long nLine, long &nLeft, long &nRight, long &nItemPos, double *pGap,
                       QString *pItemText) override;
    void InsertObjects(CDXParaTypesetArea *pSrc);
    void InsertArea(CDXTypesetArea *pSrc, bool bStepStart) override;

    // --- tables in text lines (tables/tablelines.cpp) ----------------------
    // The row a line stands for, or null.
    CTable *IsTableLine(long nLine);
    // The n-th table line of the area, counting over all its tables.
    CTable *GetTableRow(long n);
    // A new table of nRows rows at a character position; the first row.
    CTable *InsertTable(int nPosition, int nColumns, int nRows, bool bNewLine);
    // One existing row as a new table line before the paragraph at nPosition.
    CTable *InsertTable(int nPosition, CTable *pRow);
    // Derives the vertical merges of the table at or nearest to a line again.
    void AdjustMergeTableCell(long nLine);
    // Value of cell k of the n-th table line: 0 number, 1 text, 2 a formula's
    // result of kind 2, 3 a formula's error, 4 no such cell.
    int GetCellValue(tagValue &value, int n, int k);

    // --- object lists --------------------------------------------------------------
    QVector<CDrawObject *> *GetObjectList(unsigned char byRelation) override;
    int GetObjectListCount() override { return 4; }
    QVector<CDrawObject *> *GetObjectListAt(int nList) override;
    int GetDrawObjectID(CDrawObject *pObject, QVector<CDrawObject *> *&pList) override;
    bool DeleteDrawObject(CDrawObject *pObject) override;
    bool FindObjects(const QVector<CDrawObject *> &patterns, bool bFromStart) override;
    // Anchors pObject with its top-left at the document point pt. The page
    // layer overrides it.
    virtual void SetDrawObjectPos(QPoint pt, CDrawObject *pObject);
    bool SetDrawObjectPos(CDrawObject *pObject, QPoint topLeft) override;
    bool PasteObject(QIODevice *pDevice, QVector<CDrawObject *> &out);
    void AppendObjects(QVector<CDrawObject *> &objs);
    CDrawObject *InsertGeometryObject(unsigned int nClass, unsigned char byRelation, int,
                                      QRect rect, QPoint *pPoints);
    bool InsertPicture(const char *pData, int nSize, const char *pName, unsigned char byRelation,
                       int nKind, QRect rect) override;
    CDrawObject *FindNextFloatOrBackObject(int &i);
    CDrawObject *GetSuperPositionObject(CGeometryObject *pObject);
    CDXParaTypesetArea *FindTypesetAreaInGraphTextBox(QPoint pt);

    // --- painting, hit testing, mouse ------------------------------------------
    void DrawObjectBehindText(QPainter &painter);
    void DrawObjectBeyondText(QPainter &painter);
    void DrawNormal(QPainter &painter, QPoint *pOffset) override;
    CDrawObject *GetMouseOverDrawObject(QPoint pt, CDrawObject *pAfter) override;
    void GetCursor(QCursor &cursor, QPoint pt) override;
    void SelectNextTabObject();
    void LButtonDown(QPoint pt) override;

    // --- wrap blocks ---------------------------------------------------------------
    // op 0 adds the object's share of the wrap blocks, 1 removes it, any
    // other value removes and adds again.
    void ChangeAroundBlock(CDrawObject *pObject, int nOp);
    // Gives the wrap objects among objects their blocks (nOp 0) or takes
    // the blocks away (nOp 1) and lays out again the lines beside them: those
    // of pCaller from nLine to nYLimit, which are widened and left to the
    // caller, those of other areas here.
    static void ChangeWrapBlocks(const QVector<CDrawObject *> &objects, int nOp, CDXTypesetArea *pCaller,
                                 long &nLine, long &nYLimit);
    CAroundBlock *GetAroundBlock(long nTop, long nBottom) override;
    virtual CAroundBlock *GetAroundBlock(CDrawObject *pObject);
    CAroundBlock *GetLineAroundBlock(long nLine) override;
    // Vertical range of an object in area coordinates.
    void GetObjectRange(CDrawObject *pObject, long &nTop, long &nBottom);

    // Line-breaker hooks: lines beside a wrap block are laid in its bands.
    long TypesetWrapStart(long nLine) override;
    bool TypesetWrapLine(long nLine, long &nY) override;
    void TypesetWrapLimits(long nLine, long &nLeft, long &nRight) override;
    bool TypesetWrapNoFit(long nLine, long &nY) override;
    bool TypesetWrapCheck(long nLine, long &nY, long nHeight) override;
    void TypesetWrapCommit(long nLine) override;
    long TypesetWrapNext(long nLine, long nY) override;
    long TypesetWrapMoved() override;
    void TypesetAnchorsBegin() override;
    void TypesetAnchorsEnd(long nFrom, long nTo) override;
    void TypesetLayoutBegin(bool bWhole) override;
    bool TypesetRestIsOwn(long nRest) override;
    // The x range of a line's column in area coordinates; false outside
    // column sections (the whole width then).
    bool GetLineColumnRange(long nLine, long &nLeft, long &nRight);
    // Whether a band leaves a column room for text: bands wholly or nearly
    // beside the column are not used by its lines.
    static bool BandFitsColumn(const QRect &band, long nLeft, long nRight);
    // Moves [nLeft, nRight] in by the line's paragraph indents. The line
    // stays inside [nLow, nHigh] and at least 3 mm wide where that allows,
    // whatever the indents (a stored format may hold any 16-bit values).
    void IndentLineRect(long nLine, long &nLeft, long &nRight, long nLow, long nHigh);

private:
    // The floating, behind-text and wrapped objects, which stand on lines
    // (header and footer boxes do not).
    template <typename Fn>
    void ForEachLineObject(Fn fn);
    // Gives each of them whose character is not trusted the first
    // character of its line; nTextLen is the length the characters are of.
    void TakeAnchorChars(long nTextLen);
    // The same for one of them.
    void TakeAnchorChar(CDrawObject *pObject, long nTextLen);
    // The first character of line nLine (clamped to the lines), within a
    // text of nTextLen.
    qint32 LineStartChar(long nLine, long nTextLen);
    // Takes the characters not trusted (as TakeAnchorChars, within a text
    // of nTextLen) and moves them all with n characters put in at p (n > 0)
    // or taken out from p on (n < 0), in one pass.
    void ShiftAnchorChars(long nTextLen, int n, int p);
    // The end of the text of the lines from nFrom on that start above nY.
    long TextLaidAbove(long nFrom, long nY);
    bool ShiftParaEnds(long k, int n, int p);
    void ShiftHyperLinks(int n, int p);
    void DeleteOwned();
    void DeleteBlocks();
    bool ReadRuns(QIODevice *pDevice, qint64 nEnd);
    bool ReadBlocks(QIODevice *pDevice, qint64 nEnd);
    bool ReadLinks(QIODevice *pDevice, qint64 nEnd);
    void WriteBlocks(QIODevice *pDevice);
    void WriteLinks(QIODevice *pDevice);
    void RemoveFromBlocks(CDrawObject *pObject);
    void AddToBlocks(CDrawObject *pObject);
    void ComputeBlock(CAroundBlock *pBlock);
    bool LineBeginsParagraph(long nLine);
    void DrawObjectList(QPainter &painter, QVector<CDrawObject *> &list, bool bHeaderFooter);
    CDrawObject *MakePickObject(CGeometryObject *pObject, int nClass, QPoint pt);

    // State of one line-breaking run beside wrap blocks.
    struct WrapRun
    {
        CAroundBlock *pBlock = nullptr;   // block the run is in
        CAroundBlock *pPending = nullptr; // block a relaid line enters
        int nBand = 0;
        long nLowest = 0;
        long nFirstY = 0;
        long nLeft = 0;  // document x limits of the current line
        long nRight = 0;
        long nLine = -1; // line the limits belong to
        int nRelays = 0;
        int nFirstBand = 0; // first band of the block the column can use
        int nColumn = -1;   // column of a section the run is in, -1 none
        QVector<CAroundBlock *> done;
        // Each block's place when the run started, its top, and the end of
        // the text of the lines that started above its bottom.
        struct Before
        {
            CAroundBlock *pBlock;
            long nTop, nTextEnd;
        };
        QVector<Before> before;
        // Each block the run entered, where it stood then, and the line.
        struct Entered
        {
            CAroundBlock *pBlock;
            long nTop, nBottom, nLine;
        };
        QVector<Entered> entered;
        // The count of line table edits as the run started.
        quint64 nEditsAtStart = 0;
        // The entries of a block, or null.
        const Before *BeforeOf(const CAroundBlock *p) const
        {
            auto it = std::find_if(before.cbegin(), before.cend(), [p](const Before &k) { return k.pBlock == p; });
            return it == before.cend() ? nullptr : &*it;
        }
        const Entered *EnteredOf(const CAroundBlock *p) const
        {
            auto it = std::find_if(entered.cbegin(), entered.cend(), [p](const Entered &e) { return e.pBlock == p; });
            return it == entered.cend() ? nullptr : &*it;
        }
    };
    WrapRun m_wrap;
    // Blocks that moved after a run laid lines by them: the next run (of
    // the same layout) does not stop before it has met them.
    struct WrapAgain
    {
        CAroundBlock *pBlock;
        long nTextEnd; // of the lines laid by it where it stood
    };
    QVector<WrapAgain> m_wrapAgain;
    // The count of line table edits as the last run ended: while it holds,
    // the lines below a run's stop stand where a run laid them.
    quint64 m_nLineEditsLaid = ~quint64(0);
    // Set while reading when the text links' record or one of the object
    // lists is cut short or damaged: the area's reader then fails.
    bool m_bRecordDamaged = false;
};

#endif // PARATYPESETAREA_H
