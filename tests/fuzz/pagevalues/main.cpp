// Records read from arbitrary bytes pass through a property page with no
// user action (OnInitDialog, then DoDataExchange): the page must hand every
// field back unchanged, whatever the controls can show. The first byte picks
// the flavour (bit 0) and the page (the rest: line, arrow, line arrow, fill,
// font); the record follows.
#include "fuzzapp.h"

#include "foundation/fontdescr.h"
#include "foundation/propertyrecords.h"
#include "properties/propertyarrow.h"
#include "properties/propertyfill.h"
#include "properties/propertyfont.h"
#include "properties/propertyline.h"
#include "windows/dxconfig.h"

#include <QtCore/QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Reads a record of type Record, runs it through the page's member and
// aborts when the page changed it.
template <class Record, class Page>
void throughPage(const QByteArray &bytes, Record Page::*member)
{
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    Record record;
    if (!record.Read(&in))
        return;
    static Page *page = new Page(nullptr);
    page->*member = record;
    page->OnInitDialog();
    page->DoDataExchange();
    if (page->*member != record)
        abort();
}

using Run = void (*)(const QByteArray &);

const Run kPages[] = {
    [](const QByteArray &b) { throughPage(b, &CPropertyLine::m_propertyLine); },
    [](const QByteArray &b) { throughPage(b, &CPropertyArrow::m_propertyArrow); },
    [](const QByteArray &b) { throughPage(b, &CPropertyLineArrow::m_propertyLineArrow); },
    [](const QByteArray &b) { throughPage(b, &CPropertyFill::m_propertyFill); },
    [](const QByteArray &b) { throughPage(b, &CPropertyFont::m_fontDescr); },
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApp();
    static const bool s_bConfig = CDXConfig::initConfig(); // the font page's sizes and styles
    Q_UNUSED(s_bConfig);
    if (size < 1)
        return 0;
    const FuzzFlavour flavour(data[0]);
    const Run run = kPages[(data[0] >> 1) % (sizeof(kPages) / sizeof(kPages[0]))];
    run(QByteArray(reinterpret_cast<const char *>(data + 1), int(size - 1)));
    return 0;
}
