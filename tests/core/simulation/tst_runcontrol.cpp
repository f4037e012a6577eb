// The root's run commands on the focused object (start, stop, fire), the
// view's own context actions for them where no main window registered any
// (the hosted form), and the electron-transfer arrow the root hangs on an
// equation.

#include "simtestutil.h"

#include "chemistry/chemistrytextarea.h"
#include "chemistry/electrontransfer.h"
#include "document/commanddialogs.h"
#include "document/dxdocument.h"
#include "document/propertydialoghandle.h"
#include "foundation/drawobjectfactory.h"
#include "shapes/textframe.h"
#include "simulation/artillery.h"
#include "windows/dxconfig.h"

#include <QtTest>
#include <QtWidgets/QAction>

#include <memory>

namespace {

// Accepts or cancels every property dialog; counts the runs.
class Answers : public CDXCommandDialogs
{
public:
    // Installing in the constructor and clearing in the destructor ties the answers to one test
    // function. The tests declare this object after the SimDoc, so it is uninstalled before the
    // document goes.
    Answers() { Install(this); }
    ~Answers() override { Install(nullptr); }
    bool Provides(Kind) const override { return true; }
    // A run is counted when the dialog is asked for, not when Exec is called, and the object is
    // remembered so that a test can compare it with what the command created.
    CDXPropertyDialogHandle *CreatePropertyDialog(CDrawObject *object) override
    {
        ++runs;
        shown = object;
        return new Handle(accept);
    }

    bool accept = true;
    int runs = 0;
    CDrawObject *shown = nullptr;

private:
    struct Handle : CDXPropertyDialogHandle
    {
        explicit Handle(bool a) : accept(a) {}
        // The numbers are those of QDialog: 1 for accepted, 0 for rejected.
        int Exec() override { return accept ? 1 : 0; }
        void ReinitPage(int) override {}
        bool accept;
    };
};

// Size and corner points describe the same square and have to be changed together. Point 0 stays
// where the factory put it, while points 1 to 3 take the new right and bottom edges before the
// frame is placed.
CDrawObject_Active_PhysicsBox *bigFrame(CDXParaTypesetArea &home, QPoint at = QPoint(2000, 3000))
{
    auto *frame = dynamic_cast<CDrawObject_Active_PhysicsBox *>(DXCreateDrawObject(6000));
    frame->m_propLine.m_nWidth = 0;
    frame->m_nWidth = frame->m_nHeight = 20000;
    frame->m_ptPoints[1] = QPoint(20000, 0);
    frame->m_ptPoints[2] = QPoint(20000, 20000);
    frame->m_ptPoints[3] = QPoint(0, 20000);
    return placeFrame(home, frame, at);
}

// The cast is not checked at run time, so the class number and the type must be changed together.
CDrawObject_Active_Physics_Artillery *cannonIn(CDrawObject_Active_Box *frame)
{
    return drop(frame, static_cast<CDrawObject_Active_Physics_Artillery *>(DXCreateDrawObject(6030)), QPoint(2000, 12000));
}

using Equation = CDrawObject_Chemistry_Electron_Transfer_Equation;

// An equation floating in the root's text whose text area stands at (x, y)
// and is w wide.
Equation *equationAt(CDXParaTypesetArea &home, int x, int y, int w)
{
    auto *eq = static_cast<Equation *>(DXCreateDrawObject(4601));
    eq->m_pParent = &home;
    eq->SetTextRelation(0x40);
    home.m_arrFloatObject.append(eq);
    eq->Init(0);
    eq->Init2();
    // The equation stands where its layout puts its text at (x, y), as one
    // on the page does: the command lays it out again with the new arrow.
    CChemistryEquationTypesetArea *text = eq->EquationArea();
    text->m_nWidth = w;
    // RecalcSize has to come before Offset, because the new text width changes where the layout
    // puts the text. Offset then adds the difference: a text laid out at (300, 200) and wanted at
    // (1000, 5000) is shifted by (700, 4800).
    eq->RecalcSize();
    eq->Offset(x - text->m_nX, y - text->m_nY);
    return eq;
}

} // namespace

class tst_RunControl : public QObject
{
    Q_OBJECT

private slots:
    void commandsNeedTheirObject();
    void hostedContextMenuRunsTheFrame();
    // Qt Test pairs this with transferArrow by the _data ending and runs the test once for each
    // row.
    void transferArrow_data();
    void transferArrow();
    void transferArrowFromTextBox();
};

void tst_RunControl::commandsNeedTheirObject()
{
    SimDoc d;
    Answers answers;
    auto *frame = bigFrame(d.root);
    auto *cannon = cannonIn(frame);
    auto *shape = drop(frame, static_cast<CGeometryObject *>(DXCreateDrawObject(100)), QPoint(9000, 2000));
    // Both counts are taken after the objects are dropped, so that building the scene does not
    // show up in the comparisons below.
    const int count = frame->ActiveArea()->m_arrFloatObject.size();
    const int undo = d.root.m_undoHistory.Count();
    // The casts give both elements one type, without which the braced list could not be deduced.
    // The two cases are no focus at all and a focus on a figure that none of the four commands is
    // meant for.
    for (CDrawObject *focus : {static_cast<CDrawObject *>(nullptr), static_cast<CDrawObject *>(shape)}) {
        d.root.m_pFocusDrawObject = focus;
        d.root.phicsWorldStart();
        d.root.phicsWorldArtilleryFire();
        d.root.OnChemistryTransfer();
        d.root.phicsWorldEnd();
    }
    QVERIFY(!frame->World()->IsRunning());
    QCOMPARE(answers.runs, 0);
    QCOMPARE(d.root.m_undoHistory.Count(), undo);
    // Fire on a frame is nothing; on the cannon it fires.
    d.root.m_pFocusDrawObject = frame;
    // A shot shows as one more object in the area's float list, so the list's size tells whether
    // the cannon fired.
    d.root.phicsWorldArtilleryFire();
    QCOMPARE(frame->ActiveArea()->m_arrFloatObject.size(), count);
    d.root.m_pFocusDrawObject = cannon;
    d.root.phicsWorldArtilleryFire();
    QCOMPARE(frame->ActiveArea()->m_arrFloatObject.size(), count + 1);
}

void tst_RunControl::hostedContextMenuRunsTheFrame()
{
    // The view stands alone here, without a main window around it, so the run commands have to
    // come from its own actions.
    CDXDocument view;
    view.OnNewDocument(true);
    auto *home = dynamic_cast<CDXParaTypesetArea *>(view.GetTypesetArea()->GetRootTextArea());
    auto *frame = bigFrame(*home, QPoint(1000, 1000));
    auto *cannon = cannonIn(frame);
    // Finds an action by its exact label and gives null where there is none, so the same helper
    // checks both presence and absence.
    auto find = [&view](const QString &text) -> QAction * {
        for (QAction *a : view.actions())
            if (a->text() == text)
                return a;
        return nullptr;
    };
    // The labels are read by resource key rather than written out, so the search does not depend
    // on the language of the texts.
    const QString start = CDXConfig::getTextResource("9102"), stop = CDXConfig::getTextResource("9103"),
                  fire = CDXConfig::getTextResource("9104");
    view.GetTypesetArea()->m_pFocusDrawObject = frame;
    // The actions follow the focus as it stands during this call. After a change of focus the menu
    // has to be rebuilt, and the actions have to be looked up again.
    view.RebuildContextMenu();
    QVERIFY(find(start) && find(stop));
    QVERIFY(!find(fire));
    find(start)->trigger();
    QVERIFY(frame->World()->IsRunning());
    find(stop)->trigger();
    QVERIFY(!frame->World()->IsRunning());
    view.GetTypesetArea()->m_pFocusDrawObject = cannon;
    view.RebuildContextMenu();
    QVERIFY(find(fire) && !find(start));
    find(fire)->trigger();
    // The two objects are the cannon itself and the shot it fired.
    QCOMPARE(frame->ActiveArea()->m_arrFloatObject.size(), 2);
}

void tst_RunControl::transferArrow_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

void tst_RunControl::transferArrow()
{
    QFETCH(bool, accept);
    SimDoc d;
    Answers answers;
    answers.accept = accept;
    // The text runs from x 1000 to 5000 with its top at 5000. The arrow's expected place is worked
    // out from these numbers.
    Equation *eq = equationAt(d.root, 1000, 5000, 4000);
    // The equation may already own arrows when it is created, so the test compares with this count
    // instead of a fixed number.
    const int arrows = eq->Arrows().size();
    const int undo = d.root.m_undoHistory.Count();
    d.root.m_pFocusDrawObject = eq;
    d.root.OnChemistryTransfer();
    QCOMPARE(answers.runs, 1);
    // Cancelled, the equation has no new arrow and the history no step.
    QCOMPARE(eq->Arrows().size(), arrows + (accept ? 1 : 0));
    QCOMPARE(d.root.m_undoHistory.Count(), undo + (accept ? 1 : 0));
    if (!accept)
        return;
    CDrawObject_Chemistry_Electron_Transfer_Arrow *arrow = eq->Arrows().last();
    QCOMPARE(answers.shown, static_cast<CDrawObject *>(arrow));
    QVERIFY(arrow->m_pUpText && !arrow->m_pDownText);
    // The label's height depends on the font, so the vertical values below are written in terms of
    // it.
    const int h = arrow->m_pUpText->m_nHeight;
    QVERIFY(h > 0);
    // With a label 500 high: (2000, 4000), 2000 x 1000.
    QCOMPARE(arrow->m_nX, 2000);
    QCOMPARE(arrow->m_nY, 5000 - 2 * h);
    // The arrow takes the middle half of the text: 4000 / 2 wide, starting at 1000 + (4000 - 2000)
    // / 2 = 2000. It is two label heights high, and its lower edge meets the text's top at 5000.
    QCOMPARE(arrow->m_nWidth, 2000);
    QCOMPARE(arrow->m_nHeight, 2 * h);
    QCOMPARE(arrow->m_ptPoints[1].x(), 2000);
    // The label is centred on the arrow in whole numbers: (2000 - 423) / 2 gives 788, and 2000 +
    // 788 is 2788.
    QCOMPARE(arrow->m_pUpText->m_nX, 2788);
    QCOMPARE(arrow->m_pUpText->m_nY, arrow->m_nY);
    QCOMPARE(arrow->m_pUpText->m_nWidth, 423);
    QCOMPARE(arrow->m_pParent, static_cast<CDrawObject *>(eq));
}

void tst_RunControl::transferArrowFromTextBox()
{
    SimDoc d;
    Answers answers;
    auto *box = new CDrawObject_Geometry_FloatText(6000, 3000);
    box->m_pParent = &d.root;
    d.root.m_arrFloatObject.append(box);
    box->Init(0);
    CFloatTypesetArea *text = box->Area();
    // A plain equation first, then two electron-transfer equations.
    auto *plain = DXCreateDrawObject(4600);
    auto *first = static_cast<Equation *>(DXCreateDrawObject(4601));
    auto *second = static_cast<Equation *>(DXCreateDrawObject(4601));
    // The order of this loop is the order in the box's text, and it decides which equation the
    // command meets first.
    for (CDrawObject *p : {plain, static_cast<CDrawObject *>(first), static_cast<CDrawObject *>(second)}) {
        p->m_pParent = text;
        p->Init(0);
        text->m_arrEmbedObject.append(p);
    }
    const int before = first->Arrows().size();
    // The focus is the text box and not an equation, so the command has to search the box's text.
    // It passes over the plain equation and adds its arrow to the first electron-transfer one
    // alone.
    d.root.m_pFocusDrawObject = box;
    d.root.OnChemistryTransfer();
    QCOMPARE(first->Arrows().size(), before + 1);
    QCOMPARE(second->Arrows().size(), before);
}

QTEST_MAIN(tst_RunControl)
#include "tst_runcontrol.moc"
