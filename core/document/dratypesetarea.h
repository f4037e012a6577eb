#ifndef DRATYPESETAREA_H
#define DRATYPESETAREA_H

#include "document/propertydialoghandle.h"
#include "document/undohistory.h"
#include "foundation/drawobject.h"
#include "foundation/hyperlink.h"
#include "foundation/itemdescr.h"
#include "layout/columntypesetarea.h"
#include "layout/documentroot.h"

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QVector>

#include <memory>

class CDXDocument;
class CDXFontMetricsCache;
class QPainter;
class QIODevice;
class QImage;
class QMimeData;
class CDXTypesetArea;
class CFontDescr;
class CParaDescr;
class CGeometryObject;
class CGeometryCombo;
class CTable;
class CDXTableTypesetArea;
class CTableCell;
class CMacroBase;
class CDrawObject_Geometry_TableBox;
class DraCaret;
class QPainter;
class QPaintEvent;
class QTimer;
struct tagPropertyLine;

// Version text of a file version for messages (16301100 gives 12.3.0.110).
QString VersionNumberToString(quint32 v);
// The current directory followed by "/".
QString& GetExeDir();

// The document root: the document's body text (the top of the typeset-area
// chain), its tables, page geometry, zoom and conversions, and the editing
// state that the text engine and the objects share. What the layers below
// the document use of it is CDXDocumentRoot (layout/documentroot.h); only
// core/document/, core/windows/ and what stands above them include this
// header.
class CDXDraTypesetArea : public CDXColumnTypesetArea, public CDXDocumentRoot
{
public:
    explicit CDXDraTypesetArea(CDXDocument* document = nullptr);
    ~CDXDraTypesetArea() override;

    int GetClass() override { return 9805; }
    CDXDraTypesetArea* GetDraTypesetArea() override { return this; }
    CDXDocumentRoot* GetDocumentRoot() override { return this; }
    bool IsTypesetAreaObject() override { return true; }
    // The body's rectangle: the page's text width, all pages high.
    QRect GetRect() override;
    // Lays the body out from the top margin.
    bool Init(int nSize) override;
    // Reads the body's record into empty tables.
    bool Read(QIODevice* device) override;
    // A body without any text is one empty paragraph.
    void OnAfterLoadDeriveProperty() override;
    // Text changes of the body move the table-of-contents range with them.
    void ChangeBehindCaretLine(int n, int nPos) override;
    // No marks on a slide, nor on the lines of the generated contents.
    bool IsShowParaMark(long nLine) override;
    // Set while the body's record is read: the contents range read with the
    // document stays as it was stored.
    bool m_bReadingBody = false;

    // --- page geometry and conversions: CDXDocumentRoot ---------------------
    // Number of pages of the body (at least one).
    long GetPageCount() override;
    long GetPageCountAtLeast() override;
    virtual int GetVertRulerWidth();
    int GetHorzRulerHeight() override;

    // --- document tables (owned, in CDXDocumentRoot) -----------------------
    // The document's own table, not the area's look-up through its root.
    using CDXDocumentRoot::GetFontDescr;
    // Sets the descriptor's font and a pen of its colour on the painter; the
    // sub- and superscript codes draw at three fifths of the point size.
    static void SelectFont(QPainter& painter, CFontDescr* descr);
    void SelectFont(QPainter& painter, int fontId);

    // --- operations the objects call ---------------------------------------
    // Puts an object into the text at the caret of the current area; the
    // text layer does the insertion.
    void InsertEmbedObject(CDrawObject* object) override;
    void MoveCurTypesetAreaOutOf(CDrawObject* object) override;
    // Multi-selection: the temporary group and making a lasting group of it.
    int AddTempComboObj(CGeometryObject* object, bool add) override;
    // AddTempComboObj for many objects at once (a band over the page), the
    // group's size left to the caller; answers how many joined.
    int AddTempComboObjs(const QVector<CGeometryObject*>& objects);
    CGeometryCombo* CreateDrawObjectGroup() override;
    void RemoveTempCombo() override;
    // Whether object is the multi-selection group or one of its members.
    bool IsOneOfTempComboObj(CDrawObject* object);
    void LoseFocus() override;
    // One object drag in the order the objects rely on, for the mouse
    // handlers: the press picks what is dragged, each move replays the drag
    // on the working points, the release snaps, joins and commits. Points
    // are view pixels.
    void BeginObjectDrag(QPoint point) override;
    void MoveObjectDrag(QPoint point);
    void EndObjectDrag(QPoint point);
    bool AdjustViewport() override;
    void SetModifiedFlag(bool modified) override;
    virtual bool IsModified();
    virtual void SetStatusText();

    // --- math symbols (dratypesetareasymbols.cpp) ---------------------------
    // Types the palette symbol id at the caret in the symbol's font family,
    // leaving the caret's font as it was for the next character.
    void InsertMathSymbol(unsigned int id);

    // --- native file (dratypesetarea_file.cpp) -------------------------------
    // Path forms pick the flavour by the name (".nlf" = Windows-compatible)
    // and report failures to the user; device forms leave g_bNlfFileFlag as
    // the caller set it and close the device. A load that fails leaves the
    // document as it was.
    bool Load(QString& path);
    bool LoadFile(QIODevice* device);
    bool LoadFileHead(QIODevice* device, QString& message);
    bool Save(QString& path);
    bool SaveFile(QIODevice* device);
    void SaveFileHead(QIODevice* device);
    // The characters of the document that the Windows-compatible flavour
    // cannot store (each once, in order of appearance); empty when none.
    QString GetNlfUnstorableChars();
    // The texts of the document that the Windows-compatible flavour would
    // cut short (writing-grid texts past its string length), in order.
    QStringList GetNlfOverlongTexts();
    QString m_strFileName;

    // --- image export (dratypesetarea_export.cpp) ----------------------------
    // PNG of the zone text and floating objects occupy; false when nothing
    // was written.
    bool SaveAsImageFile(QIODevice* device);
    QRect& CalcZoneInContent(QRect& zone);
    bool SaveAsImage(QString& path);
    int CalcFirstLineYPosInContent(int* first, int* second, int* height);
    // Renders a document rectangle (0.01 mm), or one object, scaled by
    // resolution / 72 (0 = 72), to the clipboard and/or an image file; the
    // answer is whether everything asked for was produced.
    bool SaveObjectAsPicture(QRect rect, CDrawObject* object, QString fileName, QString format,
                             int resolution, bool toClipboard, QString data, unsigned* size);
    // The same into a PNG on a device (72 dpi grid).
    bool SaveObjectAsPicture(QRect rect, CDrawObject* object, QIODevice* device, QString format,
                             int resolution, bool toClipboard, QString data, unsigned* size);
    // The rendered picture of a rectangle, in strips when it is taller than
    // a painter can take in one go; a null image when it cannot be made.
    QImage RenderRectToImage(QRect rect, CDrawObject* object, double scale, int cornerPixel);

    // --- object-group file (objectgroupfile.cpp) -----------------------------
    bool SaveAsDrawObjectGroup();
    bool SaveAsDrawObjectGroup(CGeometryCombo* group, QString& fileName);
    // Asks an object-group file or a picture in the chooser and leaves it
    // pending, to be placed by the next mouse press.
    void InsertFileObject();

    // --- clipboard (dratypesetarea_clipboard.cpp) ----------------------------
    bool OnCopy();
    void OnPaste();
    // An image-only clipboard: a picture in front of the text, one undo step.
    bool PastePicture(const QMimeData* mime);
    void OnPasteLaTex();
    void AnalyticalLaTex(QString text);
    static QString GetLaTexValue(QString text, QString open, QString close, int& consumed);
    // --- object commands (dratypesetarea_objcmds.cpp) ----------------------
    void OnObjectProperty();
    void OnDrawObjectRotate();
    void OnDrawObjectAlignLeft();
    void OnDrawObjectAlignCenter();
    void OnDrawObjectAlignRight();
    void OnDrawObjectAlignTop();
    void OnDrawObjectAlignMiddle();
    void OnDrawObjectAlignBottom();
    void OnDrawObjectAverageHorz();
    void OnDrawObjectAverageVert();
    // 0 mirror left-right, 1 top-bottom, 2 turn 90, 3 turn 270, 4 turn 180
    // degrees; acts on a focused picture, one undo step.
    void ImageRotateFlip(int code);
    // Start or stop the world of the focused simulation frame; nothing
    // for any other focused object.
    virtual void phicsWorldStart();
    virtual void phicsWorldEnd();
    // Fires the focused cannon; nothing for any other focused object.
    virtual void phicsWorldArtilleryFire();
    // Hangs a new electron-transfer arrow with its label over the focused
    // equation (or the first one in a focused text box) once its property
    // dialog is accepted, one undo step.
    void OnChemistryTransfer();
    // Pinyin of the selected text of the active area, one undo step each:
    // a label over each Chinese character, or one frame of words.
    int AutoAddPinyin();
    void AutoConvPinyin();
    bool IsEnableHotPointMove();
    bool HotPointMove();
    void OptionKeyPointMode(int n);
    void OptionHotJoinMode(int n);
    void OptionInsertObjectContinue(int n);
    void OnOptionDrawObject();
    void OnSelectPlusMode();
    void OnSelectMinusMode();
    void OnMoveObject();
    void OnMoveObjectHorz();
    void OnMoveObjectVert();
    void OnMousePickPointOrLine();
    void DrawobjectRectSelect();
    // (The kept pick dialog and the formula cell: CDXDocumentRoot.)
    bool DropStaleSelectCellDialog() override;
    bool IsInDocument(CDrawObject* object) override;

    // --- text formatting (dratypesetarea_fontcmds.cpp) ---------------------
    void OnFont();
    // kind 0 family, 1 size, 2 colour, 3 bold, 4 italic, 5 underline (the
    // last three toggle).
    void OnFont(int kind, QString& family, double size, unsigned colour);
    void OptionMathMode(int n);
    void OnToolbarZoom(int value);
    // The font id the next typed character gets at the current caret.
    quint16 GetCurrentCaretFontID();
    bool HasTextSelection();
    // Files a new list's descriptor (numbered apart from every list of the
    // same format) and answers its slot.
    int AddNewListItem(CItemDescr& item);
    void updateActionChected(int id, bool on);
    void updateActionEnabled(int id, bool on);
    void OnUpdateFont(CFontDescr& font);
    void OnUpdateAlign(CParaDescr& format);
    void OnUpdateLineProperty(tagPropertyLine& line);
    // Shows the selection's line and fill in the line-property tool bar
    // (UI objects 5 to 8, where registered) when the selection changed or
    // m_bForceLinePropertyUpdate asks for it.
    void InitLinePropertyToolBar();

    // --- object arrays (dratypesetarea_array.cpp) ---------------------------
    void OnDrawObjectArrayRectFill();
    void OnDrawObjectArrayRect();
    void OnDrawObjectArrayLine();
    void OnDrawObjectArrayCircle();
    void OnDrawObjectArrayBeyondLine();
    // One copy of source moved by (dx, dy), appended to list (the list of
    // source's area); it gets the focus. Null when no copy could be made.
    CDrawObject* DrawObjectArrayAdd(CGeometryObject* source, QVector<CDrawObject*>* list, int dx, int dy);

    // --- selection and stacking order (dratypesetarea_order.cpp) -----------
    // Selects the floating objects wholly inside a document rectangle.
    void SelectRectInner(QRect rect);
    // 1 to the front, 2 to the back, 3 one step forward, 4 one step back.
    void ObjectOrder(int how);

    // --- wrap mode and table boxes (dratypesetarea_wrapcmds.cpp) ------------
    // The text-wrap choice for the focused object or the selected table.
    void OnObjectTextRalation();
    // Placement byte of the focused object: 1, 3 in the text; 16, 32, 48
    // wrapped; 64 in front of the text; 128 behind it.
    bool ChangeObjectTextRalation(quint8 mode);
    // The selected table becomes a floating table box of that placement.
    bool ChangeEmbedTableToFloatTable(quint8 mode);
    // The box's rows go back into the text at the box's anchor line.
    bool ChangeFloatTableToEmbedTable(CDrawObject_Geometry_TableBox* box);
    void LocatePage(int page);
    // After a press that picked cells: the kept pick dialog comes back.
    void ReturnSelectCellDialog();

    // --- paragraph commands (dratypesetarea_paracmds.cpp) -------------------
    void OnPara();
    // 0 left, 1 centre, 2 right, 3 justify.
    void OnPara(int align);
    void ItemSignAndNumber();
    // A style of the style list: a paragraph format, or a list whose format
    // starts a new list.
    void ChangeCurrentPara(int id);
    // Files a new list of the item's format and gives it to the paragraphs.
    void ChangeCurrentPara(CItemDescr* item);
    void MultiLevelNumber();
    using CDXColumnTypesetArea::ColumnTypeset;
    void ColumnTypeset();
    void InsertSeparator();
    void InsertPageNumber();
    // Fills the paragraph-style combo of the framed window.
    void OnUpdateParaStyle();

    // --- document commands (dratypesetarea_viewcmds.cpp) -------------------
    void OnSelectAll();
    void OnDelete();
    void ViewParaMark(int n);
    void ViewRulerHorz(int n);
    void ViewRulerVert(int n);
    void OnZoom();
    void OnPageSetup();
    // Copy, then delete what was copied, as one undo step.
    void OnCut();
    void OnEditCopyRectPicture();
    // Asks where the picture of a document rectangle (or of one object)
    // goes and renders it there.
    void SelectRectSaveAsPicture(QRect rect, CDrawObject* object);
    // Saves the focused figure, or the formula being edited or selected, as a
    // picture with a margin around it.
    void OnDrawObjectSaveAsPicture();
    void SlideSwitchPage();

    // --- find by example (dratypesetarea_find.cpp) --------------------------
    void OnEditFind();
    void OnEditContinue(bool first);

    // --- table of contents (dratypesetarea_contents.cpp) --------------------
    // Builds the table of contents from the numbered headings at the caret,
    // or rebuilds it in place; ask shows the question and the dialog first.
    void InsertContent(bool ask);

    // --- table commands (dratypesetarea_tablecmds.cpp) ----------------------
    // Moves the caret of the current paragraph area off a row's object.
    void ProcessTableBoundary() override;
    // Clears the cell selection of every row of the selected table.
    void CancelSelectTable() override;
    void AfterTableCommand(CTable* pTable, int nCol);
    // Lines of the selected rows, with blocks merged down from them.
    bool GetSelectTableLine(long& nFirst, long& nLast) override;
    // The table the commands act on: its first row with a cell selection,
    // else the row of the caret.
    CTable* GetSelectTable();
    // The one cell a single-cell command acts on, or null.
    CTableCell* IsSelectOnlyOneTableCell();
    void TableInsertTable();
    void TableInsertRow(bool bAbove);
    void TableInsertCol(bool bLeft);
    void TableDeleteTable();
    void TableDeleteRow();
    void TableDeleteCol();
    void TableSelectTable() {}
    void TableSelectRow() {}
    void TableSelectCol() {}
    void TableSelectCell() {}
    void TableRowHeight() {}
    void TableColWidth() {}
    void TableAverageRow() {}
    void TableAverageCol() {}
    void TableSplitTable() {}
    void TableTableProperty() {}
    bool IsTableMergeCell(long* pFirst, long* pLast, bool bMessage);
    void DoTableMergeCell(long nFirst, long nLast);
    void TableMergeCell();
    bool IsTableSplitCell();
    void TableSplitCell();
    void TableBiasHead();
    void TableCellProperty();
    void TableCellFormula();

    // --- embedded link targets (dratypesetarea_links.cpp) ------------------
    // Files the link's target bytes (shared with an equal entry); the entry's
    // index, or -1 when the target cannot be read.
    int AddEmbedHyperLinkMedia(tagHyperLink* link);
    // Edits the link of the focused object or of the text range at the caret.
    void OnPropertyHyperlink();

    // --- undo history (undohistory.cpp) ------------------------------------
    // Takes the record; refused (and deleted) while a replay runs.
    bool AddUndoMacro(CMacroBase* macro) override;
    bool AddSelectionMacro(CDXTypesetArea* area, int nFrom, int nTo, short nKind, bool bStepStart) override;
    void OnUndo();
    void OnRedo();
    bool IsUndoReplaying() const override;
    CUndoHistory m_undoHistory;

    // --- page and view state (the rest in CDXDocumentRoot) -----------------
    QString m_strPathName;
    quint8 m_byZoomMode = 0;

    // --- editing state (the rest in CDXDocumentRoot) -----------------------
    quint8 m_bForceLinePropertyUpdate = 0;
    bool m_bModified = false;
    qint32 m_nSlidePage = -1;

    // --- statics: switches (the rest, and the colours, in CDXDocumentRoot) --
    static bool m_bShowHorzRuler;
    static bool m_bShowVertRuler;
    static bool m_bInsertObjectContinue;
    static quint8 m_fDrawObjectSelectMode;
    static quint8 m_fContinueFindOrReplace;

    // --- view: layout, scrolling, idle refresh, painting (dratypesetarea_view.cpp)
    // The area that holds the document's own text: the root itself once it
    // is a typeset area, until then the body area it owns.
    CDXTypesetArea* GetRootTextArea() override;
    bool NewFile();
    void CalcLayout();
    // Lays the page out again when the ruler switches changed since the
    // last layout, keeping the page beside the shown rulers.
    void FollowRulers();
    double CalcZoom(int mode);
    void setVScrollValue(int value);
    void setHScrollValue(int value);
    void OnVScrollRangeChanged(int, int) {}
    void OnHScrollRangeChanged(int, int) {}
    void ChangeImageByResizeDocWin(QSize) {}
    void OnIdle();
    virtual void paintEvent(QPaintEvent* event);
    void DrawRuler(QPainter& painter);
    void DrawJoinPoint(QPainter& painter);
    // The cell coordinates of the table whose formula cell is edited.
    void DrawTableExtra(QPainter& painter);
    // Keeps the table-of-contents range in step with an edit of n characters
    // (negative: removed) at pos (-1: the caret of the root text).
    void ShiftContentRange(int n, long pos);
    // True when [from, to) touches the table-of-contents range.
    bool IsInContentRange(long from, long to) const;
    // Size of the view in pixels (the widget's, else the stored one).
    int ViewWidth() const;
    int ViewHeight() const override;
    DraCaret* GetCaret() const;
    // Draws the page layer (pages, text, objects, rulers) onto a canvas.
    void PaintPageLayer(QPainter& painter, const QSize& size);

    QImage m_imageBuffer;
    QPixmap m_pixmapSlide;
    // The ruler sizes the page was last laid out for.
    int m_nLaidRulerWidth = 0;
    int m_nLaidRulerHeight = 0;
    qint32 m_nPaintMode = 0;
    bool m_bSimulationStepped = false;
    bool m_bFloatDeriveBar = true;
    QPointer<QObject> m_pCaret; // the caret widget, a child of the view
    // Places the body's lines that a keystroke left to be placed, a few
    // pages at a time from the event loop, and before any input the
    // application takes (see SettleLinePlaces).
    std::unique_ptr<QObject> m_pLineSettler;
    void QueueLineSettle();
    void SettleLinesStep();
    QTimer* m_pTimerFocusDrawObject = nullptr;
    CDrawObject* m_pTimerDrawObject = nullptr;
    qint32 m_nFocusTimerStep = 0;
    // Last pointer position over the view, in view pixels.
    QPoint m_ptHover;
    bool m_bHoverKnown = false;

    // --- input (dratypesetarea_input.cpp) ------------------------------------
    void OnLButtonDown(QPoint point);
    void OnMouseMove(QPoint point);
    void OnLButtonUp(QPoint point);
    void OnLButtonDblClk(QPoint point);
    void OnRButtonDown(QPoint point);
    void OnRButtonDblClk(QPoint point) { OnRButtonDown(point); }
    void OnMouseWheel(short delta, QPoint point);
    // Pointer shape and drag kind for the pointer at a view point; the form
    // without argument uses the last pointer position the view reported.
    void OnSetCursor(QPoint viewPoint);
    void OnSetCursor();
    void OnTimerFocusDrawObject();
    int OnKey(int key);
    // Whether typed text would land in the generated table of contents.
    bool IsTypingIntoContents();
    void OnChar(QChar ch);
    void OnDrawObject(unsigned int id);
    int InsertDrawObject(long classId, quint8 placement);
    // Arms (or embeds) an object made by the caller as InsertDrawObject does
    // with a new one; takes the object.
    int InsertReadyObject(CDrawObject* object, quint8 placement);
    // The net command (9247): the net of the focused solid, derived from it,
    // as a floating object; nothing for any other object.
    int InsertNetObject();
    CDXTypesetArea* SetParentTypesetArea(CGeometryObject* object, QPoint logic);
    CDXTypesetArea* ChangeParentTypesetArea(CGeometryObject* object);
    void InsertDiskResource(int) {}
    void OnDrawObjectGroup();
    void OnDrawObjectGroupCancel();
    // Drops the pending object as the Escape key does.
    void DiscardInsertObject();

    // --- command states (dratypesetarea_state.cpp) ---------------------------
    // To the host through the view's signals.
    void MenuStateUpdate();
    // To the main window's registered actions of the same commands.
    void MenuStateSlot();
    void DeriveBarUpdate();
    void DeriveBarForceUpdate();
    // The ids of the derived-object bar that the selection can make.
    QVector<ushort> DeriveBarEnabledIds();
    void CommonUpdate();
    static CDrawObject* s_pDeriveBarObject;

    // Marks the view for redrawing and asks the widget to repaint.
    void Repaint() override;

protected:
    // Both roots paint through here; the single-document root has a white
    // canvas, no page frames and no rubber band.
    void PaintView(bool singleDocument);

private:
    // Sets the bars' ranges and page steps to the canvas (pages and floating
    // objects, in canvas pixels), which it returns.
    QSize SetScrollRanges();
    // The bars follow the canvas and the current origin without scrolling.
    void FollowCanvas();
    void InitView();
    void InitRootText();
    void ReleaseView();
    void CreatingPress(QPoint device);
    // The press that places a construction: its links, place and first
    // computation; false for objects drawn like basic figures.
    bool PlaceConstruction(QPoint device, CGeometryObject* object);
    // Links a new construction to the selection by its parent kind.
    void LinkConstruction(CGeometryObject* object, long parentKind);
    // Makes the objects members of one permanent group, merging the groups
    // some of them belong to.
    void JoinOneGroup(const QVector<CGeometryObject*>& objects);
    void EndCreation(QPoint device);
    void RecordTakenOver(CDXTypesetArea* home, CDrawObject* box, int boxList, long boxBefore,
                         const QVector<QVector<CDrawObject*>>& before);
    void EndMove(QPoint device);
    void RepaintDragMode();

private:
    // Edge 0-5: left, centre, right, top, middle, bottom.
    void AlignTempCombo(int edge);
    void DistributeTempCombo(bool bHorz);
    // Moves each object by its offset, as one undo step unless bRecord is
    // false.
    void MoveObjects(const QVector<CGeometryObject*>& objects, const QVector<QPoint>& offsets, bool bRecord = true);
    // Sets the caret font id, recording the change.
    void SetCaretFontID(quint16 id);
    void ToggleButtonMode(int value);
    bool BeginDrawObjectArray(CGeometryObject*& source, QVector<CDrawObject*>*& list);
    // Ends an array command that added that many copies (none: no change).
    void EndDrawObjectArray(int added);
    void ArrayRect(bool bOutlineOnly);
    void ReleaseItemTables();
    void InitLevelSlots();
    Q_DISABLE_COPY(CDXDraTypesetArea)
};

#endif // DRATYPESETAREA_H
