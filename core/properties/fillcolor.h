#ifndef FILLCOLOR_H
#define FILLCOLOR_H

// The colour palette of the dialogs and tool bars, and the colour combo box
// of the pages. Colours cross them as ARGB words (0xAARRGGBB).

#include "properties/chooserpopup.h"

#include <QtGui/QColor>
#include <QtWidgets/QComboBox>

class QPushButton;
class CFillColor;
class CMyComboBox;
class CDXColorToolButton;

// The grid of named colours: 20-pixel cells, a 15-pixel swatch in each,
// as many columns as the width holds and at most five rows.
class CFillColorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CFillColorWidget(CFillColor* palette);

    unsigned int currentColor() const { return m_nCurrentColor; }
    void setCurrentColor(unsigned int argb);
    // The columns always follow the width.
    void setColNum(int) {}

    // The swatch of colour i in widget coordinates; empty when the grid
    // does not show it.
    QRect swatchRect(int i) const;

signals:
    void currentColorChange();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int swatchAt(const QPoint& point) const;

    unsigned int m_nCurrentColor = 0xFF000000;
    QPoint m_ptMouse{-1, -1};
    CFillColor* m_pPalette;
};

// The palette: an optional automatic button (the pop-up variant), the grid
// and a more-colours button that opens the standard colour dialog.
class CFillColor : public CDXChooserPopup
{
    Q_OBJECT
public:
    // bAutomatic: the pop-up variant with the automatic button. At most one
    // owner is set; the palette hands a picked colour to it.
    CFillColor(bool bAutomatic, QWidget* parent, CMyComboBox* pComboBox, CDXColorToolButton* pToolButton);

    void SetColor(unsigned int argb);
    unsigned int currentColor() const;
    void EnableAutomaticButton(const QString& text, unsigned int argb);
    void EnableOtherButton(const QString& text);
    // Shows the current colour on the more-colours button when it is not
    // one of the predefined colours, else no swatch.
    void changeOtherIcon();
    void SetColumnsNumber(int n);

    QPushButton* automaticButton() const { return m_pAutoButton; }
    QPushButton* otherButton() const { return m_pOtherButton; }
    CFillColorWidget* colorWidget() const { return m_pGrid; }

    // The more-colours dialog: answers the chosen colour, or an invalid
    // one when the user cancels. Tests put their own in its place.
    using MoreColorFunction = QColor (*)(const QColor& initial, QWidget* parent);
    static MoreColorFunction s_pfnMoreColor;

public slots:
    void moreColor();
    void autoColorSlot();
    void colorWidgetChange();

protected:
    QWidget* ChooserOwner() const override;

private:
    friend class CFillColorWidget;
    // Hands a colour to the owner; a picked one also closes the pop-up.
    void giveOwner(unsigned int argb, bool close);
    void showOtherSwatch(bool show);

    CMyComboBox* m_pComboBox;
    CDXColorToolButton* m_pToolButton;
    QPushButton* m_pAutoButton = nullptr;
    CFillColorWidget* m_pGrid;
    QPushButton* m_pOtherButton;
};

// A combo box that holds no items and shows its colour as a swatch; its
// palette opens under it. Every colour change is reported through
// currentIndexChanged(0).
class CMyComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CMyComboBox(QWidget* parent);

    void SetColor(unsigned int argb);
    unsigned int GetColor() const { return m_nColor; }
    void EnableAutomaticButton(const QString& text, unsigned int argb);
    void EnableOtherButton(const QString& text);
    void showHideCol();
    void setColPos(CFillColor* palette);
    void addWidget(QWidget*) {}
    // The keyboard's open request toggles the palette too.
    void showPopup() override { showHideCol(); }

    CFillColor* colorPalette() const { return m_pPalette; }

public slots:
    void changeOtherBtnslot();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CFillColor* m_pPalette;
    unsigned int m_nColor = 0xFF000000;
};

// The swatch icons of the palette's buttons: 14 x 14 in one colour.
QPixmap DXColorSwatch(unsigned int argb);

#endif // FILLCOLOR_H
