// Every property page of the editor is offered by an object: the table
// below names, for each page class of core/properties, core/subjectpages,
// core/dialogs and core/analytic, objects whose property dialog shows it,
// opened through the root's property command (the table command for a
// table) on objects the root made; a scan of those folders' headers finds
// any page class the table does not name. A page built but offered by no
// object fails here.
#include "../../simulation/simtestutil.h"
#include "../../textdialogs/tables/tableform.h"
#include "../propertytestutil.h"

#include "foundation/drawobjectfactory.h"
#include "properties/objectpropertysheet.h"
#include "windows/dxconfig.h"

#include "runmodal.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>

namespace {

// Where the offering object is made before its dialog opens.
enum class Where {
    Drawn,       // armed by the root and drawn with the mouse (inline ids: taken by the caret)
    OnSystem,    // drawn while a coordinate system (700) is selected
    InRigidBody, // dropped into a rigid-body frame (6000), as the editor binds it
    InTable,     // the table command on a cell of an inserted table
};

struct Offer
{
    const char* page;
    QVector<int> ids;
    Where where = Where::Drawn;
};

// A page that nothing offers has no row; a row's ids are examples, not all
// the objects that offer the page. Bases of several pages are shown by an
// object of one of their pages; the fill page's two tabs by a fill page.
const Offer kOffers[] = {
    // core/properties
    {"CObjectPropertySheet", {100}},
    {"CPropertyLine", {100, 130, 3401, 152, 153, 154, 155, 161, 2700, 2701, 2603}},
    {"CPropertyFill", {100, 102, 5600, 2700, 2701, 2722, 2603}},
    {"CPropertyFillSolidDialog", {100}},
    {"CPropertyFillGradientDialog", {100}},
    {"CPropertyRotate", {100, 110, 2700, 2722, 2603}},
    {"CPropertyArrow", {3120}},
    {"CPropertyLineArrow", {130, 133}},
    {"CPropertyFont", {700, 4709, 5600}},
    {"CPropertyGridFixCount", {108}},
    {"CPropertyGridFixUnit", {109}},
    {"CPropertyHeaderFooter", {993}},
    {"CPropertyChartType", {995}},
    {"CPropertyChartData", {995}},
    {"CPropertyChartAxis", {995}},
    {"CPropertyCircleArc", {121, 180}},
    {"CPropertyUserDefineAngle", {131}},
    {"CPropertyUserDefineCircle", {121}},
    {"CPropertyUserDefineSquare", {101}},
    {"CPropertyUserDefineLine", {130}},
    {"CPropertyUserDefineRectangle", {100}},
    {"CPropertyUserDefinePoint", {120}},
    {"CPropertyUserDefineTriangle", {110}},
    {"CPropertyTableAlign", {9700}, Where::InTable},
    {"CPropertyTableFrame", {9700}, Where::InTable},
    // core/analytic
    {"CPropertyCoordinateAxis", {700}},
    {"CPropertyBasicCoordinateAxis", {134}},
    {"CPropertyGeometryAnalyticPoint", {701}, Where::OnSystem},
    {"CPropertyGeometryAnalyticLine", {702}, Where::OnSystem},
    {"CPropertyGeometryAnalyticParabola", {711}, Where::OnSystem},
    {"CPropertyGeometryAnalyticEllipse", {712}, Where::OnSystem},
    {"CPropertyGeometryAnalyticHyperbola", {713}, Where::OnSystem},
    {"CPropertyGeometryAnalyticExpLog", {720}, Where::OnSystem},
    {"CPropertyGeometryAnalyticSinCos", {721}, Where::OnSystem},
    {"CPropertyGeometryAnalyticArcsinArccos", {722}, Where::OnSystem},
    {"CPropertyGeometryAnalyticTgCtgArctgArcctg", {723}, Where::OnSystem},
    {"CPropertyGeometryAnalyticCurve", {761}, Where::OnSystem},
    {"CPropertyGeometryAnalyticFormCurve", {761}, Where::OnSystem},
    {"CPropertyGeometryAnalyticDigitalCurve", {761}, Where::OnSystem},
    {"CPropertyGeometryAnalyticPolarCurve", {762}, Where::OnSystem},
    {"CPropertyGeometryAnalyticEquationCurve", {763}, Where::OnSystem},
    // core/dialogs
    {"CPropertyTianZiFrame", {5600, 5601}},
    {"CPropertyActiveResistance", {8013, 8014, 8017}},
    {"dxphicsobjectftipropertydlg", {6031}, Where::InRigidBody},
    {"dxphicsobjectartillerypropertydlg", {6030}, Where::InRigidBody},
    // core/subjectpages
    {"dxphicsobjectporpertydlg", {6031, 100}, Where::InRigidBody},
    {"CPropertyActiveMeter", {8011}},
    {"CPropertyActiveAmmeter", {8011}},
    {"CPropertyActiveVoltmeter", {8012}},
    {"CPropertyChemistryBond", {4800, 4802, 4810}},
    {"CPropertyChemistryElectronFormula", {2900}},
    {"CPropertyChemistryElectronTransferArrow", {4602}},
    {"CPropertyChemistryMoleculaFormulaDirection", {4700, 4709}},
    {"CPropertyElementDefine", {4501}},
    {"CPropertyElectricsSource", {3501}},
    {"CPropertyElectricsMeter", {3591}},
    {"CPropertyElectricsCoil", {3620}},
    {"CPropertyElectricsElectron", {3611}},
    {"CPropertyMegneticFieldBase", {3601}},
    {"CPropertyMegneticField", {3601}},
    {"CPropertyMegneticCircleField", {3631}},
    {"CPropertyCalorificsTubeBase", {3201}},
    {"CPropertyCalorificsTube", {3201}},
    {"CPropertyCalorificsUTube", {3202}},
    {"CPropertyMeterDial", {3596}},
    {"CPropertyMeterArc", {3597}},
    {"CPropertyShadowline", {3113}},
    {"CPropertyWaveGap", {3401}},
    {"CPropertyRefractionpropertydlg", {3311, 3312}},
    {"CDXCheckBoxPage", {4002}},
    {"CPropertyPlug", {4002, 4101}},
    {"CPropertyDryTubeDefine", {4106}},
    {"CPropertyRubberDefine", {4110}},
    {"CPropertyRubber2Define", {4112}},
    {"CPropertyElicitationCom", {4304}},
    {"CDXNumberPage", {4002}},
    {"CPropertyTestTubeSideJaws", {4113}},
    {"CPropertyRatio", {4002}},
    {"CPropertyAsbestineNet", {4308}},
    {"CPropertyStraightPipeDefine", {4110}},
};

// Pages the editor has but no object offers, and why.
const char* const kOfferedByNone[] = {
    // The nets' display scale: no object lists the page among its pages;
    // a net's scale is kept from the document it was read from.
    "CPropertySolidSpreadScale",
};

bool isInline(int id) { return (id >= 1001 && id <= 1999) || (id >= 2900 && id <= 2998); }

// The classes of the pages a dialog shows, with their bases.
QSet<QString> pageClasses(QDialog* dialog)
{
    QSet<QString> out;
    if (!dialog)
        return out;
    for (CObjectPropertySheet* page : dialog->findChildren<CObjectPropertySheet*>())
        for (const QMetaObject* m = page->metaObject(); m; m = m->superClass())
            out << QString::fromLatin1(m->className());
    return out;
}

// The pages one object's property dialog shows: run, read, cancelled.
QSet<QString> openDialog(const std::function<void()>& command)
{
    QSet<QString> seen;
    RunModalExec([&] { command(); return 0; }, [&seen](QDialog* dialog) {
        seen = pageClasses(dialog);
        if (dialog)
            dialog->reject();
    });
    return seen;
}

// A document whose root makes the objects, without dialogs while they are
// made (as the toolbox image generator makes them), with the core's
// dialogs while their property command runs.
struct Maker
{
    SimDoc doc;
    CDXDraTypesetArea& root = doc.root;

    QPoint device(QPoint at) { return root.LogicCoordToDeviceCoord(at) - QPoint(int(root.m_nScrollX), int(root.m_nScrollY)); }

    QVector<CDrawObject*> objects()
    {
        QVector<CDrawObject*> out;
        if (QVector<CDrawObject*>* list = root.GetRootTextArea()->GetObjectList(0x40))
            out += *list;
        out += root.GetRootTextArea()->m_arrEmbedObject;
        return out;
    }

    // The object of the id as the root makes it: armed and drawn, or
    // taken by the caret.
    CDrawObject* make(int id, QPoint from = QPoint(3000, 3000), QPoint to = QPoint(9000, 7000))
    {
        const QVector<CDrawObject*> before = objects();
        root.m_pCurTypesetArea = root.GetRootTextArea();
        if (!root.InsertReadyObject(DXCreateDrawObject(id), isInline(id) ? 1 : 64))
            return nullptr;
        if (root.m_pInsertDrawObject) {
            const QPoint a = device(from), b = device(to);
            root.OnMouseMove(a);
            root.OnLButtonDown(a);
            root.OnMouseMove(a + (b - a) / 2);
            root.OnMouseMove(b);
            root.OnLButtonUp(b);
        }
        for (CDrawObject* p : objects())
            if (!before.contains(p) && p->GetClass() == DXCreateDrawObjectClass(id))
                return p;
        return nullptr;
    }

    static int DXCreateDrawObjectClass(int id)
    {
        std::unique_ptr<CDrawObject> probe(DXCreateDrawObject(id));
        return probe ? probe->GetClass() : -1;
    }

    QSet<QString> pages(CDrawObject* object)
    {
        if (!object)
            return {};
        CoreDialogs dialogs;
        root.m_pFocusDrawObject = object;
        return openDialog([this] { root.OnObjectProperty(); });
    }
};

// The pages the objects of an offer show, one object at a time.
QSet<QString> offeredBy(int id, Where where)
{
    switch (where) {
    case Where::Drawn: {
        Maker m;
        // The transfer arrow stands on its equation.
        if (id == 4602) {
            auto* equation = m.make(4601);
            CoreDialogs dialogs;
            m.root.m_pFocusDrawObject = equation;
            return openDialog([&m] { m.root.OnChemistryTransfer(); });
        }
        return m.pages(m.make(id));
    }
    case Where::OnSystem: {
        Maker m;
        CDrawObject* system = m.make(700);
        if (!system)
            return {};
        m.root.m_pFocusDrawObject = system;
        return m.pages(m.make(id));
    }
    case Where::InRigidBody: {
        Maker m;
        auto* frame = dynamic_cast<CDrawObject_Active_PhysicsBox*>(DXCreateDrawObject(6000));
        frame->m_nWidth = frame->m_nHeight = 20000;
        frame->m_ptPoints[1] = QPoint(20000, 0);
        frame->m_ptPoints[2] = QPoint(20000, 20000);
        frame->m_ptPoints[3] = QPoint(0, 20000);
        placeFrame(m.root, frame, QPoint(2000, 3000));
        return m.pages(drop(frame, DXCreateDrawObject(id), QPoint(5000, 5000)));
    }
    case Where::InTable: {
        TableForm table;
        table.insert(2, 2);
        table.enter(0, 0);
        return openDialog([&table] { table.root()->TableCellProperty(); });
    }
    }
    return {};
}

// The page classes declared in the headers of a source folder: classes
// derived from the page base, or from such a class.
QSet<QString> declaredPageClasses(const QStringList& folders)
{
    QMap<QString, QString> baseOf;
    const QRegularExpression declaration(QStringLiteral("class\\s+(\\w+)\\s*(?:final\\s*)?:\\s*public\\s+(\\w+)"));
    for (const QString& folder : folders) {
        QDirIterator it(folder, {QStringLiteral("*.h")}, QDir::Files);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            auto m = declaration.globalMatch(QString::fromUtf8(file.readAll()));
            while (m.hasNext()) {
                const auto match = m.next();
                baseOf.insert(match.captured(1), match.captured(2));
            }
        }
    }
    QSet<QString> pages{QStringLiteral("CObjectPropertySheet")};
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = baseOf.cbegin(); it != baseOf.cend(); ++it)
            if (pages.contains(it.value()) && !pages.contains(it.key())) {
                pages << it.key();
                grew = true;
            }
    }
    return pages;
}

} // namespace

class tst_OfferedPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyPageIsOffered_data();
    void everyPageIsOffered();
    void everyPageClassIsListed();
};

void tst_OfferedPages::initTestCase()
{
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    QVERIFY(CDXConfig::initConfig());
}

void tst_OfferedPages::everyPageIsOffered_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("where");
    for (const Offer& offer : kOffers)
        for (int id : offer.ids)
            QTest::newRow(qPrintable(QStringLiteral("%1 by %2").arg(QLatin1String(offer.page)).arg(id)))
                << QString::fromLatin1(offer.page) << id << int(offer.where);
}

void tst_OfferedPages::everyPageIsOffered()
{
    QFETCH(QString, page);
    QFETCH(int, id);
    QFETCH(int, where);
    // One dialog per object, shared by the rows that name it.
    static std::map<std::pair<int, int>, QSet<QString>> shown;
    const auto key = std::make_pair(id, where);
    if (!shown.count(key))
        shown[key] = offeredBy(id, Where(where));
    const QSet<QString>& pages = shown[key];
    QVERIFY2(!pages.isEmpty(), qPrintable(QStringLiteral("%1 opened no property dialog").arg(id)));
    QVERIFY2(pages.contains(page), qPrintable(QStringLiteral("%1's dialog shows %2").arg(id).arg(pages.values().join(' '))));
}

void tst_OfferedPages::everyPageClassIsListed()
{
    QStringList folders;
    for (const char* folder : {"properties", "subjectpages", "dialogs", "analytic"})
        folders << QStringLiteral(DRAVIX_CORE_SOURCE_DIR "/") + QLatin1String(folder);
    const QSet<QString> declared = declaredPageClasses(folders);
    QVERIFY2(declared.size() > 50, "the scan finds the page classes");
    QSet<QString> listed;
    for (const Offer& offer : kOffers)
        listed << QString::fromLatin1(offer.page);
    for (const char* page : kOfferedByNone) {
        QVERIFY2(declared.contains(QLatin1String(page)), page);
        listed << QString::fromLatin1(page);
    }
    QStringList missing = (declared - listed).values();
    missing.sort();
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("offered by no object: ") + missing.join(' ')));
}

QTEST_MAIN(tst_OfferedPages)
#include "tst_offeredpages.moc"
