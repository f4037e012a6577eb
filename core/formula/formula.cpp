// The formula base: slot ownership, records, caret moves between slots,
// hit tests and the drawing of slots with their empty-slot boxes.

#include "formula/formula.h"

#include "chemistry/chemistrytextarea.h"
#include "document/commanddialogs.h"
#include "formula/formulaareas.h"
#include "foundation/filetag.h"
#include "layout/columntypesetarea.h"
#include "layout/pagetypesetarea.h"
#include "layout/paratypesetarea.h"
#include "layout/typesetroot.h"

#include <QtCore/QBuffer>
#include <QtGui/QPainter>

#include <algorithm>

namespace {

// Every key not listed here, Left and Up among them, counts as a backward move.
bool isForwardKey(quint32 nKey)
{
    return nKey == Qt::Key_End || nKey == Qt::Key_Right || nKey == Qt::Key_Down
            || nKey == Qt::Key_PageDown;
}

} // namespace

int DXAskLevelCount(int nInitial)
{
    const int n = InputNumber(QStringLiteral("IDS_INPUTNUMBERDIALOG_LEVEL"),
                              QStringLiteral("IDS_INPUTNUMBERDIALOG_LEVEL_PROMPT"), 1, kDXMaxLevelCount, nInitial);
    // An answer beyond the range counts as cancelled.
    return n <= kDXMaxLevelCount ? n : 0;
}

CDrawObject_Formula::CDrawObject_Formula()
    : CDrawObject(0, 0)
{
}

// The formula owns its slots; whoever empties the list elsewhere must delete them as well.
CDrawObject_Formula::~CDrawObject_Formula()
{
    qDeleteAll(m_arrSubArea);
}

// Takes ownership of the area and makes the formula its parent, which is how a slot finds its way
// back to the formula. A null area is ignored.
void CDrawObject_Formula::AddSubArea(CDXTypesetArea *pArea)
{
    if (!pArea)
        return;
    pArea->m_pParent = this;
    m_arrSubArea.append(pArea);
}

bool CDrawObject_Formula::IsOutputDrawing()
{
    return DXRoot::IsOutputDrawing();
}

// The slot has its parent before Init runs. Unlike in AddSubArea, a null area is not allowed here.
CDXTypesetArea *CDrawObject_Formula::AddNewSubArea(CDXTypesetArea *pArea, int nSize)
{
    AddSubArea(pArea);
    pArea->Init(nSize);
    return pArea;
}

bool CDrawObject_Formula::SubAreasAre(std::initializer_list<int> classes) const
{
    // Comparing the sizes first keeps the indexed access below within the list.
    if (m_arrSubArea.size() != int(classes.size()))
        return false;
    int i = 0;
    for (int nClass : classes)
        if (m_arrSubArea.at(i++)->GetClass() != nClass)
            return false;
    return true;
}

bool CDrawObject_Formula::SubAreasAllOf(int nClass, int nCount) const
{
    // A count below 1 is refused here because all_of answers true for an empty list.
    if (nCount < 1 || m_arrSubArea.size() != nCount)
        return false;
    return std::all_of(m_arrSubArea.cbegin(), m_arrSubArea.cend(),
                       [nClass](CDXTypesetArea *pArea) { return pArea->GetClass() == nClass; });
}

// Asks for the number of levels and creates all slots at once: 3 levels with 2 slots each and 1
// extra make 7. A cancelled question returns false before any slot is added.
bool CDrawObject_Formula::AddLevelSubAreas(int nInitial, int nPerLevel, int nExtra, int nSize)
{
    const int n = DXAskLevelCount(nInitial);
    if (n < 1)
        return false;
    for (int i = 0; i < nPerLevel * n + nExtra; ++i)
        AddNewSubArea(new CFormulaArithmeticCharTypesetArea, nSize);
    return true;
}

bool CDrawObject_Formula::HasLevelSubAreas(int nPerLevel, int nExtra) const
{
    // The reverse of AddLevelSubAreas. With 2 per level and 1 extra, 7 slots give 3 levels and 3 *
    // 2 + 1 = 7 fits; 8 slots also divide to 3 levels, but 7 is not 8, so the list is refused.
    // nPerLevel must not be zero.
    const int nLevels = (m_arrSubArea.size() - nExtra) / nPerLevel;
    return nLevels >= 1 && nLevels <= kDXMaxLevelCount && nLevels * nPerLevel + nExtra == m_arrSubArea.size()
            && SubAreasAllOf(9812, m_arrSubArea.size());
}

// Expects m_nAnchorLine to hold the new line already, with nOld the line before the move. The
// slots follow only if all of them still sat on the old line; the first loop checks this before
// anything is changed, so the list is never left half moved.
void CDrawObject_Formula::AnchorLineMoved(qint32 nOld)
{
    for (CDXTypesetArea *pSlot : qAsConst(m_arrSubArea))
        if (!pSlot || pSlot->m_nAnchorLine != nOld) {
            // One slot that is null or anchored elsewhere makes the cheap shift impossible, so the
            // positions are reset instead.
            ResetSubAreaPos();
            return;
        }
    for (CDXTypesetArea *pSlot : qAsConst(m_arrSubArea))
        pSlot->m_nAnchorLine = m_nAnchorLine;
}

void CDrawObject_Formula::AnchorSubAreas()
{
    for (CDXTypesetArea *pSlot : qAsConst(m_arrSubArea)) {
        pSlot->m_nAnchorLine = m_nAnchorLine;
        // Half the default font size is the least width, so a slot with little or no text still
        // has room to be seen and clicked.
        WidenSubArea(pSlot, pSlot->GetDefaultFontSize() / 2);
    }
}

// Answers whether either measure changed, so a caller can tell a real resize from a repeated
// layout.
bool CDrawObject_Formula::SetSize(long nWidth, long nHeight)
{
    const bool bChanged = nWidth != m_nWidth || nHeight != m_nHeight;
    m_nWidth = qint32(nWidth);
    m_nHeight = qint32(nHeight);
    return bChanged;
}

long CDrawObject_Formula::GetFirstLineAscent(CDXTypesetArea *pArea)
{
    return pArea && pArea->GetLineCount() > 0 ? pArea->GetLineAscent(0) : 0;
}

void CDrawObject_Formula::WidenSubArea(CDXTypesetArea *pArea, long nWidth)
{
    if (pArea && pArea->m_nWidth < nWidth)
        pArea->m_nWidth = qint32(nWidth);
}

// The device position of the rotation centre, which both ToDevice overloads subtract so that
// drawing is relative to that centre. Without a parent area, or when the centre comes back as the
// null point, nothing is shifted.
QPoint CDrawObject_Formula::GetDrawOrigin()
{
    CDXTypesetArea *pArea = GetParentTypesetArea();
    if (!pArea)
        return QPoint();
    QPoint ptCentre;
    pArea->GetTypesetRotateInfo(ptCentre);
    return ptCentre.isNull() ? QPoint() : DXRoot::LogicToDevice(pArea, ptCentre);
}

QPoint CDrawObject_Formula::ToDevice(QPoint ptLogic)
{
    return DXRoot::LogicToDevice(GetParentTypesetArea(), ptLogic) - GetDrawOrigin();
}

QRect CDrawObject_Formula::ToDevice(const QRect &rcLogic)
{
    CDXTypesetArea *pArea = GetParentTypesetArea();
    const QPoint o = GetDrawOrigin();
    return QRect(DXRoot::LogicToDevice(pArea, rcLogic.topLeft()) - o,
                 DXRoot::LogicToDevice(pArea, rcLogic.bottomRight()) - o);
}

long CDrawObject_Formula::ToPixel(long nMM)
{
    return DXRoot::MMToPixel(GetParentTypesetArea(), nMM);
}

QPen CDrawObject_Formula::GetFigurePen(long nWidthMM)
{
    QPen pen(QColor::fromRgba(m_argbColor));
    // At a small zoom the width can come out as 0 pixels; the lower bound of 1 applies then.
    pen.setWidth(int(std::max<long>(1, ToPixel(nWidthMM))));
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::BevelJoin);
    return pen;
}

// The ids are the class numbers that Write stores as block tags, so a slot is read back as the
// type it was saved from. An unknown id gives null, which the reader must check. The areas start
// without a parent; AddSubArea sets it.
CDXTypesetArea *CDrawObject_Formula::DXCreateCDXTypesetArea(int nId)
{
    switch (nId) {
    case 9801: return new CDXCharTypesetArea(nullptr);
    case 9802: return new CDXLineTypesetArea(nullptr);
    case 9803: return new CDXParaTypesetArea(nullptr);
    case 9804: return new CDXPageTypesetArea(nullptr);
    case 9805: return new CDXColumnTypesetArea(nullptr);
    case 9810: return new CChemistryEquationTypesetArea;
    case 9811: return new CPinyinLabelHanziTypesetArea;
    case 9812: return new CFormulaArithmeticCharTypesetArea;
    case 9813: return new CFormulaArithmeticLineTypesetArea;
    case 9814: return new CPinyinLabelPinyinTypesetArea;
    case 9820: return new CFormulaCharTypesetArea;
    case 9821: return new CFormulaLineTypesetArea;
    default: return nullptr;
    }
}

void CDrawObject_Formula::Assign(CDrawObject *pSrc)
{
    CDrawObject::Assign(pSrc);
    // A copy of a formula of the same class takes its colour and slots as
    // well, through the record, so that copied text keeps what was typed.
    auto *pFormula = dynamic_cast<CDrawObject_Formula *>(pSrc);
    // Copying from itself must stop here, since the slots are deleted further down.
    if (!pFormula || pFormula == this || pFormula->GetClass() != GetClass())
        return;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    // The source is written before the old slots are deleted, so a failed write leaves the present
    // ones in place.
    if (!pFormula->Write(&buffer))
        return;
    buffer.seek(0);
    qDeleteAll(m_arrSubArea);
    m_arrSubArea.clear();
    CDrawObject *pParent = m_pParent;
    Read(&buffer);
    // Whatever Read does to the parent, the copy stays attached to the one it had.
    m_pParent = pParent;
}

bool CDrawObject_Formula::FindCompare(CDrawObject *pOther)
{
    auto *pFormula = dynamic_cast<CDrawObject_Formula *>(pOther);
    if (!pFormula || pFormula->GetClass() != GetClass())
        return false;
    // Walks the slots of the other formula, so each of them needs a match at the same index here,
    // while further slots of this formula are not looked at: 2 slots can match the first 2 of 3.
    for (int i = 0; i < pFormula->m_arrSubArea.size(); ++i) {
        if (i >= m_arrSubArea.size() || !m_arrSubArea.at(i)->FindCompare(pFormula->m_arrSubArea.at(i)))
            return false;
    }
    return true;
}

long CDrawObject_Formula::FindTypeset(CDXTypesetArea *pArea, long)
{
    for (CDXTypesetArea *pSlot : qAsConst(m_arrSubArea)) {
        if (pSlot == pArea)
            return 1;
        // Formulas can sit inside a slot's text, so the search goes down through the embedded
        // objects as well.
        for (CDrawObject *pObject : qAsConst(pSlot->m_arrEmbedObject))
            if (pObject && pObject->FindTypeset(pArea, 0))
                return 1;
    }
    return 0;
}

CDXTypesetArea *CDrawObject_Formula::GetInitActiveArea()
{
    return m_arrSubArea.isEmpty() ? nullptr : m_arrSubArea.first();
}

long CDrawObject_Formula::GetBaseLine(int &nMode)
{
    nMode = 1;
    return m_nHeight / 2;
}

// Walks blocks made of a 2-byte tag, a 4-byte length and the payload, until a tag of 0. The answer
// is true only when that end mark was reached; a header or payload that would run past nEnd gives
// false. A tag at position 100 with length 10 has its payload at 106 and its end at 116.
bool DXReadBlockList(QIODevice *pDevice, qint64 nEnd,
                     const std::function<bool(quint16, quint32, qint64)> &handle)
{
    for (;;) {
        quint16 nTag = 0;
        quint32 nLength = 0;
        if (!DxHasBytes(pDevice, 2, nEnd) || !DxRead(pDevice, nTag))
            return false;
        if (nTag == 0)
            return true;
        if (!DxHasBytes(pDevice, 4, nEnd) || !DxRead(pDevice, nLength) || !DxHasBytes(pDevice, nLength, nEnd))
            return false;
        const qint64 nBlockEnd = pDevice->pos() + nLength;
        // A handler that answers false does not stop the walk: the flag notes that something was
        // left out, and the next block is read as usual.
        if (!handle(nTag, nLength, nBlockEnd))
            g_bMissingHigherInfo = true;
        // Seeking to the computed end keeps the walk in step, however much of the payload the
        // handler consumed.
        if (!pDevice->seek(nBlockEnd))
            return false;
    }
}

bool CDrawObject_Formula::Read(QIODevice *pDevice)
{
    // A record cut short may still be kept by its list: its slots must fit
    // the class all the same.
    const bool bWhole = ReadFormulaRecord(pDevice);
    // KeepValidSubAreas stands first on purpose: the other way round, && would skip the check for
    // a damaged record.
    return KeepValidSubAreas() && bWhole;
}

bool CDrawObject_Formula::KeepValidSubAreas()
{
    if (IsSubAreaListValid())
        return true;
    // Slots that do not fit the class are never laid out: the formula is
    // left without any.
    qDeleteAll(m_arrSubArea);
    m_arrSubArea.clear();
    return false;
}

bool CDrawObject_Formula::ReadFormulaRecord(QIODevice *pDevice)
{
    const qint64 nEnd = GetRecordEnd();
    if (!pDevice)
        return false;
    // The object part must be whole: its reader takes a list cut short as
    // ended, which would let the rest of a damaged record pass.
    const qint64 nStart = pDevice->pos();
    // A trial pass over the object part: 20 fixed bytes, then its block list, with every block
    // accepted and nothing stored. It only finds out whether the list is complete and where it
    // ends.
    if (!DxHasBytes(pDevice, 20, nEnd) || !pDevice->seek(nStart + 20)
        || !DXReadBlockList(pDevice, nEnd, [](quint16, quint32, qint64) { return true; }))
        return false;
    const qint64 nObjectEnd = pDevice->pos();
    // Goes back and reads the object part for real, then moves to the end found by the trial pass,
    // so the colour is read from the right place wherever the base reader stopped.
    if (!pDevice->seek(nStart) || !CDrawObject::Read(pDevice) || !pDevice->seek(nObjectEnd))
        return false;
    if (!DxHasBytes(pDevice, 4, nEnd) || !DxRead(pDevice, m_argbColor))
        return false;
    // Each slot reads from its own block only, so a damaged slot cannot
    // reach into what follows it.
    const bool bWhole = DXReadBlockList(pDevice, nEnd, [&](quint16 nTag, quint32 nLength, qint64) {
        // A tag without a matching class adds no slot; the list reader then flags it and skips the
        // block.
        CDXTypesetArea *pArea = DXCreateCDXTypesetArea(nTag);
        if (!pArea)
            return false;
        QByteArray payload = pDevice->read(nLength);
        // The slot is attached before it reads, so its parent is known during Read and
        // CheckContent, and the formula already owns it if its content is damaged.
        AddSubArea(pArea);
        QBuffer buffer(&payload);
        buffer.open(QIODevice::ReadOnly);
        pArea->Read(&buffer);
        pArea->CheckContent(true);
        return true;
    });
    return bWhole;
}

// The order must match ReadFormulaRecord: the object part, the colour, one block per slot tagged
// with its class number, then the end mark that the list reader needs to call the record whole.
bool CDrawObject_Formula::Write(QIODevice *pDevice)
{
    if (!CDrawObject::Write(pDevice))
        return false;
    DxWrite<quint32>(pDevice, m_argbColor);
    for (CDXTypesetArea *pArea : qAsConst(m_arrSubArea)) {
        CSaveFileBlockTag block;
        block.Begin(pDevice, quint16(pArea->GetClass()), 0);
        pArea->Write(pDevice);
        block.End();
    }
    DxWriteEndMark(pDevice);
    return true;
}

void CDrawObject_Formula::DrawNormal(QPainter &painter, QPoint *)
{
    CDXTypesetArea *pArea = GetParentTypesetArea();
    CDXTypesetArea *pCurrent = DXRoot::ActiveArea(pArea);
    // The caret's slot is framed on the screen; empty slots are edit marks
    // that show and hide with the paragraph marks. Neither reaches a
    // picture or a printed page.
    const bool bScreen = GetDocumentRoot() != nullptr && DXRoot::IsDrawingOnScreen(pArea);
    const bool bMarks = bScreen && DXRoot::IsShowingEditMarks(pArea);
    for (CDXTypesetArea *pSlot : qAsConst(m_arrSubArea)) {
        // A text of fewer than two characters counts as empty.
        const bool bEmpty = pSlot->m_strText.size() < 2;
        const bool bCaret = pCurrent == pSlot;
        if (!bEmpty && !bCaret) {
            pSlot->DrawNormal(painter, nullptr);
            continue;
        }
        // The slot with the caret gets a black frame on the screen even while edit marks are
        // hidden; other empty slots get a grey one only when the marks are shown.
        if (bCaret ? bScreen : bMarks) {
            const QPen old = painter.pen();
            QPen pen(bCaret ? QColor(0, 0, 0) : QColor(128, 128, 128));
            pen.setWidth(1);
            pen.setStyle(Qt::DashLine);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(ToDevice(pSlot->GetRect()));
            // The pen is put back before the slot's text is drawn, so the dashes do not carry over
            // into it.
            painter.setPen(old);
        }
        if (!bEmpty)
            pSlot->DrawNormal(painter, nullptr);
    }
}

CDrawObject *CDrawObject_Formula::GetMouseOverDrawObject(QPoint pt, CDrawObject *)
{
    CDXTypesetArea *pArea = GetParentTypesetArea();
    for (CDXTypesetArea *pSlot : qAsConst(m_arrSubArea)) {
        const QRect rcLogic = pSlot->GetRect();
        // Compared in plain device coordinates, without the draw origin that ToDevice would
        // subtract.
        const QRect rc(DXRoot::LogicToDevice(pArea, rcLogic.topLeft()),
                       DXRoot::LogicToDevice(pArea, rcLogic.bottomRight()));
        if (!rc.contains(pt))
            continue;
        CDrawObject *pInner = pSlot->GetMouseOverDrawObject(pt, nullptr);
        // An object inside the slot wins over the slot itself, and the first slot containing the
        // point ends the search.
        return pInner ? pInner : pSlot;
    }
    return nullptr;
}

// Without a current slot the caret enters at the first slot for a forward key and at the last for
// a backward one. Otherwise it moves by one: among 3 slots, Right goes from index 1 to 2, and from
// 2 the answer is null because no slot follows. An area that is not a slot of this formula also
// gives null.
CDXTypesetArea *CDrawObject_Formula::GetActiveTypesetArea(quint32 nKey, CDXTypesetArea *pCurrent)
{
    if (m_arrSubArea.isEmpty())
        return nullptr;
    const bool bForward = isForwardKey(nKey);
    if (!pCurrent)
        return bForward ? m_arrSubArea.first() : m_arrSubArea.last();
    const int i = m_arrSubArea.indexOf(pCurrent);
    if (i < 0)
        return nullptr;
    const int j = bForward ? i + 1 : i - 1;
    return j >= 0 && j < m_arrSubArea.size() ? m_arrSubArea.at(j) : nullptr;
}

void CDrawObject_Formula::ChangeFont(CFontDescr *pFont)
{
    for (CDXTypesetArea *pSlot : qAsConst(m_arrSubArea))
        pSlot->ChangeFont(pFont);
}

void CDrawObject_Formula::ChangeAllContentFont(CFontDescr *pFont)
{
    for (CDXTypesetArea *pSlot : qAsConst(m_arrSubArea))
        pSlot->ChangeAllContentFont(pFont);
}

void CDrawObject_Formula::ChangeFont(int nKind, QString &strFamily, double dSize, quint32 nColor,
                                     bool bBold, bool bItalic, bool bUnderline, bool)
{
    // Kind 2 also changes the formula's own colour, which GetFigurePen draws with, so the figure
    // matches its text.
    if (nKind == 2)
        m_argbColor = nColor;
    // A formula inside a selection changes all of its slots' text.
    for (CDXTypesetArea *pSlot : qAsConst(m_arrSubArea))
        pSlot->ChangeFont(nKind, strFamily, dSize, nColor, bBold, bItalic, bUnderline, true);
}

void CDrawObject_Formula::AlterFontDsr(QVector<quint16> &map)
{
    for (CDXTypesetArea *pSlot : qAsConst(m_arrSubArea))
        pSlot->AlterFontDsr(map);
}

void CDrawObject_Formula::AlterParaDsr(QVector<quint16> &paraMap, QVector<quint16> &itemMap)
{
    for (CDXTypesetArea *pSlot : qAsConst(m_arrSubArea))
        pSlot->AlterParaDsr(paraMap, itemMap);
}

// Null when the formula has no parent or its parent is not an area; callers that dereference the
// result must check it.
CDXTypesetArea *CDrawObject_Formula::GetParentTypesetArea()
{
    return m_pParent ? m_pParent->AsTypesetArea() : nullptr;
}
