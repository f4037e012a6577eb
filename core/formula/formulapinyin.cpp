// The pinyin formulas.

#include "formula/formulapinyin.h"

#include "document/commanddialogs.h"
#include "formula/formulaareas.h"
#include "foundation/filetag.h"
#include "layout/typesetroot.h"
#include "properties/propertyline.h"

#include <QtGui/QPainter>

#include <algorithm>

// --- pinyin label ------------------------------------------------------------------

CDXTypesetArea *CDrawObject_Formula_Label_Up_Pinyin::CreateBodyArea() { return new CPinyinLabelHanziTypesetArea; }
CDXTypesetArea *CDrawObject_Formula_Label_Up_Pinyin::CreateNoteArea() { return new CPinyinLabelPinyinTypesetArea; }

// The flag is cleared before the base class builds the slots, so a new label shows its hanzi on
// screen as well as in print.
bool CDrawObject_Formula_Label_Up_Pinyin::Init(int nSize)
{
    m_byHanziPrintOnly = 0;
    return CDrawObject_Formula_Label_Up::Init(nSize);
}

// The null test is needed besides the comparison: PinyinArea() itself yields null while the slot
// list is too short, and a null slot would then match it and be dereferenced. The division drops
// the remainder, so a pinyin slot 240 high gets 24 on each side and one lower than 10 gets none.
long CDrawObject_Formula_Label_Up_Pinyin::GetSlotSideGap(CDXTypesetArea *pSlot)
{
    // A tenth of the pinyin's line height on each side: about a space
    // between two syllables.
    return pSlot && pSlot == PinyinArea() ? pSlot->m_nHeight / 10 : 0;
}

bool CDrawObject_Formula_Label_Up_Pinyin::Read(QIODevice *pDevice)
{
    // The end of the record is taken before the base class consumes its part; it bounds the block
    // list read afterwards.
    const qint64 nEnd = GetRecordEnd();
    if (!CDrawObject_Formula_Label_Up::Read(pDevice))
        return false;
    // Write leaves the block out when the flag is 0, so its absence has to read back as 0 whatever
    // the object held before.
    m_byHanziPrintOnly = 0;
    return DXReadBlockList(pDevice, nEnd, [&](quint16 nTag, quint32 nLength, qint64) {
        // A block with another tag or an empty body is turned down before a byte of it is read.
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
    // The end mark follows even when no block was written, because Read goes through a block list
    // in either case.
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
        // Both encodings fill exactly two bytes, so a shorter block cannot hold the character and
        // is refused untouched.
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
    // The buffer starts as zeros and keeps them wherever the character does not reach. An empty
    // string is stored as 00 00, which Read turns back into an empty string. In GBK the letter A
    // takes one byte and is stored as 41 00; Read's left(1) drops the filler.
    QByteArray bytes(2, '\0');
    if (g_bNlfFileFlag) {
        const QByteArray gbk = DxStringToGbk(m_strHanzi.left(1));
        for (int i = 0; i < 2 && i < gbk.size(); ++i)
            bytes[i] = gbk.at(i);
    } else if (!m_strHanzi.isEmpty()) {
        // The low byte goes first whatever the machine's byte order, matching qFromLittleEndian in
        // Read: U+4E2D is stored as 2D 4E.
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
    // DrawNormal tests this style and draws no grid while it is 0; the other values take effect
    // once a style is chosen.
    m_lineProperty.m_nStyle = 0;
    m_lineProperty.m_nColor = 0x00000007;
    m_lineProperty.m_nWidth = 25;
    m_lineProperty.m_nCapStyle = 0;
    m_lineProperty.m_nJoinStyle = 0;
}

// The dialog works on this object before it has any slot, so the page handlers may touch only the
// line properties. The base Init runs last and only after acceptance; a missing dialog, a failed
// creation and a cancel all return false with no slot created.
bool CDrawObject_Formula_Pinyin_Frame::Init(int nSize)
{
    // The frame's property sheet comes first; cancelling it inserts nothing.
    if (!CDXCommandDialogs::IsAvailable(CDXCommandDialogs::ObjectProperty))
        return false;
    CDXPropertyDialogHandle *pDialog = CDXCommandDialogs::Instance()->CreatePropertyDialog(this);
    if (!pDialog)
        return false;
    const bool bAccepted = pDialog->Exec() == 1;
    // The handle belongs to this method and is released whether the user accepted or cancelled.
    delete pDialog;
    return bAccepted && CDrawObject_Formula_OneArea::Init(nSize);
}

// Page and title are appended as a pair so that both lists stay parallel. The two handlers below
// know the line page as page 0, so a page put before it would need their index tests changed.
void CDrawObject_Formula_Pinyin_Frame::CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages,
                                                                 QStringList &titles)
{
    pages.append(new CPropertyLine(nullptr));
    titles.append(QStringLiteral("IDS_PROPERTY_PINYIN_LINE"));
}

void CDrawObject_Formula_Pinyin_Frame::OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pSheet)
{
    // The cast gives null for a sheet of another type, which is then left as it is.
    auto *pLine = qobject_cast<CPropertyLine *>(pSheet);
    if (nPage == 0 && pLine)
        pLine->m_propertyLine = m_lineProperty;
}

// Returns true only when the line page was copied back; for any other page or sheet type the frame
// keeps its properties.
bool CDrawObject_Formula_Pinyin_Frame::OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pSheet)
{
    auto *pLine = qobject_cast<CPropertyLine *>(pSheet);
    if (nPage != 0 || !pLine)
        return false;
    m_lineProperty = pLine->m_propertyLine;
    return true;
}

bool CDrawObject_Formula_Pinyin_Frame::Read(QIODevice *pDevice)
{
    const qint64 nEnd = GetRecordEnd();
    if (!CDrawObject_Formula_OneArea::Read(pDevice))
        return false;
    // A record without the block stores a frame whose flag is 0.
    m_byLineSetting = 0;
    return DXReadBlockList(pDevice, nEnd, [&](quint16 nTag, quint32 nLength, qint64 nBlockEnd) {
        // Two block forms are accepted: the plain tag holds just the flag, the frame tag holds the
        // flag followed by the line properties.
        if ((nTag != DX_TAG_PINYIN && nTag != DX_TAG_PINYIN_FRAME) || nLength < 1)
            return false;
        quint8 byFlag = 0;
        if (!DxRead(pDevice, byFlag))
            return false;
        m_byLineSetting = byFlag;
        if (nTag == DX_TAG_PINYIN_FRAME) {
            // The properties are read into a copy, so a failed read leaves the present line
            // intact. The block still counts as read and its flag stays set.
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
        // Of the two tags Read knows, only the frame tag is written; its body must keep the order
        // flag, then line.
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
    if (GetDocumentRoot() && m_lineProperty.m_nStyle != 0) {
        // The four lines of the pinyin grid, the text's baseline on the
        // third.
        int nMode = 0;
        const long b = GetBaseLine(nMode);
        painter.save();
        tagDrawModes modes;
        modes.dZoom = DXRoot::Zoom(GetParentTypesetArea());
        m_lineProperty.Select(painter, modes);
        const QRect rc = ToDevice(GetRect());
        // Scales the baseline from formula units to device units. The product is formed in 64 bits
        // because long may have only 32, and the added 1 keeps the divisor above zero for a
        // formula of height 0. With b = 300, m_nHeight = 499 and a device height of 99, d is 100 *
        // 300 / 500 = 60.
        const long d = long((qint64(rc.height()) + 1) * b / (qint64(m_nHeight) + 1));
        const long e = rc.top() + d;
        // Half the baseline's depth is the line spacing, so the first line falls on the top edge,
        // or one device unit below it when d is odd. For d = 60 the lines lie 0, 30, 60 and 90
        // below the top.
        const long h = d / 2;
        for (long y : {e - 2 * h, e - h, e, e + h})
            painter.drawLine(QPoint(rc.left(), int(y)), QPoint(rc.right(), int(y)));
        painter.restore();
    }
    // The slot is drawn after the grid, so the text lies over the lines.
    CDrawObject_Formula_OneArea::DrawNormal(painter, pPoints);
}
