// Rubber-band selection and the stacking order of floating objects.
#include "document/dratypesetarea.h"

#include "document/macrorecords.h"
#include "foundation/geometrycombo.h"
#include "layout/paratypesetarea.h"

// Selects the floating objects that lie wholly inside a dragged rectangle, and moves the focused
// one within its stacking list. Both methods work through m_pFocusDrawObject: the selection leaves
// a single object or the temporary combo there, and the reordering reads it back and goes on only
// with a CGeometryObject. A reordering adds an undo macro with the old and the new index; a
// selection adds none here.
void CDXDraTypesetArea::SelectRectInner(QRect rect)
{
    CDXTypesetArea* body = GetRootTextArea();
    auto* area = dynamic_cast<CDXParaTypesetArea*>(body);
    if (auto* para = dynamic_cast<CDXParaTypesetArea*>(body)) {
        if (CDXParaTypesetArea* inner = para->FindTypesetAreaInGraphTextBox(rect.topLeft()))
            area = inner;
    }
    QVector<CDrawObject*> inside;
    if (area) {
        for (QVector<CDrawObject*>* list : {&area->m_arrFloatObject, &area->m_arrBackObject}) {
            for (CDrawObject* object : qAsConst(*list)) {
                const QRect r = object ? object->GetRect() : QRect();
                // Two opposite corners prove that the whole rectangle lies inside. Edges count, so
                // an object exactly as large as the band is taken.
                if (object && rect.contains(r.topLeft()) && rect.contains(r.bottomRight()))
                    inside.append(object);
            }
        }
    }
    if (m_fObjectMouseSelectMode == -1) {
        if (!m_pTempCombo)
            return;
        for (CDrawObject* object : qAsConst(inside)) {
            if (auto* geometry = dynamic_cast<CGeometryObject*>(object)) {
                if (m_pTempCombo->FindMember(geometry) >= 0)
                    m_pTempCombo->RemoveMember(geometry);
            }
        }
        if (m_pTempCombo->Members().size() < 2) {
            // The survivor is read before RemoveTempCombo and focused after it, so a combo cut
            // down to one member becomes a plain selection.
            CGeometryObject* rest = m_pTempCombo->Members().isEmpty() ? nullptr : m_pTempCombo->Members().first();
            RemoveTempCombo();
            m_pFocusDrawObject = rest;
        }
    } else {
        QVector<CGeometryObject*> joining;
        for (CDrawObject* object : qAsConst(inside)) {
            if (object == m_pTempCombo)
                continue;
            if (!m_pFocusDrawObject)
                m_pFocusDrawObject = object;
            else if (auto* geometry = dynamic_cast<CGeometryObject*>(object))
                joining.append(geometry);
        }
        AddTempComboObjs(joining);
    }
    m_fObjectMouseSelectMode = 0;
    m_fMouseLButtonMode = 0;
    if (m_pTempCombo) {
        m_pTempCombo->CalcSize();
        m_pFocusDrawObject = m_pTempCombo;
    }
    Repaint();
}

void CDXDraTypesetArea::ObjectOrder(int how)
{
    auto* object = dynamic_cast<CGeometryObject*>(m_pFocusDrawObject);
    if (!object || object->GetTextRelation() <= 0x3F || how < 1 || how > 4)
        return;
    CDrawObject* area = object->GetParentAreaObject();
    QVector<CDrawObject*>* list = area ? area->GetObjectList(object->GetTextRelation()) : nullptr;
    const int c = list ? list->indexOf(object) : -1;
    if (c < 0)
        return;
    const int last = list->size() - 1;
    // An object already at the requested end leaves no undo record. This test also keeps c + step
    // inside the list for the swap below.
    if (((how == 1 || how == 3) && c == last) || ((how == 2 || how == 4) && c == 0))
        return;
    int to = c;
    if (how == 1 || how == 2) {
        to = how == 1 ? last : 0;
        list->move(c, to);
    } else {
        const QRect r = object->GetRect();
        const int step = how == 3 ? 1 : -1;
        // The direct neighbour is the fallback when nothing overlaps. With how 3 and c = 1, a
        // first overlap at 3 swaps 1 and 3 and leaves 2 in place; with no overlap, 1 and 2 swap.
        to = c + step;
        for (int h = c + step; h >= 0 && h <= last; h += step) {
            CDrawObject* other = list->at(h);
            if (other && other->GetRect().intersects(r)) {
                to = h;
                break;
            }
        }
        list->swapItemsAt(c, to);
    }
    auto* macro = new CMacroObjectOrder(object, c, to);
    // The two changes have different inverses: moving 1 to 3 shifts entries 2 and 3 down, while
    // swapping them leaves 2 alone.
    macro->m_bExchange = how == 3 || how == 4;
    AddUndoMacro(macro);
    Repaint();
    SetModifiedFlag(true);
}
