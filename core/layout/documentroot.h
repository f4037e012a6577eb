#ifndef DOCUMENTROOT_H
#define DOCUMENTROOT_H

// The document root as the layers below the document see it: foundation,
// layout, tables and every family of objects reach the root only through
// this class, which the root (CDXDraTypesetArea) implements. It holds what
// they read and set of the root: page geometry and the conversions between
// document units and view pixels, the descriptor tables and their metrics
// cache, the editing state they share (current area, focus, selection,
// caret), the document-wide switches and colours, the link targets the
// document carries and the global block of its file; and the operations
// they ask of it: undo recording, repaints and the view's scrolling, the
// multi-selection and the table selection. An object reaches it through
// CDrawObject::GetDocumentRoot().
//
// What works on the state kept here alone (conversions, table look-ups,
// which run per character and per line) is plain functions; only the
// operations that need the whole root are virtual.

#include "foundation/hyperlink.h"
#include "foundation/itemdescr.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <cmath>
#include <memory>

class CDXDocument;
class CDXFontMetricsCache;
class CDXPropertyDialogHandle;
class CDXTableTypesetArea;
class CDXTypesetArea;
class CDrawObject;
class CFontDescr;
class CGeometryCombo;
class CGeometryObject;
class CMacroBase;
class CParaDescr;
class CTable;
class QIODevice;

class CDXDocumentRoot
{
public:
    CDXDocumentRoot(const CDXDocumentRoot&) = delete;
    CDXDocumentRoot& operator=(const CDXDocumentRoot&) = delete;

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
    // The conversions above with what they take of the root worked out
    // once (the root unchanged meanwhile), for the thousands of points of
    // one paint; the conversions above go through it.
    struct DeviceMap
    {
        double xFactor = 1; // pixels per 0.01 mm along x
        long xOffset = 0;   // the page's left gap and margin, in pixels
        double zoom = 1, dpiY = 72;
        long pageHeight = 0; // 0.01 mm; 0 stacks nothing
        long pageStride = 0; // the pixels of a page and of the gap after it
        long pageGap = 0;
        long MapX(long x) const { return long(std::trunc(double(x) * xFactor + 0.5)) + xOffset; }
        long MapY(long y) const
        {
            long page = 0;
            long rest = y;
            if (pageHeight > 0) {
                page = y / pageHeight;
                rest = y % pageHeight;
            }
            return long(qRound64(dpiY * (double(rest) * zoom) / 2540.0)) + pageGap + page * pageStride;
        }
        QPoint Map(QPoint p) const { return QPoint(int(MapX(p.x())), int(MapY(p.y()))); }
    };
    DeviceMap GetDeviceMap() const;

    long GetPageNoByMM(long y);
    bool IsPointInPage(QPoint p, long page) const;
    bool IsPointInPage(QPoint p, QPoint ref) const;
    void GetDisplayPageRange(int& first, int& last) const;
    // Number of pages of the body (at least one).
    virtual long GetPageCount() = 0;
    // As many pages as there are at least, known without laying out any
    // lines that wait to be placed.
    virtual long GetPageCountAtLeast() { return GetPageCount(); }
    virtual int GetHorzRulerHeight() = 0;
    // The visible part of the view, in view pixels.
    QRect GetViewRect() const;
    // Height of the view in pixels (the widget's, else the stored one).
    virtual int ViewHeight() const = 0;

    // --- document tables (owned) -------------------------------------------
    // The id of an equal descriptor, a copy of descr added when there is
    // none and add is set; -1 otherwise.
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

    // --- the global block of a file: the tables, page setup, slide switch ---
    // Reads a global block's record list from the device's position up to
    // end (-1: the device end); false when a record is cut short.
    bool LoadFileGlobal(QIODevice* device, qint64 end = -1);
    void SaveFileGlobal(QIODevice* device, bool withoutPageSetup);

    // --- link targets the document carries ---------------------------------
    int GetEmbedHyperLinkMedia(tagHyperLink* link);
    // Grows the media list with empty entries until index exists and lists
    // the link there; negative indexes list it nowhere.
    void AddHyperLinkToMedia(tagHyperLink* link, int index);
    // Takes a link that goes away off every media entry.
    void RemoveHyperLinkFromMedia(tagHyperLink* link);
    int GetEmbedHyperLinkMediaCount() const;
    // Takes the link off its entry, dropping an entry left without users.
    bool RemoveEmbedHyperLinkMedia(tagHyperLink* link);
    // Lists the link with the entry of equal bytes and name, or a new one;
    // the entry's index.
    int AttachEmbedHyperLinkData(tagHyperLink* link, const QByteArray& data, const QString& name);
    // Opens the target of a hyperlink (web and mail addresses directly,
    // other targets after the user confirms, embedded content never).
    void ShellLink(tagHyperLink* link);

    // --- operations the objects and the text engine call -------------------
    // The area that holds the document's own text.
    virtual CDXTypesetArea* GetRootTextArea() = 0;
    // Puts an object into the text at the caret of the current area.
    virtual void InsertEmbedObject(CDrawObject* object) = 0;
    // Before an object leaves the document: a current area inside it gives
    // way to the area that holds the object.
    virtual void MoveCurTypesetAreaOutOf(CDrawObject* object) = 0;
    // Multi-selection: the temporary group and making a lasting group of it.
    virtual int AddTempComboObj(CGeometryObject* object, bool add) = 0;
    virtual CGeometryCombo* CreateDrawObjectGroup() = 0;
    virtual void RemoveTempCombo() = 0;
    virtual void LoseFocus() = 0;
    // The press of an object drag (see CDXDraTypesetArea::BeginObjectDrag).
    virtual void BeginObjectDrag(QPoint point) = 0;
    // Scrolls the view to the caret; false when nothing moved.
    virtual bool AdjustViewport() = 0;
    virtual void SetModifiedFlag(bool modified) = 0;
    // Marks the view for redrawing and asks the widget to repaint.
    virtual void Repaint() = 0;
    // Takes the record; refused (and deleted) while a replay runs.
    virtual bool AddUndoMacro(CMacroBase* macro) = 0;
    // Records the range [nFrom, nTo) of area put in (kind 0) or taken out
    // (kind 1), table rows in it included (CMacroSelection); as AddUndoMacro.
    virtual bool AddSelectionMacro(CDXTypesetArea* area, int nFrom, int nTo, short nKind, bool bStepStart) = 0;
    virtual bool IsUndoReplaying() const = 0;
    // Moves the caret of the current paragraph area off a row's object.
    virtual void ProcessTableBoundary() = 0;
    // Clears the cell selection of every row of the selected table.
    virtual void CancelSelectTable() = 0;
    // Lines of the selected rows, with blocks merged down from them.
    virtual bool GetSelectTableLine(long& nFirst, long& nLast) = 0;
    // Whether object still belongs to the document (see DXIsInDocument).
    virtual bool IsInDocument(CDrawObject* object) = 0;
    // Drops a kept pick dialog whose object or cell is no longer in the
    // document, so that showing it again never reaches a removed object;
    // true when one was dropped.
    virtual bool DropStaleSelectCellDialog() = 0;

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
    // The range of the table of contents in the root's text (-1: none).
    qint32 m_nContentStart = -1;
    qint32 m_nContentEnd = -1;
    quint8 m_bRotateMode = 0;
    quint8 m_bLButtonDown = 0;
    quint8 m_bRButtonDown = 0;
    quint8 m_bDblClick = 0;
    CDXTypesetArea* m_pCurTypesetArea = nullptr;
    CDrawObject* m_pFocusDrawObject = nullptr;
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
    quint8 m_bySlideSwitchMode = 1;
    quint8 m_bySlideSwitchSeconds = 0;
    // The property or formula dialog kept while the user picks table cells.
    std::unique_ptr<CDXPropertyDialogHandle> m_pSelectCellDialog;
    // The cell whose formula dialog is open or kept for a pick; its table
    // shows the cell coordinates meanwhile. Null once the cell is deleted.
    QPointer<CDXTableTypesetArea> m_pFormulaCellArea;

    // --- statics: switches and colours -------------------------------------
    static bool m_bShowParaMark;
    static bool m_bMathMode;
    static bool m_bDrawObjectKeyPointMode;
    static bool m_bDrawObjectHotJoinMode;
    static quint8 m_byLineShiftStepAngle;
    static bool m_bDrawObjectSelectMode;
    static qint16 m_fObjectMouseSelectMode;
    static qint16 m_fMouseLButtonMode;
    static CDrawObject* m_pLastComboMinusObj;
    static quint8 m_fFindDirection;
    static bool m_bDispInfoWhenChangingSize;
    static bool m_bDispInfoWhenFocusDrawObject;
    static bool m_bShowAllHeaderFooterObject;
    // The band being rendered into a picture or printed; null on screen.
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

protected:
    explicit CDXDocumentRoot(CDXDocument* document = nullptr);
    // Releases the font and paragraph tables.
    virtual ~CDXDocumentRoot();

    double zoom() const;
    double dpiX() const;
    double dpiY() const;
    long pagePixelHeight() const;
};

// A root that no document stands behind: it keeps tables and converts as a
// fresh root does (72 dpi, zoom 1.0) and has no view, text or history. It
// stands in no object's parent chain, so its operations are never asked
// for; they do nothing. Measuring outside any document and the scratch
// tables a file's global block is read into use it.
class CDXDetachedRoot final : public CDXDocumentRoot
{
public:
    CDXDetachedRoot() = default;
    ~CDXDetachedRoot() override = default;

    long GetPageCount() override { return 1; }
    int GetHorzRulerHeight() override { return 0; }
    int ViewHeight() const override { return m_nViewHeight; }
    CDXTypesetArea* GetRootTextArea() override { return nullptr; }
    void InsertEmbedObject(CDrawObject*) override {}
    void MoveCurTypesetAreaOutOf(CDrawObject*) override {}
    int AddTempComboObj(CGeometryObject*, bool) override { return 0; }
    CGeometryCombo* CreateDrawObjectGroup() override { return nullptr; }
    void RemoveTempCombo() override {}
    void LoseFocus() override {}
    void BeginObjectDrag(QPoint) override {}
    bool AdjustViewport() override { return false; }
    void SetModifiedFlag(bool) override {}
    void Repaint() override {}
    bool AddUndoMacro(CMacroBase*) override { return false; }
    bool AddSelectionMacro(CDXTypesetArea*, int, int, short, bool) override { return false; }
    bool IsUndoReplaying() const override { return false; }
    void ProcessTableBoundary() override {}
    void CancelSelectTable() override {}
    bool GetSelectTableLine(long&, long&) override { return false; }
    bool IsInDocument(CDrawObject*) override { return false; }
    bool DropStaleSelectCellDialog() override { return false; }
};

#endif // DOCUMENTROOT_H
