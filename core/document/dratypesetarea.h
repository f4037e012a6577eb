#ifndef DRATYPESETAREA_H
#define DRATYPESETAREA_H

#include "document/propertydialoghandle.h"
#include "document/undohistory.h"
#include "foundation/drawobject.h"
#include "foundation/hyperlink.h"
#include "foundation/itemdescr.h"
#include "layout/columntypesetarea.h"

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
// state that the text engine and the objects share.
class CDXDraTypesetArea : public CDXColumnTypesetArea
{
public:
    explicit CDXDraTypesetArea(CDXDocument* document = nullptr);
    ~CDXDraTypesetArea() override;

    int GetClass() override { return 9805; }
    CDXDraTypesetArea* GetDraTypesetArea() override { return this; }
    bool IsTypesetAreaObject() override { return true; }
    // The body's rectangle: the page's text width, all pages high.
    QRect GetRect() override;
    // The visible part of the view, in view pixels.
    QRect GetViewRect() const;
    // Lays the body out from the top margin.
    bool Init(int nSize) override;
    // Reads the body's record into empty tables.
    bool Read(QIODevice* device) override;
    // A body without any text is one empty paragraph.
    void OnAfterLoadDeriveProperty() override;
    // Text changes of the body move the table-of-contents range with them.
    void ChangeBehindCaretLine(int n, int nPos) override;
    // Set while the body's record is read: the contents range read with the
    // document stays as it was stored.
    bool m_bReadingBody = false;

    // --- conversions (logical 72 dpi, times the zoom) ----------------------
    long MMToPixel(long v) const;
    long PixelToMM(long p) const;
    long TwipsToPixel(long t) const;
    long PixelToTwips(long p) const;
    double DblMMToPixel(double v) const;
    double DblTwipsToPixel(double t) const;
    static long MMToTwips(long v);
    static long TwipsToMM(long t);
    static double DblTwipsToMM(double t);
    QPoint MMToPixel(QPoint p) const;
    QPoint PixelToMM(QPoint p) const;
    QSize PixelToMM(QSize s) const;

    // Document (0.01 mm, pages stacked without gaps) <-> canvas pixels.
    long LogicXCoordToDeviceCoord(long x) const;
    long DeviceXCoordToLogicCoord(long px) const;
    long LogicYCoordToDeviceCoord(long y) const;
    long DeviceYCoordToLogicCoord(long py) const;
    QPoint LogicCoordToDeviceCoord(QPoint p) const;
    QRect LogicCoordToDeviceCoord(QRect r) const;
    QPoint DeviceCoordToLogicCoord(QPoint p) const;
    QRect DeviceCoordToLogicCoord(QRect r) const;

    long GetPageNoByMM(long y);
    bool IsPointInPage(QPoint p, long page) const;
    bool IsPointInPage(QPoint p, QPoint ref) const;
    void GetDisplayPageRange(int& first, int& last) const;
    // Number of pages of the body (at least one).
    long GetPageCount() override;

    virtual int GetVertRulerWidth();
    virtual int GetHorzRulerHeight();

    // --- document tables (owned) -------------------------------------------
    int GetFontDsrID(CFontDescr* descr, bool add);
    int GetParaDsrID(CParaDescr* descr, bool add);
    int GetItemDsrID(CItemDescr* descr, bool add);
    CParaDescr* GetParaDescr(int id);
    // Entry id of the font table, null when there is none.
    CFontDescr* GetFontDescr(int id);
    // Screen fonts and widths of the descriptors, measured once.
    CDXFontMetricsCache& FontMetrics();
    static long GetFontMM(CFontDescr* descr);
    static double GetFontPointSize(CFontDescr* descr);
    // Id of a copy of font fontId with one attribute changed (kind 0 family,
    // 1 point size, 2 colour, 3 weight, 4 style, 5 underline); -1 when the
    // font does not exist.
    int GetChangedFontDsrID(int fontId, int kind, const QString& family, double pointSize,
                            quint32 colour, bool bold, bool italic, bool underline);
    // Sets the descriptor's font and a pen of its colour on the painter; the
    // sub- and superscript codes draw at three fifths of the point size.
    static void SelectFont(QPainter& painter, CFontDescr* descr);
    void SelectFont(QPainter& painter, int fontId);
    int GetEmbedHyperLinkMedia(tagHyperLink* link);
    // Grows the media list with empty entries until index exists and lists
    // the link there; negative indexes list it nowhere.
    void AddHyperLinkToMedia(tagHyperLink* link, int index);
    // Opens the target of a hyperlink (web and mail addresses directly,
    // other targets after the user confirms, embedded content never).
    void ShellLink(tagHyperLink* link);
    int GetEmbedHyperLinkMediaCount() const;
    // Takes a link that goes away off every media entry.
    void RemoveHyperLinkFromMedia(tagHyperLink* link);

    // --- operations the objects call ---------------------------------------
    // Puts an object into the text at the caret of the current area; the
    // text layer does the insertion.
    virtual void InsertEmbedObject(CDrawObject* object);
    // Multi-selection: the temporary group and making a lasting group of it.
    int AddTempComboObj(CGeometryObject* object, bool add);
    CGeometryCombo* CreateDrawObjectGroup();
    void RemoveTempCombo();
    // Whether object is the multi-selection group or one of its members.
    bool IsOneOfTempComboObj(CDrawObject* object);
    void LoseFocus();
    // One object drag in the order the objects rely on, for the mouse
    // handlers: the press picks what is dragged, each move replays the drag
    // on the working points, the release snaps, joins and commits. Points
    // are view pixels.
    void BeginObjectDrag(QPoint point);
    void MoveObjectDrag(QPoint point);
    void EndObjectDrag(QPoint point);
    virtual bool AdjustViewport();
    virtual void SetModifiedFlag(bool modified);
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
    // Reads a global block's record list from the device's position up to
    // end (-1: the device end); false when a record is cut short.
    bool LoadFileGlobal(QIODevice* device, qint64 end = -1);
    bool Save(QString& path);
    bool SaveFile(QIODevice* device);
    void SaveFileHead(QIODevice* device);
    void SaveFileGlobal(QIODevice* device, bool withoutPageSetup);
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
    // The property or formula dialog kept while the user picks table cells.
    std::unique_ptr<CDXPropertyDialogHandle> m_pSelectCellDialog;
    // The cell whose formula dialog is open or kept for a pick; its table
    // shows the cell coordinates meanwhile. Null once the cell is deleted.
    QPointer<CDXTableTypesetArea> m_pFormulaCellArea;
    // Drops a kept pick dialog whose object or cell is no longer in this
    // document, so that showing it again never reaches a removed object;
    // true when one was dropped.
    bool DropStaleSelectCellDialog();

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
    void ProcessTableBoundary();
    // Clears the cell selection of every row of the selected table.
    void CancelSelectTable();
    void AfterTableCommand(CTable* pTable, int nCol);
    // Lines of the selected rows, with blocks merged down from them.
    bool GetSelectTableLine(long& nFirst, long& nLast);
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
    // Takes the link off its entry, dropping an entry left without users.
    bool RemoveEmbedHyperLinkMedia(tagHyperLink* link);
    // Lists the link with the entry of equal bytes and name, or a new one;
    // the entry's index.
    int AttachEmbedHyperLinkData(tagHyperLink* link, const QByteArray& data, const QString& name);
    // Edits the link of the focused object or of the text range at the caret.
    void OnPropertyHyperlink();

    // --- undo history (undohistory.cpp) ------------------------------------
    // Takes the record; refused (and deleted) while a replay runs.
    bool AddUndoMacro(CMacroBase* macro);
    void OnUndo();
    void OnRedo();
    bool IsUndoReplaying() const;
    CUndoHistory m_undoHistory;

    // --- page and view state -----------------------------------------------
    qint32 m_nPageLeftGap = 0;
    qint32 m_nPageGap = 10;
    qint64 m_nScrollX = 0;
    qint64 m_nScrollY = 0;
    qint16 m_nLogPixelsX = 72;
    qint16 m_nLogPixelsY = 72;
    bool m_bRedraw = true;
    CDXDocument* m_pDocument = nullptr;
    qint32 m_nDisplayPage = -1;
    QString m_strPathName;
    qint32 m_nPageWidth = 11000;
    qint32 m_nPageHeight = 11000;
    qint32 m_nLeftMargin = 0;
    qint32 m_nRightMargin = 0;
    qint32 m_nTopMargin = 0;
    qint32 m_nBottomMargin = 0;
    quint8 m_bMirrorMargins = 0;
    quint8 m_bLandscape = 0;
    quint8 m_byPaperType = 0;
    double m_dZoom = 1.0;
    quint8 m_byZoomMode = 0;
    // View size in pixels while no view widget supplies it.
    int m_nViewWidth = 0;
    int m_nViewHeight = 0;

    // --- tables --------------------------------------------------------------
    QVector<CFontDescr*> m_arrFontDescr;
    std::unique_ptr<CDXFontMetricsCache> m_pFontMetrics;
    QVector<CParaDescr*> m_arrParaDescr;
    QVector<CItemDescr*> m_arrItemDescr;
    // 32 list levels and 32 contents levels; a slot is free while its kind
    // byte is 255.
    static constexpr int kLevelCount = 32;
    CItemDescr m_arrListLevel[kLevelCount];
    CContentDescr m_arrContentLevel[kLevelCount];
    QList<tagEmbedHyperLinkMedia> m_listEmbedHyperLinkMedia;

    // --- editing state -----------------------------------------------------
    quint16 m_wCaretFontID = 0;
    qint64 m_nBlockStart = -1;
    qint32 m_nContentStart = -1;
    qint32 m_nContentEnd = -1;
    quint8 m_bRotateMode = 0;
    quint8 m_bLButtonDown = 0;
    quint8 m_bRButtonDown = 0;
    quint8 m_bDblClick = 0;
    CDXTypesetArea* m_pCurTypesetArea = nullptr;
    CDrawObject* m_pFocusDrawObject = nullptr;
    quint8 m_bForceLinePropertyUpdate = 0;
    CGeometryObject* m_pInsertDrawObject = nullptr;
    // A construction that did its work when its creation ended and leaves
    // (without an undo step) once the birth is over, and who is then focused.
    CGeometryObject* m_pRemoveAfterCreation = nullptr;
    CGeometryObject* m_pFocusAfterRemoval = nullptr;
    QPoint m_ptCaret;
    qint32 m_nCaretPixelX = 0;
    CDXTypesetArea* m_pCaretFontArea = nullptr;
    qint64 m_nCaretFontPos = -1;
    bool m_bCaretAtLineStart = true;
    CGeometryCombo* m_pTempCombo = nullptr;
    CTable* m_pMouseTable = nullptr;
    CTable* m_pSelectTable = nullptr;
    bool m_bModified = false;
    quint8 m_bySlideSwitchMode = 1;
    quint8 m_bySlideSwitchSeconds = 0;
    qint32 m_nSlidePage = -1;

    // --- statics: switches and colours -------------------------------------
    static bool m_bShowParaMark;
    static bool m_bShowHorzRuler;
    static bool m_bShowVertRuler;
    static bool m_bMathMode;
    static bool m_bDrawObjectKeyPointMode;
    static bool m_bDrawObjectHotJoinMode;
    static quint8 m_byLineShiftStepAngle;
    static bool m_bInsertObjectContinue;
    static bool m_bDrawObjectSelectMode;
    static quint8 m_fDrawObjectSelectMode;
    static qint16 m_fObjectMouseSelectMode;
    static qint16 m_fMouseLButtonMode;
    static CDrawObject* m_pLastComboMinusObj;
    static quint8 m_fFindDirection;
    static quint8 m_fContinueFindOrReplace;
    static bool m_bDispInfoWhenChangingSize;
    static bool m_bDispInfoWhenFocusDrawObject;
    static bool m_bShowAllHeaderFooterObject;
    static QRect* m_prcMeta;
    static quint32 m_colorDragTag;
    static quint32 m_colorFrameTag;
    static quint32 m_colorMoveTag;
    static quint32 m_colorRotateTag;
    static quint32 m_colorComboFrame;
    static quint32 m_colorTempComboFrame;
    static quint32 m_colorHotJoin;
    static quint32 m_colorHighLight;
    static quint32 m_colorHighLight1;
    static quint32 m_colorTextHyperLinkBack;
    static quint32 m_colorDragShape;
    static quint32 m_colorPreHotJoinXor;

    // --- view: layout, scrolling, idle refresh, painting (dratypesetarea_view.cpp)
    // The area that holds the document's own text: the root itself once it
    // is a typeset area, until then the body area it owns.
    virtual CDXTypesetArea* GetRootTextArea();
    bool NewFile();
    void CalcLayout();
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
    int ViewHeight() const;
    DraCaret* GetCaret() const;
    // Draws the page layer (pages, text, objects, rulers) onto a canvas.
    void PaintPageLayer(QPainter& painter, const QSize& size);

    QImage m_imageBuffer;
    QPixmap m_pixmapSlide;
    qint32 m_nPaintMode = 0;
    bool m_bSimulationStepped = false;
    bool m_bFloatDeriveBar = true;
    QPointer<QObject> m_pCaret; // the caret widget, a child of the view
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

protected:
    // Both roots paint through here; the single-document root has a white
    // canvas, no page frames and no rubber band.
    void PaintView(bool singleDocument);

private:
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
    void EndMove(QPoint device);
    void Repaint();
    void RepaintDragMode();

private:
    // Edge 0-5: left, centre, right, top, middle, bottom.
    void AlignTempCombo(int edge);
    void DistributeTempCombo(bool bHorz);
    // Sets the caret font id, recording the change.
    void SetCaretFontID(quint16 id);
    void ToggleButtonMode(int value);
    bool BeginDrawObjectArray(CGeometryObject*& source, QVector<CDrawObject*>*& list);
    void EndDrawObjectArray();
    void ArrayRect(bool bOutlineOnly);
    void ReleaseItemTables();
    void InitLevelSlots();
    double zoom() const;
    double dpiX() const;
    double dpiY() const;
    long pagePixelHeight() const;

    Q_DISABLE_COPY(CDXDraTypesetArea)
};

#endif // DRATYPESETAREA_H
