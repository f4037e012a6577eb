/*
 * Supplies the chemistry text area to a page text frame and to an inline formula, and derives the
 * baseline and the formula's size from it.
 */
#include "chemistry/chemistryequation.h"

CDrawObject_Chemistry_Equation::CDrawObject_Chemistry_Equation(long width, long height)
    : CDrawObject_Geometry_AbstractFloatText(new CChemistryEquationTypesetArea, width, height)
{
}

CChemistryEquationTypesetArea *CDrawObject_Chemistry_Equation::EquationArea() const
{
    return static_cast<CChemistryEquationTypesetArea *>(m_pArea);
}

long CDrawObject_Chemistry_Equation::GetBaseLine(int &nKind)
{
    nKind = 3;
    return m_nMarginTop + EquationArea()->m_nLineAscent;
}

bool CDrawObject_Chemistry_Formula::Init(int nSize)
{
    // The area must exist first, because the formula's width and height are the area's plus the
    // gaps around it.
    CDXTypesetArea *pArea = AddNewSubArea(new CChemistryEquationTypesetArea, nSize);
    m_nWidth = qint32(pArea->m_nWidth + GetLeftGap() + GetRightGap());
    m_nHeight = qint32(pArea->m_nHeight + GetTopGap() + GetBottomGap());
    return true;
}
