// Records through the fill, rotation and font pages: what the user changes
// is stored as the controls say, what the user leaves alone goes back as it
// came (an alpha the percentages cannot show, a bitmap fill, a size no name
// has), and the font dialog of the font command.
#include "foundation/filetag.h"
#include "properties/dxcoredialogs.h"
#include "properties/dxvalidator.h"
#include "properties/fillcolor.h"
#include "properties/fillgradient.h"
#include "properties/propertyfill.h"
#include "properties/propertyfont.h"
#include "properties/propertyrotate.h"
#include "properties/toolbuttongradient.h"
#include "windows/dxconfig.h"

#include <QtCore/QBuffer>
#include <QtGui/QPainter>
#include <QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>

#include "runmodal.h"
#include "testfonts.h"

namespace {

// Feeds hand-built records to the fill, rotation and font pages, works their controls and compares
// the records that come back. The page tests share one order: set the record member, call
// OnInitDialog to load the controls, act on them, then call DoDataExchange to write the record.
// Fill and Font are short forms that fit in a table row; fillRecord and fontRecord widen the input
// and the expected result alike, so fields without a control are compared too. initTestCase must
// load the texts and the configuration first. fillPageTellsTheFillButton and rotatePage also
// change state outside the page, a registered button and a message handler, and undo that at their
// end.
struct Fill
{
    // As the rows of fillPage_data use it, kind 0 is no fill, 1 solid, 2 gradient, 3 hatch and 4
    // bitmap. Both numbers are narrowed to quint8 in the record, so rows must stay within 0 to
    // 255.
    int kind, pattern;
    // Both are ARGB with the alpha in the top byte; colour2 becomes the record's background
    // colour.
    quint32 colour, colour2;
};

tagPropertyFill fillRecord(const Fill &f)
{
    tagPropertyFill r;
    r.m_nKind = quint8(f.kind);
    r.m_nPattern = quint8(f.pattern);
    r.m_nColor = f.colour;
    r.m_nBkColor = f.colour2;
    // The tests work no control for these two fields. Fixed nonzero values reveal a page that
    // builds a fresh record from its controls instead of editing the one it was given.
    r.m_nExtra1 = 7;
    r.m_nExtra2 = 9;
    return r;
}

// Applies "control=value" actions as a user would: tab=n switches the tab,
// nofill / fill check a radio button, opacity=p moves the scroll bar,
// pick=i presses swatch i of the palette, pattern=i presses sample i,
// fore=argb / back=argb set a colour combo box.
void actOnFill(CPropertyFill &page, const QString &actions)
{
    // Actions run from left to right and are separated by spaces, so a value cannot contain one.
    // An empty string gives no actions, which is how a row says that the user touched nothing.
    for (const QString &a : actions.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString name = a.section(QLatin1Char('='), 0, 0);
        // For an action without "=", such as "nofill", the name is the whole text and the value is
        // empty.
        const QString value = a.section(QLatin1Char('='), 1);
        CPropertyFillSolidDialog *solid = page.solidPage();
        CPropertyFillGradientDialog *pattern = page.gradientPage();
        if (name == QLatin1String("tab"))
            page.tabWidget()->setCurrentIndex(value.toInt());
        else if (name == QLatin1String("nofill"))
            solid->noFillButton()->click();
        else if (name == QLatin1String("fill"))
            solid->fillButton()->click();
        else if (name == QLatin1String("opacity"))
            solid->opacityBar()->setValue(value.toInt());
        else if (name == QLatin1String("pick")) {
            // The swatch is pressed with a mouse event at its centre, so the palette's own mapping
            // from position to colour is tested as well.
            CFillColorWidget *grid = solid->colorPalette()->colorWidget();
            QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, grid->swatchRect(value.toInt()).center());
        } else if (name == QLatin1String("pattern"))
            QTest::mouseClick(pattern->gradient(), Qt::LeftButton, Qt::NoModifier,
                              CFillGradient::sampleRect(value.toInt()).center());
        else if (name == QLatin1String("fore"))
            pattern->foreColorComboBox()->SetColor(value.toUInt(nullptr, 16));
        else if (name == QLatin1String("back"))
            pattern->backColorComboBox()->SetColor(value.toUInt(nullptr, 16));
        else
            QFAIL(qPrintable(QStringLiteral("unknown action ") + a));
    }
}

// Picks entries of the font page's lists by their text.
void pickEntry(QListWidget *list, const QString &text)
{
    // The match must be exact because one name can be part of another: a search by part for 斜体
    // would also find 粗斜体.
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    // A failed check returns from this helper only; the calling test goes on, with the failure
    // already recorded.
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    list->setCurrentItem(found.first());
}

struct Font
{
    // Fractional, because a named size can be one: 五号 is 10.5 points.
    double points;
    // On the scale where QFont::Normal is 50 and QFont::Bold is 75.
    int weight;
    bool italic;
};

CFontDescr fontRecord(const Font &f)
{
    CFontDescr d;
    d.m_Font.setPointSizeF(f.points);
    d.m_Font.setWeight(f.weight);
    d.m_Font.setItalic(f.italic);
    // The colour and the two offset values are the same in each record. The rows change only size,
    // weight and slant, so a page that disturbs the rest fails the whole-record comparison.
    d.m_nColor = 0xff112233;
    d.m_nDnOff = CFontDescr::kSuperscript;
    d.m_nDnOffExt = 5;
    return d;
}

} // namespace

// QVariant must know both types before addColumn and QFETCH can carry them. The macro specialises
// a Qt template, so it has to stand at file scope, after the unnamed namespace and before the
// first use.
Q_DECLARE_METATYPE(Fill)
Q_DECLARE_METATYPE(Font)

class tst_FillFontPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fillPage_data();
    void fillPage();
    void fillPageOpens_data();
    void fillPageOpens();
    void fillPageTellsTheFillButton();
    void pickedPatternIsDrawnStoredAndShownAgain_data();
    void pickedPatternIsDrawnStoredAndShownAgain();
    void rotatePage_data();
    void rotatePage();
    void rotateHundredths_data();
    void rotateHundredths();
    void fontPage_data();
    void fontPage();
    void fontPageEffects();
    void fontDialog_data();
    void fontDialog();
};

void tst_FillFontPages::initTestCase()
{
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    QVERIFY(CDXConfig::initConfig());
    // The font rows depend on the configured size names. Checking the count here stops the run at
    // its cause, since Qt Test skips the other tests when initTestCase fails.
    QCOMPARE(CDXConfig::s_FontSize.size(), 16);
}

void tst_FillFontPages::fillPage_data()
{
    QTest::addColumn<Fill>("in");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<Fill>("out");
    // Alpha 0x80 is 128 of 255, about 50.2 percent, so the controls show 50. In the other
    // direction 50 percent of 255 is 127.5, which is stored as 128; that is why the rows with
    // opacity=50 also expect half.
    const quint32 half = 0x80102030, clear = 0x00102030;
    QTest::newRow("untouched solid keeps alpha 128") << Fill{1, 0, half, 0xffffffff} << ""
                                                     << Fill{1, 0, half, 0xffffffff};
    // Picking a swatch replaces the colour bits only: 102030 becomes 0000ff, and the alpha stays
    // 0x80 because the opacity was not moved.
    QTest::newRow("untouched alpha 128, colour picked") << Fill{1, 0, half, 0xffffffff} << "pick=9"
                                                        << Fill{1, 0, 0x800000ff, 0xffffffff};
    // 60 percent of 255 is 153, which is 0x99.
    QTest::newRow("opacity moved to 60") << Fill{1, 0, half, 0xffffffff} << "opacity=60"
                                         << Fill{1, 0, 0x99102030, 0xffffffff};
    QTest::newRow("opacity moved to 50 from 100") << Fill{1, 0, 0xff102030, 0xffffffff} << "opacity=50"
                                                  << Fill{1, 0, half, 0xffffffff};
    // Full transparency is still a solid fill: the kind stays 1 and the colour bits survive under
    // alpha 0.
    QTest::newRow("opacity 0") << Fill{1, 0, 0xff102030, 0xffffffff} << "opacity=0"
                               << Fill{1, 0, clear, 0xffffffff};
    QTest::newRow("bitmap kept") << Fill{4, 102, 0xff102030, 0xffffffff} << "" << Fill{4, 102, 0xff102030, 0xffffffff};
    // Changing the opacity is a choice of solid fill, so kind 4 becomes 1. The pattern number 102
    // stays in the record, as the solid tab has no say in it.
    QTest::newRow("bitmap, opacity moved: solid") << Fill{4, 102, 0xff102030, 0xffffffff} << "opacity=50"
                                                  << Fill{1, 102, half, 0xffffffff};
    QTest::newRow("gradient kind kept") << Fill{2, 0, 0xff102030, 0xff405060} << ""
                                        << Fill{2, 0, 0xff102030, 0xff405060};
    QTest::newRow("no fill: colour kept") << Fill{1, 0, 0xff102030, 0xffffffff} << "nofill"
                                          << Fill{0, 0, 0xff102030, 0xffffffff};
    // The record starts with no fill but still holds a colour, and the fill button brings that
    // colour back with its alpha of 0x80.
    QTest::newRow("no fill, then fill") << Fill{0, 0, half, 0xffffffff} << "fill"
                                        << Fill{1, 0, half, 0xffffffff};
    // No sample stands for pattern 14, so the page has to carry the number itself instead of
    // reading it from a marked sample.
    QTest::newRow("hatch untouched, unoffered pattern 14") << Fill{3, 14, 0xff102030, 0xff405060} << ""
                                                           << Fill{3, 14, 0xff102030, 0xff405060};
    // The action names the position of a sample, not the number stored. The two agree for sample
    // 11, but sample 9 stores 13, as fillPageTellsTheFillButton shows.
    QTest::newRow("hatch, pattern picked") << Fill{3, 2, 0xff102030, 0xff405060} << "pattern=11"
                                           << Fill{3, 11, 0xff102030, 0xff405060};
    // Setting the background colour must leave the pattern at 2 and the foreground colour as it
    // was.
    QTest::newRow("hatch, only a colour changed") << Fill{3, 2, 0xff102030, 0xff405060} << "back=ffffff00"
                                                  << Fill{3, 2, 0xff102030, 0xffffff00};
    // Switching the tab is enough to change the kind, from 1 to 3, with no sample pressed. The
    // pattern stays 0 and the alpha 0x80.
    QTest::newRow("solid to hatch by the tab") << Fill{1, 0, half, 0xff405060} << "tab=1"
                                               << Fill{3, 0, half, 0xff405060};
    QTest::newRow("hatch to solid by the tab") << Fill{3, 5, 0xff102030, 0xff405060} << "tab=0"
                                               << Fill{1, 5, 0xff102030, 0xff405060};
    // Ending on the tab the page opened with counts as no change. If each switch set the kind for
    // good, this bitmap fill would come back as a solid one.
    QTest::newRow("tab there and back") << Fill{4, 101, 0xff102030, 0xffffffff} << "tab=1 tab=0"
                                        << Fill{4, 101, 0xff102030, 0xffffffff};
}

void tst_FillFontPages::fillPage()
{
    QFETCH(Fill, in);
    QFETCH(QString, actions);
    QFETCH(Fill, out);
    // The page runs without a parent or a surrounding dialog, so the test itself makes the two
    // calls around the user's actions.
    CPropertyFill page(nullptr);
    page.m_propertyFill = fillRecord(in);
    page.OnInitDialog();
    actOnFill(page, actions);
    page.DoDataExchange();
    const tagPropertyFill expected = fillRecord(out);
    QCOMPARE(page.m_propertyFill, expected);
    // The extra fields are also checked by value, so that the test does not rest on which fields
    // the record's equality covers.
    QCOMPARE(page.m_propertyFill.m_nExtra1, 7u);
    QCOMPARE(int(page.m_propertyFill.m_nExtra2), 9);
}

void tst_FillFontPages::fillPageOpens_data()
{
    QTest::addColumn<Fill>("in");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("enabled"); // palette, scroll bar and spin box
    // With no fill the solid tab's controls are disabled, yet they still show the stored colour
    // and its alpha, here 100 percent.
    QTest::newRow("none") << Fill{0, 0, 0xff000000, 0xffffffff} << 0 << 100 << false;
    QTest::newRow("solid, alpha 128") << Fill{1, 0, 0x80ff0000, 0xffffffff} << 0 << 50 << true;
    // Alpha 0x40 is 64 of 255, about 25.1 percent, shown as 25. A hatch opens on the second tab,
    // but the solid tab's controls are loaded all the same.
    QTest::newRow("hatch") << Fill{3, 4, 0x40ff0000, 0xffffffff} << 1 << 25 << true;
    // A bitmap has no tab of its own and opens on the solid one.
    QTest::newRow("bitmap") << Fill{4, 100, 0xff00ff00, 0xffffffff} << 0 << 100 << true;
}

void tst_FillFontPages::fillPageOpens()
{
    QFETCH(Fill, in);
    QFETCH(int, tab);
    QFETCH(int, percent);
    QFETCH(bool, enabled);
    CPropertyFill page(nullptr);
    page.m_propertyFill = fillRecord(in);
    page.OnInitDialog();
    QCOMPARE(page.tabWidget()->count(), 2);
    QCOMPARE(page.tabWidget()->tabText(0), QStringLiteral("纯色填充"));
    QCOMPARE(page.tabWidget()->currentIndex(), tab);
    CPropertyFillSolidDialog *solid = page.solidPage();
    QCOMPARE(solid->opacityBar()->value(), percent);
    QCOMPARE(solid->opacitySpin()->value(), percent);
    QCOMPARE(solid->colorPalette()->isEnabled(), enabled);
    QCOMPARE(solid->opacitySpin()->isEnabled(), enabled);
    QCOMPARE(solid->colorPalette()->currentColor(), in.colour);
    // Holds for the bitmap row too: the pattern widget has to keep 100, although the page opens on
    // the other tab.
    QCOMPARE(page.gradientPage()->gradient()->currentBrushStyle(), in.pattern);
    QCOMPARE(page.gradientPage()->backColorComboBox()->GetColor(), in.colour2);

    // The scroll bar and the spin box follow each other.
    solid->opacitySpin()->setValue(33);
    QCOMPARE(solid->opacityBar()->value(), 33);
}

void tst_FillFontPages::fillPageTellsTheFillButton()
{
    CToolButtonGradient button(nullptr);
    // The page is given no pointer to the button. It has to reach it through the entry registered
    // under 8, so this must be in place before the exchange.
    CDXConfig::insertUIObject(8, &button);
    CPropertyFill page(nullptr);
    page.m_propertyFill = fillRecord(Fill{3, 6, 0xff102030, 0xff405060});
    page.OnInitDialog();
    actOnFill(page, QStringLiteral("pattern=9"));
    page.DoDataExchange();
    // Sample 9 stores pattern 13. The button's popup must receive the whole record, including the
    // extra fields that fillRecord sets.
    QCOMPARE(button.popup()->m_propertyFill, fillRecord(Fill{3, 13, 0xff102030, 0xff405060}));
    // The button is a local object, so its entry is taken out before the button goes out of scope.
    CDXConfig::removeUIObject(8);
}

void tst_FillFontPages::pickedPatternIsDrawnStoredAndShownAgain_data()
{
    QTest::addColumn<int>("sample");
    for (int i = 0; i < CFillGradient::kSampleCount; ++i)
        QTest::newRow(qPrintable(QStringLiteral("sample %1").arg(i))) << i;
}

// Each sample of the fill page's pattern tab shows what its pattern draws
// on the page: the record it gives is drawn like the sample, is kept by
// drawing and by both file flavours, and the page shows the same sample
// marked when it opens on the record again.
void tst_FillFontPages::pickedPatternIsDrawnStoredAndShownAgain()
{
    QFETCH(int, sample);
    // Renders a widget over a white ground in a fixed format, so that images taken at different
    // times can be compared pixel by pixel.
    auto grab = [](QWidget *w) {
        QImage image(w->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        w->render(&image);
        return image;
    };
    CPropertyFill page(nullptr);
    // Both colours are opaque, so no blending with the ground enters the comparison, and neither
    // is the blue looked for as the mark at the end.
    page.m_propertyFill = fillRecord(Fill{3, 2, 0xffff0000, 0xffffffe0});
    page.OnInitDialog();
    CFillGradient *picker = page.gradientPage()->gradient();
    // Taken before the sample is pressed, while the page still shows the record it was opened
    // with.
    const QImage shown = grab(picker);
    actOnFill(page, QStringLiteral("pattern=%1").arg(sample));
    page.DoDataExchange();
    const tagPropertyFill fill = page.m_propertyFill;
    QCOMPARE(int(fill.m_nKind), 3);

    // Drawn as the sample showed it, and the record stays as it was.
    tagPropertyFill drawnFill = fill;
    // GetBrush gets a copy, so that any change it made to the record would show against the
    // untouched fill.
    QBrush brush;
    drawnFill.GetBrush(brush);
    QCOMPARE(drawnFill, fill);
    // The same size as the picker, so that the sample is painted at the same coordinates. Brush
    // patterns are aligned to the painter's origin, and drawing elsewhere could shift the lines
    // even when the pattern is right.
    QImage onPage(shown.size(), QImage::Format_RGB32);
    onPage.fill(Qt::white);
    // The border is left out because the mark is drawn there, and the sample matching the page's
    // first pattern may already carry it.
    const QRect inside = CFillGradient::sampleRect(sample).adjusted(3, 3, -2, -2);
    {
        QPainter painter(&onPage);
        // The background goes first, because a hatch brush paints its lines and leaves the gaps as
        // they are.
        painter.fillRect(inside, QColor::fromRgba(fill.m_nBkColor));
        painter.fillRect(inside, brush);
    }
    int differing = 0;
    // QRect's bottom and right are the last pixels inside the rectangle, hence the inclusive
    // bounds.
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            differing += shown.pixel(x, y) != onPage.pixel(x, y);
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("pattern %1 draws %2 pixels unlike its sample")
                                            .arg(fill.m_nPattern).arg(differing)));

    // The Windows-compatible flavour keeps its file code 0 for pattern 12,
    // so an empty hatch comes back from it as pattern 12.
    for (bool windows : {false, true}) {
        if (windows && fill.m_nPattern == 0)
            continue;
        // A local of the loop body, so the same flavour is in force for both the write and the
        // read of one pass.
        const CDXFlavourScope flavour(windows);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        fill.Write(&buffer);
        buffer.close();
        // Opening the buffer again for reading starts at its first byte, so no seek is needed.
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        tagPropertyFill back;
        QVERIFY(back.Read(&buffer));
        QCOMPARE(back.m_nPattern, fill.m_nPattern);
        QCOMPARE(back.m_nKind, fill.m_nKind);
    }

    // Shown again: the sample picked carries the mark, and no other.
    CPropertyFill again(nullptr);
    // A new page is used, so the mark can come only from the record and not from the press made
    // earlier.
    again.m_propertyFill = fill;
    again.OnInitDialog();
    QCOMPARE(again.tabWidget()->currentIndex(), 1);
    const QImage marks = grab(again.gradientPage()->gradient());
    for (int i = 0; i < CFillGradient::kSampleCount; ++i) {
        const QRect r = CFillGradient::sampleRect(i);
        // The mark is recognised by pure blue at the middle of the sample's left edge. Moving the
        // mark or changing its colour means changing this probe too.
        const bool marked = marks.pixel(r.left(), r.center().y()) == qRgb(0, 0, 255);
        QVERIFY2(marked == (i == sample),
                 qPrintable(QStringLiteral("sample %1 %2").arg(i).arg(marked ? "marked" : "not marked")));
    }
}

void tst_FillFontPages::rotatePage_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<QString>("shown");
    // Tells whether the text is to be replaced at all. An empty typed text cannot stand for "leave
    // it alone", since emptying the box is a case of its own.
    QTest::addColumn<bool>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<bool>("valid");
    QTest::newRow("30") << 30.0 << "30" << false << QString() << 30.0 << true;
    QTest::newRow("0.125") << 0.125 << "0.125" << false << QString() << 0.125 << true;
    // The box shows six significant digits. This angle also lies above the accepted range, so the
    // row types 45 before the input is validated.
    QTest::newRow("large") << 1234567.0 << "1.23457e+06" << true << "45" << 45.0 << true;
    // An emptied box passes validation and is stored as 0.
    QTest::newRow("emptied") << 12.5 << "12.5" << true << QString() << 0.0 << true;
    QTest::newRow("12.345 typed") << 0.0 << "0" << true << "12.345" << 12.345 << true;
    QTest::newRow("top of the range") << 0.0 << "0" << true << "1000000" << 1000000.0 << true;
    // The range ends at 1000000 inclusive, as the row above shows, so half a degree more is
    // refused.
    QTest::newRow("above the range") << 0.0 << "0" << true << "1000000.5" << 1000000.5 << false;
    QTest::newRow("below the range") << 0.0 << "0" << true << "-1000001" << -1000001.0 << false;
}

void tst_FillFontPages::rotatePage()
{
    QFETCH(double, angle);
    QFETCH(QString, shown);
    QFETCH(bool, type);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(bool, valid);
    QString message;
    // The handler writes to a local variable by reference, so it must be removed before this
    // function ends, as the last statement does.
    DXValidator::SetMessageHandler([&message](QWidget *, const QString &text) { message = text; });
    CPropertyRotate page(nullptr);
    page.m_dAngle = angle;
    page.OnInitDialog();
    QCOMPARE(page.angleEdit()->text(), shown);
    QVERIFY(page.angleEdit()->validator());
    if (type)
        page.angleEdit()->setText(typed);
    QCOMPARE(page.inputValidation(), valid);
    // Refused input must produce a message and accepted input must not; a silent refusal fails
    // here.
    QCOMPARE(message.isEmpty(), valid);
    if (!valid)
        QVERIFY2(message.startsWith(QStringLiteral("请在旋转角度(&R)")), qPrintable(message));
    // The exchange is made even after a refusal, and the value is still stored: DoDataExchange
    // does not check the range, so a caller has to ask inputValidation first.
    page.DoDataExchange();
    QCOMPARE(page.m_dAngle, stored);
    DXValidator::SetMessageHandler(nullptr);
}

void tst_FillFontPages::rotateHundredths_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("hundredths");
    QTest::newRow("12.345 truncated") << 12.345 << 1234;
    // -10 degrees is -1000 hundredths, and adding one turn of 36000 gives 35000.
    QTest::newRow("-10 in one turn") << -10.0 << 35000;
    // In binary floating point 0.29 * 100 comes out just under 29, so plain truncation would give
    // 28. An angle the page shows must go back to the hundredths it came from.
    QTest::newRow("0.29 as shown from 29") << 0.29 << 29;
    QTest::newRow("359.99") << 359.99 << 35999;
    QTest::newRow("a whole turn") << 360.0 << 0;
    // -0.5 hundredths is cut to 0. Rounding downwards would give -1 and, after adding a turn,
    // 35999.
    QTest::newRow("-0.005 toward zero") << -0.005 << 0;
    QTest::newRow("two turns and a bit") << 725.5 << 550;
    // -100000000 hundredths is 2777 whole turns and -28000 left over; adding 36000 gives 8000.
    QTest::newRow("validator's bottom") << -1000000.0 << 8000;
}

void tst_FillFontPages::rotateHundredths()
{
    QFETCH(double, angle);
    QFETCH(int, hundredths);
    QCOMPARE(int(CPropertyRotate::ToHundredths(angle)), hundredths);
    // The way back starts from the reduced value, so -10 degrees returns as 350.
    QCOMPARE(CPropertyRotate::FromHundredths(quint16(hundredths)), hundredths / 100.0);
}

void tst_FillFontPages::fontPage_data()
{
    QTest::addColumn<Font>("in");
    QTest::addColumn<QString>("style"); // chosen entries; empty: none
    QTest::addColumn<QString>("size");
    // What the page shows on opening, before an entry is picked; the result of the picks is in the
    // last column.
    QTest::addColumn<QString>("shownStyle");
    QTest::addColumn<QString>("shownSize");
    QTest::addColumn<Font>("out");
    QTest::newRow("14 pt opens as 四号, kept") << Font{14, 50, false} << "" << "" << "常规" << "四号"
                                              << Font{14, 50, false};
    QTest::newRow("五号 gives 10.5") << Font{14, 50, false} << "" << "五号" << "常规" << "四号"
                                   << Font{10.5, 50, false};
    QTest::newRow("10.5 opens as 五号") << Font{10.5, 50, false} << "" << "" << "常规" << "五号"
                                      << Font{10.5, 50, false};
    // 13 points matches no named size, so no size entry is selected, and the number must survive
    // the exchange.
    QTest::newRow("13 pt: no name, kept") << Font{13, 50, false} << "" << "" << "常规" << ""
                                          << Font{13, 50, false};
    // Choosing a style must not touch the size: the weight becomes 75, while the unnamed 13 points
    // stay.
    QTest::newRow("13 pt, style chosen") << Font{13, 50, false} << "粗体" << "" << "常规" << ""
                                         << Font{13, 75, false};
    QTest::newRow("bold upright opens as 粗体") << Font{12, 75, false} << "" << "" << "粗体" << "小四"
                                              << Font{12, 75, false};
    QTest::newRow("bold italic opens as 粗斜体") << Font{12, 75, true} << "" << "" << "粗斜体" << "小四"
                                               << Font{12, 75, true};
    QTest::newRow("italic of weight 50 opens as 斜体") << Font{12, 50, true} << "" << "" << "斜体" << "小四"
                                                    << Font{12, 50, true};
    QTest::newRow("粗斜体 chosen") << Font{12, 50, false} << "粗斜体" << "" << "常规" << "小四"
                                << Font{12, 75, true};
    // Choosing 常规 clears weight and slant together, 75 italic to 50 upright, and 一号 sets 26
    // points.
    QTest::newRow("常规 chosen") << Font{12, 75, true} << "常规" << "一号" << "粗斜体" << "小四"
                               << Font{26, 50, false};
    // Weight 63 is shown as 常规, but showing it is not choosing it. Writing the displayed style
    // back would turn 63 into 50.
    QTest::newRow("weight 63 kept untouched") << Font{14, 63, false} << "" << "" << "常规" << "四号"
                                              << Font{14, 63, false};
}

void tst_FillFontPages::fontPage()
{
    QFETCH(Font, in);
    QFETCH(QString, style);
    QFETCH(QString, size);
    QFETCH(QString, shownStyle);
    QFETCH(QString, shownSize);
    QFETCH(Font, out);
    CPropertyFont page(nullptr);
    // Built this way, as a page for a property dialog, it has no OK button; the dialog that
    // RunFont opens does, as fontDialog shows.
    QVERIFY(!page.okButton());
    const CFontDescr record = fontRecord(in);
    page.m_fontDescr = record;
    page.OnInitDialog();
    // Loading the lists changes their selection, and the record must not follow that as if the
    // user had made a choice.
    QCOMPARE(page.m_fontDescr, record);
    QCOMPARE(page.familyBox()->text(), record.m_Font.family());
    QCOMPARE(page.styleBox()->text(), shownStyle);
    QCOMPARE(page.sizeBox()->text(), shownSize);
    QCOMPARE(page.styleList()->currentItem()->text(), shownStyle);
    // With an unnamed size the list has no current item, so the pointer is tested before its text
    // is read. The style list has one in each row.
    QCOMPARE(page.sizeList()->currentItem() ? page.sizeList()->currentItem()->text() : QString(), shownSize);
    if (!style.isEmpty())
        pickEntry(page.styleList(), style);
    if (!size.isEmpty())
        pickEntry(page.sizeList(), size);
    page.DoDataExchange();
    const CFontDescr expected = fontRecord(out);
    // Size, weight and slant are compared one at a time first, so that a failure names the
    // property that differs; the whole record follows.
    QCOMPARE(page.m_fontDescr.m_Font.pointSizeF(), expected.m_Font.pointSizeF());
    QCOMPARE(page.m_fontDescr.m_Font.weight(), expected.m_Font.weight());
    QCOMPARE(page.m_fontDescr.m_Font.italic(), expected.m_Font.italic());
    QCOMPARE(page.m_fontDescr, expected);
}

// The effects and the colour: underline, strike-out and colour follow the
// controls; the offset codes are not the page's.
void tst_FillFontPages::fontPageEffects()
{
    CPropertyFont page(nullptr);
    CFontDescr record = fontRecord(Font{14, 50, false});
    // Underline starts on and strike-out off, so the two clicks below test both directions,
    // clearing one and setting the other.
    record.m_Font.setUnderline(true);
    page.m_fontDescr = record;
    page.OnInitDialog();
    QVERIFY(page.underlineBox()->isChecked());
    QVERIFY(!page.strikeOutBox()->isChecked());
    QCOMPARE(page.colorComboBox()->GetColor(), 0xff112233u);
    page.underlineBox()->click();
    page.strikeOutBox()->click();
    page.colorComboBox()->SetColor(0xffff0000);
    QCOMPARE(page.m_fontDescr.m_nColor, 0xffff0000u); // the preview follows at once
    page.DoDataExchange();
    QVERIFY(!page.m_fontDescr.m_Font.underline());
    QVERIFY(page.m_fontDescr.m_Font.strikeOut());
    QCOMPARE(page.m_fontDescr.m_nColor, 0xffff0000u);
    // Superscript and its extra value are set in the record but have no control here, so the
    // exchange has to leave them alone.
    QCOMPARE(page.m_fontDescr.m_nDnOff, CFontDescr::kSuperscript);
    QCOMPARE(int(page.m_fontDescr.m_nDnOffExt), 5);
    QCOMPARE(page.m_rcPreview, QRect(290, 236, 201, 61));
}

void tst_FillFontPages::fontDialog_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

// The font command's dialog edits the copy it is given only on OK.
void tst_FillFontPages::fontDialog()
{
    QFETCH(bool, ok);
    CDXCoreDialogs dialogs;
    // Confirms that this set of dialogs has one for the font command before the test tries to run
    // it.
    QVERIFY(dialogs.Provides(CDXCommandDialogs::Font));
    CFontDescr font = fontRecord(Font{14, 50, false});
    const CFontDescr before = font;
    // RunFont blocks while its dialog is open, so the work on the controls is passed as a second
    // function that receives the open dialog.
    const bool accepted = RunModalExec([&] { return dialogs.RunFont(font); }, [ok](QDialog *dialog) {
        auto *page = qobject_cast<CPropertyFont *>(dialog);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("元素符号字体"));
        QCOMPARE(page->okButton()->text(), QStringLiteral("确定"));
        // Both rows make the same choices, so the Cancel row proves that choices already made are
        // thrown away.
        pickEntry(page->styleList(), QStringLiteral("粗体"));
        pickEntry(page->sizeList(), QStringLiteral("五号"));
        (ok ? page->okButton() : page->cancelButton())->click();
    });
    QCOMPARE(accepted, ok);
    if (ok) {
        QCOMPARE(font.m_Font.pointSizeF(), 10.5);
        QCOMPARE(font.m_Font.weight(), int(QFont::Bold));
        // An accepted dialog changes the chosen size and weight, but the offset setting stays as
        // it was given.
        QCOMPARE(font.m_nDnOff, before.m_nDnOff);
    } else {
        QCOMPARE(font, before);
    }
}

QTEST_MAIN(tst_FillFontPages)
#include "tst_fillfontpages.moc"
