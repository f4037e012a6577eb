#ifndef METERS_H
#define METERS_H

// Measuring instruments and the motor of circuit diagrams: the lamp symbol
// with one or two letters in its circle in place of the cross. The letters
// are kept as their two GBK bytes.

#include "physics/linesymbols.h"

enum : quint16 { DX_TAG_METER_LETTERS = 2420 };

// Copies the GBK form of text into dst, at most size bytes, cut before a
// character that would not fit whole; the rest of dst is set to 0.
void QStringToCharArray(const QString& text, char* dst, int size);

class CDrawObject_Physics_Electrics_Meter_Ampere : public CDrawObject_Physics_Electrics_Light
{
public:
    using CDrawObject_Physics_Electrics_Light::CDrawObject_Physics_Electrics_Light;
    int GetClass() override { return 3591; }
    void Assign(CDrawObject* source) override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;
    void DrawLightInside(QPainter& painter, QPoint tl, QPoint bl, QPoint tr, QPoint br) override;

    // The letters as text (cut at the first zero byte).
    QString GetLetters() const;
    void SetLetters(const QString& text) { QStringToCharArray(text, m_szMeterLetters, 2); }

    char m_szMeterLetters[2] = {'A', 0};

protected:
    DXShapePages Pages() override;
    int LetterCount() const { return m_szMeterLetters[0] == 0 ? 0 : m_szMeterLetters[1] == 0 ? 1 : 2; }
};

#define DX_METER_CLASS(Name, Id)                                                                                       \
    class Name : public CDrawObject_Physics_Electrics_Meter_Ampere                                                     \
    {                                                                                                                  \
    public:                                                                                                            \
        using CDrawObject_Physics_Electrics_Meter_Ampere::CDrawObject_Physics_Electrics_Meter_Ampere;                  \
        int GetClass() override { return Id; }                                                                         \
    };

DX_METER_CLASS(CDrawObject_Physics_Electrics_Meter_MillAmpere, 3592)
DX_METER_CLASS(CDrawObject_Physics_Electrics_Meter_MicroAmpere, 3593)
DX_METER_CLASS(CDrawObject_Physics_Electrics_Meter_Volt, 3594)
DX_METER_CLASS(CDrawObject_Physics_Electrics_Meter_Motor, 3595)

#undef DX_METER_CLASS

// The kind and the letters from the table.
void DXPhysicsRowValues(CDrawObject_Physics_Electrics_Meter_Ampere* object, const DXClassIdRow& row);

#endif // METERS_H
