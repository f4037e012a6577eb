// A slide show's page change on a 50-page document at the screen's size
// (run it on a 1920 x 1080 screen, e.g. xvfb-run -s "-screen 0 1920x1080x24"):
// changeArea alone, and changeArea with the slide canvas painted as the
// show's next paint does, beside the view's normal paint of the same page
// at the same zoom in a window the size of the screen (its scroll bars
// take a little of it). Every page is shown once per run; times are per
// page, best of the runs.
#include "../common/benchdocument.h"
#include "../common/benchtimer.h"

#include "dialogs/kelvraslidedlg.h"
#include "document/dratypesetarea.h"
#include "document/dxdocument.h"
#include "document/slidecanvas.h"
#include "foundation/fontdescr.h"
#include "layout/paratypesetarea.h"
#include "layout/typesetarea.h"
#include "resources/coreresources.h"
#include "windows/dxconfig.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QWidget>

#include <cstdio>

namespace {

constexpr int kPages = 50;
constexpr int kRuns = 5;
// A wide page, 2:1, as slides are.
constexpr qint32 kPageW = 28222, kPageH = 14111;

// A view in a host with its scroll bars, holding kPages pages of text.
struct Host
{
    QWidget form;
    CDXDocument* view = nullptr;
    bool ok = false;

    explicit Host(const QSize& size)
    {
        auto* grid = new QGridLayout(&form);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(0);
        view = new CDXDocument(&form);
        auto* v = new QScrollBar(Qt::Vertical);
        auto* h = new QScrollBar(Qt::Horizontal);
        view->SetScrollBars(v, h);
        grid->addWidget(view, 0, 0);
        grid->addWidget(v, 0, 1);
        grid->addWidget(h, 1, 0);
        form.resize(size);
        view->OnNewDocument(true);
        CDXDraTypesetArea* r = root();
        r->m_arrFontDescr[0]->m_Font = QFont(BenchDocument::family());
        r->m_arrFontDescr[0]->m_Font.setPointSizeF(BenchDocument::kPoints);
        r->m_nPageWidth = kPageW;
        r->m_nPageHeight = kPageH;
        form.layout()->activate();
        r->CalcLayout();
        auto* text = dynamic_cast<CDXParaTypesetArea*>(r->GetRootTextArea());
        if (!text)
            return;
        text->m_nWidth = kPageW - r->m_nLeftMargin - r->m_nRightMargin;
        // Paragraphs for kPages pages: scaled from the last count until it fits.
        int paragraphs = 10 * kPages;
        for (int i = 0; i < 8 && !ok; ++i) {
            const QString s = BenchDocument::paragraphs(paragraphs, QChar(13));
            text->m_strText = s;
            text->m_arrwFontDsr = QVector<quint16>(s.size(), 0);
            text->m_arrdwEndCharOfPara = {qint32(s.size())};
            text->m_nCaretPos = 0;
            r->m_nBlockStart = -1;
            text->Typeset(DX_TYPESET_ALL, -1);
            r->OnIdle();
            const long pages = r->GetPageCount();
            ok = pages == kPages;
            if (!ok)
                paragraphs = std::max(1, int(double(paragraphs) * (kPages - 0.5) / std::max(1L, pages)));
        }
        form.show();
        QApplication::processEvents();
    }
    CDXDraTypesetArea* root() const { return view->GetTypesetArea(); }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    DravixInitCoreResources();
    CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"));
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const bool horzRuler = CDXDraTypesetArea::m_bShowHorzRuler, vertRuler = CDXDraTypesetArea::m_bShowVertRuler;

    double change = 1e300, changeAndPaint = 1e300, zoom = 1;
    {
        Host deck(QSize(640, 480));
        if (!deck.ok) {
            std::fprintf(stderr, "the document has %ld pages, not %d\n", deck.root()->GetPageCount(), kPages);
            return 1;
        }
        CDXDraTypesetArea* root = deck.root();
        CKelvraSlideDlg show(root);
        QApplication::processEvents();
        zoom = root->m_dZoom;
        change = BenchBestMs(kRuns, [&] {
                     for (int p = 0; p < kPages; ++p) {
                         root->m_nSlidePage = p;
                         show.changeArea();
                     }
                 })
                 / kPages;
        changeAndPaint = BenchBestMs(kRuns, [&] {
                             for (int p = 0; p < kPages; ++p) {
                                 root->m_nSlidePage = p;
                                 show.changeArea();
                                 DXPaintSlideCanvas(root);
                             }
                         })
                         / kPages;
    }

    // The view as the editor shows it, rulers as they were before the show.
    CDXDraTypesetArea::m_bShowHorzRuler = horzRuler;
    CDXDraTypesetArea::m_bShowVertRuler = vertRuler;
    Host page(screen);
    CDXDraTypesetArea* root = page.root();
    root->m_dZoom = zoom;
    if (CDXTypesetArea* text = root->GetRootTextArea())
        text->ReInit();
    root->OnIdle();
    const long stride = root->MMToPixel(long(kPageH)) + root->m_nPageGap;
    const double viewPaint = BenchBestMs(kRuns, [&] {
                                 for (int p = 0; p < kPages; ++p) {
                                     root->setVScrollValue(int(p * stride + root->GetHorzRulerHeight()));
                                     root->m_bRedraw = true;
                                     page.view->repaint();
                                 }
                             })
                             / kPages;

    std::printf("slide show, %d pages of %.1f x %.1f mm, screen %dx%d, zoom %.3f; per page, best of %d (ms)\n",
                kPages, kPageW / 100.0, kPageH / 100.0, screen.width(), screen.height(), zoom, kRuns);
    std::printf("changeArea                                %8.4f\n", change);
    std::printf("changeArea + slide canvas paint           %8.3f\n", changeAndPaint);
    std::printf("view's normal paint of the page (scroll)  %8.3f\n", viewPaint);
    return 0;
}
