// Text relation (wrap mode) of objects with its undo, and tables moved
// between the text and a floating table box.
#include "commandtestutil.h"

#include "document/macrorecords.h"
#include "layout/floattypesetarea.h"
#include "shapes/textframe.h"
#include "tables/table.h"

#include <QtTest>

namespace {

// Which list of the area holds the object: 0 embedded, 1 front, 2 behind,
// 3 wrapped; -1 none.
int listOf(CDXParaTypesetArea &a, CDrawObject *o)
{
    for (int i = 0; i < a.GetObjectListCount(); ++i)
        if (a.GetObjectListAt(i)->contains(o))
            return i;
    return -1;
}

int expectedList(int relation)
{
    if (relation & 1)
        return 0;
    if (relation & 0x30)
        return 3;
    return relation == 0x40 ? 1 : 2;
}

int objectChars(CDXTypesetArea &a)
{
    int n = 0;
    for (quint16 w : qAsConst(a.m_arrwFontDsr))
        n += (w & 0x8000) ? 1 : 0;
    return n;
}

// The text, font ids and object lists as they are.
struct Snapshot
{
    QString text;
    QVector<quint16> ids;
    QVector<QVector<CDrawObject *>> lists;

    explicit Snapshot(CDXParaTypesetArea &a) : text(a.m_strText), ids(a.m_arrwFontDsr)
    {
        for (int i = 0; i < a.GetObjectListCount(); ++i)
            lists.append(*a.GetObjectListAt(i));
    }
    bool operator==(const Snapshot &o) const { return text == o.text && ids == o.ids && lists == o.lists; }
};

struct WrapDoc : Doc
{
    WrapDoc()
    {
        area->m_strText = QStringLiteral("first line of text\rsecond\r");
        area->m_arrwFontDsr = QVector<quint16>(area->m_strText.size(), 0);
        area->m_arrdwEndCharOfPara = paraEnds(area->m_strText);
        area->m_arrwParaDsr = QVector<quint16>(area->m_arrdwEndCharOfPara.size(), 0);
        area->Typeset(DX_TYPESET_ALL, -1);
    }
    // A box standing in the text at pos.
    Box *embedded(int pos, int relation = 1)
    {
        auto *b = new Box;
        b->place(0, -800, 800, 800);
        b->m_pParent = area.get();
        b->m_byTextRelation = quint8(relation);
        b->m_nAnchorLine = 0;
        area->m_strText.insert(pos, QChar(' '));
        area->m_arrwFontDsr.insert(pos, quint16(0x8000 | area->m_arrEmbedObject.size()));
        area->m_arrEmbedObject.append(b);
        area->m_arrdwEndCharOfPara = paraEnds(area->m_strText);
        area->Typeset(DX_TYPESET_ALL, -1);
        return b;
    }
    Box *floating(int relation)
    {
        Box *b = box(300, 200, 1000, 700, quint8(relation), true);
        if (relation & 0x30)
            area->ChangeAroundBlock(b, 0);
        return b;
    }
    // A table of n rows of three cells before the second paragraph, all
    // rows selected.
    CTable *table(int rows)
    {
        CTable *first = area->InsertTable(int(area->m_strText.indexOf(QChar(13))) + 1, 3, rows, false);
        area->Typeset(DX_TYPESET_ALL, -1);
        for (CDrawObject *row : qAsConst(area->m_arrEmbedObject))
            static_cast<CTable *>(row)->m_nSelCount = 3;
        root().m_pSelectTable = first;
        return first;
    }
};

// A property dialog that first closes for a cell pick, then is accepted.
class PickDialog : public CDXPropertyDialogHandle
{
public:
    explicit PickDialog(QVector<int> *log) : m_log(log) {}
    int Exec() override { return m_log->size() == 0 ? kPickCells : 1; }
    void ReinitPage(int page) override { m_log->append(page); }
    QVector<int> *m_log;
};

} // namespace

class tst_WrapCommands : public QObject
{
    Q_OBJECT

private slots:
    void textRelation_data();
    void textRelation();
    void frontBehindAndBack();
    void refusedChanges();
    void tableBox_data();
    void tableBox();
    void tableBoxFromDialog();
    void pickDialogComesBack();
};

void tst_WrapCommands::textRelation_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");

    QTest::newRow("text to front") << 1 << 0x40;
    QTest::newRow("text to behind") << 1 << 0x80;
    QTest::newRow("text to wrapped") << 3 << 0x30;
    QTest::newRow("text kinds") << 1 << 3;
    QTest::newRow("front to text") << 0x40 << 1;
    QTest::newRow("wrapped to text") << 0x10 << 3;
    QTest::newRow("front to behind") << 0x40 << 0x80;
    QTest::newRow("wrapped to front") << 0x30 << 0x40;
    QTest::newRow("behind to wrapped") << 0x80 << 0x20;
}

// The object moves to the list of its new relation (and in or out of the
// text); undo gives back the lists, the text and the relation exactly,
// redo the change again.
void tst_WrapCommands::textRelation()
{
    QFETCH(int, from);
    QFETCH(int, to);

    WrapDoc d;
    // Neighbours in every list, so that places in the lists matter.
    d.floating(0x40);
    d.floating(0x80);
    d.embedded(2);
    Box *b = (from & 1) ? d.embedded(6, from) : d.floating(from);
    d.floating(from & 1 ? 0x40 : from);
    const Snapshot before(*d.area);
    const int chars = objectChars(*d.area);
    d.root().m_pFocusDrawObject = b;

    QVERIFY(d.root().ChangeObjectTextRalation(quint8(to)));

    QCOMPARE(int(b->GetTextRelation()), to);
    QCOMPARE(listOf(*d.area, b), expectedList(to));
    QCOMPARE(objectChars(*d.area), chars + ((to & 1) ? 1 : 0) - ((from & 1) ? 1 : 0));
    QCOMPARE(d.area->GetAroundBlock(b) != nullptr, (to & 0x30) != 0);
    QCOMPARE(invariantFault(*d.area), QString());
    QCOMPARE(d.root().m_undoHistory.Count(), 1);
    const Snapshot after(*d.area);

    d.root().OnUndo();
    QCOMPARE(int(b->GetTextRelation()), from);
    QVERIFY2(Snapshot(*d.area) == before, "undo does not restore text and lists");
    QCOMPARE(d.area->GetAroundBlock(b) != nullptr, (from & 0x30) != 0);
    QCOMPARE(invariantFault(*d.area), QString());

    d.root().OnRedo();
    QCOMPARE(int(b->GetTextRelation()), to);
    QVERIFY2(Snapshot(*d.area) == after, "redo does not repeat the change");
}

// Behind the text and back puts the object above every other front object.
void tst_WrapCommands::frontBehindAndBack()
{
    WrapDoc d;
    Box *b = d.floating(0x40);
    Box *other = d.floating(0x40);
    d.root().m_pFocusDrawObject = b;
    QVERIFY(d.root().ChangeObjectTextRalation(0x80));
    QVERIFY(d.root().ChangeObjectTextRalation(0x40));
    QCOMPARE(d.area->m_arrFloatObject, (QVector<CDrawObject *>{other, b}));
    QVERIFY(d.area->m_arrBackObject.isEmpty());
}

void tst_WrapCommands::refusedChanges()
{
    WrapDoc d;
    Box *b = d.floating(0x40);
    d.root().m_pFocusDrawObject = b;
    const Snapshot before(*d.area);
    // The same relation, a byte that is no relation, a derived child.
    QVERIFY(!d.root().ChangeObjectTextRalation(0x40));
    QVERIFY(!d.root().ChangeObjectTextRalation(0x50));
    Box parent;
    b->m_arrDeriveParent.append(&parent);
    QVERIFY(!d.root().ChangeObjectTextRalation(0x80));
    b->m_arrDeriveParent.clear();
    QVERIFY(Snapshot(*d.area) == before);
    QCOMPARE(d.root().m_undoHistory.Count(), 0);
}

void tst_WrapCommands::tableBox_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("front") << 0x40;
    QTest::newRow("behind") << 0x80;
    QTest::newRow("wrapped") << 0x30;
}

// Three rows go into a box and back; undo and redo of each way give the
// text, the rows and the box back.
void tst_WrapCommands::tableBox()
{
    QFETCH(int, mode);

    WrapDoc d;
    CTable *first = d.table(3);
    QVERIFY(first);
    const QVector<CDrawObject *> rows = d.area->m_arrEmbedObject;
    QCOMPARE(rows.size(), 3);
    const Snapshot inText(*d.area);
    const QStringList linesInText = lineTexts(*d.area);
    const QVector<qint32> yInText = d.area->m_arrdwLineYPos;

    QVERIFY(d.root().ChangeEmbedTableToFloatTable(quint8(mode)));

    auto *box = dynamic_cast<CDrawObject_Geometry_TableBox *>(d.root().m_pFocusDrawObject);
    QVERIFY(box);
    QCOMPARE(int(box->GetTextRelation()), mode);
    QCOMPARE(listOf(*d.area, box), expectedList(mode));
    QVERIFY(!d.root().m_pSelectTable);
    QVERIFY(d.area->m_arrEmbedObject.isEmpty());
    QCOMPARE(d.area->m_strText, QStringLiteral("first line of text\rsecond\r"));
    CDXTypesetArea *inner = box->GetFloatTypesetArea();
    QCOMPARE(inner->m_strText, QStringLiteral(" \r \r \r"));
    QCOMPARE(inner->m_arrEmbedObject, rows);
    for (CDrawObject *row : rows)
        QCOMPARE(row->m_pParent, static_cast<CDrawObject *>(inner));
    QCOMPARE(invariantFault(*d.area), QString());
    QCOMPARE(invariantFault(*inner), QString());
    QCOMPARE(int(static_cast<CTable *>(rows.at(0))->m_nSelCount), 0);
    const Snapshot inBox(*d.area);

    d.root().OnUndo();
    QVERIFY2(Snapshot(*d.area) == inText, "undo does not bring the rows back");
    QCOMPARE(lineTexts(*d.area), linesInText);
    QCOMPARE(d.area->m_arrdwLineYPos, yInText);
    QVERIFY(!d.root().m_pFocusDrawObject);
    QCOMPARE(invariantFault(*d.area), QString());
    d.root().OnRedo();
    QVERIFY2(Snapshot(*d.area) == inBox, "redo does not make the box again");
    QCOMPARE(d.root().m_pFocusDrawObject, static_cast<CDrawObject *>(box));

    // And back into the text at the box's anchor line, a row a line. A
    // wrapped box hangs on the line above the text it pushed down.
    const long anchor = box->m_nAnchorLine;
    QCOMPARE(anchor, mode == 0x30 ? 0L : 1L);
    QVERIFY(d.root().ChangeFloatTableToEmbedTable(box));
    QVERIFY(!d.root().m_pFocusDrawObject);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(d.area->IsTableLine(anchor + i), static_cast<CTable *>(rows.at(i)));
    QCOMPARE(d.area->GetLineCount(), 5L);
    QCOMPARE(invariantFault(*d.area), QString());
    if (mode != 0x30) {
        QVERIFY2(Snapshot(*d.area) == inText, "the rows do not come back where they were");
        QCOMPARE(lineTexts(*d.area), linesInText);
    }
    const Snapshot backInText(*d.area);
    d.root().OnUndo();
    QVERIFY2(Snapshot(*d.area) == inBox, "undo does not put the box back");
    QCOMPARE(box->GetFloatTypesetArea()->m_arrEmbedObject, rows);
    d.root().OnRedo();
    QVERIFY(Snapshot(*d.area) == backInText);
    QCOMPARE(invariantFault(*d.area), QString());
}

// The text-wrap command: a selected table becomes a box of the chosen
// placement; a focused box goes back into the text; without the dialog
// nothing happens.
void tst_WrapCommands::tableBoxFromDialog()
{
    WrapDoc d;
    d.table(2);

    d.dialogs.m_refused.insert(CDXCommandDialogs::TextWrap);
    d.root().OnObjectTextRalation();
    QCOMPARE(d.dialogs.runs(CDXCommandDialogs::TextWrap), 0);
    QCOMPARE(d.area->m_arrEmbedObject.size(), 2);

    d.dialogs.m_refused.clear();
    d.dialogs.m_byPlacement = 0x40;
    d.root().OnObjectTextRalation();
    QCOMPARE(d.area->m_arrFloatObject.size(), 1);
    QVERIFY(d.area->m_arrEmbedObject.isEmpty());

    d.dialogs.m_byPlacement = 1;
    d.root().OnObjectTextRalation();
    QVERIFY(d.area->m_arrFloatObject.isEmpty());
    QCOMPARE(d.area->m_arrEmbedObject.size(), 2);
    QCOMPARE(d.dialogs.runs(CDXCommandDialogs::TextWrap), 2);
}

// A press with a kept pick dialog shows the dialog again; without one
// nothing is shown.
void tst_WrapCommands::pickDialogComesBack()
{
    WrapDoc d;
    Box *b = d.floating(0x40);
    d.root().ReturnSelectCellDialog();
    QCOMPARE(d.dialogs.runs(CDXCommandDialogs::ObjectProperty), 0);

    QVector<int> log;
    d.dialogs.m_makeProperty = [&](CDrawObject *) { return new PickDialog(&log); };
    d.root().m_pFocusDrawObject = b;
    d.root().OnObjectProperty();
    QVERIFY(d.root().m_pSelectCellDialog);
    d.root().m_pFocusDrawObject = nullptr;
    d.root().ReturnSelectCellDialog();
    QCOMPARE(log, QVector<int>{1});
    QVERIFY(!d.root().m_pSelectCellDialog);
    QCOMPARE(d.root().m_pFocusDrawObject, static_cast<CDrawObject *>(b));
    QCOMPARE(d.dialogs.runs(CDXCommandDialogs::ObjectProperty), 1);
}

QTEST_MAIN(tst_WrapCommands)
#include "tst_wrapcommands.moc"
