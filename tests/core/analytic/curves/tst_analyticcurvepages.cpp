// The equation pages of the typed curves on a coordinate system: the
// function list, the form switch and the name the compiler resolves, the
// check with its messages (a bad expression keeps the dialog open), the
// preview on the page's own curve (Cancel leaves the edited curve as it
// was, OK hands over text and code), reopening, and expressions that must
// neither crash nor hang the compiler.
#include "../../geometry/constructionfixture.h"

#include "analytic/analyticcoordinate.h"
#include "analytic/analyticcurve.h"
#include "analytic/analyticexprargu.h"
#include "analytic/propertyanalyticcurve.h"
#include "document/commanddialogs.h"
#include "windows/dxconfig.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

#include <memory>

using Coordinate = CDrawObject_Geometry_Analytic_Coordinate;
using Curve = CDrawObject_Geometry_Analytic_Define;
using Page = CPropertyGeometryAnalyticCurve;

namespace {

// Records the message boxes instead of showing them: "title|text".
class CRecordingDialogs : public CDXCommandDialogs
{
public:
    CRecordingDialogs() { Install(this); }
    ~CRecordingDialogs() override { Install(nullptr); }
    QMessageBox::StandardButton Message(const QString& key, QMessageBox::Icon, QMessageBox::StandardButtons,
                                        QMessageBox::StandardButton, const QString& titleKey) override
    {
        m_shown << titleKey + QLatin1Char('|') + key;
        return QMessageBox::Ok;
    }
    QStringList m_shown;
};

QLineEdit* exprField(Page* page, int i = 0)
{
    if (auto* d = qobject_cast<CPropertyGeometryAnalyticDigitalCurve*>(page))
        return d->m_pExpr;
    if (auto* p = qobject_cast<CPropertyGeometryAnalyticPolarCurve*>(page))
        return p->m_pExpr;
    auto* e = static_cast<CPropertyGeometryAnalyticEquationCurve*>(page);
    return i == 0 ? e->m_pExprX : e->m_pExprY;
}

// Pixels inside the preview rectangle (its border excluded) that are not white.
int inkInPreview(Page* page)
{
    const QImage image = page->grab().toImage();
    const QRect inside = page->m_rcPreview.adjusted(1, 1, -1, -1);
    int n = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (image.pixelColor(x, y) != Qt::white)
                ++n;
    return n;
}

} // namespace

class tst_AnalyticCurvePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"))); }
    void init();
    void cleanup();

    void pagesOfTheCurves();
    void functionListOnce();
    void digitalFormSwitch();
    void check_data();
    void check();
    void previewIsThePagesOwn_data();
    void previewIsThePagesOwn();
    void reopenShowsStoredValues();
    void tinySystemKeepsItsTicks();
    void hostileExpressions_data();
    void hostileExpressions();

private:
    Curve* curve(int id) { return static_cast<Curve*>(m_d->build(id, {m_system})); }
    // The equation page of a curve, opened as the dialog opens it.
    std::unique_ptr<Page> open(Curve* c)
    {
        QVector<CObjectPropertySheet*> pages;
        QStringList titles;
        c->CreatePropertyChildDialog(pages, titles);
        std::unique_ptr<Page> page(qobject_cast<Page*>(pages.value(0)));
        for (int i = 1; i < pages.size(); ++i)
            delete pages[i];
        if (page) {
            c->OnInitPropertyDialogData(0, page.get());
            page->OnInitDialog();
        }
        return page;
    }
    bool ok(Curve* c, Page& page)
    {
        if (!page.inputValidation())
            return false;
        page.DoDataExchange();
        c->OnSavePropertyDialogData(0, &page);
        return true;
    }

    std::unique_ptr<ConstructionDoc> m_d;
    Coordinate* m_system = nullptr;
};

void tst_AnalyticCurvePages::init()
{
    m_d.reset(new ConstructionDoc);
    m_system = static_cast<Coordinate*>(m_d->add(700, QPoint(1000, 1000)));
}

void tst_AnalyticCurvePages::cleanup()
{
    m_system = nullptr;
    m_d.reset();
}

void tst_AnalyticCurvePages::pagesOfTheCurves()
{
    for (int id : {761, 762, 763}) {
        QVector<CObjectPropertySheet*> pages;
        QStringList titles;
        curve(id)->CreatePropertyChildDialog(pages, titles);
        QCOMPARE(titles, (QStringList{"IDS_PROPERTY_EQUATION", "IDS_PROPERTY_TITLE_LINE"}));
        QVERIFY(qobject_cast<Page*>(pages.value(0)));
        QCOMPARE(pages[0]->windowTitle(), QStringLiteral("方程"));
        qDeleteAll(pages);
    }
}

void tst_AnalyticCurvePages::functionListOnce()
{
    const QStringList names{"+",     "-",   "*",   "/",   "abs",  "sqrt", "pow",  "exp",  "ln",  "log10",
                            "sin",   "cos", "tan", "asin", "acos", "atan", "sinh", "cosh", "tanh"};
    auto page = open(curve(763));
    page->OnInitDialog();
    QStringList shown;
    for (int i = 0; i < page->m_pFuncList->count(); ++i)
        shown << page->m_pFuncList->item(i)->text();
    QCOMPARE(shown, names);
}

void tst_AnalyticCurvePages::digitalFormSwitch()
{
    CRecordingDialogs dialogs;
    Curve* c = curve(761);
    auto page = open(c);
    auto* d = static_cast<CPropertyGeometryAnalyticDigitalCurve*>(page.get());
    QVERIFY(d->m_pForm[0]->isChecked());
    QCOMPARE(d->m_pEquation->text(), QStringLiteral("方程(&E) y = "));
    d->m_pForm[1]->click();
    QCOMPARE(d->m_pEquation->text(), QStringLiteral("方程(&E) x = "));
    QCOMPARE(d->m_pRangeCaption->text(), QStringLiteral("限定 y 取值范围在(&L)"));
    // The free variable is now y: x is an unknown name.
    d->m_pExpr->setText("x*x");
    QVERIFY(!d->Test());
    QCOMPARE(dialogs.m_shown.size(), 1);
    // An unknown name is named in the compiler's message.
    QVERIFY(dialogs.m_shown[0].startsWith("IDS_CEM_EXPRSYNTAX|"));
    QVERIFY2(dialogs.m_shown[0].size() > int(strlen("IDS_CEM_EXPRSYNTAX|")), qPrintable(dialogs.m_shown[0]));
    d->m_pExpr->setText("  y*y ");
    QVERIFY(ok(c, *page));
    auto* argu = static_cast<CAnalyticGeometryArgu_DigitalCurve*>(c->GetArgu());
    QCOMPARE(int(argu->m_byType), 1);
    QCOMPARE(argu->m_strExpr, QStringLiteral("y*y"));
    double x = 0, unused = 0;
    QCOMPARE(argu->GetY(x, unused, 3.0), 1);
    QCOMPARE(x, 9.0);
}

void tst_AnalyticCurvePages::check_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second"); // y(t)
    QTest::addColumn<int>("syntaxBoxes");
    QTest::addColumn<bool>("passes");
    QTest::newRow("y = f(x)") << 761 << "sin(x)/x" << "" << 0 << true;
    QTest::newRow("syntax error") << 761 << "x*(" << "" << 1 << false;
    QTest::newRow("empty: silent") << 761 << "   " << "" << 0 << false;
    QTest::newRow("polar") << 762 << "1+cos(w)" << "" << 0 << true;
    QTest::newRow("polar unknown name") << 762 << "x" << "" << 1 << false;
    QTest::newRow("parametric") << 763 << "cos(t)" << "sin(t)" << 0 << true;
    QTest::newRow("parametric, both wrong") << 763 << "t+" << "*t" << 2 << false;
    QTest::newRow("parametric, y(t) empty") << 763 << "t" << "" << 0 << false;
}

// The check box shows the success message only after a clean compile; a
// failing check keeps the dialog open and leaves the curve as it was.
void tst_AnalyticCurvePages::check()
{
    QFETCH(int, id);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, syntaxBoxes);
    QFETCH(bool, passes);
    CRecordingDialogs dialogs;
    Curve* c = curve(id);
    auto page = open(c);
    exprField(page.get())->setText(first);
    if (id == 763)
        exprField(page.get(), 1)->setText(second);
    page->OnTest();
    QStringList expected;
    for (int i = 0; i < syntaxBoxes; ++i)
        expected << QStringLiteral("IDS_CEM_EXPRSYNTAX|");
    if (passes)
        expected << QStringLiteral("|IDS_GEOMETRY_ANALYTIC_CURVE_EXPR_OK");
    // The compiler's message (empty for a plain syntax error) is left aside.
    QStringList shown = dialogs.m_shown;
    for (QString& s : shown)
        if (s.startsWith("IDS_CEM_EXPRSYNTAX|"))
            s = QStringLiteral("IDS_CEM_EXPRSYNTAX|");
    QCOMPARE(shown, expected);
    QCOMPARE(page->GetPreviewCurve() != nullptr, passes);
    dialogs.m_shown.clear();
    QCOMPARE(ok(c, *page), passes);
    auto* argu = static_cast<CAnalyticGeometryArgu_Typed*>(c->GetArgu());
    QCOMPARE(argu->HasCode(), passes);
}

void tst_AnalyticCurvePages::previewIsThePagesOwn_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("y = f(x)") << 761 << "x*x" << "";
    QTest::newRow("polar") << 762 << "1" << "";
    QTest::newRow("parametric") << 763 << "t" << "t*t";
}

// Until a check the preview is the empty rectangle; a check draws the
// system and the curve there. Cancel leaves the curve without the checked
// equation, OK hands it over.
void tst_AnalyticCurvePages::previewIsThePagesOwn()
{
    QFETCH(int, id);
    QFETCH(QString, first);
    QFETCH(QString, second);
    CRecordingDialogs dialogs;
    Curve* c = curve(id);
    auto* argu = static_cast<CAnalyticGeometryArgu_Typed*>(c->GetArgu());
    {
        auto page = open(c);
        QCOMPARE(page->m_rcPreview, QRect(QPoint(29, 129), QPoint(367, 369)));
        QCOMPARE(inkInPreview(page.get()), 0);
        exprField(page.get())->setText(first);
        if (id == 763)
            exprField(page.get(), 1)->setText(second);
        page->OnTest();
        const int withCurve = inkInPreview(page.get());
        QVERIFY(withCurve > 0);
        if (!qEnvironmentVariableIsEmpty("DRAVIX_SCREENSHOTS")) {
            page->show(); // the fonts as the dialog adapts them
            page->grab().save(QStringLiteral("%1/typed-page-%2.png").arg(qEnvironmentVariable("DRAVIX_SCREENSHOTS")).arg(id));
        }
    } // Cancel: the page goes, nothing stored
    QVERIFY(!argu->HasCode());
    auto page = open(c);
    exprField(page.get())->setText(first);
    if (id == 763)
        exprField(page.get(), 1)->setText(second);
    QVERIFY(ok(c, *page));
    QVERIFY(argu->HasCode());
}

void tst_AnalyticCurvePages::reopenShowsStoredValues()
{
    CRecordingDialogs dialogs;
    Curve* c = curve(762);
    auto page = open(c);
    auto* p = static_cast<CPropertyGeometryAnalyticPolarCurve*>(page.get());
    p->m_pForm[1]->click();
    QCOMPARE(p->m_pEquation->text(), QStringLiteral("方程(&E) w = "));
    p->m_pPi->setChecked(true);
    p->m_pExpr->setText("r/2");
    p->m_pFrom->setText("0.123456789");
    p->m_pTo->setText("junk");
    QVERIFY(ok(c, *page));
    page = open(c);
    p = static_cast<CPropertyGeometryAnalyticPolarCurve*>(page.get());
    QVERIFY(p->m_pForm[1]->isChecked());
    QCOMPARE(p->m_pRangeCaption->text(), QStringLiteral("限定 r 取值范围在(&L)"));
    QVERIFY(p->m_pPi->isChecked());
    QCOMPARE(p->m_pExpr->text(), QStringLiteral("r/2"));
    QCOMPARE(p->m_pFrom->text(), QStringLiteral("0.123457"));
    QCOMPARE(p->m_pTo->text(), QStringLiteral("0"));
    // OK without changes keeps the digits the field does not show.
    auto* polar = static_cast<CAnalyticGeometryArgu_PolarCurve*>(c->GetArgu());
    QVERIFY(ok(c, *page));
    QCOMPARE(polar->m_dMin, 0.123456789);
    page = open(c);
    static_cast<CPropertyGeometryAnalyticPolarCurve*>(page.get())->m_pFrom->setText("0.5");
    QVERIFY(ok(c, *page));
    QCOMPARE(polar->m_dMin, 0.5);

    Curve* e = curve(763);
    page = open(e);
    exprField(page.get())->setText("cos(t)");
    exprField(page.get(), 1)->setText("sin(t)");
    QVERIFY(ok(e, *page));
    page = open(e);
    QCOMPARE(exprField(page.get())->text(), QStringLiteral("cos(t)"));
    QCOMPARE(exprField(page.get(), 1)->text(), QStringLiteral("sin(t)"));
    QVERIFY(dialogs.m_shown.isEmpty());
}

// The miniature scales a system to the rectangle: a tiny one scales its
// tick spacing up beyond what the field holds, which stays a positive
// length, and the preview paints.
void tst_AnalyticCurvePages::tinySystemKeepsItsTicks()
{
    CRecordingDialogs dialogs;
    for (int i = 0; i < m_system->GetPointCount(); ++i)
        m_system->m_ptPoints[i] /= 100;
    Curve* c = curve(761);
    auto page = open(c);
    QVERIFY(page->m_coordinate.m_nXTickSpace > 0);
    QVERIFY(page->m_coordinate.m_nYTickSpace > 0);
    exprField(page.get())->setText("x");
    page->OnTest();
    QVERIFY(inkInPreview(page.get()) > 0);
}

void tst_AnalyticCurvePages::hostileExpressions_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("deep parentheses") << QString(20000, '(') + "x" + QString(20000, ')');
    QTest::newRow("deep unary minus") << QString(20000, '-') + "x";
    QTest::newRow("long sum") << QString("x+").repeated(5000) + "x";
    QTest::newRow("long name") << QString(5000, 'a');
    QTest::newRow("long number") << QString(5000, '9');
    QTest::newRow("open call") << "sin(cos(tan(";
    QTest::newRow("open string") << "\"abc";
    QTest::newRow("wide characters") << QString::fromUtf8("x＋√（x）\u0000y");
    QTest::newRow("cell reference") << "A1+B2";
}

// Typed text is outside input: every answer is a length within the buffer
// or a refusal, never a crash (the sanitizers watch the buffer).
void tst_AnalyticCurvePages::hostileExpressions()
{
    QFETCH(QString, text);
    CRecordingDialogs dialogs;
    Curve* c = curve(761);
    auto page = open(c);
    auto* d = static_cast<CPropertyGeometryAnalyticDigitalCurve*>(page.get());
    d->m_pExpr->setMaxLength(100000);
    d->m_pExpr->setText(text);
    const bool passed = d->Test();
    QVERIFY(d->m_nCodeLen < CTransExpr::TokenTextSize);
    QCOMPARE(passed, dialogs.m_shown.isEmpty());
    if (passed) {
        d->Preview();
        QVERIFY(inkInPreview(page.get()) >= 0);
    }
}

QTEST_MAIN(tst_AnalyticCurvePages)
#include "tst_analyticcurvepages.moc"
