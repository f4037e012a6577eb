// Arbitrary text pasted as LaTeX at the caret of a paragraph: the formulas
// it makes keep the text and its font ids in step, and one undo takes the
// whole paste back, one redo puts it there again.
#include "fuzzapp.h"
#include "fuzzdocument.h"

#include <QtGui/QClipboard>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureFuzzApp();
    {
        FuzzParagraphDocument doc;
        CDXDraTypesetArea& root = doc.root;
        const CDXParaTypesetArea* area = doc.area.get();
        root.m_nBlockStart = -1;
        QGuiApplication::clipboard()->setText(QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)));
        root.OnPasteLaTex();
        if (area->m_strText.size() != area->m_arrwFontDsr.size() || !area->m_strText.endsWith(QChar(13)))
            abort();
        const QString pasted = area->m_strText;
        root.OnUndo();
        if (area->m_strText != QString(QChar(13)))
            abort();
        root.OnRedo();
        if (area->m_strText != pasted)
            abort();
    }
    return 0;
}
