/*
 * Lays out and draws a formula whose centre can have patterns of dots and crosses on its four
 * sides and a further line stacked above and below it. Sub-area 0 is the centre, a line above
 * comes next and a line below is last; the bits in m_byConnect have to agree with the number of
 * areas. RecalcSize, ResetSubAreaPos and GetBaseLine count the same strips of height, so a change
 * to one belongs in all three. ReInit brings size, positions and the parent's text up to date
 * after a change.
 */
#include "chemistry/electronformula.h"

#include "chemistry/chemistryroot.h"
#include "foundation/filetag.h"
#include "subjectpages/propertychemistryelectronformula.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace {

// The marks of each pattern at the first place, the centre and the second
// place: '.' a dot, 'x' a cross, ' ' nothing.
const char kPatterns[CDrawObject_Chemistry_Electron_Formula::kPatternCount][4] = {
    " . ", " x ", ". .", "x x", ". x", "x .", "...", "xxx", "..x", "xx.", ".xx", "x..",
};

// How many places a pattern fills: 1, 2 or 3 (0 for none).
int marksOf(int nCode)
{
    // Follows the order of kPatterns: codes 1 and 2 have one mark, 3 to 6 two, 7 to 12 three. A
    // pattern moved to another group would be given the wrong width.
    return nCode <= 0 || nCode > 12 ? 0 : nCode <= 2 ? 1 : nCode <= 6 ? 2 : 3;
}

} // namespace

CDXTypesetArea *CDrawObject_Chemistry_Electron_Formula::Above() const
{
    return (m_byConnect & kLinkAbove) ? GetSubArea(1) : nullptr;
}

CDXTypesetArea *CDrawObject_Chemistry_Electron_Formula::Below() const
{
    // With one stacked line the last index is 1, the same as for a line above, so the bit alone
    // decides its role. With the centre alone and the bit set this is the centre itself, which
    // ResetSubAreaPos checks for.
    return (m_byConnect & kLinkBelow) ? GetSubArea(m_arrSubArea.size() - 1) : nullptr;
}

bool CDrawObject_Chemistry_Electron_Formula::IsSubAreaListValid()
{
    const int n = m_arrSubArea.size();
    return n >= 1 && n <= 3 && SubAreasAllOf(9810, n);
}

long CDrawObject_Chemistry_Electron_Formula::GetDotSize()
{
    CDXTypesetArea *pCentral = Central();
    return pCentral ? pCentral->m_nHeight / 12 : 0;
}

long CDrawObject_Chemistry_Electron_Formula::GetUpDownDotsTotalWidth()
{
    // Three dot sizes for each place, counted for the fuller of the two patterns: with a dot size
    // of 20, two marks above and three below need 20 * 3 * 3 = 180.
    return GetDotSize() * 3 * std::max(marksOf(m_byTop), marksOf(m_byBottom));
}

void CDrawObject_Chemistry_Electron_Formula::Assign(CDrawObject *pSrc)
{
    CDrawObject_Formula::Assign(pSrc);
    auto *p = dynamic_cast<CDrawObject_Chemistry_Electron_Formula *>(pSrc);
    if (!p || p == this)
        return;
    m_byLeft = p->m_byLeft;
    m_byRight = p->m_byRight;
    m_byTop = p->m_byTop;
    m_byBottom = p->m_byBottom;
    m_byConnect = p->m_byConnect;
}

CDXTypesetArea *CDrawObject_Chemistry_Electron_Formula::NewLine()
{
    auto *pArea = new CChemistryEquationTypesetArea;
    pArea->m_pParent = this;
    pArea->Init(0);
    pArea->m_nAnchorLine = m_nAnchorLine;
    return pArea;
}

bool CDrawObject_Chemistry_Electron_Formula::Init(int nSize)
{
    CDXTypesetArea *pCentral = AddNewSubArea(new CChemistryEquationTypesetArea, nSize);
    pCentral->m_nAnchorLine = m_nAnchorLine;
    // The marks are chosen as the formula is made; Cancel makes none.
    if (!DXChemistryRoot::RunCreationDialog(this))
        return false;
    RecalcSize();
    return true;
}

void CDrawObject_Chemistry_Electron_Formula::ReInit()
{
    // The size comes first because the areas are then centred in m_nWidth. The parent sets its
    // text last, from the anchor line on, a negative anchor being taken as 0.
    RecalcSize();
    ResetSubAreaPos();
    if (CDXTypesetArea *pArea = GetParentTypesetArea())
        pArea->Typeset(std::max<long>(0, m_nAnchorLine), -1);
}

bool CDrawObject_Chemistry_Electron_Formula::RecalcSize()
{
    CDXTypesetArea *pCentral = Central();
    if (!pCentral)
        return false;
    const long d = GetDotSize();
    long w = std::max<long>(pCentral->m_nWidth, GetUpDownDotsTotalWidth());
    long h = pCentral->m_nHeight;
    // The centre is placed in the middle of the frame, so 5 * d for one side leaves 2.5 * d on
    // either hand: room for a mark whose middle is 2 * d out and whose radius is d / 2. For a
    // centre 200 wide and 240 high d is 20, and a single mark at the left and at the top makes the
    // frame 300 by 280.
    if (m_byLeft)
        w += 5 * d;
    if (m_byRight)
        w += 5 * d;
    if (m_byTop)
        h += 2 * d;
    if (m_byBottom)
        h += 2 * d;
    for (int i = 1; i < m_arrSubArea.size() && i < 3; ++i) {
        w = std::max<long>(w, m_arrSubArea.at(i)->m_nWidth);
        h += m_arrSubArea.at(i)->m_nHeight;
    }
    return SetSize(w, h);
}

void CDrawObject_Chemistry_Electron_Formula::ResetSubAreaPos()
{
    CDXTypesetArea *pCentral = Central();
    if (!pCentral)
        return;
    const long nMinWidth = pCentral->GetDefaultFontSize() / 2;
    for (CDXTypesetArea *pArea : qAsConst(m_arrSubArea)) {
        pArea->m_nAnchorLine = m_nAnchorLine;
        // Widened before it is placed, since the centring uses the final width.
        WidenSubArea(pArea, nMinWidth);
        pArea->m_nX = qint32(m_nX + (m_nWidth - pArea->m_nWidth) / 2);
    }
    const long d = GetDotSize();
    long y = m_nY;
    if (CDXTypesetArea *pAbove = Above()) {
        pAbove->m_nY = qint32(y);
        y += pAbove->m_nHeight;
    }
    if (m_byTop)
        y += 2 * d;
    pCentral->m_nY = qint32(y);
    y += pCentral->m_nHeight;
    if (m_byBottom)
        y += 2 * d;
    if (CDXTypesetArea *pBelow = Below(); pBelow && pBelow != pCentral)
        pBelow->m_nY = qint32(y);
}

long CDrawObject_Chemistry_Electron_Formula::GetBaseLine(int &nKind)
{
    nKind = 3;
    CDXTypesetArea *pCentral = Central();
    if (!pCentral)
        return m_nHeight / 2;
    // The ascent of the centre's first line, moved down by what stands above the centre: an ascent
    // of 180, 40 for top marks and 240 for a line above give 460.
    long y = GetFirstLineAscent(pCentral);
    if (m_byTop)
        y += 2 * GetDotSize();
    if (CDXTypesetArea *pAbove = Above())
        y += pAbove->m_nHeight;
    return y;
}

void CDrawObject_Chemistry_Electron_Formula::Remove(int nIndex)
{
    CDXTypesetArea *pArea = GetSubArea(nIndex);
    if (!pArea || nIndex == 0)
        return;
    // The caret leaves a line that goes.
    if (DXChemistryRoot::ActiveArea(this) == pArea)
        DXChemistryRoot::SetActiveArea(this, Central());
    m_arrSubArea.removeAt(nIndex);
    delete pArea;
}

void CDrawObject_Chemistry_Electron_Formula::SetConnection(quint8 byBits)
{
    byBits &= kLinkAbove | kLinkBelow;
    const quint8 byOld = m_byConnect & (kLinkAbove | kLinkBelow);
    if (byBits == byOld || m_arrSubArea.isEmpty())
        return;
    if (byBits == 0) {
        while (m_arrSubArea.size() > 1)
            Remove(m_arrSubArea.size() - 1);
    } else if (byBits == 3) {
        if (byOld == 0) {
            m_arrSubArea.append(NewLine());
            m_arrSubArea.append(NewLine());
        } else if (byOld == kLinkAbove) {
            m_arrSubArea.append(NewLine());
        } else {
            // The line already there is the one below and has to stay last, so the new one goes in
            // before it: centre, old becomes centre, new, old. When the old line is the one above,
            // the new one is appended after it instead.
            m_arrSubArea.insert(1, NewLine());
        }
    } else if (byOld == 3) {
        // Down to one stacked line: the other one goes.
        Remove(byBits == kLinkAbove ? 2 : 1);
    } else if (byOld == 0) {
        m_arrSubArea.append(NewLine());
    }
    // Between above and below the one stacked line only changes its role.
    m_byConnect = byBits;
}

bool CDrawObject_Chemistry_Electron_Formula::Read(QIODevice *pDevice)
{
    const bool bWhole = CDrawObject_Formula::Read(pDevice);
    // The stacked lines are those the record holds, whatever its bits say.
    switch (m_arrSubArea.size()) {
    case 2:
        // Two areas mean one stacked line, so exactly one bit may be set; a record with neither or
        // both has its line placed above.
        if ((m_byConnect & 3) == 0 || (m_byConnect & 3) == 3)
            m_byConnect = kLinkAbove;
        break;
    case 3: m_byConnect = kLinkAbove | kLinkBelow; break;
    default: m_byConnect = 0; break;
    }
    return bWhole;
}

bool CDrawObject_Chemistry_Electron_Formula::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    if (nTag != DX_TAG_ELECTRON_FORMULA)
        return false;
    // The codes are read into a buffer first, so a block that is too short or breaks off changes
    // no field. The result is true even then, because the tag was this class's.
    quint8 v[5] = {0, 0, 0, 0, 0};
    if (nLength < 5)
        return true;
    for (quint8 &b : v)
        if (!DxRead(pDevice, b))
            return true;
    m_byLeft = v[0];
    m_byRight = v[1];
    m_byTop = v[2];
    m_byBottom = v[3];
    m_byConnect = v[4];
    return true;
}

void CDrawObject_Chemistry_Electron_Formula::OnSaveDeriveProperty(QIODevice *pDevice)
{
    DxWrite<quint16>(pDevice, DX_TAG_ELECTRON_FORMULA);
    DxWrite<quint32>(pDevice, 5);
    for (quint8 b : {m_byLeft, m_byRight, m_byTop, m_byBottom, m_byConnect})
        DxWrite<quint8>(pDevice, b);
}

void CDrawObject_Chemistry_Electron_Formula::CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages,
                                                                         QStringList &titles)
{
    pages.append(new CPropertyChemistryElectronFormula(nullptr));
    titles.append(QStringLiteral("IDS_PROPERTY_ELECTRON_FORMULA"));
}

void CDrawObject_Chemistry_Electron_Formula::OnInitPropertyDialogData(int, CObjectPropertySheet *pSheet)
{
    auto *pPage = qobject_cast<CPropertyChemistryElectronFormula *>(pSheet);
    if (!pPage)
        return;
    pPage->m_nLeftElectron = m_byLeft;
    pPage->m_nRightElectron = m_byRight;
    pPage->m_nTopElectron = m_byTop;
    pPage->m_nBottomElectron = m_byBottom;
    pPage->m_bLinkAbove = (m_byConnect & kLinkAbove) != 0;
    pPage->m_bLinkBelow = (m_byConnect & kLinkBelow) != 0;
}

bool CDrawObject_Chemistry_Electron_Formula::OnSavePropertyDialogData(int, CObjectPropertySheet *pSheet)
{
    auto *pPage = qobject_cast<CPropertyChemistryElectronFormula *>(pSheet);
    if (!pPage)
        return false;
    // The page hands a code no picker lists (one read from a file) back
    // as it came.
    m_byLeft = quint8(pPage->m_nLeftElectron);
    m_byRight = quint8(pPage->m_nRightElectron);
    m_byTop = quint8(pPage->m_nTopElectron);
    m_byBottom = quint8(pPage->m_nBottomElectron);
    // Not assigned directly like the codes: the lines themselves have to be added or deleted to
    // match the bits.
    SetConnection(quint8((pPage->m_bLinkAbove ? kLinkAbove : 0) | (pPage->m_bLinkBelow ? kLinkBelow : 0)));
    return true;
}

void CDrawObject_Chemistry_Electron_Formula::DrawDot(QPainter &painter, bool bCross, int x, int y, int r)
{
    if (!bCross) {
        painter.setBrush(painter.pen().color());
        painter.drawEllipse(QPoint(x, y), r, r);
        return;
    }
    painter.drawLine(x - r, y - r, x + r, y + r);
    painter.drawLine(x - r, y + r, x + r, y - r);
}

void CDrawObject_Chemistry_Electron_Formula::DrawDots(QPainter &painter, int nCode, int x, int y, int c, int d,
                                                      int nRadius)
{
    if (nCode < 1 || nCode > kPatternCount)
        return;
    const int r = std::max(nRadius, 2);
    // c spreads the marks across and d down, the outer ones c / 2 or d / 4 from the middle: beside
    // a centre 240 pixels high they stand at -60, 0 and 60.
    const QPoint places[3] = {QPoint(x - c / 2, y - d / 4), QPoint(x, y), QPoint(x + c / 2, y + d / 4)};
    for (int i = 0; i < 3; ++i) {
        const char mark = kPatterns[nCode - 1][i];
        if (mark != ' ')
            DrawDot(painter, mark == 'x', places[i].x(), places[i].y(), r);
    }
}

void CDrawObject_Chemistry_Electron_Formula::DrawNormal(QPainter &painter, QPoint *pPoints)
{
    CDrawObject_Formula::DrawNormal(painter, pPoints);
    CDXTypesetArea *pCentral = Central();
    if (!pCentral)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(QColor::fromRgba(m_argbColor));
    pen.setStyle(Qt::SolidLine);
    pen.setWidth(int(std::max<long>(1, ToPixel(10))));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QRect rc = pCentral->GetRect();
    const long w = GetUpDownDotsTotalWidth();
    // A centre narrower than its marks counts as being as wide as they are, which also moves the
    // side marks outwards.
    if (rc.width() < w) {
        const int grow = int((w - rc.width()) / 2);
        rc.adjust(-grow, 0, grow, 0);
    }
    const QRect d = ToDevice(rc);
    const int L = d.left(), T = d.top(), R = d.right(), B = d.bottom();
    const int r = int(ToPixel(GetDotSize()));
    const int u = r / 2;
    // QRect's bottom() and right() are the last pixels inside, hence the + 1 for the full height
    // and width.
    const int H = B + 1 - T;
    // Limiting the spread to the height keeps the marks over a wide text together: at 600 by 240
    // pixels the outer ones stand 120 from the middle, not 300.
    const int N = std::min(R + 1 - L, H);
    DrawDots(painter, m_byLeft, L - 2 * r, (T + B) / 2, 0, H, u);
    DrawDots(painter, m_byRight, R + 2 * r, (T + B) / 2, 0, H, u);
    DrawDots(painter, m_byTop, (L + R) / 2, T - r, N, 0, u);
    DrawDots(painter, m_byBottom, (L + R) / 2, B + r, N, 0, u);
    painter.restore();
}
