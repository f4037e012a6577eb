// Objects of paragraph areas: filing by text relation, anchoring, pasting,
// objects drawn on the page, painting of the floating lists, hit testing
// with stacked objects, the Tab walk, pick points and text hyperlinks.

#include "layout/paratypesetarea.h"

#include "layout/documentroot.h"
#include "layout/editmacros.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "foundation/geometrycombo.h"
#include "foundation/geometryobject.h"
#include "foundation/hyperlink.h"
#include "layout/aroundblock.h"
#include "layout/objectlinks.h"
#include "layout/typesetroot.h"

#include <QtCore/QBuffer>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>

#include <algorithm>
#include <limits>

namespace {

// Point and line objects win over shapes when stacked: points and lines of
// every class built on them.
bool IsPointObject(CDrawObject *p) { return p && DXIsKindOfClass(p->GetClass(), DX_KIND_PURE_POINT); }
bool IsLineObject(CDrawObject *p) { return p && DXIsKindOfClass(p->GetClass(), DX_KIND_PURE_LINE); }

constexpr int kPickLineClass = 991;
constexpr int kPickPointClass = 992;

bool IsPickObject(CDrawObject *p)
{
    // Compares the exact class, so classes built on these two do not count as pick objects.
    return p && (p->GetClass() == kPickPointClass || p->GetClass() == kPickLineClass);
}

// Asks for the keyboard state at this moment, not the state at the last event handled.
bool ControlHeld() { return QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier; }
bool ShiftHeld() { return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier; }

// Puts to in the place of from among the group's members.
void ReplaceMember(CGeometryCombo *pGroup, CGeometryObject *pFrom, CGeometryObject *pTo)
{
    if (!pGroup || !pFrom || !pTo || pFrom == pTo)
        return;
    const int i = pGroup->FindMember(pFrom);
    // A group must not list a member twice, so an object that is already in it is not put in
    // again.
    if (i < 0 || pGroup->FindMember(pTo) >= 0)
        return;
    pGroup->RemoveMember(pFrom);
    if (!pGroup->AddMember(pTo))
        return;
    // Keeps the order of the members. Replacing B by D in A, B, C leaves A, C after the removal;
    // with D added at the end, the move from 2 to 1 gives A, D, C.
    const int j = pGroup->FindMember(pTo);
    if (j >= 0 && i < pGroup->m_arrDeriveChild.size())
        pGroup->m_arrDeriveChild.move(j, i);
}

} // namespace

// --- lists -------------------------------------------------------------------------------

QVector<CDrawObject *> *CDXParaTypesetArea::GetObjectList(unsigned char byRelation)
{
    // The lowest bit is tested first, so 1 and 3 both mean an object in the text. 0x10, 0x20 and
    // 0x30 are wrapped, exactly 0x40 floats, and other values go behind the text. The result is
    // never null.
    if (byRelation & 0x01)
        return &m_arrEmbedObject;
    if (byRelation & 0x30)
        return &m_arrAroundObject;
    if (byRelation == 0x40)
        return &m_arrFloatObject;
    return &m_arrBackObject;
}

QVector<CDrawObject *> *CDXParaTypesetArea::GetObjectListAt(int nList)
{
    switch (nList) {
    case 0: return &m_arrEmbedObject;
    case 1: return &m_arrFloatObject;
    case 2: return &m_arrBackObject;
    case 3: return &m_arrAroundObject;
    default: return nullptr;
    }
}

int CDXParaTypesetArea::GetDrawObjectID(CDrawObject *pObject, QVector<CDrawObject *> *&pList)
{
    if (!pObject)
        return -1;
    // A null pList is filled in from the object's relation and handed back to the caller; a list
    // passed in is searched as it is. -1 means not found.
    if (!pList)
        pList = GetObjectList(pObject->GetTextRelation());
    return pList ? pList->indexOf(pObject) : -1;
}

bool CDXParaTypesetArea::DeleteDrawObject(CDrawObject *pObject)
{
    if (!pObject)
        return false;
    // Only takes the object out of its list and does not destroy it: after true, the caller has to
    // keep or delete it. When the line layer does not find an object marked as in the text, the
    // search goes on below.
    if (pObject->IsEmbedObject() && CDXLineTypesetArea::DeleteDrawObject(pObject))
        return true;
    // A list is read by its block, whatever relation its objects state: an
    // object that says "in line" may stand in another list, and must leave
    // it, or whoever takes it over would own an object still on the page.
    for (QVector<CDrawObject *> *pList : {&m_arrAroundObject, &m_arrFloatObject, &m_arrBackObject}) {
        const int i = pList->indexOf(pObject);
        if (i >= 0) {
            pList->removeAt(i);
            return true;
        }
    }
    return false;
}

bool CDXParaTypesetArea::FindObjects(const QVector<CDrawObject *> &patterns, bool bFromStart)
{
    return FindObjectIn({&m_arrEmbedObject, &m_arrAroundObject, &m_arrFloatObject, &m_arrBackObject}, patterns,
                        bFromStart);
}

CDrawObject *CDXParaTypesetArea::FindNextFloatOrBackObject(int &i)
{
    const int n = m_arrFloatObject.size();
    // One index runs over both lists: with three floating objects, 0 to 2 are floating and 4 is
    // the second one behind the text. The index advances past the end as well. A null may also be
    // an empty entry, so a walk has to be bounded by the total size, not by the first null.
    const int k = i++;
    if (k >= 0 && k < n)
        return m_arrFloatObject.at(k);
    if (k >= n && k < n + m_arrBackObject.size())
        return m_arrBackObject.at(k - n);
    return nullptr;
}

CDrawObject *CDXParaTypesetArea::GetSuperPositionObject(CGeometryObject *pObject)
{
    if (!pObject)
        return nullptr;
    int i = 0;
    const int nTotal = m_arrFloatObject.size() + m_arrBackObject.size();
    while (i < nTotal) {
        CDrawObject *p = FindNextFloatOrBackObject(i);
        auto *pGeom = dynamic_cast<CGeometryObject *>(p);
        // Only an object of the same class can match, and the object itself is left out because it
        // may already stand in the lists.
        if (pGeom && pGeom != pObject && pGeom->GetClass() == pObject->GetClass()
            && pGeom->IsObjectSuperPosition(pObject))
            return pGeom;
    }
    return nullptr;
}

// --- anchoring ------------------------------------------------------------------------------

void CDXParaTypesetArea::SetDrawObjectPos(QPoint pt, CDrawObject *pObject)
{
    if (!pObject)
        return;
    const QRect area = GetRect();
    const long n = GetLineCount();
    long nLine = 0;
    auto *pGeom = dynamic_cast<CGeometryObject *>(pObject);
    // A derived object takes the anchor line of its first parent, so that both follow the same
    // line when the text moves. The line is clamped because the text may have fewer lines now.
    if (pGeom && !pGeom->m_arrDeriveParent.isEmpty() && pGeom->m_arrDeriveParent.first()) {
        nLine = std::clamp<long>(pGeom->m_arrDeriveParent.first()->m_nAnchorLine, 0, std::max<long>(0, n - 1));
    } else if (n >= 2) {
        // Takes the first line whose bottom lies below the point. The last line is the default, so
        // a point under the text anchors there.
        nLine = n - 1;
        for (long i = 0; i + 1 < n; ++i)
            if (pt.y() - area.top() < GetLineYPos(i) + GetLineHeight(i)) {
                nLine = i;
                break;
            }
    }
    const QRect lr = GetLineRect(nLine);
    // Positions are stored relative to the anchor: x from the line for an object in the text,
    // otherwise from the area, and y from the line's top. The steps are kept as differences
    // because ResetSubAreaPos needs them too. With the area at 100, a point at 130 and m_nX 10, dx
    // is 20 and m_nX becomes 30.
    const long dx = (pt.x() - (pObject->IsEmbedObject() ? lr.left() : area.left())) - pObject->m_nX;
    const long dy = (pt.y() - lr.top()) - pObject->m_nY;
    pObject->m_nAnchorLine = qint32(nLine);
    pObject->m_nX += qint32(dx);
    pObject->m_nY += qint32(dy);
    pObject->ResetSubAreaPos(dx, dy);
}

bool CDXParaTypesetArea::SetDrawObjectPos(CDrawObject *pObject, QPoint topLeft)
{
    // The place of an object in the text follows from its character, so it cannot be set by a
    // point.
    if (!pObject || pObject->IsEmbedObject())
        return false;
    SetDrawObjectPos(topLeft, pObject);
    return true;
}

// --- pasting ----------------------------------------------------------------------------------

bool CDXParaTypesetArea::PasteObject(QIODevice *pDevice, QVector<CDrawObject *> &out)
{
    if (!pDevice)
        return false;
    CLoadFileBlockTag cursor;
    quint16 nTag = 0;
    quint32 nLength = 0;
    // A failing block clears the flag but does not stop the loop, so false may come together with
    // objects in out. The caller has to take charge of those in either case.
    bool bOk = true;
    // The objects of the last list block: a group's members, which the
    // copy writes before the group.
    int nListFirst = -1, nListEnd = -1;
    while (cursor.Next(pDevice, nTag, nLength)) {
        if (nTag == DX_TAG_OBJECT) {
            qint32 nClass = 0;
            if (!DxRead(pDevice, nClass)) {
                bOk = false;
                continue;
            }
            // A class the factory does not know gives no object: skipped.
            CDrawObject *pObject = DXCreateListObject(nClass);
            if (!pObject)
                continue;
            QBuffer slice;
            // The object reads from a copy of its own block, so a reader that uses too few bytes,
            // or asks for too many, cannot disturb the device position for the next block.
            slice.setData(pDevice->read(std::max<qint64>(0, cursor.BytesLeft(pDevice))));
            slice.open(QIODevice::ReadOnly);
            pObject->m_pParent = this;
            pObject->Read(&slice);
            DXClampGeometry(pObject);
            if (auto *pGroup = dynamic_cast<CGeometryCombo *>(pObject)) {
                // The group takes the members written before it, as a
                // document's list links them.
                for (int i = std::max(0, nListFirst); i < nListEnd && i < out.size(); ++i)
                    if (!DXIsGroup(out.at(i))) // a group never nests another
                        DXLinkDeriveChild(pGroup, out.at(i));
                // Joined members can only be resolved once the links above exist.
                pGroup->ResolveJoinMembers();
            }
            // The list block is used up, so a following group cannot claim the same members. After
            // a block of two objects the range is 0 to 2; the group links both, lands at index 2,
            // and the range is empty again.
            nListFirst = nListEnd = -1;
            out.append(pObject);
        } else if (nTag == DX_TAG_FLOATOBJECTS) {
            const int nFirst = out.size();
            if (!LoadObjects(pDevice, out, cursor.GetBlockEnd()))
                bOk = false;
            for (int i = nFirst; i < out.size(); ++i)
                out.at(i)->m_pParent = this;
            nListFirst = nFirst;
            nListEnd = out.size();
        } else {
            g_bMissingHigherInfo = true;
        }
    }
    return bOk;
}

namespace {

// Gives a pasted object a character of its own at the area's caret; false
// where it cannot stand in the text there.
bool EmbedPastedObject(CDXParaTypesetArea *pArea, CDrawObject *pObject)
{
    QVector<CDrawObject *> &embedded = pArea->m_arrEmbedObject;
    // The object's index shares a 16-bit word with the mark, which limits how many objects the
    // text can hold. An object already listed must not get a second character.
    if (embedded.size() >= 0x7FFF || embedded.contains(pObject))
        return false;
    // Goes in front of the last character at the latest, so the text keeps its final character. An
    // empty text gives 0.
    const int nAt = int(std::clamp<qint64>(pArea->m_nCaretPos, 0, std::max(0, pArea->m_strText.size() - 1)));
    const long nLine = pArea->GetLineNo(unsigned(nAt));
    // Refused before anything has changed, so the caller can still let the object float.
    if (pArea->IsTableLine(nLine))
        return false;
    pArea->m_strText.insert(nAt, QChar(32));
    // Text and font table have one entry per character and must grow together. The index is the
    // list size before the append: with three objects present the new one gets 3.
    pArea->m_arrwFontDsr.insert(nAt, quint16(DX_OBJECT_MARK | embedded.size()));
    embedded.append(pObject);
    pArea->ChangeBehindCaretLine(1, nAt);
    pObject->m_nAnchorLine = qint32(nLine);
    // The caret moves behind the new character, so the next object of the same paste follows this
    // one.
    pArea->m_nCaretPos = nAt + 1;
    return true;
}

} // namespace

void CDXParaTypesetArea::AppendObjects(QVector<CDrawObject *> &objs)
{
    objs.removeAll(nullptr);
    if (objs.isEmpty())
        return;
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    // The last object is the reference: its corner goes to x, y, and the others on the page keep
    // their distance from it. Its rectangle is read before objects are moved.
    CDrawObject *pLast = objs.last();
    const QRect R = pLast->GetRect();
    QPoint P(10, 10);
    if (pRoot)
        P = pRoot->DeviceCoordToLogicCoord(QPoint(10, 10));
    const bool bTop = IsTopArea() && pRoot;
    const long W = bTop ? long(pRoot->m_nPageWidth) - pRoot->m_nLeftMargin - pRoot->m_nRightMargin
                        : long(m_nWidth);
    const long nW = R.width();
    long x = P.x();
    // Shifts left until the right edge fits: with a width of 180, a start at 10 and an object 175
    // wide, x becomes 5. An object wider than the area starts at 0 and runs over on the right.
    if (P.x() + nW > W)
        x = W - nW;
    if (x < 0)
        x = 0;
    long y = std::max(0, P.y());
    if (bTop && pRoot->m_nPageHeight > 0) {
        const long H = pRoot->m_nPageHeight, T = pRoot->m_nTopMargin, B = pRoot->m_nBottomMargin;
        const long nH = R.height();
        // The object would reach into the bottom margin. With pages 297 high, margins of 20, y 250
        // and height 40, the end at 290 passes 277: y becomes 317 on a following page, or 237 on
        // the last page, where the object ends at the margin.
        if ((y + nH) % H > H - B) {
            const long p = pRoot->GetPageNoByMM(y);
            if (p + 1 < pRoot->GetPageCount())
                y = (p + 1) * H + T;
            else
                y = (p + 1) * H - B - nH;
        }
        // A start within the top margin moves down to it: with the same page, 5 becomes 20 and 300
        // becomes 317.
        if (y % H < T)
            y = (y / H) * H + T;
    }
    for (CDrawObject *pObject : qAsConst(objs)) {
        const QRect r = pObject->GetRect();
        pObject->m_pParent = this;
        // An object that stood in the text comes back in it, at the caret,
        // with a character of its own; on a table row's line it floats.
        if (pObject->IsEmbedObject()) {
            if (EmbedPastedObject(this, pObject))
                continue;
            // The relation has to change before the list is chosen below, otherwise the object
            // would be filed among those in the text without having a character there.
            pObject->SetTextRelation(0x40);
        }
        if (QVector<CDrawObject *> *pList = GetObjectList(pObject->GetTextRelation()))
            if (!pList->contains(pObject))
                pList->append(pObject);
        // With the reference at 50, 50 going to 10, 10, an object at 60, 55 comes to 20, 15.
        SetDrawObjectPos(QPoint(int(x + r.left() - R.left()), int(y + r.top() - R.top())), pObject);
    }
    if (pRoot)
        pRoot->m_pFocusDrawObject = pLast;
    // Every wrapped object of the paste takes its place in the wrap blocks,
    // and the text is laid out again down to the lowest of them.
    long nFromLine = -1, nYLimit = -1;
    for (CDrawObject *pObject : qAsConst(objs)) {
        if (pObject->IsEmbedObject()) {
            nFromLine = nFromLine < 0 ? pObject->m_nAnchorLine : std::min<long>(nFromLine, pObject->m_nAnchorLine);
            // An object in the text lengthens the text itself, so a lower limit no longer applies.
            // -2 marks this and has to last: the test below keeps a later wrapped object from
            // replacing it with its bottom edge.
            nYLimit = -2;
        } else if (pObject->IsAroundObject()) {
            ChangeAroundBlock(pObject, 0);
            nFromLine = nFromLine < 0 ? pObject->m_nAnchorLine : std::min<long>(nFromLine, pObject->m_nAnchorLine);
            if (nYLimit != -2)
                if (CAroundBlock *pBlock = GetAroundBlock(pObject)) {
                    long t = 0, b = 0;
                    pBlock->GetLogicTopAndBottom(this, t, b);
                    nYLimit = std::max(nYLimit, b);
                }
        }
    }
    // Objects that only float or lie behind the text leave both values at -1, and no layout is
    // needed.
    if (nFromLine >= 0)
        Typeset(nFromLine, nYLimit == -2 ? -1 : nYLimit);
    if (pRoot) {
        // One undo step takes the pasted objects out again, each once: a
        // member or a derived object goes with the object it belongs to.
        // The records are made now that the objects stand in their lists,
        // where the records find them again.
        bool bFirst = true;
        for (CDrawObject *pObject : qAsConst(objs)) {
            auto *pGeom = dynamic_cast<CGeometryObject *>(pObject);
            const bool bBelongs = pGeom
                    && std::any_of(pGeom->m_arrDeriveParent.begin(), pGeom->m_arrDeriveParent.end(),
                                   [&](CGeometryObject *pParent) { return objs.contains(pParent); });
            if (bBelongs)
                continue;
            pRoot->AddUndoMacro(new CMacroDrawObject(this, 0, pObject, bFirst));
            // Only the first record opens an undo step; the others join it.
            bFirst = false;
        }
        pRoot->m_bRedraw = true;
    }
}

CDrawObject *CDXParaTypesetArea::InsertGeometryObject(unsigned int nClass, unsigned char byRelation, int,
                                                       QRect rect, QPoint *pPoints)
{
    // Objects inserted here have no character in the text, so a relation that asks for one becomes
    // floating.
    if (byRelation == 1 || byRelation == 3)
        byRelation = 0x40;
    CDrawObject *pObject = DXCreateDrawObject(int(nClass));
    if (!pObject)
        return nullptr;
    pObject->m_pParent = this;
    // Wrapping on both bits is kept only for classes that wrap by default; the others float.
    if (byRelation == 0x30 && !pObject->IsAroundByDefault())
        byRelation = 0x40;
    pObject->SetTextRelation(byRelation);
    // Asks the object, not byRelation, because a class may keep its place in the text whatever it
    // is told.
    if (pObject->IsEmbedObject()) {
        // A class that cannot leave the text is not drawn on the page.
        delete pObject;
        return nullptr;
    }
    // In Qt the right edge is left + width - 1: a rectangle at 10 with width 5 has its right edge
    // at 14, and 14 - 10 + 1 gives 5 again.
    pObject->m_nWidth = rect.right() - rect.left() + 1;
    pObject->m_nHeight = rect.bottom() - rect.top() + 1;
    // pPoints must hold at least m_nPointCount points of the class that was created.
    if (auto *pGeom = dynamic_cast<CGeometryObject *>(pObject); pGeom && pPoints)
        for (int i = 0; i < pGeom->m_nPointCount; ++i)
            pGeom->m_ptPoints[i] = pPoints[i];
    // The anchor has to be set before the wrap block is made from the object. No undo record is
    // added here, so that is up to the caller.
    SetDrawObjectPos(rect.topLeft(), pObject);
    if (byRelation == 0x10 || byRelation == 0x20 || byRelation == 0x30) {
        m_arrAroundObject.append(pObject);
        ChangeAroundBlock(pObject, 0);
    } else if (byRelation == 0x80) {
        m_arrBackObject.append(pObject);
    } else {
        m_arrFloatObject.append(pObject);
    }
    return pObject;
}

bool CDXParaTypesetArea::InsertPicture(const char *pData, int nSize, const char *pName,
                                       unsigned char byRelation, int nKind, QRect rect)
{
    return CDXLineTypesetArea::InsertPicture(pData, nSize, pName, byRelation, nKind, rect);
}

// --- painting ---------------------------------------------------------------------------------

void CDXParaTypesetArea::DrawObjectList(QPainter &painter, QVector<CDrawObject *> &list, bool bSecondPass)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    long nBandTop = 0, nBandBottom = 0;
    int nFirstPage = 0, nLastPage = 0;
    const long H = pRoot && pRoot->m_nPageHeight > 0 ? pRoot->m_nPageHeight : 0;
    // A given output rectangle decides the band to paint; otherwise it is the displayed pages.
    // Without a page height the band has no limits and nothing is skipped.
    if (CDXDocumentRoot::m_prcMeta) {
        nBandTop = CDXDocumentRoot::m_prcMeta->top();
        nBandBottom = CDXDocumentRoot::m_prcMeta->bottom();
        if (H > 0) {
            nFirstPage = int(nBandTop / H);
            nLastPage = int(nBandBottom / H);
        }
    } else if (pRoot && H > 0) {
        pRoot->GetDisplayPageRange(nFirstPage, nLastPage);
        nBandTop = nFirstPage * H;
        nBandBottom = (nLastPage + 1) * H;
    } else {
        nBandTop = std::numeric_limits<int>::min();
        nBandBottom = std::numeric_limits<int>::max();
    }
    CDrawObject *pSelected = pRoot ? pRoot->m_pFocusDrawObject : nullptr;
    for (int nPass = 0; nPass < 2; ++nPass) {
        for (CDrawObject *pObject : qAsConst(list)) {
            if (!pObject)
                continue;
            // Pass 0 paints the objects marked to be drawn first, pass 1 the rest. The selected
            // object is held back for pass 1, so it is not hidden under those painted early.
            const bool bFirst = pObject->IsDrawnFirst() && pObject != pSelected;
            if ((nPass == 0) != bFirst)
                continue;
            if (nPass == 1 && bSecondPass && DXIsHeaderFooterBox(pObject) && H > 0) {
                const long nOwnPage = pObject->GetRegionRect().top() / H;
                for (int p = nFirstPage; p <= nLastPage; ++p) {
                    if (!DXHeaderFooterShownOn(pObject, p))
                        continue;
                    // A header or footer box exists once and is painted on each page that shows it
                    // by moving it for the moment. With pages 297 high, a box of page 0 is drawn
                    // for page 2 at m_nY + 594. The old value is put back so that the move never
                    // reaches the document.
                    const qint32 nOldY = pObject->m_nY;
                    pObject->m_nY += qint32((p - nOwnPage) * H);
                    pObject->Draw(painter);
                    pObject->m_nY = nOldY;
                }
                continue;
            }
            const QRect r = pObject->GetRegionRect();
            if (r.top() < nBandBottom && r.bottom() > nBandTop)
                pObject->Draw(painter);
        }
    }
}

void CDXParaTypesetArea::DrawObjectBehindText(QPainter &painter)
{
    // Wrapped objects come after those behind the text and therefore cover them.
    DrawObjectList(painter, m_arrBackObject, true);
    DrawObjectList(painter, m_arrAroundObject, false);
}

void CDXParaTypesetArea::DrawObjectBeyondText(QPainter &painter)
{
    DrawObjectList(painter, m_arrFloatObject, true);
}

void CDXParaTypesetArea::DrawNormal(QPainter &painter, QPoint *pOffset)
{
    DrawObjectBehindText(painter);
    // The text has to be painted between the two object groups, since later painting covers
    // earlier painting.
    CDXLineTypesetArea::DrawNormal(painter, pOffset);
    DrawObjectBeyondText(painter);
}

// --- hit testing --------------------------------------------------------------------------------

CDrawObject *CDXParaTypesetArea::MakePickObject(CGeometryObject *pObject, int nClass, QPoint pt)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    // The object may stand in a nested area, so the pick object is filed in the object's own area,
    // which need not be this one.
    auto *pHome = dynamic_cast<CDXParaTypesetArea *>(pObject->GetParentTypesetArea());
    if (!pRoot || !pHome)
        return nullptr;
    CDrawObject *pMade = DXCreateDrawObject(nClass);
    auto *pPick = dynamic_cast<CGeometryObject *>(pMade);
    if (!pPick) {
        delete pMade;
        return nullptr;
    }
    pPick->m_pParent = pHome;
    pPick->SetTextRelation(0x40);
    // The link is one-sided for now: the source does not know the pick object yet, so discard only
    // has to clear the list and delete. It must be set before the position, which takes its anchor
    // line from the first parent.
    pPick->m_arrDeriveParent.append(pObject);
    pHome->m_arrFloatObject.append(pPick);
    pHome->SetDrawObjectPos(pRoot->DeviceCoordToLogicCoord(pt), pPick);
    pPick->Init2();
    auto discard = [&]() {
        pHome->m_arrFloatObject.removeAll(pPick);
        delete pPick;
    };
    // An equal pick point already there is the one taken.
    for (QVector<CDrawObject *> *pList : {&pHome->m_arrFloatObject, &pHome->m_arrBackObject})
        for (CDrawObject *pOther : qAsConst(*pList)) {
            auto *pG = dynamic_cast<CGeometryObject *>(pOther);
            if (pG && pG != pPick && pG->GetClass() == nClass && pG->IsObjectSuperPosition(pPick)) {
                // The return has to follow at once, because discard changes a list that may be the
                // one being walked.
                discard();
                return pG;
            }
        }
    // Null tells LButtonDown that nothing was made, and it goes on to the pick line or the next
    // object.
    if (pPick->IsCreateFinished()) {
        discard();
        return nullptr;
    }
    // The provisional entry goes first, so that the real link does not name the parent twice.
    pPick->m_arrDeriveParent.clear();
    DXLinkDeriveChild(pObject, pPick);
    if (CGeometryObject *pGroup = pObject->GetComboParent()) {
        DXLinkDeriveChild(pGroup, pPick);
        if (auto *pCombo = dynamic_cast<CGeometryCombo *>(pGroup))
            pCombo->CalcSize();
    } else {
        // An object outside a group is put into a new one together with its pick object. The focus
        // is lent to the object for these calls and then given back; the caller sets the final
        // focus.
        CDrawObject *pOldFocus = pRoot->m_pFocusDrawObject;
        pRoot->m_pFocusDrawObject = pObject;
        pRoot->AddTempComboObj(pPick, true);
        CGeometryCombo *pCombo = pRoot->CreateDrawObjectGroup();
        pRoot->m_pFocusDrawObject = pOldFocus;
        Q_UNUSED(pCombo);
    }
    // Recorded last, when the pick object stands in its list with its links. A reused pick object
    // returns earlier and adds no record.
    pRoot->AddUndoMacro(new CMacroDrawObject(pHome, 0, pPick, true));
    return pPick;
}

CDrawObject *CDXParaTypesetArea::GetMouseOverDrawObject(QPoint pt, CDrawObject *pAfter)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    const bool bControl = ControlHeld();
    // With right button and Control held outside object selection, stacked objects are not
    // examined and the line layer answers alone.
    if (!CDXDocumentRoot::m_bDrawObjectSelectMode && pRoot && pRoot->m_bRButtonDown && bControl
        && !((pAfter && ShiftHeld()) || CDXDocumentRoot::m_fObjectMouseSelectMode != 0))
        return CDXLineTypesetArea::GetMouseOverDrawObject(pt, pAfter);

    CDrawObject *pSelected = pRoot ? pRoot->m_pFocusDrawObject : nullptr;
    CDrawObject *pTemp = pRoot ? DXRootTempCombo(pRoot) : nullptr;
    QVector<CDrawObject *> candidates;
    for (QVector<CDrawObject *> *pList : {&m_arrFloatObject, &m_arrAroundObject, &m_arrBackObject}) {
        // Later entries are painted on top, so each list is read from its end.
        for (int i = pList->size() - 1; i >= 0; --i) {
            CDrawObject *pObject = pList->at(i);
            if (!pObject)
                continue;
            if (DXIsGroup(pObject)) {
                // A group can be hit only while it is the temporary group, or without one, while
                // it or one of its members is selected. Otherwise the press goes to the members.
                if (!pSelected)
                    continue;
                const bool bOk = pTemp ? pObject == pTemp
                                       : (pObject == pSelected || pObject == pSelected->GetComboParent());
                if (!bOk)
                    continue;
            }
            if (!pObject->PtInRegion(pt))
                continue;
            const QRect r = pObject->GetRect();
            int nAt = candidates.size();
            for (int k = 0; k < candidates.size(); ++k) {
                CDrawObject *pC = candidates.at(k);
                // Goes in front of the first candidate that encloses it, so a small shape inside a
                // large one can still be reached. Points also go in front of anything that is no
                // point, and lines in front of plain shapes.
                if (pC->GetRect().contains(r) || (IsPointObject(pObject) && !IsPointObject(pC))
                    || (IsLineObject(pObject) && !IsPointObject(pC) && !IsLineObject(pC))) {
                    nAt = k;
                    break;
                }
            }
            candidates.insert(nAt, pObject);
        }
    }
    // The move handle of the selected object wins over whatever lies beneath it.
    if (auto *pGeom = dynamic_cast<CGeometryObject *>(pSelected))
        if (pGeom->GetMoveTagRect().contains(pt))
            return pSelected;
    const bool bPickMode = bControl || CDXDocumentRoot::m_fMouseLButtonMode == 10;
    auto nested = [&](CDrawObject *pC) {
        CDrawObject *pInner = pC->GetMouseOverDrawObject(pt, nullptr);
        return pInner ? pInner : pC;
    };
    for (CDrawObject *pC : qAsConst(candidates)) {
        CDrawObject *p = nested(pC);
        // An outline under the mouse beats an object hit only by its area. In pick mode a geometry
        // object ends this search instead, and the ordered search below decides.
        if (p->IsUponLine(pt, 0.0)) {
            if (!(dynamic_cast<CGeometryObject *>(p) && bPickMode))
                return p;
            break;
        }
    }
    CDrawObject *pFirstSkipped = nullptr;
    bool bSkipping = pAfter != nullptr;
    for (CDrawObject *pC : qAsConst(candidates)) {
        // Steps through stacked objects: with candidates A, B, C, pAfter B gives C, and pAfter C
        // finds nothing behind it and wraps to A. A pAfter that is not among them skips the whole
        // row and also ends at A.
        if (bSkipping) {
            if (!pFirstSkipped)
                pFirstSkipped = pC;
            // pAfter may be the candidate itself or an object inside it, as an earlier call may
            // have returned either.
            if (pC == pAfter || nested(pC) == pAfter)
                bSkipping = false;
            continue;
        }
        CDrawObject *p = nested(pC);
        // Pick points and lines are made by the press (LButtonDown), never
        // while the mouse only hovers; here they are only found.
        if (IsPickObject(p) && !bPickMode)
            continue;
        return p;
    }
    if (pFirstSkipped)
        return nested(pFirstSkipped);
    return CDXLineTypesetArea::GetMouseOverDrawObject(pt, pAfter);
}

void CDXParaTypesetArea::GetCursor(QCursor &cursor, QPoint pt)
{
    if (CDrawObject *pObject = GetMouseOverDrawObject(pt, nullptr)) {
        pObject->GetCursor(cursor, pt);
        return;
    }
    cursor = QCursor(Qt::IBeamCursor);
}

void CDXParaTypesetArea::SelectNextTabObject()
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    CDrawObject *pS = pRoot ? pRoot->m_pFocusDrawObject : nullptr;
    if (!pS)
        return;
    auto *pGroup = dynamic_cast<CGeometryCombo *>(DXRootTempCombo(pRoot));
    const qint16 nMode = CDXDocumentRoot::m_fObjectMouseSelectMode;
    const QRect rs = pS->GetRect();
    CDrawObject *pFirst = nullptr, *pResult = nullptr;
    bool bPassed = false;
    for (QVector<CDrawObject *> *pList : {&m_arrFloatObject, &m_arrAroundObject, &m_arrBackObject}) {
        for (int i = pList->size() - 1; i >= 0 && !pResult; --i) {
            CDrawObject *p = pList->at(i);
            if (!p || DXIsGroup(p))
                continue;
            if (p == pS) {
                bPassed = true;
                continue;
            }
            // Only objects that overlap the selected one take part, so Tab walks through a stack
            // and not over the page.
            if (!p->GetRect().intersects(rs))
                continue;
            if (pGroup) {
                auto *pG = dynamic_cast<CGeometryObject *>(p);
                const bool bIn = pG && pGroup->FindMember(pG) >= 0;
                // Mode 1 looks for an object to add and passes over members; mode -1 looks for one
                // to take out and passes over the others.
                if ((nMode == 1 && bIn) || (nMode == -1 && !bIn))
                    continue;
            }
            if (!pFirst)
                pFirst = p;
            if (bPassed)
                pResult = p;
        }
    }
    // Nothing follows the selected object, so the walk starts again with the first match. This
    // also serves a selected object that is in none of the three lists.
    if (!pResult)
        pResult = pFirst;
    if (!pResult)
        return;
    if (pGroup && nMode == 1) {
        // The object chosen before leaves the group in favour of the next, so repeated Tabs try
        // one candidate after another without piling them up.
        ReplaceMember(pGroup, dynamic_cast<CGeometryObject *>(pS), dynamic_cast<CGeometryObject *>(pResult));
        pGroup->CalcSize();
    } else if (pGroup && nMode == -1) {
        // The object taken out last returns in the place of the one taken out now. The stored
        // pointer may change only after this call, which still needs the old one.
        ReplaceMember(pGroup, dynamic_cast<CGeometryObject *>(pResult),
                      dynamic_cast<CGeometryObject *>(CDXDocumentRoot::m_pLastComboMinusObj));
        CDXDocumentRoot::m_pLastComboMinusObj = pResult;
        pGroup->CalcSize();
        // The object just taken out is no longer in the group, so the focus goes to a member that
        // is.
        if (!pGroup->Members().isEmpty())
            pResult = pGroup->Members().first();
    }
    pRoot->m_pFocusDrawObject = pResult;
    pRoot->m_bRedraw = true;
}

void CDXParaTypesetArea::LButtonDown(QPoint pt)
{
    // The line layer handles the press first; the link test at the end reads the caret and focus
    // it leaves behind.
    CDXLineTypesetArea::LButtonDown(pt);
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pRoot)
        return;
    const bool bControl = ControlHeld();
    // Pick mode: a press on a geometry object makes its pick point or pick
    // line, with an undo step.
    if (bControl || CDXDocumentRoot::m_fMouseLButtonMode == 10) {
        for (QVector<CDrawObject *> *pList : {&m_arrFloatObject, &m_arrAroundObject, &m_arrBackObject}) {
            for (int i = pList->size() - 1; i >= 0; --i) {
                auto *pGeom = dynamic_cast<CGeometryObject *>(pList->at(i));
                if (!pGeom || IsPickObject(pGeom) || DXIsGroup(pGeom) || !pGeom->PtInRegion(pt))
                    continue;
                CDrawObject *pResult = nullptr;
                // A pick point is tried first where the object offers any, and the pick line only
                // when no point came of it.
                if (pGeom->GetPickPointCount() != 0)
                    pResult = MakePickObject(pGeom, kPickPointClass, pt);
                if (!IsPickObject(pResult))
                    pResult = MakePickObject(pGeom, kPickLineClass, pt);
                if (IsPickObject(pResult)) {
                    pRoot->m_pFocusDrawObject = pResult;
                    pRoot->m_bRedraw = true;
                    return;
                }
            }
        }
    }
    // A link opens on a double click or with Control, and only when no object has the focus.
    if (!(pRoot->m_bDblClick || bControl) || pRoot->m_pFocusDrawObject)
        return;
    for (tagHyperLink *pLink : qAsConst(m_listHyperLink)) {
        // The end is exclusive: a link from 5 to 9 answers for caret positions 5 to 8.
        if (pLink->m_nStart <= m_nCaretPos && m_nCaretPos < pLink->m_nEnd) {
            pRoot->m_bLButtonDown = 0;
            pRoot->ShellLink(pLink);
            return;
        }
    }
}

CDXParaTypesetArea *CDXParaTypesetArea::FindTypesetAreaInGraphTextBox(QPoint pt)
{
    // Text boxes (the page header and footer box among them) and graph
    // boxes with the simulation frames built on them hold objects.
    constexpr int kTextbox = 997, kGraphbox = 990;
    for (QVector<CDrawObject *> *pList : {&m_arrFloatObject, &m_arrAroundObject, &m_arrEmbedObject, &m_arrBackObject}) {
        for (CDrawObject *pObject : qAsConst(*pList)) {
            const int nClass = pObject ? pObject->GetClass() : 0;
            if (!pObject || !(DXIsKindOfClass(nClass, kTextbox) || DXIsKindOfClass(nClass, kGraphbox))
                || !pObject->GetRect().contains(pt))
                continue;
            auto *pGeom = dynamic_cast<CGeometryObject *>(pObject);
            auto *pArea = pGeom ? dynamic_cast<CDXParaTypesetArea *>(pGeom->GetFloatTypesetArea()) : nullptr;
            // An object that hands back this very area would make the search call itself without
            // end.
            if (!pArea || pArea == this)
                continue;
            // The innermost area wins: a text box inside another is found through the outer one.
            // Null means that the point lies in no nested area.
            CDXParaTypesetArea *pInner = pArea->FindTypesetAreaInGraphTextBox(pt);
            return pInner ? pInner : pArea;
        }
    }
    return nullptr;
}
