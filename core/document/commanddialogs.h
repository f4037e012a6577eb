#ifndef COMMANDDIALOGS_H
#define COMMANDDIALOGS_H

// What the root's commands ask of the dialogs they run and of the message
// boxes they show. The dialogs are separate widgets; each one plugs in by
// answering its kind in a provider installed here. A command whose dialog
// no provider offers is not available: it does nothing, and its state
// reports it disabled (IsAvailable).

#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtWidgets/QMessageBox>

#include "document/propertydialoghandle.h"

#include <functional>

class CDrawObject;
class CDXDraTypesetArea;
class CFontDescr;
class CParaDescr;
class CItemDescr;
struct tagPropertyLine;
class CColumnAreaInfo;
class CPagenoInterfacialExpressionObject;
class QDialog;
class QWidget;

// Parameters of the array dialogs; lengths in millimetres.
struct tagArrayRectDialogData
{
    qint32 nHorzCount = 1; // columns
    qint32 nVertCount = 1; // rows
    double dHorzSpace = 0.0;
    double dVertSpace = 0.0;
};

struct tagArrayLineDialogData
{
    qint32 nCount = 2;
    double dHorzSpace = 0.0;
    double dVertSpace = 0.0;
};

struct tagArrayCircleDialogData
{
    qint32 nCount = 2;
    double dRadius = 0.0;
};

struct tagArrayBeyondLineDialogData
{
    qint32 nCount = 2;
    quint8 bStart = 1; // a copy on the line's first end
    quint8 bEnd = 1;   // a copy on its last end
};

// The angle steps (degrees) a line-type figure may snap to while Shift is
// held; the drawing options offer them in this order.
extern const qint8 _AngleRef[9];

struct tagOptionDrawObjectDialogData
{
    quint8 byLineShiftStepAngle = 15;
    bool bDispInfoWhenChangingSize = false;
    bool bDispInfoWhenFocusDrawObject = false;
};

struct tagZoomDialogData
{
    quint8 byKind = 2;       // 0-3 presets, 4-6 fit modes, 7 custom
    double dPercent = 100.0; // the custom percentage
};

struct tagPageSetupDialogData
{
    qint32 nLeftMargin = 0;
    qint32 nRightMargin = 0;
    qint32 nTopMargin = 0;
    qint32 nBottomMargin = 0;
    qint32 nPaperWidth = 0; // portrait order
    qint32 nPaperHeight = 0;
    quint8 bLandscape = 0;
    quint8 bySwitch = 0; // symmetric margins
    quint8 byPaperType = 0;
};

struct tagSlideSwitchDialogData
{
    bool bDefault = false; // use the document default
    bool bClick = false;   // a mouse click changes the page
    bool bTimed = false;   // change after nSeconds
    int nSeconds = 0;
    int nScope = 2; // 0 all pages, 1 the document default, 2 the current page
};

struct tagHyperLinkDialogData
{
    quint8 nKind = 0; // 0 off, 1 link, 2 embedded
    bool bEmbed = false;
    QString strTarget;
    QString strSecond;
};

struct tagFindObjectDialogData
{
    quint8 byDirection = 0; // 0 forward, 1 backward, 2 whole document
    // The sample text, without its closing paragraph mark; what a search
    // without sample objects looks for.
    QString strText;
};

struct tagInsertTableDialogData
{
    int nRows = 2;
    int nCols = 5;
};

struct tagTableSplitCellDialogData
{
    int nBlockRows = 1; // rows of the block being split (set by the command)
    int nRows = 1;
    int nCols = 2;
};

struct tagTableBiasHeadDialogData
{
    bool bDefined = false; // false: the cell is to have no header
    quint8 nStyle = 0;
    QString strTitle[4];
    CFontDescr* pFont = nullptr; // the header's font (edited in place; the command owns it)
    tagPropertyLine* pLine = nullptr;
};

struct tagCopyRectPictureDialogData
{
    bool bClipboard = true; // put the picture on the clipboard
    bool bFile = false;     // save it to a file
    int nResolution = 300;  // dpi; the picture is drawn at dpi / 72 times the 72 dpi grid
};

struct tagPinyinOptionDialogData
{
    int nMode = 0; // 0 show and print the characters, 1 neither, 2 print only
    QString strPrefix;
    QString strSuffix;
};

// Counts that objects ask while they are made. The defaults are what the
// dialogs open on; the bounds are what the objects can be built with.
namespace DXCounts {
constexpr int kMaxCount = 99;     // sides, rows, columns, boxes
constexpr int kMinSides = 3;      // polygons, rings, regular solids
constexpr int kMinCount = 1;      // rows, columns, boxes
constexpr int kMinLinks = 1;      // connectors on one side of a circuit component
constexpr int kMaxLinks = 32;     // connectors on one side, lead-outs of a wire
constexpr int kMinLinkSum = 3;    // connectors on both sides together
constexpr int kMinLeadOuts = 2;   // lead-outs of a wire
} // namespace DXCounts

struct tagDimensionDialogData
{
    // In: below 1 fixes the count at 1 without asking it. Out: the counts.
    qint16 nColumnCount = 0;
    qint16 nRowCount = 0;
};

struct tagMapFrameCountDialogData
{
    quint8 nShape = 0; // 0 round-top rectangle, 1 ellipse
    qint32 nCount = 3; // boxes
};

struct tagCircuitLinkCountDialogData
{
    qint32 nLeftCount = 2; // connectors on the left side
    qint32 nRightCount = 3;
};

struct tagCircuitLinkUMCountDialogData
{
    qint32 nLineCount = 2; // lead-out lines; the wire gets one point more
};

class CDXCommandDialogs
{
public:
    enum Kind {
        ObjectProperty,
        TextWrap,
        OptionDrawObject,
        ArrayRect,
        ArrayLine,
        ArrayCircle,
        ArrayBeyondLine,
        Font,
        Paragraph,
        BulletsAndNumber,
        TitleNumberStyle,
        Content,
        FindObject,
        Zoom,
        PageSetup,
        SlideSwitch,
        HyperLink,
        SnakingColumns,
        PageNumber,
        CopyRectPicture,
        InsertTable,
        SelectObjectFile,
        TableSplitCell,
        TableBiasHead,
        PinyinOption,
        TableProperty, // the table's property pages (CreatePropertyDialog of a table row)
        // Dialogs of the main window.
        SlideShow,         // the full-screen show (RunSlideShow)
        Customise,         // the customise dialog (Show)
        InsertNewSlidePos, // the launchers of Show only
        TypesetFormat,
        // Counts asked by objects while they are made (see RunInputNumber).
        InputNumber,
        PolygonBorderCount,
        Dimension,
        MapFrameCount,
        CircuitLinkCount,
        CircuitLinkUMCount,
        About, // the about box of the main window's command (RunAbout, Show)
        KindCount
    };

    virtual ~CDXCommandDialogs() = default;

    // Whether the dialog of a kind can be shown.
    virtual bool Provides(Kind kind) const;

    // Each dialog edits what it is given and answers true on OK.
    virtual CDXPropertyDialogHandle* CreatePropertyDialog(CDrawObject* object);
    virtual bool RunTextWrap(quint8& byPlacement);
    virtual bool RunOptionDrawObject(tagOptionDrawObjectDialogData& data);
    virtual bool RunArrayRect(tagArrayRectDialogData& data);
    virtual bool RunArrayLine(tagArrayLineDialogData& data);
    virtual bool RunArrayCircle(tagArrayCircleDialogData& data);
    virtual bool RunArrayBeyondLine(tagArrayBeyondLineDialogData& data);
    virtual bool RunFont(CFontDescr& font);
    virtual bool RunParagraph(CParaDescr& format);
    // nAction receives the chosen action code 0-8.
    virtual bool RunBulletsAndNumber(CItemDescr& item, int nMode, int& nAction);
    virtual bool RunTitleNumberStyle(CDXDraTypesetArea* root);
    virtual bool RunContent(CDXDraTypesetArea* root);
    // Fills samples with new objects (owned by the caller) of the classes
    // to look for.
    virtual bool RunFindObject(tagFindObjectDialogData& data, QVector<CDrawObject*>& samples);
    virtual bool RunZoom(tagZoomDialogData& data);
    virtual bool RunPageSetup(tagPageSetupDialogData& data);
    virtual bool RunSlideSwitch(tagSlideSwitchDialogData& data);
    virtual bool RunHyperLink(tagHyperLinkDialogData& data);
    // info receives the columns (one column: a single entry), nAction the
    // chosen action (0: change the current columns).
    virtual bool RunSnakingColumns(CDXDraTypesetArea* root, CColumnAreaInfo& info, int& nAction);
    // Edits the page-number field in place.
    virtual bool RunPageNumber(CDXDraTypesetArea* root, CPagenoInterfacialExpressionObject* field);
    virtual bool RunCopyRectPicture(tagCopyRectPictureDialogData& data);
    virtual bool RunInsertTable(tagInsertTableDialogData& data);
    virtual bool RunTableSplitCell(tagTableSplitCellDialogData& data);
    virtual bool RunTableBiasHead(tagTableBiasHeadDialogData& data);
    virtual bool RunPinyinOption(tagPinyinOptionDialogData& data);
    // The object-group and picture chooser; path receives the chosen path.
    virtual bool RunSelectObjectFile(QString& path);
    // The full-screen show of root, run until the user ends it. The show
    // borrows the root; its view keeps it.
    virtual bool RunSlideShow(CDXDraTypesetArea* root);
    // The dialog of a kind over parent, shown without waiting and handed
    // back (parent owns it); null when the kind is not offered or has no
    // such dialog.
    virtual QDialog* Show(Kind kind, QWidget* parent);

    // The count dialogs. Objects ask them while they are made and never
    // check Provides: the built-in provider answers without a dialog, with
    // what the dialog gives on an immediate OK, so objects stay creatable
    // headless. False (InputNumber: min - 1) means cancelled: the object is
    // not made.
    // One whole number from min to max; title and label are text-resource
    // keys or texts.
    virtual int RunInputNumber(const QString& title, const QString& label, int min, int max, int initial);
    // Sides; nBorderCount comes in as the count to open on (6 for a new
    // polygon, ring or regular solid).
    virtual bool RunPolygonBorderCount(int& nBorderCount);
    virtual bool RunDimension(tagDimensionDialogData& data);
    virtual bool RunMapFrameCount(tagMapFrameCountDialogData& data);
    virtual bool RunCircuitLinkCount(tagCircuitLinkCountDialogData& data);
    virtual bool RunCircuitLinkUMCount(tagCircuitLinkUMCountDialogData& data);

    // Shows the about box over parent without waiting and gives it back (it
    // deletes itself when closed); null when there is none.
    virtual QDialog* RunAbout(QWidget* parent);

    // The file a picture goes to; empty when the user cancels.
    virtual QString GetSavePictureFileName();
    // A document to open; captionKey and filterKey are text-resource keys.
    // Empty when the user cancels.
    virtual QString GetOpenFileName(QWidget* parent, const QString& captionKey, const QString& filterKey);
    // The name to save a document under, asked with the caption and filters
    // of those keys and opening on proposed. chosenFilter comes in as the
    // filter entry to show first (empty: the first one) and receives the
    // entry the user picked. Empty when the user cancels.
    virtual QString GetSaveFileName(const QString& captionKey, const QString& filterKey, const QString& proposed,
                                    QString* chosenFilter);

    // A modal box whose text is the text resource of key; answers the
    // button pressed.
    virtual QMessageBox::StandardButton Message(const QString& key, QMessageBox::Icon icon,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
                                                const QString& titleKey = QString());

    // The provider in use (never null). Install does not take ownership;
    // null puts the built-in one back, which offers no dialog (and answers
    // the counts with their defaults).
    static CDXCommandDialogs* Instance();
    static void Install(CDXCommandDialogs* provider);
    static bool IsAvailable(Kind kind) { return Instance()->Provides(kind); }
    // Whether a modified document may go: asks Save / Discard / Cancel
    // ("CDXEditorTabcloseDocMessage"); Save lets it go only once save has
    // written it.
    static bool MayDropModifiedWork(const std::function<bool()>& save);
    // Whether the command of that id can run: false for a command whose
    // dialog is not offered, true for every other command.
    static bool IsCommandAvailable(int id);
};

// The file a save dialog's answer stands for: path, with the extension of
// the chosen filter entry's first pattern ("Dravix文档(*.dvx)": ".dvx")
// appended when path ends in none of the extensions a document is saved
// under (.dvx, .nlf, .jpg, .jpeg). An entry of every file ("*.*") appends
// ".dvx" to a name without any extension and leaves others as typed.
QString DXSavePathForFilter(const QString& path, const QString& chosenFilter);
// The entry of a filter list (entries joined by ";;") that lists the
// extension of path; empty when none does.
QString DXFilterOfPath(const QString& filters, const QString& path);

// Asks one whole number from min to max, opening on initial, through the
// provider (title and label: text-resource keys or texts); min - 1 when the
// user cancels.
int InputNumber(const QString& title, const QString& label, int min, int max, int initial);

// Runs the property dialog of an object being made: true on OK, and true
// without a dialog when the provider offers none, so that objects stay
// creatable headless, as the counts are; false means cancelled.
bool RunNewObjectDialog(CDrawObject* object);

#endif // COMMANDDIALOGS_H
