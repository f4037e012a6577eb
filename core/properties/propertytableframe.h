#ifndef PROPERTYTABLEFRAME_H
#define PROPERTYTABLEFRAME_H

// The border page of a table's property dialog: six borders of the selected
// block of cells (the four outer edges and the edges between its columns
// and between its rows), set by picking a line and clicking sides or
// presets, with a preview of the sides that are on. A side switched off,
// and every side by the none preset, loses its line (style 0).

#include "properties/objectpropertysheet.h"
#include "tables/tabletypesetarea.h"

#include <QtWidgets/QListWidget>

class CDXDocumentRoot;
class CComboBoxLineWidth;
class CMyComboBox;
class CPropertyTableFrame;
class QPushButton;

// Which of the nine buttons are on, as the preview gets them; 0 or 1 each.
struct structPropertyTableFrame
{
    quint16 bNone = 0;
    quint16 bOuter = 0;
    quint16 bInner = 0;
    quint16 bTop = 1;
    quint16 bHorz = 1;
    quint16 bBottom = 1;
    quint16 bLeft = 1;
    quint16 bVert = 1;
    quint16 bRight = 1;
};

// The preview: the sides that are on, each with the page's border for it.
class CTableFrameWidget : public QWidget
{
    Q_OBJECT

public:
    CTableFrameWidget(CPropertyTableFrame* page, QWidget* parent);
    explicit CTableFrameWidget(QWidget* parent);

    void setCurrentStrut(structPropertyTableFrame state) { m_frameState = state; }

    structPropertyTableFrame m_frameState;
    CPropertyTableFrame* m_pPage = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The six drawn pen styles a border can have (solid to custom dash).
class CListBoxTableBorder : public QListWidget
{
    Q_OBJECT

public:
    explicit CListBoxTableBorder(QWidget* parent);
};

class CPropertyTableFrame : public CObjectPropertySheet
{
    Q_OBJECT

public:
    explicit CPropertyTableFrame(QWidget* parent = nullptr);

    void OnInitDialog() override;

    tagTableBorder m_tbLeft, m_tbRight, m_tbTop, m_tbBottom;
    tagTableBorder m_tbInnerVert; // between the block's columns
    tagTableBorder m_tbInnerHorz; // between its rows
    bool m_bMultiCol = false;
    bool m_bMultiRow = false;
    CDXDocumentRoot* m_pRootArea = nullptr; // set by the table, not used here

    CListBoxTableBorder* m_pStyleList;
    CMyComboBox* m_pColor;
    CComboBoxLineWidth* m_pWidth;
    // None, outer and inner presets, then top, inner horizontal, bottom,
    // left, inner vertical, right.
    QPushButton* m_pButton[9];
    CTableFrameWidget* m_pFrameWidget;
    structPropertyTableFrame m_frameState;

    // The line the next click gives a side.
    tagTableBorder CurrentLine() const;

public slots:
    void chageStructValue();
    void chageStructValueSingle();

public:
    void setPushButtonState();

private:
    void updatePreview();
    // The border member of a side button, null for the presets.
    tagTableBorder* Side(int button);
};

#endif // PROPERTYTABLEFRAME_H
