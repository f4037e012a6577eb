#include "sweepuser.h"

#include "document/dratypesetarea.h"
#include "document/dxdocument.h"
#include "layout/macrobase.h"
#include "foundation/geometrycombo.h"
#include "foundation/geometryobject.h"
#include "layout/typesetarea.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtGui/QPainter>
#include <QtTest/QTest>

namespace {

// Bytes of the view's pixel grid searched for a hover point.
constexpr int kHoverStep = 2;
constexpr int kGroupClass = 999;

void collect(CDXTypesetArea* area, QVector<CDrawObject*>& out, int depth)
{
    if (!area || depth > 4)
        return;
    for (int i = 0; i < area->GetObjectListCount(); ++i) {
        QVector<CDrawObject*>* list = area->GetObjectListAt(i);
        if (!list)
            continue;
        for (CDrawObject* object : qAsConst(*list)) {
            if (!object || out.contains(object))
                continue;
            out << object;
            // The frames' own areas hold what was drawn into them.
            if (auto* g = dynamic_cast<CGeometryObject*>(object)) {
                CDXTypesetArea* inner = g->GetFloatTypesetArea();
                if (inner && static_cast<CDrawObject*>(inner) != object)
                    collect(inner, out, depth + 1);
            }
        }
    }
}

} // namespace

SweepUser::SweepUser()
{
    m_dialogs = std::make_unique<CoreDialogs>();
    CDXCoreDialogs::InstallCellAndReadingDialogs();
    newDocument();
}

SweepUser::~SweepUser()
{
    m_answerer.reset();
    m_form.reset();
    m_dialogs.reset();
}

void SweepUser::newDocument()
{
    m_answerer.reset();
    m_form.reset();
    CGeometryObject::m_nDragType = -1;
    CDXDraTypesetArea::m_fObjectMouseSelectMode = 0;
    CDXDraTypesetArea::m_fMouseLButtonMode = 0;
    CDXDraTypesetArea::m_fDrawObjectSelectMode = 0;
    m_form = std::make_unique<HostForm>(QSize(560, 420));
    // Shown, as a user sees it, and laid out; the events go to the view
    // directly, so nothing waits for the window system to expose it.
    m_form->show();
    QApplication::processEvents();
    m_answerer = std::make_unique<DialogAnswerer>();
    root()->OnIdle();
}

namespace {

// A move as the window system hands it to the view; QTest's own moves go
// through the cursor and may arrive late or not at all.
void sendMove(QWidget* view, QPoint p, Qt::MouseButtons buttons)
{
    QMouseEvent move(QEvent::MouseMove, p, view->mapToGlobal(p), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
}

} // namespace

int SweepUser::hover(QPoint p)
{
    sendMove(view(), p, Qt::NoButton);
    return CGeometryObject::m_nDragType;
}

void SweepUser::press(QPoint p) { QTest::mousePress(view(), Qt::LeftButton, Qt::NoModifier, p); }
void SweepUser::moveTo(QPoint p) { sendMove(view(), p, Qt::LeftButton); }
void SweepUser::release(QPoint p) { QTest::mouseRelease(view(), Qt::LeftButton, Qt::NoModifier, p); }

void SweepUser::drag(QPoint from, QPoint to)
{
    press(from);
    if (from != to) {
        moveTo((from + to) / 2);
        moveTo(to);
    }
    release(to);
}

QPoint SweepUser::findHover(CDrawObject* object, int wanted, int margin)
{
    const QRect r = viewRect(object).adjusted(-margin, -margin, margin, margin)
                        .intersected(QRect(QPoint(0, 0), view()->size()).adjusted(2, 2, -2, -2));
    // Rings about the centre, nearest first: most figures pass through
    // their middle.
    const QPoint c = r.center();
    const int reach = std::max(r.width(), r.height()) / 2 + kHoverStep;
    for (int d = 0; d <= reach; d += kHoverStep) {
        QVector<QPoint> ring;
        if (d == 0)
            ring << c;
        for (int t = -d; t < d; t += kHoverStep) {
            ring << QPoint(c.x() + t, c.y() - d) << QPoint(c.x() + d, c.y() + t) << QPoint(c.x() - t, c.y() + d)
                 << QPoint(c.x() - d, c.y() - t);
        }
        for (const QPoint& p : qAsConst(ring))
            if (r.contains(p) && hover(p) == wanted)
                return p;
    }
    return QPoint();
}

QPoint SweepUser::clickPoint(CDrawObject* object, CDrawObject* avoid) const
{
    // Where a press finds the object, as the press's own hit test finds it
    // (inside a frame, the frame's area is asked).
    const QPoint scroll(int(root()->m_nScrollX), int(root()->m_nScrollY));
    const QRect r = viewRect(object).adjusted(-3, -3, 3, 3).intersected(QRect(QPoint(2, 2), view()->size() - QSize(4, 4)));
    CDXTypesetArea* area = object->GetParentTypesetArea();
    if (!area)
        area = text();
    const QPoint c = r.center();
    for (int d = 0; d <= std::max(r.width(), r.height()) / 2 + 2; d += 2) {
        for (int t = -d; t <= d; t += 2) {
            for (const QPoint& p : {QPoint(c.x() + t, c.y() - d), QPoint(c.x() + d, c.y() + t), QPoint(c.x() - t, c.y() + d),
                                    QPoint(c.x() - d, c.y() - t)}) {
                if (!r.contains(p))
                    continue;
                // Not on the selection, whose press would drag it.
                if (avoid && avoid->PtInRegion(p + scroll))
                    continue;
                CDrawObject* hit = text()->GetMouseOverDrawObject(p + scroll, nullptr);
                if (hit == object || (area != text() && hit && area->GetMouseOverDrawObject(p + scroll, nullptr) == object))
                    return p;
            }
            if (d == 0)
                break;
        }
    }
    return QPoint();
}

bool SweepUser::focusByClick(CDrawObject* object)
{
    if (root()->m_pFocusDrawObject == object)
        return true;
    escape();
    // A caret in a frame's text takes the presses on the frame: a click on
    // the empty page first puts it back into the body.
    if (root()->m_pCurTypesetArea && root()->m_pCurTypesetArea != text()) {
        const QPoint empty(view()->width() - 30, view()->height() - 30);
        hover(empty);
        click(empty);
    }
    const QPoint p = clickPoint(object);
    if (p.isNull())
        return focusByBand(object);
    if (qEnvironmentVariableIsSet("SWEEP_DEBUG"))
        qWarning("focusByClick %d: point %d,%d rect %d,%d %dx%d", object->GetClass(), p.x(), p.y(), viewRect(object).x(),
                 viewRect(object).y(), viewRect(object).width(), viewRect(object).height());
    if (p.isNull())
        return false;
    hover(p);
    if (qEnvironmentVariableIsSet("SWEEP_DEBUG")) {
        const QPoint scroll(int(root()->m_nScrollX), int(root()->m_nScrollY));
        CDrawObject* hit = text()->GetMouseOverDrawObject(p + scroll, nullptr);
        qWarning("  hover drag %d hit %d", CGeometryObject::m_nDragType, hit ? hit->GetClass() : 0);
        press(p);
        qWarning("  after press focus %d cur %p", root()->m_pFocusDrawObject ? root()->m_pFocusDrawObject->GetClass() : 0, (void*)root()->m_pCurTypesetArea);
        release(p);
    } else {
        click(p);
    }
    if (qEnvironmentVariableIsSet("SWEEP_DEBUG"))
        qWarning("  focus now %d", root()->m_pFocusDrawObject ? root()->m_pFocusDrawObject->GetClass() : 0);
    return root()->m_pFocusDrawObject == object || focusByBand(object);
}

bool SweepUser::focusByBand(CDrawObject* object)
{
    // An object whose every point hands the press to its text (a label) is
    // taken by a rubber band drawn around it.
    const QRect r = viewRect(object).adjusted(-6, -6, 6, 6);
    root()->DrawobjectRectSelect();
    drag(r.topLeft(), r.bottomRight());
    return root()->m_pFocusDrawObject == object;
}

bool SweepUser::addToSelection(CDrawObject* object)
{
    CDrawObject* selection = root()->m_pTempCombo ? root()->m_pTempCombo : root()->m_pFocusDrawObject;
    const QPoint p = clickPoint(object, selection);
    if (p.isNull())
        return false;
    root()->OnSelectPlusMode();
    hover(p);
    click(p);
    if (CDXDraTypesetArea::m_fObjectMouseSelectMode == 1)
        root()->OnSelectPlusMode();
    return root()->m_pTempCombo && root()->m_pTempCombo->FindMember(dynamic_cast<CGeometryObject*>(object)) >= 0;
}

void SweepUser::arm(unsigned id)
{
    root()->OnDrawObject(id);
    root()->OnIdle();
}

void SweepUser::drawTool(unsigned id, QRect rect)
{
    arm(id);
    if (!root()->m_pInsertDrawObject)
        return;
    hover(rect.topLeft());
    drag(rect.topLeft(), rect.bottomRight());
}

void SweepUser::undo()
{
    root()->OnUndo();
    root()->OnIdle();
}

void SweepUser::redo()
{
    root()->OnRedo();
    root()->OnIdle();
}

int SweepUser::undoCount() const
{
    // The steps that undo can replay: step starts before the redo tail.
    const CUndoHistory& history = root()->m_undoHistory;
    const int end = history.m_nRedoIndex < 0 ? history.Count() : history.m_nRedoIndex;
    int steps = 0;
    for (int i = 0; i < end; ++i)
        if (history.m_listUndoMacro.at(i)->m_bStepStart)
            ++steps;
    return steps;
}

void SweepUser::escape()
{
    root()->OnKey(Qt::Key_Escape);
    root()->OnIdle();
}

QVector<CDrawObject*> SweepUser::objects() const
{
    QVector<CDrawObject*> out;
    collect(text(), out, 0);
    return out;
}

QVector<CDrawObject*> SweepUser::objectsOf(int classId) const
{
    QVector<CDrawObject*> out;
    for (CDrawObject* object : objects())
        if (object->GetClass() == classId)
            out << object;
    return out;
}

QByteArray SweepUser::saved() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return root()->SaveFile(&buffer) ? buffer.data() : QByteArray();
}

Snapshot SweepUser::snapshot() const
{
    // What the user sees first: drawing may normalise a record (a hatch
    // pattern 9 is drawn and kept as 7), as it does on the screen.
    // The view paints into a picture: it need not wait to be exposed.
    root()->m_bRedraw = true;
    QImage shown(view()->size(), QImage::Format_ARGB32_Premultiplied);
    view()->render(&shown);
    Snapshot s;
    s.bytes = saved();
    for (CDrawObject* object : objects()) {
        s.classes << object->GetClass();
        s.records << recordOf(object);
    }
    return s;
}

namespace {

struct Block
{
    quint16 tag;
    QByteArray content;
};

// The blocks of a list in the native file's framing, from offset on.
QVector<Block> blocksOf(const QByteArray& bytes, int offset = 0)
{
    QVector<Block> out;
    int at = offset;
    while (at + 2 <= bytes.size()) {
        const quint16 tag = quint16(quint8(bytes[at]) | (quint8(bytes[at + 1]) << 8));
        if (tag == 0 || at + 6 > bytes.size())
            break;
        const quint32 length = quint32(quint8(bytes[at + 2])) | (quint32(quint8(bytes[at + 3])) << 8)
                               | (quint32(quint8(bytes[at + 4])) << 16) | (quint32(quint8(bytes[at + 5])) << 24);
        if (at + 6 + qint64(length) > bytes.size())
            break;
        out.append({tag, bytes.mid(at + 6, int(length))});
        at += 6 + int(length);
    }
    return out;
}

// Whether the document's descriptor tables only gained entries: a change
// files new fonts, formats and lists at the end of their tables and undo
// leaves them there, unused.
bool onlyTablesGrew(const QByteArray& wanted, const QByteArray& now)
{
    const QVector<Block> a = blocksOf(wanted), b = blocksOf(now);
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].tag != b[i].tag)
            return false;
        if (a[i].content == b[i].content)
            continue;
        if (a[i].tag != 2)
            return false;
        const QVector<Block> ra = blocksOf(a[i].content), rb = blocksOf(b[i].content);
        if (ra.size() != rb.size())
            return false;
        for (int k = 0; k < ra.size(); ++k) {
            if (ra[k].tag != rb[k].tag)
                return false;
            if (ra[k].content == rb[k].content)
                continue;
            const bool table = ra[k].tag == 201 || ra[k].tag == 202 || ra[k].tag == 203;
            if (!table || !rb[k].content.mid(4).startsWith(ra[k].content.mid(4)))
                return false;
        }
    }
    return true;
}

} // namespace

QString describeDifference(const Snapshot& wanted, const Snapshot& now)
{
    if (wanted.bytes == now.bytes || onlyTablesGrew(wanted.bytes, now.bytes))
        return QString();
    if (wanted.classes != now.classes) {
        QStringList a, b;
        for (int c : wanted.classes)
            a << QString::number(c);
        for (int c : now.classes)
            b << QString::number(c);
        return QStringLiteral("objects %1 instead of %2").arg(b.join(QLatin1Char(' ')), a.join(QLatin1Char(' ')));
    }
    // A group frames its members: where a member differs too, the member
    // is what differs, and the group's frame only follows it.
    int first = -1;
    for (int i = 0; i < wanted.records.size(); ++i) {
        if (wanted.records.at(i) == now.records.at(i))
            continue;
        if (first < 0 || wanted.classes.at(first) == kGroupClass)
            first = i;
        if (wanted.classes.at(i) != kGroupClass)
            break;
    }
    if (first >= 0) {
        if (qEnvironmentVariableIsSet("SWEEP_DUMP")) {
            QFile a(qEnvironmentVariable("SWEEP_DUMP") + QStringLiteral(".wanted"));
            QFile b(qEnvironmentVariable("SWEEP_DUMP") + QStringLiteral(".now"));
            if (a.open(QIODevice::WriteOnly))
                a.write(wanted.records.at(first));
            if (b.open(QIODevice::WriteOnly))
                b.write(now.records.at(first));
        }
        return QStringLiteral("object %1 (class %2): %3")
            .arg(first)
            .arg(wanted.classes.at(first))
            .arg(firstDifference(wanted.records.at(first), now.records.at(first)));
    }
    return QStringLiteral("the text or tables: %1").arg(firstDifference(wanted.bytes, now.bytes));
}

QRect SweepUser::viewRect(QRect logic) const
{
    const QPoint scroll(int(root()->m_nScrollX), int(root()->m_nScrollY));
    return root()->LogicCoordToDeviceCoord(logic).normalized().translated(-scroll);
}

QRect SweepUser::viewRect(CDrawObject* object) const { return viewRect(object->GetRect()); }

QPoint SweepUser::viewPoint(QPoint logic) const
{
    return root()->LogicCoordToDeviceCoord(logic) - QPoint(int(root()->m_nScrollX), int(root()->m_nScrollY));
}

QImage SweepUser::picture() const
{
    QImage image(view()->size(), QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    root()->PaintPageLayer(painter, image.size());
    painter.end();
    return image;
}

QImage SweepUser::pictureOf(CDrawObject* object) const
{
    // The page first, which places the objects of the text lines.
    picture();
    QImage image(view()->size(), QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-int(root()->m_nScrollX), -int(root()->m_nScrollY));
    object->Draw(painter);
    painter.end();
    return image;
}

void SweepUser::zoom(int percent)
{
    root()->OnToolbarZoom(percent);
    root()->OnIdle();
}

QByteArray recordOf(CDrawObject* object)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    object->Write(&buffer);
    return buffer.data();
}

QByteArray recordAt(CDrawObject* object, CDrawObject* place)
{
    const qint32 line = object->m_nAnchorLine;
    const qint32 x = object->m_nX, y = object->m_nY;
    object->m_nAnchorLine = place->m_nAnchorLine;
    object->m_nX = place->m_nX;
    object->m_nY = place->m_nY;
    const QByteArray bytes = recordOf(object);
    object->m_nAnchorLine = line;
    object->m_nX = x;
    object->m_nY = y;
    return bytes;
}

QString firstDifference(const QByteArray& a, const QByteArray& b)
{
    int i = 0;
    while (i < a.size() && i < b.size() && a.at(i) == b.at(i))
        ++i;
    return QStringLiteral("sizes %1 and %2, first difference at byte %3: %4 against %5")
        .arg(a.size())
        .arg(b.size())
        .arg(i)
        .arg(QString::fromLatin1(a.mid(i, 12).toHex(' ')))
        .arg(QString::fromLatin1(b.mid(i, 12).toHex(' ')));
}
