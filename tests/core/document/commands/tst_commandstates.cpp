// What the root reports of its commands after an idle step, over the states
// a document can be in: the caret in text, in a table cell or on a table
// line, selected cells, links, the table of contents, formulas and objects.
#include "../../tables/edit/tablecmdtestutil.h"

#include "document/dxdocument.h"
#include "formula/formulapinyin.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/geometrycombo.h"
#include "foundation/hyperlink.h"

#include <QtTest>

#include <functional>

namespace {

using Setup = std::function<void(TableDoc &)>;
using States = QMap<int, bool>;

// A geometry object of the factory floating in the root's layer of relation.
CGeometryObject *place(TableDoc &t, int id, unsigned char relation, int x = 1000, int y = 1000)
{
    auto *o = dynamic_cast<CGeometryObject *>(DXCreateDrawObject(id));
    Q_ASSERT(o);
    // Anchor line -1 marks the object as floating, so m_nX and m_nY give its position directly.
    o->m_nAnchorLine = -1;
    o->m_nX = x;
    o->m_nY = y;
    o->m_nWidth = o->m_nHeight = 500;
    o->m_pParent = &t.root();
    o->m_byTextRelation = relation;
    // The relation also chooses the list: 0x40 is the layer in front of the text and 0x80 the one
    // behind it. The field and the list have to agree, so both are set from the same value.
    t.root().GetObjectList(relation)->append(o);
    o->InitPt1();
    return o;
}

void focus(TableDoc &t, int id, unsigned char relation) { t.root().m_pFocusDrawObject = place(t, id, relation); }

void select(TableDoc &t, long anchor, long caret)
{
    // The anchor may lie behind the caret, as in a selection dragged backwards.
    t.root().m_nBlockStart = anchor;
    t.root().m_nCaretPos = caret;
}

// "link text" with a link on "link".
void linkedText(TableDoc &t)
{
    t.d.setText(QStringLiteral("link text\r"));
    auto *link = new tagHyperLink;
    link->m_nKind = tagHyperLink::PathLink;
    link->m_nStart = 0;
    // The end is exclusive: the link covers characters 0 to 3, and a caret at 4 is already outside
    // it.
    link->m_nEnd = 4;
    link->m_strTarget = QStringLiteral("http://example.org");
    t.root().m_listHyperLink.append(link);
}

} // namespace

// QTest can carry a std::function in a data column only when its type is known to the meta-type
// system. The macro has to stand at global scope, outside the unnamed namespace. States needs no
// such line, since Qt declares a QMap of known types by itself.
Q_DECLARE_METATYPE(Setup)

class tst_CommandStates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void states_data();
    void states();
};

void tst_CommandStates::initTestCase()
{
    // The setups lay out text and tables, so the pinned fonts are needed. A skip in initTestCase
    // skips the whole test case.
    if (TestFonts::latin().isEmpty())
        QSKIP("pinned test fonts are not installed");
}

// Each row pairs a setup, run later on a new TableDoc, with the commands it makes a statement
// about. Ids left out of the second column are not checked. The lambdas are wrapped in Setup
// because the type streamed into a row must match the column's type exactly.
void tst_CommandStates::states_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<States>("expected"); // command id -> enabled

    const States tableOff{{9088, false}, {9089, false}, {9090, false}, {9091, false}, {9092, false},
                          {9093, false}, {9094, false}, {9095, false}, {9096, false}, {9097, false}};
    // Plain text starts from the ten table commands, all disabled, and adds four others that need
    // an object, a link or a formula.
    States text = tableOff;
    for (int id : {9051, 9053, 9076, 9083})
        text[id] = false;
    QTest::newRow("caret in text") << Setup([](TableDoc &t) { t.d.setText(QStringLiteral("ab\r")); }) << text;

    // Tables: rows 1 and 2 of two by three cells.
    QTest::newRow("caret in a cell") << Setup([](TableDoc &t) {
        t.table(2, 3);
        t.enter(1, 1);
    }) << States{{9090, true}, {9091, true}, {9094, true}, {9092, true}, {9093, true}, {9095, true},
                 {9089, true}, {9088, true}, {9097, true}, {9096, false}};
    QTest::newRow("caret on a table line") << Setup([](TableDoc &t) {
        t.table(2, 3);
        // The caret leaves the cells and stands in the root's own text, at the start of the
        // table's first line. Commands 9090, 9091 and 9094 remain available there, while those
        // working on a cell go off.
        t.root().m_pCurTypesetArea = &t.root();
        t.root().m_nCaretPos = t.root().GetLineStart(1);
    }) << States{{9090, true}, {9091, true}, {9094, true}, {9092, false}, {9093, false}, {9095, false},
                 {9089, false}, {9088, false}, {9096, false}};
    QTest::newRow("a block of cells selected") << Setup([](TableDoc &t) {
        t.table(2, 3);
        t.enter(1, 0);
        // Compared with a lone caret in a cell, a block turns 9096 on and 9088 off.
        t.select(1, 2, 0, 2);
    }) << States{{9096, true}, {9088, false}, {9089, true}, {9090, true}, {9092, true}};
    QTest::newRow("one cell selected") << Setup([](TableDoc &t) {
        t.table(2, 3);
        t.enter(1, 0);
        t.select(1, 1, 0, 1);
    }) << States{{9088, true}, {9097, true}, {9089, true}};
    // Without their dialogs the cell commands cannot run.
    QTest::newRow("one cell, no dialogs") << Setup([](TableDoc &t) {
        t.table(2, 3);
        t.enter(1, 0);
        t.select(1, 1, 0, 1);
        // The selection is the same as in the row before, so the change from enabled to disabled
        // comes from the missing provider alone.
        CDXCommandDialogs::Install(nullptr);
    }) << States{{9088, false}, {9097, false}, {9089, false}, {9096, false}};

    // Hyperlinks on text.
    QTest::newRow("caret in a link") << Setup([](TableDoc &t) {
        linkedText(t);
        t.root().m_nCaretPos = 1;
    }) << States{{9053, true}};
    QTest::newRow("caret at a link's end") << Setup([](TableDoc &t) {
        linkedText(t);
        t.root().m_nCaretPos = 4;
    }) << States{{9053, false}};
    QTest::newRow("text selected") << Setup([](TableDoc &t) {
        linkedText(t);
        // The anchor at 9 lies after the caret at 5, so the block is "text", outside the link. The
        // command is enabled by the selected text here, not by a link.
        select(t, 9, 5);
    }) << States{{9053, true}};
    QTest::newRow("anchor at the caret") << Setup([](TableDoc &t) {
        linkedText(t);
        // A block whose anchor equals the caret is empty and counts as no selection, and position
        // 6 is outside the link.
        select(t, 6, 6);
    }) << States{{9053, false}};
    QTest::newRow("only an object selected") << Setup([](TableDoc &t) {
        t.d.setText(QStringLiteral("ab\r"));
        t.root().m_nCaretPos = 2;
        t.root().InsertEmbedObjectAtCaret(DXCreateDrawObject(100));
        // The object was inserted at 2, so the block from 2 to 3 holds nothing but its character,
        // which is not text a link could be put on.
        select(t, 2, 3);
    }) << States{{9053, false}};
    QTest::newRow("selection up to the contents") << Setup([](TableDoc &t) {
        t.d.setText(QStringLiteral("ab\rcontents\r"));
        t.root().m_nContentStart = 3;
        t.root().m_nContentEnd = 12;
        // The block takes characters 0 to 2, none of them in the contents, yet its end coincides
        // with m_nContentStart at 3, and that is enough to disable the command. The next row ends
        // at 2 and keeps it enabled.
        select(t, 0, 3);
    }) << States{{9053, false}};
    QTest::newRow("selection before the contents") << Setup([](TableDoc &t) {
        t.d.setText(QStringLiteral("ab\rcontents\r"));
        t.root().m_nContentStart = 3;
        t.root().m_nContentEnd = 12;
        select(t, 0, 2);
    }) << States{{9053, true}};

    // Formulas: properties and saving as a picture from their slots.
    QTest::newRow("caret in a pinyin frame") << Setup([](TableDoc &t) {
        t.d.setText(QStringLiteral("ab\r"));
        t.root().m_nCaretPos = 1;
        // Made without the property sheet the frame's own Init opens first.
        auto *frame = static_cast<CDrawObject_Formula_Pinyin_Frame *>(DXCreateDrawObject(1353));
        frame->m_pParent = &t.root();
        // Naming the base class in the call bypasses virtual dispatch, so the frame's own Init
        // does not run.
        frame->CDrawObject_Formula_OneArea::Init(240);
        t.root().InsertEmbedObjectAtCaret(frame);
        t.root().m_pCurTypesetArea = frame->GetInitActiveArea();
    }) << States{{9051, true}, {9076, true}};
    QTest::newRow("caret in a pinyin label") << Setup([](TableDoc &t) {
        t.d.setText(QStringLiteral("ab\r"));
        t.root().m_nCaretPos = 1;
        t.root().OnDrawObject(1351);
    }) << States{{9051, false}, {9076, true}};
    QTest::newRow("a formula selected with text") << Setup([](TableDoc &t) {
        t.d.setText(QStringLiteral("ab\r"));
        t.root().m_nCaretPos = 1;
        t.root().OnDrawObject(1351);
        // Inserting the label left the caret inside the formula. The root is made current again so
        // that the block from 0 to 3 applies to its text: "a", the formula's character and "b".
        // With letters in the block, 9053 is enabled, unlike for an object alone.
        t.root().m_pCurTypesetArea = &t.root();
        select(t, 0, 3);
    }) << States{{9051, false}, {9076, true}, {9053, true}};

    // Objects: the layer commands and the hot-point join.
    QTest::newRow("rectangle behind the text") << Setup([](TableDoc &t) { focus(t, 100, 0x80); })
                                               << States{{9061, true}, {9062, false}, {9076, true}};
    // The two layer commands change places with the layer: behind the text 9061 is on and 9062
    // off, in front of it the reverse. The picture rows expect both off in either layer.
    QTest::newRow("rectangle in front of the text") << Setup([](TableDoc &t) { focus(t, 100, 0x40); })
                                                    << States{{9061, false}, {9062, true}};
    QTest::newRow("picture behind the text") << Setup([](TableDoc &t) { focus(t, 994, 0x80); })
                                             << States{{9061, false}, {9062, false}};
    QTest::newRow("picture in front of the text") << Setup([](TableDoc &t) { focus(t, 994, 0x40); })
                                                  << States{{9061, false}, {9062, false}};
    QTest::newRow("two loose objects") << Setup([](TableDoc &t) {
        CGeometryObject *a = place(t, 100, 0x40);
        CGeometryObject *b = place(t, 100, 0x40, 4000);
        t.root().m_pFocusDrawObject = a;
        t.root().AddTempComboObj(b, true);
        // A multiple selection is represented by the temporary combo, which takes the focus once
        // the second object has been added.
        t.root().m_pFocusDrawObject = t.root().m_pTempCombo;
    }) << States{{9083, false}, {9055, true}};
    QTest::newRow("an object and a grouped one") << Setup([](TableDoc &t) {
        CGeometryObject *a = place(t, 100, 0x40);
        CGeometryObject *b = place(t, 100, 0x40, 4000);
        CGeometryObject *c = place(t, 100, 0x40, 6000);
        t.root().m_pFocusDrawObject = b;
        t.root().AddTempComboObj(c, true);
        // b and c become a group first. The selection made afterwards joins the loose a with b, a
        // member of that group, and this is what enables 9083, in contrast to two loose objects.
        t.root().CreateDrawObjectGroup();
        t.root().m_pFocusDrawObject = a;
        t.root().AddTempComboObj(b, true);
        t.root().m_pFocusDrawObject = t.root().m_pTempCombo;
    }) << States{{9083, true}};
}

void tst_CommandStates::states()
{
    QFETCH(Setup, setup);
    QFETCH(States, expected);

    TableDoc t;
    CDXDocument view;
    QMap<int, bool> reported;
    // The root reports through this signal. Type 1 carries the enabled state, so other types are
    // ignored, and a later report for the same id replaces an earlier one.
    QObject::connect(&view, &CDXDocument::updateMenuSlotToUI, [&](bool value, ushort id, int type) {
        if (type == 1)
            reported[id] = value;
    });
    setup(t);
    // The view is attached after the setup has run, so reports caused by the setup itself are not
    // collected and cannot satisfy a check.
    t.root().m_pDocument = &view;

    t.root().MenuStateUpdate();

    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // A missing id has to be caught separately, because QMap::value returns false for it and
        // would pass for a command expected to be disabled.
        QVERIFY2(reported.contains(it.key()), qPrintable(QStringLiteral("%1 not reported").arg(it.key())));
        QVERIFY2(reported.value(it.key()) == it.value(),
                 qPrintable(QStringLiteral("%1 reported %2").arg(it.key()).arg(reported.value(it.key()))));
    }
    // view is declared after t and so is destroyed before it. Clearing the pointer keeps the root
    // from holding a document that is already gone.
    t.root().m_pDocument = nullptr;
    t.root().RemoveTempCombo();
    // The focus may still be the temporary combo that was just removed, so it is cleared before t
    // is torn down.
    t.root().m_pFocusDrawObject = nullptr;
}

QTEST_MAIN(tst_CommandStates)
#include "tst_commandstates.moc"
