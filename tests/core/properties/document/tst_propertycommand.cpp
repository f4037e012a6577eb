// The object-properties command in a real view with the core's dialogs: a
// drawn parallelogram's line edited through its line page is one undo step;
// Cancel changes and records nothing; the edited document writes, reads and
// writes again to the same bytes in both file flavours. Also what the core
// provider opens up: the pinyin frame, and the line-property tool bar.
#include "../propertytestutil.h"

#include "document/macrorecords.h"
#include "foundation/filetag.h"
#include "foundation/geometrycombo.h"
#include "properties/comboboxline.h"
#include "properties/dlgproperty.h"
#include "properties/dxcoredialogs.h"
#include "properties/fillcolor.h"
#include "properties/propertyheaderfooter.h"
#include "properties/propertyline.h"
#include "properties/toolbuttoncolor.h"
#include "shapes/textframe.h"
#include "windows/dxconfig.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QtTest>

#include "runmodal.h"


class tst_PropertyCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lineThroughTheDialog_data();
    void lineThroughTheDialog();
    void okWithoutChangeRecordsNothing_data();
    void okWithoutChangeRecordsNothing();
    void headerFooterRuleThroughUndo();
    void pinyinFrameIsInsertable();
    void pinyinFrameOpensFromItsWord();
    void lineToolBarShowsTheSelection();
    void multiSelectionThroughTheDialog_data();
    void multiSelectionThroughTheDialog();
};

void tst_PropertyCommand::initTestCase()
{
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    QVERIFY(CDXConfig::initConfig());
}

void tst_PropertyCommand::lineThroughTheDialog_data()
{
    QTest::addColumn<bool>("windows");
    QTest::newRow("native") << false;
    QTest::newRow("nlf") << true;
}

void tst_PropertyCommand::lineThroughTheDialog()
{
    QFETCH(bool, windows);
    const bool flavour = g_bNlfFileFlag;
    g_bNlfFileFlag = windows;
    CoreDialogs dialogs;
    HostForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    for (QChar c : QStringLiteral("平行四边形"))
        root->OnChar(c);
    CGeometryObject* shape = drawFigure(form, 102);
    QVERIFY(shape);
    QCOMPARE(shape->GetClass(), 102);
    const tagPropertyLine before = shape->m_propLine;
    const int undoBefore = root->m_undoHistory.Count();

    bool offered = false;
    QObject::connect(form.view, &CDXDocument::updateMenuSlotToUI, form.view, [&](bool value, ushort id, int type) {
        if (id == 9051 && type == 1)
            offered = value;
    });
    root->OnIdle();
    QVERIFY2(offered, "object properties offered for the focused shape");

    // Cancel after changing the page: nothing changes, nothing is recorded.
    RunModalExec([&] { root->OnObjectProperty(); return 0; }, [](QDialog* dialog) {
        QVERIFY(dialog);
        auto* line = dialog->findChild<CPropertyLine*>();
        QVERIFY(line);
        line->findChild<CComboBoxLineWidth*>()->setCurrentIndex(3);
        dialogButton(dialog, QStringLiteral("取消"))->click();
    });
    QCOMPARE(shape->m_propLine, before);
    QCOMPARE(root->m_undoHistory.Count(), undoBefore);

    // 1.00 mm and red, then OK.
    RunModalExec([&] { root->OnObjectProperty(); return 0; }, [](QDialog* dialog) {
        QVERIFY(dialog);
        auto* tabs = dialog->findChild<QTabWidget*>();
        QCOMPARE(tabs->tabText(0), QStringLiteral("线条"));
        auto* line = dialog->findChild<CPropertyLine*>();
        auto* width = line->findChild<CComboBoxLineWidth*>();
        width->setCurrentIndex(3);
        emit width->activated(3);
        line->findChild<CMyComboBox*>()->SetColor(0xFFFF0000);
        dialogButton(dialog, QStringLiteral("确定"))->click();
    });
    QCOMPARE(shape->m_propLine.m_nStyle, 1);
    QCOMPARE(shape->m_propLine.m_nColor, 0xFFFF0000u);
    QCOMPARE(int(shape->m_propLine.m_nWidth), 100);
    QCOMPARE(root->m_undoHistory.Count(), undoBefore + 1);
    QVERIFY(dynamic_cast<CMacroModifyDrawObject*>(root->m_undoHistory.m_listUndoMacro.last()));

    // The edited document is stored and read back unchanged.
    const QByteArray first = saveDocument(root);
    QVERIFY(!first.isEmpty());
    CDXDraTypesetArea back;
    QBuffer in;
    in.setData(first);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QVERIFY(back.LoadFile(&in));
    QCOMPARE(saveDocument(&back).toHex(), first.toHex());

    root->OnUndo();
    auto* restored = dynamic_cast<CGeometryObject*>(root->GetRootTextArea()->GetObjectList(0x40)->value(0));
    QVERIFY(restored);
    QCOMPARE(restored->m_propLine, before);
    g_bNlfFileFlag = flavour;
}

void tst_PropertyCommand::okWithoutChangeRecordsNothing_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("frame"); // the simulation frame it stands in, or 0
    QTest::newRow("parallelogram") << 102 << 0;
    // A body's copy leaves out what belongs to its world.
    QTest::newRow("body in a physics world") << 6012 << 6000;
}

void tst_PropertyCommand::okWithoutChangeRecordsNothing()
{
    // OK on the pages as they were opened leaves no step to undo.
    QFETCH(int, id);
    QFETCH(int, frame);
    CoreDialogs dialogs;
    HostForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    if (frame) {
        root->OnDrawObject(unsigned(frame));
        QTest::mousePress(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 60));
        QTest::mouseMove(form.view, QPoint(300, 200));
        QTest::mouseMove(form.view, QPoint(420, 300));
        QTest::mouseRelease(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(420, 300));
        // Back in the body, as a click on the empty page puts the caret.
        QTest::mouseClick(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(520, 420));
    }
    CGeometryObject* shape = drawFigure(form, id);
    QVERIFY(shape && shape->GetClass() == id);
    QVERIFY(!frame || shape->m_pPhysicsItem);
    const QByteArray before = saveDocument(root);
    const int undoBefore = root->m_undoHistory.Count();
    RunModalExec([&] { root->OnObjectProperty(); return 0; }, [](QDialog* dialog) {
        QVERIFY(dialog);
        dialogButton(dialog, QStringLiteral("确定"))->click();
    });
    QCOMPARE(root->m_undoHistory.Count(), undoBefore);
    QCOMPARE(saveDocument(root).toHex(), before.toHex());
}

void tst_PropertyCommand::headerFooterRuleThroughUndo()
{
    // The heading rule, which the box's record does not hold, set alone on
    // a placed header/footer box is one step that undo and redo take back
    // and forth.
    CoreDialogs dialogs;
    HostForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    drawFigure(form, 993);
    QVERIFY(root->m_pCurTypesetArea);
    auto* placed = dynamic_cast<CDrawObject_Geometry_HeaderFooterBox*>(root->m_pCurTypesetArea->GetAreaOwner());
    QVERIFY(placed);
    // Selected, as a click on its frame does.
    root->m_pFocusDrawObject = placed;
    const int undoBefore = root->m_undoHistory.Count();
    RunModalExec([&] { root->OnObjectProperty(); return 0; }, [&](QDialog* dialog) {
        QVERIFY(dialog);
        auto* page = dialog->findChild<CPropertyHeaderFooter*>();
        QVERIFY(page);
        dialog->findChild<QTabWidget*>()->setCurrentWidget(page);
        QList<QCheckBox*> boxes = page->findChildren<QCheckBox*>();
        QCOMPARE(boxes.size(), 4);
        QTest::mouseClick(boxes[3], Qt::LeftButton);
        QList<QComboBox*> combos = page->findChildren<QComboBox*>();
        QCOMPARE(combos.size(), 2);
        for (QComboBox* combo : combos)
            combo->setCurrentIndex(1);
        dialogButton(dialog, QStringLiteral("确定"))->click();
    });
    auto current = [&] {
        return dynamic_cast<CDrawObject_Geometry_HeaderFooterBox*>(
            root->GetRootTextArea()->GetObjectList(0x40)->value(0));
    };
    auto state = [&] {
        CDrawObject_Geometry_HeaderFooterBox* box = current();
        return box ? QVector<int>({box->m_byShowFirst, box->m_byShowOdd, box->m_byShowEven, box->m_bTitleRelated,
                                   box->m_nTitleLevel, box->m_nTitleAppear})
                   : QVector<int>();
    };
    const QVector<int> edited({1, 1, 1, 1, 1, 1});
    QCOMPARE(state(), edited);
    QCOMPARE(root->m_undoHistory.Count(), undoBefore + 1);
    root->OnUndo();
    QCOMPARE(state(), QVector<int>({1, 1, 1, 0, -1, -1}));
    root->OnRedo();
    QCOMPARE(state(), edited);
}

void tst_PropertyCommand::pinyinFrameIsInsertable()
{
    CoreDialogs dialogs;
    HostForm form;
    CDXDraTypesetArea* root = form.root();
    CDXTypesetArea* text = form.text();
    const int length = int(text->GetTextLength());
    // The frame's dialog holds its line page; OK inserts the frame.
    RunModalExec([&] { root->OnDrawObject(1353); return 0; }, [](QDialog* dialog) {
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<QTabWidget*>()->count(), 1);
        dialogButton(dialog, QStringLiteral("确定"))->click();
    });
    QCOMPARE(int(text->GetTextLength()), length + 1);
    QCOMPARE(text->m_arrEmbedObject.size(), 1);
    QCOMPARE(text->m_arrEmbedObject.first()->GetClass(), 1353);

    RunModalExec([&] { root->OnDrawObject(1353); return 0; },
                 [](QDialog* dialog) { dialogButton(dialog, QStringLiteral("取消"))->click(); });
    QCOMPARE(text->m_arrEmbedObject.size(), 1);
}

void tst_PropertyCommand::pinyinFrameOpensFromItsWord()
{
    // The caret stands in a word of a converted text: the command opens
    // the dialog of the pinyin frame around it.
    CoreDialogs dialogs;
    HostForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    for (QChar c : QStringLiteral("中文"))
        root->OnChar(c);
    root->OnSelectAll();
    RunModalExec([&] { root->AutoConvPinyin(); return 0; },
                 [](QDialog* dialog) { dialogButton(dialog, QStringLiteral("确定"))->click(); });
    CDXTypesetArea* text = form.text();
    QCOMPARE(text->m_arrEmbedObject.size(), 1);
    CDrawObject* frame = text->m_arrEmbedObject.first();
    QCOMPARE(frame->GetClass(), 1353);
    CDXTypesetArea* words = frame->GetInitActiveArea();
    QVERIFY(words && !words->m_arrEmbedObject.isEmpty());
    CDrawObject* word = words->m_arrEmbedObject.first();
    QCOMPARE(word->GetClass(), 1352);
    const QPoint scroll(int(root->m_nScrollX), int(root->m_nScrollY));
    const QPoint at = root->LogicCoordToDeviceCoord(word->GetRect()).center() - scroll;
    QTest::mouseClick(form.view, Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(root->m_pCurTypesetArea && root->m_pCurTypesetArea->GetAreaOwner() == word);
    bool opened = false;
    RunModalExec([&] { root->OnObjectProperty(); return 0; }, [&](QDialog* dialog) {
        QVERIFY(dialog);
        opened = true;
        auto* tabs = dialog->findChild<QTabWidget*>();
        QVERIFY(tabs && tabs->count() == 1);
        QCOMPARE(tabs->tabText(0), CDXConfig::getTextResource(QStringLiteral("IDS_PROPERTY_PINYIN_LINE")));
        dialogButton(dialog, QStringLiteral("确定"))->click();
    });
    QVERIFY2(opened, "the frame's dialog opened");
}

void tst_PropertyCommand::lineToolBarShowsTheSelection()
{
    HostForm form;
    CDXDraTypesetArea* root = form.root();
    QWidget bar;
    bar.resize(200, 30);
    CComboBoxLineType style(&bar);
    style.changeArrow();
    CComboBoxLineWidth width(&bar);
    QToolBar tools;
    CMyToolButtonColor colour(&tools);
    CDXConfig::insertUIObject(5, &colour);
    CDXConfig::insertUIObject(6, &style);
    CDXConfig::insertUIObject(7, &width);
    QSignalSpy styleChanges(&style, QOverload<int>::of(&QComboBox::currentIndexChanged));

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CGeometryObject* shape = drawFigure(form, 102);
    QVERIFY(shape);
    shape->m_propLine.m_nStyle = 3;
    shape->m_propLine.m_nWidth = 600;
    shape->m_propLine.m_nColor = 0xFF00FF00;
    root->m_bForceLinePropertyUpdate = 1;
    root->OnIdle();
    QCOMPARE(style.currentIndex(), 3);
    QCOMPARE(width.currentIndex(), 16);
    QCOMPARE(colour.getColor().rgba(), 0xFF00FF00u);
    QCOMPARE(styleChanges.count(), 0);

    // The same selection again shows nothing new until a refresh is asked.
    shape->m_propLine.m_nStyle = 2;
    root->OnIdle();
    QCOMPARE(style.currentIndex(), 3);
    root->m_bForceLinePropertyUpdate = 1;
    root->OnIdle();
    QCOMPARE(style.currentIndex(), 2);
    for (int id : {5, 6, 7})
        CDXConfig::removeUIObject(id);
}

namespace {

// A rectangle and a line drawn with the mouse, then selected together: a
// click on the rectangle's corner, and one on the line's end in the add
// mode of the drawing bar.
QVector<CGeometryObject*> drawAndSelectTwo(HostForm& form)
{
    CDXDraTypesetArea* root = form.root();
    CGeometryObject* rect = drawFigure(form, 100);
    CGeometryObject* line = drawFigure(form, 130, QPoint(400, 140), QPoint(480, 220));
    if (!rect || !line || line->GetClass() != 130)
        return {};
    auto at = [root](CGeometryObject* o, int i) {
        return root->LogicCoordToDeviceCoord(o->GetRect().topLeft() + o->m_ptPoints[i])
               - QPoint(int(root->m_nScrollX), int(root->m_nScrollY));
    };
    QTest::mouseClick(form.view, Qt::LeftButton, Qt::NoModifier, at(rect, 0));
    root->OnSelectPlusMode();
    QTest::mouseClick(form.view, Qt::LeftButton, Qt::NoModifier, at(line, 1));
    if (root->m_fObjectMouseSelectMode == 1)
        root->OnSelectPlusMode();
    return {rect, line};
}

} // namespace

void tst_PropertyCommand::multiSelectionThroughTheDialog_data()
{
    QTest::addColumn<bool>("windows");
    QTest::newRow("native") << false;
    QTest::newRow("nlf") << true;
}

// The line page of a multi-selection gives what the user changed to every
// member, each keeping the rest of its own line; OK is one step that undo
// takes back from both and redo gives again; the document keeps it.
void tst_PropertyCommand::multiSelectionThroughTheDialog()
{
    QFETCH(bool, windows);
    const CDXFlavourScope flavour(windows);
    CoreDialogs dialogs;
    HostForm form(QSize(720, 480));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    const QVector<CGeometryObject*> shapes = drawAndSelectTwo(form);
    QCOMPARE(shapes.size(), 2);
    QVERIFY2(root->m_pTempCombo && root->m_pTempCombo->Members() == shapes, "both shapes are selected");
    QCOMPARE(root->m_pFocusDrawObject, static_cast<CDrawObject*>(root->m_pTempCombo));
    // The line is dashed: a width set for both leaves it dashed.
    shapes[1]->m_propLine.m_nStyle = 2;
    const tagPropertyLine rectBefore = shapes[0]->m_propLine, lineBefore = shapes[1]->m_propLine;
    const int undoBefore = root->m_undoHistory.Count();

    RunModalExec([&] { root->OnObjectProperty(); return 0; }, [](QDialog* dialog) {
        QVERIFY(dialog);
        auto* line = dialog->findChild<CPropertyLine*>();
        QVERIFY(line);
        auto* width = line->findChild<CComboBoxLineWidth*>();
        width->setCurrentIndex(3);
        emit width->activated(3);
        line->findChild<CMyComboBox*>()->SetColor(0xFFFF0000);
        dialogButton(dialog, QStringLiteral("确定"))->click();
    });
    auto changedAsAsked = [&] {
        for (CGeometryObject* shape : shapes) {
            QCOMPARE(shape->m_propLine.m_nColor, 0xFFFF0000u);
            QCOMPARE(int(shape->m_propLine.m_nWidth), 100);
        }
        QCOMPARE(shapes[0]->m_propLine.m_nStyle, rectBefore.m_nStyle);
        QCOMPARE(shapes[1]->m_propLine.m_nStyle, 2);
    };
    changedAsAsked();
    if (QTest::currentTestFailed())
        return;
    // One step: a record for each member changed, the first starting it.
    const QList<CMacroBase*>& records = root->m_undoHistory.m_listUndoMacro;
    QCOMPARE(records.size(), undoBefore + (2));
    for (int i = undoBefore; i < records.size(); ++i)
        QCOMPARE(records.at(i)->m_bStepStart, i == undoBefore);

    // Undone while the selection lasts, and after a click elsewhere ended it.
    for (bool ended : {false, true}) {
        if (ended)
            root->LoseFocus();
        root->OnUndo();
        QCOMPARE(shapes[0]->m_propLine, rectBefore);
        QCOMPARE(shapes[1]->m_propLine, lineBefore);
        QVERIFY(root->m_undoHistory.CanRedo());
        root->OnRedo();
        changedAsAsked();
        if (QTest::currentTestFailed())
            return;
    }

    QVERIFY(roundTripsUnchanged(root));
    CDXDraTypesetArea back;
    QBuffer in;
    in.setData(saveDocument(root));
    QVERIFY(in.open(QIODevice::ReadOnly) && back.LoadFile(&in));
    int red = 0;
    for (CDrawObject* o : *back.GetRootTextArea()->GetObjectList(0x40))
        if (auto* g = dynamic_cast<CGeometryObject*>(o))
            red += g->m_propLine.m_nColor == 0xFFFF0000u && g->m_propLine.m_nWidth == 100;
    QCOMPARE(red, 2);
}

QTEST_MAIN(tst_PropertyCommand)
#include "tst_propertycommand.moc"
