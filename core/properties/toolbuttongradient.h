#ifndef TOOLBUTTONGRADIENT_H
#define TOOLBUTTONGRADIENT_H

// The fill button of the line-property tool bar: it shows a fill record as
// a sample, and its arrow part opens a pop-up of hatch patterns with a
// foreground and a background colour. Picking a pattern there takes the two
// colours shown, closes the pop-up and notifies the host.

#include "foundation/propertyrecords.h"
#include "properties/chooserpopup.h"

class QToolBar;
class CFillGradient;
class CMyComboBox;
class CToolButtonGradient;

class CToolButtonGradientWidget : public CDXChooserPopup
{
    Q_OBJECT
public:
    explicit CToolButtonGradientWidget(CToolButtonGradient* owner);

    virtual void OnInitDialog();
    virtual void DoDataExchange();

    tagPropertyFill m_propertyFill;

    CMyComboBox* foreColorComboBox() const { return m_pForeColor; }
    CMyComboBox* backColorComboBox() const { return m_pBackColor; }
    CFillGradient* gradient() const { return m_pGradient; }

signals:
    void colorStyleChangeSignals();

public slots:
    void foreColorComboBoxSlot();
    void backColorComboBoxSlot();
    void colorStyleChange();

protected:
    QWidget* ChooserOwner() const override;

private:
    CToolButtonGradient* m_pOwner;
    CMyComboBox* m_pForeColor;
    CMyComboBox* m_pBackColor;
    CFillGradient* m_pGradient;
};

class CToolButtonGradient : public CDXPopupToolButton
{
    Q_OBJECT
public:
    explicit CToolButtonGradient(QToolBar* bar);
    ~CToolButtonGradient() override;

    // The pop-up's record after taking it over as the button's own.
    tagPropertyFill GetPropertyFill();
    // Shows a record pushed by the fill page or the view; the pop-up's
    // controls keep their own colours and pattern.
    virtual void setTagPropertyFill(tagPropertyFill fill);
    virtual void OnInitDialog();
    virtual void DoDataExchange();
    void showHideCol() override;
    void setColPos(CToolButtonGradientWidget* popup);

    CToolButtonGradientWidget* popup() const { return m_pPopup; }

    tagPropertyFill m_propertyFill;

signals:
    void currPropertyFillChange();

public slots:
    void emitSignal();
    void SetColor(QRgb colorRgb);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CToolButtonGradientWidget* m_pPopup;
};

#endif // TOOLBUTTONGRADIENT_H
