#ifndef BASICAXIS_H
#define BASICAXIS_H

// The number axis: an arrow line (points 0 start, 1 end) with an origin
// point 2 on it, major and minor ticks at a fixed spacing and numeric
// labels at the major ticks. Its settings are sub-block 2080.

#include "shapes/basicline.h"

enum : quint16 { DX_TAG_AXIS = 2080 };

// The settings in the order and widths of block 2080 (28 bytes).
struct tagAxisSettings
{
    static constexpr quint32 kRecordLength = 28;

    qint16 nTickSpace = 1000;  // 0.01 mm between major ticks
    qint16 nSubdivision = 1;   // minor intervals per major one; 1 = none
    double dTickIncrement = 1; // value added per major tick
    qint16 nTickHeight = 100;  // 0.01 mm; minor ticks are half as long; 0 = none
    quint8 byLabelMode = 1;    // 0 none, 1 actual values, 2 tick numbers
    quint8 byLabelPos = 0;     // 0 below (away from the ticks), 1 above
    quint8 byFontSize = 7;     // points
    quint8 byDecimals = 0;     // 0 = general format
    double dOrigin = 0;        // value at the origin point
    quint8 bOriginAtStart = 0; // the origin point pinned to the start
    quint8 bShowOriginLabel = 1;

    void Write(QIODevice* device) const;
    // False, with nothing read, for a block shorter than the record.
    bool Read(QIODevice* device, quint32 length);
};

// What the axis page shows and takes back (lengths in mm).
struct tagAxisPageValues
{
    bool bOriginAtStart = false;
    bool bShowOriginLabel = true;
    double dOrigin = 0;
    double dTickSpace = 10;
    double dTickHeight = 1;
    double dTickIncrement = 1;
    int nSubdivision = 1;
    int nLabelMode = 1;
    int nLabelPos = 0;
    QString strFontSize;
    int nDecimals = 0;
};

class CDrawObject_Basic_Coordinate_Axis : public CDrawObject_Basic_ArrowLine
{
public:
    CDrawObject_Basic_Coordinate_Axis(unsigned short n, long width, long height);

    int GetClass() override { return 134; }
    int GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source) override;
    void Assign(CDrawObject* source) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;
    int GetDragTagPoint(QPoint* points) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    void ChangingSize(int dx, int dy) override;

    // The axis page: values as shown, and OK. False, with nothing changed,
    // for a spacing, height or subdivision count beyond what the record
    // holds; a spacing below 0.01 mm counts as 0.01 mm.
    void GetAxisPageValues(tagAxisPageValues& values);
    bool SetAxisPageValues(const tagAxisPageValues& values);
    // The origin point pinned to the start (and put on it) or free again.
    void SetOriginAtStart(bool atStart);

    // The labels the axis shows, in order along it from the start.
    QStringList GetLabelTexts();

    tagAxisSettings m_settings;

private:
    // Its property pages in their order.
    DXShapePages Pages();
    // Spacing of all ticks (major / subdivisions) in 0.01 mm and the tick
    // indices from the start's side to the end's.
    bool TickRange(double& spacing, int& first, int& last);
    QString LabelText(int tick);
};

#endif // BASICAXIS_H
