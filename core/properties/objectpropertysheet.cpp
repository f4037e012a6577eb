/*
 * Gives a page empty exchange steps and a check that passes, so a derived page overrides what it
 * needs.
 */
#include "properties/objectpropertysheet.h"

#include <QtGui/QKeyEvent>

CObjectPropertySheet::CObjectPropertySheet(CDrawObject* pDrawObject)
    : CDXGeneralDialog(nullptr, Qt::WindowFlags())
    , m_pDrawObject(pDrawObject)
{
}

void CObjectPropertySheet::OnInitDialog() {}
void CObjectPropertySheet::DoDataExchange() {}
bool CObjectPropertySheet::inputValidation() { return true; }

void CObjectPropertySheet::keyPressEvent(QKeyEvent* event)
{
    // An ignored event passes on to the parent widget.
    if (isWindow())
        CDXGeneralDialog::keyPressEvent(event);
    else
        event->ignore();
}
