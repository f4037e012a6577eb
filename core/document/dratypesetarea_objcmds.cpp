// Commands on drawing objects: the property dialog, the rotate mode,
// aligning and distributing a multi-selection, turning and mirroring a
// picture, hot-point joins, and the switches and modes of the mouse.
#include "document/dratypesetarea.h"

#include "chemistry/chemistrytextarea.h"
#include "chemistry/electrontransfer.h"
#include "document/commanddialogs.h"
#include "document/documentmembership.h"
#include "document/macrorecords.h"
#include "document/selectionstates.h"
#include "foundation/activeitem.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/geometrycombo.h"
#include "geometry/picks.h"
#include "layout/paratypesetarea.h"
#include "layout/typesetarea.h"
#include "properties/propertyfill.h"
#include "properties/propertyline.h"
#include "shapes/picture.h"
#include "shapes/textframe.h"
#include "simulation/activebox.h"
#include "simulation/artillery.h"
#include "tables/tabletypesetarea.h"

#include <QtCore/QBuffer>
#include <QtCore/QPointer>

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

namespace {

// The object a kept property dialog belongs to: one process-wide slot, as
// only one dialog can wait for a pick at a time. Null once it is deleted.
QPointer<CDrawObject> s_pKeptPropertyObject;

// Which edge or centre of a rectangle a command lines up (document units).
enum class Edge { Left, Center, Right, Top, Middle, Bottom };

int edgeOf(const QRect& r, Edge e)
{
    switch (e) {
    case Edge::Left: return r.left();
    case Edge::Center: return (r.left() + r.right()) / 2;
    case Edge::Right: return r.right();
    case Edge::Top: return r.top();
    case Edge::Middle: return (r.top() + r.bottom()) / 2;
    case Edge::Bottom: return r.bottom();
    }
    return 0;
}

bool isHorizontal(Edge e) { return e == Edge::Left || e == Edge::Center || e == Edge::Right; }

// A switch argument: above 0 on, 0 off, below 0 toggled.
bool applySwitch(bool current, int n) { return n > 0 ? true : (n == 0 ? false : !current); }

// The objects in an area's lists, those of its text and the floating ones.
QVector<CDrawObject*> heldObjects(CDXTypesetArea* area)
{
    QVector<CDrawObject*> held;
    for (int i = 0; area && i < area->GetObjectListCount(); ++i)
        if (const QVector<CDrawObject*>* list = area->GetObjectListAt(i))
            held += *list;
    return held;
}

// The objects the area holds now and did not hold before, in list order.
QVector<CDrawObject*> placedSince(CDXTypesetArea* area, const QVector<CDrawObject*>& before)
{
    QVector<CDrawObject*> placed;
    for (CDrawObject* object : heldObjects(area))
        if (object && !before.contains(object) && !placed.contains(object))
            placed.append(object);
    return placed;
}


// What the line and fill pages of a multi-selection changed of the records
// they showed (the group's, as they were before) goes to its members.
void giveSelectionPages(CGeometryCombo* selection, CGeometryObject* before)
{
    DXGiveToMembers<CPropertyLine>(selection->Members(), before->m_propLine, selection->m_propLine,
                                   &CPropertyLine::m_propertyLine, true);
    DXGiveToMembers<CPropertyFill>(selection->Members(), before->m_propFill, selection->m_propFill,
                                   &CPropertyFill::m_propertyFill, false);
}

} // namespace

// --- property dialog --------------------------------------------------------------

bool CDXDraTypesetArea::IsInDocument(CDrawObject* object) { return DXIsInDocument(this, object); }

bool CDXDraTypesetArea::DropStaleSelectCellDialog()
{
    if (!m_pSelectCellDialog)
        return false;
    const bool bFormula = m_pSelectCellDialog->IsFormulaDialog();
    CDrawObject* owner = bFormula ? static_cast<CDrawObject*>(m_pFormulaCellArea.data())
                                  : s_pKeptPropertyObject.data();
    if (owner && DXIsInDocument(this, owner))
        return false;
    m_pSelectCellDialog.reset();
    if (bFormula)
        m_pFormulaCellArea = nullptr;
    else
        s_pKeptPropertyObject = nullptr;
    Repaint();
    return true;
}

void CDXDraTypesetArea::OnObjectProperty()
{
    CDXCommandDialogs* dialogs = CDXCommandDialogs::Instance();
    CDrawObject* object = nullptr;
    DropStaleSelectCellDialog();
    // A formula dialog waiting for a pick is never shown as a property dialog.
    const bool bKept = m_pSelectCellDialog && !m_pSelectCellDialog->IsFormulaDialog() && s_pKeptPropertyObject;
    if (bKept) {
        object = s_pKeptPropertyObject;
        m_pFocusDrawObject = object;
    } else if (m_pFocusDrawObject) {
        if (!m_pFocusDrawObject->HasPropertyDialog())
            return;
        object = m_pFocusDrawObject;
    } else {
        // The innermost formula around the caret that offers a dialog: the
        // words of a pinyin frame fill its slot, so the caret stands in a
        // word whenever it is inside the frame.
        CDrawObject* owner = m_pCurTypesetArea ? m_pCurTypesetArea->GetAreaOwner() : nullptr;
        for (int depth = 0; owner && owner->IsFormulaObject() && !owner->HasPropertyDialog() && depth < 64; ++depth) {
            CDXTypesetArea* around = owner->GetParentTypesetArea();
            owner = around ? around->GetAreaOwner() : nullptr;
        }
        if (!owner || !owner->IsFormulaObject() || !owner->HasPropertyDialog())
            return;
        object = owner;
    }
    if (!bKept && !dialogs->Provides(CDXCommandDialogs::ObjectProperty))
        return;

    CDrawObject* backup = DXCloneDrawObject(object);
    if (!backup)
        return;
    // A multi-selection's pages stand for its members: the step is theirs.
    CGeometryCombo* selection = object == m_pTempCombo ? m_pTempCombo : nullptr;
    DXSelectedStates membersBefore = DXSelectedStatesOf(selection);
    // The object itself, not its copy, tells whether OK changed anything
    // (a copy leaves out what belongs to a simulation world).
    const QByteArray recordBefore = DXWrittenRecord(object);
    const QByteArray itemBefore = object->m_pPhysicsItem ? object->m_pPhysicsItem->PageValues() : QByteArray();
    CDXPropertyDialogHandle* dialog = nullptr;
    if (bKept) {
        dialog = m_pSelectCellDialog.release();
        dialog->ReinitPage(1);
    } else {
        dialog = dialogs->CreatePropertyDialog(object);
    }
    if (!dialog) {
        delete backup;
        return;
    }
    // What the pages change outside the record, as the pages show it (a
    // meter's page reads the circuit's result when it opens); and what the
    // object's area holds, for what a page's OK places there (the cannon's
    // launch page fires a ball).
    const QByteArray unkeptBefore = object->UnkeptPageState();
    CDXTypesetArea* home = object->GetParentTypesetArea();
    const QVector<CDrawObject*> heldBefore = heldObjects(home);

    const int result = dialog->Exec();
    if (result == CDXPropertyDialogHandle::kPickCells) {
        // Kept for the pick; the next call shows it again. A formula dialog
        // that waited for a pick gives way.
        m_pSelectCellDialog.reset(dialog);
        m_pFormulaCellArea = nullptr;
        s_pKeptPropertyObject = object;
        delete backup;
        Repaint();
        m_bForceLinePropertyUpdate = 1;
        return;
    }
    delete dialog;
    s_pKeptPropertyObject = nullptr;
    if (result != 1) {
        delete backup;
        return;
    }
    CDXTypesetArea* area = object->GetParentTypesetArea();
    if (!area)
        area = m_pCurTypesetArea;
    object->ReInit();
    if (selection) {
        giveSelectionPages(selection, static_cast<CGeometryObject*>(backup));
        delete backup;
        DXEndSelectionEdit(this, selection, membersBefore);
        Repaint();
        m_bForceLinePropertyUpdate = 1;
        return;
    }
    const bool changed = DXWrittenRecord(object) != recordBefore || object->UnkeptPageState() != unkeptBefore;
    // Placed by the OK: one step with the change, after it.
    const QVector<CDrawObject*> placed = placedSince(home, heldBefore);
    // OK on pages left as they were changes nothing: no step to undo, and
    // the document stays as it was.
    if (!changed) {
        delete backup;
        for (int i = 0; i < placed.size(); ++i)
            AddUndoMacro(new CMacroDrawObject(home, 0, placed.at(i), i == 0));
        Repaint();
        return;
    }
    // A changed member frames its groups anew, as the commit of a drag
    // does and as the record's replay does.
    if (auto* geometry = dynamic_cast<CGeometryObject*>(object)) {
        for (CGeometryObject* parent : qAsConst(geometry->m_arrDeriveParent))
            if (auto* group = dynamic_cast<CGeometryCombo*>(parent))
                group->CalcSize();
    }
    auto* macro = new CMacroModifyDrawObject(area, backup, object, true);
    macro->m_baOldItemValues = itemBefore;
    AddUndoMacro(macro);
    for (CDrawObject* p : placed)
        AddUndoMacro(new CMacroDrawObject(home, 0, p, false));
    if (m_bRotateMode) {
        if (auto* geometry = dynamic_cast<CGeometryObject*>(m_pFocusDrawObject))
            CGeometryObject::m_dblRotatingRadian = geometry->GetRotateInfo(CGeometryObject::m_ptRotateCenter);
    }
    Repaint();
    m_bForceLinePropertyUpdate = 1;
}

// --- rotate mode ------------------------------------------------------------------------

void CDXDraTypesetArea::OnDrawObjectRotate()
{
    auto* geometry = dynamic_cast<CGeometryObject*>(m_pFocusDrawObject);
    if (m_pFocusDrawObject && m_pFocusDrawObject->IsCanBeRotated()) {
        m_bRotateMode = m_bRotateMode ? 0 : 1;
        if (m_bRotateMode && geometry)
            CGeometryObject::m_dblRotatingRadian = geometry->GetRotateInfo(CGeometryObject::m_ptRotateCenter);
    } else {
        m_bRotateMode = 0;
    }
    Repaint();
}

// --- alignment and distribution ---------------------------------------------------------

namespace {

// The offset of every member after the first that makes its edge e meet
// the first's.
QVector<QPoint> alignOffsets(CGeometryCombo* group, Edge e)
{
    const QVector<CGeometryObject*> members = group->Members();
    QVector<QPoint> offsets(members.size());
    if (members.size() < 2 || !members.first())
        return offsets;
    const int reference = edgeOf(members.first()->GetRect(), e);
    for (int i = 1; i < members.size(); ++i) {
        CGeometryObject* member = members.at(i);
        if (!member)
            continue;
        const int delta = reference - edgeOf(member->GetRect(), e);
        offsets[i] = isHorizontal(e) ? QPoint(delta, 0) : QPoint(0, delta);
    }
    return offsets;
}

// The offsets that spread the members over their extent, in group order.
QVector<QPoint> distributeOffsets(CGeometryCombo* group, bool bHorz)
{
    const QVector<CGeometryObject*> members = group->Members();
    const int n = members.size();
    QVector<QPoint> offsets(n);
    if (n < 3 || members.contains(nullptr))
        return offsets;
    auto lo = [bHorz](const QRect& r) { return qint64(bHorz ? r.left() : r.top()); };
    auto hi = [bHorz](const QRect& r) { return qint64(bHorz ? r.right() : r.bottom()); };
    QVector<QRect> rects;
    qint64 first = 0, last = 0, sum = 0;
    for (int j = 0; j < n; ++j) {
        const QRect r = members.at(j)->GetRect();
        rects.append(r);
        first = j == 0 ? lo(r) : std::min(first, lo(r));
        last = j == 0 ? hi(r) : std::max(last, hi(r));
        sum += hi(r) - lo(r) + 1;
    }
    auto moveTo = [&](int j, qint64 target) {
        const int delta = int(std::clamp<qint64>(target - lo(rects.at(j)), INT_MIN, INT_MAX));
        offsets[j] = bHorz ? QPoint(delta, 0) : QPoint(0, delta);
    };
    if (last - first + 1 < sum) {
        // Overlapping: left edges evenly spaced.
        const qint64 step = ((last - first) - (hi(rects.last()) - lo(rects.last()))) / (n - 1);
        for (int j = 0; j < n; ++j)
            moveTo(j, first + j * step);
        return offsets;
    }
    const qint64 gap = (last - first + 1 - sum) / (n - 1);
    qint64 next = first;
    for (int j = 0; j < n; ++j) {
        moveTo(j, next);
        next += hi(rects.at(j)) - lo(rects.at(j)) + 1 + gap;
    }
    return offsets;
}

} // namespace

void CDXDraTypesetArea::AlignTempCombo(int edge)
{
    if (!m_pTempCombo || m_pTempCombo->Members().size() < 2 || edge < 0 || edge > int(Edge::Bottom))
        return;
    MoveObjects(m_pTempCombo->Members(), alignOffsets(m_pTempCombo, Edge(edge)));
}

void CDXDraTypesetArea::DistributeTempCombo(bool bHorz)
{
    if (!m_pTempCombo || m_pTempCombo->Members().size() < 3)
        return;
    MoveObjects(m_pTempCombo->Members(), distributeOffsets(m_pTempCombo, bHorz));
}

void CDXDraTypesetArea::MoveObjects(const QVector<CGeometryObject*>& objects, const QVector<QPoint>& offsets,
                                    bool bRecord)
{
    // One undo step for all of them; each moves as a drag of it would, so
    // what is joined to it or built on it follows, and text wrapping
    // around it is laid out again.
    struct Recorded
    {
        CGeometryObject* object;
        CDrawObject* before;
        std::unique_ptr<CMacroModifyDrawObject::Followers> followers;
    };
    std::vector<Recorded> recorded;
    bool first = true;
    bool moved = false;
    const qint32 oldDrag = CGeometryObject::m_nDragType;
    CDrawObject* const oldFocus = m_pFocusDrawObject;
    for (int i = 0; i < objects.size() && i < offsets.size(); ++i) {
        CGeometryObject* object = objects.at(i);
        const QPoint offset = offsets.at(i);
        if (!object || offset.isNull() || !object->IsCanBeMoved())
            continue;
        // The copy for the undo record, made only when the move records.
        CDrawObject* before = bRecord ? DXCloneDrawObject(object) : nullptr;
        if (before && (before->GetClass() != object->GetClass() || !dynamic_cast<CGeometryObject*>(before))) {
            delete before;
            before = nullptr;
        }
        auto followers = std::make_unique<CMacroModifyDrawObject::Followers>(before ? object : nullptr);
        moved = true;
        CDXTypesetArea* area = object->GetParentTypesetArea();
        const QRect rectBefore = object->GetRect();
        const long lineBefore = object->m_nAnchorLine;

        QVector<CGeometryObject*> moving{object};
        object->GetPosRelObject(moving);
        for (CGeometryObject* m : qAsConst(moving)) {
            m->InitPt1();
            for (CGeometryObject* parent : qAsConst(m->m_arrDeriveParent))
                if (parent)
                    parent->InitPt1();
        }
        m_pFocusDrawObject = object;
        CGeometryObject::m_nDragType = -2;
        object->ChangingPos(offset.x(), offset.y());
        object->ChangeAllPos();
        CGeometryObject::m_nDragType = oldDrag;
        m_pFocusDrawObject = oldFocus;

        if (area && object->IsAroundObject() && !object->IsFloatOrBackObject()) {
            if (auto* para = dynamic_cast<CDXParaTypesetArea*>(area))
                para->ChangeAroundBlock(object, 2);
            area->Typeset(std::min<long>(lineBefore, object->m_nAnchorLine),
                          std::max(rectBefore.bottom(), object->GetRect().bottom()) - area->GetRect().top());
        }
        if (before)
            recorded.push_back({object, before, std::move(followers)});
    }
    for (Recorded& r : recorded) {
        CDXTypesetArea* area = r.object->GetParentTypesetArea();
        auto* macro = new CMacroModifyDrawObject(area ? area : GetRootTextArea(), r.before, r.object, first);
        macro->KeepFollowers(*r.followers);
        AddUndoMacro(macro);
        first = false;
    }
    if (m_pTempCombo)
        m_pTempCombo->CalcSize();
    if (moved)
        SetModifiedFlag(true);
    Repaint();
}

void CDXDraTypesetArea::OnDrawObjectAlignLeft() { AlignTempCombo(int(Edge::Left)); }
void CDXDraTypesetArea::OnDrawObjectAlignCenter() { AlignTempCombo(int(Edge::Center)); }
void CDXDraTypesetArea::OnDrawObjectAlignRight() { AlignTempCombo(int(Edge::Right)); }
void CDXDraTypesetArea::OnDrawObjectAlignTop() { AlignTempCombo(int(Edge::Top)); }
void CDXDraTypesetArea::OnDrawObjectAlignMiddle() { AlignTempCombo(int(Edge::Middle)); }
void CDXDraTypesetArea::OnDrawObjectAlignBottom() { AlignTempCombo(int(Edge::Bottom)); }
void CDXDraTypesetArea::OnDrawObjectAverageHorz() { DistributeTempCombo(true); }
void CDXDraTypesetArea::OnDrawObjectAverageVert() { DistributeTempCombo(false); }

// --- picture turn and mirror ------------------------------------------------------------

void CDXDraTypesetArea::ImageRotateFlip(int code)
{
    auto* picture = dynamic_cast<CDrawObject_Geometry_Picture*>(m_pFocusDrawObject);
    if (!picture)
        return;
    const QRect before = picture->GetRect();
    std::unique_ptr<CDrawObject> backup(DXCloneDrawObject(picture));
    if (!picture->RotateFlip(code)) {
        CDXCommandDialogs::Instance()->Message(QStringLiteral("CDXDraTypesetAreaRotateFlip"), QMessageBox::Warning);
        return;
    }
    CDXTypesetArea* area = picture->GetParentTypesetArea();
    if (backup)
        AddUndoMacro(new CMacroModifyDrawObject(area ? area : GetRootTextArea(), backup.release(), picture, true));
    const bool square = before.width() == before.height();
    if (area && !(code == 4 && square) && !picture->IsFloatOrBackObject()) {
        long end = -1;
        if (picture->IsAroundObject()) {
            if (auto* para = dynamic_cast<CDXParaTypesetArea*>(area))
                para->ChangeAroundBlock(picture, 2);
            end = std::max(before.bottom(), picture->GetRect().bottom()) - area->GetRect().top();
        }
        area->Typeset(picture->m_nAnchorLine, end);
    }
    SetModifiedFlag(true);
    Repaint();
}

// --- hot-point join ---------------------------------------------------------------------

bool CDXDraTypesetArea::IsEnableHotPointMove()
{
    if (!m_pTempCombo || m_pTempCombo->Members().size() != 2)
        return false;
    CGeometryObject* a = m_pTempCombo->Members().at(0);
    CGeometryObject* b = m_pTempCombo->Members().at(1);
    if (!a || !b)
        return false;
    CGeometryObject* group = b->GetComboParent();
    return group && group != a->GetComboParent();
}

namespace {

// The object a join names for a selected object, and its point there:
// what a picked point was picked on at the picked vertex, else the object
// itself at its first point.
CGeometryObject* joinPartner(CGeometryObject* object, int& point)
{
    point = 0;
    auto* picked = dynamic_cast<CDrawObject_Geometry_Pick_Point*>(object);
    if (!picked || picked->m_arrDeriveParent.isEmpty() || !picked->m_arrDeriveParent.first())
        return object;
    point = std::max<int>(0, picked->m_nPickIndex);
    return picked->m_arrDeriveParent.first();
}

QPoint firstPoint(CGeometryObject* object)
{
    const QPoint p = object->GetPointCount() > 0 && object->m_ptPoints ? object->m_ptPoints[0] : QPoint();
    return object->GetRect().topLeft() + p;
}

} // namespace

bool CDXDraTypesetArea::HotPointMove()
{
    if (!IsEnableHotPointMove())
        return false;
    CGeometryObject* a = m_pTempCombo->Members().at(0);
    CGeometryObject* b = m_pTempCombo->Members().at(1);
    auto* group = dynamic_cast<CGeometryCombo*>(b->GetComboParent());
    if (!group)
        return false;
    const QPoint offset = firstPoint(a) - firstPoint(b);
    int pointA = 0, pointB = 0;
    CGeometryObject* partnerA = joinPartner(a, pointA);
    CGeometryObject* partnerB = joinPartner(b, pointB);
    // The join changes the groups' membership (a group taken into another
    // is deleted), which no record can put back: it is no undo step, and
    // the records made before it, which name the groups and their members
    // as they were, cannot be replayed past it.
    MoveObjects({group}, {offset}, false);
    partnerB->AddHotJoin(partnerA, pointA, pointB);
    AddUndoMacro(new CMacroEmpty);
    RemoveTempCombo();
    m_pFocusDrawObject = partnerB;
    SetModifiedFlag(true);
    Repaint();
    return true;
}

// --- switches and modes -----------------------------------------------------------------

void CDXDraTypesetArea::OptionKeyPointMode(int n) { m_bDrawObjectKeyPointMode = applySwitch(m_bDrawObjectKeyPointMode, n); }
void CDXDraTypesetArea::OptionHotJoinMode(int n) { m_bDrawObjectHotJoinMode = applySwitch(m_bDrawObjectHotJoinMode, n); }
void CDXDraTypesetArea::OptionInsertObjectContinue(int n)
{
    m_bInsertObjectContinue = applySwitch(m_bInsertObjectContinue, n);
}

void CDXDraTypesetArea::OnOptionDrawObject()
{
    tagOptionDrawObjectDialogData data;
    data.byLineShiftStepAngle = m_byLineShiftStepAngle;
    data.bDispInfoWhenChangingSize = m_bDispInfoWhenChangingSize;
    data.bDispInfoWhenFocusDrawObject = m_bDispInfoWhenFocusDrawObject;
    CDXCommandDialogs* dialogs = CDXCommandDialogs::Instance();
    if (!dialogs->Provides(CDXCommandDialogs::OptionDrawObject) || !dialogs->RunOptionDrawObject(data))
        return;
    if (std::find(std::begin(_AngleRef), std::end(_AngleRef), qint8(data.byLineShiftStepAngle))
        != std::end(_AngleRef))
        m_byLineShiftStepAngle = data.byLineShiftStepAngle;
    m_bDispInfoWhenChangingSize = data.bDispInfoWhenChangingSize;
    m_bDispInfoWhenFocusDrawObject = data.bDispInfoWhenFocusDrawObject;
    Repaint();
}

void CDXDraTypesetArea::OnSelectPlusMode() { m_fObjectMouseSelectMode = m_fObjectMouseSelectMode == 1 ? 0 : 1; }
void CDXDraTypesetArea::OnSelectMinusMode() { m_fObjectMouseSelectMode = m_fObjectMouseSelectMode == -1 ? 0 : -1; }
void CDXDraTypesetArea::ToggleButtonMode(int value)
{
    m_fMouseLButtonMode = qint16(m_fMouseLButtonMode == value ? 0 : value);
    OnSetCursor();
}

void CDXDraTypesetArea::OnMoveObject() { ToggleButtonMode(1); }
void CDXDraTypesetArea::OnMoveObjectHorz() { ToggleButtonMode(2); }
void CDXDraTypesetArea::OnMoveObjectVert() { ToggleButtonMode(3); }
void CDXDraTypesetArea::OnMousePickPointOrLine() { ToggleButtonMode(10); }

void CDXDraTypesetArea::DrawobjectRectSelect()
{
    if (m_pInsertDrawObject)
        OnKey(Qt::Key_Escape);
    m_fDrawObjectSelectMode = m_fDrawObjectSelectMode == 0 ? 1 : 0;
    OnSetCursor();
}

void CDXDraTypesetArea::phicsWorldStart()
{
    if (auto* frame = dynamic_cast<CDrawObject_Active_Box*>(m_pFocusDrawObject))
        frame->ActiveWorldStart();
}

void CDXDraTypesetArea::phicsWorldEnd()
{
    if (auto* frame = dynamic_cast<CDrawObject_Active_Box*>(m_pFocusDrawObject))
        frame->ActiveWorldEnd();
}

void CDXDraTypesetArea::phicsWorldArtilleryFire()
{
    auto* cannon = dynamic_cast<CDrawObject_Active_Physics_Artillery*>(m_pFocusDrawObject);
    CDrawObject* ball = cannon ? cannon->Fire() : nullptr;
    // A shot is a step of its own: undone, its ball goes.
    if (CDXTypesetArea* area = ball ? ball->GetParentTypesetArea() : nullptr)
        AddUndoMacro(new CMacroDrawObject(area, 0, ball, true));
}

void CDXDraTypesetArea::OnChemistryTransfer()
{
    using Equation = CDrawObject_Chemistry_Electron_Transfer_Equation;
    using Arrow = CDrawObject_Chemistry_Electron_Transfer_Arrow;
    auto* equation = dynamic_cast<Equation*>(m_pFocusDrawObject);
    if (!equation) {
        auto* box = dynamic_cast<CDrawObject_Geometry_FloatText*>(m_pFocusDrawObject);
        if (CFloatTypesetArea* text = box ? box->Area() : nullptr) {
            for (CDrawObject* p : qAsConst(text->m_arrEmbedObject)) {
                if ((equation = dynamic_cast<Equation*>(p)))
                    break;
            }
        }
    }
    CChemistryEquationTypesetArea* text = equation ? equation->EquationArea() : nullptr;
    CDXCommandDialogs* dialogs = CDXCommandDialogs::Instance();
    if (!text || !dialogs->Provides(CDXCommandDialogs::ObjectProperty))
        return;
    const int x = text->m_nX, y = text->m_nY, w = text->m_nWidth;
    auto* arrow = new Arrow(2, 1000, 800);
    arrow->m_pParent = equation;
    arrow->m_nAnchorLine = equation->m_nAnchorLine;
    arrow->m_pUpText = arrow->NewText();
    const int h = arrow->m_pUpText->m_nHeight;
    arrow->m_ptPoints[1].setX(w / 2);
    arrow->m_nWidth = w / 2;
    arrow->m_nHeight = 2 * h;
    arrow->m_nX = x + w / 4;
    arrow->m_nY = y - 2 * h;
    arrow->m_pUpText->m_nY = arrow->m_nY;
    arrow->m_pUpText->m_nWidth = 423;
    arrow->m_pUpText->m_nX = arrow->m_nX + (arrow->m_nWidth - 423) / 2;
    std::unique_ptr<CDXPropertyDialogHandle> dialog(dialogs->CreatePropertyDialog(arrow));
    if (!dialog || dialog->Exec() != 1) {
        delete arrow;
        return;
    }
    dialog.reset();
    equation->AddArrow(arrow);
    // The page laid the equation out before the arrow was in its list: the
    // new arrow takes its place now, as any later layout would put it.
    equation->RecalcSize();
    // The record lives in the area that holds the equation, where it finds
    // the arrow among the equation's parts.
    CDXTypesetArea* home = arrow->GetParentTypesetArea();
    AddUndoMacro(new CMacroDrawObject(home ? home : m_pCurTypesetArea, 0, arrow, true));
    Repaint();
}
