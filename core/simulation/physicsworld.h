#ifndef PHYSICSWORLD_H
#define PHYSICSWORLD_H

// The rigid-body world of one frame over Box2D. World units are 1 mm (100
// document units), measured from the top left of the frame's inner area
// with y downwards; gravity pulls down the page.

#include "simulation/activeworld.h"

class dxb2World;

class Engine_Physics_World : public Engine_Active_World
{
public:
    static constexpr double kUnit = 100.0;        // document units per world unit
    static constexpr float kTimeStep = 1.0f / 30.0f;
    static constexpr int kIterations = 10;
    static constexpr float kGravity = 10.0f;      // world units per second squared

    explicit Engine_Physics_World(CDXParaTypesetArea *pArea);
    // A loading world gets its Box2D world from the record it reads.
    Engine_Physics_World(bool bLoading, CDXParaTypesetArea *pArea);
    ~Engine_Physics_World() override;

    void CDrawObjectAdjustActive() override;
    // Applies the items' forces, steps Box2D by one time step and carries
    // the bodies into their objects.
    void NextStep() override;
    bool read(QIODevice *pDevice) override;
    void write(QIODevice *pDevice) override;

    // The world box of an area: its inclusive rectangle in world units.
    static void AreaSize(CDXParaTypesetArea *pArea, float &fWidth, float &fHeight);
    // The world box becomes the area's again after the frame was resized,
    // as a save and load would make it.
    void FitArea();

    dxb2World *m_pB2World = nullptr;
    // 1 as made; while a record read 0, circles draw with their reference
    // radius.
    quint8 m_byRecordFlag = 1;
    float m_fWidth = 0.0f; // the world box, as made or read
    float m_fHeight = 0.0f;

private:
    void CreateB2World(float fWidth, float fHeight);
};

#endif // PHYSICSWORLD_H
