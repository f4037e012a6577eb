#ifndef PAGEDAPPARATUS_H
#define PAGEDAPPARATUS_H

// An apparatus whose pages are one list (contour, fills, its own pages,
// rotation): the dialog's protocol follows the list the class gives.

#include "foundation/geometryobject.h"
#include "shapes/shapepages.h"

#include <QtCore/QStringList>
#include <QtCore/QVector>

template <class Base>
class DXPagedApparatus : public Base
{
public:
    using Base::Base;

    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override
    {
        DXCreateShapePages(Pages(), pages, titles);
    }
    void OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override
    {
        DXShowShapePage(this, Pages(), nPage, pSheet);
    }
    bool OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override
    {
        DXTakeShapePage(this, Pages(), nPage, pSheet);
        return true;
    }

protected:
    virtual DXShapePages Pages() = 0;
};

#endif // PAGEDAPPARATUS_H
