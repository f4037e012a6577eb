// Full layout, a keystroke on page 1 and loading of documents of 10, 100,
// 300, 1000 and 3000 A4 pages of mixed Chinese and Latin paragraphs, each beside
// QTextDocument laying out the same text on the same page with the same
// font. Each document is built once: its whole text goes in and is laid
// out in one run.
//
// A last table (alone with --long-paragraphs) lays out one paragraph of 1k,
// 10k and 100k characters, of mixed text with spaces and of one word with
// no place to break, and types at its start, middle and end: the layout
// should grow linearly with the paragraph, a key no faster than the part
// of it after the caret.
#include "../common/benchdocument.h"

#include "document/dxdocument.h"
#include "foundation/filetag.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>

#include <malloc.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

using namespace BenchDocument;

// 0.01 mm in pixels at the logical 72 dpi, for QTextDocument's page.
constexpr double kPx = 72.0 / 2540.0;

long residentKB()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> v = f.readAll().split(' ');
    return v.size() > 1 ? v.at(1).toLong() * 4 : 0;
}

struct Reference
{
    QTextDocument doc;
    int pages = 0;

    explicit Reference(int nParagraphs)
    {
        doc.setUndoRedoEnabled(false);
        QFont f(family());
        // The pixel size the editor measures with at zoom 1.
        f.setPixelSize(int(std::lround(std::trunc(kPoints * 20 * 2540 / 1440) * kPx)));
        doc.setDefaultFont(f);
        doc.setDocumentMargin(kMargin * kPx);
        doc.setPageSize(QSizeF(kPageW * kPx, kPageH * kPx));
        QString text = paragraphs(nParagraphs, QChar('\n'));
        text.chop(1);
        doc.setPlainText(text);
        pages = doc.pageCount();
    }
    double fullLayout()
    {
        double best = 1e30;
        for (int r = 0; r < kRepeats; ++r) {
            const auto t = Clock::now();
            doc.markContentsDirty(0, doc.characterCount());
            pages = doc.pageCount();
            best = std::min(best, msSince(t));
        }
        return best;
    }
    double keystroke()
    {
        double best = 1e30;
        for (int r = 0; r < kRepeats; ++r) {
            QTextCursor c(doc.findBlockByNumber(1));
            c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 3);
            const auto t = Clock::now();
            for (int k = 0; k < kKeys; ++k) {
                c.insertText(QString(QChar(k % 7 == 6 ? ' ' : 'a' + k % 26)));
                pages = doc.pageCount();
            }
            for (int k = 0; k < kKeys; ++k) {
                c.deletePreviousChar();
                pages = doc.pageCount();
            }
            best = std::min(best, msSince(t) / (2 * kKeys));
        }
        return best;
    }
};

struct FileTimes
{
    qint64 bytes = 0;
    double saveMs = 1e30, loadMs = 1e30, loadLayoutMs = 1e30;
};

FileTimes fileTimes(Editor &e, bool windowsFlavour)
{
    FileTimes ft;
    const bool flavour = g_bNlfFileFlag;
    g_bNlfFileFlag = windowsFlavour;
    QByteArray bytes;
    for (int r = 0; r < kRepeats; ++r) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        const auto t = Clock::now();
        e.root.SaveFile(&out);
        ft.saveMs = std::min(ft.saveMs, msSince(t));
        bytes = out.data();
    }
    ft.bytes = bytes.size();
    for (int r = 0; r < kRepeats; ++r) {
        auto root = std::make_unique<CDXDraTypesetArea>();
        QBuffer in(&bytes);
        const auto t = Clock::now();
        if (!root->LoadFile(&in))
            std::printf("load failed\n");
        const double loaded = msSince(t);
        root->Typeset(DX_TYPESET_ALL, -1);
        ft.loadMs = std::min(ft.loadMs, loaded);
        ft.loadLayoutMs = std::min(ft.loadLayoutMs, msSince(t));
        qDeleteAll(root->m_arrFontDescr);
        root->m_arrFontDescr.clear();
    }
    g_bNlfFileFlag = flavour;
    return ft;
}

// A key as the program takes it: the keystroke and the idle step with a
// view attached, so the command states are reported after it, then a paint
// of the view's 800 x 600 pixels. The mean over the keys of the best run.
double keyStatesPaint(Editor &e)
{
    CDXDocument view;
    view.resize(800, 600);
    view.m_pTypesetArea = &e.root;
    e.root.m_pDocument = &view;
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    double best = 1e30;
    for (int r = 0; r < kRepeats; ++r) {
        e.root.m_nBlockStart = -1;
        e.root.m_nCaretPos = e.root.GetLineStart(4) + 3;
        double keys = 0;
        for (int k = 0; k < 2 * kKeys; ++k) {
            const auto t = Clock::now();
            if (k < kKeys)
                e.root.OnChar(QChar(k % 7 == 6 ? ' ' : 'a' + k % 26));
            else
                e.root.OnKey(Qt::Key_Backspace);
            e.root.OnIdle();
            e.root.m_bRedraw = true;
            view.render(&image);
            keys += msSince(t);
            // The lines below the view, placed when the event loop idles
            // (timed in the first tables).
            e.root.SettleLinePlaces();
        }
        best = std::min(best, keys / (2 * kKeys));
    }
    view.m_pTypesetArea = nullptr;
    e.root.m_pDocument = nullptr;
    return best;
}

// The pointer passing over the text of the view: the shape it takes at
// each of a sweep of points down the page (a look for a link under it).
// The mean over the points of the best run.
double pointerMoves(Editor &e)
{
    CDXDocument view;
    view.resize(800, 600);
    view.m_pTypesetArea = &e.root;
    e.root.m_pDocument = &view;
    e.root.SettleLinePlaces();
    constexpr int kPoints = 64;
    double best = 1e30;
    for (int r = 0; r < kRepeats; ++r) {
        const auto t = Clock::now();
        for (int k = 0; k < kPoints; ++k)
            e.root.OnSetCursor(QPoint(60 + (k * 37) % 600, 20 + k * 9));
        best = std::min(best, msSince(t) / kPoints);
    }
    view.m_pTypesetArea = nullptr;
    e.root.m_pDocument = nullptr;
    return best;
}

// The layouts a view resize gives: the text made a fifth narrower, then
// half as wide again as it was built (as a view of 800 pixels makes it):
// the lines grow and take in the lines after them. Each taken once, on
// the document as built; the page is left as it was.
void resizeLayouts(Editor &e, double &narrowMs, double &widerMs)
{
    const qint32 width = e.root.m_nPageWidth;
    e.root.m_nPageWidth = width - (width - 2 * kMargin) / 5;
    auto t = Clock::now();
    e.root.Typeset(DX_TYPESET_ALL, -1);
    narrowMs = msSince(t);
    e.root.m_nPageWidth = width + (width - 2 * kMargin) / 2;
    t = Clock::now();
    e.root.Typeset(DX_TYPESET_ALL, -1);
    widerMs = msSince(t);
    e.root.m_nPageWidth = width;
    e.root.Typeset(DX_TYPESET_ALL, -1);
}

// The second quarter of the body cut with Delete, then put back with undo:
// the milliseconds of each, with the idle step after it.
void cutAndUndo(Editor &e, double &cutMs, double &undoMs)
{
    CDXDraTypesetArea &r = e.root;
    r.m_pCurTypesetArea = &r;
    r.m_nBlockStart = r.m_strText.size() / 4;
    r.m_nCaretPos = r.m_strText.size() / 2;
    auto t = Clock::now();
    r.OnKey(Qt::Key_Delete);
    r.OnIdle();
    cutMs = msSince(t);
    t = Clock::now();
    r.OnUndo();
    r.OnIdle();
    undoMs = msSince(t);
    r.m_undoHistory.Clear();
    r.m_nBlockStart = -1;
}

// A fraction at the start of every nEvery-th paragraph, put in as the
// formula tool puts it at the caret, from the last paragraph up, and a table
// of three rows halfway; the caret back in the body.
int addFractions(Editor &e, int nEvery)
{
    CDXDraTypesetArea &r = e.root;
    r.InsertTable(r.GetLineStart(r.GetLineCount() / 2), 3, 3, true);
    int nAdded = 0;
    for (int nAt = r.m_strText.size() - 1, i = 0; (nAt = r.m_strText.str().lastIndexOf(QChar(13), nAt - 1)) > 0;
         ++i) {
        if (i % nEvery != nEvery - 1)
            continue;
        r.m_nBlockStart = -1;
        r.m_nCaretPos = nAt + 1;
        r.OnDrawObject(1001);
        r.m_pCurTypesetArea = &r;
        ++nAdded;
    }
    r.m_undoHistory.Clear();
    r.Typeset(DX_TYPESET_ALL, -1);
    return nAdded;
}

// A rectangle halfway down the body, the text wrapped around it as the
// object's text-wrap command sets it; the caret back in the body.
void addWrappedShape(Editor &e)
{
    CDXDraTypesetArea &r = e.root;
    const QRect line = r.GetLineRect(r.GetLineCount() / 2);
    CDrawObject *pShape = r.InsertGeometryObject(100, 0x40, 0, QRect(line.topLeft() + QPoint(600, 0), QSize(2000, 1500)),
                                                 nullptr);
    r.m_pFocusDrawObject = pShape;
    r.ChangeObjectTextRalation(0x30);
    r.m_pFocusDrawObject = nullptr;
    r.m_pCurTypesetArea = &r;
    r.m_undoHistory.Clear();
    r.Typeset(DX_TYPESET_ALL, -1);
}

// A small rectangle on the page by every 20th line, as the shape tool puts
// it there (floating over the text); the caret back in the body.
int addFloatingShapes(Editor &e)
{
    CDXDraTypesetArea &r = e.root;
    int nAdded = 0;
    for (long n = 10; n < r.GetLineCount(); n += 20, ++nAdded) {
        const QRect line = r.GetLineRect(n);
        r.InsertGeometryObject(100, 0x40, 0, QRect(line.topLeft() + QPoint(600, 0), QSize(800, 300)), nullptr);
    }
    r.m_pCurTypesetArea = &r;
    r.m_undoHistory.Clear();
    r.Typeset(DX_TYPESET_ALL, -1);
    return nAdded;
}

// The keys, the resize layouts and a cut and its undo of documents that add() puts objects in
// once they are built, one row a size; add answers how many it put in.
template <typename Add>
void keysWithObjects(const QVector<int> &sizes, double perPage, const QString &title, Add add)
{
    std::printf("\n%s\n", qPrintable(title));
    std::printf("%6s %7s %9s %9s %9s %9s %9s %9s %9s %9s %9s\n", "pages", "objects", "key ms", "key ratio", "key max",
                "settle", "key+set", "narrow ms", "resize ms", "cut ms", "undo ms");
    std::fflush(stdout);
    double firstKey = 0;
    for (int pages : qAsConst(sizes)) {
        auto editor = std::make_unique<Editor>(paragraphsFor(pages, perPage));
        const int objects = add(*editor);
        double keyMax = 0, settleMax = 0, bothMax = 0;
        const double key = editor->keystroke(keyMax, &settleMax, &bothMax);
        double narrow = 0, wider = 0;
        resizeLayouts(*editor, narrow, wider);
        double cut = 0, undo = 0;
        cutAndUndo(*editor, cut, undo);
        if (firstKey <= 0)
            firstKey = key;
        std::printf("%6ld %7d %9.3f %9.2f %9.3f %9.3f %9.3f %9.1f %9.1f %9.1f %9.1f\n", editor->root.GetPageCount(),
                    objects, key, key / firstKey, keyMax, settleMax, bothMax, narrow, wider, cut, undo);
        std::fflush(stdout);
    }
}

double mbPerS(qint64 bytes, double ms) { return bytes / 1e6 / (ms / 1e3); }

QString mixedText(int n)
{
    const QString unit = QStringLiteral("汉字与 Latin text 混排，the words wrap 每行。 ");
    QString s;
    while (s.size() < n)
        s += unit;
    s.truncate(n);
    return s;
}

// Letters and digits with no space: a single word that must be cut.
QString oneWord(int n)
{
    QString s(n, QChar('a'));
    for (int i = 0; i < n; ++i)
        s[i] = QChar(i % 3 == 2 ? '7' : 'a' + i % 26);
    return s;
}

// Mean time of a key (a letter, then Backspace, each with the idle step and
// the settle of the lines it left) typed at nPos of the body, best of runs.
double keysAt(Editor &e, long nPos)
{
    constexpr int kPairs = 30;
    KeyRuns runs;
    for (int r = 0; r < kRepeats; ++r) {
        e.root.m_nBlockStart = -1;
        e.root.m_nCaretPos = nPos;
        runs.startRun();
        for (int k = 0; k < 2 * kPairs; ++k) {
            const auto t = Clock::now();
            if (k < kPairs)
                e.root.OnChar(QChar('a' + k % 26));
            else
                e.root.OnKey(Qt::Key_Backspace);
            e.root.OnIdle();
            runs.settle(e.root, msSince(t));
        }
        runs.endRun(2 * kPairs);
    }
    return runs.best;
}

void longParagraphs()
{
    std::printf("\none paragraph of n characters\n");
    std::printf("%-8s %8s %7s %10s %7s %10s %10s %10s %7s\n", "text", "chars", "lines", "first ms", "ratio",
                "start key", "mid key", "end key", "ratio");
    std::fflush(stdout);
    for (bool bWord : {false, true}) {
        double firstMs = 0, firstKey = 0;
        for (int n : {1000, 10000, 100000}) {
            Editor e(bWord ? oneWord(n) : mixedText(n));
            const long nLen = e.root.m_strText.size() - 1;
            const double start = keysAt(e, 3), mid = keysAt(e, nLen / 2), end = keysAt(e, nLen - 3);
            if (firstMs <= 0) {
                firstMs = std::max(e.firstMs, 1e-9);
                firstKey = std::max(start, 1e-9);
            }
            std::printf("%-8s %8d %7ld %10.2f %7.1f %10.4f %10.4f %10.4f %7.1f\n", bWord ? "one word" : "mixed", n,
                        e.root.GetLineCount(), e.firstMs, e.firstMs / firstMs, start, mid, end, start / firstKey);
            std::fflush(stdout);
        }
    }
}

} // namespace

// The keystroke's time is also given as a ratio to that of the first
// (shortest) document: it should stay flat as the document grows. A key
// places the lines of the pages it needs; "settle" is the slowest placing
// of the lines below them that it left (done when the event loop idles),
// "key+set" the slowest key and its settle together. A second
// table types into the same documents with a paragraph run every
// kRunEvery paragraphs and a hyperlink on every page, then a key with the
// command states reported and the view painted after it, and the pointer
// moved over the text of the view ("move ms", per point). A third table
// types into the documents with a fraction in every seventh paragraph and
// a table halfway.
// Arguments (for profiling): page counts to run instead of 10 to 3000,
// --editor-only to leave QTextDocument out, --no-files to leave out saving
// and loading, --files-only to leave out the keystrokes and the second table and to
// save and load at every size, --long-paragraphs for the last table alone.
constexpr int kRunEvery = 3;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QVector<int> sizes;
    bool bReference = true, bFiles = true, bKeys = true;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--editor-only")
            bReference = false;
        else if (QByteArray(argv[i]) == "--no-files")
            bFiles = false;
        else if (QByteArray(argv[i]) == "--files-only")
            bKeys = bReference = false;
        else if (QByteArray(argv[i]) == "--long-paragraphs") {
            longParagraphs();
            return 0;
        }
        else if (const int n = QByteArray(argv[i]).toInt(); n > 0)
            sizes.append(n);
    }
    if (sizes.isEmpty())
        sizes = {10, 100, 300, 1000, 3000};
    std::printf("%6s %6s %7s %9s %9s %9s %7s %9s %9s %9s %9s %9s %9s %9s\n", "pages", "qtdoc", "lines",
                "first ms", "full ms", "qtdoc ms", "ratio", "key ms", "key ratio", "key max", "settle", "key+set",
                "qtdoc key", "KB/page");
    std::fflush(stdout);
    const double perPage = paragraphsPerPage();
    double firstKey = 0;
    for (int pages : qAsConst(sizes)) {
        const int n = paragraphsFor(pages, perPage);
        malloc_trim(0);
        const long before = residentKB();
        auto editor = std::make_unique<Editor>(n);
        const long kb = residentKB() - before;
        const double full = editor->fullLayout();
        double keyMax = 0, settleMax = 0, bothMax = 0;
        const double key = bKeys ? editor->keystroke(keyMax, &settleMax, &bothMax) : 0.0;
        double refFull = 0, refKey = 0;
        int refPages = 0;
        if (bReference) {
            Reference ref(n);
            refFull = ref.fullLayout();
            refKey = ref.keystroke();
            refPages = ref.pages;
        }
        const long edPages = editor->root.GetPageCount();
        if (firstKey <= 0)
            firstKey = std::max(key, 1e-9);
        std::printf("%6ld %6d %7ld %9.1f %9.1f %9.1f %7.2f %9.3f %9.2f %9.3f %9.3f %9.3f %9.3f %9.1f\n", edPages,
                    refPages, editor->root.GetLineCount(), editor->firstMs, full, refFull,
                    refFull > 0 ? full / refFull : 0.0, key, key / firstKey, keyMax, settleMax, bothMax, refKey,
                    double(kb) / double(std::max(1L, edPages)));
        std::fflush(stdout);
        if (bFiles && (pages == sizes.last() || !bKeys)) {
            for (bool windows : {false, true}) {
                const FileTimes ft = fileTimes(*editor, windows);
                std::printf("%ld pages, %s flavour, %.2f MB: save %.1f ms (%.0f MB/s), LoadFile %.1f ms "
                            "(%.0f MB/s), LoadFile and layout %.1f ms\n",
                            edPages, windows ? "Windows-compatible" : "native", ft.bytes / 1e6, ft.saveMs,
                            mbPerS(ft.bytes, ft.saveMs), ft.loadMs, mbPerS(ft.bytes, ft.loadMs),
                            ft.loadLayoutMs);
                std::fflush(stdout);
            }
        }
    }
    if (!bKeys)
        return 0;
    std::printf("\nwith a paragraph run every %d paragraphs and a hyperlink every page\n", kRunEvery);
    std::printf("%6s %7s %7s %9s %9s %9s %9s %9s %11s %9s %9s %9s %9s\n", "pages", "runs", "links", "key ms",
                "key ratio", "key max", "settle", "key+set", "key+ui ms", "move ms", "first ms", "narrow ms",
                "resize ms");
    std::fflush(stdout);
    firstKey = 0;
    for (int pages : qAsConst(sizes)) {
        auto editor = std::make_unique<Editor>(paragraphsFor(pages, perPage), kRunEvery,
                                               std::max(1, int(std::lround(perPage))));
        double keyMax = 0, settleMax = 0, bothMax = 0;
        const double key = editor->keystroke(keyMax, &settleMax, &bothMax);
        const double keyUi = keyStatesPaint(*editor);
        const double move = pointerMoves(*editor);
        double narrow = 0, wider = 0;
        resizeLayouts(*editor, narrow, wider);
        if (firstKey <= 0)
            firstKey = key;
        std::printf("%6ld %7d %7d %9.3f %9.2f %9.3f %9.3f %9.3f %11.3f %9.4f %9.1f %9.1f %9.1f\n",
                    editor->root.GetPageCount(), editor->root.m_arrdwEndCharOfPara.size(),
                    editor->root.m_listHyperLink.size(), key, key / firstKey, keyMax, settleMax, bothMax, keyUi,
                    move, editor->firstMs, narrow, wider);
        std::fflush(stdout);
    }
    // A key in a document with objects in its text: the lines below move
    // with the objects on them.
    constexpr int kFractionEvery = 7;
    keysWithObjects(sizes, perPage,
                    QStringLiteral("with a fraction in every %1 paragraphs and a table halfway").arg(kFractionEvery),
                    [](Editor &e) { return addFractions(e, kFractionEvery); });
    // A key in a document with a shape the text wraps around: the lines
    // beside it are laid again only where the key moves them.
    keysWithObjects(sizes, perPage, QStringLiteral("with a shape halfway that the text wraps around"), [](Editor &e) {
        addWrappedShape(e);
        return 1;
    });
    // A key in a document with a shape on the page every 20 lines: each
    // goes with its line's text, and the canvas takes them in.
    keysWithObjects(sizes, perPage, QStringLiteral("with a floating shape every 20 lines"), addFloatingShapes);
    longParagraphs();
    return 0;
}
