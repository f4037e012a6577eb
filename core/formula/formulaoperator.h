#ifndef FORMULAOPERATOR_H
#define FORMULAOPERATOR_H

// Large operators: sums, products, coproducts, intersections, unions and
// integrals, each an operand slot with a sign left of it and optionally
// limits, centred above and below the sign or right of it. The sign is one
// glyph of a symbol font, as high as 1.2 times the operand, always black.
// The layout classes differ in their limits; the sign classes in glyph,
// font and width.

#include "formula/formula.h"

#include <QtGui/QFont>

// Slots: operand, lower limit (when present), upper limit (when present).
// A sum without limits; the base of every layout.
class CDrawObject_Formula_Sigma : public CDrawObject_Formula
{
public:
    int GetClass() override { return 1400; }
    bool Init(int nSize) override;
    void ResetSubAreaPos() override;
    bool RecalcSize() override;
    long GetBaseLine(int &nMode) override;
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    bool IsSubAreaListValid() override;

    virtual CDXTypesetArea *GetUpArea() { return GetLimitCount() > 1 ? GetSubArea(2) : nullptr; }
    virtual CDXTypesetArea *GetDnArea() { return GetLimitCount() > 0 ? GetSubArea(1) : nullptr; }
    // Places the slots.
    virtual void PrepareDraw();
    // The x of the sign's centre from the formula's left edge.
    virtual long GetSigmaPos();
    // The sign's code in its font's own encoding; sets the family when the
    // sign is not in the font the drawing starts with.
    virtual quint16 GetTTFStr(QFont &font);
    // The sign's width as a multiple of the operand's height.
    virtual double GetSigmaScale() { return 1.2; }

    long GetSigmaWidth();

protected:
    // 0 without limits, 1 with a lower one, 2 with both.
    virtual int GetLimitCount() { return 0; }
    // The limits stand right of the sign (else centred on it).
    virtual bool HasRightLimits() { return false; }
    // The widest of the limits and, for centred limits, the sign.
    long GetLimitColumnWidth();
};

class CDrawObject_Formula_Sigma_Dn : public CDrawObject_Formula_Sigma
{
public:
    int GetClass() override { return 1401; }

protected:
    int GetLimitCount() override { return 1; }
};

class CDrawObject_Formula_Sigma_Dn1 : public CDrawObject_Formula_Sigma
{
public:
    int GetClass() override { return 1402; }

protected:
    int GetLimitCount() override { return 1; }
    bool HasRightLimits() override { return true; }
};

class CDrawObject_Formula_Sigma_UpDn : public CDrawObject_Formula_Sigma_Dn
{
public:
    int GetClass() override { return 1403; }

protected:
    int GetLimitCount() override { return 2; }
};

class CDrawObject_Formula_Sigma_UpDn1 : public CDrawObject_Formula_Sigma_Dn1
{
public:
    int GetClass() override { return 1404; }

protected:
    int GetLimitCount() override { return 2; }
};

// The signs other than the sum.
enum class DXOperatorSign : quint8 {
    Product,
    Coproduct,
    Intersection,
    Union,
    Integral,
    DoubleIntegral,
    TripleIntegral,
    ContourIntegral,
    DoubleContourIntegral,
    TripleContourIntegral,
};

// Family, code and width factor of a sign.
struct DXOperatorSignInfo
{
    const char *family;
    quint16 code;
    double scale;
};
const DXOperatorSignInfo &DXGetOperatorSign(DXOperatorSign sign);

template <class Layout, int Id, DXOperatorSign Sign>
class CDXFormulaOperator : public Layout
{
public:
    int GetClass() override { return Id; }
    quint16 GetTTFStr(QFont &font) override
    {
        const DXOperatorSignInfo &info = DXGetOperatorSign(Sign);
        font.setFamily(QString::fromLatin1(info.family));
        return info.code;
    }
    double GetSigmaScale() override { return DXGetOperatorSign(Sign).scale; }
};

#define DX_FORMULA_OPERATOR(name, layout, id, sign) \
    using name = CDXFormulaOperator<CDrawObject_Formula_Sigma##layout, id, DXOperatorSign::sign>;

DX_FORMULA_OPERATOR(CDrawObject_Formula_ChengJi, , 1410, Product)
DX_FORMULA_OPERATOR(CDrawObject_Formula_ChengJi_Dn, _Dn, 1411, Product)
DX_FORMULA_OPERATOR(CDrawObject_Formula_ChengJi_Dn1, _Dn1, 1412, Product)
DX_FORMULA_OPERATOR(CDrawObject_Formula_ChengJi_UpDn, _UpDn, 1413, Product)
DX_FORMULA_OPERATOR(CDrawObject_Formula_ChengJi_UpDn1, _UpDn1, 1414, Product)
DX_FORMULA_OPERATOR(CDrawObject_Formula_HunHeJi, , 1420, Coproduct)
DX_FORMULA_OPERATOR(CDrawObject_Formula_HunHeJi_Dn, _Dn, 1421, Coproduct)
DX_FORMULA_OPERATOR(CDrawObject_Formula_HunHeJi_Dn1, _Dn1, 1422, Coproduct)
DX_FORMULA_OPERATOR(CDrawObject_Formula_HunHeJi_UpDn, _UpDn, 1423, Coproduct)
DX_FORMULA_OPERATOR(CDrawObject_Formula_HunHeJi_UpDn1, _UpDn1, 1424, Coproduct)
DX_FORMULA_OPERATOR(CDrawObject_Formula_JiaoJi, , 1430, Intersection)
DX_FORMULA_OPERATOR(CDrawObject_Formula_JiaoJi_Dn, _Dn, 1431, Intersection)
DX_FORMULA_OPERATOR(CDrawObject_Formula_JiaoJi_Dn1, _Dn1, 1432, Intersection)
DX_FORMULA_OPERATOR(CDrawObject_Formula_JiaoJi_UpDn, _UpDn, 1433, Intersection)
DX_FORMULA_OPERATOR(CDrawObject_Formula_JiaoJi_UpDn1, _UpDn1, 1434, Intersection)
DX_FORMULA_OPERATOR(CDrawObject_Formula_BingJi, , 1440, Union)
DX_FORMULA_OPERATOR(CDrawObject_Formula_BingJi_Dn, _Dn, 1441, Union)
DX_FORMULA_OPERATOR(CDrawObject_Formula_BingJi_Dn1, _Dn1, 1442, Union)
DX_FORMULA_OPERATOR(CDrawObject_Formula_BingJi_UpDn, _UpDn, 1443, Union)
DX_FORMULA_OPERATOR(CDrawObject_Formula_BingJi_UpDn1, _UpDn1, 1444, Union)
DX_FORMULA_OPERATOR(CDrawObject_Formula_Jifen, , 1500, Integral)
DX_FORMULA_OPERATOR(CDrawObject_Formula_Jifen_Dn, _Dn, 1501, Integral)
DX_FORMULA_OPERATOR(CDrawObject_Formula_Jifen_Dn1, _Dn1, 1502, Integral)
DX_FORMULA_OPERATOR(CDrawObject_Formula_Jifen_UpDn, _UpDn, 1503, Integral)
DX_FORMULA_OPERATOR(CDrawObject_Formula_Jifen_UpDn1, _UpDn1, 1504, Integral)
DX_FORMULA_OPERATOR(CDrawObject_Formula_Jifen2, , 1510, DoubleIntegral)
DX_FORMULA_OPERATOR(CDrawObject_Formula_Jifen2_Dn, _Dn, 1511, DoubleIntegral)
DX_FORMULA_OPERATOR(CDrawObject_Formula_Jifen2_Dn1, _Dn1, 1512, DoubleIntegral)
DX_FORMULA_OPERATOR(CDrawObject_Formula_Jifen3, , 1520, TripleIntegral)
DX_FORMULA_OPERATOR(CDrawObject_Formula_Jifen3_Dn, _Dn, 1521, TripleIntegral)
DX_FORMULA_OPERATOR(CDrawObject_Formula_Jifen3_Dn1, _Dn1, 1522, TripleIntegral)
DX_FORMULA_OPERATOR(CDrawObject_Formula_Jifen_O, , 1550, ContourIntegral)
DX_FORMULA_OPERATOR(CDrawObject_Formula_Jifen_O_Dn, _Dn, 1551, ContourIntegral)
DX_FORMULA_OPERATOR(CDrawObject_Formula_Jifen_O_Dn1, _Dn1, 1552, ContourIntegral)
DX_FORMULA_OPERATOR(CDrawObject_Formula_Jifen_O2, , 1560, DoubleContourIntegral)
DX_FORMULA_OPERATOR(CDrawObject_Formula_Jifen_O2_Dn, _Dn, 1561, DoubleContourIntegral)
DX_FORMULA_OPERATOR(CDrawObject_Formula_Jifen_O2_Dn1, _Dn1, 1562, DoubleContourIntegral)
DX_FORMULA_OPERATOR(CDrawObject_Formula_Jifen_O3, , 1570, TripleContourIntegral)
DX_FORMULA_OPERATOR(CDrawObject_Formula_Jifen_O3_Dn, _Dn, 1571, TripleContourIntegral)
DX_FORMULA_OPERATOR(CDrawObject_Formula_Jifen_O3_Dn1, _Dn1, 1572, TripleContourIntegral)

#undef DX_FORMULA_OPERATOR

#endif // FORMULAOPERATOR_H
