// Time of one keystroke (OnChar and the idle step after it) near the top of
// page 1, beside a full re-layout of the same document, for documents of
// 10 to 100 pages of mixed Chinese and Latin paragraphs. A keystroke lays
// out from the caret's line until the lines end where they did, so its time
// should not grow with the document's length.
#include "document/dratypesetarea.h"
#include "foundation/fontdescr.h"
#include "layout/typesetarea.h"

#include "../common/benchtext.h"

#include <QtGui/QFont>
#include <QtGui/QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kKeys = 200;    // typed, then taken back with Backspace
constexpr int kRepeats = 3;   // best of, against noise

double msSince(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

struct Document
{
    CDXDraTypesetArea root;

    explicit Document(int pages)
    {
        auto *f = new CFontDescr;
        f->m_Font = QFont(QString::fromLatin1(BenchText::family()));
        f->m_Font.setPointSizeF(BenchText::kPoints);
        root.m_arrFontDescr.append(f);
        root.m_nPageWidth = 21000;
        root.m_nPageHeight = 29700;
        root.m_nLeftMargin = root.m_nRightMargin = 2000;
        root.m_nTopMargin = root.m_nBottomMargin = 2500;
        root.Init(0);
        root.m_pCurTypesetArea = &root;
        // Paragraphs go in ahead of the final carriage return, fifty at a
        // time, until the document has its pages.
        for (int i = 0; root.GetPageCount() < pages; i += 50) {
            QString more;
            for (int k = i; k < i + 50; ++k)
                more += BenchText::paragraph(k) + QChar(13);
            const int at = root.m_strText.size() - 1;
            root.m_strText.insert(at, more);
            root.m_arrwFontDsr.insert(at, more.size(), 0);
            root.m_arrdwEndCharOfPara = {qint32(root.m_strText.size())};
            root.Typeset(DX_TYPESET_ALL, -1);
        }
    }
    ~Document()
    {
        qDeleteAll(root.m_arrFontDescr);
        root.m_arrFontDescr.clear();
    }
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
    // Mean time of one key, typed in the second paragraph of page 1.
    double keystroke()
    {
        double best = 1e30;
        for (int r = 0; r < kRepeats; ++r) {
            root.m_nBlockStart = -1;
            root.m_nCaretPos = root.GetLineStart(4) + 3;
            const auto t = Clock::now();
            for (int k = 0; k < kKeys; ++k) {
                root.OnChar(QChar(k % 7 == 6 ? ' ' : 'a' + k % 26));
                root.OnIdle();
            }
            for (int k = 0; k < kKeys; ++k) {
                root.OnKey(Qt::Key_Backspace);
                root.OnIdle();
            }
            best = std::min(best, msSince(t) / (2 * kKeys));
        }
        return best;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    std::printf("%8s %8s %12s %14s %10s\n", "pages", "lines", "full ms", "keystroke ms", "ratio");
    std::fflush(stdout);
    for (int pages : {10, 25, 50, 100}) {
        Document d(pages);
        const double full = d.fullLayout();
        const double key = d.keystroke();
        std::printf("%8ld %8ld %12.2f %14.4f %10.1f\n", d.root.GetPageCount(), d.root.GetLineCount(), full, key,
                    full / key);
        std::fflush(stdout);
    }
    return 0;
}
