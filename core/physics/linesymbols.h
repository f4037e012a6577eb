#ifndef LINESYMBOLS_H
#define LINESYMBOLS_H

// Two-terminal circuit symbols drawn along a lead between their ends:
// batteries, lamp, resistors, capacitors, diode, switches and fuse. One
// class draws them all from its seven points and a kind byte that the
// type page can change; the subclasses differ in class id, size and first
// kind only. Both ends are hot-join points of either role, so symbols
// chain end to end.
//
// Points: 0 and 1 the lead's ends; 2 and 3 the body's ends on the axis; 4
// and 5 its sides (4 - 6 is the half-height vector); 6 its centre.

#include "physics/physicssupport.h"
#include "shapes/basicline.h"

enum : quint16 { DX_TAG_SOURCE_TYPE = 2410 };

class CDrawObject_Physics_Electrics_Source : public CDXPhysicsPages<CDrawObject_Basic_PureLine>
{
public:
    // Kinds (m_chSourceType); 0 and below a battery of -kind cells (0 the
    // pack), 12 and above the leads alone.
    enum { Resistor = 1, SlidingResistor, TrimmingResistor, Capacitor, VariableCapacitor, ElectrolyticCapacitor,
           Diode, SwitchOpen, SwitchClosed, Lamp, Fuse };
    CDrawObject_Physics_Electrics_Source(unsigned short n, long width, long height);
    int GetClass() override { return 3501; }
    void Assign(CDrawObject* source) override;
    bool Read(QIODevice* device) override;
    bool PtInRegion(QPoint devicePoint) override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    int GetDragTagPoint(QPoint* points) override;
    QRect GetChangeRect() override;
    void ChangingSize(int dx, int dy) override;
    // The inside of the lamp's circle from the body square's corners; the
    // lamp's cross here.
    virtual void DrawLightInside(QPainter& painter, QPoint tl, QPoint bl, QPoint tr, QPoint br);

    qint8 m_chSourceType = -2;

protected:
    DXShapePages Pages() override;
};

class CDrawObject_Physics_Electrics_Light : public CDrawObject_Physics_Electrics_Source
{
public:
    CDrawObject_Physics_Electrics_Light(unsigned short n, long width, long height);
    int GetClass() override { return 3502; }
};

// Subclasses made with the source's constructor; the table sets the kind.
#define DX_SOURCE_CLASS(Name, Base, Id)                                                                                \
    class Name : public Base                                                                                           \
    {                                                                                                                  \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
        int GetClass() override { return Id; }                                                                         \
    };

DX_SOURCE_CLASS(CDrawObject_Physics_Electrics_Resistance, CDrawObject_Physics_Electrics_Source, 3503)
DX_SOURCE_CLASS(CDrawObject_Physics_Electrics_Glide_Resistance, CDrawObject_Physics_Electrics_Source, 3504)
DX_SOURCE_CLASS(CDrawObject_Physics_Electrics_Spinner_Resistance, CDrawObject_Physics_Electrics_Glide_Resistance, 3505)

class CDrawObject_Physics_Electrics_Capacitance : public CDrawObject_Physics_Electrics_Source
{
public:
    CDrawObject_Physics_Electrics_Capacitance(unsigned short n, long width, long height);
    int GetClass() override { return 3507; }
};

DX_SOURCE_CLASS(CDrawObject_Physics_Electrics_Variable_Capacitor, CDrawObject_Physics_Electrics_Capacitance, 3508)
DX_SOURCE_CLASS(CDrawObject_Physics_Electrics_Electrolytic_Capacitor, CDrawObject_Physics_Electrics_Capacitance, 3509)
DX_SOURCE_CLASS(CDrawObject_Physics_Electrics_Diode, CDrawObject_Physics_Electrics_Capacitance, 3510)
DX_SOURCE_CLASS(CDrawObject_Physics_Electrics_Switch_On, CDrawObject_Physics_Electrics_Source, 3513)
DX_SOURCE_CLASS(CDrawObject_Physics_Electrics_Switch_Off, CDrawObject_Physics_Electrics_Source, 3514)
DX_SOURCE_CLASS(CDrawObject_Physics_Electrics_Fuse, CDrawObject_Physics_Electrics_Source, 3518)

#undef DX_SOURCE_CLASS

// A class made with its base's constructor takes its kind from the table.
void DXPhysicsRowValues(CDrawObject_Physics_Electrics_Source* object, const DXClassIdRow& row);

#endif // LINESYMBOLS_H
