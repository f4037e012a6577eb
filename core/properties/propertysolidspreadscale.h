#ifndef PROPERTYSOLIDSPREADSCALE_H
#define PROPERTYSOLIDSPREADSCALE_H

// The display scale of a solid net in percent. The net keeps it in one
// byte, so the page takes 1 to 255.

#include "properties/objectpropertysheet.h"

class QLabel;
class QLineEdit;

class CPropertySolidSpreadScale : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertySolidSpreadScale(QWidget* parent);

    // Shows m_nScale; whoever fills m_nScale calls it before the dialog is
    // shown.
    virtual void InitData();
    void DoDataExchange() override;
    bool inputValidation() override;

    QLineEdit* scaleEdit() const { return m_pScale; }

    int m_nScale = 100; // percent

private:
    QLabel* m_pLabel;
    QLineEdit* m_pScale;
};

#endif // PROPERTYSOLIDSPREADSCALE_H
