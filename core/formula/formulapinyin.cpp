// Stacked labels, one-slot formulas and the pinyin formulas.

#include "formula/formulapinyin.h"

#include "document/commanddialogs.h"
#include "document/dratypesetarea.h"
#include "formula/formulaareas.h"
#include "foundation/filetag.h"
#include "layout/typesetroot.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace {

long firstLineAscent(CDXTypesetArea *pArea)
{
    return pArea && pArea->GetLineCount() > 0 ? pArea->GetLineAscent(0) : 0;
}

} // namespace

// --- stacked label -----------------------------------------------------------------

CDXTypesetArea *CDrawObject_Formula_Label_Up::CreateBodyArea() { return new CFormulaCharTypesetArea; }
CDXTypesetArea *CDrawObject_Formula_Label_Up::CreateNoteArea() { return new CFormulaCharTypesetArea; }

bool CDrawObject_Formula_Label_Up::Init(int nSize)
{
    CDXTypesetArea *pBody = CreateBodyArea();
    AddSubArea(pBody);
    pBody->Init(nSize);
    CDXTypesetArea *pNote = CreateNoteArea();
    AddSubArea(pNote);
    pNote->Init(nSize * 3 / 5);
    m_nWidth = pBody->m_nWidth;
    m_nHeight = pBody->m_nHeight + pNote->m_nHeight;
    return true;
}

bool CDrawObject_Formula_Label_Up::RecalcSize()
{
    long w = 0, h = 0;
    for (CDXTypesetArea *pSlot : qAsConst(m_arrSubArea)) {
        w = std::max<long>(w, pSlot->m_nWidth);
        h += pSlot->m_nHeight;
    }
    const bool bChanged = w != m_nWidth || h != m_nHeight;
    m_nWidth = qint32(w);
    m_nHeight = qint32(h);
    return bChanged;
}

void CDrawObject_Formula_Label_Up::ResetSubAreaPos()
{
    if (m_arrSubArea.size() < 2)
        return;
    long nWidest = 0;
    for (CDXTypesetArea *pSlot : qAsConst(m_arrSubArea))
        nWidest = std::max<long>(nWidest, pSlot->m_nWidth);
    for (CDXTypesetArea *pSlot : qAsConst(m_arrSubArea)) {
        pSlot->m_nAnchorLine = m_nAnchorLine;
        pSlot->m_nX = qint32(m_nX + (nWidest - pSlot->m_nWidth) / 2);
    }
    CDXTypesetArea *pBody = m_arrSubArea.at(0);
    CDXTypesetArea *pNote = m_arrSubArea.at(1);
    pNote->m_nY = m_nY;
    pBody->m_nY = m_nY + pNote->m_nHeight;
}

long CDrawObject_Formula_Label_Up::GetBaseLine(int &nMode)
{
    if (m_arrSubArea.size() < 2)
        return CDrawObject_Formula::GetBaseLine(nMode);
    nMode = 3;
    return firstLineAscent(m_arrSubArea.at(0)) + m_arrSubArea.at(1)->m_nHeight;
}

// --- one-slot formula --------------------------------------------------------------

bool CDrawObject_Formula_OneArea::Init(int nSize)
{
    CDXTypesetArea *pSlot = IsAreaOneLine() ? static_cast<CDXTypesetArea *>(new CFormulaCharTypesetArea)
                                            : new CFormulaLineTypesetArea;
    AddSubArea(pSlot);
    pSlot->Init(nSize);
    m_nWidth = qint32(pSlot->m_nWidth + GetLeftGap() + GetRightGap());
    m_nHeight = qint32(pSlot->m_nHeight + GetTopGap() + GetBottomGap());
    return true;
}

void CDrawObject_Formula_OneArea::WidenSlot()
{
    CDXTypesetArea *pSlot = m_arrSubArea.first();
    pSlot->m_nWidth = qint32(std::max<long>(pSlot->m_nWidth, pSlot->GetDefaultFontSize() / 2));
}

bool CDrawObject_Formula_OneArea::RecalcSize()
{
    if (m_arrSubArea.isEmpty())
        return false;
    WidenSlot();
    CDXTypesetArea *pSlot = m_arrSubArea.first();
    const long w = pSlot->m_nWidth + GetLeftGap() + GetRightGap();
    const long h = pSlot->m_nHeight + GetTopGap() + GetBottomGap();
    const bool bChanged = w != m_nWidth || h != m_nHeight;
    m_nWidth = qint32(w);
    m_nHeight = qint32(h);
    return bChanged;
}

void CDrawObject_Formula_OneArea::ResetSubAreaPos()
{
    if (m_arrSubArea.isEmpty())
        return;
    WidenSlot();
    CDXTypesetArea *pSlot = m_arrSubArea.first();
    pSlot->m_nHeight = qint32(std::max<long>(0, m_nHeight - GetTopGap() - GetBottomGap()));
    pSlot->m_nAnchorLine = m_nAnchorLine;
    pSlot->m_nX = qint32(m_nX + GetLeftGap());
    pSlot->m_nY = qint32(m_nY + GetTopGap());
}

long CDrawObject_Formula_OneArea::GetBaseLine(int &nMode)
{
    CDXTypesetArea *pSlot = m_arrSubArea.value(0);
    if (!pSlot || pSlot->GetLineCount() > 1)
        return CDrawObject_Formula::GetBaseLine(nMode);
    nMode = 3;
    return firstLineAscent(pSlot) + GetTopGap();
}

// --- pinyin label ------------------------------------------------------------------

CDXTypesetArea *CDrawObject_Formula_Label_Up_Pinyin::CreateBodyArea() { return new CPinyinLabelHanziTypesetArea; }
CDXTypesetArea *CDrawObject_Formula_Label_Up_Pinyin::CreateNoteArea() { return new CPinyinLabelPinyinTypesetArea; }

bool CDrawObject_Formula_Label_Up_Pinyin::Init(int nSize)
{
    m_byHanziPrintOnly = 0;
    return CDrawObject_Formula_Label_Up::Init(nSize);
}

bool CDrawObject_Formula_Label_Up_Pinyin::Read(QIODevice *pDevice)
{
    const qint64 nEnd = GetRecordEnd();
    if (!CDrawObject_Formula_Label_Up::Read(pDevice))
        return false;
    m_byHanziPrintOnly = 0;
    return DXReadBlockList(pDevice, nEnd, [&](quint16 nTag, quint32 nLength, qint64) {
        if (nTag != DX_TAG_PINYIN || nLength < 1)
            return false;
        return DxRead(pDevice, m_byHanziPrintOnly);
    });
}

bool CDrawObject_Formula_Label_Up_Pinyin::Write(QIODevice *pDevice)
{
    if (!CDrawObject_Formula_Label_Up::Write(pDevice))
        return false;
    if (m_byHanziPrintOnly) {
        CSaveFileBlockTag block;
        block.Begin(pDevice, DX_TAG_PINYIN, 1);
        DxWrite<quint8>(pDevice, m_byHanziPrintOnly);
        block.End();
    }
    DxWriteEndMark(pDevice);
    return true;
}

// --- pinyin word -------------------------------------------------------------------

bool CDrawObject_Formula_Pinyin_Word::Read(QIODevice *pDevice)
{
    const qint64 nEnd = GetRecordEnd();
    if (!CDrawObject_Formula_OneArea::Read(pDevice))
        return false;
    return DXReadBlockList(pDevice, nEnd, [&](quint16 nTag, quint32 nLength, qint64) {
        if (nTag != DX_TAG_PINYIN || nLength < 2)
            return false;
        const QByteArray bytes = pDevice->read(2);
        if (bytes.size() != 2)
            return false;
        // Windows-compatible files hold the GBK bytes, native ones the UTF-16
        // unit; either way only the one character is taken. A 0 is a word
        // without a hanzi (the writer fills with 0), not a character.
        m_strHanzi = g_bNlfFileFlag ? DxGbkToString(bytes).left(1)
                                    : QString(QChar(qFromLittleEndian<quint16>(bytes.constData())));
        if (m_strHanzi.startsWith(QChar(0)))
            m_strHanzi.clear();
        return true;
    });
}

bool CDrawObject_Formula_Pinyin_Word::Write(QIODevice *pDevice)
{
    if (!CDrawObject_Formula_OneArea::Write(pDevice))
        return false;
    QByteArray bytes(2, '\0');
    if (g_bNlfFileFlag) {
        const QByteArray gbk = DxStringToGbk(m_strHanzi.left(1));
        for (int i = 0; i < 2 && i < gbk.size(); ++i)
            bytes[i] = gbk.at(i);
    } else if (!m_strHanzi.isEmpty()) {
        qToLittleEndian<quint16>(m_strHanzi.at(0).unicode(), bytes.data());
    }
    CSaveFileBlockTag block;
    block.Begin(pDevice, DX_TAG_PINYIN, 2);
    pDevice->write(bytes);
    block.End();
    DxWriteEndMark(pDevice);
    return true;
}

// --- pinyin frame ------------------------------------------------------------------

CDrawObject_Formula_Pinyin_Frame::CDrawObject_Formula_Pinyin_Frame()
{
    m_lineProperty.m_nStyle = 0;
    m_lineProperty.m_nColor = 0x00000007;
    m_lineProperty.m_nWidth = 25;
    m_lineProperty.m_nCapStyle = 0;
    m_lineProperty.m_nJoinStyle = 0;
}

bool CDrawObject_Formula_Pinyin_Frame::Init(int nSize)
{
    // The frame's property sheet comes first; cancelling it inserts nothing.
    if (!CDXCommandDialogs::IsAvailable(CDXCommandDialogs::ObjectProperty))
        return false;
    CDXPropertyDialogHandle *pDialog = CDXCommandDialogs::Instance()->CreatePropertyDialog(this);
    if (!pDialog)
        return false;
    const bool bAccepted = pDialog->Exec() == 1;
    delete pDialog;
    return bAccepted && CDrawObject_Formula_OneArea::Init(nSize);
}

bool CDrawObject_Formula_Pinyin_Frame::Read(QIODevice *pDevice)
{
    const qint64 nEnd = GetRecordEnd();
    if (!CDrawObject_Formula_OneArea::Read(pDevice))
        return false;
    // A record without the block stores a frame whose flag is 0.
    m_byLineSetting = 0;
    return DXReadBlockList(pDevice, nEnd, [&](quint16 nTag, quint32 nLength, qint64 nBlockEnd) {
        if ((nTag != DX_TAG_PINYIN && nTag != DX_TAG_PINYIN_FRAME) || nLength < 1)
            return false;
        quint8 byFlag = 0;
        if (!DxRead(pDevice, byFlag))
            return false;
        m_byLineSetting = byFlag;
        if (nTag == DX_TAG_PINYIN_FRAME) {
            tagPropertyLine line = m_lineProperty;
            if (line.Read(pDevice, nBlockEnd))
                m_lineProperty = line;
        }
        return true;
    });
}

bool CDrawObject_Formula_Pinyin_Frame::Write(QIODevice *pDevice)
{
    if (!CDrawObject_Formula_OneArea::Write(pDevice))
        return false;
    if (m_byLineSetting) {
        CSaveFileBlockTag block;
        block.Begin(pDevice, DX_TAG_PINYIN_FRAME, 0);
        DxWrite<quint8>(pDevice, m_byLineSetting);
        m_lineProperty.Write(pDevice);
        block.End();
    }
    DxWriteEndMark(pDevice);
    return true;
}

void CDrawObject_Formula_Pinyin_Frame::DrawNormal(QPainter &painter, QPoint *pPoints)
{
    CDXDraTypesetArea *pRoot = GetDraTypesetArea();
    if (pRoot && m_lineProperty.m_nStyle != 0) {
        int nMode = 0;
        const long b = GetBaseLine(nMode);
        painter.save();
        m_lineProperty.Select(painter);
        const QRect rc = pRoot->LogicCoordToDeviceCoord(GetRect());
        const long d = long((qint64(rc.height()) + 1) * b / (qint64(m_nHeight) + 1));
        const long e = rc.top() + d;
        const long h = d / 2;
        for (long y : {e - 2 * h, e - h, e, e + h})
            painter.drawLine(QPoint(rc.left(), int(y)), QPoint(rc.right(), int(y)));
        painter.restore();
    }
    CDrawObject_Formula_OneArea::DrawNormal(painter, pPoints);
}

// --- factory makers ----------------------------------------------------------------

CDrawObject *DXMakePinyinLabel(const DXClassIdRow &) { return new CDrawObject_Formula_Label_Up_Pinyin; }
CDrawObject *DXMakePinyinWord(const DXClassIdRow &) { return new CDrawObject_Formula_Pinyin_Word; }
CDrawObject *DXMakePinyinFrame(const DXClassIdRow &) { return new CDrawObject_Formula_Pinyin_Frame; }
