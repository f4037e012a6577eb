// Time to open a property dialog (pages built, filled from the object and
// shown once, painted) and close it again, for the heaviest page set the
// objects use, beside the same for Qt's own font and colour dialogs.
#include "foundation/drawobject.h"
#include "properties/dlgproperty.h"
#include "properties/propertyfill.h"
#include "properties/propertyfont.h"
#include "properties/propertyline.h"
#include "windows/dxconfig.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QFontDialog>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

namespace {

using Clock = std::chrono::steady_clock;
// Opens per dialog. It is also the divisor of the mean, so it has to stay above zero.
constexpr int kRuns = 30;

// One kind of page of the set: how many, how it is made and filled. The
// set is the heaviest an object shows: seven line, two fill, three font.
struct PageKind
{
    const char* title;
    int count;
    std::function<CObjectPropertySheet*()> make;
    // Each fill casts the page to the concrete class its own row's make creates, so the two must
    // be changed together.
    std::function<void(CObjectPropertySheet*)> fill;
};

// The rows add up to 7 + 2 + 3 = 12 pages: index 0 to 6 are lines, 7 and 8 fills, 9 to 11 fonts.
const PageKind kPageSet[] = {
    {"IDS_PROPERTY_TITLE_LINE", 7, [] { return new CPropertyLine(nullptr); },
     [](CObjectPropertySheet* p) { static_cast<CPropertyLine*>(p)->m_propertyLine.m_nWidth = 100; }},
    {"IDS_PROPERTY_TITLE_FILL", 2, [] { return new CPropertyFill(nullptr); },
     [](CObjectPropertySheet* p) { static_cast<CPropertyFill*>(p)->m_propertyFill.m_nKind = 3; }},
    {"IDS_PROPERTY_FONT", 3, [] { return new CPropertyFont(nullptr); },
     [](CObjectPropertySheet* p) { static_cast<CPropertyFont*>(p)->m_fontDescr.m_Font.setPointSize(14); }},
};

class HeavyObject : public CDrawObject
{
public:
    HeavyObject() : CDrawObject(1000, 1000) {}
    int GetClass() override { return 9999; }
    // Pages, titles and m_fills grow in step, so one index finds the same page in all three,
    // provided the lists arrive empty.
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override
    {
        // One object serves all the runs; without the clear, each call would add another 12
        // pointers.
        m_fills.clear();
        for (const PageKind& kind : kPageSet)
            for (int i = 0; i < kind.count; ++i) {
                pages.append(kind.make());
                titles.append(QLatin1String(kind.title));
                // kind is a reference, so this points into kPageSet, which lasts as long as the
                // program. A loop over copies would leave dangling pointers here.
                m_fills.append(&kind.fill);
            }
    }
    // index must be a position that CreatePropertyChildDialog has filled: value() gives null
    // beyond the list, and the result is dereferenced at once.
    void OnInitPropertyDialogData(int index, CObjectPropertySheet* page) override { (*m_fills.value(index))(page); }

private:
    QVector<const std::function<void(CObjectPropertySheet*)>*> m_fills;
};

struct Times
{
    double best = 1e30, mean = 0;
};

// Takes ownership of the dialog open returns, so open must make a new one on the heap each time.
// Construction and destruction both count in the time.
Times measure(const std::function<QDialog*()>& open)
{
    Times t;
    for (int r = 0; r < kRuns; ++r) {
        const auto start = Clock::now();
        QDialog* dialog = open();
        dialog->show();
        // Delivers the pending show and paint events, so that the first painting falls inside the
        // timed span.
        QApplication::processEvents();
        dialog->close();
        delete dialog;
        // Events left over from closing and deleting are charged to this run and not to the next.
        QApplication::processEvents();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        t.best = std::min(t.best, ms);
        // Adding a thirtieth of each run leaves the mean at the end: 30 runs of 6 ms add 0.2 each
        // and give 6.
        t.mean += ms / kRuns;
    }
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"));
    CDXConfig::initConfig();
    HeavyObject object;
    int pages = 0;
    for (const PageKind& kind : kPageSet)
        pages += kind.count;

    const Times property = measure([&] { return new CDlgProperty(&object, nullptr); });
    const Times font = measure([] {
        auto* d = new QFontDialog;
        // Keeps to Qt's own widget dialog even where the platform offers one.
        d->setOption(QFontDialog::DontUseNativeDialog);
        return d;
    });
    const Times colour = measure([] {
        auto* d = new QColorDialog;
        d->setOption(QColorDialog::DontUseNativeDialog);
        return d;
    });
    std::printf("open, show and close, %d runs (ms)      best     mean\n", kRuns);
    std::printf("CDlgProperty, %2d pages               %8.2f %8.2f\n", pages, property.best, property.mean);
    std::printf("QFontDialog                          %8.2f %8.2f\n", font.best, font.mean);
    std::printf("QColorDialog                         %8.2f %8.2f\n", colour.best, colour.mean);
    return 0;
}
