// Arbitrary bytes as the own clipboard format pasted into a document whose
// caret sits in a paragraph; the first byte picks the file flavour.
#include "fuzzapp.h"
#include "fuzzdocument.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureFuzzApp();
    if (size < 1)
        return 0;
    const FuzzFlavour flavour(data[0]);
    {
        FuzzParagraphDocument doc;
        CDXDraTypesetArea& root = doc.root;
        CDXParaTypesetArea* area = doc.area.get();
        auto* mime = new QMimeData;
        mime->setData(QStringLiteral("__cfDravix"),
                      QByteArray(reinterpret_cast<const char*>(data) + 1, int(size - 1)));
        QGuiApplication::clipboard()->setMimeData(mime);
        root.OnPaste();
        if (area->m_strText.isEmpty() || area->m_strText.size() != area->m_arrwFontDsr.size())
            abort();
        // What was pasted copies again.
        root.m_nBlockStart = 0;
        area->m_nCaretPos = area->m_strText.size() - 1;
        root.OnCopy();
    }
    return 0;
}
