#ifndef CIRCUITELEMENTS_H
#define CIRCUITELEMENTS_H

// The live elements of the circuit lab: drawn like the static circuit
// symbols, but solved. Each one placed in a lab frame takes part in the
// frame's solve through its join points; the switch and the rheostat's
// slider are the lab's controls. Symbols, read-outs and marks are fixed
// sizes in device pixels, whatever the zoom.

#include "physics/linklines.h"
#include "physics/linesymbols.h"
#include "shapes/basicline.h"
#include "foundation/filetag.h"
#include "simulation/circuitelement.h"

#include <initializer_list>

// A base object that takes part in the lab's solve.
template <typename Base>
class CDXLiveElement : public Base, public CDXCircuitElement
{
public:
    template <typename... Args>
    explicit CDXLiveElement(int nKind, Args... args) : Base(args...), CDXCircuitElement(nKind)
    {
    }
    CGeometryObject *CircuitObject() override { return this; }
    // A move or a new join changes the circuit; so does leaving it and
    // coming back (undo, redo).
    void ChangePos() override
    {
        Base::ChangePos();
        CircuitChanged();
    }
    void CreatePhysicsWorldItem() override { CircuitChanged(); }
    // Undo and redo put a state back by a copy (a switch's blade, a
    // slider, a page's values): the lab solves again with it.
    void Assign(CDrawObject *pSrc) override
    {
        Base::Assign(pSrc);
        CircuitChanged();
    }
    bool OnDeleteObject() override
    {
        Engine_Circuit_World *pWorld = CircuitWorld();
        const bool bRemoved = Base::OnDeleteObject();
        if (pWorld)
            pWorld->Changed();
        return bRemoved;
    }

protected:
    // The fields after the geometry record, then the blocks up to the end
    // mark, the item record read from the element's own block. False when
    // the fields (then unchanged) or the item record are cut short.
    bool ReadCircuitTail(QIODevice *pDevice, std::initializer_list<double *> fields, quint16 nTag)
    {
        double values[4] = {};
        int n = 0;
        for (auto it = fields.begin(); it != fields.end() && n < 4; ++it, ++n)
            if (!DxRead(pDevice, values[n]))
                return false;
        n = 0;
        for (auto it = fields.begin(); it != fields.end() && n < 4; ++it)
            **it = values[n++];
        CLoadFileBlockTag cursor(this->GetRecordEnd());
        quint16 tag = 0;
        quint32 length = 0;
        bool whole = true;
        while (cursor.Next(pDevice, tag, length)) {
            if (tag == nTag)
                whole = m_item.read(pDevice, cursor.GetBlockEnd()) && whole;
            else
                g_bMissingHigherInfo = true;
        }
        return whole;
    }
    void WriteCircuitTail(QIODevice *pDevice, std::initializer_list<double> fields, quint16 nTag)
    {
        for (double f : fields)
            DxWrite(pDevice, f);
        WriteItemBlock(pDevice, nTag);
        DxWriteEndMark(pDevice);
    }
};

// The values a two-terminal element last showed: resistance, current,
// voltage (saved with it).
struct tagCircuitShown
{
    double m_dShowResistance = 0.0;
    double m_dShowCurrent = 0.0;
    double m_dShowVoltage = 0.0;
};

class CDrawDynamic_SlidingResistance : public CDXLiveElement<CDrawObject_Basic_Line>
{
public:
    // Points: 0 and 2 the bar's ends, 1 and 3 the winding's, 4 the slider.
    CDrawDynamic_SlidingResistance(unsigned short n, long width, long height);
    int GetClass() override { return 8013; }
    void Assign(CDrawObject *pSrc) override;
    void PrepareRecord() override;
    void ChangingSize(int dx, int dy) override;
    void DrawNormal(QPainter &painter, QPoint *points) override;
    bool Read(QIODevice *pDevice) override;
    bool Write(QIODevice *pDevice) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet *sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet *sheet) override;
    // The drawing points of a paint: bar, winding zigzag, slider and arrow.
    virtual void ComputeRegion(QPoint first, QPoint second, QPoint *points);

    void ChangePos() override;
    // The part of the winding in the circuit: left end to slider.
    double SliderResistance() const;

    double m_dMaxResistance = 10.0;
    double m_dShowCurrent = 0.0;
    double m_dShowVoltage = 0.0;

private:
    DXShapePages Pages();
    // The slider's place along the winding from these points (the
    // working points while it is dragged).
    void TakeSlider(const QPoint *points);
    double m_dSliderFraction = 0.5;
};

class CDrawDynamic_Resistance : public CDXLiveElement<CDrawObject_Physics_Electrics_Resistance>, public tagCircuitShown
{
public:
    CDrawDynamic_Resistance(unsigned short n, long width, long height);
    int GetClass() override { return 8014; }
    void Assign(CDrawObject *pSrc) override;
    void ChangingSize(int dx, int dy) override;
    void DrawNormal(QPainter &painter, QPoint *points) override;
    bool Read(QIODevice *pDevice) override;
    bool Write(QIODevice *pDevice) override;

protected:
    DXShapePages Pages() override;
};

class CDrawDynamic_Switch : public CDXLiveElement<CDrawObject_Basic_Line>, public tagCircuitShown
{
public:
    // Points: 0 and 1 the contacts' leads, 2 the free end of the blade.
    CDrawDynamic_Switch(unsigned short n, long width, long height);
    int GetClass() override { return 8015; }
    void Assign(CDrawObject *pSrc) override;
    void PrepareRecord() override;
    void ChangePos() override;
    void ChangingSize(int dx, int dy) override;
    void DrawNormal(QPainter &painter, QPoint *points) override;
    bool Read(QIODevice *pDevice) override;
    bool Write(QIODevice *pDevice) override;
    virtual void ComputeRegion(QPoint first, QPoint second, QPoint *points);

    // Closed is where the blade lies: down on the contacts' line.
    bool IsClosed() const;

    quint8 m_bClosed = 0;
};

class CDrawDynamic_Light : public CDXLiveElement<CDrawObject_Basic_Line>, public tagCircuitShown
{
public:
    CDrawDynamic_Light(unsigned short n, long width, long height);
    int GetClass() override { return 8016; }
    void Assign(CDrawObject *pSrc) override;
    void ChangingSize(int dx, int dy) override;
    void DrawNormal(QPainter &painter, QPoint *points) override;
    bool Read(QIODevice *pDevice) override;
    bool Write(QIODevice *pDevice) override;
    virtual void ComputeRegion(QPoint first, QPoint second, QPoint *points);

    quint8 m_bLit = 0;
};

class CDrawDynamic_VoltageSource : public CDXLiveElement<CDrawObject_Physics_Electrics_Source>, public tagCircuitShown
{
public:
    CDrawDynamic_VoltageSource(unsigned short n, long width, long height);
    int GetClass() override { return 8017; }
    void Assign(CDrawObject *pSrc) override;
    void DrawNormal(QPainter &painter, QPoint *points) override;
    bool Read(QIODevice *pDevice) override;
    bool Write(QIODevice *pDevice) override;

protected:
    DXShapePages Pages() override;
};

// A plain wire: one conductor joining whatever its ends touch.
class CDrawDynamic_Linker : public CDXLiveElement<CDrawObject_Physics_LinkLine_Line>
{
public:
    CDrawDynamic_Linker(unsigned short n, long width, long height);
    int GetClass() override { return 8018; }
};

// Multi-lead wires: one node for every lead.
class CDrawDynamic_MultiLinker : public CDXLiveElement<CDrawObject_Physics_LinkLine_UM>
{
public:
    CDrawDynamic_MultiLinker(unsigned short n, long width, long height);
    int GetClass() override { return 8019; }
    bool Read(QIODevice *pDevice) override;
    bool Write(QIODevice *pDevice) override;
};

class CDrawDynamic_RightMultiLinker : public CDXLiveElement<CDrawObject_Physics_LinkLine_UM2>
{
public:
    CDrawDynamic_RightMultiLinker(unsigned short n, long width, long height);
    int GetClass() override { return 8020; }
    bool Read(QIODevice *pDevice) override;
    bool Write(QIODevice *pDevice) override;
};

#endif // CIRCUITELEMENTS_H
