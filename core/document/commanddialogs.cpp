/*
 * Stands between the commands and their dialogs: callers go through Instance(), which gives the
 * installed provider or a built-in one. The base class is that built-in provider. Its Run methods
 * for editing dialogs answer false, as a cancel would, while its count methods answer with values
 * in range so that objects can be made without a window. File dialogs and message boxes are real
 * ones here, and a provider may override them. Free helpers work out the extension of a saved file
 * and match a path to a filter entry.
 */
#include "document/commanddialogs.h"

#include "document/modalfocus.h"
#include "document/propertydialoghandle.h"
#include "foundation/textresourcehook.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QFileDialog>

#include <memory>

// A const at namespace scope is local to its file by default; the extern declaration in the header
// is what makes this array visible elsewhere.
const qint8 _AngleRef[9] = {1, 3, 5, 10, 15, 30, 45, 60, 90};

namespace {

// Null means that the built-in provider is in use.
CDXCommandDialogs* s_pInstalled = nullptr;

// Commands that run a dialog, in the root's states and the main window's
// menus and bars.
struct CommandDialog
{
    int id;
    CDXCommandDialogs::Kind kind;
};
// Several ids may share a kind, as 9019 and 9020 do. An id without a row here counts as available,
// so a new command that runs a dialog needs one to be disabled along with it.
const CommandDialog kCommandDialogs[] = {
    {9008, CDXCommandDialogs::PageSetup},        {9019, CDXCommandDialogs::FindObject},
    {9020, CDXCommandDialogs::FindObject},       {9026, CDXCommandDialogs::Zoom},
    {9037, CDXCommandDialogs::Customise},        {9038, CDXCommandDialogs::Font},
    {9039, CDXCommandDialogs::Paragraph},        {9040, CDXCommandDialogs::BulletsAndNumber},
    {9041, CDXCommandDialogs::TitleNumberStyle}, {9043, CDXCommandDialogs::SnakingColumns},
    {9051, CDXCommandDialogs::ObjectProperty},   {9052, CDXCommandDialogs::TextWrap},
    {9053, CDXCommandDialogs::HyperLink},        {9076, CDXCommandDialogs::CopyRectPicture},
    {9078, CDXCommandDialogs::SelectObjectFile}, {9086, CDXCommandDialogs::OptionDrawObject},
    {9088, CDXCommandDialogs::TableBiasHead},    {9089, CDXCommandDialogs::TableProperty},
    {9097, CDXCommandDialogs::TableSplitCell},   {9098, CDXCommandDialogs::SlideSwitch},
    {9099, CDXCommandDialogs::SlideShow},        {9101, CDXCommandDialogs::About},
};

} // namespace

// From here to RunSlideShow, the built-in provider offers nothing and leaves the passed data
// unchanged.
bool CDXCommandDialogs::Provides(Kind) const { return false; }
CDXPropertyDialogHandle* CDXCommandDialogs::CreatePropertyDialog(CDrawObject*) { return nullptr; }
bool CDXCommandDialogs::RunTextWrap(quint8&) { return false; }
bool CDXCommandDialogs::RunOptionDrawObject(tagOptionDrawObjectDialogData&) { return false; }
bool CDXCommandDialogs::RunArrayRect(tagArrayRectDialogData&) { return false; }
bool CDXCommandDialogs::RunArrayLine(tagArrayLineDialogData&) { return false; }
bool CDXCommandDialogs::RunArrayCircle(tagArrayCircleDialogData&) { return false; }
bool CDXCommandDialogs::RunArrayBeyondLine(tagArrayBeyondLineDialogData&) { return false; }
bool CDXCommandDialogs::RunFont(CFontDescr&) { return false; }
bool CDXCommandDialogs::RunParagraph(CParaDescr&) { return false; }
bool CDXCommandDialogs::RunBulletsAndNumber(CItemDescr&, int, int&) { return false; }
bool CDXCommandDialogs::RunTitleNumberStyle(CDXDraTypesetArea*) { return false; }
bool CDXCommandDialogs::RunContent(CDXDraTypesetArea*) { return false; }
bool CDXCommandDialogs::RunFindObject(tagFindObjectDialogData&, QVector<CDrawObject*>&) { return false; }
bool CDXCommandDialogs::RunZoom(tagZoomDialogData&) { return false; }
bool CDXCommandDialogs::RunPageSetup(tagPageSetupDialogData&) { return false; }
bool CDXCommandDialogs::RunSlideSwitch(tagSlideSwitchDialogData&) { return false; }
bool CDXCommandDialogs::RunHyperLink(tagHyperLinkDialogData&) { return false; }
bool CDXCommandDialogs::RunInsertTable(tagInsertTableDialogData&) { return false; }
bool CDXCommandDialogs::RunTableSplitCell(tagTableSplitCellDialogData&) { return false; }
bool CDXCommandDialogs::RunTableBiasHead(tagTableBiasHeadDialogData&) { return false; }
bool CDXCommandDialogs::RunPinyinOption(tagPinyinOptionDialogData&) { return false; }
bool CDXCommandDialogs::RunSelectObjectFile(QString&) { return false; }
bool CDXCommandDialogs::RunSnakingColumns(CDXDraTypesetArea*, CColumnAreaInfo&, int&) { return false; }
bool CDXCommandDialogs::RunPageNumber(CDXDraTypesetArea*, CPagenoInterfacialExpressionObject*) { return false; }
bool CDXCommandDialogs::RunCopyRectPicture(tagCopyRectPictureDialogData&) { return false; }
bool CDXCommandDialogs::RunSlideShow(CDXDraTypesetArea*) { return false; }
QDialog* CDXCommandDialogs::Show(Kind kind, QWidget* parent)
{
    // Goes through the virtual RunAbout, so a provider that overrides just that one is served by
    // Show as well.
    return kind == About ? RunAbout(parent) : nullptr;
}

int CDXCommandDialogs::RunInputNumber(const QString&, const QString&, int min, int max, int initial)
{
    // A max below min counts as min: 5 to 2 gives 5. For 3 to 99, an initial 100 gives 99. The
    // result is never min - 1, so the built-in answer never means cancelled.
    return qBound(min, initial, qMax(min, max));
}

bool CDXCommandDialogs::RunPolygonBorderCount(int& nBorderCount)
{
    // A count of 2 becomes 3, and 120 becomes 99.
    nBorderCount = qBound(DXCounts::kMinSides, nBorderCount, DXCounts::kMaxCount);
    return true;
}

bool CDXCommandDialogs::RunDimension(tagDimensionDialogData& data)
{
    // Asked counts open on the lowest one, fixed ones are 1.
    data.nColumnCount = DXCounts::kMinCount;
    data.nRowCount = DXCounts::kMinCount;
    return true;
}

bool CDXCommandDialogs::RunMapFrameCount(tagMapFrameCountDialogData& data)
{
    // Shapes other than 1 fall back to 0, the round-top rectangle.
    data.nShape = data.nShape == 1 ? 1 : 0;
    data.nCount = qBound(DXCounts::kMinCount, data.nCount, DXCounts::kMaxCount);
    return true;
}

bool CDXCommandDialogs::RunCircuitLinkCount(tagCircuitLinkCountDialogData& data)
{
    data.nLeftCount = qBound(DXCounts::kMinLinks, data.nLeftCount, DXCounts::kMaxLinks);
    data.nRightCount = qBound(DXCounts::kMinLinks, data.nRightCount, DXCounts::kMaxLinks);
    // The sum is tested after both sides are bounded: 0 and 5 become 1 and 5 and pass, while 1 and
    // 1 make 2 and are refused as if cancelled.
    return data.nLeftCount + data.nRightCount >= DXCounts::kMinLinkSum;
}

bool CDXCommandDialogs::RunCircuitLinkUMCount(tagCircuitLinkUMCountDialogData& data)
{
    // At least two lead-outs: a count of 1 becomes 2, and 40 becomes 32.
    data.nLineCount = qBound(DXCounts::kMinLeadOuts, data.nLineCount, DXCounts::kMaxLinks);
    return true;
}

QDialog* CDXCommandDialogs::RunAbout(QWidget*) { return nullptr; }

QString CDXCommandDialogs::GetSavePictureFileName()
{
    return QFileDialog::getSaveFileName(nullptr, QObject::tr("Save File"), QStringLiteral("untitled.png"),
                                        DxTextOfKey(QStringLiteral("CDXDraTypesetAreaCFileDialog")));
}

QString CDXCommandDialogs::GetOpenFileName(QWidget* parent, const QString& captionKey, const QString& filterKey)
{
    // A named local, so that it lives until the file dialog has closed; an unnamed temporary would
    // be destroyed before the dialog opens.
    const DXModalFocusKeeper focus;
    return QFileDialog::getOpenFileName(parent, DxTextOfKey(captionKey), QString(),
                                        DxTextOfKey(filterKey));
}

QString CDXCommandDialogs::GetSaveFileName(const QString& captionKey, const QString& filterKey,
                                           const QString& proposed, QString* chosenFilter)
{
    const DXModalFocusKeeper focus;
    // Qt reads this as the filter to show first and overwrites it with the one picked. The local
    // copy lets chosenFilter be null.
    QString filter = chosenFilter ? *chosenFilter : QString();
    const QString path = QFileDialog::getSaveFileName(nullptr, DxTextOfKey(captionKey), proposed,
                                                      DxTextOfKey(filterKey), &filter);
    if (chosenFilter)
        *chosenFilter = filter;
    return path;
}

namespace {

// The extensions of a filter entry's patterns, lower-cased with their dot:
// "Dravix文档(*.dvx *.nlf)" gives ".dvx" and ".nlf"; "*.*" gives ".*".
QStringList filterExtensions(const QString& entry)
{
    QStringList out;
    // The last pair of parentheses holds the patterns, so a label may have its own: "Text
    // (old)(*.txt)" gives ".txt".
    const int open = entry.lastIndexOf(QLatin1Char('('));
    const int close = entry.lastIndexOf(QLatin1Char(')'));
    // An entry without a closed pair gives no extensions.
    if (open < 0 || close < open)
        return out;
    for (const QString& pattern : entry.mid(open + 1, close - open - 1).split(QRegularExpression(QStringLiteral("[ ;]")),
                                                                           Qt::SkipEmptyParts)) {
        // Patterns that do not start with "*." are dropped. Cutting off just the star keeps the
        // dot, so "*.TXT" gives ".txt".
        if (pattern.startsWith(QLatin1String("*.")))
            out << pattern.mid(1).toLower();
    }
    return out;
}

} // namespace

QString DXSavePathForFilter(const QString& path, const QString& chosenFilter)
{
    // An empty path means the user cancelled and must stay empty, or a file named just ".dvx"
    // would result.
    if (path.isEmpty())
        return path;
    // Compared in lower case, so "plan.DVX" is returned as it is.
    const QString lower = path.toLower();
    for (const char* own : {".dvx", ".nlf", ".jpg", ".jpeg"}) {
        if (lower.endsWith(QLatin1String(own)))
            return path;
    }
    const QStringList extensions = filterExtensions(chosenFilter);
    // An entry without usable patterns counts as ".dvx". With "(*.dvx *.nlf)" chosen, "plan.txt"
    // becomes "plan.txt.dvx".
    const QString first = extensions.value(0, QStringLiteral(".dvx"));
    if (first != QLatin1String(".*"))
        return path + first;
    // A dot is looked for in the file name alone: "/v1.2/plan" becomes "/v1.2/plan.dvx" although
    // its folder has a dot.
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return name.contains(QLatin1Char('.')) ? path : path + QStringLiteral(".dvx");
}

// The first matching entry wins. An every-file pattern is passed over, so a path that no other
// pattern lists gives an empty string.
QString DXFilterOfPath(const QString& filters, const QString& path)
{
    const QString lower = path.toLower();
    for (const QString& entry : filters.split(QStringLiteral(";;"), Qt::SkipEmptyParts)) {
        for (const QString& extension : filterExtensions(entry)) {
            if (extension != QLatin1String(".*") && lower.endsWith(extension))
                return entry;
        }
    }
    return QString();
}

bool CDXCommandDialogs::MayDropModifiedWork(const std::function<bool()>& save)
{
    // Asked through Instance(), so an installed provider can answer in place of the message box.
    const QMessageBox::StandardButton answer =
        Instance()->Message(QStringLiteral("CDXEditorTabcloseDocMessage"), QMessageBox::Question,
                            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    // A save that fails or is cancelled returns false, and the document is kept.
    if (answer == QMessageBox::Save)
        return save();
    // Cancel keeps the document too.
    return answer == QMessageBox::Discard;
}

QMessageBox::StandardButton CDXCommandDialogs::Message(const QString& key, QMessageBox::Icon icon,
                                                       QMessageBox::StandardButtons buttons,
                                                       QMessageBox::StandardButton defaultButton,
                                                       const QString& titleKey)
{
    const DXModalFocusKeeper focus;
    QMessageBox box(icon, titleKey.isEmpty() ? QString() : DxTextOfKey(titleKey),
                    DxTextOfKey(key), buttons);
    // With NoButton the choice of the default button is left to Qt.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

// The built-in provider is made on the first call, so this works however early it is called.
CDXCommandDialogs* CDXCommandDialogs::Instance()
{
    static CDXCommandDialogs s_builtIn;
    return s_pInstalled ? s_pInstalled : &s_builtIn;
}

// The pointer is kept as given: a provider must outlive its use, or Install(nullptr) must be
// called before it is destroyed.
void CDXCommandDialogs::Install(CDXCommandDialogs* provider) { s_pInstalled = provider; }

// With the built-in provider 9026 (Zoom) gives false, while an id that is not in the table gives
// true.
bool CDXCommandDialogs::IsCommandAvailable(int id)
{
    for (const CommandDialog& row : kCommandDialogs)
        if (row.id == id)
            return IsAvailable(row.kind);
    return true;
}

int InputNumber(const QString& title, const QString& label, int min, int max, int initial)
{
    return CDXCommandDialogs::Instance()->RunInputNumber(title, label, min, max, initial);
}

bool RunNewObjectDialog(CDrawObject* object)
{
    // The handle belongs to this function and is freed on every way out.
    std::unique_ptr<CDXPropertyDialogHandle> dialog(CDXCommandDialogs::Instance()->CreatePropertyDialog(object));
    // No handle means there is nothing to ask, so the object is accepted. Otherwise 1 is the one
    // answer that counts as OK.
    return !dialog || dialog->Exec() == 1;
}
