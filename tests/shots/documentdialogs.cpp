// Pictures of the drawing-option, zoom, page setup, hyperlink, copy-picture,
// about and slide-switch dialogs, and of the object count and array dialogs.
#include "shots.h"

#include "../core/dialogs/document/zoomwindow.h"

#include "dialogs/circuitlinkcountdialogs.h"
#include "dialogs/copyrectpicturedialog.h"
#include "dialogs/countdialogs.h"
#include "dialogs/drawobjectarraydialogs.h"
#include "dialogs/dxaboutdialog.h"
#include "dialogs/dxzoom.h"
#include "dialogs/hyperlinkdialog.h"
#include "dialogs/optiondrawobjectdialog.h"
#include "dialogs/pagedlgsetup.h"
#include "dialogs/slideswitchdialog.h"
#include "dialogs/zoomdialog.h"

#include <QtCore/QPair>
#include <QtCore/QVector>

namespace {

// Builds groups of dialogs with fixed sample values and saves them in one pass through a shared
// helper. Each step creates its dialogs as locals, fills in fields where a picture needs them, and
// hands their addresses with picture names to the helper. The helper owns nothing, so the dialogs
// must live until it returns. A failed picture adds its name to the result and the remaining ones
// are still tried.
QStringList saveAll(const QVector<QPair<QDialog *, const char *>> &shots, const QString &dir)
{
    QStringList failed;
    for (const auto &shot : shots)
        if (!Shots::Save(shot.first, dir, QLatin1String(shot.second)))
            failed << QLatin1String(shot.second);
    return failed;
}

} // namespace

QStringList Shots::DocumentDialogs(const QString &dir)
{
    COptionDrawObjectDialog option;
    CZoomDialog zoom(7, 1.25);
    ZoomWindow window;
    // The preview is given the address of the window declared just before it; locals are destroyed
    // in reverse order, so the preview goes first.
    CDXZoom preview(&window);
    CPageDlgSetup page;
    page.m_nPaperType = 0;
    page.m_nWidth = 21000;
    page.m_nHeight = 29700;
    page.m_nLeft = page.m_nRight = 3170;
    page.m_nTop = page.m_nBottom = 2540;
    // The fields are set before this call so that the dialog's set-up can work from them; the same
    // order holds for the other dialogs filled in here.
    page.OnInitDialog();
    CPageDlgSetup landscape;
    // This second page setup takes the custom paper row with its own size, 24000 by 18000, while
    // the first uses row 0.
    landscape.m_nPaperType = kCustomPageRow;
    landscape.m_nOrientation = 1;
    landscape.m_nWidth = 24000;
    landscape.m_nHeight = 18000;
    landscape.OnInitDialog();
    CHyperLinkDialog link;
    link.m_nLinkKind = 2;
    link.m_bEmbed = true;
    link.m_strTargetPath = QStringLiteral("/home/teacher/课件/第一课.dvx");
    link.OnInitDialog();
    CCopyRectPictureDialog picture;
    CDXAboutDialog about;
    CSlideSwitchDialog slide;
    slide.m_bDefault = true;
    slide.m_bTimeSwitch = true;
    slide.m_nSeconds = 5;
    slide.OnInitDialog();
    return saveAll({{&option, "drawingoptions"}, {&zoom, "zoom"}, {&preview, "zoompreview"}, {&page, "pagesetup"},
                    {&landscape, "pagesetup_custom"}, {&link, "hyperlink"}, {&picture, "copypicture"},
                    {&about, "about"}, {&slide, "slideswitch"}},
                   dir);
}

QStringList Shots::CountDialogs(const QString &dir)
{
    CDXLevelCountDialog levels;
    CPolygonBorderCountDialog polygon;
    CDXDimensionDialog dimension;
    dimension.m_nColumnCount = 1;
    // Only this dialog gets a value and an explicit set-up call; the others are pictured just as
    // their constructors leave them.
    dimension.OnInitDialog();
    CDXMapFrameCountDialog mapFrame;
    CCircuitLinkCountDialog links;
    CCircuitLinkUMCountDialog leadOuts;
    CDrawObjectArrayRectDialog arrayRect;
    CDrawObjectArrayLineDialog arrayLine;
    CDrawObjectArrayCircleDialog arrayCircle;
    CDrawObjectArrayBeyondLineDialog arrayBeyond;
    return saveAll({{&levels, "levelcount"}, {&polygon, "polygonsides"}, {&dimension, "dimension"},
                    {&mapFrame, "mapframe"}, {&links, "circuitlinks"}, {&leadOuts, "leadouts"},
                    {&arrayRect, "arrayrect"}, {&arrayLine, "arrayline"}, {&arrayCircle, "arraycircle"},
                    {&arrayBeyond, "arraybeyondline"}},
                   dir);
}
