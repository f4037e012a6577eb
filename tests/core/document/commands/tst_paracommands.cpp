// Paragraph commands of the root: the paragraph dialog and alignments,
// bullets and numbering, styles, columns, the page break and page-number
// fields.
#include "commandtestutil.h"

#include "layout/macrobase.h"
#include "layout/columntypesetarea.h"
#include "shapes/textframe.h"
#include "tables/expressionobject.h"
#include "windows/dxconfig.h"

#include <QtTest>
#include <QtWidgets/QComboBox>

namespace {

// The dialogs of these commands, answering as a test set them up.
class ParaDialogs : public FakeDialogs
{
public:
    // The format is edited before the answer is given, so a cancelled run also hands back changed
    // values; paragraphDialog relies on this to show that the command drops them.
    bool RunParagraph(CParaDescr &format) override
    {
        ++m_runs[Paragraph];
        if (m_editPara)
            m_editPara(format);
        return m_bAccept;
    }
    // Keeps the mode the command offers in m_nModeIn, and hands out m_nAction whatever the answer
    // is, so a cancelled run still tells the mode.
    bool RunBulletsAndNumber(CItemDescr &item, int nMode, int &nAction) override
    {
        ++m_runs[BulletsAndNumber];
        m_nModeIn = nMode;
        if (m_editItem)
            m_editItem(item);
        nAction = m_nAction;
        return m_bAccept;
    }
    bool RunSnakingColumns(CDXDraTypesetArea *, CColumnAreaInfo &info, int &nAction) override
    {
        ++m_runs[SnakingColumns];
        info.m_arrwWidth = m_widths;
        info.m_arrwGap = m_gaps;
        nAction = m_nAction;
        return m_bAccept;
    }
    // Writes straight into the root's levels 2 and 5 instead of a copy, and only when accepted.
    // headingNumberingUndo checks these two levels, so both places must change together.
    bool RunTitleNumberStyle(CDXDraTypesetArea *root) override
    {
        ++m_runs[TitleNumberStyle];
        if (m_bAccept) {
            root->m_arrListLevel[2].m_nKind = CItemDescr::Number;
            root->m_arrListLevel[2].m_strSymbol = QStringLiteral("%0%.");
            root->m_arrListLevel[5].m_nStartNumber = 4;
        }
        return m_bAccept;
    }
    bool RunPageNumber(CDXDraTypesetArea *, CPagenoInterfacialExpressionObject *) override
    {
        ++m_runs[PageNumber];
        return m_bAccept;
    }

    std::function<void(CParaDescr &)> m_editPara;
    std::function<void(CItemDescr &)> m_editItem;
    int m_nAction = 0;
    // Starts at -1 because 0 is a real mode; a test that expects 0 then fails if the dialog never
    // ran.
    int m_nModeIn = -1;
    // Parallel lists with one entry per column.
    QVector<unsigned short> m_widths, m_gaps;
};

// The root's own text as the current area, paragraphs p0 .. p4.
struct ParaDoc
{
    TestRoot t;
    ParaDialogs dialogs;

    ParaDoc()
    {
        CDXDraTypesetArea &r = t.root;
        r.m_nPageWidth = 21000;
        r.m_nPageHeight = 29700;
        r.m_nLeftMargin = r.m_nRightMargin = r.m_nTopMargin = r.m_nBottomMargin = 2000;
        r.Init(0);
        QString text;
        // Each paragraph is three characters long: paragraph n starts at 3 * n and has its digit
        // at 3 * n + 1. The helpers below and the literal offsets in the tests depend on this
        // length.
        for (int i = 0; i < 5; ++i)
            text += QStringLiteral("p%1\r").arg(i);
        r.m_strText = text;
        r.m_arrwFontDsr = QVector<quint16>(text.size(), 0);
        // One run ending at 15 covers all five paragraphs with format 0, so a command on some of
        // them has to split the run.
        r.m_arrdwEndCharOfPara = {qint32(text.size())};
        r.m_arrwParaDsr = {0};
        r.m_arrParaDescr.append(new CParaDescr);
        r.Typeset(DX_TYPESET_ALL, -1);
        r.m_pCurTypesetArea = &r;
    }
    ~ParaDoc()
    {
        // Clears the history while the formats still exist, so no record outlives a format it may
        // refer to. The list is emptied after the deletion because the root is destroyed only
        // after this body and must not find dangling pointers.
        root().m_undoHistory.Clear();
        qDeleteAll(root().m_arrParaDescr);
        root().m_arrParaDescr.clear();
    }
    CDXDraTypesetArea &root() { return t.root; }
    // Caret in paragraph a, the selection reaching into paragraph b.
    void select(int a, int b = -1)
    {
        // Both ends sit on a paragraph's digit: select(1, 2) puts the caret at 4 and the block
        // start at 7. A negative b means no selection, and b may be smaller than a for a selection
        // made backwards.
        root().m_nCaretPos = 3 * a + 1;
        root().m_nBlockStart = b < 0 ? -1 : 3 * b + 1;
    }
    // The id is more than a format index: DX_PARA_ITEM_BASE plus a slot names an entry of
    // m_arrItemDescr, and the level and contents bases mark headings and contents entries in the
    // same way.
    long idOf(int para) { return root().GetParaRunDsr(root().GetParaNo(3 * para)); }
    // Finds the format through the line holding the paragraph's first character, so the text has
    // to be laid out when this is called.
    CParaDescr *formatOf(int para)
    {
        CParaDescr *f = nullptr;
        root().GetParaDsr(root().GetLineNo(unsigned(3 * para)), &f, nullptr, nullptr);
        return f;
    }
    // Counts undo steps, not records: one step may hold several records, of which only the one
    // with m_bStepStart is counted.
    int steps()
    {
        int n = 0;
        for (CMacroBase *m : qAsConst(root().m_undoHistory.m_listUndoMacro))
            n += m->m_bStepStart ? 1 : 0;
        return n;
    }
    // A bullet list slot of the given paragraph format.
    int addList(int format)
    {
        // Goes into the array directly and leaves no undo record. The result is the slot index;
        // the paragraph id is DX_PARA_ITEM_BASE plus that index.
        auto *item = new CItemDescr;
        item->m_strSymbol = QStringLiteral("*");
        item->m_nParaFormat = quint16(format);
        root().m_arrItemDescr.append(item);
        return root().m_arrItemDescr.size() - 1;
    }
};

} // namespace

class tst_ParaCommands : public QObject
{
    Q_OBJECT

private slots:
    void alignment_data();
    void alignment();
    void alignListParagraph();
    void paragraphDialog();
    void bulletsModes_data();
    void bulletsModes();
    void bulletsToggle();
    void bulletsContinuePrevious();
    void styleStartsNewList();
    void newListSlotFreedByUndo();
    void headingNumberingUndo();
    void columns_data();
    void columns();
    void pageBreak();
    void pageNumber();
    void styleList();
};

void tst_ParaCommands::alignment_data()
{
    // The columns from and to are paragraph numbers for select(), with -1 for a bare caret.
    QTest::addColumn<int>("align");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");

    QTest::newRow("left, one") << 0 << 2 << -1;
    QTest::newRow("centre, two") << 1 << 1 << 2;
    QTest::newRow("right, backwards") << 2 << 3 << 1;
    QTest::newRow("justify, all") << 3 << 0 << 4;
}

// The selected paragraphs, and only they, get the aligned format; one
// undo step takes it back.
void tst_ParaCommands::alignment()
{
    QFETCH(int, align);
    QFETCH(int, from);
    QFETCH(int, to);

    ParaDoc d;
    // The starting alignment must differ from the one applied, otherwise paragraphs outside the
    // selection would already match and the check below could not tell them apart.
    d.root().m_arrParaDescr.at(0)->m_nAlign = align == 0 ? 3 : 0;
    const QVector<quint16> ids = d.root().m_arrwParaDsr;
    const QVector<qint32> ends = d.root().m_arrdwEndCharOfPara;
    d.select(from, to);

    d.root().OnPara(align);

    // Puts the ends in order: the backwards row, from 3 to 1, expects paragraphs 1 to 3.
    const int lo = to < 0 ? from : std::min(from, to), hi = to < 0 ? from : std::max(from, to);
    for (int p = 0; p < 5; ++p) {
        const bool inside = p >= lo && p <= hi;
        QVERIFY2((d.formatOf(p)->m_nAlign == align) == inside, qPrintable(QString::number(p)));
    }
    QCOMPARE(d.steps(), 1);
    d.root().OnUndo();
    // Undo has to join the split runs again, not just reset the alignment: ids back to {0} and
    // ends back to {15}.
    QCOMPARE(d.root().m_arrwParaDsr, ids);
    QCOMPARE(d.root().m_arrdwEndCharOfPara, ends);
    // Out of range does nothing.
    d.root().OnPara(4);
    // The redo left by the undo above survives; a newly recorded step would have discarded it.
    QCOMPARE(d.root().m_undoHistory.CanRedo(), true);
}

// A list paragraph keeps its list; the list's format is the aligned one,
// and undo gives the list its old format back.
void tst_ParaCommands::alignListParagraph()
{
    ParaDoc d;
    const int slot = d.addList(0);
    d.select(1, 2);
    d.root().ChangeCurrentPara(DX_PARA_ITEM_BASE + slot);
    // Read back instead of taken from slot, because applying a list id may start a new list in
    // another slot, as styleStartsNewList shows.
    const long list = d.idOf(1);
    QVERIFY(list >= DX_PARA_ITEM_BASE);
    d.root().m_undoHistory.Clear();
    // Only paragraph 1 is selected, but paragraph 2 shares the list. Alignment goes into the
    // list's m_nParaFormat, so the id of both stays the same.
    d.select(1);

    d.root().OnPara(1);

    QCOMPARE(d.idOf(1), list);
    QCOMPARE(d.idOf(2), list);
    CItemDescr *item = d.root().m_arrItemDescr.at(int(list - DX_PARA_ITEM_BASE));
    QCOMPARE(int(d.root().GetParaDescr(item->m_nParaFormat)->m_nAlign), 1);
    QCOMPARE(d.steps(), 1);
    d.root().OnUndo();
    QCOMPARE(int(item->m_nParaFormat), 0);
    d.root().OnRedo();
    QCOMPARE(int(d.root().GetParaDescr(item->m_nParaFormat)->m_nAlign), 1);
}

void tst_ParaCommands::paragraphDialog()
{
    ParaDoc d;
    d.select(3);
    d.dialogs.m_editPara = [](CParaDescr &f) {
        f.m_nLeftIndent = 500;
        f.m_nSpaceBefore = 200;
    };
    d.root().OnPara();
    QCOMPARE(int(d.formatOf(3)->m_nLeftIndent), 500);
    QCOMPARE(int(d.formatOf(3)->m_nSpaceBefore), 200);
    // The neighbour shares format 0 with paragraph 3 beforehand, so this fails if the command
    // edits the shared format in place.
    QCOMPARE(int(d.formatOf(2)->m_nLeftIndent), 0);
    QCOMPARE(d.steps(), 1);

    // Cancelled or not offered: nothing changes.
    d.root().m_undoHistory.Clear();
    d.dialogs.m_bAccept = false;
    d.select(1);
    d.root().OnPara();
    d.dialogs.m_bAccept = true;
    d.dialogs.m_refused.insert(CDXCommandDialogs::Paragraph);
    d.root().OnPara();
    // One accepted and one cancelled run; the refused dialog is not counted.
    QCOMPARE(d.dialogs.runs(CDXCommandDialogs::Paragraph), 2);
    QCOMPARE(d.root().m_undoHistory.Count(), 0);
    QCOMPARE(int(d.formatOf(1)->m_nLeftIndent), 0);
}

void tst_ParaCommands::bulletsModes_data()
{
    // The expected mode depends on the paragraph's own kind and on whether a list stands before
    // it: 0 and 1 for list paragraphs, 2 and 3 for plain ones, each pair without and with an
    // earlier list.
    QTest::addColumn<int>("para");
    QTest::addColumn<int>("mode");

    // Paragraph 1 and 3 in lists, 2 plain below a list, 0 plain at the
    // start, 4 a heading.
    QTest::newRow("first of a list") << 1 << 0;
    QTest::newRow("list below a list") << 3 << 1;
    QTest::newRow("plain below a list") << 2 << 3;
    QTest::newRow("plain at the start") << 0 << 2;
    QTest::newRow("heading") << 4 << 10;
}

void tst_ParaCommands::bulletsModes()
{
    QFETCH(int, para);
    QFETCH(int, mode);

    ParaDoc d;
    const int a = d.addList(0), b = d.addList(0);
    // Gives every paragraph its own run, so entry i of both arrays belongs to paragraph i. The
    // later write to m_arrwParaDsr[para] needs this.
    d.root().m_arrwParaDsr = {0, quint16(DX_PARA_ITEM_BASE + a), 0, quint16(DX_PARA_ITEM_BASE + b),
                              quint16(DX_PARA_LEVEL_BASE + 1)};
    d.root().m_arrdwEndCharOfPara = {3, 6, 9, 12, 15};
    d.select(para);
    // Cancelling keeps the runs as set up; only the mode passed to the dialog matters here.
    d.dialogs.m_bAccept = false;
    d.root().ItemSignAndNumber();
    QCOMPARE(d.dialogs.m_nModeIn, mode);

    // A contents entry opens no dialog.
    d.root().m_arrwParaDsr[para] = quint16(DX_PARA_CONTENT_BASE + 2);
    d.root().ItemSignAndNumber();
    QCOMPARE(d.dialogs.runs(CDXCommandDialogs::BulletsAndNumber), 1);
}

// A new list on a plain paragraph, then the list taken off again.
void tst_ParaCommands::bulletsToggle()
{
    ParaDoc d;
    d.select(2);
    d.dialogs.m_nAction = 1;
    d.dialogs.m_editItem = [](CItemDescr &i) { i.m_strSymbol = QStringLiteral("-"); };
    d.root().ItemSignAndNumber();
    const long list = d.idOf(2);
    // Below DX_PARA_LEVEL_BASE the id is a list slot; from there on it would be a heading level.
    QVERIFY(list >= DX_PARA_ITEM_BASE && list < DX_PARA_LEVEL_BASE);
    QCOMPARE(d.root().m_arrItemDescr.at(int(list - DX_PARA_ITEM_BASE))->m_strSymbol, QStringLiteral("-"));
    QCOMPARE(d.idOf(1), 0L);
    QCOMPARE(d.idOf(3), 0L);
    QString text;
    long x = 0;
    QSize size;
    // Character 6 is the start of paragraph 2. The item text is the symbol followed by a space,
    // hence "- " for the symbol "-".
    QVERIFY(d.root().GetLineItemInfo(d.root().GetLineNo(6), text, x, size));
    QCOMPARE(text, QStringLiteral("- "));

    // Action 0 takes the list off and returns the paragraph to plain format 0.
    d.dialogs.m_nAction = 0;
    d.root().ItemSignAndNumber();
    QCOMPARE(d.dialogs.m_nModeIn, 0);
    QCOMPARE(d.idOf(2), 0L);
    // Making and removing the list are separate steps, so the single undo below brings back the
    // list and not the plain paragraph.
    QCOMPARE(d.steps(), 2);
    d.root().OnUndo();
    QCOMPARE(d.idOf(2), list);
}

// Joining the list before frees this list's slot; undo gives it back.
void tst_ParaCommands::bulletsContinuePrevious()
{
    ParaDoc d;
    const int a = d.addList(0), b = d.addList(0);
    // Paragraphs 0 and 1 are in list a, 2 and 3 in list b, and 4 is plain.
    d.root().m_arrwParaDsr = {quint16(DX_PARA_ITEM_BASE + a), quint16(DX_PARA_ITEM_BASE + b), 0};
    d.root().m_arrdwEndCharOfPara = {6, 12, 15};
    d.root().Typeset(DX_TYPESET_ALL, -1);
    d.select(2);
    d.dialogs.m_nAction = 6;
    d.root().ItemSignAndNumber();
    QCOMPARE(d.dialogs.m_nModeIn, 1);
    QCOMPARE(d.idOf(2), long(DX_PARA_ITEM_BASE + a));
    // The caret is in paragraph 2 only, but the whole of list b moves over, paragraph 3 included.
    QCOMPARE(d.idOf(3), long(DX_PARA_ITEM_BASE + a));
    // The slot stays in the array marked as free rather than being removed, so the ids of other
    // lists, which are built from slot indexes, remain valid.
    QCOMPARE(int(d.root().m_arrItemDescr.at(b)->m_nKind), int(CItemDescr::FreeEntry));
    QCOMPARE(d.steps(), 1);
    d.root().OnUndo();
    QCOMPARE(int(d.root().m_arrItemDescr.at(b)->m_nKind), int(CItemDescr::Bullet));
    QCOMPARE(d.idOf(2), long(DX_PARA_ITEM_BASE + b));
}

// A list style starts a new list numbered above the list it copies.
void tst_ParaCommands::styleStartsNewList()
{
    ParaDoc d;
    const int a = d.addList(0);
    d.select(0);
    d.root().ChangeCurrentPara(DX_PARA_ITEM_BASE + a);
    d.select(3);
    d.root().ChangeCurrentPara(DX_PARA_ITEM_BASE + a);
    const long first = d.idOf(0), second = d.idOf(3);
    // Slot a only serves as the pattern: each use of its id makes a list of its own, so neither
    // paragraph ends up with the id that was passed in.
    QVERIFY(first != second && first != DX_PARA_ITEM_BASE + a);
    QCOMPARE(int(d.root().m_arrItemDescr.at(int(second - DX_PARA_ITEM_BASE))->m_nListSerial),
             int(d.root().m_arrItemDescr.at(int(first - DX_PARA_ITEM_BASE))->m_nListSerial) + 1);
    // A format id the document lacks is refused.
    d.root().m_undoHistory.Clear();
    d.root().ChangeCurrentPara(77);
    QCOMPARE(d.root().m_undoHistory.Count(), 0);
}

// Undoing a new list frees the slot it took, so the style list no longer
// offers it; redo takes it again.
void tst_ParaCommands::newListSlotFreedByUndo()
{
    ParaDoc d;
    d.select(1);
    CItemDescr item;
    item.m_strSymbol = QStringLiteral("o");
    d.root().ChangeCurrentPara(&item);
    // The document had no lists, so the new one takes slot 0 and the paragraph's id after redo is
    // exactly DX_PARA_ITEM_BASE.
    QCOMPARE(d.root().m_arrItemDescr.size(), 1);
    QCOMPARE(d.steps(), 1);
    d.root().OnUndo();
    QCOMPARE(int(d.root().m_arrItemDescr.at(0)->m_nKind), int(CItemDescr::FreeEntry));
    QCOMPARE(d.idOf(1), 0L);
    d.root().OnRedo();
    QCOMPARE(int(d.root().m_arrItemDescr.at(0)->m_nKind), int(CItemDescr::Bullet));
    QCOMPARE(d.idOf(1), long(DX_PARA_ITEM_BASE));
}

// The levels the dialog changed come back with one undo step.
void tst_ParaCommands::headingNumberingUndo()
{
    ParaDoc d;
    // Copies taken by value, since the dialog overwrites the levels in place.
    const CItemDescr two = d.root().m_arrListLevel[2], five = d.root().m_arrListLevel[5];
    d.root().MultiLevelNumber();
    QCOMPARE(d.root().m_arrListLevel[2].m_strSymbol, QStringLiteral("%0%."));
    QCOMPARE(d.steps(), 1);
    // Two records, one step: a single undo has to restore both changed levels.
    QCOMPARE(d.root().m_undoHistory.Count(), 2);
    d.root().OnUndo();
    QVERIFY(d.root().m_arrListLevel[2] == two);
    QVERIFY(d.root().m_arrListLevel[5] == five);
    QCOMPARE(int(d.root().m_arrListLevel[5].m_nStartNumber), int(five.m_nStartNumber));

    // Cancelled: no record.
    ParaDoc e;
    e.dialogs.m_bAccept = false;
    e.root().MultiLevelNumber();
    QCOMPARE(e.root().m_undoHistory.Count(), 0);
}

void tst_ParaCommands::columns_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("selection");
    // With a selection, paragraphs 1 and 2 become a section between the text before and after
    // them, which makes three. Without one, action 0 changes the only section and the count stays
    // at one.
    QTest::addColumn<int>("sections");

    QTest::newRow("new section at the caret") << 1 << false << 3;
    QTest::newRow("current section") << 0 << false << 1;
    QTest::newRow("selected paragraphs") << 0 << true << 3;
}

// Two columns of 70 mm with a 10 mm gap; the section that gets them.
void tst_ParaCommands::columns()
{
    QFETCH(int, action);
    QFETCH(bool, selection);
    QFETCH(int, sections);

    ParaDoc d;
    d.select(1, selection ? 2 : -1);
    d.dialogs.m_widths = {7000, 7000};
    // The first column's gap is 0. Together the columns take 7000 + 1000 + 7000 = 15000 of the
    // 17000 between the margins.
    d.dialogs.m_gaps = {0, 1000};
    d.dialogs.m_nAction = action;
    d.root().ColumnTypeset();

    QCOMPARE(d.root().m_arrSectionEnd.size(), sections);
    // Character 3 starts the first selected paragraph. Without a selection the caret is read after
    // the command, which may have moved it along with the text.
    const long line = selection ? d.root().GetLineNo(3) : d.root().GetLineNo(unsigned(d.root().m_nCaretPos));
    CColumnAreaInfo *info = d.root().GetColumnInfo(line);
    QVERIFY(info);
    QCOMPARE(info->GetColumnCount(), 2);
    QCOMPARE(info->m_arrwGap, (QVector<unsigned short>{0, 1000}));
    QCOMPARE(invariantFault(d.root()), QString());

    // One column on a section without columns changes nothing.
    ParaDoc e;
    e.select(1);
    e.dialogs.m_widths = {14000};
    e.dialogs.m_gaps = {0};
    e.dialogs.m_nAction = 0;
    e.root().ColumnTypeset();
    QCOMPARE(e.root().m_arrSectionEnd.size(), 1);
    // The dialog did run, so the unchanged section is the command's decision and not a command
    // that never started.
    QCOMPARE(e.dialogs.runs(CDXCommandDialogs::SnakingColumns), 1);
}

void tst_ParaCommands::pageBreak()
{
    ParaDoc d;
    // From a nested area the page break goes to the root's text.
    auto nested = makePara(d.t, 200, QStringLiteral("x\r"));
    d.root().m_nCaretPos = 6;
    d.root().m_pCurTypesetArea = nested.get();
    // With the caret at 6 this would select the first two paragraphs; the size of 16 below shows
    // that the break is added without replacing them.
    d.root().m_nBlockStart = 0;
    d.root().InsertSeparator();
    QCOMPARE(d.root().m_pCurTypesetArea, static_cast<CDXTypesetArea *>(&d.root()));
    // Character 12 is the form feed, placed at the caret in front of paragraph 2.
    QCOMPARE(d.root().m_strText.at(6).unicode(), ushort(12));
    QCOMPARE(nested->m_strText, QStringLiteral("x\r"));
    QCOMPARE(d.root().m_strText.size(), 16);
    d.root().OnUndo();
    QCOMPARE(d.root().m_strText.size(), 15);
}

// A page number goes into a header or footer box only.
void tst_ParaCommands::pageNumber()
{
    ParaDoc d;
    d.select(1);
    // The current area is the body text, so a message appears and the dialog is never reached.
    d.root().InsertPageNumber();
    QCOMPARE(d.dialogs.m_messages, QStringList{QStringLiteral("InsertPageNumberMessageBox")});
    QCOMPARE(d.dialogs.runs(CDXCommandDialogs::PageNumber), 0);
    QCOMPARE(d.root().m_arrEmbedObject.size(), 0);

    // Declared after d and so destroyed before it; the last two lines of this test therefore take
    // the current area and the history off the box.
    CDrawObject_Geometry_HeaderFooterBox box;
    box.m_pParent = &d.root();
    box.Init(0);
    CDXTypesetArea *area = box.GetFloatTypesetArea();
    d.root().m_pCurTypesetArea = area;
    d.dialogs.m_bAccept = false;
    d.root().InsertPageNumber();
    QCOMPARE(area->m_arrEmbedObject.size(), 0);
    d.dialogs.m_bAccept = true;
    d.root().InsertPageNumber();
    QCOMPARE(area->m_arrEmbedObject.size(), 1);
    QCOMPARE(area->m_arrEmbedObject.at(0)->GetClass(), 9001);
    // The new object belongs to the box's text area, not to the box or the root.
    QCOMPARE(area->m_arrEmbedObject.at(0)->m_pParent, static_cast<CDrawObject *>(area));
    QCOMPARE(d.dialogs.m_messages.size(), 1);
    d.root().m_pCurTypesetArea = &d.root();
    d.root().m_undoHistory.Clear();
}

void tst_ParaCommands::styleList()
{
    ParaDoc d;
    d.root().m_arrParaDescr.at(0)->m_strText = QStringLiteral("Body");
    d.addList(0);
    d.root().m_arrListLevel[0].m_nKind = CItemDescr::Number;
    QComboBox combo;
    CDXConfig::insertCombo(9211, &combo);
    d.select(1);
    d.root().OnUpdateParaStyle();
    // Expected rows: 0 an entry with data -1, 1 the format "Body", 2 the list in slot 0, 3 heading
    // level 0. Row 1 is current because paragraph 1 has format 0.
    QCOMPARE(combo.itemData(0).toInt(), -1);
    QCOMPARE(combo.itemText(1), QStringLiteral("Body"));
    QCOMPARE(combo.itemData(2).toInt(), DX_PARA_ITEM_BASE);
    QCOMPARE(combo.findData(DX_PARA_LEVEL_BASE), 3);
    QCOMPARE(combo.currentIndex(), 1);
    QVERIFY(combo.isEnabled());

    // Run 0 covers the whole text, so the caret's paragraph becomes a contents entry. The box then
    // offers that entry alone and is disabled.
    d.root().m_arrwParaDsr[0] = quint16(DX_PARA_CONTENT_BASE + 1);
    d.root().OnUpdateParaStyle();
    QCOMPARE(combo.count(), 1);
    QCOMPARE(combo.currentData().toInt(), DX_PARA_CONTENT_BASE + 1);
    QVERIFY(!combo.isEnabled());
    // The combo is a local, so it has to leave the config before it is destroyed.
    CDXConfig::removeCombo(9211);
}

QTEST_MAIN(tst_ParaCommands)
#include "tst_paracommands.moc"
