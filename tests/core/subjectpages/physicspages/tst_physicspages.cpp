// The physics pages: the physics-world body page (also in a bound figure's
// default set), the arc meter's scale page, the kind pages of circuit and
// field symbols with the symbols' encodings, the magnetic-field, liquid-tube,
// dial, hatch, wave-gap and refraction pages. Members go in, one control is
// changed as a user would, and the members come out; what the user left goes
// back exactly; what the objects cannot hold or draw is refused.
#include "foundation/drawobjectfactory.h"
#include "foundation/geometryobject.h"
#include "foundation/physicsbody.h"
#include "properties/dlgproperty.h"
#include "properties/pagechecks.h"
#include "subjectpages/dxphicsobjectporpertydlg.h"
#include "subjectpages/electricspages.h"
#include "subjectpages/liquidtubepages.h"
#include "subjectpages/magneticfieldpages.h"
#include "subjectpages/physicsvaluepages.h"
#include "subjectpages/propertymeterarc.h"
#include "windows/dxconfig.h"

#include "messagecatcher.h"
#include "pyoracle.h"
#include "../../simulation/simtestutil.h"

#include <QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>

#include <memory>

namespace {

// A bare figure that is not placed in a physics frame. It gives the number of tabs the property
// dialog has without the physics page.
class BoundFigure : public CGeometryObject
{
public:
    BoundFigure() : CGeometryObject(4, 1000, 1000) {}
    int GetClass() override { return 9997; }
};

// Fills the struct in a single expression for table rows and comparisons. The first four arguments
// are all doubles, in the order density, restitution, friction, mass, so a swapped pair would
// compile without a warning.
PhicsObjectPorpertyStuct body(double density, double restitution, double friction, double mass, bool movable,
                              bool useDensity)
{
    PhicsObjectPorpertyStuct b;
    b.dDensity = density;
    b.dRestitution = restitution;
    b.dFriction = friction;
    b.dMass = mass;
    b.bMovable = movable;
    b.bUseDensity = useDensity;
    return b;
}

// Turns pairs of hexadecimal digits into raw bytes: "4100" becomes 0x41 followed by 0x00.
QByteArray fromHex(const QString& hex) { return QByteArray::fromHex(hex.toLatin1()); }

} // namespace

// Lets addColumn and QFETCH carry the struct as a column type. It has to stand outside any
// namespace and before the first use as a column.
Q_DECLARE_METATYPE(PhicsObjectPorpertyStuct)

class tst_PhysicsPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void physicsChecks_data();
    void physicsChecks();
    void physicsControls();
    void physicsInTheDefaultSet();
    void meterArc();
    void meterArcFontSize_data();
    void meterArcFontSize();
    void sourceKinds_data();
    void sourceKinds();
    void meterSymbol_data();
    void meterSymbol();
    void coilAndCharge();
    void magneticField_data();
    void magneticField();
    void magneticRefusals_data();
    void magneticRefusals();
    void liquidTubes();
    void valuePages_data();
    void valuePages();
    void refraction();
};

// The loaded text table is a precondition for the rest: labels and messages are compared with the
// Chinese texts, and a failure here makes Qt Test skip the other tests.
void tst_PhysicsPages::initTestCase()
{
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    QVERIFY(CDXConfig::initConfig());
}

void tst_PhysicsPages::physicsChecks_data()
{
    QTest::addColumn<PhicsObjectPorpertyStuct>("values");
    QTest::addColumn<int>("message"); // 0 none, 1 to 4 messages One to Four
    // A body that cannot move passes with values that are refused elsewhere in this table, so the
    // limits apply to movable bodies.
    QTest::newRow("fixed, anything") << body(50, 50, 50, 1000, false, false) << 0;
    // The limit itself is allowed: 10 passes and 10.01 in the next row does not.
    QTest::newRow("restitution 10") << body(1, 10, 1, 1, true, false) << 0;
    QTest::newRow("restitution 10.01") << body(1, 10.01, 1, 1, true, false) << 1;
    QTest::newRow("friction 99.99") << body(1, 1, 99.99, 1, true, false) << 2;
    // Both values are too large, but a single message is expected, so checking stops at the first
    // failure and restitution comes before friction.
    QTest::newRow("restitution before friction") << body(1, 11, 11, 1, true, false) << 1;
    // With the density flag off, the mass is what counts and a density of 50 is ignored.
    QTest::newRow("mass 1000, density unchecked") << body(50, 1, 1, 1000, true, false) << 0;
    // With the density flag on, the message is the one for density, although the mass of 5000 is
    // beyond its spin box as well.
    QTest::newRow("density 10.5") << body(10.5, 1, 1, 5000, true, true) << 4;
    QTest::newRow("density 50, mass 1000 unchecked") << body(9, 1, 1, 1000, true, true) << 0;
}

void tst_PhysicsPages::physicsChecks()
{
    QFETCH(PhicsObjectPorpertyStuct, values);
    QFETCH(int, message);
    dxphicsobjectporpertydlg page(values, nullptr);
    page.OnInitDialog();
    MessageCatcher messages;
    QCOMPARE(page.inputValidation(), message == 0);
    // Indexed by the row's message number. Entry 0 just fills the place of "no message" and is not
    // looked up.
    const char* const keys[] = {"", "PropertyPhicsWarningMessageOne", "PropertyPhicsWarningMessageTwo",
                                "PropertyPhicsWarningMessageThree", "PropertyPhicsWarningMessageFour"};
    QCOMPARE(messages.texts, message ? QStringList{CDXConfig::getTextResource(QLatin1String(keys[message]))}
                                     : QStringList());
    if (message) {
        QCOMPARE(messages.icons.value(0), QMessageBox::Warning);
        QCOMPARE(messages.titles.value(0), QString());
        QDoubleSpinBox* const focus[] = {nullptr, page.restitutionSpin(), page.frictionSpin(), page.massSpin(),
                                         page.densitySpin()};
        // The refusal has to put the focus on the offending box. focusWidget remembers the child
        // that last asked for the focus, so this works although the page is never shown or
        // activated.
        QCOMPARE(page.focusWidget(), focus[message]);
    }
}

void tst_PhysicsPages::physicsControls()
{
    // A stored mass beyond the spin box shows as its maximum and goes back
    // whole; a changed value is stored.
    dxphicsobjectporpertydlg page(body(0.5, 0.25, 0.75, 5000, true, false), nullptr);
    page.OnInitDialog();
    QVERIFY(page.movableButton()->isChecked() && page.fixedMassButton()->isChecked());
    // The box stops at 1000 while the member holds 5000. The comparison after the exchange proves
    // that the 5000 comes back and that friction alone has changed.
    QCOMPARE(page.massSpin()->value(), 1000.0);
    QVERIFY(page.massSpin()->isEnabled() && !page.densitySpin()->isEnabled());
    page.frictionSpin()->setValue(1.5);
    page.DoDataExchange();
    QCOMPARE(page.m_physicsProperty, body(0.5, 0.25, 1.5, 5000, true, false));

    // Fixed: the group and both value boxes go off at once.
    page.fixedButton()->click();
    // Checked right after the click with no exchange in between, so the controls must react to the
    // button itself.
    QVERIFY(!page.groupBox()->isEnabled());
    QVERIFY(!page.massSpin()->isEnabled() && !page.densitySpin()->isEnabled());
    page.movableButton()->click();
    page.densityButton()->click();
    // Just one of the two value boxes is enabled at a time: the density button swaps which one.
    QVERIFY(page.densitySpin()->isEnabled() && !page.massSpin()->isEnabled());
    page.DoDataExchange();
    QVERIFY(page.m_physicsProperty.bMovable && page.m_physicsProperty.bUseDensity);
}

void tst_PhysicsPages::physicsInTheDefaultSet()
{
    // Without a body in a physics frame the dialog shows its three standard tabs and no physics
    // page.
    BoundFigure free;
    CDlgProperty plain(&free, nullptr);
    QCOMPARE(plain.tabWidget()->count(), 3);

    // Figures bound to a rigid body in a physics frame take the page last;
    // OK stores the values in the body's item and makes the body anew.
    SimDoc d;
    auto* frame = placeFrame(d.root, new CDrawObject_Active_PhysicsBox, QPoint(2000, 3000));
    // Figure ids as the factory takes them. A plain loop is used, so the last check prints the id
    // to tell which figure failed.
    for (int id : {100, 108, 110, 121}) {
        auto* figure = dynamic_cast<CGeometryObject*>(DXCreateDrawObject(id));
        QVERIFY(figure);
        figure->Init(0);
        // Dropping the figure into the frame is what binds it to a body. itemOf then has to find
        // the body's item, which is checked before its material is set.
        drop(frame, figure, QPoint(500, 500));
        Engine_Physics_Item* item = itemOf(figure);
        QVERIFY(item);
        // Set before the dialog is built, because the page takes its values from the item at that
        // time.
        item->m_material = body(2, 0.5, 0.3, 12, true, true);
        {
            CDlgProperty dialog(figure, nullptr);
            QCOMPARE(dialog.tabWidget()->tabText(dialog.tabWidget()->count() - 1), QStringLiteral("物理世界"));
            // The dialog creates the page itself, so the test looks it up by its type.
            auto* page = dialog.findChild<dxphicsobjectporpertydlg*>();
            QVERIFY(page);
            QCOMPARE(page->m_physicsProperty, item->m_material);
            QCOMPARE(page->densitySpin()->value(), 2.0);
            page->frictionSpin()->setValue(0.75);
            // Called directly instead of running the dialog, so no event loop is needed. The
            // surrounding block destroys the dialog before the item is checked.
            dialog.okAction();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        // Friction is the one value that may differ. The other five must pass through the dialog
        // untouched.
        QCOMPARE(item->m_material, body(2, 0.5, 0.75, 12, true, true));
        // The body must exist after OK and must not be static, since the material says it can
        // move.
        QVERIFY2(item->m_pBody && !item->m_pBody->IsStatic(), qPrintable(QString::number(id)));
    }
}

// The members are loaded with values the controls cannot show exactly. After one control is
// changed, the rest must come back as they were set and not as they were displayed.
void tst_PhysicsPages::meterArc()
{
    CPropertyMeterArc page(nullptr);
    QCOMPARE(page.rulingCombo()->count(), 5);
    // Column 0 is the outer scale and column 1 the inner one, with the same set of controls.
    QCOMPARE(page.column(0).fontSize->count(), 16);
    page.m_bOuterScale = true;
    page.m_fOuterStart = 0.2f;
    page.m_nOuterMajorCount = 150; // beyond the spin box
    page.m_fOuterMajorHeight = 1.5f;
    page.m_fInnerIncrement = 0.125f; // finer than the box shows
    page.m_nOuterMediumCount = 2;
    page.m_nInnerDecimals = 1;
    page.m_strOuterFontSize = QStringLiteral("10.5");
    page.m_strInnerFontSize = QStringLiteral("0"); // no entry has it
    page.m_fScaleGap = 1.0f;
    page.m_nLinkLineType = 7;
    page.m_bHasPointer = true;
    page.OnInitDialog();
    QCOMPARE(page.column(0).start->text(), QStringLiteral("0.2"));
    // The box stops at 99 for the stored 150, which is expected back unchanged below.
    QCOMPARE(page.column(0).majorCount->value(), 99);
    QCOMPARE(page.column(0).fontSize->currentText(), QStringLiteral("五号"));
    // No entry stands for "0", so nothing is selected. The exchange must not read that as an empty
    // size.
    QCOMPARE(page.column(1).fontSize->currentIndex(), -1);
    // The box has two decimals and shows 0.125 as 0.13. Storing the displayed number would alter a
    // value nobody touched.
    QCOMPARE(page.column(1).increment->value(), 0.13);

    // The only control changed before the first exchange, from 2 to 4.
    page.column(0).mediumCount->setValue(4);
    page.DoDataExchange();
    QCOMPARE(page.m_nOuterMediumCount, 4);
    // Everything else exactly as it came.
    QVERIFY(page.m_bOuterScale && !page.m_bInnerScale && page.m_bHasPointer);
    QCOMPARE(page.m_fOuterStart, 0.2f);
    QCOMPARE(page.m_nOuterMajorCount, 150);
    QCOMPARE(page.m_fOuterMajorHeight, 1.5f);
    QCOMPARE(page.m_fInnerIncrement, 0.125f);
    QCOMPARE(page.m_nInnerDecimals, 1);
    QCOMPARE(page.m_strOuterFontSize, QStringLiteral("10.5"));
    QCOMPARE(page.m_strInnerFontSize, QStringLiteral("0"));
    QCOMPARE(page.m_fScaleGap, 1.0f);
    QCOMPARE(page.m_nLinkLineType, 7);

    // A start value emptied is 0; a size picked is its points.
    page.column(1).start->clear();
    page.column(1).fontSize->setCurrentIndex(9);
    page.DoDataExchange();
    QCOMPARE(page.m_fInnerStart, 0.0f);
    QCOMPARE(page.m_strInnerFontSize, QStringLiteral("12"));
}

// The byte is twice the size in points: 10.5 gives 21 and halves back to 10.5. An empty size
// becomes 0 and comes back as "0", so that one case does not return its own text.
void tst_PhysicsPages::meterArcFontSize_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("back");
    QTest::newRow("五号") << "10.5" << 21 << "10.5";
    QTest::newRow("小四") << "12" << 24 << "12";
    QTest::newRow("八号") << "5" << 10 << "5";
    QTest::newRow("七号") << "5.5" << 11 << "5.5";
    QTest::newRow("no size") << "" << 0 << "0";
}

void tst_PhysicsPages::meterArcFontSize()
{
    // The meter keeps twice the size; a half point is no longer lost.
    QFETCH(QString, size);
    QFETCH(int, byte);
    QFETCH(QString, back);
    QCOMPARE(int(CPropertyMeterArc::FontSizeToByte(size)), byte);
    QCOMPARE(CPropertyMeterArc::FontSizeFromByte(qint8(byte)), back);
}

// One signed byte holds both the kind and the number of cells. A negative byte is a battery with
// that many cells, so -2 means two, and 0 is a battery pack. A positive byte is another kind, one
// above its button: button 0 is stored as 1.
void tst_PhysicsPages::sourceKinds_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<int>("pick"); // kind picked, -1 none
    QTest::addColumn<int>("stored");
    QTest::newRow("battery of two") << -2 << "电池" << "2节" << -1 << -2;
    QTest::newRow("battery to resistor") << -2 << "电池" << "2节" << 0 << 1;
    QTest::newRow("battery pack") << 0 << "电池" << "电池组" << -1 << 0;
    QTest::newRow("fuse") << 11 << "保险丝" << "2节" << -1 << 11;
    // The cell list shows two cells even while a lamp is selected. Clicking the battery button
    // therefore stores -2 without a choice in the list.
    QTest::newRow("lamp to battery") << 10 << "电灯" << "2节" << 11 << -2;
    QTest::newRow("a later kind") << 40 << "" << "2节" << -1 << 40;
    // The button after the fuse's is the battery, which is stored as 0 or below. Byte 12 thus
    // belongs to no button and must come back as it was.
    QTest::newRow("the kind after the fuse") << 12 << "" << "2节" << -1 << 12;
    // The list has no entry for 20 cells and shows nothing, yet the battery button is checked and
    // the byte survives.
    QTest::newRow("more cells than listed") << -20 << "电池" << "" << -1 << -20;
}

void tst_PhysicsPages::sourceKinds()
{
    QFETCH(int, byte);
    QFETCH(QString, checked);
    QFETCH(QString, cells);
    QFETCH(int, pick);
    QFETCH(int, stored);
    CPropertyElectricsSource page(nullptr);
    page.FromElementByte(qint8(byte));
    page.OnInitDialog();
    // Joins the texts of the checked buttons. Two checked at once would give a longer string and
    // none an empty one, so one comparison covers both.
    QString shown;
    for (int k = 0; k < 12; ++k)
        if (page.button(k)->isChecked())
            shown += page.button(k)->text();
    QCOMPARE(shown, checked);
    QCOMPARE(page.cellsCombo()->currentText(), cells);
    // The list stays enabled for each kind in the table, not just for batteries.
    QVERIFY(page.cellsCombo()->isEnabled());
    if (pick >= 0)
        page.button(pick)->click();
    page.DoDataExchange();
    QCOMPARE(int(page.ToElementByte()), stored);
}

// The meter keeps its symbol in two bytes. One character is followed by a zero, and two characters
// or one GBK character fill both. Kind 5 is the free symbol; the other kinds listed leave the
// symbol text at "w".
void tst_PhysicsPages::meterSymbol_data()
{
    QTest::addColumn<QString>("bytes"); // hexadecimal, as the meter keeps them
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("symbol");
    QTest::newRow("A") << "4100" << 0 << "w";
    QTest::newRow("uA") << "7541" << 2 << "w";
    QTest::newRow("V") << "5600" << 3 << "w";
    // Both bytes are taken, so there is no ending zero and reading must stop after two bytes.
    QTest::newRow("kW, no zero after it") << "6b57" << 5 << "kW";
    QTest::newRow("ohm") << "a6b8" << 5 << "Ω";
    QTest::newRow("degree Celsius") << "a1e6" << 5 << "℃";
    // Two characters' worth of bytes is passed in, but the symbol is made from the first two bytes
    // alone.
    QTest::newRow("Ω then more bytes of the record") << "a6b8a1e6" << 5 << "Ω";
}

void tst_PhysicsPages::meterSymbol()
{
    QFETCH(QString, bytes);
    QFETCH(int, kind);
    QFETCH(QString, symbol);
    CPropertyElectricsMeter page(nullptr);
    page.FromSymbolBytes(fromHex(bytes));
    QCOMPARE(page.m_nMeterType, kind);
    QCOMPARE(page.m_strMeterSymbol, symbol);
    page.OnInitDialog();
    QCOMPARE(page.button(kind)->isChecked(), true);
    // The symbol list can be used for the free kind only; the other kinds bring their own symbol.
    QCOMPARE(page.symbolCombo()->isEnabled(), kind == 5);
    QCOMPARE(page.symbolCombo()->currentText(), symbol);
    page.DoDataExchange();
    // Written back as Python's GBK codec encodes the symbol.
    const QString expected = kind == 5 ? PyOracle(QStringLiteral("gbk"), {symbol}).value(0) : bytes.left(4);
    // Appending zeros and cutting to four digits pads a one-byte symbol to the two bytes stored:
    // "41" becomes "4100".
    QCOMPARE(QString::fromLatin1(page.ToSymbolBytes().toHex()), QString(expected + QStringLiteral("0000")).left(4));
}

void tst_PhysicsPages::coilAndCharge()
{
    // Turns beyond the spin box go back as they came; changed they are the
    // box's.
    CPropertyElectricsCoil coil(nullptr);
    coil.m_nCoilType = 2;
    coil.m_nCoilTurns = 150;
    coil.OnInitDialog();
    // The box stops at 100. Left alone it must not replace the stored 150, while the 60 set later
    // does.
    QCOMPARE(coil.turnsSpin()->value(), 100);
    QVERIFY(coil.button(2)->isChecked());
    coil.DoDataExchange();
    QCOMPARE(coil.m_nCoilTurns, 150);
    coil.turnsSpin()->setValue(60);
    coil.button(4)->click();
    coil.DoDataExchange();
    QCOMPARE(coil.m_nCoilTurns, 60);
    QCOMPARE(coil.m_nCoilType, 4);

    CPropertyElectricsElectron charge(nullptr);
    // The page has three buttons, 0 to 2, so 7 checks none of them. It is kept until a button is
    // clicked.
    charge.m_nElectronType = 7;
    charge.OnInitDialog();
    for (int k = 0; k < 3; ++k)
        QVERIFY(!charge.button(k)->isChecked());
    charge.DoDataExchange();
    QCOMPARE(charge.m_nElectronType, 7);
    charge.button(1)->click();
    charge.DoDataExchange();
    QCOMPARE(charge.m_nElectronType, 1);
}

// Directions 0 and 1 use a symbol with a size; picking one loads that direction's own default and
// enables the field. Directions 2 and 4 disable the field and leave its text. The default for 0
// reads "1.50" and the text set from the member "1.5", so a reset can be told from a field left
// alone.
void tst_PhysicsPages::magneticField_data()
{
    QTest::addColumn<bool>("circle");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("pick");
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("sizeEnabled");
    QTest::newRow("in to out") << false << 0 << 1 << "0.25" << true;
    QTest::newRow("out to in") << false << 1 << 0 << "1.50" << true;
    QTest::newRow("in to left") << false << 0 << 4 << "1.5" << false;
    QTest::newRow("up, left alone") << false << 2 << -1 << "1.5" << false;
    QTest::newRow("circle, out to in") << true << 1 << 0 << "1.50" << true;
}

void tst_PhysicsPages::magneticField()
{
    QFETCH(bool, circle);
    QFETCH(int, direction);
    QFETCH(int, pick);
    QFETCH(QString, size);
    QFETCH(bool, sizeEnabled);
    CPropertyMegneticField rect(nullptr);
    CPropertyMegneticCircleField round(nullptr);
    // The two pages are sibling classes, so one branch is cast to the shared base to give the
    // conditional expression a common type. The reference then leads to the real page, without a
    // copy.
    CPropertyMegneticFieldBase& page = circle ? static_cast<CPropertyMegneticFieldBase&>(round) : rect;
    page.m_nFieldType = direction;
    page.m_dFieldSize = 1.5;
    page.m_dFieldSpacing = 4;
    page.OnInitDialog();
    QCOMPARE(page.sizeEdit()->text(), QStringLiteral("1.5"));
    QCOMPARE(page.spacingEdit()->text(), QStringLiteral("4"));
    // Typed before the direction is clicked, to show that a new direction resets the size but not
    // the spacing.
    page.spacingEdit()->setText(QStringLiteral("3.5"));
    if (pick >= 0)
        page.button(pick)->click();
    QCOMPARE(page.sizeEdit()->text(), size);
    QCOMPARE(page.sizeEdit()->isEnabled(), sizeEnabled);
    QCOMPARE(page.spacingEdit()->text(), QStringLiteral("3.5"));
    page.DoDataExchange();
    QCOMPARE(page.m_nFieldType, pick >= 0 ? pick : direction);
    QCOMPARE(page.m_dFieldSize, size.toDouble());
    QCOMPARE(page.m_dFieldSpacing, 3.5);
}

void tst_PhysicsPages::magneticRefusals_data()
{
    QTest::addColumn<bool>("circle");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("spacing");
    QTest::addColumn<QString>("message");
    QTest::newRow("spacing 0") << false << "1.5" << "0" << "磁场间距必须大于0。";
    // 0.004 rounds to 0 hundredths and is refused like 0. The last row's 0.005 rounds up to 1 and
    // passes.
    QTest::newRow("spacing rounds to 0") << true << "1.5" << "0.004" << "磁场间距必须大于0。";
    // A negative spacing breaks both rules. The range message is the one expected, so that check
    // comes first.
    QTest::newRow("negative spacing") << true << "1.5" << "-4" << "磁场间距必须在0到655.35之间。";
    QTest::newRow("size past the field") << true << "655.36" << "4" << "磁场大小必须在0到655.35之间。";
    QTest::newRow("both fit") << true << "655.35" << "0.005" << "";
}

void tst_PhysicsPages::magneticRefusals()
{
    QFETCH(bool, circle);
    QFETCH(QString, size);
    QFETCH(QString, spacing);
    QFETCH(QString, message);
    CPropertyMegneticField rect(nullptr);
    CPropertyMegneticCircleField round(nullptr);
    CPropertyMegneticFieldBase& page = circle ? static_cast<CPropertyMegneticFieldBase&>(round) : rect;
    // Direction 0 keeps the size field enabled, so the size typed below is subject to the check.
    page.m_nFieldType = 0;
    page.OnInitDialog();
    page.sizeEdit()->setText(size);
    page.spacingEdit()->setText(spacing);
    MessageCatcher messages;
    QCOMPARE(page.inputValidation(), message.isEmpty());
    QCOMPARE(messages.texts, message.isEmpty() ? QStringList() : QStringList{message});
    // 0.29 times 100 falls just below 29 in binary floating point, so this fails if the conversion
    // cuts off instead of rounding.
    QCOMPARE(DXHundredths(0.29), quint16(29));
}

// Buttons are addressed by row and value. The rows are surface, liquid segment, left end and right
// end.
void tst_PhysicsPages::liquidTubes()
{
    CPropertyCalorificsUTube page(nullptr);
    page.m_nSurfaceType = 5; // no button has it
    page.m_nLiquidSegment = 1;
    page.m_nLeftEndType = 1;
    page.m_nRightEndType = 0;
    page.OnInitDialog();
    for (int v = 0; v < 3; ++v)
        QVERIFY(!page.button(0, v)->isChecked());
    QVERIFY(page.button(2, 1)->isChecked() && page.button(3, 0)->isChecked());
    // The right end changes from 0 to 1, the value the left end already has. With one group for
    // both rows, this click would uncheck the left button.
    page.button(3, 1)->click();
    QVERIFY(page.button(2, 1)->isChecked()); // rows are exclusive each by itself
    page.DoDataExchange();
    QCOMPARE(page.m_nSurfaceType, 5);
    QCOMPARE(page.m_nLiquidSegment, 1);
    QCOMPARE(page.m_nLeftEndType, 1);
    QCOMPARE(page.m_nRightEndType, 1);

    CPropertyCalorificsTube tube(nullptr);
    tube.OnInitDialog();
    tube.button(1, 2)->click();
    // Clicking in the segment row must leave the surface row at its default of 0.
    QVERIFY(tube.button(0, 0)->isChecked());
    tube.DoDataExchange();
    QCOMPARE(tube.m_nLiquidSegment, 2);
    // This tube has no rows for the ends, so asking for row 2 gives a null pointer.
    QVERIFY(!tube.button(2, 0));
}

// An empty message means the value is accepted. The angle and the gap must be above 0; the two
// range messages stop at 655.35, the most that 16 bits of hundredths can hold.
void tst_PhysicsPages::valuePages_data()
{
    QTest::addColumn<int>("page"); // 0 dial unit angle, 1 hatch band, 2 wave gap
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("dial 2.5") << 0 << "2.5" << "";
    QTest::newRow("dial 0") << 0 << "0" << "单位角度必须大于0。";
    QTest::newRow("dial past the field") << 0 << "700" << "单位角度必须在0到655.35之间。";
    QTest::newRow("band 2") << 1 << "2" << "";
    QTest::newRow("band negative") << 1 << "-1" << "阴影线长必须在0到655.35之间。";
    QTest::newRow("gap 2.5") << 2 << "2.5" << "";
    QTest::newRow("gap 0") << 2 << "0" << "波间隙必须大于0。";
    QTest::newRow("gap beyond the standard range")
        << 2 << "2000000" << "请在波间隙中输入一个不大于1000000.000的数";
}

void tst_PhysicsPages::valuePages()
{
    QFETCH(int, page);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    CPropertyMeterDial dial(nullptr);
    dial.m_dStartAngle = 30;
    dial.m_dEndAngle = 150;
    dial.m_dUnitAngle = 3;
    CPropertyShadowline hatch(nullptr);
    hatch.m_dHatchLength = 2;
    CPropertyWaveGap wave(nullptr);
    wave.m_dWaveGap = 3;
    // This array and the two below run in parallel: the row's page number picks the page, the
    // field to type into and the member to read afterwards.
    CObjectPropertySheet* const pages[] = {&dial, &hatch, &wave};
    QLineEdit* const edits[] = {dial.edit(2), hatch.lengthEdit(), wave.gapEdit()};
    double* const members[] = {&dial.m_dUnitAngle, &hatch.m_dHatchLength, &wave.m_dWaveGap};
    pages[page]->OnInitDialog();
    const QString shown[] = {QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("3")};
    // Checks the starting text first, so a field tied to the wrong member is noticed before
    // anything is typed.
    QCOMPARE(edits[page]->text(), shown[page]);
    QVERIFY(!hatch.flipBox()->isChecked());
    edits[page]->setText(typed);
    MessageCatcher messages;
    QCOMPARE(pages[page]->inputValidation(), message.isEmpty());
    QCOMPARE(messages.texts, message.isEmpty() ? QStringList() : QStringList{message});
    if (message.isEmpty()) {
        pages[page]->DoDataExchange();
        QCOMPARE(*members[page], typed.toDouble());
        // Typing a unit angle must not move the start angle; on the rows of the other two pages
        // the dial is not touched.
        QCOMPARE(dial.m_dStartAngle, 30.0);
    }
}

void tst_PhysicsPages::refraction()
{
    CPropertyRefractionpropertydlg page(nullptr);
    page.m_dIncidentAngle = 120;
    page.m_dRefractiveIndex = 0.5;
    page.OnInitDialog();
    // 120 lies above the angle's maximum and 0.5 below the index's minimum, so clamping is tested
    // at both ends. As neither box was changed, the exchange returns the original numbers.
    QCOMPARE(page.angleSpin()->value(), 90.0);
    QCOMPARE(page.indexSpin()->value(), 1.0);
    page.DoDataExchange();
    QCOMPARE(page.m_dIncidentAngle, 120.0);
    QCOMPARE(page.m_dRefractiveIndex, 0.5);
    page.indexSpin()->setValue(1.333);
    page.DoDataExchange();
    // The box rounds 1.333 to its two decimals when it is set, so the member receives 1.33.
    // Rounding applies to a changed value, not to one left alone.
    QCOMPARE(page.m_dRefractiveIndex, 1.33);
}

// Supplies main with a QApplication for the widgets. The moc output follows because the test class
// is defined in this source file.
QTEST_MAIN(tst_PhysicsPages)
#include "tst_physicspages.moc"
