#ifndef ANALYTICARGU_H
#define ANALYTICARGU_H

// The equation of an analytic curve. For a value s of the curve's sample
// variable a kind answers how many values v exist (0, 1, or 2: lower
// branch first) and what they are; in an inverse form s runs along the
// page y and v along the page x. It knows the ranges where the curve
// exists, the poles a drawn line must not cross, and the part that shows
// on a coordinate system. Each kind stores itself as record 2010.

#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

class QIODevice;
class CDrawObject_Geometry_Analytic_Coordinate;
struct tagAnalyticPageValues;

enum : quint16 { DX_TAG_ANALYTIC_ARGU = 2010 };

// The unbounded value: ranges without a limit are (-U, U), and the kinds
// compare their arguments with exactly these two numbers.
constexpr double DX_ANALYTIC_UNBOUNDED = 1.797693e308;

class CAnalyticGeometryArgu : public QObject
{
public:
    CAnalyticGeometryArgu() = default;
    ~CAnalyticGeometryArgu() override = default;

    virtual void ResetContent() = 0;
    // Copies the parameters of another object of the same kind (others
    // leave this one as it was).
    virtual void Assign(CAnalyticGeometryArgu* other) = 0;
    virtual QString GetOutRangeKey() = 0;
    virtual void InitDialogData(tagAnalyticPageValues* page) = 0;
    virtual void SaveDialogData(tagAnalyticPageValues* page) = 0;
    // Reads the block list of the curve's record, which ends at end (-1:
    // the device's end). A short record leaves the parameters as they were.
    virtual void Load(QIODevice* device, qint64 end = -1) = 0;
    virtual void Save(QIODevice* device) = 0;
    virtual bool IsInverseForm();
    virtual bool IsParametric();
    virtual bool CheckBreak(double previous, double current);
    virtual bool GetXRange(double& min, double& max, double a, double b);
    virtual bool GetYRange(double& min, double& max, double a, double b);
    virtual int GetX(double& first, double& second, double v);
    virtual int GetY(double& first, double& second, double s);
    // GetY at n samples, in their order; first and second of a sample
    // without a value are 0.
    virtual void GetYs(const double* s, int n, double* first, double* second, int* count);
    // A copy of the same kind, parameters and code that evaluates on its own
    // (GetYs on another thread while this one is evaluated), where the kind
    // costs enough to be evaluated so; none otherwise.
    virtual std::unique_ptr<CAnalyticGeometryArgu> Twin();

    double X(double v);
    double Y(double s);

    // The interval [sMin, sMax] of the sample variable that shows on the
    // coordinate system and the clipped range [vMin, vMax] of the other
    // variable; false when nothing shows.
    bool GetDrawRange(double& sMin, double& sMax, double& vMin, double& vMax,
                      CDrawObject_Geometry_Analytic_Coordinate* coordinate);

private:
    Q_DISABLE_COPY(CAnalyticGeometryArgu)
};

class CAnalyticGeometryArgu_Point : public CAnalyticGeometryArgu
{
public:
    CAnalyticGeometryArgu_Point() { ResetContent(); }
    void ResetContent() override;
    void Assign(CAnalyticGeometryArgu* other) override;
    QString GetOutRangeKey() override;
    void InitDialogData(tagAnalyticPageValues* page) override;
    void SaveDialogData(tagAnalyticPageValues* page) override;
    void Load(QIODevice* device, qint64 end = -1) override;
    void Save(QIODevice* device) override;
    int GetX(double& first, double& second, double v) override;
    int GetY(double& first, double& second, double s) override;

    double m_dX = 1.0;
    double m_dY = 2.0;
};

class CAnalyticGeometryArgu_Line : public CAnalyticGeometryArgu
{
public:
    CAnalyticGeometryArgu_Line() { ResetContent(); }
    void ResetContent() override;
    void Assign(CAnalyticGeometryArgu* other) override;
    QString GetOutRangeKey() override;
    void InitDialogData(tagAnalyticPageValues* page) override;
    void SaveDialogData(tagAnalyticPageValues* page) override;
    void Load(QIODevice* device, qint64 end = -1) override;
    void Save(QIODevice* device) override;
    bool GetXRange(double& min, double& max, double a, double b) override;
    bool GetYRange(double& min, double& max, double a, double b) override;
    int GetX(double& first, double& second, double v) override;
    int GetY(double& first, double& second, double s) override;

    // A s + B v + G = 0 of the stored form (an unknown form as form 0).
    void GetNormalForm(double& A, double& B, double& G);

    quint8 m_byForm = 0; // 0 general, 1 slope-intercept, 2 point-slope, 3 two-point, 4 intercept
    double m_dA = 1.0;
    double m_dB = 1.0;
    double m_dC = 0.0;
    double m_dD = 0.0;
    quint8 m_bLimitX = 0;
    quint8 m_bLimitY = 0;
    double m_dXMin = -5.0;
    double m_dXMax = 5.0;
    double m_dYMin = -5.0;
    double m_dYMax = 5.0;
};

class CAnalyticGeometryArgu_Parabola : public CAnalyticGeometryArgu
{
public:
    CAnalyticGeometryArgu_Parabola() { ResetContent(); }
    void ResetContent() override;
    void Assign(CAnalyticGeometryArgu* other) override;
    QString GetOutRangeKey() override;
    void InitDialogData(tagAnalyticPageValues* page) override;
    void SaveDialogData(tagAnalyticPageValues* page) override;
    void Load(QIODevice* device, qint64 end = -1) override;
    void Save(QIODevice* device) override;
    bool IsInverseForm() override;
    bool GetXRange(double& min, double& max, double a, double b) override;
    bool GetYRange(double& min, double& max, double a, double b) override;
    int GetX(double& first, double& second, double v) override;
    int GetY(double& first, double& second, double s) override;

    // Forms 0 y = ax² + bx + c, 1 x = ay² + by + c, 2 (x - h)² = 2p(y - k),
    // 3 the same along the page y; an unknown form evaluates as form 0.
    quint8 m_byForm = 0;
    double m_dA = 1.0;
    double m_dB = 0.0;
    double m_dC = 0.0;
    double m_dMin = -5.0;
    double m_dMax = 5.0;

private:
    bool IsVertexForm();
    // The leading factor whose sign tells the opening (a, or p).
    double Opening();
};

class CAnalyticGeometryArgu_Ellipse : public CAnalyticGeometryArgu
{
public:
    CAnalyticGeometryArgu_Ellipse() { ResetContent(); }
    void ResetContent() override;
    void Assign(CAnalyticGeometryArgu* other) override;
    QString GetOutRangeKey() override;
    void InitDialogData(tagAnalyticPageValues* page) override;
    void SaveDialogData(tagAnalyticPageValues* page) override;
    void Load(QIODevice* device, qint64 end = -1) override;
    void Save(QIODevice* device) override;
    bool GetXRange(double& min, double& max, double a, double b) override;
    bool GetYRange(double& min, double& max, double a, double b) override;
    int GetX(double& first, double& second, double v) override;
    int GetY(double& first, double& second, double s) override;

    double m_dH = 0.0;
    double m_dK = 0.0;
    double m_dA = 4.0;
    double m_dB = 2.0;
};

class CAnalyticGeometryArgu_Hyperbola : public CAnalyticGeometryArgu
{
public:
    CAnalyticGeometryArgu_Hyperbola() { ResetContent(); }
    void ResetContent() override;
    void Assign(CAnalyticGeometryArgu* other) override;
    QString GetOutRangeKey() override;
    void InitDialogData(tagAnalyticPageValues* page) override;
    void SaveDialogData(tagAnalyticPageValues* page) override;
    void Load(QIODevice* device, qint64 end = -1) override;
    void Save(QIODevice* device) override;
    bool IsInverseForm() override;
    bool GetXRange(double& min, double& max, double a, double b) override;
    bool GetYRange(double& min, double& max, double a, double b) override;
    int GetX(double& first, double& second, double v) override;
    int GetY(double& first, double& second, double s) override;

    // Form 0 opens along x, 1 along the page y; an unknown form as form 0.
    quint8 m_byForm = 0;
    double m_dH = 0.0;
    double m_dK = 0.0;
    double m_dA = 1.0;
    double m_dB = 1.0;
    double m_dMin = -5.0;
    double m_dMax = 5.0;
};

class CAnalyticGeometryArgu_ExpLog : public CAnalyticGeometryArgu
{
public:
    CAnalyticGeometryArgu_ExpLog() { ResetContent(); }
    void ResetContent() override;
    void Assign(CAnalyticGeometryArgu* other) override;
    QString GetOutRangeKey() override;
    void InitDialogData(tagAnalyticPageValues* page) override;
    void SaveDialogData(tagAnalyticPageValues* page) override;
    void Load(QIODevice* device, qint64 end = -1) override;
    void Save(QIODevice* device) override;
    bool GetXRange(double& min, double& max, double a, double b) override;
    bool GetYRange(double& min, double& max, double a, double b) override;
    int GetX(double& first, double& second, double v) override;
    int GetY(double& first, double& second, double s) override;

    // Type 0 v = A base^(ks + b) + c, 1 v = A log_base(ks + b) + c; an
    // unknown type as 0.
    quint8 m_byType = 0;
    double m_dA = 1.0;
    double m_dBase = 2.718281828459045;
    double m_dK = 1.0;
    double m_dB = 0.0;
    double m_dC = 0.0;
    double m_dXMin = -2.0;
    double m_dXMax = 2.0;

private:
    bool IsLog() { return m_byType == 1; }
};

class CAnalyticGeometryArgu_SinCos : public CAnalyticGeometryArgu
{
public:
    CAnalyticGeometryArgu_SinCos() { ResetContent(); }
    void ResetContent() override;
    void Assign(CAnalyticGeometryArgu* other) override;
    QString GetOutRangeKey() override;
    void InitDialogData(tagAnalyticPageValues* page) override;
    void SaveDialogData(tagAnalyticPageValues* page) override;
    void Load(QIODevice* device, qint64 end = -1) override;
    void Save(QIODevice* device) override;
    bool GetXRange(double& min, double& max, double a, double b) override;
    bool GetYRange(double& min, double& max, double a, double b) override;
    int GetY(double& first, double& second, double s) override;

    // v = A sin((F s + P) m) + D (type 1: cos), m = pi with the pi unit.
    quint8 m_byType = 0;
    double m_dA = 1.0;
    double m_dF = 1.0;
    double m_dP = 0.0;
    double m_dD = 0.0;
    quint8 m_bPiUnit = 1;
    double m_dXMin = 0.0;
    double m_dXMax = 2.0;
};

class CAnalyticGeometryArgu_ArcsinArccos : public CAnalyticGeometryArgu
{
public:
    CAnalyticGeometryArgu_ArcsinArccos() { ResetContent(); }
    void ResetContent() override;
    void Assign(CAnalyticGeometryArgu* other) override;
    QString GetOutRangeKey() override;
    void InitDialogData(tagAnalyticPageValues* page) override;
    void SaveDialogData(tagAnalyticPageValues* page) override;
    void Load(QIODevice* device, qint64 end = -1) override;
    void Save(QIODevice* device) override;
    bool GetXRange(double& min, double& max, double a, double b) override;
    bool GetYRange(double& min, double& max, double a, double b) override;
    int GetY(double& first, double& second, double s) override;

    quint8 m_byType = 0; // 0 arcsin, 1 arccos
    quint8 m_bPiUnit = 1;
    double m_dXMin = -1.0;
    double m_dXMax = 1.0;

private:
    double Value(double s);
};

class CAnalyticGeometryArgu_TgCtgArctgArcctg : public CAnalyticGeometryArgu
{
public:
    CAnalyticGeometryArgu_TgCtgArctgArcctg() { ResetContent(); }
    void ResetContent() override;
    void Assign(CAnalyticGeometryArgu* other) override;
    QString GetOutRangeKey() override;
    void InitDialogData(tagAnalyticPageValues* page) override;
    void SaveDialogData(tagAnalyticPageValues* page) override;
    void Load(QIODevice* device, qint64 end = -1) override;
    void Save(QIODevice* device) override;
    bool CheckBreak(double previous, double current) override;
    bool GetXRange(double& min, double& max, double a, double b) override;
    bool GetYRange(double& min, double& max, double a, double b) override;
    int GetY(double& first, double& second, double s) override;

    quint8 m_byType = 0; // 0 tan, 1 cot, 2 arctan, 3 arccot; unknown as tan
    quint8 m_bPiUnit = 1;
    double m_dRangeMin = -5.0;
    double m_dRangeMax = 5.0;
    double m_dPeriodMin = -0.5;
    double m_dPeriodMax = 0.5;

private:
    bool IsInverseTrig() { return m_byType == 2 || m_byType == 3; }
};

#endif // ANALYTICARGU_H
