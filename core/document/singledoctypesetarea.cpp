#include "document/singledoctypesetarea.h"

#include <QPainter>

#include <algorithm>

CDXRootBodyArea::CDXRootBodyArea(CDXDraTypesetArea* root) : CDXLineTypesetArea(root)
{
    m_nAnchorLine = -1;
}

CDXRootBodyArea::~CDXRootBodyArea()
{
    qDeleteAll(m_arrFrontObject);
    qDeleteAll(m_arrBackObject);
}

QVector<CDrawObject*>* CDXRootBodyArea::GetObjectList(unsigned char relation)
{
    if (relation & 0x01)
        return &m_arrEmbedObject;
    return relation & 0x80 ? &m_arrBackObject : &m_arrFrontObject;
}

QVector<CDrawObject*>* CDXRootBodyArea::GetObjectListAt(int list)
{
    switch (list) {
    case 0: return &m_arrEmbedObject;
    case 1: return &m_arrFrontObject;
    case 2: return &m_arrBackObject;
    default: return nullptr;
    }
}

int CDXRootBodyArea::GetDrawObjectID(CDrawObject* object, QVector<CDrawObject*>*& list)
{
    if (!object)
        return -1;
    if (object->IsEmbedObject())
        return CDXLineTypesetArea::GetDrawObjectID(object, list);
    for (QVector<CDrawObject*>* candidate : {&m_arrFrontObject, &m_arrBackObject}) {
        const int i = candidate->indexOf(object);
        if (i >= 0) {
            list = candidate;
            return i;
        }
    }
    return -1;
}

bool CDXRootBodyArea::DeleteDrawObject(CDrawObject* object)
{
    if (!object)
        return false;
    if (object->IsEmbedObject())
        return CDXLineTypesetArea::DeleteDrawObject(object);
    return m_arrFrontObject.removeAll(object) + m_arrBackObject.removeAll(object) > 0;
}

bool CDXRootBodyArea::SetDrawObjectPos(CDrawObject* object, QPoint topLeft)
{
    if (!object || object->IsEmbedObject())
        return false;
    object->m_nAnchorLine = -1;
    const QPoint origin = GetRect().topLeft();
    object->m_nX = topLeft.x() - origin.x();
    object->m_nY = topLeft.y() - origin.y();
    return true;
}

void CDXRootBodyArea::DrawNormal(QPainter& painter, QPoint* offset)
{
    for (CDrawObject* object : qAsConst(m_arrBackObject))
        object->Draw(painter);
    CDXLineTypesetArea::DrawNormal(painter, offset);
    for (CDrawObject* object : qAsConst(m_arrFrontObject))
        object->Draw(painter);
}

CDrawObject* CDXRootBodyArea::GetMouseOverDrawObject(QPoint point, CDrawObject* exclude)
{
    CDXDraTypesetArea* root = GetRoot();
    // The focused object keeps the press anywhere on its handles.
    if (root && root->m_pFocusDrawObject && root->m_pFocusDrawObject != exclude
        && root->m_pFocusDrawObject->m_pParent == this && root->m_pFocusDrawObject->IsPtInDragTag(point) != -1)
        return root->m_pFocusDrawObject;
    for (auto it = m_arrFrontObject.crbegin(); it != m_arrFrontObject.crend(); ++it)
        if (*it != exclude && (*it)->PtInRegion(point))
            return (*it)->GetMouseOverDrawObject(point, exclude);
    for (auto it = m_arrBackObject.crbegin(); it != m_arrBackObject.crend(); ++it)
        if (*it != exclude && (*it)->PtInRegion(point))
            return (*it)->GetMouseOverDrawObject(point, exclude);
    return CDXLineTypesetArea::GetMouseOverDrawObject(point, exclude);
}

void CDXRootBodyArea::ChangeBehindCaretLine(int n, int pos)
{
    CDXLineTypesetArea::ChangeBehindCaretLine(n, pos);
    if (CDXDraTypesetArea* root = GetRoot())
        root->ShiftContentRange(n, pos < 0 ? long(m_nCaretPos) : long(pos));
}

CDXSingleDocTypesetArea::CDXSingleDocTypesetArea(CDXDocument* document) : CDXDraTypesetArea(document)
{
    m_nPageLeftGap = 0;
    m_nPageGap = 0;
    m_nPageWidth = 11000;
    m_nPageHeight = 11000;
    m_nScrollX = 0;
    m_nScrollY = 0;
    m_nLeftMargin = m_nRightMargin = m_nTopMargin = m_nBottomMargin = 0;
}

long CDXSingleDocTypesetArea::GetPageCount()
{
    CDXTypesetArea* text = GetRootTextArea();
    if (!text || text == AsTypesetArea() || m_nPageHeight <= 0)
        return CDXDraTypesetArea::GetPageCount();
    // The body lays its text out as one strip: as many pages as it fills.
    const long last = text->GetLineCount() - 1;
    const long bottom = last >= 0 ? text->GetLineYPos(last) + text->GetLineHeight(last) : 0;
    return std::max(1L, (bottom + m_nPageHeight - 1) / m_nPageHeight);
}
