#ifndef CIRCUITMETERS_H
#define CIRCUITMETERS_H

// The circuit lab's meters: two-terminal elements of very small (ammeter)
// or large (voltmeter) resistance drawn as a meter box whose needle shows
// the solved current or voltage on the smaller of two ranges that holds
// it, with a read-out of the value once the lab runs. The box is a fixed
// 210 x 140 pixel drawing hung below the line between the terminals.

#include "simulation/circuitelements.h"

#include <QtCore/QString>

class CDrawDynamic_Ammeter : public CDXLiveElement<CDrawObject_Basic_Line>
{
public:
    CDrawDynamic_Ammeter(unsigned short n, long width, long height);
    int GetClass() override { return 8011; }
    void Assign(CDrawObject *pSrc) override;
    void ChangingSize(int dx, int dy) override;
    // The line and the box hung from it, which keeps its pixel size at
    // every zoom.
    QRect GetViewValidRect() override;
    void DrawNormal(QPainter &painter, QPoint *points) override;
    bool Read(QIODevice *pDevice) override;
    bool Write(QIODevice *pDevice) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet *sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet *sheet) override;
    // The value and the range the result page sets: the file keeps neither.
    QByteArray UnkeptPageState() override;
    // The drawing points for the reference point P: the box corners A, B,
    // K, D, E, F, G, H, I, then the dial's pivot.
    virtual void ComputeRegion(QPoint reference, QPoint second, QPoint *points);

    // What the needle shows from the own record: the current here.
    virtual double MeterReading() { return Record().m_dCurrent; }
    // The range that holds the value (a value over the larger one stops
    // at its full scale), as every paint chooses it.
    void ChooseRange();
    // Degrees past the zero mark.
    double NeedleAngle() const;
    // The reference point of the box for the terminals' device points.
    static QPoint Reference(QPoint first, QPoint second);
    // (int)(145 - 37 v), kept for callers of the meter's old scale.
    static int Computevalue(double v) { return int(145 - 37 * v); }

    QString m_strUnit = QStringLiteral("A");
    double m_dValue = 0.0;
    double m_dRange = 0.6;
    double m_dRangeHigh = 3.0;
    double m_dRangeLow = 0.6;
    // Whether the last paint drew the read-out (the lab was running).
    bool m_bReadOut = false;

    // The result page's title key and the exchange of its values.
    virtual const char *PageTitle() const { return "IDS_PROPERTY_AMMETER"; }
    virtual void ShowMeterPage(CObjectPropertySheet *sheet);
    virtual void TakeMeterPage(CObjectPropertySheet *sheet);
};

class CDrawDynamic_Voltmeter : public CDrawDynamic_Ammeter
{
public:
    CDrawDynamic_Voltmeter(unsigned short n, long width, long height);
    int GetClass() override { return 8012; }
    void ChangingSize(int dx, int dy) override;
    double MeterReading() override { return Record().m_dVoltage; }
    const char *PageTitle() const override { return "IDS_PROPERTY_VOLTMETER"; }
    void ShowMeterPage(CObjectPropertySheet *sheet) override;
    void TakeMeterPage(CObjectPropertySheet *sheet) override;
};

#endif // CIRCUITMETERS_H
