#ifndef DXDOCUMENT_H
#define DXDOCUMENT_H

// The widget a document is shown on. It owns the root area and its two
// scroll bars, forwards paint, mouse, wheel and resize events to the root,
// rebuilds its context menu before each right click and relays the root's
// command states to the host as signals.

#include <QMap>
#include <QVector>
#include <QWidget>

class CDXDraTypesetArea;
class CDrawObject;
class Engine_Active_World;
class QAction;
class QScrollBar;

class CDXDocument : public QWidget
{
    Q_OBJECT
public:
    explicit CDXDocument(QWidget* parent = nullptr);
    ~CDXDocument() override;

    bool OnNewDocument(bool bNew);
    CDXDraTypesetArea* GetTypesetArea() const { return m_pTypesetArea; }
    void SetScrollBars(QScrollBar* vertical, QScrollBar* horizontal);
    // Gives the view a new pair of bars (range 0 to 1000, page step 200)
    // without a parent; the caller lays them out beside the view.
    void MakeScrollBars();

    void MenuSlotUpdate(bool data, ushort id, int type);
    void DeriveBarUpdate(ushort* ids, int count, const QVector<ushort>& drive);
    // The general report that the document changed, which closes the host's
    // pop-up bars used once; not sent for a change of the view alone.
    void CommonUpdate();
    void MenuSlotStrUpdate(const QString& data, ushort id, int type);
    void SetContextMenuAction(QMap<QString, QAction*>& map);
    void changeFocusAction(CDrawObject* object);
    // Context menu of the current state: the object menu with a focused
    // object, else the text menu.
    void RebuildContextMenu();
    // Runs the simulation timer (a tick about every 33 ms, the worlds'
    // time step) unless it runs already; it stops by itself after a tick in
    // which no world ran.
    void StartSimulationTimer();
    static constexpr int kSimulationInterval = 33;

    QVector<ushort> m_arrObjectMenuID;
    QVector<ushort> m_arrTextMenuID;
    QMap<QString, QAction*> m_mapContextMenuAction;
    CDXDraTypesetArea* m_pTypesetArea = nullptr;
    // The worlds of the document's simulation frames, in order of
    // registration; each adds and removes itself.
    QVector<Engine_Active_World*> m_arrActiveWorld;
    QScrollBar* m_pVScrollBar = nullptr;
    QScrollBar* m_pHScrollBar = nullptr;
    int m_nTimerID = -1; // the simulation timer, -1 while none runs

signals:
    void updateMenuSlotToUI(bool data, ushort ID, int type);
    void updateDeriveBarToUI(ushort* arrIDs, int arrIDCount, QVector<ushort> driveArrIDs);
    void updateMenuStrSlotToUI(QString data, ushort ID, int type);
    void updateCommonToUI();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QAction* actionOf(ushort id, QAction*& separator);
    void setMenu(const QVector<ushort>& remove, QAction*& removeSeparator, const QVector<ushort>& add,
                 QAction*& addSeparator);

    // The start, stop and fire commands of a view that no main window
    // registered them for (the hosted form): the view's own, made when the
    // context menu first needs them.
    QAction* simulationAction(ushort id);

    QAction* m_pObjectSeparator = nullptr;
    QAction* m_pTextSeparator = nullptr;
    QMap<ushort, QAction*> m_mapSimulationAction;
    // Set while the view alone changes (its size): see CommonUpdate.
    bool m_bViewChangeOnly = false;
};

#endif // DXDOCUMENT_H
