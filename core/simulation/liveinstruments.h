#ifndef LIVEINSTRUMENTS_H
#define LIVEINSTRUMENTS_H

// Measuring instruments whose reading follows from their own geometry: a
// vernier caliper whose slider moves along its beam and a spring balance
// whose hook is pulled down. Each shows its reading on a page of its own,
// where a typed reading moves the slider or the hook. They answer the class
// ids of the static caliper and spring balance, so that a document read
// back holds the static instruments.

#include "properties/objectpropertysheet.h"
#include "shapes/basicrect.h"

class QLineEdit;
class QSpinBox;

// The readings of the caliper (0 to 11 main divisions, to a tenth) and of
// the spring balance (0 to 5) from the points of their unturned frame
// (document units or pixels alike).
struct DXCaliperScale
{
    int zero = 0;      // x of the main scale's 0
    int division = 0;  // main division
    int vernier = 0;   // vernier division (nine tenths of a main one)
    int leftStop = 0;  // the slider's x against the fixed jaw
    int rightStop = 0; // and where its vernier reaches the scale's end

    DXCaliperScale(int left, int right);
    double Reading(int x) const;
    // The slider's x that reads value.
    int SliderAt(double value) const;
};

class CDrawDynamic_Calipers : public CDrawObject_Basic_PureRect
{
public:
    CDrawDynamic_Calipers(unsigned short n, long width, long height);
    int GetClass() override { return 3112; }
    // The factory makes the static caliper for 3112.
    CDrawObject *NewOfSameKind() override;
    void Assign(CDrawObject *pSrc) override;
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    void ChangingSize(int dx, int dy) override;
    // The committed drag: the reading and the stop flags follow.
    void ChangePos() override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet *sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet *sheet) override;

    // The outline and scale of the device rectangle with the dragged part
    // at points[4]; the points are the object's unturned drawing points.
    virtual void ComputeRegion(QPoint topLeft, QPoint bottomRight, QPoint *points);
    // The reading of the slider at points[4].
    double ComputeValue(QPoint *points);
    // The reading typed on the page: the dragged part goes where it reads so.
    virtual void SetReading(double value);
    virtual double GetReading() const { return m_dValue; }

    // Outline of the fixed part and of the slider, from ComputeRegion.
    QPoint m_ptFixed[16];
    QPoint m_ptSlider[8];
    int m_nJawUnit = 0;
    int m_nHalfHeight = 0;
    int m_nMainDivision = 0;
    int m_nTickHeight = 0;
    int m_nVernierDivision = 0;
    QPoint m_ptZero;
    QPoint m_ptEnd;
    double m_dValue = 0;
    quint8 m_bMayMoveRight = 1;
    quint8 m_bMayMoveLeft = 1;

protected:
    // The working points in the object's unturned frame (document units).
    void UnturnedPoints(QPoint *out);
    // Moves working point 4 by (dx, dy) given in the unturned frame.
    void MoveHandle(int dx, int dy);
    // The reading and the stop flags of the part where it stands.
    virtual void TakeReading();
    // The reading page of the class.
    virtual CObjectPropertySheet *NewReadingPage();
    virtual const char *ReadingTitle() const { return "IDS_PROPERTY_CALIPERS"; }
};

class CDrawDynamic_SpringBalance : public CDrawDynamic_Calipers
{
public:
    static constexpr double kScale = 0.16 * 2.0 / 3.0; // hook travel per unit of reading, of the body height
    static constexpr double kMaxReading = 5.0;

    CDrawDynamic_SpringBalance(unsigned short n, long width, long height);
    int GetClass() override { return 3131; }
    CDrawObject *NewOfSameKind() override;
    void Assign(CDrawObject *pSrc) override;
    QRect GetViewValidRect() override;
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    void ChangingSize(int dx, int dy) override;
    void ComputeRegion(QPoint topLeft, QPoint bottomRight, QPoint *points) override;
    void SetReading(double value) override;
    double GetReading() const override { return m_dSpringValue; }

    int m_nBodyHeight = 0;
    quint8 m_bHookMoved = 0;
    quint8 m_bMayMoveDown = 1;
    quint8 m_bMayMoveUp = 1;
    double m_dSpringValue = 0;

protected:
    CObjectPropertySheet *NewReadingPage() override;
    const char *ReadingTitle() const override { return "IDS_PROPERTY_SPRINGBALANCE"; }
    // The reading of the hook at points[4] below the body of points 1-2.
    static double HookReading(const QPoint *points);
    // The hook's y for a reading.
    static qint64 HookAt(const QPoint *points, double value);
    void TakeReading() override;
};

// The reading pages: one value, shown with six significant digits; a
// field left as shown keeps its exact value.
class CPropertyActiveCalipers : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyActiveCalipers(QWidget *parent = nullptr);
    void OnInitDialog() override;
    bool inputValidation() override;
    void DoDataExchange() override;

    QLineEdit *edit() const { return m_pEdit; }

    double m_dValue = 0;

protected:
    CPropertyActiveCalipers(QWidget *parent, bool bScale);

private:
    QLineEdit *m_pEdit = nullptr;
    QSpinBox *m_pScale = nullptr;
    QString m_strShown;
};

class CPropertyActiveSpringBalance : public CPropertyActiveCalipers
{
    Q_OBJECT
public:
    explicit CPropertyActiveSpringBalance(QWidget *parent = nullptr);
};

#endif // LIVEINSTRUMENTS_H
