#ifndef CHARGES_H
#define CHARGES_H

// Small circle symbols of electricity: a positive and a negative charge and
// a current into the page. The sign is a kind byte the type page changes;
// wires do not attach to them.

#include "physics/physicssupport.h"
#include "shapes/basiccircle.h"

enum : quint16 { DX_TAG_CHARGE = 2440 };

class CDrawObject_Physics_Electron_Positive : public CDXPhysicsPages<CDrawObject_Basic_CircleShapeObject>
{
public:
    enum { Plus, Minus, Cross };

    using CDXPhysicsPages::CDXPhysicsPages;
    int GetClass() override { return 3611; }
    void Assign(CDrawObject* source) override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;

    // The type page's choice.
    int GetChargeType() const { return m_byChargeType; }
    void SetChargeType(int type) { m_byChargeType = quint8(std::clamp(type, 0, 255)); }

    quint8 m_byChargeType = Plus;
    tagPropertyLine m_lineInner;

protected:
    DXShapePages Pages() override;
};

class CDrawObject_Physics_Electron_Negative : public CDrawObject_Physics_Electron_Positive
{
public:
    using CDrawObject_Physics_Electron_Positive::CDrawObject_Physics_Electron_Positive;
    int GetClass() override { return 3612; }
};

class CDrawObject_Physics_Electric_Current_In : public CDrawObject_Physics_Electron_Positive
{
public:
    using CDrawObject_Physics_Electron_Positive::CDrawObject_Physics_Electron_Positive;
    int GetClass() override { return 3613; }
};

void DXPhysicsRowValues(CDrawObject_Physics_Electron_Positive* object, const DXClassIdRow& row);

#endif // CHARGES_H
