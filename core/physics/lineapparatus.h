#ifndef LINEAPPARATUS_H
#define LINEAPPARATUS_H

// Mechanics apparatus drawn along a line from point 0 to point 1: the
// simple pendulum, the incline with a block, the spring balance, the single
// pulley, the pulley block, the hinge and the hinged bar.

#include "shapes/lineshape.h"

#include <QtCore/QByteArray>

class QPainterPath;

// Style bytes that a few classes keep in a sub-block of tag 0. Tag 0 also
// ends a derived-property list, so the block is written after every other
// one (a class built on these writes its own through
// OnSaveMoreDeriveProperty) and reading stops at it: the styles, the same in
// every object, are never read back.
template <typename Base>
class CDXTagZeroStyles : public Base
{
public:
    using Base::Base;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) final;

protected:
    virtual void OnSaveMoreDeriveProperty(QIODevice*) {}
    virtual QByteArray StyleBytes() const = 0;
};

class CDrawObject_Physics_Mechanics_Pendulum : public CDrawObject_LineShapeObject
{
public:
    CDrawObject_Physics_Mechanics_Pendulum(unsigned short n, long width, long height);
    int GetClass() override { return 3134; }
    bool PtInRegion(QPoint devicePoint) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    void ChangingSize(int dx, int dy) override;
};

// Points 0 and 1 the ends of the slope, 2 the middle of the block's base,
// 3 its top corner.
class CDrawObject_Physics_Mechanics_BevelBlock : public CDrawObject_LineShapeObject_NoHotJoin
{
public:
    CDrawObject_Physics_Mechanics_BevelBlock(unsigned short n, long width, long height);
    int GetClass() override { return 3130; }
    bool PtInRegion(QPoint devicePoint) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    void ChangingSize(int dx, int dy) override;
};

class CDrawObject_Physics_Mechanics_SpringBalance : public CDrawObject_LineShapeObject
{
public:
    using CDrawObject_LineShapeObject::CDrawObject_LineShapeObject;
    int GetClass() override { return 3131; }
    bool PtInRegion(QPoint devicePoint) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
};

class CDrawObject_Physics_Mechanics_GroupPulley : public CDXTagZeroStyles<CDrawObject_LineShapeObject>
{
public:
    using CDXTagZeroStyles::CDXTagZeroStyles;
    int GetClass() override { return 3133; }
    bool PtInRegion(QPoint devicePoint) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;

    // How the rope ends at points 0 and 1: 2, a hook, in every object.
    quint8 m_byStartStyle = 2;
    quint8 m_byEndStyle = 2;

protected:
    QByteArray StyleBytes() const override { return QByteArray({char(m_byStartStyle), char(m_byEndStyle)}); }
};

class CDrawObject_Physics_Mechanics_Pulley : public CDXTagZeroStyles<CDrawObject_LineShapeObject>
{
public:
    using CDXTagZeroStyles::CDXTagZeroStyles;
    int GetClass() override { return 3132; }
    QRect GetViewValidRect() override;
    bool PtInRegion(QPoint devicePoint) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;

    quint8 m_byStartStyle = 2;
    quint8 m_byEndStyle = 2;

protected:
    QByteArray StyleBytes() const override { return QByteArray({char(m_byStartStyle), char(m_byEndStyle)}); }
};

class CDrawObject_Physics_Mechanics_Hinge : public CDXTagZeroStyles<CDrawObject_LineShapeObject>
{
public:
    using CDXTagZeroStyles::CDXTagZeroStyles;
    int GetClass() override { return 3140; }
    bool PtInRegion(QPoint devicePoint) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;

    quint8 m_byHingeStyle = 1; // round-ended, in every object

protected:
    QByteArray StyleBytes() const override { return QByteArray(1, char(m_byHingeStyle)); }
};

// The hinge (points 0, 1) with a bar to point 2.
class CDrawObject_Physics_Mechanics_HingeBar : public CDrawObject_Physics_Mechanics_Hinge
{
public:
    CDrawObject_Physics_Mechanics_HingeBar(unsigned short n, long width, long height);
    int GetClass() override { return 3141; }
    int GetJoinContain(QPoint*, int, short*, QPoint*) override { return 0; }
    int GetJoinActor(QPoint*, int, short*, QPoint*) override { return 0; }
    bool PtInRegion(QPoint devicePoint) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    void ChangingSize(int dx, int dy) override;

    quint8 m_byBarEndStyle = 1; // round, in every object

protected:
    QByteArray StyleBytes() const override { return QByteArray({char(m_byHingeStyle), char(m_byBarEndStyle)}); }
};

#endif // LINEAPPARATUS_H
