// Time of one keystroke (OnChar or Backspace and the idle step after it)
// near the top of page 1, beside a full re-layout of the same document, for
// documents of 10 to 100 pages of mixed Chinese and Latin paragraphs. A
// keystroke lays out from the caret's line until the lines end where they
// did, so its time should not grow with the document's length.
#include "../common/benchdocument.h"

#include <QtGui/QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    std::printf("%8s %8s %12s %14s %10s\n", "pages", "lines", "full ms", "keystroke ms", "ratio");
    std::fflush(stdout);
    const double perPage = BenchDocument::paragraphsPerPage();
    for (int pages : {10, 25, 50, 100}) {
        BenchDocument::Editor d(BenchDocument::paragraphsFor(pages, perPage));
        const double full = d.fullLayout();
        double slowest = 0;
        const double key = d.keystroke(slowest);
        std::printf("%8ld %8ld %12.2f %14.4f %10.1f\n", d.root.GetPageCount(), d.root.GetLineCount(), full, key,
                    full / key);
        std::fflush(stdout);
    }
    return 0;
}
