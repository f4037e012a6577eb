// The property pages of the physics objects: each class's tabs in order,
// and what OK on a page of its own does to the object.
#include "../shapes/shapefixture.h"

#include "foundation/drawobjectfactory.h"
#include "physics/physicsobjects.h"
#include "properties/propertyline.h"
#include "properties/propertyuserdefine.h"
#include "subjectpages/electricspages.h"
#include "subjectpages/liquidtubepages.h"
#include "subjectpages/magneticfieldpages.h"
#include "subjectpages/physicsvaluepages.h"
#include "subjectpages/propertymeterarc.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// One exchange: page index of the class, the values put on the page before
// OK, and what the object must then hold.
struct Exchange
{
    // Becomes the row tag of both data-driven tests, so a failure report shows this text.
    const char* name;
    int id;
    // Zero-based position in the list that CreatePropertyChildDialog fills, and also the page
    // number handed to the object on load and save. It follows the tab order expected in
    // titles_data: page 3 of the block 3105 is TITLE_USERDEFINE there, so a reordered tab means
    // changing both places.
    int page;
    // Runs after the object has loaded the page and before it saves it, so it sets just the fields
    // the row is about.
    std::function<void(CObjectPropertySheet*)> edit;
    std::function<bool(CGeometryObject*)> check;
};

// Turns an edit of a concrete page into one that takes the base sheet, so rows for different pages
// share one table. Page has to be spelled out at the call, since it can't be deduced from a
// lambda. A sheet of another class is left unedited without an error; the row then fails only
// through its check, so the edited values should differ from those of a freshly placed object.
template <typename Page>
std::function<void(CObjectPropertySheet*)> on(std::function<void(Page&)> edit)
{
    // Captured by value, because the returned function outlives the parameter.
    return [edit](CObjectPropertySheet* sheet) {
        if (auto* page = qobject_cast<Page*>(sheet))
            edit(*page);
    };
}

// The counterpart of on() for the object after OK. Here a wrong class is not skipped: the cast
// gives null and the check returns false, which fails the row.
template <typename Object>
std::function<bool(CGeometryObject*)> holds(std::function<bool(Object&)> check)
{
    return [check](CGeometryObject* object) {
        auto* o = dynamic_cast<Object*>(object);
        return o && check(*o);
    };
}

// The one table behind exchange and unchangedPagesKeepTheRecord. It is built on the first call and
// lives until the program ends, so the references and name pointers taken from it stay valid.
const QVector<Exchange>& exchanges()
{
    using Source = CDrawObject_Physics_Electrics_Source;
    using Meter = CDrawObject_Physics_Electrics_Meter_Ampere;
    static const QVector<Exchange> list = {
        {"battery of four cells", 3503, 0,
         on<CPropertyElectricsSource>([](CPropertyElectricsSource& p) {
             // The page and the object number the types differently: choice 11 with 4 cells is
             // stored as the negated cell count, -4, and choice 6 in the next row is stored as 7.
             p.m_nElementType = 11;
             p.m_nBatteryCells = 4;
         }),
         holds<Source>([](Source& o) { return o.m_chSourceType == -4; })},
        {"resistor to diode", 3503, 0,
         on<CPropertyElectricsSource>([](CPropertyElectricsSource& p) { p.m_nElementType = 6; }),
         holds<Source>([](Source& o) { return o.m_chSourceType == 7; })},
        {"meter of two Chinese letters keeps the first", 3591, 0,
         on<CPropertyElectricsMeter>([](CPropertyElectricsMeter& p) {
             p.m_nMeterType = 5;
             // Six UTF-8 bytes make two characters of three bytes each; the check expects the
             // character of the first three bytes alone.
             p.m_strMeterSymbol = QString::fromUtf8("\xe7\x94\xb5\xe6\xb5\x81");
         }),
         holds<Meter>([](Meter& o) { return o.GetLetters() == QString::fromUtf8("\xe7\x94\xb5"); })},
        {"voltmeter", 3591, 0, on<CPropertyElectricsMeter>([](CPropertyElectricsMeter& p) { p.m_nMeterType = 3; }),
         holds<Meter>([](Meter& o) { return o.GetLetters() == QStringLiteral("V"); })},
        {"dial of 5 degrees without numbers", 3596, 3,
         on<CPropertyMeterDial>([](CPropertyMeterDial& p) {
             p.m_dUnitAngle = 5;
             p.m_bDigitMarks = false;
         }),
         holds<CDrawObject_Physics_Electrics_Meter_Dial>([](CDrawObject_Physics_Electrics_Meter_Dial& o) {
             // The angle is stored in hundredths of a degree, 5 becoming 500. The frame line is
             // not edited, so its 1 shows that switching off the numbers leaves it alone.
             return o.m_wUnitAngle == 500 && o.m_bNumberMark == 0 && o.m_bFrameLine == 1;
         })},
        {"dial from 30 degrees", 3596, 3, on<CPropertyMeterDial>([](CPropertyMeterDial& p) { p.m_dStartAngle = 30; }),
         holds<CDrawObject_Physics_Electrics_Meter_Dial>([](CDrawObject_Physics_Electrics_Meter_Dial& o) {
             // GetDialPage fills all five values at once; only the start angle matters to this
             // row.
             bool frame = false, numbers = false;
             double unit = 0, start = 0, end = 0;
             o.GetDialPage(frame, numbers, unit, start, end);
             return std::abs(start - 30) < 0.05; // the end is a whole point on the circle
         })},
        {"field out of the page, 2 mm apart", 3601, 0,
         on<CPropertyMegneticField>([](CPropertyMegneticField& p) {
             p.m_nFieldType = 1;
             p.m_dFieldSpacing = 2;
         }),
         holds<CDrawObject_Physics_MagneticField_In>([](CDrawObject_Physics_MagneticField_In& o) {
             // Lengths are stored in hundredths of a millimetre: 2 mm becomes 200, as 3 mm becomes
             // 300 and 2.5 mm becomes 250 in the rows below.
             return o.m_byFieldType == 1 && o.m_wFieldSpacing == 200;
         })},
        {"circular field of 3 mm symbols", 3631, 0,
         on<CPropertyMegneticCircleField>([](CPropertyMegneticCircleField& p) { p.m_dFieldSize = 3; }),
         holds<CDrawObject_Physics_MagneticCircleField_In>(
             [](CDrawObject_Physics_MagneticCircleField_In& o) { return o.m_wSymbolSize == 300; })},
        {"coil of 100 turns", 3620, 0,
         on<CPropertyElectricsCoil>([](CPropertyElectricsCoil& p) {
             p.m_nCoilType = 4;
             p.m_nCoilTurns = 100;
         }),
         holds<CDrawObject_Physics_Coil_Base>([](CDrawObject_Physics_Coil_Base& o) {
             // Both start at 0, so a getter that left them untouched would fail the comparison
             // with 4 and 100.
             int type = 0, turns = 0;
             o.GetCoilPage(type, turns);
             return type == 4 && turns == 100;
         })},
        {"charge to current into the page", 3611, 0,
         on<CPropertyElectricsElectron>([](CPropertyElectricsElectron& p) { p.m_nElectronType = 2; }),
         holds<CDrawObject_Physics_Electron_Positive>(
             [](CDrawObject_Physics_Electron_Positive& o) { return o.GetChargeType() == 2; })},
        {"arc ground's band turned over, 2.5 mm", 3113, 2,
         on<CPropertyShadowline>([](CPropertyShadowline& p) {
             p.m_dHatchLength = 2.5;
             p.m_bFlipSide = true;
         }),
         holds<CDrawObject_Physics_Mechanics_Floor_Arc>([](CDrawObject_Physics_Mechanics_Floor_Arc& o) {
             return o.m_wShadowLength == 250 && o.m_bShadowReverse == 1;
         })},
        {"sound wave gap 2.5 mm", 3401, 1, on<CPropertyWaveGap>([](CPropertyWaveGap& p) { p.m_dWaveGap = 2.5; }),
         holds<CDrawObject_Physics_Acoustics_Sound_Wave>(
             [](CDrawObject_Physics_Acoustics_Sound_Wave& o) { return o.m_nWaveGap == 250; })},
        {"dolly's wheel line dashed", 3107, 1,
         on<CPropertyLine>([](CPropertyLine& p) { p.m_propertyLine.m_nStyle = 2; }),
         holds<CDrawObject_Physics_Mechanics_Dolly>(
             [](CDrawObject_Physics_Mechanics_Dolly& o) { return o.m_lineWheel.m_nStyle == 2; })},
        {"U-tube of three columns with round ends", 3204, 0,
         on<CPropertyCalorificsUTube>([](CPropertyCalorificsUTube& p) {
             p.m_nLiquidSegment = 2;
             p.m_nLeftEndType = 1;
             p.m_nRightEndType = 1;
         }),
         holds<CDXLiquidTube>([](CDXLiquidTube& o) {
             // The number of columns is checked through the point count, which has to be 11 once
             // the tube has been rebuilt for three columns.
             return o.GetPointCount() == 11 && o.m_byLeftEnd == 1 && o.m_byRightEnd == 1;
         })},
        {"block of 20 x 15 mm", 3105, 3,
         on<CPropertyUserDefineRectangle>([](CPropertyUserDefineRectangle& p) {
             p.m_dLength = 20;
             p.m_dHeight = 15;
         }),
         holds<CDrawObject_Physics_Mechanics_Block>([](CDrawObject_Physics_Mechanics_Block& o) {
             double w = 0, h = 0;
             o.GetUserDefineSize(w, h);
             // Compared exactly, so the size must come back from the object as the same 20 and 15,
             // without the tolerance the dial's start angle gets.
             return w == 20 && h == 15;
         })},
        {"ball of radius 8 mm", 3106, 3,
         on<CPropertyUserDefineCircle>([](CPropertyUserDefineCircle& p) { p.m_dRadius = 8; }),
         holds<CDrawObject_Physics_Mechanics_Globule>(
             [](CDrawObject_Physics_Mechanics_Globule& o) { return o.GetUserDefineRadius() == 8; })},
    };
    return list;
}

} // namespace

class tst_PhysicsObjectPages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row, so a change made by one row can't reach the next.
    void init() { m_f.reset(new ShapeFixture); }
    void cleanup() { m_f.reset(); }
    void titles_data();
    void titles();
    void exchange_data();
    void exchange();
    // The same rows serve here, but only the id of each is used; edit and check are not called.
    void unchangedPagesKeepTheRecord_data() { exchange_data(); }
    void unchangedPagesKeepTheRecord();

private:
    std::unique_ptr<ShapeFixture> m_f;
};

void tst_PhysicsObjectPages::titles_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("titles");
    const QString p = QStringLiteral("IDS_PROPERTY_");
    // Puts the common prefix before each name: "TYPE" becomes "IDS_PROPERTY_TYPE". The expected
    // titles are therefore resource keys, not translated text.
    auto keys = [&](std::initializer_list<const char*> names) {
        QStringList l;
        for (const char* n : names)
            l << p + QLatin1String(n);
        return l;
    };
    QTest::newRow("line symbol") << 3501 << keys({"TYPE", "TITLE_LINE"});
    QTest::newRow("meter") << 3594 << keys({"TYPE", "TITLE_LINE"});
    QTest::newRow("dial") << 3596 << keys({"LINEATION", "SCALE", "TITLE_FILL", "USER_DEFINE"});
    QTest::newRow("arc scale") << 3597 << keys({"SCALE", "TITLE_LINE", "METERARC_ARROWLINE", "METERARC_ARROWHEAD"});
    QTest::newRow("field") << 3601 << keys({"TYPE", "TITLE_LINE", "TITLE_ARROW", "TITLE_ROTATE"});
    QTest::newRow("circular field") << 3631 << keys({"TYPE", "MAGNETICFIELD_LINE", "CIRCLE_LINE", "TITLE_FILL"});
    QTest::newRow("drawn coil") << 3622 << keys({"TYPE", "FRONTLINE", "BACKLINE"});
    QTest::newRow("charge") << 3612 << keys({"TYPE", "CIRCLELINE", "INNERLINE", "TITLE_FILL"});
    QTest::newRow("ground") << 3104 << keys({"FLOOR", "SHADOW"});
    QTest::newRow("arc ground") << 3113 << keys({"FLOOR", "SHADOW", "TITLE_USERDEFINE"});
    QTest::newRow("sound wave") << 3401 << keys({"TITLE_LINE", "USER_DEFINE"});
    QTest::newRow("block") << 3105 << keys({"CONTOUR_LINE", "EFFECT_LINE", "BACKGROUND", "TITLE_USERDEFINE", "TITLE_ROTATE"});
    QTest::newRow("ball") << 3106 << keys({"CONTOUR_LINE", "EFFECT_LINE", "BACKGROUND", "TITLE_USERDEFINE"});
    QTest::newRow("cart without a body")
        << 3107 << keys({"COACH_LINE", "WHEEL_LINE", "COACH_FILL", "WHEEL_FILL", "TITLE_ROTATE"});
    QTest::newRow("U-tube") << 3203
                            << keys({"TYPE", "TITLE_LINE", "TITLE_FILL", "LIQUID_LINE", "LIQUID_FILL1", "LIQUID_FILL2",
                                     "LIQUID_FILL3", "TITLE_ROTATE"});
    QTest::newRow("loads") << 3108 << keys({"CONTOUR_LINE", "EFFECT_LINE", "BACKGROUND", "TITLE_ROTATE"});
}

void tst_PhysicsObjectPages::titles()
{
    QFETCH(int, id);
    QFETCH(QStringList, titles);
    CGeometryObject* object = m_f->place(id);
    QVERIFY(object);
    QVector<CObjectPropertySheet*> pages;
    QStringList got;
    object->CreatePropertyChildDialog(pages, got);
    // Compares the whole list, so an extra, missing or swapped tab fails. The page count is
    // compared separately, because pages and titles are filled as two parallel lists.
    QCOMPARE(got, titles);
    QCOMPARE(pages.size(), titles.size());
    // The caller owns the pages that CreatePropertyChildDialog makes.
    qDeleteAll(pages);
}

void tst_PhysicsObjectPages::exchange_data()
{
    // The column holds an index, because an Exchange would first have to be declared as a Qt
    // metatype.
    QTest::addColumn<int>("index");
    for (int i = 0; i < exchanges().size(); ++i)
        QTest::newRow(exchanges()[i].name) << i;
}

void tst_PhysicsObjectPages::exchange()
{
    QFETCH(int, index);
    const Exchange& e = exchanges()[index];
    CGeometryObject* object = m_f->place(e.id);
    QVERIFY(object);
    // The undo step keeps a copy of the object as it was.
    const QByteArray before = writeObject(object);
    // Has to be taken before the page is saved, while the object still matches the bytes in
    // before.
    std::unique_ptr<CDrawObject> copy(DXCloneDrawObject(object));
    QVERIFY(copy);
    QVector<CObjectPropertySheet*> pages;
    QStringList titles;
    object->CreatePropertyChildDialog(pages, titles);
    QVERIFY(e.page < pages.size());
    CObjectPropertySheet* page = pages[e.page];
    // Fills the page from the object first. A row such as the diode one sets a single field, and
    // the save then writes the others back with the values loaded here.
    object->OnInitPropertyDialogData(e.page, page);
    e.edit(page);
    QVERIFY(object->OnSavePropertyDialogData(e.page, page));
    QVERIFY(e.check(object));
    qDeleteAll(pages);
    // Undo assigns the copy back: the record of before, also where the
    // change left the defaults that the record leaves out.
    object->Assign(copy.get());
    // Hex text keeps the binary records readable when the comparison fails.
    QCOMPARE(writeObject(object).toHex(), before.toHex());
}

void tst_PhysicsObjectPages::unchangedPagesKeepTheRecord()
{
    QFETCH(int, index);
    const Exchange& e = exchanges()[index];
    CGeometryObject* object = m_f->place(e.id);
    QVERIFY(object);
    const QByteArray before = writeObject(object);
    QVector<CObjectPropertySheet*> pages;
    QStringList titles;
    object->CreatePropertyChildDialog(pages, titles);
    // Loads and saves every page in turn on the same object with nothing edited. The record is
    // compared once after the last page, so a value that any page rounds, or a default it writes
    // out, shows up as a difference.
    for (int i = 0; i < pages.size(); ++i) {
        object->OnInitPropertyDialogData(i, pages[i]);
        QVERIFY(object->OnSavePropertyDialogData(i, pages[i]));
    }
    QCOMPARE(writeObject(object).toHex(), before.toHex());
    qDeleteAll(pages);
}

// Supplies main(). The moc output is included below it because the Q_OBJECT class is defined in
// this source file, not in a header.
QTEST_MAIN(tst_PhysicsObjectPages)
#include "tst_physicsobjectpages.moc"
