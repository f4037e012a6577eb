// The coordinate system: its record in both flavours, what a reader does
// with odd or missing fields, value conversions and the axis box, tick
// labels, handle drags, paints that must end, its axis page, and reviewed
// pictures at two zooms.
#include "../../geometry/constructionfixture.h"
#include "../../shapes/shapefixture.h"

#include "../../../common/levelsoff.h"
#include "../../../common/referenceimage.h"
#include "../../../common/testfonts.h"

#include "analytic/analyticcoordinate.h"
#include "analytic/propertycoordinateaxis.h"
#include "foundation/geometryhelpers.h"
#include "properties/dlgproperty.h"
#include "properties/propertyfill.h"
#include "properties/propertyfont.h"
#include "properties/propertyline.h"
#include "shapes/basicaxis.h"
#include "windows/dxconfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPicture>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <cmath>
#include <functional>

using Coordinate = CDrawObject_Geometry_Analytic_Coordinate;

namespace {

// Returns the eight bytes of a double in little-endian order whatever the host's order. The length
// is passed to QByteArray because a double may hold zero bytes: 1.0 is stored as six zero bytes
// followed by F0 3F, and a constructor that stops at the first zero would return nothing.
QByteArray f64(double v)
{
    char b[8];
    qToLittleEndian(v, b);
    return QByteArray(b, 8);
}

// The fields of record 2080 up to the names, as a default system writes them.
Bytes fixedFields(qint16 xSpace = 1000, double xIncrement = 1.0, qint16 xMinor = 5)
{
    // The layout is fixed at 40 bytes: four 16-bit values (8), two doubles (16), two 16-bit values
    // (4), eight single bytes (8) and two 16-bit values (4). recordBytes compares exactly this
    // many bytes and readerTakesDefaults replaces exactly this many, so a field added here means
    // changing the 40 in both.
    Bytes b;
    b.i16(xSpace).i16(1000).i16(xMinor).i16(5).raw(f64(xIncrement)).raw(f64(1.0)).i16(100).i16(100);
    // The last two values are name positions, where the sign bit picks the side and the complement
    // carries the distance. 100 is 1 mm on one side, and -101, which is ~100, is 1 mm on the
    // other. A plain minus could not tell the two sides apart at distance 0.
    b.u8(1).u8(1).u8(0).u8(1).u8(7).u8(7).u8(0).u8(0).i16(100).i16(-101);
    return b;
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot whose name ends in _data
// supplies the rows for the slot of the same name without that ending. The tests change the
// object's public fields directly, so they can also set values that the reader or the axis page
// would not let through.
class tst_AnalyticCoordinate : public QObject
{
    Q_OBJECT

private slots:
    // A failed check in initTestCase keeps the other tests from running, so a text resource that
    // does not load shows up once here and not as many differing captions.
    void initTestCase() { QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"))); }
    // Runs before each data row as well as before each plain test, so the zoom set on the root and
    // the objects added by one row are gone in the next.
    void init() { m_d.reset(new ConstructionDoc); }
    void cleanup() { m_d.reset(); }

    void factoryDefaults();
    void recordRoundTrip_data();
    void recordRoundTrip();
    void recordBytes();
    void readerTakesDefaults_data();
    void readerTakesDefaults();
    void damagedRecordKeepsFields();
    void otherTagIsNewerData();

    void conversions_data();
    void conversions();
    void axisRanges();
    void labelTexts_data();
    void labelTexts();
    void drags_data();
    void drags();
    void frameResizeKeepsProportions();

    void paintsEnd_data();
    void paintsEnd();
    void fineGridKeepsItsPixels_data();
    void fineGridKeepsItsPixels();
    void minorCountRaisedWhenDrawn();
    void hitTestsFollowCentreLines();
    void pages();
    void propertyDialogHoldsEveryPage();

    void axisPageOpensWithValues();
    void axisPageOkKeepsValues();
    void axisPageStoresChanges();
    void numberAxisPage();

    void referencePictures_data();
    void referencePictures();

private:
    // The static_cast relies on kind 700 creating a Coordinate, which factoryDefaults checks with
    // a dynamic_cast. The position is in hundredths of a millimetre on the page.
    Coordinate* place(int x = 0, int y = 0) { return static_cast<Coordinate*>(m_d->add(700, QPoint(x, y))); }
    // Goes through the root, so the result follows the zoom in force at the time of the call. A
    // test that changes the zoom has to do so before it asks for device points.
    QPoint device(QPoint page) { return m_d->root.LogicCoordToDeviceCoord(page); }
    std::unique_ptr<ConstructionDoc> m_d;
};

// --- records ------------------------------------------------------------------------------

void tst_AnalyticCoordinate::factoryDefaults()
{
    std::unique_ptr<CDrawObject> object(DXCreateDrawObject(700));
    auto* c = dynamic_cast<Coordinate*>(object.get());
    QVERIFY(c);
    QCOMPARE(c->GetClass(), 700);
    QVERIFY(dynamic_cast<CDrawObject_Basic_RectShapeObject*>(c));
    QCOMPARE(QSize(c->m_nWidth, c->m_nHeight), QSize(7000, 5000));
    // Points are relative to the frame. 0 to 3 are its corners, 4 is the origin of the axes, 5 and
    // 6 are the left and right ends of the x axis, and 7 and 8 the top and bottom ends of the y
    // axis. Each end lies 300 inside its frame edge, as in 7000 - 300 = 6700. The drag tests use
    // the same indices as handle numbers.
    const QVector<QPoint> points(c->m_ptPoints, c->m_ptPoints + c->GetPointCount());
    QCOMPARE(points, (QVector<QPoint>{{0, 0}, {7000, 0}, {7000, 5000}, {0, 5000}, {3500, 2500}, {300, 2500},
                                      {6700, 2500}, {3500, 300}, {3500, 4700}}));
    QCOMPARE(c->m_strXName, QStringLiteral("X"));
    QCOMPARE(c->m_strYName, QStringLiteral("Y"));
    QCOMPARE(c->m_fontName.m_Font.pointSizeF(), 10.0);
    for (const tagPropertyLine* grid : {&c->m_lineXGrid, &c->m_lineYGrid, &c->m_lineXSmallGrid, &c->m_lineYSmallGrid})
        QCOMPARE(int(grid->m_nStyle), 0);
}

void tst_AnalyticCoordinate::recordRoundTrip_data()
{
    QTest::addColumn<bool>("windows");
    QTest::newRow("native") << false;
    QTest::newRow("nlf") << true;
}

void tst_AnalyticCoordinate::recordRoundTrip()
{
    QFETCH(bool, windows);
    // The flag is global and selects the flavour that is written and read. It has to keep one
    // value from the first write to the last comparison of a row.
    g_bNlfFileFlag = windows;
    Coordinate* c = place(1234, -56);
    // Nearly every value from here on differs from its default, so a field that the writer or the
    // reader leaves out shows up as a difference. Some are extreme on purpose: a negative tick
    // height, 200 decimals, an empty name and a name outside ASCII must come back as they were,
    // not corrected.
    c->m_bShowYAxis = 0;
    c->m_nXTickSpace = 750;
    c->m_nYMinorCount = 2;
    c->m_dXIncrement = 0.25;
    c->m_dYIncrement = 3.5;
    c->m_nYTickHeight = -40;
    c->m_byXLabelMode = 2;
    c->m_byYLabelPos = 0;
    c->m_byXLabelSize = 11;
    c->m_byYDecimals = 200;
    // ~0 is -1, the other side at distance 0. It is the one position that would be lost if the
    // side were stored as a simple sign.
    c->m_nXNamePos = ~0;
    c->m_strXName = QStringLiteral("时间 t");
    c->m_strYName.clear();
    c->m_fontName.m_Font.setPointSizeF(14);
    c->m_lineXGrid.m_nStyle = 2;
    c->m_lineYSmallGrid.m_nColor = 0xff00ff00;
    c->m_ptPoints[4] += QPoint(-700, 400);
    const QByteArray first = writeObject(c);

    std::unique_ptr<CDrawObject> back(DXCreateDrawObject(700));
    QVERIFY(readObject(back.get(), first));
    // The reader raises this flag when it meets a block it does not know, as otherTagIsNewerData
    // shows. Here it must stay down, or the writer would be producing blocks that its own reader
    // skips.
    QVERIFY2(!g_bMissingHigherInfo, "every block of the record is known");
    // Comparing the complete written bytes covers every stored field at once, and the hex form
    // makes a difference readable in the test output.
    QCOMPARE(writeObject(back.get()).toHex(), first.toHex());
    auto* b = static_cast<Coordinate*>(back.get());
    // The hidden axis stays hidden.
    QCOMPARE(int(b->m_bShowXAxis), 1);
    QCOMPARE(int(b->m_bShowYAxis), 0);
    QCOMPARE(b->m_strXName, c->m_strXName);
    QCOMPARE(b->m_ptPoints[4], c->m_ptPoints[4]);
    // The clone is made from the object that was read, so it has to carry over values that came
    // from a file as well as those set in code.
    std::unique_ptr<CDrawObject> copy(DXCloneDrawObject(back.get()));
    QCOMPARE(writeObject(copy.get()).toHex(), first.toHex());
}

// Block 2080 of a default system: the fields, the names, the font and the
// four grids, then the two show flags.
void tst_AnalyticCoordinate::recordBytes()
{
    // The last row of recordRoundTrip sets this global to true, so the flavour is stated here and
    // not assumed.
    g_bNlfFileFlag = false;
    Coordinate* c = place();
    const QByteArray payload = derivedPayload(writeObject(c));
    // A block is a 16-bit tag, a 32-bit length and then that many bytes of body, so the length
    // sits at offset 2 and the body starts at offset 6. A tag of 0 ends the list, which is why the
    // payload closes with two zero bytes.
    QCOMPARE(qFromLittleEndian<quint16>(payload.constData()), quint16(2080));
    const QByteArray body = payload.mid(6, int(qFromLittleEndian<quint32>(payload.constData() + 2)));
    QCOMPARE(body.left(40).toHex(), fixedFields().data().toHex());
    QCOMPARE(body.right(2).toHex(), QByteArray("0101"));
    QCOMPARE(payload.right(2).toHex(), QByteArray("0000"));
    // The last four bytes are the x flag, the y flag and the two-byte end mark. Hiding only the x
    // axis gives 00 01 00 00, which proves the order of the two flags.
    c->m_bShowXAxis = 0;
    QCOMPARE(derivedPayload(writeObject(c)).right(4).toHex(), QByteArray("00010000"));
}

void tst_AnalyticCoordinate::readerTakesDefaults_data()
{
    QTest::addColumn<qint16>("space");
    QTest::addColumn<double>("increment");
    QTest::addColumn<qint16>("expectedSpace");
    QTest::addColumn<double>("expectedIncrement");
    const double inf = std::numeric_limits<double>::infinity();
    // The two fields are corrected independently: a row with a bad spacing keeps its increment of
    // 0.5, and a row with a bad increment keeps its spacing of 250.
    QTest::newRow("as stored") << qint16(250) << 0.5 << qint16(250) << 0.5;
    QTest::newRow("zero spacing") << qint16(0) << 0.5 << qint16(1000) << 0.5;
    QTest::newRow("negative spacing") << qint16(-3) << 0.5 << qint16(1000) << 0.5;
    QTest::newRow("zero increment") << qint16(250) << 0.0 << qint16(250) << 1.0;
    QTest::newRow("negative increment") << qint16(250) << -2.0 << qint16(250) << 1.0;
    QTest::newRow("infinite increment") << qint16(250) << inf << qint16(250) << 1.0;
    QTest::newRow("not a number") << qint16(250) << std::nan("") << qint16(250) << 1.0;
}

// A spacing or increment that would divide by zero or draw without end is
// read as the default; a record of earlier versions (no show flags) shows
// both axes.
void tst_AnalyticCoordinate::readerTakesDefaults()
{
    QFETCH(qint16, space);
    QFETCH(double, increment);
    QFETCH(qint16, expectedSpace);
    QFETCH(double, expectedIncrement);
    g_bNlfFileFlag = false;
    Coordinate* c = place();
    const QByteArray full = derivedPayload(writeObject(c));
    // Takes off the 6 bytes of tag and length in front, and the 2 show flags and 2 bytes of end
    // mark behind. What is left is the body as it ended before the flags existed.
    const QByteArray body = full.mid(6, full.size() - 6 - 2 - 2); // without the flags and the end mark
    Bytes fields = fixedFields(space, increment);
    // Only the 40 fixed bytes are exchanged. The names, font and grids that follow come from a
    // real record, so the block stays readable to its end and the result depends on the changed
    // fields alone.
    const QByteArray rest = body.mid(40);
    const QByteArray record = withDerived(writeObject(c), Bytes().block(2080, fields.raw(rest)).end().data());
    std::unique_ptr<CDrawObject> back(DXCreateDrawObject(700));
    auto* b = static_cast<Coordinate*>(back.get());
    // Both flags are cleared first because a new object might already show its axes. Finding them
    // at 1 afterwards proves that the reader sets them when the record has none.
    b->m_bShowXAxis = b->m_bShowYAxis = 0;
    QVERIFY(readObject(back.get(), record));
    QCOMPARE(b->m_nXTickSpace, expectedSpace);
    QCOMPARE(b->m_dXIncrement, expectedIncrement);
    QCOMPARE(int(b->m_bShowXAxis), 1);
    QCOMPARE(int(b->m_bShowYAxis), 1);
}

void tst_AnalyticCoordinate::damagedRecordKeepsFields()
{
    Coordinate* c = place();
    // The spacing is the very first field and the name comes soon after it, both well before the
    // cut. A reader that stored each field as it went would leave 333 and A behind, so finding
    // 1000 and X shows that the fields are taken over only once the record is complete.
    c->m_nXTickSpace = 333;
    c->m_strXName = QStringLiteral("A");
    const QByteArray good = writeObject(c);
    const QByteArray payload = derivedPayload(good);
    // Cut inside the grid records: nothing of the record is taken.
    const QByteArray body = payload.mid(6, payload.size() - 8).chopped(20);
    const QByteArray record = withDerived(good, Bytes().block(2080, body).end().data());
    std::unique_ptr<CDrawObject> back(DXCreateDrawObject(700));
    auto* b = static_cast<Coordinate*>(back.get());
    // The return value is left unchecked on purpose of scope: the test fixes what the object holds
    // afterwards, not whether the reader reports success.
    readObject(back.get(), record);
    QCOMPARE(b->m_nXTickSpace, qint16(1000));
    QCOMPARE(b->m_strXName, QStringLiteral("X"));
}

void tst_AnalyticCoordinate::otherTagIsNewerData()
{
    Coordinate* c = place();
    // The block has an unknown tag and one byte of body. Reading still succeeds, and the global
    // flag is the only sign that something in the file was not understood.
    const QByteArray record = withDerived(writeObject(c), Bytes().block(2081, Bytes().u8(1)).end().data());
    std::unique_ptr<CDrawObject> back(DXCreateDrawObject(700));
    QVERIFY(readObject(back.get(), record));
    QVERIFY(g_bMissingHigherInfo);
}

// --- conversions -----------------------------------------------------------------------------

void tst_AnalyticCoordinate::conversions_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QPoint>("point"); // frame-relative 0.01 mm
    QTest::addColumn<bool>("inside");
    QTest::newRow("origin") << 0.0 << 0.0 << QPoint(3500, 2500) << true;
    // With 1000 to a tick and an increment of 1, one unit is 1000 page units. x grows to the
    // right, 3500 + 1000 = 4500, while y grows upwards and the page downwards, 2500 - 1000 = 1500.
    QTest::newRow("one unit each") << 1.0 << 1.0 << QPoint(4500, 1500) << true;
    // The offset from the origin is truncated before it is added. -0.00019 is -0.19 page units,
    // which becomes 0 and gives 3500; truncating the sum 3499.81 would give 3499.
    QTest::newRow("truncated toward zero") << -0.00019 << 0.00019 << QPoint(3500, 2500) << true;
    // 3.2 units are 3200, and 3500 + 3200 = 6700 is exactly the right end of the axis, which still
    // counts as inside. The box is spanned by the axis ends, not by the frame, so 6710 is outside
    // although the frame reaches 7000.
    QTest::newRow("x axis end, bound included") << 3.2 << 0.0 << QPoint(6700, 2500) << true;
    QTest::newRow("past the x axis end") << 3.21 << 0.0 << QPoint(6710, 2500) << false;
    QTest::newRow("y axis ends") << 0.0 << -2.2 << QPoint(3500, 4700) << true;
    QTest::newRow("above the box") << 0.0 << 2.3 << QPoint(3500, 200) << false;
    // Values whose position does not fit an int are held at the int limits, and not-a-number lands
    // on the origin. All three report false, so a caller has to look at the return value before
    // using the point.
    QTest::newRow("beyond int") << 1.797693e308 << 0.0 << QPoint(std::numeric_limits<int>::max(), 2500) << false;
    QTest::newRow("beyond int, below") << 0.0 << 1e12 << QPoint(3500, std::numeric_limits<int>::min()) << false;
    QTest::newRow("not a number") << std::nan("") << 0.0 << QPoint(3500, 2500) << false;
}

void tst_AnalyticCoordinate::conversions()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QPoint, point);
    QFETCH(bool, inside);
    // The system is placed away from the page corner so that the frame-relative, page and device
    // results differ from each other and a mix-up between them cannot pass.
    Coordinate* c = place(2000, 1000);
    QPoint got;
    QCOMPARE(c->ConvToPt(got, x, y), inside);
    QCOMPARE(got, point);
    QPoint page;
    QCOMPARE(c->ConvToPt1(page, x, y), inside);
    // Positions are compared only for points inside the box. For the clamped rows the expected sum
    // itself, the int maximum plus a positive frame offset, would overflow.
    if (inside) {
        QCOMPARE(page, point + c->GetRect().topLeft());
        QPoint onDevice;
        QCOMPARE(c->ConvToPtDraw(onDevice, x, y), true);
        QCOMPARE(onDevice, device(page));
    }
}

void tst_AnalyticCoordinate::axisRanges()
{
    Coordinate* c = place();
    double lo = 0, hi = 0;
    c->GetXAxisRange(lo, hi);
    // The range is the distance from the origin to the axis end, divided by the tick spacing and
    // multiplied by the increment: (6700 - 3500) / 1000 * 1 = 3.2 for x and (4700 - 2500) / 1000 *
    // 1 = 2.2 for y.
    QCOMPARE(lo, -3.2);
    QCOMPARE(hi, 3.2);
    c->GetYAxisRange(lo, hi);
    QCOMPARE(lo, -2.2);
    QCOMPARE(hi, 2.2);
    c->m_nXTickSpace = 500;
    c->m_dXIncrement = 2;
    c->GetXAxisRange(lo, hi);
    // 3200 / 500 * 2 = 12.8.
    QCOMPARE(hi, 12.8);
    // A spacing the page would refuse converts with the defaults.
    c->m_nXTickSpace = 0;
    // The increment is still 2 here. The default spacing alone would give 3200 / 1000 * 2 = 6.4,
    // so the expected 3.2 means that a bad spacing replaces the increment by its default too,
    // unlike the reader, which corrects each field by itself.
    c->GetXAxisRange(lo, hi);
    QCOMPARE(hi, 3.2);
}

void tst_AnalyticCoordinate::labelTexts_data()
{
    QTest::addColumn<qint64>("index");
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("increment");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("2 decimals") << qint64(-2) << 1 << 0.5 << 2 << "-1.00";
    QTest::newRow("2 decimals, half") << qint64(-1) << 1 << 0.5 << 2 << "-0.50";
    // -1 * 0.5 is -0.5, which is cut to zero and must not appear as "-0" or be rounded to "-1".
    QTest::newRow("0 decimals truncates") << qint64(-1) << 1 << 0.5 << 0 << "0";
    QTest::newRow("0 decimals truncates up") << qint64(1) << 1 << 0.5 << 0 << "0";
    QTest::newRow("0 decimals") << qint64(2) << 1 << 0.5 << 0 << "1";
    // Mode 2 writes the tick's index itself, so neither the increment of 0.5 nor the 2 decimals
    // have an effect.
    QTest::newRow("tick count") << qint64(-3) << 2 << 0.5 << 2 << "-3";
    QTest::newRow("255 decimals show 15") << qint64(1) << 1 << 0.1 << 255 << "0.100000000000000";
}

void tst_AnalyticCoordinate::labelTexts()
{
    QFETCH(qint64, index);
    QFETCH(int, mode);
    QFETCH(double, increment);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    // LabelText is static and needs no object. The label depends on these four arguments alone,
    // which is what lets the rows pass an index without placing a system.
    QCOMPARE(Coordinate::LabelText(index, quint8(mode), increment, quint8(decimals)), text);
}

// --- drags ----------------------------------------------------------------------------------

void tst_AnalyticCoordinate::drags_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QPoint>("xEnds"); // x of points 5 and 6
    QTest::addColumn<QPoint>("yEnds"); // y of points 7 and 8
    // The origin would go to 3500 + 9000 = 12500 and is held at 7000 - 125 = 6875. The right end
    // at 6700 would then lie behind it, so it is pushed to 6875 + 125 = 7000, which is just the
    // frame edge. The left end stays at 300.
    QTest::newRow("origin to the right edge") << 4 << QPoint(9000, 0) << QPoint(6875, 2500) << QPoint(300, 7000)
                                              << QPoint(300, 4700);
    QTest::newRow("origin to the top") << 4 << QPoint(0, -9000) << QPoint(3500, 125) << QPoint(300, 6700)
                                       << QPoint(0, 4700);
    // 300 + 5000 = 5300 would pass the origin, so the end is held at 3500 - 125 = 3375. The origin
    // does not give way to an end that is dragged.
    QTest::newRow("left end across the origin") << 5 << QPoint(5000, 0) << QPoint(3500, 2500) << QPoint(3375, 6700)
                                                << QPoint(300, 4700);
    // 6700 + 900 = 7600 is held at the frame edge, 7000. An axis end may touch the frame, whereas
    // the origin has to keep its 125 from it.
    QTest::newRow("right end out of the frame") << 6 << QPoint(900, 0) << QPoint(3500, 2500) << QPoint(300, 7000)
                                                << QPoint(300, 4700);
    QTest::newRow("bottom end across the origin") << 8 << QPoint(0, -4000) << QPoint(3500, 2500)
                                                  << QPoint(300, 6700) << QPoint(300, 2625);
    // Only the part of the drag along the axis counts: y goes from 300 to 400 and the 800 sideways
    // is dropped.
    QTest::newRow("axis end moved off its axis") << 7 << QPoint(800, 100) << QPoint(3500, 2500) << QPoint(300, 6700)
                                                 << QPoint(400, 4700);
}

// The origin stops 1.25 mm inside the frame, an axis end 1.25 mm short of
// the origin, and the ends stay on their axes.
void tst_AnalyticCoordinate::drags()
{
    QFETCH(int, handle);
    QFETCH(QPoint, delta);
    QFETCH(QPoint, origin);
    QFETCH(QPoint, xEnds);
    QFETCH(QPoint, yEnds);
    Coordinate* c = place(1000, 1000);
    m_d->drag(c, handle, delta);
    const QPoint* p = c->m_ptPoints;
    QCOMPARE(p[4], origin);
    // The QPoints serve here as plain pairs of numbers, the two x values of the x axis and the two
    // y values of the y axis.
    QCOMPARE(QPoint(p[5].x(), p[6].x()), xEnds);
    QCOMPARE(QPoint(p[7].y(), p[8].y()), yEnds);
    // Both ends of an axis share one coordinate with the origin, so dragging the origin has to
    // carry all four ends along with it.
    QCOMPARE(p[5].y(), origin.y());
    QCOMPARE(p[6].y(), origin.y());
    QCOMPARE(p[7].x(), origin.x());
    QCOMPARE(p[8].x(), origin.x());
}

void tst_AnalyticCoordinate::frameResizeKeepsProportions()
{
    Coordinate* c = place(0, 0);
    // The origin is moved from 3500 to 1750 before the resize. Left in the middle, it would also
    // end up right if the code merely centred it again.
    m_d->drag(c, 4, QPoint(-1750, 0)); // origin at a quarter of the width
    m_d->drag(c, 2, QPoint(7000, 5000)); // bottom-right corner: twice the size
    const QPoint* p = c->m_ptPoints;
    QCOMPARE(c->m_ptPoints[2] - c->m_ptPoints[0], QPoint(14000, 10000));
    // The origin scales with the frame, 1750 * 2 = 3500 and 2500 * 2 = 5000. Positions are taken
    // as differences from point 0, so the check holds wherever the frame's corner lies.
    QCOMPARE(p[4] - p[0], QPoint(3500, 5000));
    // The ends keep their distance to their frame edges.
    QCOMPARE(p[5].x() - p[0].x(), 300);
    QCOMPARE(p[1].x() - p[6].x(), 300);
    QCOMPARE(p[7].y() - p[0].y(), 300);
    QCOMPARE(p[3].y() - p[8].y(), 300);
}

// --- drawing --------------------------------------------------------------------------------

void tst_AnalyticCoordinate::paintsEnd_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("space");
    QTest::addColumn<int>("minor");
    // The x axis is 6400 long, so a spacing of 1 makes 6400 ticks, and with 32767 minor steps each
    // about 210 million lines. Drawing has to merge what falls on the same pixel to finish at all.
    QTest::newRow("0.01 mm ticks, 32767 minor steps") << 1.0 << 1 << 32767;
    QTest::newRow("at 400 %") << 4.0 << 1 << 32767;
    QTest::newRow("at 1000 %") << 10.0 << 1 << 32767;
    QTest::newRow("1 mm, 99 steps") << 4.0 << 100 << 99;
    // The reader never lets this value through, but code can set the field directly, so Draw has
    // to cope with a spacing of 0 without dividing by it or standing still.
    QTest::newRow("spacing 0 set in code") << 1.0 << 0 << 5;
}

// Ticks, grids and labels of any spacing at any zoom end with at most a
// few lines per device pixel of the axes.
void tst_AnalyticCoordinate::paintsEnd()
{
    QFETCH(double, zoom);
    QFETCH(int, space);
    QFETCH(int, minor);
    m_d->root.m_dZoom = zoom;
    Coordinate* c = place();
    for (Coordinate* target : {c}) {
        target->m_nXTickSpace = target->m_nYTickSpace = qint16(space);
        target->m_nXMinorCount = target->m_nYMinorCount = qint16(minor);
        target->m_byXDecimals = 3;
        target->m_lineXGrid.m_nStyle = target->m_lineYSmallGrid.m_nStyle = 1;
        target->m_lineXSmallGrid.m_nStyle = target->m_lineYGrid.m_nStyle = 1;
    }
    CCountingDevice device(1920, 1080);
    {
        // The painter lives in a block of its own so that painting has ended before the device's
        // line count is read.
        QPainter painter(&device);
        c->Draw(painter);
    }
    QVERIFY(device.lines() > 0);
    // The limit is 4 * 3000 + 100 = 12100 lines and does not depend on spacing, minor count or
    // zoom. The lower check above keeps a Draw that paints nothing from passing.
    QVERIFY2(device.lines() <= 4 * (1920 + 1080) + 100, qPrintable(QString::number(device.lines())));
}

void tst_AnalyticCoordinate::fineGridKeepsItsPixels_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("space");
    QTest::addColumn<int>("minor");
    QTest::addColumn<uint>("colour");
    // The pen is 2, 3, 4, 5 and 6 pixels wide at 300, 400, 600, 700 and
    // 800 %; 1 mm in 4 steps lies 2 and 3 pixels apart at 400 % (an odd
    // width's half-inked columns meet at 3) and 4 and 5 apart at 600 %.
    QTest::newRow("a line a pixel, 300 %") << 3.0 << 100 << 99 << 0xff000000u;
    QTest::newRow("a line a pixel, 400 %") << 4.0 << 100 << 99 << 0xff9090ffu;
    QTest::newRow("a line a pixel, 700 %") << 7.0 << 100 << 99 << 0xffc0c0c0u;
    QTest::newRow("a line a pixel, 800 %") << 8.0 << 100 << 99 << 0xff000000u;
    QTest::newRow("2 and 3 pixels apart, 400 %") << 4.0 << 100 << 4 << 0xff2040a0u;
    QTest::newRow("4 and 5 pixels apart, 600 %") << 6.0 << 100 << 4 << 0xff2040a0u;
    // Channels that Qt blends over themselves a level off.
    QTest::newRow("ink of 152, 169, 173") << 4.0 << 100 << 99 << 0xff98a9adu;
}

// A grid whose lines lie closer than their pen is wide leaves the pixels of
// every line drawn in turn (the calls recorded and played back), to a level.
void tst_AnalyticCoordinate::fineGridKeepsItsPixels()
{
    QFETCH(double, zoom);
    QFETCH(int, space);
    QFETCH(int, minor);
    QFETCH(uint, colour);
    m_d->root.m_dZoom = zoom;
    Coordinate* c = place(200, 200);
    c->m_nXTickSpace = c->m_nYTickSpace = qint16(space);
    c->m_nXMinorCount = c->m_nYMinorCount = qint16(minor);
    // Labels and names are turned off so that the picture is made of grid and axis lines and the
    // comparison is not influenced by text.
    c->m_byXLabelMode = c->m_byYLabelMode = 0;
    c->m_strXName.clear();
    c->m_strYName.clear();
    for (tagPropertyLine* grid : {&c->m_lineXGrid, &c->m_lineYGrid, &c->m_lineXSmallGrid, &c->m_lineYSmallGrid})
        grid->m_nStyle = 1;
    c->m_lineXSmallGrid.m_nColor = c->m_lineYSmallGrid.m_nColor = colour;
    // The main x grid gets a colour unlike the small grid's, so lines painted in the wrong order
    // or painted over each other change pixels and do not go unnoticed.
    c->m_lineXGrid.m_nColor = 0xffff8000;
    // Eight extra pixels on each side leave room for pens and ticks that reach past the frame.
    const QRect frame = m_d->root.LogicCoordToDeviceCoord(c->GetRect()).adjusted(-8, -8, 8, 8);
    QImage shown(frame.size(), QImage::Format_ARGB32_Premultiplied);
    shown.fill(qRgb(250, 245, 235));
    // Both images have to start from the same background. The copy is made before anything is
    // painted, and QImage separates the two as soon as one is changed.
    QImage replayed = shown;
    {
        QPainter painter(&shown);
        painter.translate(-frame.topLeft());
        c->Draw(painter);
    }
    // A QPicture stores the painter calls and has no pixels of its own, so the playback puts down
    // each line by itself. That makes it the measure for whatever shorter way Draw takes on an
    // image.
    QPicture picture;
    {
        QPainter recorder(&picture);
        recorder.translate(-frame.topLeft());
        c->Draw(recorder);
    }
    {
        QPainter painter(&replayed);
        painter.drawPicture(0, 0, picture);
    }
    // Without this check two empty images would agree perfectly. More than half of the pixels must
    // differ from the background before the comparison means anything.
    QVERIFY2(pixelsNotOf(replayed, qRgb(250, 245, 235)) > shown.width() * shown.height() / 2, "the grid is not in view");
    const LevelsOff diff = levelsOff(shown, replayed);
    // One level in a colour channel is allowed, because blending rounds and the number of blends
    // per pixel may differ between the two ways.
    QVERIFY2(diff.worst <= 1, qPrintable(QStringLiteral("%1 pixels off the lines drawn in turn, by %2 levels at most")
                                             .arg(diff.off)
                                             .arg(diff.worst)));
}

void tst_AnalyticCoordinate::minorCountRaisedWhenDrawn()
{
    Coordinate* c = place();
    c->m_nXMinorCount = 0;
    c->m_nYMinorCount = -4;
    QImage image(400, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    c->Draw(painter);
    // Draw writes the corrected count back into the object, so painting changes what is saved
    // afterwards. 1 means a tick interval without subdivision.
    QCOMPARE(c->m_nXMinorCount, qint16(1));
    QCOMPARE(c->m_nYMinorCount, qint16(1));
}

void tst_AnalyticCoordinate::hitTestsFollowCentreLines()
{
    Coordinate* c = place(0, 0);
    // Moves the origin to (1500, 1500), so that the frame's centre no longer lies on either axis.
    // A hit near the centre can then only come from the centre lines of the frame.
    m_d->drag(c, 4, QPoint(-2000, -1000)); // the origin off the centre
    const QRect r = c->GetRect();
    const QPoint centre = device(r.center());
    // 4 pixels below the horizontal centre line is within the tolerance of 5, and 50 pixels along
    // that line is still on it. 20 pixels off in both directions misses both lines.
    QVERIFY(c->IsUponLine(centre + QPoint(0, 4), 5.0));
    QVERIFY(c->IsUponLine(centre + QPoint(50, 0), 5.0));
    QVERIFY(!c->IsUponLine(centre + QPoint(20, 20), 5.0));
    QVERIFY(!c->IsUponLine(device(r.topLeft() + c->m_ptPoints[4]) + QPoint(10, 10), 5.0));
    QVERIFY(c->PtInRegion(centre));
    // The region follows the lines as well and does not fill the frame: 30 pixels off the centre
    // in both directions is outside it.
    QVERIFY(!c->PtInRegion(centre + QPoint(30, 30)));
}

// Eight tabs in their order, each exchanging its own record.
void tst_AnalyticCoordinate::pages()
{
    Coordinate* c = place();
    QVector<CObjectPropertySheet*> pages;
    QStringList titles;
    c->CreatePropertyChildDialog(pages, titles);
    QCOMPARE(titles, (QStringList{"IDS_PROPERTY_COORDINATE_AXIS", "IDS_PROPERTY_COORDINATE_AXIS_LINE",
                                  "IDS_PROPERTY_COORDAXIS_FONT", "IDS_PROPERTY_XAXIS_GRID", "IDS_PROPERTY_YAXIS_GRID",
                                  "IDS_PROPERTY_XAXIS_SMALLGRID", "IDS_PROPERTY_YAXIS_SMALLGRID",
                                  "IDS_PROPERTY_BACKGROUND"}));
    QVERIFY(qobject_cast<CPropertyCoordinateAxis*>(pages[0]));
    QVERIFY(qobject_cast<CPropertyFont*>(pages[2]));
    QVERIFY(qobject_cast<CPropertyFill*>(pages[7]));
    // Each grid page edits its own grid.
    for (int page = 3; page <= 6; ++page) {
        auto* line = qobject_cast<CPropertyLine*>(pages[page]);
        QVERIFY(line);
        c->OnInitPropertyDialogData(page, line);
        QCOMPARE(int(line->m_propertyLine.m_nStyle), 0);
        // Each page stores its own number as the style, so the four values at the end show which
        // page wrote to which grid. The style of 0 expected before it also catches two pages that
        // share a grid, since the second would open with the first one's number.
        line->m_propertyLine.m_nStyle = quint8(page);
        QVERIFY(c->OnSavePropertyDialogData(page, line));
    }
    QCOMPARE(int(c->m_lineXGrid.m_nStyle), 3);
    QCOMPARE(int(c->m_lineYGrid.m_nStyle), 4);
    QCOMPARE(int(c->m_lineXSmallGrid.m_nStyle), 5);
    QCOMPARE(int(c->m_lineYSmallGrid.m_nStyle), 6);
    // The pages were created without being handed to a dialog, so the caller has to delete them.
    qDeleteAll(pages);
}

// The object's property dialog shows each of its pages whole: every widget
// of a page lies inside the tab's page area (the axis page's two groups
// were cut off at the bottom).
void tst_AnalyticCoordinate::propertyDialogHoldsEveryPage()
{
    Coordinate* c = place();
    CDlgProperty dialog(c, nullptr);
    dialog.show();
    // The geometry of the widgets is settled only once the dialog has been shown, and for a page
    // only once its tab is current and the pending events are processed. Measuring earlier would
    // compare provisional sizes.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTabWidget* tabs = dialog.tabWidget();
    QCOMPARE(tabs->count(), 8);
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        QWidget* page = tabs->widget(i);
        // Direct children only, because a widget's geometry is given in its parent's coordinates
        // and can be held against the page's rectangle only for them.
        for (QWidget* child : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->isHidden())
                continue;
            const QRect r = child->geometry();
            QVERIFY2(page->rect().contains(r),
                     qPrintable(QStringLiteral("page %1: %2 at %3,%4 %5 x %6 in %7 x %8")
                                    .arg(i).arg(child->metaObject()->className())
                                    .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                                    .arg(page->width()).arg(page->height())));
        }
    }
}

// --- the axis page -------------------------------------------------------------------------

void tst_AnalyticCoordinate::axisPageOpensWithValues()
{
    Coordinate* c = place();
    CPropertyCoordinateAxis page(nullptr);
    // The order matters: the object first copies its values into the page, then OnInitDialog fills
    // the boxes from them. Saving goes the other way, DoDataExchange from the boxes into the page
    // and then OnSavePropertyDialogData into the object.
    c->OnInitPropertyDialogData(0, &page);
    page.OnInitDialog();
    const auto& x = page.axis(0);
    const auto& y = page.axis(1);
    QVERIFY(x.show->isChecked() && y.show->isChecked());
    // The boxes show millimetres while the fields hold hundredths, so the stored spacing of 1000
    // appears as 10.0.
    QCOMPARE(x.space->value(), 10.0);
    QCOMPARE(x.height->value(), 1.0);
    QCOMPARE(x.increment->value(), 1.0);
    QCOMPARE(x.minor->value(), 5);
    QCOMPARE(x.decimals->value(), 0);
    QCOMPARE(x.mode->currentText(), QStringLiteral("按实际数值标注"));
    QCOMPARE(x.position->currentText(), QStringLiteral("下方"));
    QCOMPARE(y.position->currentText(), QStringLiteral("左方"));
    QCOMPARE(x.name->text(), QStringLiteral("X"));
    QCOMPARE(y.name->text(), QStringLiteral("Y"));
    QCOMPARE(x.side->currentText(), QStringLiteral("下方"));
    QCOMPARE(y.side->currentText(), QStringLiteral("左方"));
    // The stored name positions are 100 and -101, and both show 1.0: the side goes to one box and
    // the distance to another.
    QCOMPARE(x.distance->value(), 1.0);
    QCOMPARE(y.distance->value(), 1.0);
    QCOMPARE(x.size->currentText(), QStringLiteral("小六"));
    QCOMPARE(x.group->title(), QStringLiteral("X轴参数"));
    // Spacings, increments and minor counts of 0 cannot be entered.
    QVERIFY(x.space->minimum() > 0);
    QVERIFY(x.increment->minimum() > 0);
    QCOMPARE(x.minor->minimum(), 1);
    QCOMPARE(x.decimals->maximum(), 15);
}

// OK without changes stores every value as it was, also those the boxes
// cannot show and sizes the list lacks.
void tst_AnalyticCoordinate::axisPageOkKeepsValues()
{
    Coordinate* c = place();
    c->m_nXTickHeight = 29;
    c->m_nYTickSpace = 1115;
    c->m_dXIncrement = 250;
    c->m_dYIncrement = 0.001;
    c->m_byXLabelSize = 11;
    // The box ends at 15 decimals and the minor box starts at 1, so 40 decimals and the minor
    // count of 0 below cannot be shown. Storing what the boxes display would change both, so an
    // untouched box has to leave its field alone.
    c->m_byYDecimals = 40;
    c->m_nXNamePos = ~0;
    c->m_nYNamePos = 32000;
    c->m_nXMinorCount = 0;
    // The whole record is compared, so a page that alters some other field on OK is caught too.
    // Nothing is drawn in this test, since Draw would raise the minor count of 0 to 1.
    const QByteArray before = writeObject(c);
    CPropertyCoordinateAxis page(nullptr);
    c->OnInitPropertyDialogData(0, &page);
    page.OnInitDialog();
    page.DoDataExchange();
    QVERIFY(c->OnSavePropertyDialogData(0, &page));
    QCOMPARE(writeObject(c).toHex(), before.toHex());
}

void tst_AnalyticCoordinate::axisPageStoresChanges()
{
    Coordinate* c = place();
    CPropertyCoordinateAxis page(nullptr);
    c->OnInitPropertyDialogData(0, &page);
    page.OnInitDialog();
    const auto& x = page.axis(0);
    const auto& y = page.axis(1);
    x.side->setCurrentIndex(1);
    x.distance->setValue(0);
    // 0.29 * 100 is 28.999999999999996 in double arithmetic, so a conversion that only drops the
    // fraction would store 28.
    x.height->setValue(0.29);
    x.space->setValue(12.34);
    x.mode->setCurrentIndex(0);
    x.size->setCurrentIndex(4);
    y.show->setChecked(false);
    y.name->setText(QStringLiteral("速度"));
    page.DoDataExchange();
    QVERIFY(c->OnSavePropertyDialogData(0, &page));
    // The other side at distance 0 is stored as ~0, which is -1.
    QCOMPARE(c->m_nXNamePos, qint16(-1));
    QCOMPARE(c->m_nXTickHeight, qint16(29)); // rounded, not cut to 28
    QCOMPARE(c->m_nXTickSpace, qint16(1234));
    QCOMPARE(int(c->m_byXLabelMode), 0);
    // The fifth entry of the list stands for the stored size 10. The index in the list is not the
    // value that is saved.
    QCOMPARE(int(c->m_byXLabelSize), 10);
    QCOMPARE(int(c->m_bShowYAxis), 0);
    QCOMPARE(c->m_strYName, QStringLiteral("速度"));

    // A second page opened on the changed object proves the way back: -1 must show as the other
    // side with distance 0.
    CPropertyCoordinateAxis again(nullptr);
    c->OnInitPropertyDialogData(0, &again);
    again.OnInitDialog();
    QCOMPARE(again.axis(0).side->currentText(), QStringLiteral("上方"));
    QCOMPARE(again.axis(0).distance->value(), 0.0);
    QCOMPARE(again.axis(0).mode->currentText(), QStringLiteral("不标注"));
}

// The number axis's first page: its values as they open, OK without
// changes keeping every setting (a size the list lacks, an increment past
// 99.99), lengths rounded to hundredths.
void tst_AnalyticCoordinate::numberAxisPage()
{
    auto* axis = static_cast<CDrawObject_Basic_Coordinate_Axis*>(m_d->add(134, QPoint(1000, 1000)));
    QVector<CObjectPropertySheet*> pages;
    QStringList titles;
    axis->CreatePropertyChildDialog(pages, titles);
    QCOMPARE(titles.first(), QStringLiteral("IDS_PROPERTY_COORDINATE_AXIS"));
    auto* page = qobject_cast<CPropertyBasicCoordinateAxis*>(pages.first());
    QVERIFY(page);
    axis->OnInitPropertyDialogData(0, page);
    page->OnInitDialog();
    QCOMPARE(page->intervalBox()->value(), 10.0);
    QCOMPARE(page->heightBox()->value(), 1.0);
    QCOMPARE(page->incrementBox()->value(), 1.0);
    QCOMPARE(page->minorBox()->value(), 1);
    QCOMPARE(page->modeBox()->currentText(), QStringLiteral("按实际数值标注"));
    QCOMPARE(page->positionBox()->currentText(), QStringLiteral("下方"));
    QCOMPARE(page->fontSizeBox()->currentText(), QStringLiteral("小六"));
    QCOMPARE(page->decimalsBox()->value(), 0);
    QCOMPARE(page->originEdit()->text(), QStringLiteral("0"));
    // The pages are deleted here and must not be used below; each run further down works with a
    // sheet of its own.
    qDeleteAll(pages);

    // Opens a new sheet on the axis, applies the edit and stores it, in the order a dialog would.
    // The QVERIFY inside returns from the lambda only: a failure is recorded, but the test goes on
    // to the lines after the call.
    auto run = [&](const std::function<void(CPropertyBasicCoordinateAxis&)>& edit) {
        CPropertyBasicCoordinateAxis sheet(nullptr);
        axis->OnInitPropertyDialogData(0, &sheet);
        sheet.OnInitDialog();
        edit(sheet);
        sheet.DoDataExchange();
        QVERIFY(axis->OnSavePropertyDialogData(0, &sheet));
    };
    axis->m_settings.nTickHeight = 115;
    axis->m_settings.dTickIncrement = 250;
    axis->m_settings.byFontSize = 11;
    // A third has no finite decimal form, so text in the origin box can only approximate it. An OK
    // without changes has to keep the double bit for bit, not read it back from the text.
    axis->m_settings.dOrigin = 1.0 / 3;
    const QByteArray before = recordOf(axis);
    run([](CPropertyBasicCoordinateAxis&) {});
    QCOMPARE(recordOf(axis).toHex(), before.toHex());
    // The runs build on each other, as the axis keeps what was stored before. The height of 115
    // set above must survive this edit of another box.
    run([](CPropertyBasicCoordinateAxis& sheet) { sheet.intervalBox()->setValue(12.34); });
    QCOMPARE(int(axis->m_settings.nTickSpace), 1234);
    QCOMPARE(int(axis->m_settings.nTickHeight), 115);
    run([](CPropertyBasicCoordinateAxis& sheet) { sheet.fontSizeBox()->setCurrentIndex(4); });
    QCOMPARE(int(axis->m_settings.byFontSize), 10);
}

// --- pictures -------------------------------------------------------------------------------

void tst_AnalyticCoordinate::referencePictures_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("100") << 1.0;
    QTest::newRow("200") << 2.0;
}

// Four systems: the default one; grids with value labels of two decimals
// above and right; tick counts with names on the other sides and a moved
// origin; a hidden y axis with a background.
void tst_AnalyticCoordinate::referencePictures()
{
    QFETCH(double, zoom);
    const QString serif = TestFonts::serif();
    const QString latin = TestFonts::latin();
    // Text is part of the pictures and its pixels depend on the fonts, so without the expected
    // ones the test is skipped and not failed.
    if (serif.isEmpty() || latin.isEmpty())
        QSKIP("fonts-liberation2 or fonts-dejavu-core missing");
    m_d->root.m_dZoom = zoom;
    const int w = 7500, h = 5800;
    QVector<Coordinate*> shown;
    for (int i = 0; i < 4; ++i) {
        // Two columns and two rows. System 3 stands at 7500 + 250 = 7750 and 5800 + 600 = 6400.
        // The 7000 by 5000 frames leave gaps between the cells for names and labels that reach
        // outside them.
        Coordinate* c = place((i % 2) * w + 250, (i / 2) * h + 600);
        c->m_fontName.m_Font.setFamily(latin);
        shown << c;
    }
    {
        Coordinate* c = shown[1];
        c->m_lineXGrid.m_nStyle = c->m_lineYGrid.m_nStyle = 1;
        c->m_lineXGrid.m_nColor = c->m_lineYGrid.m_nColor = 0xff9090ff;
        c->m_lineXSmallGrid.m_nStyle = c->m_lineYSmallGrid.m_nStyle = 3;
        c->m_lineXSmallGrid.m_nColor = c->m_lineYSmallGrid.m_nColor = 0xffc0c0c0;
        c->m_dXIncrement = 0.5;
        c->m_byXDecimals = 2;
        c->m_byXLabelPos = 1;
        c->m_byYLabelPos = 0;
    }
    {
        Coordinate* c = shown[2];
        // Moves the origin from (3500, 2500) to (1300, 3700), which is within the limits for the
        // origin, so nothing is clamped.
        m_d->drag(c, 4, QPoint(-2200, 1200));
        c->m_byXLabelMode = c->m_byYLabelMode = 2;
        c->m_nXNamePos = ~200;
        c->m_nYNamePos = 200;
        c->m_strXName = QStringLiteral("t");
        c->m_strYName = QStringLiteral("s");
        c->m_nXTickSpace = 500;
        c->m_nXMinorCount = 2;
    }
    {
        Coordinate* c = shown[3];
        c->m_bShowYAxis = 0;
        c->m_propFill.m_nKind = 1;
        c->m_propFill.m_nColor = 0xfffff0c0;
        c->m_propLine.m_nColor = 0xff2040a0;
        c->m_nXTickHeight = 250;
    }
    const QPoint origin = m_d->root.LogicCoordToDeviceCoord(QPoint(0, 0));
    const QSize size(int(m_d->root.MMToPixel(2 * w)), int(m_d->root.MMToPixel(2 * h)));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // Moves the device position of page point (0, 0) to the image's corner, so the picture
        // does not depend on where the root puts the page.
        painter.translate(-origin);
        for (Coordinate* c : shown)
            c->Draw(painter);
    }
    // The zoom is part of the name, giving coordinate_100.png and coordinate_200.png, one
    // reference for each row.
    const QString name = QStringLiteral("coordinate_%1.png").arg(int(zoom * 100));
    const QString reference = QFINDTESTDATA("data/" + name);
    // An empty text means that the picture matches its reference; otherwise the text says what
    // differs and becomes the failure message.
    const QString fault = ReferenceImage::Mismatch(image, reference, name);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// The class is declared in a .cpp file, so its moc output has to be included at the end, after the
// declaration it refers to. The macro supplies main with the application object that the widgets
// and fonts need.
QTEST_MAIN(tst_AnalyticCoordinate)
#include "tst_analyticcoordinate.moc"
