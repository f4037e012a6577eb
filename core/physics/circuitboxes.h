#ifndef CIRCUITBOXES_H
#define CIRCUITBOXES_H

// Junction boxes of circuit diagrams: a column of terminals on each side of
// a frame, joined by one bus in the middle (Circuit1) or by a bus per side
// linked by a stepped line (Circuit2). The counts of terminals are asked
// when the box is made; the terminals are hot-join points that wire ends
// snap onto and are held by.

#include "physics/physicssupport.h"
#include "shapes/basicrect.h"

enum : quint16 { DX_TAG_CIRCUIT_BOX = 2400 };

class CDrawObject_Physics_Electrics_Circuit1 : public CDXPhysicsPages<CDrawObject_Basic_RectShapeObject>
{
public:
    // Terminals sit this far (0.01 mm) inside the frame.
    static constexpr int kInset = 300;
    static constexpr int kMaxTerminals = 32;

    using CDXPhysicsPages::CDXPhysicsPages;
    int GetClass() override { return 3030; }
    int GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source) override;
    void Assign(CDrawObject* source) override;
    bool Init(int fontSize) override;
    bool Read(QIODevice* device) override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    void ChangingSize(int dx, int dy) override;

    // Points after the terminals.
    virtual int GetAdditionalTagCount() { return 0; }
    virtual void InitAdditionalTag() {}

    // Whether the point count agrees with the terminal counts.
    bool IsPointCountValid();

    quint8 m_byLeftCount = 0;
    quint8 m_byRightCount = 0;

protected:
    DXShapePages Pages() override;
    int TerminalCount() const { return m_byLeftCount + m_byRightCount; }
    // The terminal rule of a drag: terminal or corner; false for other
    // indices. old holds the working points as they were.
    bool DragTerminalsAndFrame(int dx, int dy, const QVector<QPoint>& old);
};

class CDrawObject_Physics_Electrics_Circuit2 : public CDrawObject_Physics_Electrics_Circuit1
{
public:
    using CDrawObject_Physics_Electrics_Circuit1::CDrawObject_Physics_Electrics_Circuit1;
    int GetClass() override { return 3031; }
    void DrawNormal(QPainter& painter, QPoint* points) override;
    void ChangingSize(int dx, int dy) override;
    int GetAdditionalTagCount() override { return 2; }
    void InitAdditionalTag() override;

    // Smallest and largest y of the left and of the right terminals.
    void GetLRMinMax(const QPoint* pts, int& leftMin, int& leftMax, int& rightMin, int& rightMax);
};

#endif // CIRCUITBOXES_H
