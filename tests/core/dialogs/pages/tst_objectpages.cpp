// The writing-grid, live circuit element and simulated body pages in the
// property dialog of small stand-in objects, the circuit value widget and
// the position constraint dialog.
#include "../dialogtestutil.h"

#include "dialogs/dxphicsobjectpositonconstriantdlg.h"
#include "dialogs/dxphicsobjectpropertydlgs.h"
#include "dialogs/propertyactiveresistance.h"
#include "dialogs/propertytianziframe.h"
#include "dialogs/usertocircuit.h"
#include "foundation/drawobject.h"
#include "properties/dlgproperty.h"
#include "windows/dxconfig.h"

#include "runmodal.h"

#include <QtWidgets/QGroupBox>

#include <cmath>

namespace {

// An object with one page; fill and store are the object's.
template <class PageT>
class OnePage : public CDrawObject
{
public:
    OnePage() : CDrawObject(1000, 1000) {}
    int GetClass() override { return 9999; }
    // Adds the page and its title in step, so the two lists stay parallel. With a single page, the
    // index the fill and store calls receive carries nothing and is ignored.
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override
    {
        pages.append(new PageT);
        titles.append(m_strTitle);
    }
    // The downcast holds because the one page this object hands out is created as a PageT above.
    void OnInitPropertyDialogData(int, CObjectPropertySheet *page) override { fill(*static_cast<PageT *>(page)); }
    bool OnSavePropertyDialogData(int, CObjectPropertySheet *page) override
    {
        store(*static_cast<PageT *>(page));
        return true;
    }
    virtual void fill(PageT &) {}
    virtual void store(PageT &) {}
    QString m_strTitle;
};

// The object counts rows from 1 while the page keeps a list index from 0, so fill subtracts one
// and store adds it back: 3 rows become index 2 and return as 3.
class Grid : public OnePage<CPropertyTianZiFrame>
{
public:
    Grid() { m_strTitle = QStringLiteral("IDS_PROPERTY_TIANZIFRAME"); }
    void fill(CPropertyTianZiFrame &page) override
    {
        // The index may lie past the end of the page's list: 12 rows give 11. The page keeps that
        // number when the box is left alone, which is how 12 comes back from store.
        page.m_nRowIndex = m_byRows - 1;
        page.m_strChars = m_strChars;
    }
    void store(CPropertyTianZiFrame &page) override
    {
        m_byRows = quint8(page.m_nRowIndex + 1);
        m_strChars = page.m_strChars;
    }
    quint8 m_byRows = 1;
    QString m_strChars;
};

// A resistor takes current x resistance as its voltage when it fills the
// page; a source has no resistance of its own to refuse.
class Element : public OnePage<CPropertyActiveResistance>
{
public:
    Element() { m_strTitle = QStringLiteral("IDS_PROPERTY_RESISTANCE"); }
    void fill(CPropertyActiveResistance &page) override
    {
        page.m_dResistance = m_dResistance;
        page.m_dCurrent = m_dCurrent;
        // Writes to the object, not just the page, as soon as the dialog opens. A refused or
        // cancelled dialog therefore still leaves the product behind: 0.5 x 1.0 gives 0.5, the
        // voltage the refused rows expect.
        if (m_bResistor)
            m_dVoltage = m_dCurrent * m_dResistance;
        page.m_dVoltage = m_dVoltage;
        // Decides whether a resistance of 0 is refused: true for the resistor, false for the
        // source.
        page.m_bPositiveResistance = m_bResistor;
    }
    // Takes the three numbers as the page has them and does not work the voltage out again. After
    // a new resistance the voltage is still the one from the old values until the next fill.
    void store(CPropertyActiveResistance &page) override
    {
        m_dResistance = page.m_dResistance;
        m_dCurrent = page.m_dCurrent;
        m_dVoltage = page.m_dVoltage;
    }
    bool m_bResistor = true;
    double m_dResistance = 1.0, m_dCurrent = 0.0, m_dVoltage = 0.0;
};

// The page's values in one aggregate. The tables and Ball::store fill it by position, so the order
// of the fields matters: {1.5, 30, 2, 3, 45.25, 0, 1} is force 1.5 at 30, torque 2, impulse 3 at
// 45.25, not applied, continuous.
struct Force
{
    double force, forceAngle, torque, impulse, impulseAngle;
    int apply, continuous;
};

// Turns the values into text so that one comparison covers all seven fields and a failure prints
// them legibly. Numbers take QString's default format of six significant digits, so smaller
// differences do not show.
QString describe(const Force &f)
{
    return QStringLiteral("%1@%2 torque %3 impulse %4@%5 apply %6 continuous %7")
        .arg(f.force).arg(f.forceAngle).arg(f.torque).arg(f.impulse).arg(f.impulseAngle).arg(f.apply).arg(f.continuous);
}

class Ball : public OnePage<dxphicsobjectftipropertydlg>
{
public:
    Ball() { m_strTitle = QStringLiteral("IDS_PROPERTY_PHICS_ACTIVE_WORLD"); }
    void fill(dxphicsobjectftipropertydlg &p) override
    {
        p.m_dForce = m_force.force;
        p.m_dForceAngle = m_force.forceAngle;
        p.m_dTorque = m_force.torque;
        p.m_dImpulse = m_force.impulse;
        p.m_dImpulseAngle = m_force.impulseAngle;
        p.m_bApply = quint8(m_force.apply);
        p.m_bContinuous = quint8(m_force.continuous);
    }
    void store(dxphicsobjectftipropertydlg &p) override
    {
        // Positional, so it must list the page's members in the order Force declares its fields.
        m_force = {p.m_dForce, p.m_dForceAngle, p.m_dTorque, p.m_dImpulse, p.m_dImpulseAngle, p.m_bApply,
                   p.m_bContinuous};
    }
    // The empty braces set each field to zero, so a fresh Ball has its force switched off.
    Force m_force{};
};

// Fires one shell with its values each time they are stored.
class Cannon : public OnePage<dxphicsobjectartillerypropertydlg>
{
public:
    Cannon() { m_strTitle = QStringLiteral("IDS_PROPERTY_PHICS_ARTILLERY_WORLD"); }
    void fill(dxphicsobjectartillerypropertydlg &p) override
    {
        p.m_dAngle = m_dAngle;
        p.m_dRecoil = m_dRecoil;
        p.m_dShellMass = m_dShellMass;
    }
    void store(dxphicsobjectartillerypropertydlg &p) override
    {
        m_dAngle = p.m_dAngle;
        m_dRecoil = p.m_dRecoil;
        m_dShellMass = p.m_dShellMass;
        // Built from the members just stored, such as 45/30/5. The list is never emptied, so its
        // length counts the OKs over several dialogs on the same object.
        m_shells << QStringLiteral("%1/%2/%3").arg(m_dAngle).arg(m_dRecoil).arg(m_dShellMass);
    }
    double m_dAngle = 30, m_dRecoil = 30, m_dShellMass = 5;
    QStringList m_shells;
};

// Runs the object's property dialog: the script, then OK. Answers whether
// OK closed it (a refusal leaves it open; it is then cancelled).
bool properties(CDrawObject &object, const QString &script)
{
    CDlgProperty dialog(&object, nullptr);
    bool closed = false;
    // The lambda answers the dialog while it runs modally. Whether OK went through is read from
    // the dialog's visibility, before the reject that would hide it too; the result is copied out
    // because the lambda ends before properties returns.
    RunModal(dialog, [&] {
        DialogScript::run(&dialog, script);
        dialog.okAction();
        closed = !dialog.isVisible();
        if (!closed)
            dialog.reject();
    });
    return closed;
}

} // namespace

// Lets Force travel through a test table as a QVariant, which addColumn and QFETCH need. The macro
// has to stand at global scope, hence after the unnamed namespace.
Q_DECLARE_METATYPE(Force)

class tst_ObjectPages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the others, then the rest in the order declared. A slot
    // ending in _data fills the table for its namesake and is not a test itself.
    void initTestCase();
    void chineseOnly_data();
    void chineseOnly();
    void writingGrid_data();
    void writingGrid();
    void circuitElement_data();
    void circuitElement();
    void circuitValue_data();
    void circuitValue();
    void bodyForce_data();
    void bodyForce();
    void unfilledForcePage();
    void cannon();
    void positionConstraint_data();
    void positionConstraint();
    void screenshots();
};

void tst_ObjectPages::initTestCase()
{
    // If the text resource does not load, this check fails and Qt Test runs none of the tests that
    // follow.
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
}

// Pins both ends of the accepted range, U+4E00 to U+9FBF, with the character at each end and its
// neighbour outside. The empty string passes, so an empty grid can be stored.
void tst_ObjectPages::chineseOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("passes");

    QTest::newRow("empty") << QString() << true;
    QTest::newRow("U+4E00") << QString(QChar(0x4E00)) << true;
    QTest::newRow("U+9FBF") << QString(QChar(0x9FBF)) << true;
    QTest::newRow("U+4DFF") << QString(QChar(0x4DFF)) << false;
    QTest::newRow("U+9FC0") << QString(QChar(0x9FC0)) << false;
    QTest::newRow("inner space") << QStringLiteral("田 字") << false;
    QTest::newRow("full-width digit") << QStringLiteral("田１") << false;
    QTest::newRow("full-width comma") << QStringLiteral("田，字") << false;
    // U+20000 is a Chinese character too, but UTF-16 holds it as the two units D840 and DC00, both
    // outside the range, so it is refused.
    QTest::newRow("surrogate pair") << QString::fromUcs4(U"\U00020000") << false;
    QTest::newRow("latin") << QStringLiteral("a") << false;
}

void tst_ObjectPages::chineseOnly()
{
    QFETCH(QString, text);
    QFETCH(bool, passes);
    QCOMPARE(CPropertyTianZiFrame::IsChineseOnly(text), passes);
}

// In the scripts name=value sets a control, ?name=value checks what it shows and ~ stands for a
// space. The outer spaces of ~~田字格~~ are dropped, while the one inside 田~字 gets the page refused.
void tst_ObjectPages::writingGrid_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("chars");
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("stored"); // rows and characters after the dialog

    QTest::newRow("unchanged") << 3 << "永" << "?rows=3 ?chars=永" << true << "3 永";
    QTest::newRow("new grid") << 1 << "" << "?rows=1 ?chars=" << true << "1 ";
    QTest::newRow("trimmed") << 1 << "" << "chars=~~田字格~~" << true << "1 田字格";
    QTest::newRow("eight rows") << 1 << "" << "rows=8 chars=天地" << true << "8 天地";
    // The new row count in the same script is valid, yet 2 is expected afterwards: a refused page
    // stores nothing, not even its good fields.
    QTest::newRow("inner space refused") << 2 << "永" << "chars=田~字 rows=5" << false << "2 永";
    QTest::newRow("letters refused") << 2 << "永" << "chars=ab" << false << "2 永";
    // The box falls back to showing 1 for a count it does not list, but the object must keep 12,
    // so showing the page and pressing OK may not change the value.
    QTest::newRow("more rows than listed, left alone") << 12 << "永" << "?rows=1" << true << "12 永";
}

void tst_ObjectPages::writingGrid()
{
    QFETCH(int, rows);
    QFETCH(QString, chars);
    QFETCH(QString, script);
    QFETCH(bool, closed);
    QFETCH(QString, stored);

    RecordingDialogs dialogs;
    Grid grid;
    grid.m_byRows = quint8(rows);
    grid.m_strChars = chars;
    QCOMPARE(properties(grid, script), closed);
    QCOMPARE(QStringLiteral("%1 %2").arg(grid.m_byRows).arg(grid.m_strChars), stored);
    // Ties the outcome to the message: a closed dialog must have raised none, a refused one
    // exactly this one.
    QCOMPARE(dialogs.m_messages, closed ? QStringList() : QStringList{"CPropertyTianZiFrameMessagebox"});
}

// The voltage expected is the one fill worked out, current x resistance of the starting values,
// unless the element is a source.
void tst_ObjectPages::circuitElement_data()
{
    QTest::addColumn<bool>("resistor");
    QTest::addColumn<double>("resistance");
    QTest::addColumn<double>("current");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<QVector<double>>("stored"); // resistance, current, voltage

    QTest::newRow("resistor 1 at 0.5") << true << 1.0 << 0.5 << "?resistance=1 ?current=0.5 ?voltage=0.5" << ""
                                       << QVector<double>{1.0, 0.5, 0.5};
    // The box shows 3.14159, but the full value must survive OK: an untouched box is not read back
    // at its rounded precision.
    QTest::newRow("pi kept exactly") << true << M_PI << 1.0 << "?resistance=3.14159" << ""
                                     << QVector<double>{M_PI, 1.0, M_PI};
    // 1234567 x 0.00001 is 12.34567. Resistance and current are shown rounded to six digits and
    // stored unrounded.
    QTest::newRow("six digits shown") << true << 1234567.0 << 0.00001 << "?resistance=1.23457e+06 ?current=1e-05" << ""
                                      << QVector<double>{1234567.0, 0.00001, 12.34567};
    // The voltage stays 0: fill computed 0 x 1 before the resistance was typed, and store does not
    // recompute it.
    QTest::newRow("1e3") << true << 1.0 << 0.0 << "resistance=1e3" << "" << QVector<double>{1000.0, 0.0, 0.0};
    QTest::newRow("spaces around") << true << 1.0 << 0.0 << "resistance=~2.5~" << ""
                                   << QVector<double>{2.5, 0.0, 0.0};
    QTest::newRow("resistor of 0") << true << 1.0 << 0.5 << "resistance=0" << "CPropertyActiveResistanceMessage_2"
                                   << QVector<double>{1.0, 0.5, 0.5};
    QTest::newRow("letters") << true << 1.0 << 0.5 << "resistance=abc" << "CPropertyActiveResistanceMessage"
                             << QVector<double>{1.0, 0.5, 0.5};
    QTest::newRow("empty") << true << 1.0 << 0.5 << "voltage=" << "CPropertyActiveResistanceMessage"
                           << QVector<double>{1.0, 0.5, 0.5};
    QTest::newRow("decimal comma") << true << 1.0 << 0.5 << "resistance=1,5" << "CPropertyActiveResistanceMessage"
                                   << QVector<double>{1.0, 0.5, 0.5};
    QTest::newRow("negative typed") << true << 1.0 << 0.5 << "current=-1" << "CPropertyActiveResistanceMessage"
                                    << QVector<double>{1.0, 0.5, 0.5};
    // A negative current already in the object passes when left alone, although typing -1 is
    // refused. The voltage follows as 2 x -0.5 = -1.
    QTest::newRow("negative kept") << true << 2.0 << -0.5 << "?current=-0.5" << ""
                                   << QVector<double>{2.0, -0.5, -1.0};
    // Accepts 0 because the source switches the positive check off. The voltage stays 0 and not
    // 0.5, since fill multiplies for a resistor alone.
    QTest::newRow("source without resistance") << false << 1.0 << 0.5 << "resistance=0" << ""
                                               << QVector<double>{0.0, 0.5, 0.0};
}

void tst_ObjectPages::circuitElement()
{
    QFETCH(bool, resistor);
    QFETCH(double, resistance);
    QFETCH(double, current);
    QFETCH(QString, script);
    QFETCH(QString, message);
    QFETCH(QVector<double>, stored);

    RecordingDialogs dialogs;
    Element element;
    element.m_bResistor = resistor;
    element.m_dResistance = resistance;
    element.m_dCurrent = current;
    if (!resistor)
        element.m_dVoltage = 0.0;
    // An empty message column stands for two things at once: the dialog closed, and nothing was
    // reported.
    QCOMPARE(properties(element, script), message.isEmpty());
    QCOMPARE(dialogs.m_messages, message.isEmpty() ? QStringList() : QStringList{message});
    // QCOMPARE allows doubles a tiny relative error, far finer than six digits, so 3.14159 would
    // not pass for pi. Where 0 is expected nothing but 0 passes.
    QCOMPARE(element.m_dResistance, stored[0]);
    QCOMPARE(element.m_dCurrent, stored[1]);
    QCOMPARE(element.m_dVoltage, stored[2]);
}

// A null typed column leaves the box alone, while "" is empty but not null and clears it. Text
// that is no number reads as 0 without a refusal, unlike on the element's page.
void tst_ObjectPages::circuitValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("typed"); // null: left as shown
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("read");

    QTest::newRow("default") << 0.0 << QString() << "0" << 0.0;
    QTest::newRow("2.5") << 2.5 << QString() << "2.5" << 2.5;
    QTest::newRow("empty") << 2.5 << "" << "2.5" << 0.0;
    QTest::newRow("letters") << 2.5 << "volt" << "2.5" << 0.0;
}

void tst_ObjectPages::circuitValue()
{
    QFETCH(double, value);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, read);

    UsertoCircuit widget;
    widget.setup();
    QCOMPARE(widget.size(), QSize(141, 36));
    // The value has to be set before initData, which puts it in the box; exchangeData then brings
    // the box's text back into the same member. In the letters row 2.5 goes out, volt is typed and
    // 0 comes back.
    widget.m_dValue = value;
    widget.initData();
    auto *edit = widget.findChild<QLineEdit *>();
    QVERIFY(edit);
    QCOMPARE(edit->text(), shown);
    if (!typed.isNull())
        edit->setText(typed);
    widget.exchangeData();
    QCOMPARE(widget.m_dValue, read);
}

// A trailing - in a check expects the control disabled: the parameters are disabled while the
// force is not applied and come alive with atStart. The apply flag outranks the continuous one,
// which is kept but not shown while the force is off.
void tst_ObjectPages::bodyForce_data()
{
    QTest::addColumn<Force>("before");
    QTest::addColumn<QString>("script");
    QTest::addColumn<Force>("after");

    const Force off{1.5, 30, 2, 3, 45.25, 0, 0};
    const Force offContinuous{1.5, 30, 2, 3, 45.25, 0, 1};
    const Force continuous{1.5, 30, 2, 3, 45.25, 1, 1};
    QTest::newRow("off") << off << "?notApplied=checked ?parameters=- atStart ?parameters=" << Force{1.5, 30, 2, 3, 45.25, 1, 0};
    QTest::newRow("off but continuous") << offContinuous << "?notApplied=checked ?continuous=clear ?parameters=-"
                                        << offContinuous;
    QTest::newRow("continuous") << continuous << "?continuous=checked ?parameters=" << continuous;
    // Switching off clears the apply flag and nothing else: continuous stays 1 and the numbers
    // stay as they were.
    QTest::newRow("switched off") << continuous << "notApplied" << Force{1.5, 30, 2, 3, 45.25, 0, 1};
    QTest::newRow("edited") << off << "continuous force=20.5 impulseAngle=90" << Force{20.5, 30, 2, 3, 90, 1, 1};
    // The box goes up to 1000, so the last digit of 1001 is not taken and 100 is what stays and is
    // stored.
    QTest::newRow("above 1000") << off << "atStart force=1001 ?force=100" << Force{100, 30, 2, 3, 45.25, 1, 0};
    const Force beyond{2000, -30, 0.125, 3, 45.25, 1, 0};
    // The boxes show 1000, 0 and 0.13 for 2000, -30 and 0.125, but OK on untouched boxes must hand
    // back the original numbers.
    QTest::newRow("beyond the boxes, left alone") << beyond << "?force=1000 ?forceAngle=0 ?torque=0.13" << beyond;
}

void tst_ObjectPages::bodyForce()
{
    QFETCH(Force, before);
    QFETCH(QString, script);
    QFETCH(Force, after);

    Ball ball;
    ball.m_force = before;
    QVERIFY(properties(ball, script));
    QCOMPARE(describe(ball.m_force), describe(after));
}

// A block's page is neither filled nor read back: it opens on its own
// defaults.
void tst_ObjectPages::unfilledForcePage()
{
    // Drives the page without a property dialog or an object, so what OnInitDialog shows and
    // DoDataExchange reads are the page's own starting values: applied at the start, not
    // continuous, and five zeros.
    dxphicsobjectftipropertydlg page;
    page.OnInitDialog();
    for (const char *check : {"atStart=checked", "parameters=", "force=0", "forceAngle=0", "torque=0", "impulse=0",
                              "impulseAngle=0"})
        DialogScript::run(&page, QLatin1Char('?') + QLatin1String(check));
    page.DoDataExchange();
    QCOMPARE(describe({page.m_dForce, page.m_dForceAngle, page.m_dTorque, page.m_dImpulse, page.m_dImpulseAngle,
                       page.m_bApply, page.m_bContinuous}),
             describe(Force{0, 0, 0, 0, 0, 1, 0}));
}

// Every OK stores the values and fires one shell; an angle beyond the box
// goes back as it came.
void tst_ObjectPages::cannon()
{
    Cannon cannon;
    QVERIFY(properties(cannon, "?angle=30 ?recoil=30 ?shellMass=5 angle=45"));
    // Opens on the 45 the first OK stored. Typing 100 for the recoil leaves 10, as the third digit
    // is not taken.
    QVERIFY(properties(cannon, "?angle=45 recoil=100 ?recoil=10"));
    cannon.m_dAngle = 120;
    // The box tops out at 99.99, yet the shell fired is 120/10/5: the untouched angle returns as
    // 120.
    QVERIFY(properties(cannon, "?angle=99.99"));
    QCOMPARE(cannon.m_shells, (QStringList{"45/30/5", "45/10/5", "120/10/5"}));
    // Cancelling must not reach store, so this second cannon has fired nothing.
    Cannon cancelled;
    CDlgProperty dialog(&cancelled, nullptr);
    RunModal(dialog, [&] { dialog.cancelAction(); });
    QVERIFY(cancelled.m_shells.isEmpty());
}

void tst_ObjectPages::positionConstraint_data()
{
    // -1 means the test hands the dialog no value, to see its own default; 0 and 1 are given to it
    // before it opens.
    QTest::addColumn<int>("movable");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("after");

    QTest::newRow("fixed by default") << -1 << "?fixed=checked ok" << 0;
    QTest::newRow("movable shown") << 1 << "?movable=checked ok" << 1;
    QTest::newRow("made movable") << 0 << "movable ok" << 1;
    QTest::newRow("cancelled") << 1 << "fixed cancel" << 1;
}

void tst_ObjectPages::positionConstraint()
{
    QFETCH(int, movable);
    QFETCH(QString, script);
    QFETCH(int, after);

    dxphicsobjectpositonconstriantdlg dialog;
    if (movable >= 0) {
        // The flag comes first because OnInitDialog carries it to the buttons; the other way round
        // they would show the default.
        dialog.m_bMovable = quint8(movable);
        dialog.OnInitDialog();
    }
    RunModal(dialog, [&] { DialogScript::run(&dialog, script); });
    QCOMPARE(int(dialog.m_bMovable), after);
}

// Pictures of the pages for a look by eye, in DRAVIX_SHOT_DIR.
void tst_ObjectPages::screenshots()
{
    const QString dir = qEnvironmentVariable("DRAVIX_SHOT_DIR");
    if (dir.isEmpty())
        QSKIP("set DRAVIX_SHOT_DIR to write the pages' pictures");
    Grid grid;
    grid.m_byRows = 2;
    grid.m_strChars = QStringLiteral("永字八法");
    Element element;
    element.m_dResistance = 10;
    element.m_dCurrent = 0.25;
    Ball ball;
    ball.m_force = {12.5, 30, 0, 2, 45, 1, 1};
    Cannon cannon;
    const QVector<QPair<CDrawObject *, const char *>> objects{
        {&grid, "page_writinggrid"}, {&element, "page_circuitelement"}, {&ball, "page_bodyforce"},
        {&cannon, "page_cannon"}};
    // Each dialog is shown without a modal loop and grabbed once its window is exposed, so the
    // picture holds a laid-out page. The objects are locals declared above and outlive the dialogs
    // that point at them.
    for (const auto &shot : objects) {
        CDlgProperty dialog(shot.first, nullptr);
        dialog.resize(600, 420);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.grab().save(dir + QLatin1Char('/') + QLatin1String(shot.second) + QStringLiteral(".png"));
    }
    dxphicsobjectpositonconstriantdlg position;
    position.show();
    QVERIFY(QTest::qWaitForWindowExposed(&position));
    position.grab().save(dir + QStringLiteral("/positionconstraint.png"));
    UsertoCircuit value;
    value.setup();
    value.m_dValue = 2.5;
    value.initData();
    value.show();
    QVERIFY(QTest::qWaitForWindowExposed(&value));
    value.grab().save(dir + QStringLiteral("/circuitvalue.png"));
}

// Supplies main with a QApplication, which widgets need. The moc file is included below because
// the class with Q_OBJECT is defined in this source file, not in a header.
QTEST_MAIN(tst_ObjectPages)
#include "tst_objectpages.moc"
