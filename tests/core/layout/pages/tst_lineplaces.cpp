// The places of the lines and the page breaks after edits that add or take
// lines: where the keys leave them must be where a layout of the whole body
// puts them, on every page behind the edit, and undo and redo bring back
// the layouts they had. A key places the lines of the pages it needs and
// leaves the rest for later: whatever reads them first (the places, the
// page count, the last line's page, the record) and the placing done when
// the event loop idles, at once or a page at a time, find them where the
// whole layout puts them. The body is of short paragraphs, or one
// paragraph over many pages with numbers too long for a line in it.

#include "pagestestutil.h"

#include "document/commanddialogs.h"
#include "formula/formula.h"
#include "foundation/paradescr.h"
#include "layout/aroundblock.h"
#include "tables/table.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QClipboard>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QWidget>
#include <QtGui/QGuiApplication>
#include <QtTest>

namespace {

// Every line as end:y/height, then the page table, then each object in
// the text with its line, its place on it and its slots' lines.
QStringList layoutOf(CDXDraTypesetArea &r)
{
    QStringList s = linePlaces(r);
    s << QStringLiteral("pages ") + pageEnds(r);
    for (CDrawObject *pObject : qAsConst(r.m_arrEmbedObject)) {
        QString o = QStringLiteral("object line %1 at %2,%3 slots")
                            .arg(pObject->m_nAnchorLine).arg(pObject->m_nX).arg(pObject->m_nY);
        if (auto *pFormula = dynamic_cast<CDrawObject_Formula *>(pObject))
            for (CDXTypesetArea *pSlot : qAsConst(pFormula->m_arrSubArea))
                o += QStringLiteral(" %1").arg(pSlot->m_nAnchorLine);
        s << o;
    }
    // The shapes on the page, the blocks of those the text wraps around and
    // the band of every line.
    for (CDrawObject *pObject : r.m_arrAroundObject + r.m_arrFloatObject) {
        const QRect o = pObject->GetRect();
        s << QStringLiteral("shape line %1 at %2,%3 %4x%5")
                        .arg(pObject->m_nAnchorLine).arg(o.x()).arg(o.y()).arg(o.width()).arg(o.height());
    }
    for (CAroundBlock *pBlock : qAsConst(r.m_listAroundBlock)) {
        QString b = QStringLiteral("block line %1 from %2 to %3 bands").arg(pBlock->m_nAnchorLine).arg(pBlock->m_nTop).arg(pBlock->m_nBottom);
        for (const QRect &band : qAsConst(pBlock->m_arrRect))
            b += QStringLiteral(" %1,%2 %3x%4").arg(band.x()).arg(band.y()).arg(band.width()).arg(band.height());
        s << b;
    }
    if (!r.m_listAroundBlock.isEmpty()) {
        QString bands = QStringLiteral("bands");
        for (long n = 0; n < r.GetLineCount(); ++n)
            bands += QStringLiteral(" %1").arg(r.GetLineBand(n));
        s << bands;
    }
    return s;
}

// The first object in the text that does not stand on the line that holds
// it, or whose slots do not, or nothing.
QString objectOffItsLine(CDXDraTypesetArea &r)
{
    for (long i = 0; i < r.m_strText.size(); ++i) {
        CDrawObject *pObject = r.GetDrawObject(i);
        if (!pObject)
            continue;
        const long nLine = r.GetLineNo(unsigned(i));
        QString off;
        if (pObject->m_nAnchorLine != nLine)
            off = QStringLiteral("on line %1").arg(pObject->m_nAnchorLine);
        if (auto *pFormula = dynamic_cast<CDrawObject_Formula *>(pObject)) {
            // The slots stand where placing them afresh puts them.
            QList<QRect> places;
            for (CDXTypesetArea *pSlot : qAsConst(pFormula->m_arrSubArea)) {
                if (pSlot->m_nAnchorLine != nLine)
                    off += QStringLiteral(" a slot on line %1").arg(pSlot->m_nAnchorLine);
                places << QRect(pSlot->m_nX, pSlot->m_nY, pSlot->m_nWidth, pSlot->m_nHeight);
            }
            pFormula->ResetSubAreaPos();
            for (int k = 0; k < pFormula->m_arrSubArea.size(); ++k) {
                const CDXTypesetArea *pSlot = pFormula->m_arrSubArea.at(k);
                if (places.at(k) != QRect(pSlot->m_nX, pSlot->m_nY, pSlot->m_nWidth, pSlot->m_nHeight))
                    off += QStringLiteral(" slot %1 off its place").arg(k);
            }
        }
        if (!off.isEmpty())
            return QStringLiteral("the object at %1 in line %2 is %3").arg(i).arg(nLine).arg(off);
    }
    return QString();
}

// A fraction in the text at the start of every seventh paragraph, the
// caret back in the body.
void fractionsInText(CDXDraTypesetArea &r)
{
    for (int nAt = r.m_strText.str().size() - 1, i = 0; (nAt = r.m_strText.str().lastIndexOf(QChar(13), nAt - 1)) > 0;
         ++i) {
        if (i % 7 != 3)
            continue;
        r.m_nBlockStart = -1;
        r.m_nCaretPos = nAt + 1;
        r.OnDrawObject(1001);
        r.m_pCurTypesetArea = &r;
    }
    r.Typeset(DX_TYPESET_ALL, -1);
}

// The first entry where two layouts part, or nothing.
QString firstDifference(const QStringList &got, const QStringList &want)
{
    for (int i = 0; i < std::max(got.size(), want.size()); ++i)
        if (got.value(i) != want.value(i))
            return QStringLiteral("entry %1 of %2/%3 is %4, want %5")
                    .arg(i).arg(got.size()).arg(want.size()).arg(got.value(i), want.value(i));
    return QString();
}

// The first line (past the last too) whose top alone, as the shapes on the
// page are placed by it, is not the top of its rectangle, or nothing.
QString lineTopOff(CDXDraTypesetArea &r)
{
    for (long n = 0; n <= r.GetLineCount(); ++n)
        if (r.GetLineTop(n) != r.GetLineRect(n).top())
            return QStringLiteral("line %1 top %2, its rectangle's %3").arg(n).arg(r.GetLineTop(n)).arg(r.GetLineRect(n).top());
    return QString();
}

// After a key, the lines it left are those of a layout of the whole body
// and undo brings back original; edited takes what the key left. The first
// difference, or nothing.
QString keyMatchesAndUndoes(CDXDraTypesetArea &r, const QStringList &original, QStringList &edited)
{
    r.OnIdle();
    r.SettleLinePlaces();
    edited = layoutOf(r);
    if (const QString off = lineTopOff(r); !off.isEmpty())
        return off;
    r.Typeset(DX_TYPESET_ALL, -1);
    QString differs = firstDifference(edited, layoutOf(r));
    if (!differs.isEmpty())
        return QStringLiteral("edited: ") + differs;
    r.OnUndo();
    r.OnIdle();
    r.SettleLinePlaces();
    differs = firstDifference(layoutOf(r), original);
    return differs.isEmpty() ? QString() : QStringLiteral("undone: ") + differs;
}

// Where the lines, the pages or the record part from those given, or
// nothing.
QString differenceFrom(CDXDraTypesetArea &r, const QStringList &layout, const QByteArray &record)
{
    const QString differs = firstDifference(layoutOf(r), layout);
    return differs.isEmpty() ? ::firstDifference(recordOfPages(r), record) : differs;
}

// Paragraphs of one to three lines; every fifth is empty and every third
// takes a format with spacing before and after, so that the lines moved
// stand at different distances and each page break falls differently.
QString bodyText(int nParagraphs, bool bPageBreaks)
{
    QString s;
    for (int i = 0; i < nParagraphs; ++i) {
        if (i % 5 != 4)
            s += QStringLiteral("Paragraph %1 wraps over the width of the page. ").arg(i).repeated(1 + i % 3);
        s += QChar(13);
        if (bPageBreaks && i % 37 == 20)
            s += QChar(12);
    }
    return s;
}

// One paragraph over many pages: sentences of words, and now and then a
// number too long for a line, cut where the width ends.
QString oneParagraphText()
{
    QString s;
    for (int i = 0; i < 160; ++i) {
        s += QStringLiteral("Sentence %1 runs on in one paragraph over the pages. ").arg(i).repeated(1 + i % 3);
        if (i % 9 == 4)
            s += QString(300, QChar('7')) + QChar(' ');
    }
    return s + QChar(13);
}

void spaceEveryThird(CDXDraTypesetArea &r)
{
    r.m_arrParaDescr << new CParaDescr;
    auto *spaced = new CParaDescr;
    spaced->m_nSpaceBefore = 170;
    spaced->m_nSpaceAfter = 90;
    r.m_arrParaDescr << spaced;
    QVector<quint16> ids;
    QVector<qint32> ends;
    const QString text = r.m_strText.str();
    for (int i = 0, at = 0; at < text.size(); ++i) {
        const int end = text.indexOf(QChar(13), at);
        at = end < 0 ? text.size() : end + 1;
        const quint16 want = i % 3 == 0 ? 1 : 0;
        if (!ids.isEmpty() && ids.last() == want) {
            ends.last() = at;
        } else {
            ids << want;
            ends << at;
        }
    }
    ends.last() = text.size();
    r.m_arrwParaDsr = ids;
    r.m_arrdwEndCharOfPara = ends;
    r.Typeset(DX_TYPESET_ALL, -1);
}

// The body of spaced runs and page breaks on a page width times the one
// built, laid out.
void spacedBodyOfWidth(DocRoot &d, double width)
{
    d.setText(bodyText(160, true));
    spaceEveryThird(d.root);
    d.root.m_nPageWidth = qint32(d.root.m_nPageWidth * width);
    d.root.Typeset(DX_TYPESET_ALL, -1);
}

struct TableDialogs : CDXCommandDialogs
{
    TableDialogs() { Install(this); }
    ~TableDialogs() override { Install(nullptr); }
    bool Provides(Kind) const override { return true; }
    bool RunInsertTable(tagInsertTableDialogData &data) override
    {
        data.nRows = 3;
        data.nCols = 2;
        return true;
    }
    // The font dialog answers with the size given.
    bool RunFont(CFontDescr &font) override
    {
        font.m_Font.setPointSizeF(points);
        return true;
    }
    double points = 12.0;
};

} // namespace

class tst_LinePlaces : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void editsMatchAWholeLayout_data();
    void editsMatchAWholeLayout();
    void secondEditElsewhere_data();
    void secondEditElsewhere();
    void enterInMixedSizes();
    void pageWidthKeepsObjectsOnTheirLines_data();
    void pageWidthKeepsObjectsOnTheirLines();
    void joinParagraphsOfTwoFormats_data();
    void joinParagraphsOfTwoFormats();
    void joinAtAWrappedShape_data();
    void joinAtAWrappedShape();
};

void tst_LinePlaces::initTestCase()
{
    if (TestFonts::latin().isEmpty())
        QSKIP("pinned test fonts are not installed");
}

enum Edit { TypeLine, Enter, JoinParagraphs, PasteLines, DeleteAcrossPages, TypeAndTakeBack, LargerFont, SmallerFont,
            LargerFontBar, SmallerFontBar };
enum Where { FirstPage, PageEnd, MiddlePage, LastPage, ByTheShape };
// What comes first after the edit.
enum Reader { ReadPlaces, ReadPageCount, ReadLastLinePage, ReadRecord, IdleAtOnce, IdlePageByPage, NextInput };

void tst_LinePlaces::editsMatchAWholeLayout_data()
{
    QTest::addColumn<bool>("formats");    // spaced runs and page breaks
    QTest::addColumn<bool>("table");      // a table in the text, on page 2
    QTest::addColumn<bool>("oneParagraph"); // the body is one paragraph
    QTest::addColumn<bool>("fractions");  // fractions in the text
    QTest::addColumn<int>("shape");       // a shape on page 3: 0 none, 1 floating, 2 the text wraps around it
    QTest::addColumn<int>("edit");
    QTest::addColumn<int>("where");
    QTest::addColumn<int>("reader");
    struct Doc
    {
        const char *name;
        bool formats, table, oneParagraph, fractions;
        int shape;
    };
    const Doc docs[] = {{"plain", false, false, false, false, 0},
                        {"formats", true, false, false, false, 0},
                        {"table", false, true, false, false, 0},
                        {"one paragraph", false, false, true, false, 0},
                        {"fractions", true, false, false, true, 0},
                        {"floating shape", true, false, false, false, 1},
                        {"wrapped shape", true, false, false, false, 2}};
    const struct
    {
        const char *name;
        Edit edit;
    } edits[] = {{"type a line", TypeLine},          {"enter", Enter},
                 {"join paragraphs", JoinParagraphs}, {"paste lines", PasteLines},
                 {"delete across pages", DeleteAcrossPages}, {"type and take back", TypeAndTakeBack},
                 {"larger font by the dialog", LargerFont}, {"smaller font by the dialog", SmallerFont},
                 {"larger font by the tool bar", LargerFontBar}, {"smaller font by the tool bar", SmallerFontBar}};
    const struct
    {
        const char *name;
        Where where;
    } places[] = {{"first page", FirstPage}, {"page end", PageEnd},   {"middle page", MiddlePage},
                  {"last page", LastPage},   {"by the shape", ByTheShape}};
    const struct
    {
        const char *name;
        Reader reader;
    } readers[] = {{"places", ReadPlaces},     {"page count", ReadPageCount}, {"last line's page", ReadLastLinePage},
                   {"record", ReadRecord},     {"idle", IdleAtOnce},          {"idle page by page", IdlePageByPage},
                   {"next input", NextInput}};
    for (const Doc &doc : docs)
        for (const auto &e : edits)
            for (const auto &p : places)
                for (const auto &rd : readers) {
                    // The other readers on the edits that move lines over
                    // many pages, from the start and the middle.
                    if (rd.reader != ReadPlaces && (p.where == PageEnd || p.where == LastPage || p.where == ByTheShape))
                        continue;
                    // The line before the shape's, where there is one.
                    if (p.where == ByTheShape && !doc.shape)
                        continue;
                    // One paragraph has no paragraphs to join.
                    if (doc.oneParagraph && e.edit == JoinParagraphs)
                        continue;
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3, %4").arg(doc.name, e.name, p.name, rd.name)))
                            << doc.formats << doc.table << doc.oneParagraph << doc.fractions << doc.shape << int(e.edit)
                            << int(p.where)
                            << int(rd.reader);
                }
}

// The edit is made with the keys, the paste, the delete command or the
// font dialog or the tool bar's size box on a selection; each
// page's lines and breaks are then those of a layout of the whole body,
// after the edit, after undoing it and after redoing it, and the record
// comes back with the undo.
void tst_LinePlaces::editsMatchAWholeLayout()
{
    QFETCH(bool, formats);
    QFETCH(bool, table);
    QFETCH(bool, oneParagraph);
    QFETCH(bool, fractions);
    QFETCH(int, shape);
    QFETCH(int, edit);
    QFETCH(int, where);
    QFETCH(int, reader);

    const bool bFont = Edit(edit) >= LargerFont;
    std::unique_ptr<TableDialogs> dialogs(table || bFont ? new TableDialogs : nullptr);
    DocRoot d(6000, 10000);
    CDXDraTypesetArea &r = d.root;
    d.setText(oneParagraph ? oneParagraphText() : bodyText(160, formats));
    if (formats)
        spaceEveryThird(r);
    if (table) {
        r.m_nBlockStart = -1;
        r.m_nCaretPos = r.GetLineStart(r.m_arrdwEndLineOfPage.value(1) + 2);
        r.TableInsertTable();
        QVERIFY(!r.m_arrEmbedObject.isEmpty());
        r.m_pCurTypesetArea = &r;
        r.Typeset(DX_TYPESET_ALL, -1);
    }
    if (fractions) {
        fractionsInText(r);
        QVERIFY2(r.m_arrEmbedObject.size() > 10, qPrintable(QString::number(r.m_arrEmbedObject.size())));
    }
    CDrawObject *pShape = nullptr;
    if (shape) {
        // The shape stands by a line whose first letter is one the text has
        // nowhere else, so that the text can be found again after edits.
        // The line starts a paragraph: joined to the one before, its text
        // goes on the line above.
        long nShapeLine = r.m_arrdwEndLineOfPage.value(1) + 4;
        while (!r.IsHardEOL(nShapeLine - 1))
            ++nShapeLine;
        const int nMark = int(r.GetLineStart(nShapeLine));
        QVERIFY(!r.m_strText.str().contains(QChar('Q')) && r.m_strText.at(nMark).isLetter());
        r.m_strText.remove(nMark, 1);
        r.m_strText.insert(nMark, QChar('Q'));
        r.Typeset(DX_TYPESET_ALL, -1);
        const QRect line = r.GetLineRect(nShapeLine);
        pShape = r.InsertGeometryObject(100, 0x40, 0, QRect(line.topLeft() + QPoint(600, 0), QSize(2000, 1500)), nullptr);
        QVERIFY(pShape);
        if (shape == 2) {
            r.m_pFocusDrawObject = pShape;
            QVERIFY(r.ChangeObjectTextRalation(0x30));
            QVERIFY(r.GetAroundBlock(pShape));
            r.m_pFocusDrawObject = nullptr;
        }
        r.m_pCurTypesetArea = &r;
        r.Typeset(DX_TYPESET_ALL, -1);
        const QStringList once = layoutOf(r);
        r.Typeset(DX_TYPESET_ALL, -1);
        QCOMPARE(layoutOf(r), once);
    }
    r.m_undoHistory.Clear();
    const long nPages = r.m_arrdwEndLineOfPage.size();
    QVERIFY2(nPages > 10, qPrintable(QString::number(nPages)));
    const QStringList original = layoutOf(r);
    const QByteArray originalRecord = recordOfPages(r);
    const QString originalText = r.m_strText.str();
    QVERIFY(!pShape || r.GetLineStart(pShape->m_nAnchorLine) == originalText.indexOf(QChar('Q')));

    // The line the edit starts on: well inside the page named, or the last
    // line of page 2 for an edit across a page end.
    long nPage = 0;
    switch (Where(where)) {
    case FirstPage: nPage = 0; break;
    case PageEnd: nPage = 1; break;
    case MiddlePage: nPage = nPages / 2; break;
    case LastPage: nPage = nPages - 1; break;
    case ByTheShape: nPage = r.GetPageNo(unsigned(r.GetLineStart(pShape->m_nAnchorLine))); break;
    }
    long nFirst = 0, nLast = 0;
    r.GetPageLineRange(nPage, nFirst, nLast);
    const long nPageLines = nLast - nFirst + 1;
    long nLine = Where(where) == PageEnd ? nLast : Where(where) == LastPage ? nFirst : std::min(nLast, nFirst + 2);
    if (Where(where) == ByTheShape)
        nLine = pShape->m_nAnchorLine - 1;
    // A selection from the last page reaches back over the two before it.
    if (Edit(edit) == DeleteAcrossPages && Where(where) == LastPage)
        r.GetPageLineRange(nPages - 3, nLine, nLast);
    // Not on a table row: the caret goes into text.
    while (nLine > 0 && r.IsTableLine(nLine))
        --nLine;
    const long nAt = r.GetLineStart(nLine) + 1;

    r.m_nBlockStart = -1;
    r.m_nCaretPos = nAt;
    auto typeKeys = [&](const QString &s) {
        for (QChar c : s) {
            r.OnChar(c);
            r.OnIdle();
        }
    };
    switch (Edit(edit)) {
    case TypeLine:
        typeKeys(QStringLiteral("a few words that take a line of their own and more "));
        break;
    case Enter:
        typeKeys(QString(QChar(13)));
        typeKeys(QString(QChar(13)));
        break;
    case JoinParagraphs: {
        // Backspace at the start of the next two paragraphs.
        const int nEnd = r.m_strText.str().indexOf(QChar(13), int(nAt));
        QVERIFY(nEnd > 0);
        r.m_nCaretPos = nEnd + 1;
        for (int k = 0; k < 2 && r.m_nCaretPos > 0; ++k) {
            r.OnKey(Qt::Key_Backspace);
            r.OnIdle();
            const int nNext = r.m_strText.str().indexOf(QChar(13), int(r.m_nCaretPos));
            if (nNext < 0)
                break;
            r.m_nCaretPos = nNext + 1;
        }
        break;
    }
    case PasteLines: {
        QString clip;
        for (int k = 0; k < 40; ++k)
            clip += QStringLiteral("pasted line %1 with words enough to wrap once over the page width\n").arg(k);
        QGuiApplication::clipboard()->setText(clip);
        r.OnPaste();
        r.OnIdle();
        break;
    }
    case DeleteAcrossPages: {
        // From the edit place over about two pages, or to the text's end.
        long nToLine = std::min<long>(r.GetLineCount() - 1, nLine + 2 * nPageLines);
        while (nToLine > nLine && r.IsTableLine(nToLine))
            --nToLine;
        const long nTo = std::min<long>(r.m_strText.size() - 1, r.GetLineStart(nToLine) + 2);
        QVERIFY(nTo > nAt);
        r.m_nBlockStart = nAt;
        r.m_nCaretPos = nTo;
        r.OnKey(Qt::Key_Delete);
        r.OnIdle();
        break;
    }
    case TypeAndTakeBack: {
        // Letters and spaces over two lines, then Backspace over them.
        const int nKeys = 60;
        for (int k = 0; k < nKeys; ++k) {
            r.OnChar(QChar(k % 7 == 6 ? ' ' : 'a' + k % 26));
            r.OnIdle();
        }
        QCOMPARE(r.m_strText.size(), originalText.size() + nKeys);
        for (int k = 0; k < nKeys; ++k) {
            r.OnKey(Qt::Key_Backspace);
            r.OnIdle();
        }
        QCOMPARE(r.m_strText.str(), originalText);
        break;
    }
    case LargerFont:
    case SmallerFont:
    case LargerFontBar:
    case SmallerFontBar: {
        // From a line's start over two lines and a few characters: a
        // smaller font lets its first word go up to the line before, a
        // larger one makes its lines taller and pushes the lines below on.
        const double points = Edit(edit) == LargerFont || Edit(edit) == LargerFontBar ? 20.0 : 7.0;
        r.m_nBlockStart = r.GetLineStart(nLine);
        r.m_nCaretPos = std::min<long>(r.m_strText.size() - 1,
                                       r.GetLineStart(nLine) + 2 * (r.GetLineEnd(nLine) - r.GetLineStart(nLine)) + 5);
        if (Edit(edit) == LargerFont || Edit(edit) == SmallerFont) {
            dialogs->points = points;
            r.OnFont();
        } else {
            QString family;
            r.OnFont(1, family, points, 0);
        }
        r.OnIdle();
        QCOMPARE(r.m_strText.str(), originalText);
        QVERIFY(r.m_undoHistory.CanUndo());
        break;
    }
    }
    // Lines below the pages the key needed wait to be placed; a key at
    // the start of a plain body leaves most of them.
    const bool bWaiting = r.GetPlacedPageCount() > r.m_arrdwEndLineOfPage.size();
    if (!formats && !table && Edit(edit) == Enter && Where(where) == FirstPage)
        QVERIFY2(bWaiting && r.m_arrdwEndLineOfPage.size() < nPages / 2,
                 qPrintable(QString::number(r.m_arrdwEndLineOfPage.size())));
    long nFirstRead = -1;
    QByteArray firstRecord;
    switch (Reader(reader)) {
    case ReadPlaces: break;
    case ReadPageCount: nFirstRead = r.GetPageCount(); break;
    case ReadLastLinePage: nFirstRead = r.GetPageNo(unsigned(r.GetLineCount() - 1)); break;
    case ReadRecord: firstRecord = recordOfPages(r); break;
    case IdleAtOnce:
        // The step the key queued runs as the event loop takes it.
        QCoreApplication::processEvents();
        QCOMPARE(r.GetPlacedPageCount(), long(r.m_arrdwEndLineOfPage.size()));
        break;
    case NextInput: {
        // A key the application takes anywhere (a shortcut, a menu) comes
        // after the lines are placed.
        QWidget other;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(&other, &press);
        QCOMPARE(r.GetPlacedPageCount(), long(r.m_arrdwEndLineOfPage.size()));
        break;
    }
    case IdlePageByPage:
        for (long nPlaced = r.m_arrdwEndLineOfPage.size(); !r.SettleSomePages(1);) {
            QCOMPARE(long(r.m_arrdwEndLineOfPage.size()), nPlaced + 1);
            nPlaced = r.m_arrdwEndLineOfPage.size();
        }
        break;
    }
    if (Edit(edit) != TypeAndTakeBack && !bFont)
        QVERIFY(r.m_strText.str() != originalText);

    // The shape goes with its text: it stands on the line that holds the
    // letter its line began with; a wrapped shape may stand a line from it,
    // where its own wrap sent the letter on.
    if (pShape) {
        const int nAt = r.m_strText.str().indexOf(QChar('Q'));
        QVERIFY(nAt >= 0 || Edit(edit) == DeleteAcrossPages);
        if (nAt >= 0) {
            const long nOff = std::abs(r.GetLineNo(unsigned(nAt)) - long(pShape->m_nAnchorLine));
            QVERIFY2(nOff <= (shape == 2 ? 1 : 0),
                     qPrintable(QStringLiteral("shape on line %1, its text on %2")
                                        .arg(pShape->m_nAnchorLine).arg(r.GetLineNo(unsigned(nAt)))));
        }
    }
    const QStringList edited = layoutOf(r);
    const QByteArray editedRecord = recordOfPages(r);
    r.Typeset(DX_TYPESET_ALL, -1);
    QString differs = firstDifference(edited, layoutOf(r));
    if (fractions)
        QVERIFY2(objectOffItsLine(r).isEmpty(), qPrintable(objectOffItsLine(r)));
    if (Reader(reader) == ReadPageCount)
        QCOMPARE(nFirstRead, r.GetPageCount());
    if (Reader(reader) == ReadLastLinePage)
        QCOMPARE(nFirstRead, r.GetPageNo(unsigned(r.GetLineCount() - 1)));
    if (Reader(reader) == ReadRecord)
        QVERIFY2(firstRecord == editedRecord, qPrintable(::firstDifference(firstRecord, editedRecord)));
    QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("edited: ") + differs));
    if (Edit(edit) == TypeAndTakeBack)
        QCOMPARE(edited, original);

    while (r.m_undoHistory.CanUndo())
        r.OnUndo();
    r.OnIdle();
    QCOMPARE(r.m_strText.str(), originalText);
    differs = differenceFrom(r, original, originalRecord);
    QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("undone: ") + differs));

    while (r.m_undoHistory.CanRedo())
        r.OnRedo();
    r.OnIdle();
    differs = differenceFrom(r, edited, editedRecord);
    QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("redone: ") + differs));
}

enum Second { SameLine, LineBefore, LinesAfter, PageAfter, FirstLine, LastLine };

void tst_LinePlaces::secondEditElsewhere_data()
{
    QTest::addColumn<bool>("formats");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("backspace");
    const struct
    {
        const char *name;
        Second second;
    } places[] = {{"same line", SameLine},   {"line before", LineBefore}, {"lines after", LinesAfter},
                  {"page after", PageAfter}, {"first line", FirstLine},   {"last line", LastLine}};
    for (bool formats : {false, true})
        for (const auto &p : places)
            for (bool backspace : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                                 .arg(formats ? "formats" : "plain", p.name,
                                                      backspace ? "backspace" : "enter")))
                        << formats << int(p.second) << backspace;
}

// Enter on a middle page, then Enter or Backspace at another line, next to
// the first or pages away from it, before it or after it: the lines, the
// pages and the record are those of a layout of the whole body, and undo
// brings back the first layout.
void tst_LinePlaces::secondEditElsewhere()
{
    QFETCH(bool, formats);
    QFETCH(int, second);
    QFETCH(bool, backspace);

    DocRoot d(6000, 10000);
    CDXDraTypesetArea &r = d.root;
    d.setText(bodyText(160, formats));
    if (formats)
        spaceEveryThird(r);
    r.m_undoHistory.Clear();
    const long nPages = r.m_arrdwEndLineOfPage.size();
    QVERIFY2(nPages > 10, qPrintable(QString::number(nPages)));
    const QStringList original = layoutOf(r);
    const QByteArray originalRecord = recordOfPages(r);

    long nFirst = 0, nLast = 0;
    r.GetPageLineRange(nPages / 2, nFirst, nLast);
    const long nLine = nFirst + 2;
    r.m_nBlockStart = -1;
    r.m_nCaretPos = r.GetLineStart(nLine) + 1;
    r.OnChar(QChar(13));
    r.OnIdle();

    long nAt = nLine + 1; // the line the first Enter split off
    switch (Second(second)) {
    case SameLine: break;
    case LineBefore: nAt = nLine; break;
    case LinesAfter: nAt += 3; break;
    case PageAfter: nAt += nLast - nFirst + 1; break;
    case FirstLine: nAt = 1; break;
    case LastLine: nAt = r.GetLineCount() - 1; break;
    }
    // Enter goes after the first character of a paragraph; Backspace at the
    // start of a line after an empty paragraph of the same format takes that
    // paragraph away (at the line the first Enter split off, it joins the
    // two halves again).
    auto isEmptyLine = [&](long n) { return r.GetLineEnd(n) - r.GetLineStart(n) == 1; };
    auto fits = [&](long n) {
        if (backspace)
            return n > 0 && isEmptyLine(n - 1) && !isEmptyLine(n)
                    && r.GetParaNo(int(r.GetLineStart(n - 1))) == r.GetParaNo(int(r.GetLineStart(n)));
        return n > 0 && r.IsHardEOL(n - 1) && !isEmptyLine(n);
    };
    if (Second(second) != SameLine) {
        const long nStep = Second(second) == LastLine ? -1 : 1;
        while (!fits(nAt) && nAt + nStep > 0 && nAt + nStep < r.GetLineCount())
            nAt += nStep;
        QVERIFY(fits(nAt));
    }
    r.m_nCaretPos = r.GetLineStart(nAt) + (backspace ? 0 : 1);
    const long nLines = r.GetLineCount();
    if (backspace)
        r.OnKey(Qt::Key_Backspace);
    else
        r.OnChar(QChar(13));
    r.OnIdle();
    r.SettleLinePlaces();
    QVERIFY2(r.GetLineCount() != nLines, "the second edit changes the line count");

    const QStringList edited = layoutOf(r);
    const QByteArray editedRecord = recordOfPages(r);
    r.Typeset(DX_TYPESET_ALL, -1);
    QString differs = differenceFrom(r, edited, editedRecord);
    QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("edited: ") + differs));

    while (r.m_undoHistory.CanUndo())
        r.OnUndo();
    r.OnIdle();
    differs = differenceFrom(r, original, originalRecord);
    QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("undone: ") + differs));
}

QTEST_MAIN(tst_LinePlaces)
// Enter at each place of a paragraph's small words that run on in large
// ones, with the page's end a different number of lines below: the line
// that takes the Enter may have begun a page and now fit on the page
// before, and the break can take a large line away as it adds a small
// one, so that the lines below move up and a line that began the next page
// fits on this one.
void tst_LinePlaces::enterInMixedSizes()
{
    const QString small = QStringLiteral("some small words then ");
    for (const double points : {20.0, 30.0}) {
        for (int nFill = 0; nFill < 10; ++nFill)
            for (int nLarge = 3; nLarge < 9; ++nLarge) {
                DocRoot d(6000, 10000);
                CDXDraTypesetArea &r = d.root;
                auto *large = new CFontDescr;
                large->m_Font = QFont(TestFonts::latin());
                large->m_Font.setPointSizeF(points);
                r.m_arrFontDescr.append(large);
                const QString before = DocRoot::paragraphs(nFill);
                const QString words = QStringLiteral("LARGE WORDS ").repeated(nLarge);
                d.setText(before + small + words + QChar(13) + DocRoot::paragraphs(30));
                for (int i = 0; i < words.size(); ++i)
                    r.m_arrwFontDsr[before.size() + small.size() + i] = 1;
                r.Typeset(DX_TYPESET_ALL, -1);
                for (int at = before.size() + 1; at < before.size() + small.size(); ++at) {
                    r.m_pCurTypesetArea = &r;
                    r.m_nBlockStart = -1;
                    r.m_nCaretPos = at;
                    r.OnChar(QChar(13));
                    r.OnIdle();
                    r.SettleLinePlaces();
                    const QStringList keyed = layoutOf(r);
                    r.Typeset(DX_TYPESET_ALL, -1);
                    const QString differs = firstDifference(keyed, layoutOf(r));
                    QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("%1 pt, %2 lines before, %3 large words, Enter at %4: %5")
                                                                   .arg(points).arg(nFill).arg(nLarge).arg(at).arg(differs)));
                    r.OnUndo();
                    r.Typeset(DX_TYPESET_ALL, -1);
                }
            }
    }
}

void tst_LinePlaces::pageWidthKeepsObjectsOnTheirLines_data()
{
    QTest::addColumn<double>("width"); // of the page, against the one laid first
    QTest::addColumn<bool>("table");   // a table in the text too, on page 2
    for (bool table : {false, true}) {
        const char *with = table ? ", with a table" : "";
        QTest::newRow(qPrintable(QStringLiteral("narrower%1").arg(with))) << 0.7 << table;
        QTest::newRow(qPrintable(QStringLiteral("wider%1").arg(with))) << 1.4 << table;
        QTest::newRow(qPrintable(QStringLiteral("much wider%1").arg(with))) << 3.0 << table;
    }
}

// A new page width lays the whole body again, every line's end moving:
// each object in the text is then on the line that holds it.
void tst_LinePlaces::pageWidthKeepsObjectsOnTheirLines()
{
    QFETCH(double, width);
    QFETCH(bool, table);
    std::unique_ptr<TableDialogs> dialogs(table ? new TableDialogs : nullptr);
    DocRoot d(6000, 10000);
    CDXDraTypesetArea &r = d.root;
    d.setText(bodyText(160, true));
    spaceEveryThird(r);
    fractionsInText(r);
    if (table) {
        r.m_nBlockStart = -1;
        r.m_nCaretPos = r.GetLineStart(r.m_arrdwEndLineOfPage.value(1) + 2);
        r.TableInsertTable();
        r.m_pCurTypesetArea = &r;
        r.Typeset(DX_TYPESET_ALL, -1);
        long nRows = 0;
        for (long n = 0; n < r.GetLineCount(); ++n)
            nRows += r.IsTableLine(n) ? 1 : 0;
        QCOMPARE(nRows, 3L);
    }
    QVERIFY(r.m_arrEmbedObject.size() > 10);
    QVERIFY2(objectOffItsLine(r).isEmpty(), qPrintable(objectOffItsLine(r)));
    const long nLines = r.GetLineCount();
    r.m_nPageWidth = qint32(r.m_nPageWidth * width);
    r.Typeset(DX_TYPESET_ALL, -1);
    QVERIFY(r.GetLineCount() != nLines);
    QVERIFY2(objectOffItsLine(r).isEmpty(), qPrintable(objectOffItsLine(r)));
    // And a key at the start after it, whose lines below only move.
    r.m_nBlockStart = -1;
    r.m_nCaretPos = 1;
    for (QChar c : QStringLiteral("words enough to take another line or two of the narrower page ")) {
        r.OnChar(c);
        r.OnIdle();
    }
    r.SettleLinePlaces();
    QVERIFY2(objectOffItsLine(r).isEmpty(), qPrintable(objectOffItsLine(r)));
}

void tst_LinePlaces::joinParagraphsOfTwoFormats_data()
{
    QTest::addColumn<double>("width"); // of the page, against the one built
    // The paragraph joined to the one before it: 12 takes the spaced format
    // and 11 the plain one, 13 the plain one after 12.
    QTest::addColumn<int>("paragraph");
    // Backspace at its start, or a selection from the middle of the
    // paragraph before to its middle deleted.
    QTest::addColumn<bool>("selection");
    for (bool selection : {false, true})
        for (double width : {1.0, 1.6, 2.5, 4.0})
            for (int paragraph : {12, 13, 31, 33})
                QTest::newRow(qPrintable(QStringLiteral("%1, width %2, paragraph %3")
                                                 .arg(selection ? "selection" : "backspace").arg(width).arg(paragraph)))
                        << width << paragraph << selection;
}

// Joining a paragraph to one of another format: the joined paragraph takes
// the format of the paragraph end that stays, the lines are those of a
// layout of the whole body, and undo and redo bring back the formats and
// the layouts each had.
void tst_LinePlaces::joinParagraphsOfTwoFormats()
{
    QFETCH(double, width);
    QFETCH(int, paragraph);
    QFETCH(bool, selection);
    DocRoot d(6000, 10000);
    CDXDraTypesetArea &r = d.root;
    spacedBodyOfWidth(d, width);
    r.m_undoHistory.Clear();
    int nAt = 0, nBefore = 0;
    for (int i = 0; i < paragraph; ++i) {
        nBefore = nAt;
        nAt = r.m_strText.str().indexOf(QChar(13), nAt) + 1;
    }
    const QStringList original = layoutOf(r);
    const QVector<quint16> ids = r.m_arrwParaDsr;
    const QVector<qint32> ends = r.m_arrdwEndCharOfPara;
    const long nEndFormat = r.GetParaRunDsr(r.GetParaNo(r.m_strText.str().indexOf(QChar(13), nAt)));

    if (selection) {
        r.m_nBlockStart = (nBefore + nAt) / 2;
        r.m_nCaretPos = nAt + 10;
        r.OnKey(Qt::Key_Delete);
    } else {
        r.m_nBlockStart = -1;
        r.m_nCaretPos = nAt;
        r.OnKey(Qt::Key_Backspace);
    }
    const long nCaret = long(r.m_nCaretPos);
    QStringList edited;
    QString differs = keyMatchesAndUndoes(r, original, edited);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
    QCOMPARE(QVector<quint16>(r.m_arrwParaDsr), ids);
    QCOMPARE(QVector<qint32>(r.m_arrdwEndCharOfPara), ends);
    r.OnRedo();
    r.OnIdle();
    r.SettleLinePlaces();
    differs = firstDifference(layoutOf(r), edited);
    QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("redone: ") + differs));
    // Every character of the joined paragraph takes that format.
    const qint32 nStart = r.ParagraphStartOf(nCaret);
    QCOMPARE(r.GetParaNo(nStart), r.GetParaNo(r.m_strText.str().indexOf(QChar(13), int(nCaret))));
    QCOMPARE(r.GetParaRunDsr(r.GetParaNo(nStart)), nEndFormat);
}

void tst_LinePlaces::joinAtAWrappedShape_data()
{
    QTest::addColumn<double>("width"); // of the page, against the one built
    // The shape stands by the paragraph's first line; it and the paragraph
    // before it take the same format.
    QTest::addColumn<int>("paragraph");
    for (double width : {1.0, 1.6, 2.5, 4.0})
        for (int paragraph : {11, 17, 32})
            QTest::newRow(qPrintable(QStringLiteral("width %1, paragraph %2").arg(width).arg(paragraph)))
                    << width << paragraph;
}

// Backspace at the start of the line a wrapped shape stands by joins its
// paragraph to the one before: the lines by the shape are those of a
// layout of the whole body, and undo brings back the first layout.
void tst_LinePlaces::joinAtAWrappedShape()
{
    QFETCH(double, width);
    QFETCH(int, paragraph);
    DocRoot d(6000, 10000);
    CDXDraTypesetArea &r = d.root;
    spacedBodyOfWidth(d, width);
    int nAt = 0;
    for (int i = 0; i < paragraph; ++i)
        nAt = r.m_strText.str().indexOf(QChar(13), nAt) + 1;
    const long nShapeLine = r.GetLineNo(unsigned(nAt));
    const QRect line = r.GetLineRect(nShapeLine);
    CDrawObject *pShape = r.InsertGeometryObject(100, 0x40, 0, QRect(line.topLeft() + QPoint(600, 0), QSize(2000, 1500)), nullptr);
    QVERIFY(pShape);
    r.m_pFocusDrawObject = pShape;
    QVERIFY(r.ChangeObjectTextRalation(0x30));
    r.m_pFocusDrawObject = nullptr;
    r.m_pCurTypesetArea = &r;
    r.Typeset(DX_TYPESET_ALL, -1);
    r.m_undoHistory.Clear();
    const QStringList original = layoutOf(r);
    QCOMPARE(pShape->m_nAnchorLine, qint32(nShapeLine));

    r.m_nBlockStart = -1;
    r.m_nCaretPos = nAt;
    r.OnKey(Qt::Key_Backspace);
    QStringList edited;
    const QString differs = keyMatchesAndUndoes(r, original, edited);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

#include "tst_lineplaces.moc"
