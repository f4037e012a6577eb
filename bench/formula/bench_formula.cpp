// Time of one keystroke (OnChar and the idle step after it) in the innermost
// slot of formulas nested 1 to 10 deep, beside the same keystrokes in the
// top-level paragraph (depth 0). A keystroke in a slot lays the slot out,
// then each enclosing formula's line once, so its cost should grow at most
// linearly with the depth.
//
// A second table types at the start, middle and end of the numerator of one
// fraction that holds many elements (fractions and superscripts pasted as
// LaTeX, 5 elements a group): a slot is one line laid out whole, so a key
// may grow with the slot's length, but no faster.
//
// A third table pastes 1k, 10k and 100k characters of that LaTeX into the
// paragraph itself and undoes the paste: both should grow linearly.
#include "document/dratypesetarea.h"
#include "foundation/fontdescr.h"
#include "layout/typesetarea.h"

#include <QtGui/QClipboard>
#include <QtGui/QFont>
#include <QtGui/QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kKeys = 200;  // typed, then taken back with Backspace
constexpr int kRepeats = 5; // best of, against noise

double msSince(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

struct Document
{
    CDXDraTypesetArea root;

    // A paragraph of text with formulas nested depth deep in its middle:
    // fractions and brackets in turn, each in the first slot of the last.
    explicit Document(int depth)
    {
        auto *f = new CFontDescr;
        f->m_Font = QFont(QStringLiteral("WenQuanYi Micro Hei"));
        f->m_Font.setPointSizeF(10.5);
        root.m_arrFontDescr.append(f);
        root.m_nPageWidth = 21000;
        root.m_nPageHeight = 29700;
        root.m_nLeftMargin = root.m_nRightMargin = 2000;
        root.m_nTopMargin = root.m_nBottomMargin = 2500;
        root.Init(0);
        root.m_pCurTypesetArea = &root;
        const QString text = QStringLiteral("汉字与 Latin text 混排的一段文字，前后各有几句话。") + QChar(13);
        root.m_strText.insert(0, text);
        root.m_arrwFontDsr.insert(0, text.size(), 0);
        root.m_arrdwEndCharOfPara = {qint32(root.m_strText.size())};
        root.Typeset(DX_TYPESET_ALL, -1);
        root.m_nCaretPos = 10;
        for (int i = 0; i < depth; ++i) {
            root.OnDrawObject(i % 2 ? 1202 : 1001);
            root.OnIdle();
        }
    }
    ~Document()
    {
        qDeleteAll(root.m_arrFontDescr);
        root.m_arrFontDescr.clear();
    }
    // Time per key of n keys typed at the caret, then taken back.
    double typedAndTakenBack(int n)
    {
        const auto t = Clock::now();
        for (int k = 0; k < n; ++k) {
            root.OnChar(QChar('a' + k % 26));
            root.OnIdle();
        }
        for (int k = 0; k < n; ++k) {
            root.OnKey(Qt::Key_Backspace);
            root.OnIdle();
        }
        return msSince(t) / (2 * n);
    }
    // Mean time of one key typed at the caret and taken back; checks
    // that the keys reach the innermost slot and leave nothing behind.
    double keystroke()
    {
        CDXTypesetArea *area = root.m_pCurTypesetArea;
        const long length = area->GetTextLength();
        double best = 1e30;
        for (int r = 0; r < kRepeats; ++r) {
            best = std::min(best, typedAndTakenBack(kKeys));
            if (root.m_pCurTypesetArea != area || area->GetTextLength() != length)
                std::fprintf(stderr, "the keys went astray\n");
        }
        return best;
    }
    // Mean time of a key typed at nPos of the current area and taken back.
    double keysAt(long nPos)
    {
        constexpr int kPairs = 30;
        double best = 1e30;
        for (int r = 0; r < kRepeats; ++r) {
            root.m_pCurTypesetArea->m_nCaretPos = nPos;
            best = std::min(best, typedAndTakenBack(kPairs));
        }
        return best;
    }
};

void wideSlots()
{
    std::printf("\n%8s %10s %10s %10s %10s %10s %8s\n", "groups", "slot text", "paste ms", "start key", "mid key",
                "end key", "ratio");
    std::fflush(stdout);
    double first = 0;
    for (int groups : {50, 200, 500}) {
        Document d(1);
        CDXTypesetArea *slot = d.root.m_pCurTypesetArea;
        QGuiApplication::clipboard()->setText(QStringLiteral("\\frac{a+1}{b}+x^{2}-").repeated(groups));
        const auto t = Clock::now();
        d.root.OnPasteLaTex();
        d.root.OnIdle();
        const double paste = msSince(t);
        if (d.root.m_pCurTypesetArea != slot)
            std::fprintf(stderr, "the paste left the slot\n");
        const long length = slot->GetTextLength();
        const double start = d.keysAt(0), mid = d.keysAt(length / 2), end = d.keysAt(length - 1);
        if (first <= 0)
            first = std::max(end, 1e-9);
        std::printf("%8d %10ld %10.1f %10.4f %10.4f %10.4f %8.2f\n", groups, length, paste, start, mid, end,
                    end / first);
        std::fflush(stdout);
    }
}

void paragraphPastes()
{
    std::printf("\n%8s %10s %10s %10s\n", "latex", "elements", "paste ms", "undo ms");
    std::fflush(stdout);
    for (int chars : {1000, 10000, 100000}) {
        Document d(0);
        d.root.m_nBlockStart = -1;
        const long before = d.root.m_strText.size();
        const QString group = QStringLiteral("\\frac{a+1}{b}+x^{2}-");
        QGuiApplication::clipboard()->setText(group.repeated(chars / group.size()));
        auto t = Clock::now();
        d.root.OnPasteLaTex();
        d.root.OnIdle();
        const double paste = msSince(t);
        const long elements = d.root.m_strText.size() - before;
        t = Clock::now();
        d.root.OnUndo();
        d.root.OnIdle();
        const double undo = msSince(t);
        if (d.root.m_strText.size() != before)
            std::fprintf(stderr, "the undo left the paste\n");
        std::printf("%8d %10ld %10.1f %10.2f\n", chars, elements, paste, undo);
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    std::printf("%8s %10s %14s %12s %16s\n", "depth", "slot text", "keystroke ms", "x depth 0", "ms per level");
    std::fflush(stdout);
    double flat = 0.0;
    for (int depth : {0, 1, 2, 3, 5, 7, 10}) {
        Document d(depth);
        d.root.OnChar(QChar('x'));
        d.root.OnIdle();
        // The area typed into: the paragraph at depth 0, else a slot that
        // held only its paragraph end.
        const long typed = d.root.m_pCurTypesetArea->GetTextLength();
        d.root.OnKey(Qt::Key_Backspace);
        d.root.OnIdle();
        const double key = d.keystroke();
        if (depth == 0)
            flat = key;
        std::printf("%8d %10ld %14.4f %12.2f %16.4f\n", depth, typed, key, key / flat,
                    depth ? (key - flat) / depth : 0.0);
        std::fflush(stdout);
    }
    wideSlots();
    paragraphPastes();
    return 0;
}
