/*
 * Connects drawing objects with the editing state and descriptor tables of their document root.
 * Functions that take an object find the root through it and fall back to null, no action or
 * unchanged ids when there is none. CDXGroupDescriptors works in two steps: ReadGlobal loads a
 * file's descriptors into a scratch root, then MapInto renumbers what was added there, so calling
 * MapInto first yields empty maps.
 */
#include "layout/objectroot.h"

#include "layout/documentroot.h"
#include "foundation/fontdescr.h"
#include "foundation/geometryobject.h"
#include "foundation/itemdescr.h"
#include "foundation/paradescr.h"

namespace {

// The ids of the descriptors a file added to a scratch table, mapped
// through find (the document's find-or-add).
template <typename T, typename Find>
QVector<quint16> mapTable(const QVector<T*>& scratch, int base, Find find)
{
    // Entry k belongs to scratch[base + k]: with base 2 and five descriptors the map has three
    // entries, and file id 0 leads to scratch[2]. A null slot or a failed find still appends 0, so
    // later entries keep their positions.
    QVector<quint16> map;
    for (int i = base; i < scratch.size(); ++i) {
        const int id = scratch[i] ? find(scratch[i]) : -1;
        map.append(quint16(id >= 0 ? id : 0));
    }
    return map;
}

} // namespace

namespace DXObjectRoot {

CDrawObject* CurrentObject(CDrawObject* pObject)
{
    CDXDocumentRoot* root = pObject ? pObject->GetDocumentRoot() : nullptr;
    return root ? root->m_pFocusDrawObject : nullptr;
}

void ReplaceInsertedObject(CDrawObject* pObject, CGeometryObject* pNew)
{
    CDXDocumentRoot* root = pObject ? pObject->GetDocumentRoot() : nullptr;
    if (!root)
        return;
    root->m_pInsertDrawObject = pNew;
    root->m_pFocusDrawObject = pNew;
}

int LineShiftStepAngle() { return CDXDocumentRoot::m_byLineShiftStepAngle; }

} // namespace DXObjectRoot

CDXGroupDescriptors::CDXGroupDescriptors() : m_pScratch(std::make_unique<CDXDetachedRoot>())
{
    // A fresh root may start with default descriptors; the file's ids count
    // from what it adds.
    m_nFontBase = m_pScratch->m_arrFontDescr.size();
    m_nParaBase = m_pScratch->m_arrParaDescr.size();
    m_nItemBase = m_pScratch->m_arrItemDescr.size();
}

// Defined here because the unique_ptr needs the complete CDXDetachedRoot to delete it, and the
// header only declares that class.
CDXGroupDescriptors::~CDXGroupDescriptors() = default;

bool CDXGroupDescriptors::ReadGlobal(QIODevice* pDevice, qint64 nEnd) { return m_pScratch->LoadFileGlobal(pDevice, nEnd); }

void CDXGroupDescriptors::MapInto(CDrawObject* pObject, QVector<quint16>& fontMap, QVector<quint16>& paraMap,
                                  QVector<quint16>& itemMap)
{
    CDXDocumentRoot* root = pObject ? pObject->GetDocumentRoot() : nullptr;
    CDXDetachedRoot* s = m_pScratch.get();
    if (!root) {
        // Subtracting base turns scratch indexes back into file ids: base 2 and size 5 give 0, 1,
        // 2.
        auto same = [](const auto* table, int base) {
            QVector<quint16> map;
            for (int i = base; i < table->size(); ++i)
                map.append(quint16(i - base));
            return map;
        };
        fontMap = same(&s->m_arrFontDescr, m_nFontBase);
        paraMap = same(&s->m_arrParaDescr, m_nParaBase);
        itemMap = same(&s->m_arrItemDescr, m_nItemBase);
        return;
    }
    fontMap = mapTable(s->m_arrFontDescr, m_nFontBase, [root](CFontDescr* d) { return root->GetFontDsrID(d, true); });
    paraMap = mapTable(s->m_arrParaDescr, m_nParaBase, [root](CParaDescr* d) { return root->GetParaDsrID(d, true); });
    itemMap = mapTable(s->m_arrItemDescr, m_nItemBase, [root](CItemDescr* d) { return root->GetItemDsrID(d, true); });
}
