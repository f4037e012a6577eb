#include "document/dxdocument.h"

#include "document/dratypesetarea.h"
#include "document/singledoctypesetarea.h"
#include "foundation/drawobject.h"
#include "foundation/drawobjectfactory.h"
#include "windows/dxaction.h"
#include "windows/dxconfig.h"

#include <QAction>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimerEvent>
#include <QWheelEvent>

namespace {

// Commands of the two context menus (0 = separator) and of the frames.
const ushort kObjectMenu[] = {9013, 9015, 9014, 9016, 0, 9243, 9222, 9223, 9224, 9225, 9226, 9051};
const ushort kTextMenu[] = {9013, 9015, 9014, 9016, 0, 9038, 9039, 9040};
constexpr ushort kStart = 9102, kStop = 9103, kFire = 9104;

// Graph boxes and the simulation frames built on them, and the cannon.
constexpr int kGraphboxClass = 990;
constexpr int kArtilleryClass = 6030;
bool isGraphboxFrame(CDrawObject* object) { return object && DXIsKindOfClass(object->GetClass(), kGraphboxClass); }
bool isArtillery(CDrawObject* object) { return object && DXIsKindOfClass(object->GetClass(), kArtilleryClass); }

} // namespace

CDXDocument::CDXDocument(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_InputMethodEnabled);
    setMouseTracking(true);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Base, QBrush(Qt::white));
    setPalette(pal);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    m_arrObjectMenuID = QVector<ushort>(std::begin(kObjectMenu), std::end(kObjectMenu));
    m_arrTextMenuID = QVector<ushort>(std::begin(kTextMenu), std::end(kTextMenu));
}

CDXDocument::~CDXDocument()
{
    setMouseTracking(false);
    delete m_pVScrollBar;
    m_pVScrollBar = nullptr;
    delete m_pHScrollBar;
    m_pHScrollBar = nullptr;
    CDXDraTypesetArea* root = m_pTypesetArea;
    m_pTypesetArea = nullptr;
    delete root;
}

void CDXDocument::SetScrollBars(QScrollBar* vertical, QScrollBar* horizontal)
{
    m_pVScrollBar = vertical;
    m_pHScrollBar = horizontal;
}

bool CDXDocument::OnNewDocument(bool bNew)
{
    CDXDraTypesetArea* old = m_pTypesetArea;
    m_pTypesetArea = nullptr;
    delete old;
    m_pTypesetArea = new CDXSingleDocTypesetArea(this);
    if (bNew)
        m_pTypesetArea->NewFile();
    m_pTypesetArea->CalcLayout();
    return true;
}

void CDXDocument::paintEvent(QPaintEvent* event)
{
    if (m_pTypesetArea)
        m_pTypesetArea->paintEvent(event);
}

void CDXDocument::mousePressEvent(QMouseEvent* event)
{
    if (!m_pTypesetArea)
        return;
    const QPoint p = event->localPos().toPoint();
    if (event->buttons() == Qt::RightButton) {
        RebuildContextMenu();
        m_pTypesetArea->OnRButtonDown(p);
    } else {
        m_pTypesetArea->OnLButtonDown(p);
    }
}

void CDXDocument::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pTypesetArea)
        m_pTypesetArea->OnLButtonUp(event->localPos().toPoint());
}

void CDXDocument::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pTypesetArea)
        m_pTypesetArea->OnMouseMove(event->localPos().toPoint());
}

void CDXDocument::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_pTypesetArea)
        m_pTypesetArea->OnLButtonDblClk(event->localPos().toPoint());
}

void CDXDocument::wheelEvent(QWheelEvent* event)
{
    // Shift turns the wheel across, as does a sideways wheel.
    const bool across = event->modifiers() & Qt::ShiftModifier;
    const int delta = across ? event->angleDelta().y() : event->angleDelta().x();
    if (m_pVScrollBar && !across)
        m_pVScrollBar->setValue(m_pVScrollBar->value() - event->angleDelta().y() * 3 / 4);
    if (m_pHScrollBar && m_pHScrollBar->isVisible() && delta != 0)
        m_pHScrollBar->setValue(m_pHScrollBar->value() - delta * 3 / 4);
}

void CDXDocument::resizeEvent(QResizeEvent*)
{
    if (m_pTypesetArea) {
        m_pTypesetArea->CalcLayout();
        if (CDXTypesetArea* text = m_pTypesetArea->GetRootTextArea())
            text->Typeset(0, -1);
        m_pTypesetArea->m_bRedraw = true;
        update();
        m_pTypesetArea->OnIdle();
    }
    // Shown only while something lies past the view's right edge.
    if (m_pHScrollBar)
        m_pHScrollBar->setVisible(m_pHScrollBar->maximum() > 0);
}

void CDXDocument::timerEvent(QTimerEvent* event)
{
    // No simulation world registers with the view yet; the timer only
    // repaints while one would be stepped.
    if (event->timerId() != m_nTimerID || m_arrActiveWorld.isEmpty() || !m_pTypesetArea)
        return;
    m_pTypesetArea->m_bSimulationStepped = false;
}

void CDXDocument::MenuSlotUpdate(bool data, ushort id, int type) { emit updateMenuSlotToUI(data, id, type); }

void CDXDocument::DeriveBarUpdate(ushort* ids, int count, const QVector<ushort>& drive)
{
    emit updateDeriveBarToUI(ids, count, drive);
}

void CDXDocument::CommonUpdate() { emit updateCommonToUI(); }

void CDXDocument::MenuSlotStrUpdate(const QString& data, ushort id, int type)
{
    emit updateMenuStrSlotToUI(data, id, type);
}

void CDXDocument::SetContextMenuAction(QMap<QString, QAction*>& map) { m_mapContextMenuAction = map; }

void CDXDocument::changeFocusAction(CDrawObject* object)
{
    auto drop = [this](ushort id) {
        m_arrObjectMenuID.removeAll(id);
        QAction* separator = nullptr;
        if (QAction* a = actionOf(id, separator))
            removeAction(a);
    };
    auto keep = [this](ushort id) {
        if (!m_arrObjectMenuID.contains(id))
            m_arrObjectMenuID.append(id);
    };
    if (isGraphboxFrame(object)) {
        keep(kStart);
        keep(kStop);
    } else {
        drop(kStart);
        drop(kStop);
    }
    if (isArtillery(object))
        keep(kFire);
    else
        drop(kFire);
}

QAction* CDXDocument::actionOf(ushort id, QAction*& separator)
{
    if (id == 0) {
        if (!separator) {
            separator = new QAction(this);
            separator->setSeparator(true);
        }
        return separator;
    }
    if (QAction* a = CDXConfig::getAction(id))
        return a;
    return m_mapContextMenuAction.value(QString::number(id), nullptr);
}

void CDXDocument::setMenu(const QVector<ushort>& remove, QAction*& removeSeparator, const QVector<ushort>& add,
                          QAction*& addSeparator)
{
    for (ushort id : remove) {
        if (QAction* a = actionOf(id, removeSeparator))
            removeAction(a);
    }
    for (ushort id : add) {
        if (QAction* a = actionOf(id, addSeparator)) {
            // Adding an action again would only move it; keep the order.
            removeAction(a);
            addAction(a);
        }
    }
}

void CDXDocument::RebuildContextMenu()
{
    if (!m_pTypesetArea)
        return;
    if (CDrawObject* focus = m_pTypesetArea->m_pFocusDrawObject) {
        changeFocusAction(focus);
        setMenu(m_arrTextMenuID, m_pTextSeparator, m_arrObjectMenuID, m_pObjectSeparator);
    } else {
        setMenu(m_arrObjectMenuID, m_pObjectSeparator, m_arrTextMenuID, m_pTextSeparator);
    }
}
