#ifndef ANALYTICEXPRARGU_H
#define ANALYTICEXPRARGU_H

// Curve parameters typed as expressions: y = f(x) or x = f(y), r = f(w) or
// w = f(r), and x(t), y(t). Each keeps the text as typed and the byte code
// compiled from it; code read from a document runs only after the check of
// stored code, and code that fails it is compiled again from its text.

#include "analytic/analyticargu.h"
#include "tables/exprvariables.h"
#include "tables/runexpr.h"

#include <QtCore/QByteArray>

// What the three kinds share: one or two code slots (owned buffers, as
// the page's CopyExprObj stores them) and the evaluator they run on.
class CAnalyticGeometryArgu_Typed : public CAnalyticGeometryArgu
{
public:
    CAnalyticGeometryArgu_Typed();
    ~CAnalyticGeometryArgu_Typed() override;

    QString GetOutRangeKey() override;
    bool IsInverseForm() override;
    bool GetXRange(double& min, double& max, double a, double b) override;
    bool GetYRange(double& min, double& max, double a, double b) override;

    // The code of slot i (0: the expression, or x(t); 1: y(t)).
    QByteArray Code(int i) const;
    void SetCode(int i, const QByteArray& code);
    // Copies the code of every slot of another kind of the same class.
    void CopyCode(CAnalyticGeometryArgu_Typed* other);
    // Whether every slot the kind evaluates holds code.
    virtual bool HasCode() const;
    // The typed kinds run their code for every sample: each has a twin
    // with the same parameters and code and evaluators of its own.
    std::unique_ptr<CAnalyticGeometryArgu> Twin() override = 0;

    quint8 m_byType = 0; // 1: the inverse form (x = f(y), w = f(r))
    double m_dMin = -5.0;
    double m_dMax = 5.0;

protected:
    // The one-letter name the expression of slot i reads its variable by.
    virtual QChar VariableLetter(int i) const = 0;
    virtual int SlotCount() const { return 1; }
    // Runs the code of slot i with its variable at value; false when the
    // code is missing or gives no number (a finite one).
    bool Evaluate(int i, double value, double& result);
    // Slot i's code over n values at once, when it runs on its evaluator's
    // plan: ok[k] as Evaluate would answer for values[k], out[k] its result.
    bool EvaluateLanes(int i, const double* values, int n, double* out, bool* ok);
    // Without the code of every slot no sample has a value, as GetY
    // answers for each: then the n samples are answered so at once, and
    // true, with no code run.
    bool NoValuesWithoutCode(int n, double* first, double* second, int* count) const;
    // Names the variable as the form has it; whether slot i's code runs on
    // its evaluator's plan (checked once per code and name).
    bool OnPlan(int i);
    // Code read from a file: checked, else compiled again from text.
    void TakeStoredCode(int i, QByteArray code, const QString& text);
    template <class Kind>
    std::unique_ptr<CAnalyticGeometryArgu> TwinOf()
    {
        auto twin = std::make_unique<Kind>();
        twin->Assign(this);
        twin->CopyCode(this);
        return twin;
    }
    // Record 2010 of the kinds of one expression.
    void SaveOneExpression(QIODevice* device, const QString& text, const quint8* piUnit);
    void LoadOneExpression(QIODevice* device, qint64 end, QString& text, quint8* piUnit);
    // A record's string, code length and code bytes, bounded by end.
    static bool ReadCode(QIODevice* device, qint64 end, quint16 length, QByteArray& code);

    unsigned short m_nCodeLen[2] = {0, 0};
    char* m_pCode[2] = {nullptr, nullptr};

private:
    CVariableList m_vars;
    CVariable* m_pVar = nullptr; // the list's one entry
    QChar m_letter;              // the name it has
    // One evaluator for each slot: an evaluator keeps the plan it decoded
    // for the last code it ran, so x(t) and y(t) each keep their own.
    CRunExpr m_run[2];
    // Whether each slot's code runs on its evaluator's plan, as far as known
    // for the code and the variable's name as they are.
    enum Preparation : quint8 { Unprepared, Planned, Unplanned };
    Preparation m_prepared[2] = {Unprepared, Unprepared};
    tagValue m_out;
};

class CAnalyticGeometryArgu_DigitalCurve : public CAnalyticGeometryArgu_Typed
{
public:
    std::unique_ptr<CAnalyticGeometryArgu> Twin() override { return TwinOf<CAnalyticGeometryArgu_DigitalCurve>(); }
    CAnalyticGeometryArgu_DigitalCurve() { ResetContent(); }
    void ResetContent() override;
    void Assign(CAnalyticGeometryArgu* other) override;
    void InitDialogData(tagAnalyticPageValues* page) override;
    void SaveDialogData(tagAnalyticPageValues* page) override;
    void Load(QIODevice* device, qint64 end = -1) override;
    void Save(QIODevice* device) override;
    int GetY(double& first, double& second, double s) override;
    void GetYs(const double* s, int n, double* first, double* second, int* count) override;

    QString m_strExpr;

protected:
    QChar VariableLetter(int) const override;
};

class CAnalyticGeometryArgu_PolarCurve : public CAnalyticGeometryArgu_Typed
{
public:
    std::unique_ptr<CAnalyticGeometryArgu> Twin() override { return TwinOf<CAnalyticGeometryArgu_PolarCurve>(); }
    CAnalyticGeometryArgu_PolarCurve() { ResetContent(); }
    void ResetContent() override;
    void Assign(CAnalyticGeometryArgu* other) override;
    void InitDialogData(tagAnalyticPageValues* page) override;
    void SaveDialogData(tagAnalyticPageValues* page) override;
    void Load(QIODevice* device, qint64 end = -1) override;
    void Save(QIODevice* device) override;
    bool IsParametric() override { return true; }
    int GetY(double& first, double& second, double s) override;
    void GetYs(const double* s, int n, double* first, double* second, int* count) override;

    QString m_strExpr;
    quint8 m_bPiUnit = 1;

protected:
    QChar VariableLetter(int) const override;
};

class CAnalyticGeometryArgu_EquationCurve : public CAnalyticGeometryArgu_Typed
{
public:
    std::unique_ptr<CAnalyticGeometryArgu> Twin() override { return TwinOf<CAnalyticGeometryArgu_EquationCurve>(); }
    CAnalyticGeometryArgu_EquationCurve() { ResetContent(); }
    void ResetContent() override;
    void Assign(CAnalyticGeometryArgu* other) override;
    void InitDialogData(tagAnalyticPageValues* page) override;
    void SaveDialogData(tagAnalyticPageValues* page) override;
    void Load(QIODevice* device, qint64 end = -1) override;
    void Save(QIODevice* device) override;
    bool IsInverseForm() override { return false; }
    bool IsParametric() override { return true; }
    int GetY(double& first, double& second, double t) override;
    void GetYs(const double* t, int n, double* first, double* second, int* count) override;
    bool HasCode() const override;

    QString m_strExprX;
    QString m_strExprY;

protected:
    QChar VariableLetter(int) const override { return QLatin1Char('t'); }
    int SlotCount() const override { return 2; }
};

#endif // ANALYTICEXPRARGU_H
