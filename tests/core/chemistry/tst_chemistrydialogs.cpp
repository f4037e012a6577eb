// The chemistry objects' own pages as a teacher reaches them: the toolbox
// command arms the object and the mouse draws it (or the caret takes it),
// the object-properties command opens its dialog, and the electron-dot
// formula and the transfer command open theirs as the object is made. What
// each page shows, what OK makes of the object and that the document is
// written and read back so.
#include "../properties/propertytestutil.h"

#include "chemistry/chemistrybond.h"
#include "chemistry/electronformula.h"
#include "chemistry/electrontransfer.h"
#include "chemistry/moleculaformula.h"
#include "properties/propertyfont.h"
#include "properties/propertyline.h"
#include "subjectpages/chemistrytextpages.h"
#include "subjectpages/comboboxchemistrybond.h"
#include "subjectpages/propertychemistrybond.h"
#include "subjectpages/propertychemistryelectronformula.h"
#include "windows/dxconfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

namespace {

struct ChemistryDoc
{
    CoreDialogs dialogs;
    HostForm form;

    ChemistryDoc()
    {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
    CDXDraTypesetArea* root() { return form.root(); }

    // Runs a command that opens a dialog; 1 when one opened, else -1.
    int run(const std::function<void()>& command, const std::function<void(QDialog*)>& action, const QString& press)
    {
        return inDialog(command, action, press) ? 1 : -1;
    }

    // The object-properties command on the object.
    template <class Page>
    void properties(CDrawObject* object, const std::function<void(Page*, QDialog*)>& action,
                    const QString& press = QStringLiteral("确定"))
    {
        root()->m_pFocusDrawObject = object;
        const int opened = run([this] { root()->OnObjectProperty(); },
                               [&](QDialog* dialog) {
                                   Page* page = dialog->findChild<Page*>();
                                   QVERIFY2(page, "the object offers its page");
                                   action(page, dialog);
                               },
                               press);
        QCOMPARE(opened, 1);
    }

    // Draws the object of a toolbox id with the mouse; the object drawn.
    template <class T>
    T* draw(int id)
    {
        const int before = floating().size();
        drawFigure(form, id);
        const QVector<CDrawObject*> now = floating();
        return now.size() == before + 1 ? dynamic_cast<T*>(now.last()) : nullptr;
    }
    QVector<CDrawObject*> floating()
    {
        QVector<CDrawObject*>* list = root()->GetRootTextArea()->GetObjectList(0x40);
        return list ? *list : QVector<CDrawObject*>();
    }

    template <class T>
    QVector<T*> embedded()
    {
        QVector<T*> out;
        for (CDrawObject* p : qAsConst(root()->GetRootTextArea()->m_arrEmbedObject))
            if (auto* t = dynamic_cast<T*>(p))
                out << t;
        return out;
    }
};

// Undo gives the document of before, redo that of after.
void undoRedoGives(CDXDraTypesetArea* root, const QByteArray& before, const QByteArray& after)
{
    root->OnUndo();
    root->OnIdle();
    QCOMPARE(saveDocument(root), before);
    root->OnRedo();
    root->OnIdle();
    QCOMPARE(saveDocument(root), after);
}

} // namespace

class tst_ChemistryDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bondPage_data();
    void bondPage();
    void electronFormulaChosenAsItIsMade();
    void transferArrowThroughItsCommand();
    void labelDirection();
    void transferArrowUndo_data();
    void transferArrowUndo();
    void transferArrowEndDrag();
};

void tst_ChemistryDialogs::initTestCase()
{
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    QVERIFY(CDXConfig::initConfig());
}

void tst_ChemistryDialogs::bondPage_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("shown"); // rows 1 to 3 as the page shows them
    QTest::newRow("single 4800") << 4800 << 0 << QStringList{"0.25", "0", "0"};
    QTest::newRow("double 4802") << 4802 << 1 << QStringList{"0.25", "2", "0"};
    QTest::newRow("hashed wedge 4810") << 4810 << 13 << QStringList{"0.25", "2", "5"};
}

// Each preset opens its one page on its own type and sizes; the type,
// reverse, round corner, width and sizes chosen there are the bond's.
void tst_ChemistryDialogs::bondPage()
{
    QFETCH(int, id);
    QFETCH(int, type);
    QFETCH(QStringList, shown);
    ChemistryDoc d;
    auto* bond = dynamic_cast<CDrawObject_Chemistry_Bond*>(drawFigure(d.form, id));
    QVERIFY(bond);
    QCOMPARE(bond->GetClass(), id);
    const int undo = d.root()->m_undoHistory.Count();
    d.properties<CPropertyChemistryBond>(bond, [&](CPropertyChemistryBond* page, QDialog* dialog) {
        QCOMPARE(tabTitles(dialog), QStringList{"化学键"});
        QCOMPARE(page->typePicker()->currentIndex(), type);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(page->edit(row)->text(), shown[row]);
        QVERIFY(!page->roundCornerBox()->isChecked());
        // A hashed wedge, reversed, round, 0.5 mm wide, 1.5 mm across with
        // strokes 3 line widths apart.
        page->typePicker()->setCurrentIndex(13);
        page->reverseBox()->setChecked(true);
        page->roundCornerBox()->setChecked(true);
        page->edit(0)->setText(QStringLiteral("0.5"));
        page->edit(1)->setText(QStringLiteral("1.5"));
        page->edit(2)->setText(QStringLiteral("3"));
    });
    QCOMPARE(int(bond->m_byKind), 27);
    QCOMPARE(int(bond->m_propLine.m_nWidth), 50);
    QCOMPARE(int(bond->m_propLine.m_nJoinStyle), 1);
    QCOMPARE(int(bond->m_wSize1), 150);
    QCOMPARE(int(bond->m_wSize2), 300);
    QCOMPARE(d.root()->m_undoHistory.Count(), undo + 1);
    QVERIFY(roundTripsUnchanged(d.root()));

    // Opened again it shows what it holds; Cancel keeps it.
    d.properties<CPropertyChemistryBond>(bond, [](CPropertyChemistryBond* page, QDialog*) {
        QCOMPARE(page->typePicker()->currentIndex(), 13);
        QVERIFY(page->reverseBox()->isChecked());
        QCOMPARE(page->edit(1)->text(), QStringLiteral("1.5"));
        page->typePicker()->setCurrentIndex(0);
    }, QStringLiteral("取消"));
    QCOMPARE(int(bond->m_byKind), 27);
}

// The formula's marks and stacked lines are chosen as it is made; a
// cancelled choice makes none; its properties change them later.
void tst_ChemistryDialogs::electronFormulaChosenAsItIsMade()
{
    ChemistryDoc d;
    const int opened = d.run([&] { d.root()->OnDrawObject(2900); },
                             [](QDialog* dialog) {
                                 QCOMPARE(tabTitles(dialog), QStringList{"电子式"});
                                 auto* page = dialog->findChild<CPropertyChemistryElectronFormula*>();
                                 QVERIFY(page);
                                 // A new formula: two crosses on every side.
                                 for (int side = 0; side < 4; ++side)
                                     QCOMPARE(page->picker(side)->currentIndex(), 4);
                                 page->picker(0)->setCurrentIndex(7); // top
                                 page->picker(3)->setCurrentIndex(0); // right
                                 page->linkAboveBox()->setChecked(true);
                             },
                             QStringLiteral("确定"));
    QCOMPARE(opened, 1);
    QCOMPARE(d.embedded<CDrawObject_Chemistry_Electron_Formula>().size(), 1);
    CDrawObject_Chemistry_Electron_Formula* formula = d.embedded<CDrawObject_Chemistry_Electron_Formula>().first();
    QCOMPARE(int(formula->m_byTop), 7);
    QCOMPARE(int(formula->m_byRight), 0);
    QCOMPARE(int(formula->m_byLeft), 4);
    QCOMPARE(int(formula->m_byConnect), 1);
    QCOMPARE(formula->m_arrSubArea.size(), 2);

    // Cancelled: no second formula.
    d.root()->m_pCurTypesetArea = d.root()->GetRootTextArea();
    QCOMPARE(d.run([&] { d.root()->OnDrawObject(2900); }, [](QDialog*) {}, QStringLiteral("取消")), 1);
    QCOMPARE(d.embedded<CDrawObject_Chemistry_Electron_Formula>().size(), 1);

    // From the line above to the line below: the one stacked line changes
    // its role.
    d.properties<CPropertyChemistryElectronFormula>(formula, [](CPropertyChemistryElectronFormula* page, QDialog*) {
        QCOMPARE(page->picker(0)->currentIndex(), 7);
        QVERIFY(page->linkAboveBox()->isChecked());
        QVERIFY(!page->linkBelowBox()->isChecked());
        page->linkAboveBox()->setChecked(false);
        page->linkBelowBox()->setChecked(true);
    });
    formula = d.embedded<CDrawObject_Chemistry_Electron_Formula>().first();
    QCOMPARE(int(formula->m_byConnect), 2);
    QCOMPARE(formula->m_arrSubArea.size(), 2);
    QVERIFY(roundTripsUnchanged(d.root()));
}

// The transfer command's dialog for a new arrow has both pages; what is
// chosen there makes the arrow, and the arrow's properties change it.
void tst_ChemistryDialogs::transferArrowThroughItsCommand()
{
    using Arrow = CDrawObject_Chemistry_Electron_Transfer_Arrow;
    ChemistryDoc d;
    auto* equation = d.draw<CDrawObject_Chemistry_Electron_Transfer_Equation>(4601);
    QVERIFY(equation);
    QCOMPARE(equation->Arrows().size(), 2);
    const QByteArray before = saveDocument(d.root());

    // Cancelled: no arrow.
    d.root()->m_pFocusDrawObject = equation;
    QCOMPARE(d.run([&] { d.root()->OnChemistryTransfer(); }, [](QDialog*) {}, QStringLiteral("取消")), 1);
    QCOMPARE(equation->Arrows().size(), 2);

    d.root()->m_pFocusDrawObject = equation;
    const int opened = d.run([&] { d.root()->OnChemistryTransfer(); },
                             [](QDialog* dialog) {
                                 QCOMPARE(tabTitles(dialog), (QStringList{"基本", "线条"}));
                                 auto* page = dialog->findChild<CPropertyChemistryElectronTransferArrow*>();
                                 QVERIFY(page);
                                 QCOMPARE(page->positionCombo()->currentText(), QStringLiteral("上方"));
                                 QCOMPARE(page->arrowCombo()->currentText(), QStringLiteral("向右"));
                                 QCOMPARE(page->textCombo()->currentText(), QStringLiteral("上面"));
                                 QCOMPARE(page->heightSpin()->value(), 100);
                                 page->positionCombo()->setCurrentIndex(1);
                                 page->arrowCombo()->setCurrentIndex(1);
                                 page->textCombo()->setCurrentIndex(2);
                                 page->heightSpin()->setValue(150);
                             },
                             QStringLiteral("确定"));
    QCOMPARE(opened, 1);
    QCOMPARE(equation->Arrows().size(), 3);
    Arrow* arrow = equation->Arrows().last();
    QCOMPARE(int(arrow->m_byPosition), 1);
    QVERIFY(arrow->m_ptPoints[1].x() < arrow->m_ptPoints[0].x());
    QVERIFY(arrow->m_pUpText && arrow->m_pDownText);
    QCOMPARE(int(arrow->m_wHeightPercent), 150);
    // The new arrow is one step: undo takes it away, redo puts it back.
    {
        const QByteArray withArrow = saveDocument(d.root());
        d.root()->OnUndo();
        d.root()->OnIdle();
        QCOMPARE(equation->Arrows().size(), 2);
        QCOMPARE(saveDocument(d.root()), before);
        d.root()->OnRedo();
        d.root()->OnIdle();
        QCOMPARE(equation->Arrows().size(), 3);
        QCOMPARE(saveDocument(d.root()), withArrow);
        arrow = equation->Arrows().last();
    }

    // The new arrow stands where the equation's layout puts it: OK on its
    // pages without a change leaves the document as it was, with no step.
    const QByteArray made = saveDocument(d.root());
    const int steps = d.root()->m_undoHistory.Count();
    d.properties<CPropertyChemistryElectronTransferArrow>(arrow, [](CPropertyChemistryElectronTransferArrow*, QDialog*) {});
    QCOMPARE(saveDocument(d.root()), made);
    QCOMPARE(d.root()->m_undoHistory.Count(), steps);

    // Its properties: no texts, rightward again.
    d.properties<CPropertyChemistryElectronTransferArrow>(arrow, [](CPropertyChemistryElectronTransferArrow* page, QDialog*) {
        QCOMPARE(page->positionCombo()->currentIndex(), 1);
        QCOMPARE(page->arrowCombo()->currentIndex(), 1);
        QCOMPARE(page->textCombo()->currentIndex(), 2);
        QCOMPARE(page->heightSpin()->value(), 150);
        page->textCombo()->setCurrentIndex(3);
        page->arrowCombo()->setCurrentIndex(0);
    });
    arrow = equation->Arrows().last();
    QVERIFY(!arrow->m_pUpText && !arrow->m_pDownText);
    QVERIFY(arrow->m_ptPoints[1].x() > arrow->m_ptPoints[0].x());
    QVERIFY(roundTripsUnchanged(d.root()));
}

// The label's arrangement page comes first, its font page second.
void tst_ChemistryDialogs::labelDirection()
{
    ChemistryDoc d;
    auto* label = d.draw<CDrawObject_Chemistry_Molecula_Formula>(4709);
    QVERIFY(label);
    d.properties<CPropertyChemistryMoleculaFormulaDirection>(
        label, [](CPropertyChemistryMoleculaFormulaDirection* page, QDialog* dialog) {
            QCOMPARE(tabTitles(dialog), (QStringList{"排版", "字体"}));
            QVERIFY(dialog->findChild<CPropertyFont*>());
            QVERIFY(page->button(0)->isChecked());
            page->button(4)->setChecked(true);
        });
    QCOMPARE(int(label->m_byDirection), 4);
    d.properties<CPropertyChemistryMoleculaFormulaDirection>(label, [](CPropertyChemistryMoleculaFormulaDirection* page, QDialog*) {
        QVERIFY(page->button(4)->isChecked());
    });
    QCOMPARE(int(label->m_byDirection), 4);
    QVERIFY(roundTripsUnchanged(d.root()));
}

// A change of an arrow is one step: undo gives the document of before,
// redo that of after, while the arrow stays in its equation (its records
// find it there, not in the page's lists).
void tst_ChemistryDialogs::transferArrowUndo_data()
{
    QTest::addColumn<bool>("remove");
    QTest::newRow("page change") << false;
    QTest::newRow("deletion") << true;
}

void tst_ChemistryDialogs::transferArrowUndo()
{
    QFETCH(bool, remove);
    ChemistryDoc d;
    auto* equation = d.draw<CDrawObject_Chemistry_Electron_Transfer_Equation>(4601);
    QVERIFY(equation);
    // The first of its two arrows, so that the one put back must go back
    // before the other.
    auto* arrow = equation->Arrows().first();
    const QByteArray before = saveDocument(d.root());
    const int steps = d.root()->m_undoHistory.Count();
    if (remove) {
        d.root()->m_pFocusDrawObject = arrow;
        d.root()->OnKey(Qt::Key_Delete);
        d.root()->OnIdle();
        QCOMPARE(equation->Arrows().size(), 1);
    } else {
        d.properties<CPropertyChemistryElectronTransferArrow>(arrow, [](CPropertyChemistryElectronTransferArrow* page, QDialog*) {
            page->heightSpin()->setValue(150);
        });
        QCOMPARE(int(arrow->m_wHeightPercent), 150);
    }
    QCOMPARE(d.root()->m_undoHistory.Count(), steps + 1);
    const QByteArray after = saveDocument(d.root());
    QVERIFY(after != before);
    undoRedoGives(d.root(), before, after);
    QCOMPARE(equation->Arrows().size(), remove ? 1 : 2);
}

// Dragging the end of a selected arrow moves that end along the equation:
// the commit keeps where the mouse put it, and undo and redo give the
// document of before and after.
void tst_ChemistryDialogs::transferArrowEndDrag()
{
    ChemistryDoc d;
    auto* equation = d.draw<CDrawObject_Chemistry_Electron_Transfer_Equation>(4601);
    QVERIFY(equation);
    auto* arrow = equation->Arrows().first();
    CDXDraTypesetArea* root = d.root();
    root->m_pFocusDrawObject = arrow;
    const long length = arrow->m_ptPoints[1].x() - arrow->m_ptPoints[0].x();
    const QPoint end = root->LogicCoordToDeviceCoord(arrow->GetRect().topLeft() + arrow->m_ptPoints[1])
        - QPoint(int(root->m_nScrollX), int(root->m_nScrollY));
    const QByteArray before = saveDocument(root);
    const int steps = root->m_undoHistory.Count();
    QTest::mouseMove(d.form.view, end);
    QTest::mousePress(d.form.view, Qt::LeftButton, Qt::NoModifier, end);
    QTest::mouseMove(d.form.view, end - QPoint(10, 0));
    QTest::mouseMove(d.form.view, end - QPoint(20, 0));
    QTest::mouseRelease(d.form.view, Qt::LeftButton, Qt::NoModifier, end - QPoint(20, 0));
    root->OnIdle();
    QCOMPARE(equation->Arrows().first(), arrow);
    const long shorter = arrow->m_ptPoints[1].x() - arrow->m_ptPoints[0].x();
    QVERIFY2(shorter < length - 500 && shorter > length - 900,
             qPrintable(QStringLiteral("length %1 after the drag, %2 before").arg(shorter).arg(length)));
    QCOMPARE(arrow->m_nWidth, qint32(shorter));
    QCOMPARE(root->m_undoHistory.Count(), steps + 1);
    const QByteArray after = saveDocument(root);
    undoRedoGives(root, before, after);
}

QTEST_MAIN(tst_ChemistryDialogs)
#include "tst_chemistrydialogs.moc"
