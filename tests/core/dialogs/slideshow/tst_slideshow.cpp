// The slide show on a three-page document on the 800 x 600 screen of the
// offscreen platform: how clicks, the wheel and the timer move through the
// pages, where a page stands, and what a click on an object or a link does.
#include "../../document/view/viewtestutil.h"

#include "dialogs/kelvraslidedlg.h"
#include "foundation/hyperlink.h"
#include "layout/hyperlinkopen.h"
#include "layout/paratypesetarea.h"
#include "properties/dxcoredialogs.h"
#include "windows/dxconfig.h"

#include "runmodal.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest>

namespace {

QList<QUrl> s_opened;
bool recordOpen(const QUrl &url)
{
    s_opened << url;
    return true;
}

// A pair of the page layer: mode, and the seconds above it.
constexpr quint16 pair(int mode, int seconds) { return quint16(mode | (seconds << 8)); }

// A document of three pages of w x h (0.01 mm) in a view.
struct Deck
{
    HostForm form{QSize(520, 360)};
    bool ok = false;

    Deck(qint32 w = 28222, qint32 h = 14111)
    {
        CDXDraTypesetArea *root = form.root();
        root->m_nPageWidth = w;
        root->m_nPageHeight = h;
        CDXTypesetArea *text = form.text();
        text->m_nWidth = w;
        for (int i = 0; i < 200 && root->GetPageCount() < 3; ++i) {
            for (QChar c : QStringLiteral("第%1段 a line of the slide.").arg(i + 1))
                root->OnChar(c);
            root->OnKey(Qt::Key_Return);
        }
        ok = root->GetPageCount() == 3;
        text->m_nCaretPos = 0;
        root->m_nBlockStart = -1;
    }
    CDXDraTypesetArea *root() const { return form.root(); }
};

void click(QWidget *w, Qt::MouseButton button, QPoint at = QPoint(5, 300))
{
    QTest::mouseClick(w, button, Qt::NoModifier, at);
}

void wheel(QWidget *w, int delta)
{
    QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

} // namespace

class tst_SlideShow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void navigation();
    void timer_data();
    void timer();
    void pagePlace_data();
    void pagePlace();
    void objectAndLinkClicks();
    void noEditMarks();
    void runThroughProvider();
    void screenshot();
};

void tst_SlideShow::initTestCase()
{
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(800, 600));
    DXSetHyperLinkOpener(recordOpen);
}

// Clicks advance one page to the last; a right click only repaints; the
// middle button advances; a notch of the wheel moves one page either way.
void tst_SlideShow::navigation()
{
    Deck deck;
    QVERIFY(deck.ok);
    CDXDraTypesetArea *root = deck.root();
    CKelvraSlideDlg show(root);
    QCOMPARE(root->m_nSlidePage, 0);
    QVERIFY(!CDXDraTypesetArea::m_bShowHorzRuler && !CDXDraTypesetArea::m_bShowVertRuler);
    QCOMPARE(root->m_nPageGap, 0);
    QVector<int> pages;
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton}) {
        click(&show, button);
        pages << root->m_nSlidePage;
    }
    QCOMPARE(pages, (QVector<int>{1, 2, 2}));
    const long page = root->MMToPixel(long(root->m_nPageHeight));
    QCOMPARE(root->m_nScrollY, qint64(2 * page));
    wheel(&show, 120);
    QCOMPARE(root->m_nSlidePage, 1);
    click(&show, Qt::RightButton);
    QCOMPARE(root->m_nSlidePage, 1);
    click(&show, Qt::MiddleButton);
    QCOMPARE(root->m_nSlidePage, 2);
    wheel(&show, 240);
    QCOMPARE(root->m_nSlidePage, 0);
    wheel(&show, -120);
    QCOMPARE(root->m_nSlidePage, 1);
    wheel(&show, 60);
    QCOMPARE(root->m_nSlidePage, 1);
    wheel(&show, 600);
    QCOMPARE(root->m_nSlidePage, 0);
}

void tst_SlideShow::timer_data()
{
    QTest::addColumn<quint16>("record");
    QTest::addColumn<quint16>("defaultRecord");
    QTest::addColumn<int>("advancingTick"); // 0: never
    QTest::addColumn<bool>("clickAdvances");
    QTest::newRow("own 3 seconds, no clicks") << pair(2, 3) << pair(1, 0) << 3 << false;
    QTest::newRow("following a default of 5 without clicks") << pair(0, 9) << pair(2, 5) << 5 << false;
    QTest::newRow("own 1 second") << pair(1, 1) << pair(1, 0) << 1 << true;
    QTest::newRow("default record: clicks only") << pair(1, 0) << pair(1, 0) << 0 << true;
}

void tst_SlideShow::timer()
{
    QFETCH(quint16, record);
    QFETCH(quint16, defaultRecord);
    QFETCH(int, advancingTick);
    QFETCH(bool, clickAdvances);
    Deck deck;
    QVERIFY(deck.ok);
    CDXDraTypesetArea *root = deck.root();
    root->m_arrwPageSlide.fill(record);
    root->m_bySlideSwitchMode = quint8(defaultRecord & 0xFF);
    root->m_bySlideSwitchSeconds = quint8(defaultRecord >> 8);
    CKelvraSlideDlg show(root);
    click(&show, Qt::LeftButton);
    QCOMPARE(root->m_nSlidePage, clickAdvances ? 1 : 0);
    const int start = root->m_nSlidePage;
    for (int tick = 1; tick <= 6; ++tick) {
        show.timerDone();
        const bool advanced = root->m_nSlidePage != start;
        QCOMPARE(advanced, advancingTick != 0 && tick >= advancingTick);
        if (advanced) {
            QCOMPARE(root->m_nSlidePage, start + 1);
            QCOMPARE(show.TickCount(), 0);
            break;
        }
    }
}

void tst_SlideShow::pagePlace_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("fillsWidth");
    QTest::newRow("as wide as the screen") << 28222 << 14111 << true;
    QTest::newRow("upright: fills the height") << 21000 << 29700 << false;
}

// The page fills the screen's width or height; a page as wide as the
// screen starts at its left edge, a narrower one is centred.
void tst_SlideShow::pagePlace()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, fillsWidth);
    Deck deck(width, height);
    QVERIFY(deck.ok);
    CDXDraTypesetArea *root = deck.root();
    CKelvraSlideDlg show(root);
    const long wp = root->MMToPixel(long(root->m_nPageWidth)), hp = root->MMToPixel(long(root->m_nPageHeight));
    if (fillsWidth) {
        QCOMPARE(wp, 800L);
        QCOMPARE(root->m_nPageLeftGap, 0);
    } else {
        QCOMPARE(hp, 600L);
        QCOMPARE(root->m_nPageLeftGap, int((800 - wp + 1) / 2));
    }
    // The canvas: black around the page, the page white.
    QVERIFY(QTest::qWaitForWindowExposed(&show));
    show.repaint();
    const QImage canvas = root->m_pixmapSlide.toImage();
    QCOMPARE(canvas.size(), QSize(800, 600));
    // Below the wide page and beside the upright one the screen is black.
    QVERIFY(canvas.pixelColor(fillsWidth ? 400 : 2, fillsWidth ? int(hp + 2) : 300).lightness() < 30);
    QCOMPARE(canvas.pixelColor(int(root->m_nPageLeftGap + wp - 3), 3), QColor(Qt::white));
}

// A click on an object focuses it and stays on the page; a click in a text
// link opens its target (recorded here) and stays too.
void tst_SlideShow::objectAndLinkClicks()
{
    Deck deck;
    QVERIFY(deck.ok);
    CDXDraTypesetArea *root = deck.root();
    auto *text = dynamic_cast<CDXParaTypesetArea *>(root->GetRootTextArea());
    QVERIFY(text);
    auto *link = new tagHyperLink;
    link->m_nKind = tagHyperLink::PathLink;
    link->m_nStart = 0;
    link->m_nEnd = 6;
    link->m_strTarget = QStringLiteral("https://example.org/lesson");
    text->m_listHyperLink.append(link);
    auto *box = new TestRect;
    root->InsertReadyObject(box, 0x40);
    QTest::mouseClick(deck.form.view, Qt::LeftButton, Qt::NoModifier, QPoint(300, 150));
    root->OnKey(Qt::Key_Escape);
    root->m_pFocusDrawObject = nullptr;
    QVERIFY(text->GetObjectList(0x40)->contains(box) || root->GetObjectList(0x40)->contains(box));

    CKelvraSlideDlg show(root);
    const QPoint onBox = root->LogicCoordToDeviceCoord(box->GetRect()).center();
    click(&show, Qt::LeftButton, onBox);
    QCOMPARE(root->m_pFocusDrawObject, static_cast<CDrawObject *>(box));
    QCOMPARE(root->m_nSlidePage, 0);

    s_opened.clear();
    root->m_pFocusDrawObject = nullptr;
    const QPoint onLink = root->LogicCoordToDeviceCoord(QPoint(150, 150));
    click(&show, Qt::LeftButton, onLink);
    QVERIFY2(text->m_nCaretPos < 6, qPrintable(QString::number(text->m_nCaretPos)));
    QCOMPARE(s_opened, QList<QUrl>{QUrl(link->m_strTarget)});
    QCOMPARE(root->m_nSlidePage, 0);
}

// A slide is the page as it prints: with the paragraph marks switched on it
// shows neither them nor the frames of empty slots, not even around the
// caret's slot.
void tst_SlideShow::noEditMarks()
{
    Deck deck;
    QVERIFY(deck.ok);
    CDXDraTypesetArea *root = deck.root();
    root->OnDrawObject(1001); // an empty fraction at the start, the caret in it
    QVERIFY(root->GetRootTextArea()->GetDrawObject(0));
    auto slide = [&](int marks) {
        root->ViewParaMark(marks);
        CKelvraSlideDlg show(root);
        if (!QTest::qWaitForWindowExposed(&show))
            return QImage();
        show.repaint();
        return root->m_pixmapSlide.toImage();
    };
    const QImage plain = slide(0);
    const QImage marked = slide(1);
    root->ViewParaMark(0);
    QVERIFY(!plain.isNull());
    // The text is on the slide (dark on the white page).
    int ink = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < plain.width(); ++x)
            ink += qGray(plain.pixel(x, y)) < 100 && y > 0 ? 1 : 0;
    QVERIFY2(ink > 100, qPrintable(QString::number(ink)));
    QVERIFY2(marked == plain, "the paragraph-mark switch changes nothing on a slide");
}

// Through the provider the show runs modally until Escape and leaves the
// root out of slide mode; the root is the caller's (freed once, by it).
void tst_SlideShow::runThroughProvider()
{
    CDXCoreDialogs dialogs;
    CDXCommandDialogs::Install(&dialogs);
    Deck deck;
    QVERIFY(deck.ok);
    CDXDraTypesetArea *root = deck.root();
    QVERIFY(CDXCommandDialogs::IsAvailable(CDXCommandDialogs::SlideShow));
    int during = -2;
    RunModalExec([&] { return int(dialogs.RunSlideShow(root)); }, [&](QDialog *show) {
        QVERIFY(qobject_cast<CKelvraSlideDlg *>(show));
        during = root->m_nSlidePage;
        QTest::keyClick(show, Qt::Key_Escape);
    });
    CDXCommandDialogs::Install(nullptr);
    QCOMPARE(during, 0);
    QCOMPARE(root->m_nSlidePage, -1);
}

void tst_SlideShow::screenshot()
{
    const QString dir = qEnvironmentVariable("DRAVIX_SHOT_DIR");
    if (dir.isEmpty())
        QSKIP("set DRAVIX_SHOT_DIR to write the slide's picture");
    for (int upright = 0; upright < 2; ++upright) {
        Deck deck(upright ? 21000 : 28222, upright ? 29700 : 14111);
        QVERIFY(deck.ok);
        CKelvraSlideDlg show(deck.root());
        QVERIFY(QTest::qWaitForWindowExposed(&show));
        click(&show, Qt::LeftButton);
        show.grab().save(dir + (upright ? QStringLiteral("/slide_upright.png") : QStringLiteral("/slide_wide.png")));
    }
}

QTEST_MAIN(tst_SlideShow)
#include "tst_slideshow.moc"
