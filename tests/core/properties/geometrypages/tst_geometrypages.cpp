// The default page set of geometry objects through the property dialog:
// which pages, in which order, and what each takes from and gives back to
// the object.
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "foundation/geometryobject.h"
#include "properties/dlgproperty.h"
#include "properties/propertyfill.h"
#include "properties/propertyline.h"
#include "properties/propertyheaderfooter.h"
#include "properties/propertyrotate.h"
#include "shapes/textframe.h"
#include "windows/dxconfig.h"

#include <QtCore/QBuffer>
#include <QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTabWidget>

#include <memory>

namespace {

// Builds geometry objects by id, opens a CDlgProperty on them and compares what the object holds
// before and after okAction. make supplies an object ready for a dialog, points takes a copy of
// its points, and pageOf finds one page of the open dialog by its type. Some tests go through the
// whole dialog, while the rotation tests hand a single page to OnSavePropertyDialogData.
// initTestCase has to load the text resource and the configuration first. The object is declared
// before its dialog in each test, so the dialog is destroyed while the object still exists.
std::unique_ptr<CGeometryObject> make(int id)
{
    // An object that is not a CGeometryObject casts to null; the test below then skips the member
    // calls and the caller gets an empty pointer, which pageSet checks with QVERIFY.
    auto* object = dynamic_cast<CGeometryObject*>(DXCreateDrawObject(id));
    if (object && object->GetPointCount() > 0)
        object->InitPt1();
    return std::unique_ptr<CGeometryObject>(object);
}

// Returns the first page in the order of m_vecPages that is a Page or derives from it, or null if
// the dialog has none. Most callers use the result unchecked, so they must name a page their
// object is known to offer.
template <class Page>
Page* pageOf(CDlgProperty& dialog)
{
    for (CObjectPropertySheet* p : dialog.m_vecPages)
        if (auto* page = qobject_cast<Page*>(p))
            return page;
    return nullptr;
}

// A figure that keeps its rotation as a value instead of turning its points.
class StoredTurn : public CGeometryObject
{
public:
    StoredTurn() : CGeometryObject(4, 1000, 1000) {}
    int GetClass() override { return 9999; }
    // With the angle kept as a value, rotation() can demand exact hundredths, where turnedPoints()
    // has to allow for the rounding of integer points.
    bool IsRotateAngleStored() override { return true; }
};

QVector<QPoint> points(CGeometryObject* o)
{
    // The points are copied by value, so a list taken before the dialog opens does not follow
    // later changes to the object.
    return QVector<QPoint>(o->m_ptPoints, o->m_ptPoints + o->GetPointCount());
}

} // namespace

// Qt Test runs initTestCase first, then calls each slot that has a _data partner once for each row
// the partner adds.
class tst_GeometryPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageSet_data();
    void pageSet();
    void recordsGoBackWhole();
    void rotation_data();
    void rotation();
    void turnedPoints();
    void headerFooterBox();
};

void tst_GeometryPages::initTestCase()
{
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    QVERIFY(CDXConfig::initConfig());
}

void tst_GeometryPages::pageSet_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("parallelogram") << 102 << QStringList{"线条", "填充", "旋转"};
    // The tab titles are compared as a whole list, so an extra rotation page on this object fails
    // the row as surely as a wrong order does.
    QTest::newRow("text box, does not turn") << 997 << QStringList{"线条", "填充"};
}

void tst_GeometryPages::pageSet()
{
    QFETCH(int, id);
    QFETCH(QStringList, tabs);
    std::unique_ptr<CGeometryObject> object = make(id);
    QVERIFY(object);
    CDlgProperty dialog(object.get(), nullptr);
    QStringList shown;
    for (int i = 0; i < dialog.tabWidget()->count(); ++i)
        shown << dialog.tabWidget()->tabText(i);
    QCOMPARE(shown, tabs);
}

void tst_GeometryPages::recordsGoBackWhole()
{
    std::unique_ptr<CGeometryObject> object = make(102);
    // These values are set before the dialog is built, so a field that a page drops or recomputes
    // on the way shows up in the comparisons after okAction.
    object->m_propLine.m_nStyle = 7;
    object->m_propLine.m_nWidth = 30;
    object->m_propLine.m_nExtra1 = 5;
    object->m_propFill.m_nKind = 4;
    object->m_propFill.m_nPattern = 102;
    object->m_propFill.m_nColor = 0x80112233;
    object->SetRotateAngle(1234);
    const tagPropertyLine line = object->m_propLine;
    const tagPropertyFill fill = object->m_propFill;
    // Taken after SetRotateAngle, so these are the turned points. An OK that applied the same
    // angle a second time would move them.
    const QVector<QPoint> before = points(object.get());
    // The angle is read back instead of assumed to be 1234, because this figure works it out from
    // its integer points and may land a hundredth or so away.
    const unsigned short rotation = object->GetRotateAngle();

    CDlgProperty dialog(object.get(), nullptr);
    // Checked before okAction: the dialog's constructor must already have handed the object's
    // records to the pages.
    QCOMPARE(pageOf<CPropertyLine>(dialog)->m_propertyLine, line);
    QCOMPARE(pageOf<CPropertyFill>(dialog)->m_propertyFill, fill);
    // The object counts in hundredths of a degree and the page in degrees, so 1234 would appear as
    // 12.34.
    QCOMPARE(pageOf<CPropertyRotate>(dialog)->m_dAngle, rotation / 100.0);
    dialog.okAction();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(object->m_propLine, line);
    QCOMPARE(object->m_propFill, fill);
    QCOMPARE(object->GetRotateAngle(), rotation);
    QCOMPARE(points(object.get()), before);
}

void tst_GeometryPages::rotation_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<int>("hundredths");
    // 12.345 degrees is 1234.5 hundredths, and the half is cut off, not rounded up.
    QTest::newRow("12.345") << 12.345 << 1234;
    QTest::newRow("12.34") << 12.34 << 1234;
    // Angles are brought into one turn of 36000 hundredths: -1000 + 36000 = 35000, and in the next
    // row 72050 - 2 * 36000 = 50.
    QTest::newRow("-10") << -10.0 << 35000;
    QTest::newRow("720.5") << 720.5 << 50;
}

void tst_GeometryPages::rotation()
{
    QFETCH(double, degrees);
    QFETCH(int, hundredths);
    auto object = std::make_unique<StoredTurn>();
    CDlgProperty dialog(object.get(), nullptr);
    CPropertyRotate* page = pageOf<CPropertyRotate>(dialog);
    QVERIFY(page);
    QCOMPARE(page->m_dAngle, 0.0);
    // The object reads the page's value after the page's exchange.
    object->OnSavePropertyDialogData(2, page);
    QCOMPARE(int(object->GetRotateAngle()), 0);
    // The angle is set on the member, not typed into the edit box, so this tests the object's
    // conversion alone.
    page->m_dAngle = degrees;
    object->OnSavePropertyDialogData(2, page);
    QCOMPARE(int(object->GetRotateAngle()), hundredths);
}

void tst_GeometryPages::turnedPoints()
{
    // A figure that turns its points reads its angle back from them.
    std::unique_ptr<CGeometryObject> object = make(102);
    CDlgProperty dialog(object.get(), nullptr);
    CPropertyRotate* page = pageOf<CPropertyRotate>(dialog);
    page->m_dAngle = 30;
    object->OnSavePropertyDialogData(2, page);
    // 30 degrees is 3000 hundredths; turning integer points rounds them, so 2998 to 3002 is
    // accepted.
    QVERIFY2(std::abs(object->GetRotateAngle() - 3000) <= 2, qPrintable(QString::number(object->GetRotateAngle())));
}

void tst_GeometryPages::headerFooterBox()
{
    // Its default pages, then where it shows; the heading rule is kept in
    // memory only, its record having no field for it.
    CDrawObject_Geometry_HeaderFooterBox box;
    box.m_byShowEven = 0;
    {
        // The inner block ends the dialog's life before the box is read, so the checks after it
        // see what the object itself kept.
        CDlgProperty dialog(&box, nullptr);
        QStringList shown;
        for (int i = 0; i < dialog.tabWidget()->count(); ++i)
            shown << dialog.tabWidget()->tabText(i);
        QCOMPARE(shown, QStringList({"线条", "填充", "页眉页脚"}));
        auto* page = pageOf<CPropertyHeaderFooter>(dialog);
        // Box 2 mirrors m_byShowEven, cleared above. Of the others, box 0 ends up in m_byShowFirst
        // and box 3 in m_bTitleRelated, while m_byShowOdd is left alone and must stay 1.
        QVERIFY(!page->checkBox(2)->isChecked());
        page->checkBox(0)->setChecked(false);
        page->checkBox(3)->setChecked(true);
        page->levelCombo()->setCurrentIndex(1);
        page->appearCombo()->setCurrentIndex(1);
        dialog.okAction();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(QVector<int>({box.m_byShowFirst, box.m_byShowOdd, box.m_byShowEven}), QVector<int>({0, 1, 0}));
    QCOMPARE(QVector<int>({box.m_bTitleRelated, box.m_nTitleLevel, box.m_nTitleAppear}), QVector<int>({1, 1, 1}));

    CDrawObject_Geometry_HeaderFooterBox copy;
    // Assign carries the heading rule from object to object, unlike the saved record read back
    // further down.
    copy.Assign(&box);
    QCOMPARE(copy.m_nTitleLevel, 1);
    QVERIFY(copy.m_bTitleRelated);
    QBuffer record;
    record.open(QIODevice::ReadWrite);
    box.OnSaveDeriveProperty(&record);
    CDrawObject_Geometry_HeaderFooterBox read;
    record.seek(0);
    quint16 tag = 0;
    quint32 length = 0;
    // The stream is a run of records, each a 16-bit tag, a 32-bit length and that many bytes of
    // data. A failed read at the end stops the loop.
    while (DxRead(&record, tag) && DxRead(&record, length)) {
        if (tag == DX_TAG_HEADERFOOTER) {
            QCOMPARE(length, 5u);
            QVERIFY(read.OnLoadDeriveProperty(&record, tag, length));
            break;
        }
        // The position is already past the tag and the length, so adding the length lands on the
        // next record's tag.
        record.seek(record.pos() + length);
    }
    QCOMPARE(QVector<int>({read.m_byShowFirst, read.m_byShowOdd, read.m_byShowEven}), QVector<int>({0, 1, 0}));
    // The heading rule comes back as 0, -1, -1 although the box that was saved had 1, 1, 1.
    QCOMPARE(QVector<int>({read.m_bTitleRelated, read.m_nTitleLevel, read.m_nTitleAppear}), QVector<int>({0, -1, -1}));
}

QTEST_MAIN(tst_GeometryPages)
#include "tst_geometrypages.moc"
