// The colour palette, the colour combo box, the pattern picker and the
// tool-bar colour and fill buttons: picks, owners, pop-up toggling and the
// reviewed pictures of what they draw.
#include "../../../common/referenceimage.h"
#include "properties/fillcolor.h"
#include "properties/fillgradient.h"
#include "properties/toolbuttoncolor.h"
#include "properties/toolbuttongradient.h"
#include "windows/dravixqtcore.h"
#include "windows/dxconfig.h"

#include <QtTest>

#include "testfonts.h"
#include <QtGui/QScreen>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolBar>

namespace {

QColor g_moreColor;     // what the stand-in colour dialog answers
int g_moreColorCalls = 0;

QColor standInMoreColor(const QColor &, QWidget *)
{
    ++g_moreColorCalls;
    return g_moreColor;
}

QPoint centre(const QRect &r) { return r.center(); }

// A press through the window, as the platform delivers it: an open pop-up
// receives it first and may hand it on to the widget under it.
void windowPress(QWidget *widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    QWidget *top = widget->window();
    const QPoint at = widget->mapTo(top, pos);
    QTest::mousePress(top->windowHandle(), button, Qt::NoModifier, at);
    QTest::mouseRelease(top->windowHandle(), button, Qt::NoModifier, at);
    QCoreApplication::processEvents();
}

// A press delivered while a pop-up is open goes to the pop-up's window.
// When it closes the pop-up, a platform that grabs the mouse for pop-ups
// hands the press on to the widget under it unless the pop-up asks it not
// to; the offscreen platform cannot grab, so there the test hands it on.
void pressWhilePopupOpen(QWidget *popup, QWidget *target, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint global = target->mapToGlobal(pos);
    QTest::mousePress(popup->windowHandle(), button, Qt::NoModifier, popup->mapFromGlobal(global));
    QCoreApplication::processEvents();
    QWindow *under = target->window()->windowHandle();
    const QPoint local = under->mapFromGlobal(global);
    if (!popup->isVisible() && !popup->testAttribute(Qt::WA_NoMouseReplay)
        && QGuiApplication::platformName() == QLatin1String("offscreen"))
        QTest::mousePress(under, button, Qt::NoModifier, local);
    QTest::mouseRelease(popup->isVisible() ? popup->windowHandle() : under, button, Qt::NoModifier,
                        popup->isVisible() ? popup->mapFromGlobal(global) : local);
    QCoreApplication::processEvents();
}

void hover(QWidget *widget, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

QRect arrowPart(CDXPopupToolButton *button)
{
    QStyleOptionToolButton option;
    option.initFrom(button);
    option.features = QStyleOptionToolButton::MenuButtonPopup;
    option.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
    return button->style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, button);
}

// A tool bar in a window, holding a button in menu-button pop-up mode.
struct Bar
{
    QWidget window;
    QToolBar *bar = new QToolBar(&window);
    QAction action; // the default action: no text or icon to cover the drawing

    template <class Button> Button *add(QPoint at = QPoint(10, 10))
    {
        auto *button = new Button(bar);
        button->setPopupMode(QToolButton::MenuButtonPopup);
        button->setDefaultAction(&action);
        bar->addWidget(button);
        window.resize(400, 120);
        bar->setGeometry(QRect(at, QSize(120, 40)));
        window.show();
        return button;
    }
};

QImage drawn(QWidget *widget, qreal ratio)
{
    QImage image(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    widget->render(&image);
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class tst_Pickers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void gridFollowsWidth_data();
    void gridFollowsWidth();
    void gridPickGoesToOwner_data();
    void gridPickGoesToOwner();
    void automaticGivesBlack();
    void moreColors_data();
    void moreColors();
    void colourButtonColours();
    void comboToggle();
    void colourButtonArrow();
    void patternPick_data();
    void patternPick();
    void fillPopupPicks();
    void fillButtonSample_data();
    void fillButtonSample();
    void fillPopupPlace_data();
    void fillPopupPlace();
    void references_data();
    void references();
};

void tst_Pickers::initTestCase()
{
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    QVERIFY(CDXConfig::initConfig());
    if (TestFonts::cjk().isEmpty())
        QSKIP("fonts-wqy-microhei is missing");
    QApplication::setFont(QFont(TestFonts::cjk(), 9));
    // The colour buttons' letter is drawn in the family the editor maps.
    DravixQtCore core;
    core.LoadNeedFonts();
    if (!QFontInfo(QFont(QStringLiteral("Times"))).family().startsWith(QLatin1String("Nimbus Roman")))
        QSKIP("fonts-urw-base35 is missing");
    CFillColor::s_pfnMoreColor = standInMoreColor;
}

void tst_Pickers::init()
{
    g_moreColor = QColor();
    g_moreColorCalls = 0;
}

void tst_Pickers::gridFollowsWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("shown"); // swatches the grid shows
    QTest::newRow("tool-bar palette") << 170 << 40;
    QTest::newRow("fill-page palette") << 165 << 40;
    QTest::newRow("combo box of 121") << 121 << 30;
    QTest::newRow("wide: every colour") << 600 << 148;
    QTest::newRow("narrower than a cell") << 19 << 0;
}

// Eight columns at the usual widths, never more than five rows, and the
// 148th named colour is the last there is.
void tst_Pickers::gridFollowsWidth()
{
    QFETCH(int, width);
    QFETCH(int, shown);
    CFillColor palette(false, nullptr, nullptr, nullptr);
    palette.colorWidget()->resize(width, 110);
    for (int i = 0; i < shown; ++i)
        QVERIFY2(!palette.colorWidget()->swatchRect(i).isEmpty(), qPrintable(QString::number(i)));
    QVERIFY(palette.colorWidget()->swatchRect(shown).isEmpty());
    if (shown > 0) {
        QCOMPARE(palette.colorWidget()->swatchRect(0), QRect(5, 5, 15, 15));
        QCOMPARE(palette.colorWidget()->swatchRect(shown - 1).bottom(), 5 * 20 - 1);
    }
}

void tst_Pickers::gridPickGoesToOwner_data()
{
    QTest::addColumn<bool>("combo"); // else the colour button
    QTest::addColumn<int>("index");
    QTest::addColumn<unsigned>("expected");
    QTest::newRow("combo box, black") << true << 7 << 0xFF000000u;
    QTest::newRow("combo box, blue") << true << 9 << 0xFF0000FFu;
    QTest::newRow("colour button, azure") << false << 4 << 0xFFF0FFFFu;
}

// A pick closes the pop-up and reaches the owner, also when the colour was
// already current; a pick hides the more-colours swatch.
void tst_Pickers::gridPickGoesToOwner()
{
    QFETCH(bool, combo);
    QFETCH(int, index);
    QFETCH(unsigned, expected);
    Bar host;
    CMyComboBox *box = nullptr;
    CMyToolButtonColor *button = nullptr;
    CFillColor *palette;
    QScopedPointer<QSignalSpy> spy;
    if (combo) {
        box = new CMyComboBox(&host.window);
        box->setGeometry(10, 60, 165, 22);
        host.window.show();
        palette = box->colorPalette();
        spy.reset(new QSignalSpy(box, qOverload<int>(&QComboBox::currentIndexChanged)));
        box->showHideCol();
    } else {
        button = host.add<CMyToolButtonColor>();
        palette = button->colorPalette();
        spy.reset(new QSignalSpy(button, &CMyToolButtonColor::currColorChange));
        button->showHideCol();
    }
    QVERIFY(QTest::qWaitForWindowExposed(palette));
    palette->SetColor(0xFF123456);
    palette->changeOtherIcon();
    QCOMPARE(palette->otherButton()->iconSize(), QSize(14, 14));
    CFillColorWidget *grid = palette->colorWidget();
    QSignalSpy picked(grid, &CFillColorWidget::currentColorChange);
    for (int round = 1; round <= 2; ++round) {
        if (!palette->isVisible())
            combo ? box->showHideCol() : button->showHideCol();
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, centre(grid->swatchRect(index)));
        QCOMPARE(spy->count(), round);
        QCOMPARE(picked.count(), round);
        QVERIFY(!palette->isVisible());
        QCOMPARE(palette->currentColor(), expected);
        QCOMPARE(combo ? box->GetColor() : button->getColor().rgba(), expected);
        if (combo)
            QCOMPARE(spy->last().at(0).toInt(), 0);
    }
    QCOMPARE(palette->otherButton()->iconSize(), QSize(0, 0));
}

void tst_Pickers::automaticGivesBlack()
{
    CMyComboBox box(nullptr);
    box.SetColor(0xFFFF0000);
    box.EnableAutomaticButton(QStringLiteral("auto"), 0xFF00FF00); // its swatch does not decide
    QSignalSpy spy(&box, qOverload<int>(&QComboBox::currentIndexChanged));
    box.showHideCol();
    QVERIFY(box.colorPalette()->isVisible());
    QCOMPARE(box.colorPalette()->automaticButton()->text(), QStringLiteral("auto"));
    box.colorPalette()->automaticButton()->click();
    QCOMPARE(box.GetColor(), 0xFF000000u);
    QCOMPARE(spy.count(), 1);
    QVERIFY(!box.colorPalette()->isVisible());
    QCOMPARE(box.colorPalette()->otherButton()->iconSize(), QSize(0, 0));
}

void tst_Pickers::moreColors_data()
{
    QTest::addColumn<QColor>("chosen");
    QTest::addColumn<unsigned>("expected");
    QTest::addColumn<bool>("swatch");
    QTest::newRow("a colour of its own, with alpha") << QColor::fromRgba(0x80123456) << 0x80123456u << true;
    QTest::newRow("a predefined colour") << QColor(Qt::red) << 0xFFFF0000u << false;
    QTest::newRow("cancelled") << QColor() << 0xFF00FF00u << false;
}

// The colour dialog's choice goes to the owner; the palette stays open.
void tst_Pickers::moreColors()
{
    QFETCH(QColor, chosen);
    QFETCH(unsigned, expected);
    QFETCH(bool, swatch);
    CMyComboBox box(nullptr);
    box.SetColor(0xFF00FF00);
    box.showHideCol();
    QSignalSpy spy(&box, qOverload<int>(&QComboBox::currentIndexChanged));
    g_moreColor = chosen;
    box.colorPalette()->otherButton()->click();
    QCOMPARE(g_moreColorCalls, 1);
    QCOMPARE(box.GetColor(), expected);
    QCOMPARE(box.colorPalette()->currentColor(), expected);
    QCOMPARE(spy.count(), chosen.isValid() ? 1 : 0);
    QVERIFY(box.colorPalette()->isVisible());
    QCOMPARE(box.colorPalette()->otherButton()->iconSize(), swatch ? QSize(14, 14) : QSize(0, 0));
}

void tst_Pickers::colourButtonColours()
{
    CMyToolButtonColor button(nullptr);
    QCOMPARE(button.getColor().rgba(), 0xFF000080u);
    QSignalSpy spy(&button, &CMyToolButtonColor::currColorChange);
    button.SetColor(0x80FF0000);
    QCOMPARE(button.getColor().rgba(), 0xFFFF0000u);
    QCOMPARE(button.colorPalette()->currentColor(), 0x80FF0000u);
    QCOMPARE(spy.count(), 1);
    button.SetColor2(0xFF00FF00);
    QCOMPARE(button.getColor().rgba(), 0xFF00FF00u);
    QCOMPARE(spy.count(), 1);

    // The background-colour button has no signal to send.
    CDXFillBackColor back(nullptr);
    back.SetColor(0x400000FF);
    QCOMPARE(back.getColor().rgba(), 0xFF0000FFu);
}

// The press that closes the palette on its combo box does not open it
// again; the next press does.
void tst_Pickers::comboToggle()
{
    QWidget window;
    window.resize(300, 100);
    auto *other = new QPushButton(QStringLiteral("other"), &window);
    other->setGeometry(200, 10, 80, 25);
    CMyComboBox *box = new CMyComboBox(&window);
    box->setGeometry(20, 10, 121, 22);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CFillColor *palette = box->colorPalette();

    windowPress(box, QPoint(30, 10));
    QVERIFY(palette->isVisible());
    QCOMPARE(palette->geometry(), QRect(box->mapToGlobal(QPoint(0, 22)), QSize(121, 160)));

    pressWhilePopupOpen(palette, box, QPoint(30, 10));
    QVERIFY(!palette->isVisible());

    windowPress(box, QPoint(30, 10));
    QVERIFY(palette->isVisible());
    pressWhilePopupOpen(palette, other, QPoint(5, 5));
    QVERIFY(!palette->isVisible());
    windowPress(box, QPoint(30, 10));
    QVERIFY(palette->isVisible());
    palette->hide();
}

// The arrow part opens and closes the palette; a press on the main part
// while it is open closes it and still runs the button's action; another
// mouse button on the button leaves it open.
void tst_Pickers::colourButtonArrow()
{
    Bar host;
    auto *button = host.add<CMyToolButtonColor>();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    button->resize(40, 24);
    QSignalSpy triggered(&host.action, &QAction::triggered);
    CFillColor *palette = button->colorPalette();
    const QRect arrow = arrowPart(button);
    QVERIFY(!arrow.isEmpty());
    QVERIFY(button->mousePressCheck(arrow.center()));
    QVERIFY(!button->mousePressCheck(QPoint(3, 3)));

    windowPress(button, arrow.center());
    QVERIFY(palette->isVisible());
    QCOMPARE(palette->geometry(), QRect(button->mapToGlobal(QPoint(0, button->height())), QSize(170, 160)));
    QCOMPARE(triggered.count(), 0);

    pressWhilePopupOpen(palette, button, arrow.center(), Qt::RightButton);
    QVERIFY(palette->isVisible());

    pressWhilePopupOpen(palette, button, arrow.center());
    QVERIFY(!palette->isVisible());
    QCOMPARE(triggered.count(), 0);

    windowPress(button, arrow.center());
    QVERIFY(palette->isVisible());
    pressWhilePopupOpen(palette, button, QPoint(4, 10));
    QVERIFY(!palette->isVisible());
    QCOMPARE(triggered.count(), 1);

    windowPress(button, QPoint(4, 10));
    QCOMPARE(triggered.count(), 2);
    QVERIFY(!palette->isVisible());
}

void tst_Pickers::patternPick_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("style");   // afterwards
    QTest::addColumn<int>("emitted");
    QTest::newRow("first sample") << QPoint(10, 10) << 0 << 1;
    QTest::newRow("crossing lines, row 2") << QPoint(260, 50) << 11 << 1;
    QTest::newRow("backward diagonal alone in row 3") << QPoint(10, 70) << 12 << 1;
    QTest::newRow("the current one again") << QPoint(130, 20) << 2 << 1;
    QTest::newRow("between samples") << QPoint(52, 20) << 2 << 0;
    QTest::newRow("right of the last in row 3") << QPoint(70, 70) << 2 << 0;
}

void tst_Pickers::patternPick()
{
    QFETCH(QPoint, press);
    QFETCH(int, style);
    QFETCH(int, emitted);
    CMyComboBox fore(nullptr), back(nullptr);
    CFillGradient picker(&fore, &back, nullptr);
    picker.setCurrentBrushStyle(2);
    QSignalSpy spy(&picker, &CFillGradient::currentStyleChange);
    QTest::mouseClick(&picker, Qt::LeftButton, Qt::NoModifier, press);
    QCOMPARE(picker.currentBrushStyle(), style);
    QCOMPARE(spy.count(), emitted);
}

// Colours chosen in the pop-up alone change nothing on the button; a
// pattern pick takes the colours shown and the pattern, closes the pop-up
// and notifies. A pushed record shows on the button only.
void tst_Pickers::fillPopupPicks()
{
    Bar host;
    auto *button = host.add<CToolButtonGradient>();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    CToolButtonGradientWidget *popup = button->popup();
    QCOMPARE(popup->foreColorComboBox()->GetColor(), 0xFF000000u);
    QCOMPARE(popup->backColorComboBox()->GetColor(), 0xFFFFFFFFu);
    QSignalSpy changed(button, &CToolButtonGradient::currPropertyFillChange);
    const tagPropertyFill before = button->GetPropertyFill();

    button->showHideCol();
    QVERIFY(popup->isVisible());
    popup->foreColorComboBox()->SetColor(0xFFFF0000);
    popup->backColorComboBox()->SetColor(0xFFFFFF00);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(button->GetPropertyFill(), before);

    QTest::mouseClick(popup->gradient(), Qt::LeftButton, Qt::NoModifier, centre(CFillGradient::sampleRect(9)));
    QCOMPARE(changed.count(), 1);
    QVERIFY(!popup->isVisible());
    tagPropertyFill fill = button->GetPropertyFill();
    QCOMPARE(fill.m_nColor, 0xFFFF0000u);
    QCOMPARE(fill.m_nBkColor, 0xFFFFFF00u);
    QCOMPARE(int(fill.m_nKind), 3);
    QCOMPARE(int(fill.m_nPattern), int(Qt::FDiagPattern)); // what sample 9 shows
    QCOMPARE(button->m_propertyFill, fill);

    tagPropertyFill pushed;
    pushed.m_nKind = 1;
    pushed.m_nColor = 0xFF0000FF;
    button->setTagPropertyFill(pushed);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(popup->foreColorComboBox()->GetColor(), 0xFFFF0000u);
    QCOMPARE(popup->m_propertyFill, pushed);
    button->showHideCol();
    QTest::mouseClick(popup->gradient(), Qt::LeftButton, Qt::NoModifier, centre(CFillGradient::sampleRect(3)));
    fill = button->GetPropertyFill();
    QCOMPARE(fill.m_nColor, 0xFFFF0000u);
    QCOMPARE(int(fill.m_nPattern), 3);
}

void tst_Pickers::fillButtonSample_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<bool>("hatched"); // the hatch colour shows
    QTest::addColumn<bool>("bitmap");  // the bitmap's dark strokes show
    QTest::newRow("none shows colour2") << 0 << 0 << false << false;
    QTest::newRow("solid shows colour2") << 1 << 0 << false << false;
    QTest::newRow("hatch: solid pattern") << 3 << 1 << true << false;
    QTest::newRow("hatch: crossing lines") << 3 << 11 << true << false;
    QTest::newRow("hatch: stored 9, drawn as 7") << 3 << 9 << true << false;
    QTest::newRow("hatch: crossing diagonals") << 3 << 14 << true << false;
    QTest::newRow("hatch: past the brushes") << 3 << 15 << false << false;
    QTest::newRow("hatch: stored 52") << 3 << 52 << false << false;
    QTest::newRow("hatch: stored 99") << 3 << 99 << false << false;
    QTest::newRow("bitmap 100") << 4 << 100 << false << true;
    QTest::newRow("bitmap id below 100") << 4 << 50 << false << false;
}

// What the button's sample shows of a record: colour2 behind, the hatch in
// the record's colour or the fill bitmap; stored patterns past the brushes
// show no hatch.
void tst_Pickers::fillButtonSample()
{
    QFETCH(int, kind);
    QFETCH(int, pattern);
    QFETCH(bool, hatched);
    QFETCH(bool, bitmap);
    CToolButtonGradient button(nullptr);
    button.resize(40, 24);
    tagPropertyFill fill;
    fill.m_nColor = 0xFFFF0000;
    fill.m_nBkColor = 0xFF00FF00;
    fill.m_nKind = quint8(kind);
    fill.m_nPattern = quint8(pattern);
    button.setTagPropertyFill(fill);
    const QImage image = drawn(&button, 1);
    int red = 0, green = 0, dark = 0;
    for (int y = 2; y < 22; ++y)
        for (int x = 1; x < 27; ++x) {
            const QRgb p = image.pixel(x, y);
            red += p == qRgb(255, 0, 0);
            green += p == qRgb(0, 255, 0);
            dark += qRed(p) + qGreen(p) + qBlue(p) < 200;
        }
    QCOMPARE(red > 0, hatched);
    QCOMPARE(dark > 0, bitmap);
    QVERIFY(green > 0 || pattern == 1 || bitmap);
    // The sample shows the hatch as the page draws the record.
    if (kind == 3 && pattern <= 14) {
        tagPropertyFill drawnFill = fill;
        QBrush brush;
        drawnFill.GetBrush(brush);
        CToolButtonGradient same(nullptr);
        same.resize(button.size());
        fill.m_nPattern = quint8(brush.style());
        same.setTagPropertyFill(fill);
        QCOMPARE(drawn(&same, 1), image);
    }
}

void tst_Pickers::fillPopupPlace_data()
{
    QTest::addColumn<int>("fromRight"); // button's left edge, from the desktop's right
    QTest::addColumn<bool>("shifted");
    QTest::newRow("room enough") << 600 << false;
    QTest::newRow("just fits") << 310 << false;
    QTest::newRow("near the right edge") << 100 << true;
}

void tst_Pickers::fillPopupPlace()
{
    QFETCH(int, fromRight);
    QFETCH(bool, shifted);
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    CToolButtonGradient button(nullptr);
    button.setGeometry(desktop.right() + 1 - fromRight, 100, 40, 24);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    CToolButtonGradientWidget *popup = button.popup();
    button.setColPos(popup);
    const QPoint corner = button.mapToGlobal(QPoint(0, 24));
    QCOMPARE(popup->size(), QSize(310, 190));
    QCOMPARE(popup->y(), corner.y());
    QCOMPARE(popup->x(), shifted ? desktop.width() - 310 : corner.x());
}

void tst_Pickers::references_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("ratio");
    for (const char *name : {"palette", "patterns", "combo", "colourbutton", "fillbutton"})
        for (qreal ratio : {1.0, 2.0})
            QTest::newRow(qPrintable(QStringLiteral("%1 x%2").arg(QLatin1String(name)).arg(ratio)))
                << QString::fromLatin1(name) << ratio;
}

// Reviewed pictures: the palette of a colour button (current colour black,
// the pointer over burlywood), the pattern grid (red on light yellow,
// pattern 4 current), a colour combo box, the "A" button and the fill
// button's sample. DRAVIX_WRITE_REFERENCE names a folder to write them to.
void tst_Pickers::references()
{
    QFETCH(QString, name);
    QFETCH(qreal, ratio);
    Bar host;
    QScopedPointer<QWidget> own;
    QWidget *widget = nullptr;
    if (name == QLatin1String("palette")) {
        auto *button = host.add<CMyToolButtonColor>();
        button->SetColor(0xFF000000);
        button->showHideCol();
        CFillColor *palette = button->colorPalette();
        QVERIFY(QTest::qWaitForWindowExposed(palette));
        hover(palette->colorWidget(), centre(palette->colorWidget()->swatchRect(12)));
        widget = palette;
    } else if (name == QLatin1String("patterns")) {
        auto *fore = new CMyComboBox(&host.window);
        auto *back = new CMyComboBox(&host.window);
        fore->SetColor(0xFFFF0000);
        back->SetColor(0xFFFFFFE0);
        own.reset(new CFillGradient(fore, back, nullptr));
        static_cast<CFillGradient *>(own.data())->setCurrentBrushStyle(4);
        widget = own.data();
    } else if (name == QLatin1String("combo")) {
        auto *box = new CMyComboBox(nullptr);
        own.reset(box);
        box->resize(121, 22);
        box->SetColor(0xFF4682B4);
        widget = box;
    } else if (name == QLatin1String("colourbutton")) {
        auto *button = host.add<CMyToolButtonColor>();
        button->resize(40, 24);
        button->SetColor2(0xFFFF0000);
        widget = button;
    } else {
        auto *button = host.add<CToolButtonGradient>();
        button->resize(40, 24);
        tagPropertyFill fill;
        fill.m_nKind = 3;
        fill.m_nPattern = 11;
        fill.m_nColor = 0xFF0000FF;
        fill.m_nBkColor = 0xFFFFFF00;
        button->setTagPropertyFill(fill);
        widget = button;
    }
    const QImage shot = drawn(widget, ratio);
    const QString file = QStringLiteral("%1_x%2.png").arg(name).arg(int(ratio));
    const QString out = qEnvironmentVariable("DRAVIX_WRITE_REFERENCE");
    if (!out.isEmpty())
        shot.save(out + QLatin1Char('/') + file);
    const QString path = QFINDTESTDATA(QStringLiteral("data/") + file);
    QVERIFY2(!path.isEmpty(), qPrintable(QStringLiteral("reference picture %1 missing").arg(file)));
    const QImage expected = QImage(path).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.size(), expected.size());
    const int differing = ReferenceImage::CountDiffering(shot, expected);
    QVERIFY2(differing <= shot.width() * shot.height() / 200,
             qPrintable(QStringLiteral("%1 pixels differ from the reference").arg(differing)));
    if (widget->isWindow())
        widget->hide();
}

QTEST_MAIN(tst_Pickers)
#include "tst_pickers.moc"
