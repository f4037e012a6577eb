// The triangle page against an independent oracle (Python's math, by the
// laws of cosines and sines): what it measures from three points, what it
// completes from the entries of each method, where the focus goes when the
// entries form no triangle, and that such entries keep the property dialog
// open instead of being applied.
#include "foundation/geometryobject.h"
#include "properties/dlgproperty.h"
#include "properties/propertyuserdefinetriangle.h"
#include "windows/dxconfig.h"

#include "messagecatcher.h"
#include "pyoracle.h"

#include <QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

namespace {

// Three points and the triangle page, as a triangle offers it.
class RecordingTriangle : public CGeometryObject
{
public:
    // Only the points matter to the page. Saving just counts, so the points stay as they were and
    // a later dialog on the same object measures them afresh.
    RecordingTriangle() : CGeometryObject(3, 1000, 1000) {}
    int GetClass() override { return 9998; }
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override
    {
        pages.append(new CPropertyUserDefineTriangle(nullptr));
        titles.append(QStringLiteral("IDS_PROPERTY_TITLE_USERDEFINE"));
    }
    void OnInitPropertyDialogData(int, CObjectPropertySheet* page) override
    {
        // The page measures through this pointer, so it has to be set before the page's
        // OnInitDialog fills the edits.
        static_cast<CPropertyUserDefineTriangle*>(page)->m_pTriangle = this;
    }
    bool OnSavePropertyDialogData(int, CObjectPropertySheet*) override
    {
        ++saves;
        return true;
    }
    int saves = 0;
};

// Repeated spaces are skipped. A part that is no number becomes 0 without any error, so the
// oracle's "fail" has to be recognised before its line comes here.
QVector<double> numbers(const QString& line)
{
    QVector<double> out;
    for (const QString& part : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out << part.toDouble();
    return out;
}

// The entry edits each method uses, in the oracle's order.
const int kEntries[3][3] = {{0, 1, 2}, {0, 2, 4}, {0, 4, 5}};

} // namespace

class tst_TrianglePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void completes_data();
    void completes();
    void measures_data();
    void measures();
    void impossibleKeepsTheDialogOpen();
};

void tst_TrianglePage::initTestCase()
{
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    QVERIFY(CDXConfig::initConfig());
}

// Methods 0, 1 and 2 take three sides, two sides with the angle between them, and one side with
// its two adjacent angles. Edits 0 to 2 are the sides a, b, c and edits 3 to 5 the angles A, B, C,
// so "3 4 60" under method 1 means a = 3, c = 4, B = 60.
void tst_TrianglePage::completes_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<int>("focus"); // edit that takes the focus on failure, -1 none
    QTest::newRow("sss 3 4 5") << 0 << "3 4 5" << -1;
    QTest::newRow("sss equilateral") << 0 << "5 5 5" << -1;
    QTest::newRow("sss 2 3 4") << 0 << "2 3 4" << -1;
    // 1 + 2 is exactly 3, so the triangle collapses to a line. The focus goes to the side that is
    // too long, here c.
    QTest::newRow("sss 1 2 3, flat") << 0 << "1 2 3" << 2;
    // 7 is more than 2 + 2, so this time the side at fault is a, in edit 0.
    QTest::newRow("sss 7 2 2, a too long") << 0 << "7 2 2" << 0;
    QTest::newRow("sss no b") << 0 << "3 0 5" << 1;
    QTest::newRow("sas 1 1 180") << 1 << "1 1 180" << 4;
    // Just under the limit: 180 is refused in the row above, while 179.99 still forms a very flat
    // triangle.
    QTest::newRow("sas 1 1 179.99") << 1 << "1 1 179.99" << -1;
    QTest::newRow("sas 3 4 60") << 1 << "3 4 60" << -1;
    QTest::newRow("sas 2.5 7 12.5") << 1 << "2.5 7 12.5" << -1;
    QTest::newRow("sas no c") << 1 << "2 0 60" << 2;
    // 100 + 80 leaves nothing for angle A. Neither entry is wrong by itself, so -1 asks that a
    // failure leave the focus where it was.
    QTest::newRow("asa 100 80") << 2 << "2 100 80" << -1;
    QTest::newRow("asa 5 40 60") << 2 << "5 40 60" << -1;
    QTest::newRow("asa 3 30 30") << 2 << "3 30 30" << -1;
    QTest::newRow("asa C 180") << 2 << "3 30 180" << 5;
}

void tst_TrianglePage::completes()
{
    QFETCH(int, method);
    QFETCH(QString, entries);
    QFETCH(int, focus);
    // The oracle gets the method number followed by the entries, for example "0 3 4 5", and
    // decides whether a triangle is possible. The table supplies only the expected focus.
    const QStringList oracle = PyOracle(QStringLiteral("triangle"), {QString::number(method) + ' ' + entries});
    QCOMPARE(oracle.size(), 1);
    const bool possible = oracle.first() != QLatin1String("fail");

    CPropertyUserDefineTriangle page(nullptr);
    page.OnInitDialog();
    // The switch comes first and the method second, since the entry edits are disabled while the
    // switch is off. The loop below checks that the chosen method has enabled its own three.
    page.userDefineBox()->setChecked(true);
    page.methodButton(method)->setChecked(true);
    QCOMPARE(page.m_nMethod, method);
    const QVector<double> given = numbers(entries);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(page.edit(kEntries[method][i])->isEnabled());
        page.edit(kEntries[method][i])->setText(QString::number(given[i], 'g', 10));
    }
    // Taken before OnCheck, which may move the focus. It is the expected value for rows whose
    // focus is -1.
    QWidget* before = page.focusWidget();
    MessageCatcher messages;
    page.OnCheck();
    QCOMPARE(messages.texts, QStringList{possible ? QStringLiteral("您输入的条件可以构成三角形！")
                                                   : QStringLiteral("您输入的条件不能构成三角形！")});
    QCOMPARE(messages.titles.value(0), possible ? QStringLiteral("正确") : QStringLiteral("错误"));
    if (!possible) {
        // focusWidget remembers the child last given the focus even in a window that was never
        // shown, so the page needs no visible window here.
        QCOMPARE(page.focusWidget(), focus >= 0 ? page.edit(focus) : before);
        return;
    }
    // Angles the page completes by arc cosines are kept to 0.01 degree;
    // the rest at full precision.
    const QVector<double> whole = numbers(oracle.first().mid(3));
    // In the order of the oracle's six numbers, so one index serves both.
    const double members[] = {page.m_dSideA, page.m_dSideB, page.m_dSideC,
                              page.m_dAngleA, page.m_dAngleB, page.m_dAngleC};
    for (int i = 0; i < 6; ++i) {
        // True for the angles of methods 0 and 1. Rounding to 0.01 can be off by 0.005, and the
        // tolerance of 0.0051 leaves a little room for floating-point error.
        const bool rounded = i >= 3 && method < 2;
        QVERIFY2(std::abs(members[i] - whole[i]) <= (rounded ? 0.0051 : 1e-9),
                 qPrintable(QStringLiteral("value %1: %2, oracle %3").arg(i).arg(members[i], 0, 'g', 12).arg(whole[i])));
    }
}

void tst_TrianglePage::measures_data()
{
    QTest::addColumn<QPolygon>("points"); // A, B, C in 0.01 mm
    // AB is 300 units, BC 400 and CA 500, which gives sides of 3, 4 and 5 mm with the right angle
    // at B.
    QTest::newRow("3 4 5") << QPolygon({QPoint(0, 0), QPoint(0, 300), QPoint(400, 300)});
    QTest::newRow("scalene") << QPolygon({QPoint(1234, -500), QPoint(-77, 2210), QPoint(3100, 1999)});
    // Side a has no length here, so its opposite angle cannot come from the usual division by side
    // lengths. The next two rows cover a zero side b and three distinct points without area.
    QTest::newRow("B on C") << QPolygon({QPoint(100, 0), QPoint(500, 500), QPoint(500, 500)});
    QTest::newRow("A on C") << QPolygon({QPoint(500, 500), QPoint(100, 0), QPoint(500, 500)});
    QTest::newRow("three on a line") << QPolygon({QPoint(0, 0), QPoint(100, 100), QPoint(300, 300)});
}

void tst_TrianglePage::measures()
{
    QFETCH(QPolygon, points);
    RecordingTriangle triangle;
    for (int i = 0; i < 3; ++i)
        triangle.m_ptPoints[i] = points[i];
    QString line;
    for (const QPoint& p : points)
        line += QStringLiteral("%1 %2 ").arg(p.x()).arg(p.y());
    const QStringList oracle = PyOracle(QStringLiteral("measure"), {line.trimmed()});
    QCOMPARE(oracle.size(), 1);
    const QVector<double> expected = numbers(oracle.first());

    CPropertyUserDefineTriangle page(nullptr);
    // Set before OnInitDialog, which measures the points and fills the edits.
    page.m_pTriangle = &triangle;
    page.OnInitDialog();
    for (int i = 0; i < 6; ++i) {
        // Shown to 0.01, from the edit the user sees.
        const double shown = page.edit(i)->text().toDouble();
        // The edits show two decimals, so a correct value may differ from the oracle by up to
        // 0.005.
        QVERIFY2(std::abs(shown - expected[i]) <= 0.0051,
                 qPrintable(QStringLiteral("value %1: %2, oracle %3").arg(i).arg(shown).arg(expected[i])));
    }
    // The switch is off: no entry is editable.
    for (int i = 0; i < 6; ++i)
        QVERIFY(!page.edit(i)->isEnabled());
}

void tst_TrianglePage::impossibleKeepsTheDialogOpen()
{
    RecordingTriangle triangle;
    // The points themselves form a proper 3-4-5 triangle, so the refusal below can come only from
    // the entries.
    triangle.m_ptPoints[1] = QPoint(0, 0);
    triangle.m_ptPoints[2] = QPoint(300, 0);
    triangle.m_ptPoints[0] = QPoint(0, 400);
    CDlgProperty dialog(&triangle, nullptr);
    auto* page = qobject_cast<CPropertyUserDefineTriangle*>(dialog.m_vecPages.value(0));
    QVERIFY(page);
    // No method is chosen, because a new page starts with method 0, the three sides.
    page->userDefineBox()->setChecked(true);
    page->edit(0)->setText(QStringLiteral("1"));
    page->edit(1)->setText(QStringLiteral("2"));
    page->edit(2)->setText(QStringLiteral("3"));
    MessageCatcher messages;
    dialog.okAction();
    QCOMPARE(messages.texts, QStringList{QStringLiteral("您输入的条件不能构成三角形！")});
    // The dialog is never shown, so its result and the save count stand in for visibility: a
    // refused OK leaves both at 0.
    QCOMPARE(dialog.result(), 0);
    QCOMPARE(triangle.saves, 0);
    QCOMPARE(page->focusWidget(), page->edit(2));

    // Corrected, it is applied; with the switch off the entries do not count.
    page->edit(2)->setText(QStringLiteral("2.5"));
    // 1 + 2 is more than 2.5, so the same dialog now accepts and saves once.
    dialog.okAction();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(triangle.saves, 1);
    QCOMPARE(page->m_dSideC, 2.5);
    QVERIFY(page->m_bUserDefine);

    // A second dialog builds a new page, which starts with the switch off although the first one
    // was accepted with it on.
    CDlgProperty again(&triangle, nullptr);
    auto* off = qobject_cast<CPropertyUserDefineTriangle*>(again.m_vecPages.value(0));
    QVERIFY(!off->userDefineBox()->isChecked());
    QVERIFY(off->methodButton(0)->isChecked());
    // setText works on a disabled edit too. A side of 0 would be refused with the switch on, so
    // passing without a message shows that the entries were not checked.
    off->edit(0)->setText(QStringLiteral("0"));
    // Drops the refusal message left from the first dialog; the same catcher is still in use.
    messages.texts.clear();
    again.okAction();
    QCOMPARE(again.result(), int(QDialog::Accepted));
    QCOMPARE(messages.texts, QStringList());
    QVERIFY(!off->m_bUserDefine);
}

QTEST_MAIN(tst_TrianglePage)
#include "tst_trianglepage.moc"
