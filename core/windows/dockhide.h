#ifndef DOCKHIDE_H
#define DOCKHIDE_H

// Panels that fold the toolbox away: the dock at the main window's left
// edge with a narrow chevron button (CDockHide), a frameless container that
// pairs a widget with a triangle button and a band (CWindowHide), and that
// button (CHideButton).

#include <QtGui/QIcon>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QToolButton>

class CDXMainWindow;
class CDXToolBox;
class QPushButton;

// The document's paint and refresh code marks its steps with it; no effect.
void tmpTimeCout(QString label);

class CDockHide : public QDockWidget
{
    Q_OBJECT
public:
    // LeftArrow: a dock at the left edge, the toolbox left of the button;
    // RightArrow: at the right edge. The last argument is not used.
    CDockHide(CDXToolBox* toolBox, Qt::ArrowType arrowType, CDXMainWindow* mainWindow, QWidget* unused);

    bool isExpanded() const { return m_bExpanded; }
    int toolBoxWidth() const { return m_toolBoxWidth; }
    QPushButton* foldButton() const { return m_pButton; }

public slots:
    void ChangeDockSize();
    // 1 fold, 2 unfold, anything else toggles.
    void ChangeDockSizeBool(int type);
    void ChangeDockSizeBool();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeUnfolded();

    QWidget* m_pToolBox = nullptr;
    QPushButton* m_pButton = nullptr;
    QIcon m_iconArrowRight;
    QIcon m_iconArrowLeft;
    CDXMainWindow* m_pMainWindow = nullptr;
    Qt::ArrowType m_arrowType = Qt::LeftArrow;
    int m_toolBoxWidth = 144;
    int m_nToolBoxDefaultWidth = 144;
    int m_BtnWidth = 5;
    int m_nBtnHeight = 30;
    bool m_bExpanded = true;
};

// A frameless tool button showing one to three small triangles that point
// the way of its arrow type.
class CHideButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CHideButton(QWidget* parent);
    ~CHideButton() override;

    void drawTrainglePixmap(Qt::ArrowType type);
    void setArrowType(Qt::ArrowType type);
    Qt::ArrowType getArrowType() const { return m_arrowType; }
    void setArrowSize(int size);
    // Up and down swap, left and right swap, any other becomes NoArrow.
    void changeArrow();
    const QPixmap& pixmap() const { return *m_pPixmap; }

signals:
    // Emitted on the press, not on the release.
    void clicked();
    void toggled(bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap* m_pPixmap = nullptr;
    Qt::ArrowType m_arrowType = Qt::RightArrow;
    int m_nArrowSize = 40;
};

// A widget and its hide button beside, above or below it; the button or the
// band around it hides and shows the widget.
class CWindowHide : public QWidget
{
    Q_OBJECT
public:
    enum enumArrowPos { Right = 0, Left = 1, Above = 2, Below = 3 };

    // The arrow type and the window are not used: the button starts as a
    // left arrow.
    CWindowHide(QWidget* widget, Qt::ArrowType arrowType, int layout, CDXMainWindow* mainWindow);
    CWindowHide(QWidget* widget, CDXMainWindow* mainWindow);

    void initButton();
    void setWindowLayout(int layout);
    void setArrowType(Qt::ArrowType type);
    Qt::ArrowType getArrowType() const;
    void setArrowSize(int size);
    void setArrowPos(enumArrowPos pos);
    // Deletes the widget it replaces; the new one is neither re-parented
    // nor laid out.
    void setWidget(QWidget* widget);
    QWidget* getWidget() const { return m_pWidget; }
    CHideButton* hideButton() const { return m_pHideButton; }
    QRect band() const { return m_rcBand; }

public slots:
    // Shows a hidden widget, hides a shown one.
    void hide();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    CHideButton* m_pHideButton = nullptr;
    QWidget* m_pWidget = nullptr;
    int m_nWindowLayout = 0;
    enumArrowPos m_arrowPos = Right;
    int m_nButtonWidth = 13;
    QRect m_rcBand;
};

#endif // DOCKHIDE_H
