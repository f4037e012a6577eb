#ifndef OBJECTPROPERTYSHEET_H
#define OBJECTPROPERTYSHEET_H

#include "textdialogs/dxgeneraldialog.h"

class CDrawObject;

// Base of every property page. A page keeps copies of the values it edits
// as public members: the object writes them before OnInitDialog() and reads
// them after DoDataExchange(); the page never touches the object. Pages are
// made with new and no parent and become tabs of the property dialog.
class CObjectPropertySheet : public CDXGeneralDialog
{
    Q_OBJECT

public:
    explicit CObjectPropertySheet(CDrawObject* pDrawObject = nullptr);

    // Public values to controls.
    virtual void OnInitDialog();
    // Controls to public values.
    virtual void DoDataExchange();
    // Checks the controls and shows the page's own message; false keeps the
    // dialog open.
    virtual bool inputValidation();

    CDrawObject* m_pDrawObject; // the edited object, not owned

protected:
    // A page inside the property dialog leaves Escape and Enter to the
    // dialog; only a page shown as a window of its own acts on them.
    void keyPressEvent(QKeyEvent* event) override;
};

#endif // OBJECTPROPERTYSHEET_H
