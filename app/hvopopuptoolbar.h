#ifndef HVOPOPUPTOOLBAR_H
#define HVOPOPUPTOOLBAR_H

#include "hvotitlebar.h"

#include <QString>
#include <QVector>

class CDXFlowLayout;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

// The head of a pop-up bar: the group's caption, then use once, keep open
// and close. Dragging it moves the bar.
class HvoSimplePopToolBarHeadForm : public HvoMoveFrameForm
{
    Q_OBJECT
public:
    explicit HvoSimplePopToolBarHeadForm(QWidget* parent = nullptr);

    void SetHeadName(const QString& name);
    void AdjustWindowSize();
    bool IsUseFixed() const { return m_bUseFixed; }

signals:
    void closeHead();

public slots:
    void OnBtnUseOnce();
    void OnBtnUseFixed();
    void OnBtnClose();
    void MWlogicalDotsPerInchChanged(double dpi);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Q_DISABLE_COPY(HvoSimplePopToolBarHeadForm)

    QLabel* m_labName;
    QToolButton* m_btnUseOnce;
    QToolButton* m_btnUseFixed;
    QToolButton* m_btnClose;
    QWidget* m_widSpace;
    QHBoxLayout* m_layout;
    bool m_bUseFixed = false;
};

// The objects of one toolbox group, in rows under a head. A button sends
// "handler+id" through toolFunc. Used once, the bar hides after a click and
// closes on the editor's next general report; kept open, it stays until
// its close button. The key is "tab+group+caption".
class HvoSimplePopToolBarForm : public HvoGenenralForm
{
    Q_OBJECT
public:
    explicit HvoSimplePopToolBarForm(QWidget* parent = nullptr);

    QString GetToolBarKey() const { return m_strKey; }
    // Builds the buttons of the group the key names; nothing when it is the key built.
    void InitPopToolBar(QString key);
    void AdjustWindowSize();
    // The room the bar may take where it is shown (an empty size: no limit):
    // a narrower bar wraps its buttons into more rows, a bar of more rows
    // than fit scrolls them.
    void SetRoom(const QSize& room);

signals:
    void toolFunc(QString strData);
    // Asks the owner to discard the bar; it is emitted from inside the bar.
    void closePopTB(QString strkey);

public slots:
    void MWlogicalDotsPerInchChanged(double dpi);
    void OnMoveFrameByHead(QPoint pt);
    void OnCloseHead();
    void OnToolFunc(bool);
    void DeriveBarByTypesetUpdate(ushort* arrIDs, int arrIDCount, QVector<ushort> driveArrIDs);
    void CommonByTypesetUpdate();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Q_DISABLE_COPY(HvoSimplePopToolBarForm)

    CDXFlowLayout* m_pFlowLayout;
    QString m_strKey;
    HvoSimplePopToolBarHeadForm* m_head;
    QVBoxLayout* m_layout;
    // Holds the buttons' widget, so that a bar taller than its room scrolls.
    QScrollArea* m_pScroll;
    QSize m_room;
};

#endif // HVOPOPUPTOOLBAR_H
