#ifndef BENCHDOCUMENT_H
#define BENCHDOCUMENT_H

// The document the layout benchmarks type into and lay out: mixed Chinese
// and Latin paragraphs of three or four lines each on A4 pages with 20 mm
// margins, in WenQuanYi Micro Hei 10.5 pt. It is built once: the whole text
// goes in and is laid out in one run.

#include "document/dratypesetarea.h"
#include "foundation/fontdescr.h"
#include "foundation/hyperlink.h"
#include "layout/typesetarea.h"

#include <QtCore/QString>
#include <QtGui/QFont>

#include <algorithm>
#include <chrono>

namespace BenchDocument {

using Clock = std::chrono::steady_clock;
constexpr int kKeys = 200;  // typed, then taken back with Backspace
constexpr int kRepeats = 3; // best of, against noise

// A4, 20 mm margins, in 0.01 mm; the font.
constexpr int kPageW = 21000, kPageH = 29700, kMargin = 2000;
constexpr double kPoints = 10.5;
inline QString family() { return QStringLiteral("WenQuanYi Micro Hei"); }

inline double msSince(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

inline QString paragraph(int i)
{
    return QStringLiteral("第%1段：汉字与 Latin text 混排，the lines wrap at the page width and run on "
                          "over several lines of the page, 每段三四行。")
            .arg(i + 1);
}

inline QString paragraphs(int n, QChar separator)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += paragraph(i) + separator;
    return s;
}

// Keys timed over several runs, each key apart from the settle of the lines
// it leaves to be placed (as the event loop places them when it has nothing
// else to do): the mean key, the slowest key, the slowest settle and the
// slowest key with its settle, each the best of the runs.
struct KeyRuns
{
    double best = 1e30, slowest = 1e30, settleBest = 1e30, bothBest = 1e30;

    void startRun() { keys = worst = settleWorst = bothWorst = 0; }
    // One key that took key ms; its lines are placed and timed now.
    void settle(CDXDraTypesetArea &root, double key)
    {
        const auto ts = Clock::now();
        root.SettleLinePlaces();
        const double settled = msSince(ts);
        keys += key;
        worst = std::max(worst, key);
        settleWorst = std::max(settleWorst, settled);
        bothWorst = std::max(bothWorst, key + settled);
    }
    void endRun(int nKeys)
    {
        best = std::min(best, keys / nKeys);
        slowest = std::min(slowest, worst);
        settleBest = std::min(settleBest, settleWorst);
        bothBest = std::min(bothBest, bothWorst);
    }

private:
    double keys = 0, worst = 0, settleWorst = 0, bothWorst = 0;
};

struct Editor
{
    CDXDraTypesetArea root;
    double firstMs = 0; // the layout that built the document

    // nRunEvery > 0: a paragraph run ends after every nRunEvery paragraphs;
    // nLinkEvery > 0: a hyperlink lies over the first word of every
    // nLinkEvery-th paragraph (a lesson with bold words and links).
    explicit Editor(int nParagraphs, int nRunEvery = 0, int nLinkEvery = 0)
    {
        const QString text = paragraphs(nParagraphs, QChar(13));
        setUp(text);
        if (nRunEvery > 0 || nLinkEvery > 0) {
            QVector<qint32> ends;
            QVector<quint16> ids;
            for (int i = 0, at = 0; i < nParagraphs; ++i) {
                if (nLinkEvery > 0 && i % nLinkEvery == 0) {
                    auto *pLink = new tagHyperLink;
                    pLink->m_nKind = tagHyperLink::PathLink;
                    pLink->m_nStart = at;
                    pLink->m_nEnd = at + 3;
                    pLink->m_strTarget = QStringLiteral("https://example.org/%1").arg(i);
                    root.m_listHyperLink.append(pLink);
                }
                at += paragraph(i).size() + 1;
                if (nRunEvery > 0 && (i % nRunEvery == nRunEvery - 1 || i == nParagraphs - 1)) {
                    ends.append(at);
                    ids.append(0);
                }
            }
            if (!ends.isEmpty()) {
                ends.last() = qint32(text.size());
                root.m_arrdwEndCharOfPara = ends;
                root.m_arrwParaDsr = ids;
            }
        }
        layOut();
    }
    // One paragraph of the given text (without its paragraph end).
    explicit Editor(const QString &oneParagraph)
    {
        setUp(oneParagraph + QChar(13));
        layOut();
    }
    ~Editor()
    {
        qDeleteAll(root.m_arrFontDescr);
        root.m_arrFontDescr.clear();
    }
    Editor(const Editor &) = delete;
    Editor &operator=(const Editor &) = delete;

    double fullLayout()
    {
        double best = 1e30;
        for (int r = 0; r < kRepeats; ++r) {
            const auto t = Clock::now();
            root.Typeset(DX_TYPESET_ALL, -1);
            best = std::min(best, msSince(t));
        }
        return best;
    }
    // Mean time of one key typed in the second paragraph of page 1 (OnChar
    // or Backspace, and the idle step), and the slowest key: one that
    // changes the paragraph's line count moves every line below it. The
    // lines below the view that a key leaves to be placed are placed after
    // it, as the event loop does when it has nothing else to do, and timed
    // apart: pSettle takes the slowest such settle, pBoth the slowest key
    // and its settle together.
    double keystroke(double &slowest, double *pSettle = nullptr, double *pBoth = nullptr)
    {
        KeyRuns runs;
        for (int r = 0; r < kRepeats; ++r) {
            root.m_nBlockStart = -1;
            root.m_nCaretPos = root.GetLineStart(4) + 3;
            runs.startRun();
            for (int k = 0; k < 2 * kKeys; ++k) {
                const auto tk = Clock::now();
                if (k < kKeys)
                    root.OnChar(QChar(k % 7 == 6 ? ' ' : 'a' + k % 26));
                else
                    root.OnKey(Qt::Key_Backspace);
                root.OnIdle();
                runs.settle(root, msSince(tk));
            }
            runs.endRun(2 * kKeys);
        }
        slowest = runs.slowest;
        if (pSettle)
            *pSettle = runs.settleBest;
        if (pBoth)
            *pBoth = runs.bothBest;
        return runs.best;
    }

private:
    void setUp(const QString &text)
    {
        auto *f = new CFontDescr;
        f->m_Font = QFont(family());
        f->m_Font.setPointSizeF(kPoints);
        root.m_arrFontDescr.append(f);
        root.m_nPageWidth = kPageW;
        root.m_nPageHeight = kPageH;
        root.m_nLeftMargin = root.m_nRightMargin = root.m_nTopMargin = root.m_nBottomMargin = kMargin;
        root.Init(0);
        root.m_pCurTypesetArea = &root;
        root.m_strText = text;
        root.m_arrwFontDsr = QVector<quint16>(text.size(), 0);
        root.m_arrdwEndCharOfPara = {qint32(text.size())};
    }
    void layOut()
    {
        const auto t = Clock::now();
        root.Typeset(DX_TYPESET_ALL, -1);
        firstMs = msSince(t);
    }
};

// Paragraphs per page, from one layout of a probe document.
inline double paragraphsPerPage()
{
    constexpr int kProbe = 1000;
    Editor probe(kProbe);
    const long last = probe.root.GetLineCount() - 1;
    const double filled = double(probe.root.GetLineYPos(last) + probe.root.GetLineHeight(last)) / kPageH;
    return kProbe / filled;
}

// Paragraphs that fill n pages, the last one about half.
inline int paragraphsFor(int nPages, double perPage)
{
    return std::max(1, int((nPages - 0.5) * perPage));
}

} // namespace BenchDocument

#endif // BENCHDOCUMENT_H
