#ifndef TYPESETAREA_H
#define TYPESETAREA_H

// Base of every typeset area: a run of rich text (a string that always ends
// in a carriage return, one u16 font id per character, embedded objects that
// stand in the text as one character each), the virtual interface that the
// layers of the area chain fill in, measurement and the one line breaker,
// drawing of lines, caret handling and typed input.

#include "foundation/drawobject.h"
#include "layout/gapstore.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QFont>

#include <climits>
#include <functional>

class QIODevice;
class QPainter;
class CDXDraTypesetArea;
class CFontDescr;
class CParaDescr;
class CItemDescr;
class CGeometryObject;
class CAroundBlock;
class CColumnAreaInfo;
class CDXScreenFont;

// The width and the height a packed text extent (GetTextExtentSize) holds:
// its low and its high 32 bits, signed.
inline long DXExtentWidth(qint64 extent) { return long(qint32(quint32(quint64(extent) & 0xFFFFFFFFu))); }
inline long DXExtentHeight(qint64 extent) { return long(qint32(quint32(quint64(extent) >> 32))); }

// Font-id values with a meaning of their own.
enum : quint16 {
    DX_OBJECT_MARK = 0x8000, // bit 15: the character stands for an embedded object
    DX_FONT_FILLER = 0x7FFF, // follows a double-byte character in the GBK file form
};

// Line numbers that ask Typeset for a whole re-layout.
enum : long {
    DX_TYPESET_ALL = -1000000,
    DX_TYPESET_ALL_NO_PARENT = -1000001,
};

// Record tags of the text model.
enum : quint16 {
    DX_TAG_TEXT = 1012,
    DX_TAG_FONTIDS = 1013,
    // Windows-compatible flavour only, after 1013: the code units its GBK
    // text could not hold, each stored there as '?'; readers that do not
    // know it keep the '?'.
    DX_TAG_UNICODE = 1016,
    DX_TAG_OBJECTS = 1030,
    DX_TAG_OBJECT = 1036,
    DX_TAG_DERIVE = 1037,
    DX_TAG_OLDTABLE = 4001,
};

class CDXTypesetArea : public CDrawObject
{
public:
    explicit CDXTypesetArea(CDrawObject *pOwner);
    ~CDXTypesetArea() override;

    CDXTypesetArea(const CDXTypesetArea &) = delete;
    CDXTypesetArea &operator=(const CDXTypesetArea &) = delete;

    // --- text model -----------------------------------------------------
    // Gap stores: typing moves only what lies between two edits.
    CDXGapText m_strText;
    CDXGapFontIds m_arrwFontDsr;
    QVector<CDrawObject *> m_arrEmbedObject;
    qint64 m_nCaretPos = 0;
    QVector<quint16> m_arrwLoadedFontDsr;

    // The area holds a fragment of text (a selection image being put back):
    // it need not end in a paragraph end.
    bool m_bFragment = false;

    long GetTextLength() override { return m_strText.size(); }
    quint16 GetCharFontID(long nPos) override;
    CDXTypesetArea *AsTypesetArea() override { return this; }
    bool IsTypesetAreaObject() override { return true; }
    CDrawObject *GetAreaOwner() override { return m_pParent; }
    QVector<CDrawObject *> *GetObjectList(unsigned char byRelation) override;

    // --- drawing-object operations given a body here --------------------
    void Assign(CDrawObject *pSrc) override;
    void ResetContent() override;
    bool FindCompare(CDrawObject *pOther) override;
    long FindTypeset(CDXTypesetArea *pArea, long nFrom) override;
    bool Init(int nSize) override;
    void ReInit() override;
    void Destory() override;
    CDXTypesetArea *GetInitActiveArea() override { return this; }
    long GetDefaultFontSize() override;
    bool RecalcSize() override;
    bool Read(QIODevice *pDevice) override;
    bool Write(QIODevice *pDevice) override;
    void DrawNormal(QPainter &painter, QPoint *pOffset) override;
    CDrawObject *GetMouseOverDrawObject(QPoint pt, CDrawObject *pExclude) override;
    CDXTypesetArea *GetActiveTypesetArea(quint32 nKey, CDXTypesetArea *pCurrent) override;
    void ChangeFont(CFontDescr *pFont) override;
    void ChangeAllContentFont(CFontDescr *pFont) override;
    void ChangeFont(int nKind, QString &strFamily, double dSize, quint32 nColor,
                    bool bBold, bool bItalic, bool bUnderline, bool bAll) override;
    void AlterFontDsr(QVector<quint16> &map) override;

    // --- virtual interface of the area chain ----------------------------
    virtual bool IsTopArea();
    virtual bool CanShowCaret() { return true; }
    bool HasFixedWidth() override { return false; }
    virtual bool IsClickFocusRefused() { return false; }
    virtual bool IsKeepVerticalKeys() { return false; }
    virtual long GetLineCount() = 0;
    virtual long GetLineStart(long nLine) = 0;
    virtual long GetLineEnd(long nLine) = 0;
    virtual long GetLineYPos(long nLine) = 0;
    virtual long GetLineHeight(long nLine) = 0;
    long GetLineAscent(long nLine) override = 0;
    virtual long GetLineBand(long nLine) { return 0; }
    virtual long GetLineColumn(long nLine) { return 0; }
    virtual void SetLineEnd(long nLine, long nValue) = 0;
    virtual void SetLineYPos(long nLine, long nValue) = 0;
    virtual void SetLineHeight(long nLine, long nValue) = 0;
    virtual void SetLineAscent(long nLine, long nValue) = 0;
    virtual void SetLineBand(long nLine, long nValue) {}
    virtual void SetLineColumn(long nLine, long nValue) {}
    virtual bool IsHardEOL(long nLine) { return true; }
    virtual bool IsShowParaMark(long nLine);
    virtual long GetLineNo(unsigned long nPos) { return 0; }
    virtual bool GetLinePos(long nLine, long &nStart, long &nEnd) = 0;
    QRect GetLineRect(long nLine) override = 0;
    virtual long GetLineRectWidth(long nLine);
    virtual void SetParentTypesetFocus(unsigned int nKey, bool bShift);
    virtual void InsertArea(CDXTypesetArea *pSrc, bool bStepStart);
    // Focuses the next object like one of the patterns in the root's find
    // direction. Objects are taken in the order of their tops, and of the
    // searched lists and their entries on equal tops, so that the search
    // visits each once per round.
    bool FindObject(CDrawObject *pPattern, bool bFromStart);
    virtual bool FindObjects(const QVector<CDrawObject *> &patterns, bool bFromStart);
    virtual long GetPageNo(unsigned long nLine);
    virtual void CharKey(int nKey) { Char(QChar(0), nKey); }
    virtual void Char(QChar ch, int nKey);
    virtual int KeyDown(int nKey, bool bNoEnter);
    virtual void MouseMove(QPoint pt);
    virtual void LButtonDown(QPoint pt);
    virtual void LButtonUp(QPoint pt);
    virtual void DrawLine(QPainter &painter, long nLine);
    // A line outside what a paint reaches: its inline objects are placed
    // and drawn as DrawLine does, its glyphs and marks are not.
    void DrawLineObjects(QPainter &painter, long nLine);
    virtual void InsertLine(long nIndex, long nEnd, long nHeight, long nAscent) {}
    virtual bool RemoveLine(long nFirst, long nCount) { return false; }
    // Lines inserted or removed so far (each moves the places of the lines
    // below it by its own height).
    virtual quint64 LineTableEdits() const { return 0; }
    virtual void AdjustObjLine(long nLine, long nDelta);
    virtual long GetLineInterval(long nLine, int *pAbove, int *pAfterPrev, int *pBelow) = 0;
    virtual void ChangeBehindCaretLine(int n, int nPos) {}
    long GetLineValidWidth(long nLine) override { return GetLineRectWidth(nLine); }
    virtual long GetLineIndent(long nLine, long &nLeft, long &nRight, bool bFlag);
    // pGap (null: not wanted) takes the extra space between words of a
    // justified line, which needs the line measured.
    virtual long GetLineIndent(long nLine, long &nLeft, long &nRight, long &nItemPos,
                               double *pGap, QString *pItemText);
    virtual long GetParaNo(int nPos) { return 0; }
    virtual long GetParaRunDsr(long nRun) { return 0; }
    virtual long GetParaDsr(long nPara, CParaDescr **ppPara, CItemDescr **ppItem, long *pIndex)
    {
        return -1;
    }
    // Font id of a line's bullet or number (measured and painted alike).
    virtual int GetLineItemFontID(long nLine) { return 0; }
    virtual bool IsMathMode();
    virtual bool IsOperatorConvert() { return false; }
    virtual int GetDrawObjectID(CDrawObject *pObject, QVector<CDrawObject *> *&pList);
    bool DeleteDrawObject(CDrawObject *pObject) override;
    virtual void WriteSelection(QIODevice *pDevice, long nFrom, long nTo, bool bWithFloating);
    virtual void WriteSelectObject(QIODevice *pDevice, CDrawObject *pObject);
    virtual void OnAfterLoadDeriveProperty() {}
    virtual void OnSaveSelectionDeriveProperty(QIODevice *pDevice, long nFrom, long nTo) {}
    virtual long GetColumnAreaID(long nLine) { return 0; }
    virtual CColumnAreaInfo *GetColumnInfo(long nLine) { return nullptr; }
    virtual CAroundBlock *GetAroundBlock(long nTop, long nBottom) { return nullptr; }
    virtual CAroundBlock *GetLineAroundBlock(long nLine) { return nullptr; }
    virtual bool InsertPicture(const char *pData, int nSize, const char *pName,
                               unsigned char byRelation, int nKind, QRect rect)
    {
        return false;
    }

    // Hooks of the upper layers into the line breaker; neutral here. The
    // page layer answers the first line's y (its top margin), starts and
    // closes its page table and moves lines that cross a page bottom.
    virtual long TypesetFirstLineY() { return 0; }
    virtual void TypesetBegin(long nY) {}
    // Called after a unit was placed and when a line ends: answers true and
    // sets nY when the line has to be laid again lower (next page, column).
    virtual bool TypesetCheckBottom(long nLine, long &nY, long nHeight) { return false; }
    virtual void TypesetEnd() {}
    // Wrap blocks (paragraph layer); neutral here. Start may move the run's
    // first line back to the first line beside a block; Line answers whether
    // the line is laid beside a block (it may move the line's y); Limits
    // narrows the line's device-pixel limits to its band; NoFit and Check
    // answer true with a new y when the line is to be laid again (a first
    // unit too wide for its band; a line that reaches into a block); Commit
    // stores the line's band.
    virtual long TypesetWrapStart(long nLine) { return nLine; }
    virtual bool TypesetWrapLine(long nLine, long &nY) { return false; }
    virtual void TypesetWrapLimits(long nLine, long &nLeft, long &nRight) {}
    virtual bool TypesetWrapNoFit(long nLine, long &nY) { return false; }
    virtual bool TypesetWrapCheck(long nLine, long &nY, long nHeight) { return false; }
    virtual void TypesetWrapCommit(long nLine) {}
    // Asked where a run could stop before nLine, which was at its old y
    // and is to go to nY: -1 when no block is near the lines from nLine
    // on, nLine when the run must go on laying them, or the first line a
    // block ahead may change, the lines up to which only move.
    virtual long TypesetWrapNext(long nLine, long nY) { return -1; }
    // After a run: the first line of a block that moved after the run laid
    // lines beside it (its line came later and moved), to be laid again;
    // -1 none.
    virtual long TypesetWrapMoved() { return -1; }
    // Floating objects (paragraph layer); neutral here. Begin is told as a
    // run starts, End as it ends, with the characters of the lines it laid
    // [nFrom, nTo): the objects then stand on the lines that hold their
    // characters.
    virtual void TypesetAnchorsBegin() {}
    virtual void TypesetAnchorsEnd(long nFrom, long nTo) {}
    // Told as a layout starts, before its runs; bWhole: of every line.
    virtual void TypesetLayoutBegin(bool bWhole) {}
    // The most the distance between two lines a page apart can change as
    // lines move over page ends (a page's height); 0 without pages.
    virtual long TypesetMoveSpread() { return 0; }
    // Columns and pages (upper layers); neutral here. RunStart may move the
    // run's first line back (to the start of a column section); LineBegin
    // is told each line before its rectangle is taken; LineDone may move the
    // next line (page break, next column, below a column section); CanStop
    // refuses the early stop where lines below must be laid again. A hook
    // that sets m_nTypesetJumpLine while answering TypesetCheckBottom sends
    // the run back to that line, at the y it gave.
    virtual long TypesetRunStart(long nLine) { return nLine; }
    virtual void TypesetLineBegin(long nLine) {}
    virtual void TypesetLineDone(long nLine, long nY, long nHeight, bool bPageBreak, long &nNextY) {}
    virtual bool TypesetCanStop(long nLine) { return true; }
    // A run stopped with the lines from nLine on exactly where they were:
    // what the run set aside for them (the page table) stands again.
    virtual void TypesetKeepRest(long nLine) {}
    // Whether the lines from nRest on, below an early stop, depend only on
    // their own place: false where wrap blocks or column sections tie them
    // to lines above, or the rows of a table meet at the stop.
    virtual bool TypesetRestIsOwn(long nRest) { return true; }
    // A run stopped early after a text edit: the lines from nLine on keep
    // their characters and only move, the first of them to nY (nCountAtStart:
    // the line count when the run began). True when the hook moved them all
    // (the page layer does it from where they stood, and may leave those
    // below the pages shown to be placed later: SettleLinePlaces); false
    // leaves it to the line breaker's line-by-line pass.
    virtual bool TypesetMoveRest(long nLine, long nY, long nCountAtStart) { return false; }
    // A keystroke may leave the places of the lines below the shown pages,
    // and the pages they make, to be worked out later: this works them out
    // now. Every reader of a line's y or of the page table beyond what is
    // placed, and every change of the text, formats or lines, comes here
    // first (the line and page layers do it for their own accessors).
    virtual void SettleLinePlaces() {}
    // The same for the document's body and this area: an edit comes here
    // before it changes anything.
    void SettleBody();
    // True when the area's units never break a line (one-line areas, and
    // areas owned by a growing text box).
    virtual bool IsNeverBreak();

    // Object lists, by number, for stable addresses of nested areas and
    // objects (undo records): 0 is the embedded list; the paragraph layer
    // adds its floating lists.
    virtual int GetObjectListCount() { return 1; }
    virtual QVector<CDrawObject *> *GetObjectListAt(int nList)
    {
        return nList == 0 ? &m_arrEmbedObject : nullptr;
    }

    // --- embedded objects -------------------------------------------------
    CDrawObject *GetEmbedObject(int i);
    CDrawObject *GetDrawObject(long i);
    long GetEmbedObjectPos(CDrawObject *pObject) override;
    void ChangeEmbedObjectLine(long nLine, int nDelta);
    static void ChangeTextBlockBehindCaretLine(int nPos, int n, long &nStart, long &nEnd);
    // Removes object index nIndex from the list (not deleting it) and lowers
    // every object mark that names a higher index.
    void RemoveEmbedObjectAt(int nIndex);
    // Moves list entry nFrom to index nTo; object marks follow.
    void MoveEmbedObject(int nFrom, int nTo);
    // Every object in the text at once to its new index: to[i] is where
    // the one at i goes (a permutation of the indexes, else nothing moves).
    void PermuteEmbedObjects(const QVector<int> &to);

    // --- editing entry points -------------------------------------------
    bool InsertText(const char *pUtf8, long nPos);
    bool AppendText(const char *pUtf8);
    bool SetFont(long nFirst, long nEnd, CFontDescr *pFont);
    void InsertMathSymbol(unsigned int) {}
    void DeleteChar(bool bBackward);
    void DeleteSelection();
    void CancelBlock(int nDirection);
    // Puts an object into the text at the caret, records it and lays out.
    void InsertEmbedObjectAtCaret(CDrawObject *pObject);
    // Inserts one character with a given font id at the caret (replays).
    void InsertCharAtCaret(QChar ch, quint16 wFontID);
    // Lays the lines out again from the caret's line after an edit.
    void RelayoutAtCaret();
    // Lines nFirst..nLast took new heights from what stands on them (a
    // table row from its cells): they are laid out again, and the lines
    // below, whose characters, formats and heights are as before, only move.
    void LayoutAfterLineHeights(long nFirst, long nLast);

    // --- records ---------------------------------------------------------
    void SaveObjects(QIODevice *pDevice, QVector<CDrawObject *> &list, unsigned short nTag,
                     bool bDocumentMode);
    // Reads one object-list block whose payload ends at nEnd (-1: the device).
    bool LoadObjects(QIODevice *pDevice, QVector<CDrawObject *> &list, qint64 nEnd = -1);
    bool FindObject(QVector<CDrawObject *> &list, CDrawObject *pPattern, bool bFromStart);
    // The search over the lists taken as one list, in the order given.
    bool FindObjectIn(const QVector<QVector<CDrawObject *> *> &lists, const QVector<CDrawObject *> &patterns,
                      bool bFromStart);

    // Consistency of the text model after any read: equal lengths, final 13,
    // every object mark names an existing object exactly once. Repair makes
    // a broken model consistent (marks without object become plain spaces);
    // the answer is whether the model was consistent before.
    virtual bool CheckContent(bool bRepair);
    // Font ids outside the document's font table become 0.
    bool ClampFontIds();
    // Inline objects of the list that no character names are deleted, the
    // marks of the others renumbered (a damaged record's repair).
    void DropUnnamedObjects();

    // --- measurement -----------------------------------------------------
    quint16 GetFontDsr(int i);
    quint16 GetCaretFontDsr(int nPos);
    bool IsChar(long i);
    // The unit that starts at i: a word with the spaces after it, one
    // character, or 0 at a paragraph end or a page break; the scan stops at
    // nStop (the length then at most nStop - i), so that a caller that
    // needs no more than a line's part of a long word never reads past it.
    long GetNextWordLen(int i, int nStop = INT_MAX);
    // Width in pixels at zoom 1 of [nStart, nStart + n), whatever the zoom:
    // the one measure of positions along a line for layout, caret, hit
    // tests and drawing.
    long WidthAtZoomOne(long nStart, long n);
    // WidthAtZoomOne(nStart, m) for every m in [0, n], into widths[m]: the
    // places of a word's characters, its fonts looked up once a run.
    void PrefixWidthsAtZoomOne(long nStart, long n, QVector<long> &widths);
    // The line's indent, bullet place and word gap in pixels at zoom 1.
    void LineIndentAtZoomOne(long nLine, long &nLeft, long &nItemPos, double &dGap, QString *pItemText);
    qint64 GetTextExtentSize(long nStart, long n, int *pAscent = nullptr,
                             CDrawObject **ppObject = nullptr, bool bInMM = false);
    int GetLimitDispCharCount(int nFirst, int nEnd, int nWidth, QSize &size);
    long CalcLineHeight(long nLine);
    void Typeset(long nFromLine, long nYLimit);

    // The descriptor behind a font id, or null when the id is no font.
    CFontDescr *GetFontDescr(int nId);
    // The font to measure and draw a descriptor with: its pixel size comes
    // from the root's conversion at the logical resolution and the zoom.
    QFont GetScreenFont(CFontDescr *pFont);

    // --- caret, hit testing and navigation ---------------------------------
    long GetCharPos(QPoint pt, long &nLine);
    // The line GetCharPos takes for a point yRel below the area's top at
    // logical x; -1 when no line reaches down to it. This one looks at every
    // line, in whatever order the lines stand.
    virtual long FindLineAt(long yRel, long x);
    long GetCharPos(long nLine, long nX, QPoint *pCaretPoint);
    qint64 GetCharPoint(long nPos, long *pLine, bool bAtLineStart);
    void GotoNewLine(long nLine, bool bForce);
    bool SetSubTypesetFocus(unsigned int nKey, bool bShift, bool bFromCaret);
    // Whether the object that stands for this area is in pParent's text or
    // object lists.
    bool IsHostedIn(CDXTypesetArea *pParent);
    unsigned short GetTypesetRotateInfo(QPoint &centre);

    // The root of the document this area belongs to, or null.
    CDXDraTypesetArea *GetRoot();

    // Where the navigation keys read Shift and Ctrl from: the application's
    // keyboard state (tests drive it directly).
    static Qt::KeyboardModifiers (*s_pfnKeyboardModifiers)();

protected:
    // Shared by Read and the selection record: text and font-id records.
    void WriteTextRecords(QIODevice *pDevice, long nFrom, long nTo, bool bNative,
                          const QVector<int> *pObjectNumbers);
    // Block 1036 of one object; bToLineZero re-anchors it to line 0.
    void WriteObjectBlock(QIODevice *pDevice, CDrawObject *pObject, bool bToLineZero);
    // Whether any object in the text is a table row.
    bool HasTableRows() const;
    // The objects in the text [nFrom, nTo) not anchored on nLine are
    // anchored there and place their parts again.
    void AnchorTextObjects(long nLine, long nFrom, long nTo);
    // Line index used to place objects on lines when laying out.
    void PlaceObjectsOfUnit(long nLine, long nPos, long nLen, long nXPixel, long nLeftLimit,
                            long nLeftOffset);

    // Line of the last edit while a layout after it runs: the early stop of
    // the line breaker never happens above it (-1: no edit).
    long m_nEditLine = -1;
    // Last character of a range whose fonts changed while a layout after it
    // runs: the run lays every line up to it again, however the lines above
    // ended (-1: none).
    long m_nEditEndChar = -1;
    // First character of a paragraph whose characters took another
    // paragraph format (a cut that left their run, or runs put back): the
    // next layout starts no later than its line (-1: none).
    long m_nFormatChangedAt = -1;
    // Line the run goes back to (see TypesetCheckBottom); -1 none.
    long m_nTypesetJumpLine = -1;
    // While the line breaker lays line m_nLayingLine again to the end it
    // found, m_nLayingEnd: its spacing is read with that end, not with the
    // one the line held before (-1: none).
    long m_nLayingLine = -1;
    long m_nLayingEnd = -1;
    // Height (and base line) of a line's characters as laid now.
    long MeasureLineHeight(long nLine, long &nAscent);
    // The height a laid line of nHeight is tested against a page's bottom
    // with, as the line breaker tests it: a table row is tested as a unit
    // in whole pixels before its line takes the row's own height.
    long PageTestHeight(long nLine, long nHeight);
    // True while a layout after typing or deleting text runs: only the text
    // changed, every paragraph format and line below the edit is as before.
    bool m_bTextEditRun = false;
    // True while LayoutAfterLineHeights runs: nothing ties the lines below
    // the changed ones to the lines above but their places.
    bool m_bLineHeightRun = false;
    // While a run lays every line of a text, the objects marked in it take
    // their lines as the run lays them, so the lines that come and go before
    // that move only the others and the table rows (AdjustObjLine): their
    // indexes in m_arrEmbedObject.
    bool m_bRunPlacesMarkedObjects = false;
    QVector<int> m_arrObjectsMovedAtOnce;
    // The same for the objects on the page that stand on lines (floating
    // and behind the text): such a run ends by putting each on the line of
    // its character (TypesetAnchorsEnd).
    bool m_bRunPlacesLineObjects = false;

private:
    // DrawLine's work; without glyphs only the inline objects.
    void PaintLine(QPainter &painter, long nLine, bool bGlyphs);
    struct LineMeasure
    {
        long nMaxHeightPx = 0;
        long nAscentMM = 0;
        long nDescentMM = 0;
    };
    void TypesetLines(long nFromLine, long nYLimit);
    // Whether line nLine and all after it stay as they are when the run ends
    // before it at y: the line count is the run's starting count and the
    // line has its y, height and ascent already. Asked only of a run that
    // inserted and removed no line: those move the places below by their
    // heights, across page ends too, so a place that matches says nothing.
    bool IsRestInPlace(long nLine, long nY, long nCountAtStart);
    // Takes a line set by a hook to go back to; true when the run jumps.
    bool TakeJumpLine(long &nLine);
    void AccumulateUnit(qint64 nExtent, int nAscent, LineMeasure &m);
    void FinishMeasure(const LineMeasure &m, long &nHeight, long &nAscent);
    long UnitWidth(long nPos, long nLen);
    // Width in pixels of [nFrom, nTo), characters of one font, in that font.
    long RunWidth(CDXScreenFont &font, long nFrom, long nTo);
    void LayoutAfterEdit(long nLine, long nYLimit);
    // Delete on the focused object (or the multi-selection's members): the
    // objects leave with their undo records as one step; nLine (-1: only a
    // repaint) and nYLimit are where the text is to be laid again.
    bool DeleteFocusedObject(bool bBackward, long &nLine, long &nYLimit);
    // Takes one object of this area off the page with its record, its wrap
    // block, its constructions, and a group it leaves with one member.
    bool RemoveObject(CDrawObject *pObject, bool bBackward, bool bStepStart, long &nLine, long &nYLimit);
    // Backspace and Delete at the edges of column sections and list items,
    // which keep the text as it is (see Char); true when the key was used.
    bool KeepsParagraphEdge(bool bBackward);
    int MoveKey(int nKey, bool bShift, bool bCtrl, bool bNoEnter, long nLine);
    void ApplyFontMapping(long nFrom, long nTo, const std::function<quint16(quint16)> &fn);
};

#endif // TYPESETAREA_H
