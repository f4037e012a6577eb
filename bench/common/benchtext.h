#ifndef BENCHTEXT_H
#define BENCHTEXT_H

// The text the layout benchmarks type and lay out: mixed Chinese and Latin
// paragraphs of three or four lines each on an A4 page.

#include <QtCore/QString>

namespace BenchText {

inline QString paragraph(int i)
{
    return QStringLiteral("第%1段：汉字与 Latin text 混排，the lines wrap at the page width and run on "
                          "over several lines of the page, 每段三四行。")
            .arg(i + 1);
}

inline const char *family() { return "WenQuanYi Micro Hei"; }
constexpr double kPoints = 10.5;

} // namespace BenchText

#endif // BENCHTEXT_H
