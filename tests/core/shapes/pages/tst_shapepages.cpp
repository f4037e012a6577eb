// The property pages of the basic figures through the property dialog:
// each class's tabs in its order, every page showing and taking back the
// record at its place, Cancel changing nothing, and OK in a real view being
// one undo step.
#include "../shapefixture.h"

#include "../../document/view/viewtestutil.h"

#include "document/macrorecords.h"
#include "properties/comboboxline.h"
#include "properties/dlgproperty.h"
#include "properties/dxcoredialogs.h"
#include "properties/propertyarrow.h"
#include "properties/propertyfill.h"
#include "properties/propertyline.h"
#include "properties/propertyrotate.h"
#include "shapes/basicshapes.h"
#include "windows/dxconfig.h"

#include <QBuffer>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "runmodal.h"

namespace {

// Titles are collected in tab order, so comparing the list with an expected one checks the order
// of the pages as well as their presence.
QStringList tabsOf(CDlgProperty& dialog)
{
    QStringList tabs;
    for (int i = 0; i < dialog.tabWidget()->count(); ++i)
        tabs << dialog.tabWidget()->tabText(i);
    return tabs;
}

// Records a page edits, each made different from the others.
void markRecords(CGeometryObject* object)
{
    object->m_propLine.m_nStyle = 2;
    object->m_propLine.m_nWidth = 45;
    object->m_propFill.m_nKind = 1;
    object->m_propFill.m_nColor = 0xff336699;
    if (auto* circle = dynamic_cast<CDrawObject_Basic_Circle*>(object)) {
        circle->m_propRadiusLine.m_nStyle = 3;
        circle->m_propArcLine.m_nStyle = 4;
        circle->m_propFill2.m_nKind = 1;
        circle->m_propFill2.m_nColor = 0xff996633;
    }
    if (auto* ellipse = dynamic_cast<CDrawObject_Basic_Ellipse*>(object)) {
        ellipse->m_propRadiusLine.m_nStyle = 3;
        ellipse->m_propArcLine.m_nStyle = 4;
        ellipse->m_propFill2.m_nKind = 1;
    }
    if (auto* line = dynamic_cast<CDrawObject_Basic_Line*>(object))
        line->m_propArrow.m_nStartKind = DX_ARROW_CIRCLE;
}

// The records the pages edit, as they stand. (A size page's OK rebuilds
// the figure's points from what it shows; that is the size pages' test.)
QByteArray state(CGeometryObject* object)
{
    // The records go into one buffer in a fixed order, so two states of the same figure can be
    // compared byte for byte.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    object->m_propLine.Write(&buffer);
    object->m_propFill.Write(&buffer);
    if (auto* circle = dynamic_cast<CDrawObject_Basic_Circle*>(object)) {
        circle->m_propRadiusLine.Write(&buffer);
        circle->m_propArcLine.Write(&buffer);
        circle->m_propFill2.Write(&buffer);
    }
    if (auto* ellipse = dynamic_cast<CDrawObject_Basic_Ellipse*>(object)) {
        ellipse->m_propRadiusLine.Write(&buffer);
        ellipse->m_propArcLine.Write(&buffer);
        ellipse->m_propFill2.Write(&buffer);
    }
    if (auto* line = dynamic_cast<CDrawObject_Basic_Line*>(object))
        line->m_propArrow.Write(&buffer);
    // The angle is in none of the records above. It is added as decimal text, so that a rotate
    // page's 45 getting through a Cancel changes the bytes too.
    buffer.write(QByteArray::number(object->GetRotateAngle()));
    return buffer.data();
}

// The search goes through the whole widget tree below the dialog and takes the first button whose
// text matches exactly. It returns null when there is none.
QPushButton* button(QWidget* dialog, const QString& text)
{
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

} // namespace

// Qt Test calls init() and cleanup() around each data row, so figures placed and changed in one
// row do not reach the next. The texts and the configuration are loaded once for all of them.
class tst_ShapePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { m_f.reset(new ShapeFixture); }
    void cleanup() { m_f.reset(); }
    void tabs_data();
    void tabs();
    void pagesKeepTheRecords_data();
    void pagesKeepTheRecords();
    void eachPageTakesItsOwnRecord_data();
    void eachPageTakesItsOwnRecord();
    void okIsOneUndoStep();

private:
    // Null between rows, and also during okIsOneUndoStep, which drops it and works on the document
    // of a real form instead.
    std::unique_ptr<ShapeFixture> m_f;
};

// The tests compare tab titles and button texts with Chinese literals, so this text resource has
// to be loaded before a dialog is built. When a check fails here, Qt Test runs none of the test
// functions.
void tst_ShapePages::initTestCase()
{
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    QVERIFY(CDXConfig::initConfig());
}

void tst_ShapePages::tabs_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("construction"); // follows a parent
    QTest::addColumn<QStringList>("tabs");
    // Compare the two triangle rows below: alone it has the tabs of "sized", but once it follows a
    // parent it loses the size and rotate pages and is left with "still".
    const QStringList turning{"线条", "填充", "旋转"};
    const QStringList still{"线条", "填充"};
    const QStringList sized{"线条", "填充", "自定义", "旋转"};
    const QStringList grid{"栅格", "线条", "填充", "旋转"};
    QTest::newRow("rectangle") << 100 << false << sized;
    QTest::newRow("slanted rectangle") << 115 << false << QStringList{"线条", "填充", "自定义"};
    QTest::newRow("square") << 101 << false << sized;
    QTest::newRow("trapezoid") << 104 << false << turning;
    QTest::newRow("counted grid") << 108 << false << grid;
    QTest::newRow("sized grid, a construction, still turns") << 109 << true << grid;
    QTest::newRow("triangle") << 110 << false << sized;
    QTest::newRow("triangle, a construction") << 110 << true << still;
    QTest::newRow("point") << 120 << false << QStringList{"类型", "线条", "填充"};
    QTest::newRow("arrow head") << 132 << false << QStringList{"类型", "线条", "填充"};
    // The positions count, because eachPageTakesItsOwnRecord addresses pages by index: 3 is the
    // radius lines, 4 the complementary arc's line and 5 its fill. The one page that differs
    // between circles and ellipses is appended at index 6 and so shifts none of these.
    const QStringList round{"线条", "填充", "圆弧", "端线", "线条2", "填充2"};
    QTest::newRow("circle") << 121 << false << round + QStringList{"自定义"};
    QTest::newRow("sector") << 180 << false << round + QStringList{"自定义"};
    QTest::newRow("ellipse") << 122 << false << round + QStringList{"旋转"};
    QTest::newRow("elliptic arc") << 181 << false << round + QStringList{"旋转"};
    QTest::newRow("line") << 130 << false << QStringList{"线条", "箭头", "自定义"};
    QTest::newRow("arrow line") << 133 << false << QStringList{"线条", "箭头", "自定义"};
    QTest::newRow("angle mark") << 131 << false << QStringList{"线条", "自定义"};
    QTest::newRow("number axis") << 134 << false << QStringList{"坐标轴", "坐标轴线型", "箭头"};
    QTest::newRow("regular polygon") << 140 << false << turning;
    QTest::newRow("polygon") << 141 << false << turning;
    for (int id : {150, 151, 152, 153, 154, 155, 161})
        QTest::newRow(qPrintable(QStringLiteral("curve %1").arg(id))) << id << false << QStringList{"线条"};
}

void tst_ShapePages::tabs()
{
    QFETCH(int, id);
    QFETCH(bool, construction);
    QFETCH(QStringList, tabs);
    CGeometryObject* object = m_f->place(id);
    QVERIFY(object);
    // The point serves as the parent. It is linked before the dialog is constructed, because the
    // dialog's tabs are read straight after its construction.
    CGeometryObject* parent = construction ? m_f->place(120) : nullptr;
    if (parent)
        QVERIFY(object->AddDeriveParent(parent));
    {
        CDlgProperty dialog(object, nullptr);
        QCOMPARE(tabsOf(dialog), tabs);
    }
    // The link is held at both ends, so both lists are emptied, and only after the dialog is gone.
    // Neither figure then refers to the other when cleanup() drops the fixture.
    if (parent) {
        object->m_arrDeriveParent.clear();
        parent->m_arrDeriveChild.clear();
    }
}

void tst_ShapePages::pagesKeepTheRecords_data()
{
    QTest::addColumn<int>("id");
    for (int id : {100, 108, 110, 120, 121, 180, 122, 130, 133, 131, 134, 151, 161})
        QTest::newRow(qPrintable(QString::number(id))) << id;
}

void tst_ShapePages::pagesKeepTheRecords()
{
    QFETCH(int, id);
    CGeometryObject* object = m_f->place(id, 1000, 2000);
    markRecords(object);
    // Taken after marking, so that a page which puts default values back is noticed; on an
    // unmarked figure it could pass.
    const QByteArray before = state(object);
    // OK with nothing touched gives every record back as it was.
    {
        CDlgProperty dialog(object, nullptr);
        dialog.okAction();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    // Hex text makes a failed comparison readable, since the records are binary.
    QCOMPARE(state(object).toHex(), before.toHex());
    // Cancel after every page's copy was changed changes nothing.
    {
        CDlgProperty dialog(object, nullptr);
        // The edits go to the pages' own copies, not to the figure, and differ from the marked
        // values: width 999 against 45, fill colour 0xff000001 against 0xff336699. Pages of other
        // kinds, such as the size page, match no cast and stay as they are.
        for (CObjectPropertySheet* page : dialog.m_vecPages) {
            if (auto* line = qobject_cast<CPropertyLine*>(page))
                line->m_propertyLine.m_nWidth = 999;
            if (auto* fill = qobject_cast<CPropertyFill*>(page))
                fill->m_propertyFill.m_nColor = 0xff000001;
            if (auto* arrow = qobject_cast<CPropertyLineArrow*>(page))
                arrow->m_propertyLineArrow.m_nEndKind = 0;
            if (auto* rotate = qobject_cast<CPropertyRotate*>(page))
                rotate->m_dAngle = 45;
        }
        dialog.cancelAction();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    QCOMPARE(state(object).toHex(), before.toHex());
}

void tst_ShapePages::eachPageTakesItsOwnRecord_data()
{
    QTest::addColumn<int>("id");
    // An index into the dialog's pages, in the tab order that tabs_data lists. For the axis (134),
    // 1 is the axis line and 2 the arrow heads; for the line (130), 1 is already the arrow heads.
    QTest::addColumn<int>("tab");
    QTest::newRow("circle's radius lines") << 121 << 3;
    QTest::newRow("circle's complementary arc") << 121 << 4;
    QTest::newRow("circle's complementary fill") << 121 << 5;
    QTest::newRow("circle's own line") << 121 << 0;
    QTest::newRow("elliptic arc's complementary arc") << 181 << 4;
    QTest::newRow("line's arrow heads") << 130 << 1;
    QTest::newRow("axis line") << 134 << 1;
    QTest::newRow("axis arrow heads") << 134 << 2;
}

void tst_ShapePages::eachPageTakesItsOwnRecord()
{
    QFETCH(int, id);
    QFETCH(int, tab);
    CGeometryObject* object = m_f->place(id);
    markRecords(object);
    CDlgProperty dialog(object, nullptr);
    CObjectPropertySheet* page = dialog.m_vecPages.at(tab);
    // The value goes back through the page's own exchange, as OK does.
    tagPropertyLine* lineRecord = nullptr;
    tagPropertyFill* fillRecord = nullptr;
    auto* circle = dynamic_cast<CDrawObject_Basic_Circle*>(object);
    auto* ellipse = dynamic_cast<CDrawObject_Basic_Ellipse*>(object);
    if (auto* line = qobject_cast<CPropertyLine*>(page)) {
        // Tab 0 is the figure's own line, and so is tab 1 when the figure is neither circle nor
        // ellipse, which is the axis row. Tab 3 is the radius lines and what remains, tab 4, the
        // arc line. For 121 at tab 3 this gives the circle's m_propRadiusLine.
        lineRecord = tab == 0 || (tab == 1 && !circle && !ellipse) ? &object->m_propLine
                     : tab == 3 ? (circle ? &circle->m_propRadiusLine : &ellipse->m_propRadiusLine)
                                : (circle ? &circle->m_propArcLine : &ellipse->m_propArcLine);
        QCOMPARE(line->m_propertyLine, *lineRecord);
        // The order counts: the copy is changed, OnInitDialog runs on it and DoDataExchange comes
        // last, so the new colour must survive the trip through the page before it is saved.
        line->m_propertyLine.m_nColor = 0xff00ff00;
        line->OnInitDialog();
        line->DoDataExchange();
    } else if (auto* fill = qobject_cast<CPropertyFill*>(page)) {
        // The only row that leads to a fill page is the circle's tab 5, so circle is not null
        // here.
        fillRecord = &circle->m_propFill2;
        QCOMPARE(fill->m_propertyFill, *fillRecord);
        fill->m_propertyFill.m_nColor = 0xff00ff00;
        fill->OnInitDialog();
        fill->DoDataExchange();
    } else if (auto* arrow = qobject_cast<CPropertyLineArrow*>(page)) {
        QCOMPARE(int(arrow->m_propertyLineArrow.m_nStartKind), int(DX_ARROW_CIRCLE));
        // Both ends change, and to different kinds, so a page or a save that swaps start and end
        // is caught below.
        arrow->m_propertyLineArrow.m_nStartKind = 0;
        arrow->m_propertyLineArrow.m_nEndKind = DX_ARROW_TRIANGLE;
        arrow->OnInitDialog();
        arrow->DoDataExchange();
    } else {
        QFAIL("no page of a record at that tab");
    }
    // A copy by value, taken before the save, to tell afterwards whether the figure's own line was
    // touched by a page that edits another record.
    const tagPropertyLine mainLine = object->m_propLine;
    // Just this one page is handed to the figure, without the dialog's OK, so no other page can
    // write a record and hide a wrong target.
    QVERIFY(object->OnSavePropertyDialogData(tab, page));
    if (lineRecord)
        QCOMPARE(lineRecord->m_nColor, 0xff00ff00u);
    if (fillRecord) {
        QCOMPARE(fillRecord->m_nColor, 0xff00ff00u);
        QCOMPARE(object->m_propFill.m_nColor, 0xff336699u);
    }
    // In the fill and arrow rows lineRecord is null, so the figure's own line is checked there as
    // well.
    if (lineRecord != &object->m_propLine)
        QCOMPARE(object->m_propLine, mainLine);
    if (auto* line = dynamic_cast<CDrawObject_Basic_Line*>(object); line && qobject_cast<CPropertyLineArrow*>(page)) {
        QCOMPARE(int(line->m_propArrow.m_nStartKind), 0);
        QCOMPARE(int(line->m_propArrow.m_nEndKind), int(DX_ARROW_TRIANGLE));
    }
}

void tst_ShapePages::okIsOneUndoStep()
{
    m_f.reset();
    CDXCoreDialogs provider;
    CDXCommandDialogs::Install(&provider);
    HostForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    // A sector drawn with the mouse keeps the focus.
    root->OnDrawObject(180);
    QTest::mousePress(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(200, 120));
    QTest::mouseMove(form.view, QPoint(260, 180));
    QTest::mouseMove(form.view, QPoint(300, 220));
    QTest::mouseRelease(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(300, 220));
    // The drag has to leave the new figure focused, because OnObjectProperty is called below
    // without naming a figure. A sector is an object of the circle class.
    auto* sector = dynamic_cast<CDrawObject_Basic_Circle*>(root->m_pFocusDrawObject);
    QVERIFY(sector);
    const tagPropertyLine radiusLines = sector->m_propRadiusLine;
    const tagPropertyLine line = sector->m_propLine;
    // Counted after the drawing, so that only steps added by the property dialog make a
    // difference.
    const int undoBefore = root->m_undoHistory.Count();

    auto widenRadiusLines = [](QDialog* dialog) {
        QVERIFY(dialog);
        auto* tabs = dialog->findChild<QTabWidget*>();
        QCOMPARE(tabs->tabText(3), QStringLiteral("端线"));
        auto* page = qobject_cast<CPropertyLine*>(tabs->widget(3));
        QVERIFY(page);
        auto* width = page->findChild<CComboBoxLineWidth*>();
        // setCurrentIndex alone does not emit activated, which Qt keeps for a choice made by the
        // user, so the signal is sent by hand. Entry 3 is the width of 100 that is checked after
        // OK.
        width->setCurrentIndex(3);
        emit width->activated(3);
    };
    // The second function gets the dialog while OnObjectProperty is still waiting in it, so the
    // click on the button is what lets the call return.
    RunModalExec([&] { root->OnObjectProperty(); return 0; }, [&](QDialog* dialog) {
        widenRadiusLines(dialog);
        button(dialog, QStringLiteral("取消"))->click();
    });
    QCOMPARE(sector->m_propRadiusLine, radiusLines);
    QCOMPARE(root->m_undoHistory.Count(), undoBefore);

    RunModalExec([&] { root->OnObjectProperty(); return 0; }, [&](QDialog* dialog) {
        widenRadiusLines(dialog);
        button(dialog, QStringLiteral("确定"))->click();
    });
    QCOMPARE(int(sector->m_propRadiusLine.m_nWidth), 100);
    QCOMPARE(sector->m_propLine, line);
    QCOMPARE(root->m_undoHistory.Count(), undoBefore + 1);
    QVERIFY(dynamic_cast<CMacroModifyDrawObject*>(root->m_undoHistory.m_listUndoMacro.last()));
    root->OnUndo();
    // The figure is fetched again from the front list instead of using the sector pointer, as undo
    // may have put another object in its place. value(0) gives null for an empty list, which the
    // next check catches.
    auto* restored = dynamic_cast<CDrawObject_Basic_Circle*>(root->GetRootTextArea()->GetObjectList(0x40)->value(0));
    QVERIFY(restored);
    QCOMPARE(restored->m_propRadiusLine, radiusLines);
    // The provider is a local object, so the global pointer to it must be cleared before it goes
    // out of scope.
    CDXCommandDialogs::Install(nullptr);
}

QTEST_MAIN(tst_ShapePages)
#include "tst_shapepages.moc"
