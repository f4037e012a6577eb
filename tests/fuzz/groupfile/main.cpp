// Arbitrary bytes as an object-group file, read by the group placeholder
// into a document (head, descriptor tables, objects, renumbering) and, when
// it accepts them, placed: its objects handed to the document and painted;
// then once more as the object chooser's preview places them.
#include "dialogs/selectnlodialog.h"
#include "document/dialogquillet.h"
#include "document/dratypesetarea.h"
#include "foundation/drawobjectfactory.h"
#include "solids/loadgroup.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include "fuzzapp.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureFuzzApp();
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    {
        CDialogQuillet preview(nullptr, QRect(0, 0, 321, 249));
        auto* group = dynamic_cast<CDrawObject_Geometry_LoadGroup*>(DXCreateDrawObject(996));
        group->m_pParent = &preview;
        if (!group->LoadFromFile(static_cast<QIODevice&>(buffer))
            || !DXPreviewGroup(&preview, group, QRect(10, 10, 9000, 8000)))
            delete group;
        buffer.seek(0);
    }
    CDXDraTypesetArea root;
    auto* placeholder = dynamic_cast<CDrawObject_Geometry_LoadGroup*>(DXCreateDrawObject(996));
    placeholder->m_pParent = &root;
    placeholder->SetTextRelation(0x40);
    placeholder->m_nAnchorLine = -1;
    if (!placeholder->LoadFromFile(static_cast<QIODevice&>(buffer))) {
        delete placeholder;
        return 0;
    }
    // Placed as the root does it: filed in front of the text, then it hands
    // its objects over and deletes itself.
    root.GetObjectList(0x40)->append(placeholder);
    root.m_pInsertDrawObject = placeholder;
    placeholder->Init2();
    root.m_pInsertDrawObject = nullptr;
    root.m_pFocusDrawObject = nullptr;
    QImage canvas(64, 64, QImage::Format_RGB32);
    // A page is white: what a paint does may turn on the pixels under it.
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    for (CDrawObject* object : *root.GetObjectList(0x40))
        object->Draw(painter);
    return 0;
}
