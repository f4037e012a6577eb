// The size, triangle, point and circle-or-arc pages on real figures drawn
// in a document view, through the object-properties command: what each
// page shows, what OK makes of the figure, that each OK is one undo step
// and Cancel none, and that the document is written, read and written
// again to the same bytes in both file flavours.
#include "../propertytestutil.h"

#include "document/macrorecords.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "foundation/geometryhelpers.h"
#include "properties/dlgproperty.h"
#include "properties/dxcoredialogs.h"
#include "properties/propertycirclearc.h"
#include "properties/propertyuserdefine.h"
#include "properties/propertyuserdefinepoint.h"
#include "properties/propertyuserdefinetriangle.h"
#include "shapes/basicshapes.h"
#include "windows/dxconfig.h"

#include <QBuffer>
#include <QImage>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "messagecatcher.h"
#include "runmodal.h"

#include <cmath>
#include <functional>
#include <memory>

namespace {

// The figure's defining points in document coordinates.
QVector<QPoint> absolute(CGeometryObject* f)
{
    // InitPt1 comes before the work points are read. The vector is a copy, so a list taken before
    // an edit can be compared with one taken after it.
    f->InitPt1();
    return QVector<QPoint>(f->m_ptWorkPoints, f->m_ptWorkPoints + f->GetPointCount());
}

// Moves the figure's points to the given document points, as a drag would.
void placeAt(CGeometryObject* f, const QVector<QPoint>& points)
{
    // InitPt1 must come first, because the loop may overwrite only some of the work points.
    // AfterUserDefineSize then makes the figure take them over. The list must not be longer than
    // the figure's point count.
    f->InitPt1();
    for (int i = 0; i < points.size(); ++i)
        f->m_ptWorkPoints[i] = points[i];
    f->AfterUserDefineSize();
}

// Angles grow counter-clockwise although y grows downwards: from (0, 0) to (2167, -1254) is about
// 30.06 degrees.
double degrees(QPoint from, QPoint to) { return GetAdjustAtanAngle(from, to) * 180 / DX_PI; }

// One document with one figure drawn by the mouse.
struct FigureDoc
{
    // Declared ahead of the form, so the dialogs exist before any window is built and are
    // destroyed after it.
    CoreDialogs dialogs;
    HostForm form;
    // Stays null if the window is not exposed. A failed check in the constructor leaves only the
    // constructor, so each test checks the figure itself before it goes on.
    CGeometryObject* figure = nullptr;

    explicit FigureDoc(int id)
    {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        figure = drawFigure(form, id);
    }
    CDXDraTypesetArea* root() { return form.root(); }

    // Runs the properties command; the action gets the dialog's page of
    // the kind and presses the button named.
    template <class Page>
    void run(const std::function<void(Page*)>& action, const QString& press)
    {
        // Set again for each run, so the command acts on this figure whatever the previous dialog
        // or mouse action left in focus.
        root()->m_pFocusDrawObject = figure;
        // The command blocks in its modal dialog, so the edit and the button press are done from
        // the second callback, while the dialog is open.
        RunModalExec([&] { root()->OnObjectProperty(); return 0; }, [&](QDialog* dialog) {
            QVERIFY(dialog);
            Page* page = dialog->findChild<Page*>();
            QVERIFY2(page, "the page is offered");
            // A check that fails inside the action returns from the action only. The button is
            // still pressed and the dialog can end.
            action(page);
            dialogButton(dialog, press)->click();
        });
    }

    // The undo record's count after an OK and a Cancel of the same edit.
    int undoSteps() const { return form.root()->m_undoHistory.Count(); }

    // Writes the document, loads the bytes into a fresh typeset area and writes that one again.
    // Comparing the two outputs shows a value that is lost or altered on the way without naming
    // single fields.
    void roundTrips()
    {
        for (bool windows : {false, true}) {
            const bool flavour = g_bNlfFileFlag;
            // The flag is global and stays set until the second write is done, so both byte arrays
            // are in the same flavour.
            g_bNlfFileFlag = windows;
            const QByteArray first = saveDocument(root());
            QVERIFY(!first.isEmpty());
            CDXDraTypesetArea back;
            QBuffer in;
            in.setData(first);
            QVERIFY(in.open(QIODevice::ReadOnly));
            QVERIFY(back.LoadFile(&in));
            QCOMPARE(saveDocument(&back).toHex(), first.toHex());
            g_bNlfFileFlag = flavour;
        }
    }
};

} // namespace

// Qt Test calls initTestCase first and then the other slots in the order declared. A slot whose
// name ends in _data is no test of its own: it supplies the rows for the slot of the same name.
class tst_FigurePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void line();
    void turnedSquare();
    void rectangleKeepsItsCorner();
    void derivedCircle();
    void circleArc();
    void triangle();
    void angleKeepsItsSide_data();
    void angleKeepsItsSide();
    void point();
    void typedLengths_data();
    void typedLengths();
    void zeroRadiusKeepsSectorEnds();
};

void tst_FigurePages::initTestCase()
{
    // The tests find buttons and compare messages by their Chinese text, so the text resource has
    // to be loaded before a dialog opens. If either check fails, Qt Test runs none of the test
    // functions.
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    QVERIFY(CDXConfig::initConfig());
}

void tst_FigurePages::line()
{
    FigureDoc d(130);
    QVERIFY(d.figure);
    const QPoint a(3000, 4000);
    // The line is deliberately finer than the page shows: 25.04 mm at 30.06 degrees gives the
    // offset (2167, -1254). Rebuilt from the shown 25 and 30.1 it would be (2163, -1254), so an OK
    // that rewrote an unchanged line would be noticed.
    const double t = 30.06 * DX_PI / 180;
    placeAt(d.figure, {a, a + QPoint(int(std::lround(2504 * std::cos(t))), -int(std::lround(2504 * std::sin(t))))});
    const QVector<QPoint> before = absolute(d.figure);
    const int undo = d.undoSteps();

    d.run<CPropertyUserDefineLine>([](CPropertyUserDefineLine* page) { page->lengthEdit()->setText("40"); },
                                   QStringLiteral("取消"));
    QCOMPARE(absolute(d.figure), before);
    QCOMPARE(d.undoSteps(), undo);

    // Shown to 0.1; OK without a change leaves the line exactly as it is.
    d.run<CPropertyUserDefineLine>(
        [](CPropertyUserDefineLine* page) {
            // The length 2503.7 is 25.04 mm, which to one decimal is 25.0 and is shown without the
            // trailing zero.
            QCOMPARE(page->lengthEdit()->text(), QStringLiteral("25"));
            QCOMPARE(page->angleEdit()->text(), QStringLiteral("30.1"));
        },
        QStringLiteral("确定"));
    QCOMPARE(absolute(d.figure), before);
    QCOMPARE(d.undoSteps(), undo);

    // A new length rebuilds the line from it and the angle as shown.
    d.run<CPropertyUserDefineLine>([](CPropertyUserDefineLine* page) { page->lengthEdit()->setText("25.5"); },
                                   QStringLiteral("确定"));
    QCOMPARE(d.undoSteps(), undo + 1);
    QVERIFY(dynamic_cast<CMacroModifyDrawObject*>(d.root()->m_undoHistory.m_listUndoMacro.last()));
    const QVector<QPoint> after = absolute(d.figure);
    QCOMPARE(after[0], a);
    // End points are whole units of 0.01 mm, so the length can miss 2550 by a fraction of a unit;
    // 1.5 leaves room for that.
    QVERIFY2(std::abs(Distance(after[0], after[1]) - 2550) <= 1.5, qPrintable(QString::number(Distance(after[0], after[1]))));
    QVERIFY(std::abs(degrees(after[0], after[1]) - 30.1) < 0.05);
    d.roundTrips();
    d.root()->OnUndo();
    // The figure is looked up again in the document, so the check does not depend on undo keeping
    // the object that d.figure points to.
    auto* restored = dynamic_cast<CGeometryObject*>(d.root()->GetRootTextArea()->GetObjectList(0x40)->value(0));
    QVERIFY(restored);
    QCOMPARE(absolute(restored), before);
}

void tst_FigurePages::turnedSquare()
{
    FigureDoc d(101);
    QVERIFY(d.figure);
    // The angle is in hundredths of a degree: 3000 is the 30 degrees checked two lines further
    // down.
    d.figure->SetRotateAngle(3000);
    const QVector<QPoint> before = absolute(d.figure);
    QVERIFY(std::abs(degrees(before[0], before[1]) - 30) < 0.05);
    const int undo = d.undoSteps();
    // Only the side is typed. Corner 0 and the direction of the first edge have to come from the
    // figure as it stands, not from an upright square.
    d.run<CPropertyUserDefineSquare>([](CPropertyUserDefineSquare* page) { page->sideEdit()->setText("30"); },
                                     QStringLiteral("确定"));
    QCOMPARE(d.undoSteps(), undo + 1);
    const QVector<QPoint> after = absolute(d.figure);
    QCOMPARE(after[0], before[0]);
    QVERIFY(std::abs(degrees(after[0], after[1]) - 30) < 0.05);
    // The modulo closes the outline: for i = 3 the side runs from corner 3 back to corner 0.
    for (int i = 0; i < 4; ++i)
        QVERIFY2(std::abs(Distance(after[i], after[(i + 1) % 4]) - 3000) <= 1.5, qPrintable(QString::number(i)));
    d.roundTrips();
}

void tst_FigurePages::rectangleKeepsItsCorner()
{
    FigureDoc d(100);
    QVERIFY(d.figure);
    d.figure->SetRotateAngle(2000);
    const QVector<QPoint> before = absolute(d.figure);
    // Measured from the turned figure instead of assumed to be 20, so the later check compares
    // like with like, rounding included.
    const double edge = degrees(before[0], before[1]);
    d.run<CPropertyUserDefineRectangle>(
        [](CPropertyUserDefineRectangle* page) {
            page->lengthEdit()->setText("35.5");
            page->heightEdit()->setText("12");
        },
        QStringLiteral("确定"));
    const QVector<QPoint> after = absolute(d.figure);
    QCOMPARE(after[0], before[0]);
    QVERIFY(std::abs(degrees(after[0], after[1]) - edge) < 0.05);
    // The length runs from corner 0 to corner 1 and the height from corner 0 to corner 3, so 35.5
    // mm becomes 3550 and 12 mm becomes 1200.
    QVERIFY(std::abs(Distance(after[0], after[1]) - 3550) <= 1.5);
    QVERIFY(std::abs(Distance(after[0], after[3]) - 1200) <= 1.5);
    d.roundTrips();
}

void tst_FigurePages::derivedCircle()
{
    FigureDoc d(121);
    QVERIFY(d.figure);
    // The parent point belongs to this test and is never put in the document; it serves only to
    // make the circle a derived one.
    std::unique_ptr<CGeometryObject> parent(dynamic_cast<CGeometryObject*>(DXCreateDrawObject(120)));
    QVERIFY(parent && d.figure->AddDeriveParent(parent.get()));
    const QVector<QPoint> before = absolute(d.figure);
    d.run<CPropertyUserDefineCircle>(
        [](CPropertyUserDefineCircle* page) {
            QVERIFY(!page->radiusEdit()->isEnabled());
            // setText works on a disabled field too, so the page now holds a value no user could
            // type. OK has to ignore it and leave the circle as it was.
            page->radiusEdit()->setText("3");
        },
        QStringLiteral("确定"));
    QCOMPARE(absolute(d.figure), before);
    // The links are cut on both sides while both objects live. The parent is destroyed before the
    // document, and the circle would otherwise keep a pointer to it.
    d.figure->m_arrDeriveParent.clear();
    parent->m_arrDeriveChild.clear();
}

void tst_FigurePages::circleArc()
{
    FigureDoc d(121);
    auto* circle = dynamic_cast<CDrawObject_Basic_Circle*>(d.figure);
    QVERIFY(circle);
    // Mode 0 is the whole circle and mode 1 the arc; the page's two buttons switch between them.
    QCOMPARE(int(circle->m_byMode), 0);
    d.run<CPropertyCircleArc>(
        [](CPropertyCircleArc* page) {
            QVERIFY(page->wholeButton()->isChecked());
            page->arcButton()->click();
        },
        QStringLiteral("确定"));
    QCOMPARE(int(circle->m_byMode), 1);
    // The radius goes through its page as well: 12.5 mm about the centre.
    const QPoint centre = absolute(circle)[0];
    d.run<CPropertyUserDefineCircle>([](CPropertyUserDefineCircle* page) { page->radiusEdit()->setText("12.5"); },
                                     QStringLiteral("确定"));
    const QVector<QPoint> after = absolute(circle);
    QCOMPARE(after[0], centre);
    // Point 1 lies level with the centre on its right, so the radius is simply the difference in
    // x: 12.5 mm is 1250.
    QCOMPARE(after[1].x() - after[0].x(), 1250);
    d.roundTrips();
}

void tst_FigurePages::triangle()
{
    FigureDoc d(110);
    QVERIFY(d.figure);
    // Taken before the edit, because the new triangle must start at the same upper left corner
    // although its size changes.
    const QRect box = d.figure->GetRect();
    d.run<CPropertyUserDefineTriangle>(
        [](CPropertyUserDefineTriangle* page) {
            page->userDefineBox()->setChecked(true);
            page->methodButton(0)->setChecked(true);
            // The three fields are the sides a, b and c, opposite A, B and C. With 30, 40 and 50
            // the right angle is at C, so A stands straight above C, at (3000, -4000) from B.
            page->edit(0)->setText("30");
            page->edit(1)->setText("40");
            page->edit(2)->setText("50");
        },
        QStringLiteral("确定"));
    // B (0, 0), C (a, 0), A above: B at the lower left, the box's corner kept.
    const QVector<QPoint> p = absolute(d.figure);
    QCOMPARE(p[2] - p[1], QPoint(3000, 0));
    // Above means a smaller y in document coordinates.
    QVERIFY(p[0].y() < p[1].y());
    QVERIFY(std::abs(Distance(p[0], p[1]) - 5000) <= 1.5);
    QVERIFY(std::abs(Distance(p[0], p[2]) - 4000) <= 1.5);
    QCOMPARE(d.figure->GetRect().topLeft(), box.topLeft());
    d.roundTrips();
}

void tst_FigurePages::angleKeepsItsSide_data()
{
    // The sign decides on which side of arm 1 the second arm lies. The page shows 50 for both
    // rows, so the side can only come from the figure.
    QTest::addColumn<int>("arm2"); // direction of arm 2, degrees, arm 1 at 0
    QTest::newRow("counter-clockwise") << 50;
    QTest::newRow("clockwise") << -50;
}

void tst_FigurePages::angleKeepsItsSide()
{
    QFETCH(int, arm2);
    FigureDoc d(131);
    QVERIFY(d.figure);
    const QPoint v(3000, 4000);
    const double t = arm2 * DX_PI / 180;
    placeAt(d.figure, {v, v + QPoint(3000, 0), v + QPoint(int(std::lround(3000 * std::cos(t))), -int(std::lround(3000 * std::sin(t))))});
    d.run<CPropertyUserDefineAngle>(
        [](CPropertyUserDefineAngle* page) {
            QCOMPARE(page->angleEdit()->text(), QStringLiteral("50"));
            page->angleEdit()->setText("70");
        },
        QStringLiteral("确定"));
    const QVector<QPoint> p = absolute(d.figure);
    // Brings the direction into 0 to 360. For the clockwise row, 70 typed must end at -70, which
    // is 290; an arm flipped to the other side would give 70.
    const double shown = std::fmod(degrees(p[0], p[2]) + 360, 360);
    QVERIFY2(std::abs(shown - (arm2 > 0 ? 70 : 290)) < 0.05, qPrintable(QString::number(shown)));
    QCOMPARE(p[1], v + QPoint(3000, 0));
}

void tst_FigurePages::point()
{
    FigureDoc d(120);
    QVERIFY(d.figure);
    const QRect before = d.figure->GetRect();
    d.run<CPropertyUserDefinePoint>(
        [](CPropertyUserDefinePoint* page) {
            QCOMPARE(page->typeCombo()->currentIndex(), 1);
            QCOMPARE(page->edit(1)->text(), QStringLiteral("1"));
            page->typeCombo()->setCurrentIndex(7);
            page->edit(0)->setText("4");
        },
        QStringLiteral("确定"));
    auto* p = dynamic_cast<CDrawObject_Basic_Point*>(d.figure);
    QCOMPARE(int(p->m_byStyle), 7);
    const QRect after = d.figure->GetRect();
    // The size typed as 4 mm is kept in the width member as 400, not as a distance between points.
    QCOMPARE(int(d.figure->m_nWidth), 400);
    // The centre stays in place.
    QVERIFY((after.center() - before.center()).manhattanLength() <= 2);
    d.roundTrips();
}

namespace {

// The length field of a size page, by what it edits.
QLineEdit* lengthField(QDialog* dialog, const QString& field)
{
    // The dialog must belong to a figure that has the page asked for, since the page found is used
    // directly.
    if (field == QLatin1String("side"))
        return dialog->findChild<CPropertyUserDefineSquare*>()->sideEdit();
    if (field == QLatin1String("radius"))
        return dialog->findChild<CPropertyUserDefineCircle*>()->radiusEdit();
    if (field == QLatin1String("line"))
        return dialog->findChild<CPropertyUserDefineLine*>()->lengthEdit();
    if (field == QLatin1String("point"))
        return dialog->findChild<CPropertyUserDefinePoint*>()->edit(0);
    // Length and height share the rectangle page; a name not matched above or here gives the
    // height field.
    auto* rect = dialog->findChild<CPropertyUserDefineRectangle*>();
    return field == QLatin1String("length") ? rect->lengthEdit() : rect->heightEdit();
}

// The length the field edits, in 0.01 mm, as the figure has it.
double lengthOf(CGeometryObject* f, const QString& field)
{
    // A point has no second point to measure to, so its size is read from the width.
    if (field == QLatin1String("point"))
        return f->m_nWidth;
    const QVector<QPoint> p = absolute(f);
    if (field == QLatin1String("radius"))
        return p[1].x() - p[0].x();
    return Distance(p[0], p[field == QLatin1String("height") ? 3 : 1]);
}

// Changes the process-wide default locale for its lifetime and sets it to C afterwards, so a
// Chinese row does not affect the rows that follow.
struct DefaultLocale
{
    explicit DefaultLocale(const QString& name) { QLocale::setDefault(QLocale(name)); }
    ~DefaultLocale() { QLocale::setDefault(QLocale::c()); }
};

} // namespace

// A length typed key by key on a size page: what the field takes is what
// the page reads, in the C and the Chinese locale; a length that would
// collapse or turn the figure over, or that a file cannot hold, is refused
// with the page's message and the dialog stays open.
void tst_FigurePages::typedLengths_data()
{
    QTest::addColumn<int>("figure");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: OK closes the dialog
    // Rows with a message give 0.0 here, which is not read: the test returns before it compares
    // lengths.
    QTest::addColumn<double>("length");   // 0.01 mm, after OK

    const double big = DX_MAX_FIGURE_SIZE;
    // The comma separates thousands in both locales, so the field means 1000 mm, or 100000 units.
    QTest::newRow("side 1,000") << 101 << "side" << "C" << "1,000" << "" << 100000.0;
    QTest::newRow("side 1,000 Chinese") << 101 << "side" << "zh_CN" << "1,000" << "" << 100000.0;
    // This is above both limits, and the message expected is the one for 1000000. The rows with
    // 800000 and 999999 stay below that and reach the narrower range message.
    QTest::newRow("side 2,000,000") << 101 << "side" << "zh_CN" << "2,000,000"
                                    << "请在边长中输入一个不大于1000000.000的数" << 0.0;
    QTest::newRow("side -10") << 101 << "side" << "C" << "-10" << "边长必须大于0。" << 0.0;
    QTest::newRow("radius 0") << 121 << "radius" << "C" << "0" << "半径必须大于0。" << 0.0;
    QTest::newRow("radius 800000") << 121 << "radius" << "C" << "800000" << "半径必须在0到335544.32之间。" << 0.0;
    // The largest length accepted: 335544.32 mm is 33554432 units, which has to match the constant
    // within the test's tolerance.
    QTest::newRow("radius at the bound") << 121 << "radius" << "C" << "335544.32" << "" << big;
    QTest::newRow("line 0") << 130 << "line" << "C" << "0" << "长度必须大于0。" << 0.0;
    QTest::newRow("line 999999") << 130 << "line" << "C" << "999999" << "长度必须在0到335544.32之间。" << 0.0;
    QTest::newRow("rectangle height -5") << 100 << "height" << "C" << "-5" << "高度必须大于0。" << 0.0;
    QTest::newRow("rectangle length 12.5") << 100 << "length" << "zh_CN" << "12.5" << "" << 1250.0;
    QTest::newRow("point size 4") << 120 << "point" << "C" << "4" << "" << 400.0;
    // The point page reports a negative size with its range message, where the other pages say
    // that the value must be above 0.
    QTest::newRow("point size -5") << 120 << "point" << "C" << "-5" << "大小必须在0到335544.32之间。" << 0.0;
    QTest::newRow("point size 999999") << 120 << "point" << "C" << "999999" << "大小必须在0到335544.32之间。" << 0.0;
    QTest::newRow("point at the bound") << 120 << "point" << "C" << "335544.32" << "" << big;
}

void tst_FigurePages::typedLengths()
{
    QFETCH(int, figure);
    QFETCH(QString, field);
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(double, length);

    // Set before the document and its dialog are built, and restored only after they are gone, so
    // field and page work in one locale throughout.
    DefaultLocale inLocale(locale);
    FigureDoc d(figure);
    QVERIFY(d.figure);
    const QVector<QPoint> before = absolute(d.figure);
    const int undo = d.undoSteps();
    MessageCatcher messages;
    bool stayedOpen = false;
    d.root()->m_pFocusDrawObject = d.figure;
    RunModalExec([&] { d.root()->OnObjectProperty(); return 0; }, [&](QDialog* dialog) {
        QVERIFY(dialog);
        QLineEdit* edit = lengthField(dialog, field);
        QVERIFY2(edit, "the page is offered");
        edit->setFocus();
        edit->selectAll();
        // Key clicks pass through the field's validator and input handling, which setText would
        // skip. The selection makes them replace the value shown.
        QTest::keyClicks(edit, typed);
        dialogButton(dialog, QStringLiteral("确定"))->click();
        // An accepted dialog is hidden at once, so being still visible after OK means the input
        // was refused. Cancel then has to end it, or the command would never return.
        stayedOpen = dialog->isVisible();
        if (stayedOpen)
            dialogButton(dialog, QStringLiteral("取消"))->click();
    });
    // Compares the whole list, so an accepted length must raise no message and a refused one
    // exactly one.
    QCOMPARE(messages.texts, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(stayedOpen, !message.isEmpty());
    if (!message.isEmpty()) {
        QCOMPARE(absolute(d.figure), before);
        QCOMPARE(d.undoSteps(), undo);
        return;
    }
    QVERIFY2(std::abs(lengthOf(d.figure, field) - length) <= 1.5, qPrintable(QString::number(lengthOf(d.figure, field))));
    // A document file holds what the page took, and the document goes to
    // the host with its preview, however large the figure.
    d.roundTrips();
    QBuffer preview;
    QVERIFY(d.root()->SaveAsImageFile(&preview));
    QImage picture;
    QVERIFY(picture.loadFromData(preview.data(), "PNG"));
}

// A sector's ends keep their directions: a radius of 0 is refused, so a
// later radius still has them.
void tst_FigurePages::zeroRadiusKeepsSectorEnds()
{
    FigureDoc d(121);
    QVERIFY(d.figure);
    const QPoint c(8000, 8000);
    // Gives the point at an angle and radius about the centre, with y negated because it grows
    // downwards: at(30, 1000) is the centre plus (866, -500).
    auto at = [c](double degrees, int r) {
        const double t = degrees * DX_PI / 180;
        return c + QPoint(int(std::lround(r * std::cos(t))), -int(std::lround(r * std::sin(t))));
    };
    // The order is centre, radius point, then the sector's two ends. The ends have the same radius
    // as point 1, so only their directions set them apart.
    placeAt(d.figure, {c, c + QPoint(1000, 0), at(30, 1000), at(120, 1000)});
    MessageCatcher messages;
    // The first pass must be refused and cancelled, the second accepted. Had 0 gone through, both
    // ends would fall on the centre and 20 mm would find no direction to restore.
    for (const char* typed : {"0", "20"}) {
        d.root()->m_pFocusDrawObject = d.figure;
        RunModalExec([&] { d.root()->OnObjectProperty(); return 0; }, [&](QDialog* dialog) {
            QLineEdit* edit = lengthField(dialog, QStringLiteral("radius"));
            edit->selectAll();
            QTest::keyClicks(edit, QLatin1String(typed));
            dialogButton(dialog, QStringLiteral("确定"))->click();
            if (dialog->isVisible())
                dialogButton(dialog, QStringLiteral("取消"))->click();
        });
    }
    // One entry covers both passes: 0 is refused once and 20 adds nothing.
    QCOMPARE(messages.texts, QStringList{"半径必须大于0。"});
    const QVector<QPoint> p = absolute(d.figure);
    QCOMPARE(p[1] - p[0], QPoint(2000, 0));
    // At radius 1000 one unit of rounding is already about 0.06 degrees, hence the tolerance of
    // 0.1.
    QVERIFY2(std::abs(degrees(p[0], p[2]) - 30) < 0.1, qPrintable(QString::number(degrees(p[0], p[2]))));
    QVERIFY2(std::abs(degrees(p[0], p[3]) - 120) < 0.1, qPrintable(QString::number(degrees(p[0], p[3]))));
}

QTEST_MAIN(tst_FigurePages)
#include "tst_figurepages.moc"
