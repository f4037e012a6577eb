// Every page of the analytic objects (the axis pages, the equation pages of
// the curves and of the curves drawn with the mouse) opened as the property
// dialog opens it, at the screen's resolution: every text is one of the
// text resources (no key shows), and off 72 dpi each text widget's font is
// adapted to the resolution. CTest runs this at 72 and 96 dpi as well; with
// DRAVIX_SCREENSHOTS naming a folder each page is saved there for review.
#include "../../geometry/constructionfixture.h"

#include "analytic/analyticcoordinate.h"
#include "textdialogs/dxgeneraldialog.h"
#include "properties/objectpropertysheet.h"
#include "windows/dxconfig.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

#include <memory>

namespace {

// The text a widget shows, empty when it shows none.
QString shownText(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return group->title();
    return QString();
}

// A text resource key shown in place of its text: the pages' keys are
// their class names and widget names, the others IDS_ names.
bool isKey(const QString& text)
{
    return text.startsWith(QLatin1String("CProperty")) || text.startsWith(QLatin1String("IDS_"));
}

} // namespace

class tst_AnalyticPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { m_d.reset(); }

    void resolutionInForce();
    void pagesAtThisResolution_data();
    void pagesAtThisResolution();

private:
    std::unique_ptr<ConstructionDoc> m_d;
};

void tst_AnalyticPages::initTestCase()
{
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
}

// The run's resolution is the one CTest asked for, so the checks below run
// at it.
void tst_AnalyticPages::resolutionInForce()
{
    const int asked = qEnvironmentVariableIntValue("QT_FONT_DPI");
    if (asked <= 0)
        QSKIP("the platform's own resolution");
    QCOMPARE(CDXGeneralDialog::LogicalDpi(), double(asked));
}

void tst_AnalyticPages::pagesAtThisResolution_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("page");
    QTest::newRow("700 axes") << 700 << 0;
    QTest::newRow("134 number axis") << 134 << 0;
    for (int id : {701, 702, 711, 712, 713, 720, 721, 722, 723, 761, 762, 763, 771, 772, 773, 774, 775})
        QTest::newRow(qPrintable(QStringLiteral("%1 equation").arg(id))) << id << 0;
}

// Shown at this resolution, the page shows its texts, not their keys, in
// fonts adapted to the resolution (the widgets keep their rectangles).
void tst_AnalyticPages::pagesAtThisResolution()
{
    QFETCH(int, id);
    QFETCH(int, page);
    m_d.reset(new ConstructionDoc);
    auto* system = static_cast<CDrawObject_Geometry_Analytic_Coordinate*>(m_d->add(700, QPoint(1000, 1000)));
    CGeometryObject* object = id == 700 ? system : (id == 134 ? m_d->add(134, QPoint(1000, 8000)) : m_d->add(id, QPoint(3000, 2000)));
    if (id != 700 && id != 134)
        object->AddDeriveParent(system);
    QVector<CObjectPropertySheet*> pages;
    QStringList titles;
    object->CreatePropertyChildDialog(pages, titles);
    QVERIFY(page < pages.size());
    std::unique_ptr<CObjectPropertySheet> sheet(pages[page]);
    pages.remove(page);
    qDeleteAll(pages);
    sheet->m_pDrawObject = object;
    object->OnInitPropertyDialogData(page, sheet.get());
    sheet->OnInitDialog();
    sheet->show();
    QVERIFY(QTest::qWaitForWindowExposed(sheet.get()));
    // The page's own title is not shown: the tab takes the object's title.
    QStringList faults;
    const bool adapted = CDXGeneralDialog::LogicalDpi() != 72.0;
    for (QWidget* w : sheet->findChildren<QWidget*>()) {
        const QString text = shownText(w);
        if (text.isEmpty())
            continue;
        if (isKey(text))
            faults << QStringLiteral("key %1 shown").arg(text);
        if (adapted && !w->property("dxBasePointSize").isValid())
            faults << QStringLiteral("\"%1\" keeps its font").arg(text);
    }
    const QString folder = qEnvironmentVariable("DRAVIX_SCREENSHOTS");
    if (!folder.isEmpty())
        sheet->grab().save(QStringLiteral("%1/page-%2-%3-%4dpi.png")
                               .arg(folder)
                               .arg(id)
                               .arg(page)
                               .arg(int(CDXGeneralDialog::LogicalDpi())));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
}

QTEST_MAIN(tst_AnalyticPages)
#include "tst_analyticpages.moc"
