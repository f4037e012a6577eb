/*
 * Connects Qt's events with the root typeset area of one document: input and paint events go to
 * m_pTypesetArea or move the scroll bars, and what the root reports goes out as signals.
 * OnNewDocument replaces the root, so handlers test the pointer before using it. One timer steps
 * the active worlds and ends itself when a tick finds none running. The context menu is the
 * widget's own action list, which a right click refills from one of two id lists, after
 * changeFocusAction has fitted the object list to the focused object.
 */
#include "document/dxdocument.h"

#include "document/dratypesetarea.h"
#include "document/singledoctypesetarea.h"
#include "foundation/drawobject.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/textresourcehook.h"
#include "foundation/uicontrolhook.h"
#include "simulation/activeworld.h"

#include <QAction>
#include <QMouseEvent>
#include <QScopedValueRollback>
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
// A null object is neither a frame nor a cannon, so changeFocusAction(nullptr) drops all three
// simulation commands.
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
    // Qt opens the menu from the widget's action list. The id lists below are this view's own
    // copies, since changeFocusAction adds and removes entries.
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
    // The member is cleared before the root is deleted, so whatever comes back to this view during
    // the destruction finds no root instead of one half destroyed. OnNewDocument does the same.
    CDXDraTypesetArea* root = m_pTypesetArea;
    m_pTypesetArea = nullptr;
    delete root;
}

void CDXDocument::SetScrollBars(QScrollBar* vertical, QScrollBar* horizontal)
{
    m_pVScrollBar = vertical;
    m_pHScrollBar = horizontal;
}

void CDXDocument::MakeScrollBars()
{
    auto* vertical = new QScrollBar(Qt::Vertical);
    auto* horizontal = new QScrollBar(Qt::Horizontal);
    for (QScrollBar* bar : {vertical, horizontal}) {
        bar->setRange(0, 1000);
        bar->setPageStep(200);
    }
    SetScrollBars(vertical, horizontal);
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
        // Qt asks for the context menu after the press has been handled, so the action list has to
        // be right by then.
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
    // A notch of a common wheel is 120 and scrolls 90 bar units; a positive delta lowers the bar's
    // value. With Shift the vertical bar stays still and the y delta moves the horizontal one;
    // without it the x delta does.
    const int delta = across ? event->angleDelta().y() : event->angleDelta().x();
    if (m_pVScrollBar && !across)
        m_pVScrollBar->setValue(m_pVScrollBar->value() - event->angleDelta().y() * 3 / 4);
    if (m_pHScrollBar && m_pHScrollBar->isVisible() && delta != 0)
        m_pHScrollBar->setValue(m_pHScrollBar->value() - delta * 3 / 4);
}

void CDXDocument::resizeEvent(QResizeEvent*)
{
    if (m_pTypesetArea) {
        // A new size of the view (the host's floating bar opening beside it,
        // the window resized) changes nothing the host's pop-up bars follow.
        const QScopedValueRollback<bool> viewOnly(m_bViewChangeOnly, true);
        // The layout lays the text out again for the page's new size.
        m_pTypesetArea->CalcLayout();
        m_pTypesetArea->m_bRedraw = true;
        update();
        // Still under the viewOnly guard, so a CommonUpdate raised from here sends no signal
        // either.
        m_pTypesetArea->OnIdle();
    }
    // Shown only while something lies past the view's right edge.
    if (m_pHScrollBar)
        m_pHScrollBar->setVisible(m_pHScrollBar->maximum() > 0);
}

void CDXDocument::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A tab shown again follows rulers switched while it was hidden.
    if (m_pTypesetArea)
        m_pTypesetArea->FollowRulers();
}

void CDXDocument::StartSimulationTimer()
{
    // Without this test a second call would overwrite the id of the running timer, and timerEvent
    // could no longer stop that one.
    if (m_nTimerID == -1)
        m_nTimerID = startTimer(kSimulationInterval, Qt::PreciseTimer);
}

void CDXDocument::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_nTimerID) {
        QWidget::timerEvent(event);
        return;
    }
    if (!m_pTypesetArea) {
        killTimer(m_nTimerID);
        m_nTimerID = -1;
        return;
    }
    m_pTypesetArea->m_bSimulationStepped = false;
    // A world's step may end another's frame; the count is read each time.
    for (int i = 0; i < m_arrActiveWorld.size(); ++i) {
        Engine_Active_World* world = m_arrActiveWorld.at(i);
        if (!world || world->m_byStop != 0)
            continue;
        world->NextStep();
        m_pTypesetArea->m_bSimulationStepped = true;
    }
    if (m_pTypesetArea->m_bSimulationStepped) {
        // The page image is drawn again once per tick, however many worlds
        // stepped.
        m_pTypesetArea->m_bRedraw = true;
        update();
    } else {
        // The timer ends one tick after the last world stopped; a world started later needs
        // StartSimulationTimer again.
        killTimer(m_nTimerID);
        m_nTimerID = -1;
    }
}

void CDXDocument::MenuSlotUpdate(bool data, ushort id, int type) { emit updateMenuSlotToUI(data, id, type); }

void CDXDocument::DeriveBarUpdate(ushort* ids, int count, const QVector<ushort>& drive)
{
    emit updateDeriveBarToUI(ids, count, drive);
}

void CDXDocument::CommonUpdate()
{
    if (!m_bViewChangeOnly)
        emit updateCommonToUI();
}

void CDXDocument::MenuSlotStrUpdate(const QString& data, ushort id, int type)
{
    emit updateMenuStrSlotToUI(data, id, type);
}

void CDXDocument::SetContextMenuAction(QMap<QString, QAction*>& map) { m_mapContextMenuAction = map; }

void CDXDocument::changeFocusAction(CDrawObject* object)
{
    // An id leaves the list and its action leaves the widget together: setMenu clears only ids
    // still listed, so an action left on the widget here would stay in the menu.
    auto drop = [this](ushort id) {
        m_arrObjectMenuID.removeAll(id);
        QAction* separator = nullptr;
        if (QAction* a = actionOf(id, separator))
            removeAction(a);
    };
    // Focusing one graph box after another must not list a command twice. Only the list changes
    // here; setMenu puts the action on the widget.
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
    // Made once for each caller's pointer and reused. A widget holds an action only once, so a
    // second 0 in one list would move the line, not add another.
    if (id == 0) {
        if (!separator) {
            separator = new QAction(this);
            separator->setSeparator(true);
        }
        return separator;
    }
    // A registered action wins over the host's map, and the view's own comes last; an id found
    // nowhere gives null, which the callers skip.
    if (QAction* a = DxUiAction(id))
        return a;
    if (QAction* a = m_mapContextMenuAction.value(QString::number(id), nullptr))
        return a;
    return id == kStart || id == kStop || id == kFire ? simulationAction(id) : nullptr;
}

QAction* CDXDocument::simulationAction(ushort id)
{
    // The reference is the map's own entry, inserted as null on first use, so the assignment below
    // keeps the action for the next call.
    QAction*& action = m_mapSimulationAction[id];
    if (!action) {
        action = new QAction(DxTextOfKey(QString::number(id)), this);
        connect(action, &QAction::triggered, this, [this, id] {
            // Read when the command is triggered, as OnNewDocument may have replaced the root
            // since the action was made.
            CDXDraTypesetArea* root = m_pTypesetArea;
            if (!root)
                return;
            if (id == kStart)
                root->phicsWorldStart();
            else if (id == kStop)
                root->phicsWorldEnd();
            else
                root->phicsWorldArtilleryFire();
        });
    }
    return action;
}

void CDXDocument::setMenu(const QVector<ushort>& remove, QAction*& removeSeparator, const QVector<ushort>& add,
                          QAction*& addSeparator)
{
    // Removal comes first because the lists share ids: 9013 is in both, and removing it after the
    // adding would lose it from the new menu.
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
        // The object list may still hold 9102 and 9103 from the last focused graph box; they are
        // taken off with the rest of it.
        setMenu(m_arrObjectMenuID, m_pObjectSeparator, m_arrTextMenuID, m_pTextSeparator);
    }
}
