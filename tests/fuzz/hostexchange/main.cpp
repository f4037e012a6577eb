// Reads arbitrary bytes as the document string a host hands the editor form.
// The first byte picks how the rest is meant: 0 as the host's text itself,
// otherwise as document bytes that are encoded the way the host sends them.
// A refused string leaves a clean document; an accepted one saves, loads
// back and saves to the same string again.
#include "fuzzapp.h"

#include "document/dratypesetarea.h"
#include "foundation/filetag.h"
#include "layout/typesetarea.h"
#include "windows/dxdravixform.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

CDXDravixForm* fuzzForm()
{
    static CDXDravixForm* form = nullptr;
    if (!form) {
        form = new CDXDravixForm;
        form->openDoc();
    }
    return form;
}

QString save(CDXDravixForm* form)
{
    QString data, pic;
    int a = 0, b = 0, c = 0;
    if (!form->SaveDravix(data, pic, a, b, c) || data.contains(QLatin1Char('+')) || g_bNlfFileFlag)
        abort();
    return data;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureFuzzApp();
    if (size < 1)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    QString text;
    if (data[0] == 0) {
        text = QString::fromLatin1(rest);
    } else {
        text = QString::fromLatin1(rest.toBase64());
        text.replace(QLatin1Char('+'), QStringLiteral("%2B"));
    }
    CDXDravixForm* form = fuzzForm();
    const bool ok = form->LoadDravix(text);
    CDXDraTypesetArea* root = form->GetRootArea();
    if (g_bNlfFileFlag || !root)
        abort();
    if (!ok) {
        if (root->GetRootTextArea()->m_strText != QLatin1String("\r"))
            abort();
        return 0;
    }
    const QString first = save(form);
    if (!form->LoadDravix(first))
        abort();
    if (save(form) != first)
        abort();
    return 0;
}
