/*
 * Declares two families of field shapes, one on a rectangle and one on a circle, whose members
 * differ mainly in the number GetClass returns. Each object stores its kind, symbol size and
 * spacing as small integers, and GetFieldPage and SetFieldPage exchange them with the property
 * page as one tagMagneticFieldPage. The load, save and Assign overrides sit in the two In classes,
 * and the classes derived from them add none of their own.
 */
#ifndef MAGNETICFIELDS_H
#define MAGNETICFIELDS_H

// Magnetic fields: a rectangle filled with a grid of crosses (into the
// page) or dots (out of it), or with field lines and arrowheads (up, down,
// left, right), and a circle filled with crosses or dots. The look is a
// kind byte that the type page changes without changing the class.

#include "physics/physicssupport.h"
#include "shapes/basiccircle.h"
#include "shapes/basicrect.h"

enum : quint16 { DX_TAG_MAGNETIC_FIELD = 2450 };

// The type page of both shapes: kind, symbol size and spacing in mm.
struct tagMagneticFieldPage
{
    int nType = 0;
    double dSizeMM = 1.5;
    double dSpacingMM = 4.0;
};

class CDrawObject_Physics_MagneticField_In : public CDXPhysicsPages<CDrawObject_Basic_RectShapeObject>
{
public:
    // Values run from 0 to 5 and m_byFieldType holds one of them in a byte. The circle has no enum
    // of its own; its initial 0 equals Into.
    enum { Into, OutOf, Up, Down, Left, Right };

    CDrawObject_Physics_MagneticField_In(unsigned short n, long width, long height);
    int GetClass() override { return 3601; }
    void Assign(CDrawObject* source) override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;

    void GetFieldPage(tagMagneticFieldPage& page) const;
    void SetFieldPage(const tagMagneticFieldPage& page);

    quint8 m_byFieldType = Into;
    // Hundredths of a millimetre, as the page's defaults show: 150 here is 1.5 there, and 400 is
    // 4.0. Sixteen unsigned bits end at 655.35 mm, so a larger or a negative page value has no
    // form here.
    quint16 m_wSymbolSize = 150;
    quint16 m_wFieldSpacing = 400;
    tagPropertyArrow m_arrowField;

protected:
    DXShapePages Pages() override;
};

class CDrawObject_Physics_MagneticField_Out : public CDrawObject_Physics_MagneticField_In
{
public:
    CDrawObject_Physics_MagneticField_Out(unsigned short n, long width, long height);
    int GetClass() override { return 3602; }
};

#define DX_FIELD_CLASS(Name, Base, Id)                                                                                 \
    class Name : public Base                                                                                           \
    {                                                                                                                  \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
        int GetClass() override { return Id; }                                                                         \
    };

// The four directions inherit their constructor, and a virtual GetClass call made while the In
// part is being built yields 3601. Construction therefore cannot tell which direction is meant;
// the kind byte has to be set on the finished object.
DX_FIELD_CLASS(CDrawObject_Physics_MagneticField_Up, CDrawObject_Physics_MagneticField_In, 3603)
DX_FIELD_CLASS(CDrawObject_Physics_MagneticField_Down, CDrawObject_Physics_MagneticField_Up, 3604)
DX_FIELD_CLASS(CDrawObject_Physics_MagneticField_Left, CDrawObject_Physics_MagneticField_Up, 3605)
DX_FIELD_CLASS(CDrawObject_Physics_MagneticField_Right, CDrawObject_Physics_MagneticField_Up, 3606)

class CDrawObject_Physics_MagneticCircleField_In : public CDXPhysicsPages<CDrawObject_Basic_PureCircle>
{
public:
    CDrawObject_Physics_MagneticCircleField_In(unsigned short n, long diameter);
    int GetClass() override { return 3631; }
    void Assign(CDrawObject* source) override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;

    void GetFieldPage(tagMagneticFieldPage& page) const;
    void SetFieldPage(const tagMagneticFieldPage& page);

    quint8 m_byFieldType = 0;
    quint16 m_wSymbolSize = 150;
    quint16 m_wFieldSpacing = 400;
    // A plain line record is enough here, since the circle's kinds have no arrowheads; the
    // rectangle keeps an arrow record for its own.
    tagPropertyLine m_lineField;

protected:
    DXShapePages Pages() override;
};

class CDrawObject_Physics_MagneticCircleField_Out : public CDrawObject_Physics_MagneticCircleField_In
{
public:
    CDrawObject_Physics_MagneticCircleField_Out(unsigned short n, long diameter);
    int GetClass() override { return 3632; }
};

#undef DX_FIELD_CLASS

void DXPhysicsRowValues(CDrawObject_Physics_MagneticField_In* object, const DXClassIdRow& row);

#endif // MAGNETICFIELDS_H
