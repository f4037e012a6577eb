#ifndef BASICANGLE_H
#define BASICANGLE_H

// The angle mark: two rays from a common vertex (point 0) to points 1 and
// 2, drawn without fill; its size page sets the opening angle.

#include "shapes/basicpolygon.h"

class CDrawObject_Basic_Angle : public CDrawObject_Basic_Polygon_Base
{
public:
    CDrawObject_Basic_Angle(unsigned short n, long width, long height);

    int GetClass() override { return 131; }
    int GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    bool PickLine(QPoint* point, unsigned short* first, unsigned short* second) override;
    void GetExtendStatusInfo(QString& info) override { info.clear(); }
    int GetPickPointCount() override { return 0; }

    // The size page: the opening angle in degrees (0 to 180, to 0.01); OK
    // turns the second ray to that angle from the first, on the side it
    // lay, keeping its length.
    double GetUserDefineAngle();
    void SetUserDefineAngle(double degrees);

private:
    // Its property pages in their order.
    DXShapePages Pages();
};

#endif // BASICANGLE_H
