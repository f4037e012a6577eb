// The live vernier caliper and spring balance: readings from the dragged
// part, the part placed from a typed reading, the drags' stops, the pages,
// and that a document keeps them as the static instruments.

#include "simtestutil.h"

#include "recordingpainter.h"
#include "referenceimage.h"
#include "testfonts.h"

#include "foundation/drawobjectfactory.h"
#include "physics/lineapparatus.h"
#include "physics/rulers.h"
#include "simulation/liveinstruments.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest>
#include <QtWidgets/QLineEdit>

#include <memory>

namespace {

// Builds an instrument of w by h at (1000, 2000) with five points: 0 to 3 are the corners, 4 is
// the slider or hook. InitPt1 has to come after the position is set, because the tests read
// m_ptWorkPoints straight away. The caller owns the object while the parent is a plain pointer
// into d, so d must outlive it.
template <typename T>
std::unique_ptr<T> placed(SimDoc &d, long w, long h)
{
    auto object = std::make_unique<T>(5, w, h);
    object->m_pParent = &d.root;
    object->m_nX = 1000;
    object->m_nY = 2000;
    object->InitPt1();
    return object;
}

// A drag of a point by (dx, dy) from where it stands, committed as a
// release commits it.
void drag(CGeometryObject &object, int handle, int dx, int dy)
{
    // The drag type is static, shared by every geometry object, so it is set before the size
    // change that depends on it and put back to -1 at the end; otherwise the next object would
    // still see this handle as dragged.
    CGeometryObject::m_nDragType = handle;
    object.InitPt1();
    object.ChangingSize(dx, dy);
    object.ChangePos();
    CGeometryObject::m_nDragType = -1;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. Each test builds its own SimDoc, so no document state passes between them.
class tst_LiveInstruments : public QObject
{
    Q_OBJECT

private slots:
    void caliperScale_data();
    void caliperScale();
    void caliperSliderStops();
    void caliperTypedReading_data();
    void caliperTypedReading();
    void springBalance();
    void readingPages();
    void storedAsTheStaticInstruments();
    void instrumentsReference_data();
    void instrumentsReference();
    void numbersFitShortWideInstruments();
};

void tst_LiveInstruments::caliperScale_data()
{
    QTest::addColumn<int>("x"); // the slider's x from the main scale's 0
    QTest::addColumn<double>("reading");
    // W = 12000: jaws 1440, division (12000 - 1440 - 400) / 20 = 508,
    // vernier 457.
    QTest::newRow("at 0") << 0 << 0.0;
    QTest::newRow("on main line 3") << 3 * 508 << 3.0;
    QTest::newRow("on main line 20") << 20 * 508 << 20.0;
    QTest::newRow("3 and 4 tenths") << 3 * 508 + 4 * (508 - 457) << 3.4;
    QTest::newRow("nearly 1 tenth") << 508 + 45 << 1.1;
    QTest::newRow("before 0") << -100 << 0.0;
}

void tst_LiveInstruments::caliperScale()
{
    QFETCH(int, x);
    QFETCH(double, reading);
    // The arguments are the left and right edge in page coordinates, 12000 apart. The 0 lies 200
    // inside the jaw, half of the 400 left out when the division is worked out.
    const DXCaliperScale scale(1000, 13000);
    QCOMPARE(scale.division, 508);
    QCOMPARE(scale.vernier, 457);
    QCOMPARE(scale.zero, 1000 + 1440 + 200);
    // The tolerance is relative, so for the rows expecting 0 only an exact 0 passes.
    QVERIFY(qFuzzyCompare(scale.Reading(scale.zero + x), reading));
}

void tst_LiveInstruments::caliperSliderStops()
{
    SimDoc d;
    auto caliper = placed<CDrawDynamic_Calipers>(d, 12000, 3000);
    // m_ptPoints are offsets from the top left corner, m_ptWorkPoints are page coordinates. A new
    // slider rests against the jaw, at half the height.
    QCOMPARE(caliper->m_ptPoints[4], QPoint(1440, 1500));
    const DXCaliperScale scale(caliper->m_ptWorkPoints[0].x(), caliper->m_ptWorkPoints[2].x());
    // Dragged left past the 0 it stops at the fixed jaw, reading 0.
    drag(*caliper, 4, -5000, 0);
    QCOMPARE(caliper->m_ptWorkPoints[4].x(), scale.leftStop);
    QCOMPARE(caliper->m_dValue, 0.0);
    QCOMPARE(caliper->m_bMayMoveLeft, quint8(0));
    // Another pull against the stop must not let the slider creep further left.
    drag(*caliper, 4, -10, 0);
    QCOMPARE(caliper->m_ptWorkPoints[4].x(), scale.leftStop);
    // Onto main line 2 with the vernier's 0.
    drag(*caliper, 4, scale.zero + 2 * scale.division - scale.leftStop, 40);
    const QPoint origin = caliper->GetRect().topLeft();
    QCOMPARE(caliper->m_ptWorkPoints[4], QPoint(scale.zero + 2 * scale.division, origin.y() + 1500));
    QCOMPARE(caliper->m_dValue, 2.0);
    // Right, it stops where its vernier reaches the scale's end.
    drag(*caliper, 4, 100000, 0);
    QCOMPARE(caliper->m_ptWorkPoints[4].x(), scale.zero + 11 * scale.division);
    QCOMPARE(caliper->m_bMayMoveRight, quint8(0));
    QCOMPARE(caliper->m_dValue, 11.0);
    // Resized, the slider keeps to the middle of the right edge.
    drag(*caliper, 2, 0, 1000);
    QCOMPARE(caliper->m_ptWorkPoints[4].y(), (caliper->m_ptWorkPoints[1].y() + caliper->m_ptWorkPoints[2].y()) / 2);
}

void tst_LiveInstruments::caliperTypedReading_data()
{
    QTest::addColumn<double>("typed");
    QTest::addColumn<double>("reading");
    QTest::newRow("0") << 0.0 << 0.0;
    QTest::newRow("2.5") << 2.5 << 2.5;
    QTest::newRow("7.3") << 7.3 << 7.3;
    QTest::newRow("10.9") << 10.9 << 10.9;
    QTest::newRow("past the stop") << 15.0 << 11.0;
    QTest::newRow("negative") << -2.0 << 0.0;
    QTest::newRow("nan") << qQNaN() << 0.0;
}

void tst_LiveInstruments::caliperTypedReading()
{
    QFETCH(double, typed);
    QFETCH(double, reading);
    SimDoc d;
    // Typed readings are tried upright and turned, since the slider has to be placed along the
    // turned scale too.
    for (int turn : {0, 3000}) {
        auto caliper = placed<CDrawDynamic_Calipers>(d, 12000, 3000);
        caliper->SetRotateAngle(quint16(turn));
        caliper->SetReading(typed);
        // Adding 1 to both sides keeps the relative comparison usable for readings at or near 0.
        QVERIFY(qFuzzyCompare(1 + caliper->m_dValue, 1 + reading));
        // The slider stands where the reading rule gives it back.
        QPoint centre;
        // GetRotateInfo fills in the centre and returns the angle. The work points are stored
        // turned, so they are turned back by -angle before ComputeValue measures them along the
        // scale.
        const double angle = caliper->GetRotateInfo(centre);
        QPoint p[5];
        for (int i = 0; i < 5; ++i)
            p[i] = RotatePoint(caliper->m_ptWorkPoints[i], centre, -angle);
        QVERIFY2(qFuzzyCompare(1 + caliper->ComputeValue(p), 1 + reading),
                 qPrintable(QStringLiteral("turned %1: %2").arg(turn).arg(caliper->ComputeValue(p))));
        // The stored offset must follow the slider in the turned state as well, or the next
        // InitPt1 would put it elsewhere.
        QCOMPARE(caliper->m_ptPoints[4], caliper->m_ptWorkPoints[4] - caliper->GetRect().topLeft());
    }
}

void tst_LiveInstruments::springBalance()
{
    SimDoc d;
    auto balance = placed<CDrawDynamic_SpringBalance>(d, 1500, 9000);
    QCOMPARE(balance->m_ptPoints[4], QPoint(750, 9000));
    QCOMPARE(balance->GetReading(), 0.0);
    // Typed 2.5: the hook 0.16 x 2.5 x H x 2/3 below the body.
    balance->SetReading(2.5);
    const QPoint o = balance->GetRect().topLeft();
    // 0.16 * 2.5 = 0.4 of 6000, two thirds of the height, gives 2400.
    QCOMPARE(balance->m_ptWorkPoints[4], o + QPoint(750, 9000 + 2400));
    // Pulled by hand, down to the scale's end and up to the body.
    drag(*balance, 4, 30, 600);
    QCOMPARE(balance->m_ptWorkPoints[4], o + QPoint(750, 9000 + 3000));
    QVERIFY(qFuzzyCompare(balance->GetReading(), 3.125));
    drag(*balance, 4, 0, 100000);
    // The full reading of 5 lies 0.16 * 5 * 6000 = 4800 below the body, and the hook stops there.
    QCOMPARE(balance->m_ptWorkPoints[4].y(), o.y() + 9000 + 4800);
    QVERIFY(qFuzzyCompare(balance->GetReading(), 5.0));
    QCOMPARE(balance->m_bMayMoveDown, quint8(0));
    drag(*balance, 4, 0, 100);
    QCOMPARE(balance->m_ptWorkPoints[4].y(), o.y() + 9000 + 4800);
    drag(*balance, 4, 0, -100000);
    QCOMPARE(balance->GetReading(), 0.0);
    QCOMPARE(balance->m_ptWorkPoints[4].y(), balance->m_ptWorkPoints[2].y());
    QCOMPARE(balance->m_bMayMoveUp, quint8(0));
}

void tst_LiveInstruments::readingPages()
{
    SimDoc d;
    auto caliper = placed<CDrawDynamic_Calipers>(d, 12000, 3000);
    auto balance = placed<CDrawDynamic_SpringBalance>(d, 1500, 9000);
    struct Case
    {
        // The spring balance's pointer fits here too because its class derives from the caliper's,
        // so both go through the same page code.
        CDrawDynamic_Calipers *object;
        const char *title;
        double typed;
    } cases[] = {{caliper.get(), "IDS_PROPERTY_CALIPERS", 4.7}, {balance.get(), "IDS_PROPERTY_SPRINGBALANCE", 1.5}};
    for (const Case &c : cases) {
        // The pages created here belong to the caller, which deletes them at the end of each
        // round.
        QVector<CObjectPropertySheet *> pages;
        QStringList titles;
        c.object->CreatePropertyChildDialog(pages, titles);
        QCOMPARE(titles, (QStringList{"IDS_PROPERTY_TITLE_LINE", "IDS_PROPERTY_TITLE_ROTATE", c.title}));
        auto *reading = qobject_cast<CPropertyActiveCalipers *>(pages.last());
        QVERIFY(reading);
        // The order matters: the object hands its reading to the page, OnInitDialog shows it in
        // the edit, and after typing DoDataExchange takes the text back into the page before the
        // object saves it. Index 2 is the reading page, after line and rotation.
        c.object->OnInitPropertyDialogData(2, reading);
        reading->OnInitDialog();
        QCOMPARE(reading->edit()->text(), QStringLiteral("0"));
        reading->edit()->setText(QString::number(c.typed));
        QVERIFY(reading->inputValidation());
        reading->DoDataExchange();
        c.object->OnSavePropertyDialogData(2, reading);
        QVERIFY(qFuzzyCompare(c.object->GetReading(), c.typed));
        qDeleteAll(pages);
    }
}

void tst_LiveInstruments::storedAsTheStaticInstruments()
{
    SimDoc d;
    auto caliper = placed<CDrawDynamic_Calipers>(d, 12000, 3000);
    auto balance = placed<CDrawDynamic_SpringBalance>(d, 1500, 9000);
    QCOMPARE(caliper->GetClass(), 3112);
    QCOMPARE(balance->GetClass(), 3131);
    // The live objects report the static instruments' class numbers, so the factory, given such a
    // number, builds the static class.
    std::unique_ptr<CDrawObject> a(DXCreateDrawObject(3112)), b(DXCreateDrawObject(3131));
    QVERIFY(dynamic_cast<CDrawObject_Physics_Mechanics_Caliper *>(a.get()));
    QVERIFY(dynamic_cast<CDrawObject_Physics_Mechanics_SpringBalance *>(b.get()));
}

void tst_LiveInstruments::instrumentsReference_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("100") << 1.0;
    QTest::newRow("200") << 2.0;
}

// The caliper reading 3.4 and the spring balance 2.5, the vernier's 4th
// line meeting a main line.
void tst_LiveInstruments::instrumentsReference()
{
    QFETCH(double, zoom);
    // Both names are mapped to the test font so that the picture does not depend on the fonts
    // installed.
    for (const char *family : {"Times", "Times New Roman"})
        QFont::insertSubstitutions(QString::fromLatin1(family), {TestFonts::serif()});
    SimDoc d;
    d.root.m_dZoom = zoom;
    auto caliper = placed<CDrawDynamic_Calipers>(d, 12000, 3000);
    caliper->SetReading(3.4);
    auto balance = placed<CDrawDynamic_SpringBalance>(d, 1500, 6000);
    // The caliper ends at 13000, so the balance starts 1000 to its right. InitPt1 carries the new
    // position into the work points before the reading places the hook.
    balance->m_nX = 14000;
    balance->InitPt1();
    balance->SetReading(2.5);
    const QPoint topLeft = d.root.LogicCoordToDeviceCoord(caliper->GetRect().topLeft()) - QPoint(20, 40);
    // The hook hangs 0.4 * 4000 = 1600 below the body, outside GetRect, so the picture is extended
    // by 3000.
    const QPoint bottomRight = d.root.LogicCoordToDeviceCoord(balance->GetRect().bottomRight() + QPoint(0, 3000)) + QPoint(20, 20);
    QImage shot(QRect(topLeft, bottomRight).size(), QImage::Format_RGB32);
    shot.fill(Qt::white);
    {
        // The block ends the painter before the image is compared.
        QPainter painter(&shot);
        painter.translate(-topLeft);
        caliper->Draw(painter);
        balance->Draw(painter);
    }
    const QString name = QStringLiteral("instruments-%1.png").arg(int(zoom * 100));
    const QString mismatch = ReferenceImage::Mismatch(shot, QFINDTESTDATA("data/" + name), name);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// Both instruments 700 x 233 pixels: the caliper's numbers fit their boxes
// a third of a jaw wide, the spring balance's theirs an eighth of the body
// high (both were cut off).
void tst_LiveInstruments::numbersFitShortWideInstruments()
{
    for (const char *family : {"Times", "Times New Roman"})
        QFont::insertSubstitutions(QString::fromLatin1(family), {TestFonts::serif()});
    SimDoc d;
    // 700 x 233 pixels at 72 dpi.
    const long w = 700 * 2540 / 72, h = 233 * 2540 / 72;
    auto caliper = placed<CDrawDynamic_Calipers>(d, w, h);
    caliper->SetReading(12.3);
    auto balance = placed<CDrawDynamic_SpringBalance>(d, w, h);
    balance->m_nY = 2000 + h + 7000;
    balance->InitPt1();
    balance->SetReading(1.5);

    RecordingDevice device;
    {
        QPainter painter(&device);
        caliper->Draw(painter);
    }
    // Integer division gives 70 and then 23, slightly stricter than the exact third.
    const double box = 700 / 10 / 3;
    int numbers = 0;
    for (const RecordedText &t : device.engine().texts) {
        const double across = QFontMetricsF(t.font).horizontalAdvance(t.text);
        QVERIFY2(across <= box, qPrintable(QStringLiteral("%1 is %2 wide in a box of %3").arg(t.text).arg(across).arg(box)));
        ++numbers;
    }
    // Without the count, a caliper that drew no numbers would pass the loop unnoticed.
    QCOMPARE(numbers, 6);

    const QPoint topLeft = d.root.LogicCoordToDeviceCoord(caliper->GetRect().topLeft()) - QPoint(20, 40);
    // The extra 120 pixels below make room for the hook, which hangs under the body's rectangle.
    const QPoint bottomRight = d.root.LogicCoordToDeviceCoord(balance->GetRect().bottomRight()) + QPoint(20, 120);
    QImage shot(QRect(topLeft, bottomRight).size(), QImage::Format_RGB32);
    shot.fill(Qt::white);
    {
        QPainter painter(&shot);
        painter.translate(-topLeft);
        caliper->Draw(painter);
        balance->Draw(painter);
    }
    const QString name = QStringLiteral("instruments-700x233.png");
    const QString mismatch = ReferenceImage::Mismatch(shot, QFINDTESTDATA("data/" + name), name);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// The reading pages hold a QLineEdit, so the tests need the application object this macro creates.
QTEST_MAIN(tst_LiveInstruments)
#include "tst_liveinstruments.moc"
