#ifndef TOOLBUTTONCOLOR_H
#define TOOLBUTTONCOLOR_H

// Tool-bar colour buttons: a letter "A" over a bar in the button's colour,
// and an arrow part that opens the palette under the button.

#include "properties/chooserpopup.h"

#include <QtGui/QColor>

class QToolBar;
class CFillColor;

// What the colour buttons share. The colour is always opaque; the palette
// keeps the colour as it was given.
class CDXColorToolButton : public CDXPopupToolButton
{
    Q_OBJECT
public:
    explicit CDXColorToolButton(QToolBar* bar);

    // A pick in the palette arrives here.
    virtual void SetColor(unsigned int argb);
    QColor getColor() const { return m_color; }
    void showHideCol() override;
    void setColPos(CFillColor* palette);

    CFillColor* colorPalette() const { return m_pPalette; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The colour without any notification.
    void ApplyColor(unsigned int argb);

private:
    QColor m_color{0xFF000080u};
    CFillColor* m_pPalette;
};

// The font-colour and line-colour button: reports every colour given by
// SetColor; the view shows the selection's colour with SetColor2.
class CMyToolButtonColor : public CDXColorToolButton
{
    Q_OBJECT
public:
    explicit CMyToolButtonColor(QToolBar* bar);

    void SetColor(unsigned int argb) override;
    void SetColor2(unsigned int argb) { ApplyColor(argb); }

signals:
    void currColorChange();
};

// A background-colour button of the same make, without a signal.
class CDXFillBackColor : public CDXColorToolButton
{
    Q_OBJECT
public:
    explicit CDXFillBackColor(QToolBar* bar);
};

#endif // TOOLBUTTONCOLOR_H
