/*
 * Puts computed text into a line of a document: a stored text, the number of the page the field
 * stands on, or the number of pages. Measuring and drawing both take the text from the virtual
 * GetResult and the font from GetFieldFont, so the size and the picture agree as long as both go
 * through these two. RecalcSize turns measured pixels into logical units, and DrawNormal turns the
 * logical rectangle back into device units. Read and Write run the base class part first and must
 * keep the same field order.
 */
#include "expressionobject.h"

#include "layout/documentroot.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "foundation/fontdescr.h"
#include "foundation/itemdescr.h"

#include <QFontMetrics>
#include <QPainter>

CExpressionObject::CExpressionObject()
    : CDrawObject(0, 0)
{
}

// A source of another class gives just its CDrawObject part; the members below are copied only
// from another expression field.
void CExpressionObject::Assign(CDrawObject *source)
{
    CDrawObject::Assign(source);
    auto *other = dynamic_cast<CExpressionObject *>(source);
    if (!other || other == this)
        return;
    m_strText = other->m_strText;
    m_strText2 = other->m_strText2;
    m_wFontID = other->m_wFontID;
    m_nFieldWidth = other->m_nFieldWidth;
    m_byAlign = other->m_byAlign;
}

QString CExpressionObject::GetResult()
{
    return m_strText;
}

// The page is looked up from the top edge of the field's rectangle. A field outside a document
// counts as standing on page 0.
long CExpressionObject::GetPageIndex()
{
    CDXDocumentRoot *root = GetDocumentRoot();
    return root ? root->GetPageNoByMM(GetRect().top()) : 0;
}

// Falls back to the default family when the id has no descriptor. Without a document no descriptor
// can be found either, so the size is then 14 pixels.
QFont CExpressionObject::GetFieldFont()
{
    CDXDocumentRoot *root = GetDocumentRoot();
    CFontDescr *descr = root ? root->GetFontDescr(m_wFontID) : nullptr;
    QFont font = descr ? descr->m_Font : QFont(CFontDescr::DefaultFamily());
    // Sized through the root's 72-dpi conversion, never the screen's.
    const double points = descr ? descr->m_Font.pointSizeF() : 14.0;
    const long pixels = root ? root->MMToPixel(CDXDocumentRoot::GetFontMM(descr))
                             : long(points + 0.5);
    // QFont::setPixelSize needs a value above 0, so a small font at a small zoom is held at 1
    // pixel.
    font.setPixelSize(int(qMax(1L, pixels)));
    return font;
}

// Returns true only when the stored size changed. The factor 2540 / 72 gives hundredths of a
// millimetre: a text 36 pixels wide becomes 36 * 2540 / 72 = 1270, half an inch.
bool CExpressionObject::RecalcSize()
{
    QString text = GetResult();
    // An empty result is measured as one digit, so the field keeps a width.
    if (text.isEmpty())
        text = QStringLiteral("0");
    const QFontMetrics metrics(GetFieldFont());
    const QSize pixels(metrics.horizontalAdvance(text), metrics.height());
    CDXDocumentRoot *root = GetDocumentRoot();
    // Without a document the logical 72 dpi at zoom 1 stands.
    const QSize size = root ? root->PixelToMM(pixels)
                            : QSize(pixels.width() * 2540 / 72, pixels.height() * 2540 / 72);
    if (size.width() == m_nWidth && size.height() == m_nHeight)
        return false;
    m_nWidth = size.width();
    m_nHeight = size.height();
    return true;
}

void CExpressionObject::DrawNormal(QPainter &painter, QPoint *)
{
    CDXDocumentRoot *root = GetDocumentRoot();
    if (!root)
        return;
    QRect rect = root->LogicCoordToDeviceCoord(GetRect());
    painter.setFont(GetFieldFont());
    if (CFontDescr *descr = root->GetFontDescr(m_wFontID))
        painter.setPen(QColor::fromRgba(descr->m_nColor));
    int baseline = rect.bottom();
    // Inside an area the text sits on the common baseline of its line, the line's top plus its
    // ascent, so fields and text of other sizes line up. Without an area the bottom of the field's
    // own rectangle serves.
    if (CDrawObject *area = GetParentAreaObject()) {
        const long top = area->GetLineRect(m_nAnchorLine).top() + area->GetLineAscent(m_nAnchorLine);
        baseline = int(root->LogicYCoordToDeviceCoord(top));
    }
    rect.moveBottom(baseline);
    // Shaded on screen only, not in a picture export or a single page.
    const bool shade = !CDXDocumentRoot::m_prcMeta && root->m_nDisplayPage < 0;
    if (shade) {
        painter.fillRect(rect, Qt::lightGray);
        // The opaque background is set between save and restore so that it does not reach what is
        // painted next; the font and pen set above stay on the painter.
        painter.save();
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(Qt::lightGray);
    }
    painter.drawText(QPoint(rect.left(), baseline), GetResult());
    if (shade)
        painter.restore();
}

void CExpressionObject::ChangeFont(CFontDescr *font)
{
    CDXDocumentRoot *root = GetDocumentRoot();
    if (!root || !font)
        return;
    // A negative id leaves the field's font as it was.
    const int id = root->GetFontDsrID(font, true);
    if (id >= 0)
        m_wFontID = static_cast<quint16>(id);
}

void CExpressionObject::ChangeFont(int kind, QString &family, double pointSize, quint32 colour,
                                   bool bold, bool italic, bool underline, bool)
{
    const int id = GetChangeFontDsr(m_wFontID, kind, family, pointSize, colour, bold, italic, underline);
    if (id >= 0)
        m_wFontID = static_cast<quint16>(id);
}

// The map is indexed by the old font id and holds the new one: with {0, 2, 1} a field of font 1
// gets font 2. An id past the end of the map stays.
void CExpressionObject::AlterFontDsr(QVector<quint16> &fontMap)
{
    if (m_wFontID < fontMap.size())
        m_wFontID = fontMap.at(m_wFontID);
}

// The order and widths written here are what Read expects; change both together.
bool CExpressionObject::Write(QIODevice *device)
{
    if (!CDrawObject::Write(device))
        return false;
    WriteString(m_strText, device);
    WriteString(m_strText2, device);
    DxWrite<quint16>(device, m_wFontID);
    DxWrite<qint32>(device, m_nFieldWidth);
    DxWrite<quint8>(device, m_byAlign);
    DxWriteEndMark(device);
    return true;
}

bool CExpressionObject::Read(QIODevice *device)
{
    if (!CDrawObject::Read(device))
        return false;
    // Values go into locals first, so a failed read leaves this class's members untouched, though
    // the base part has been read by then.
    QString text, text2;
    quint16 fontId = 0;
    qint32 width = 0;
    quint8 align = 0;
    ReadString(text, device, m_nRecordEnd);
    ReadString(text2, device, m_nRecordEnd);
    // Nothing is taken from a record cut short: the fields and at least the
    // end mark must be there.
    if (!DxHasBytes(device, 2 + 4 + 1 + 2, m_nRecordEnd) || !DxRead(device, fontId)
        || !DxRead(device, width) || !DxRead(device, align))
        return false;
    m_strText = text;
    m_strText2 = text2;
    m_wFontID = fontId;
    m_nFieldWidth = width;
    m_byAlign = align;
    DxSkipTrailingBlocks(device, m_nRecordEnd);
    return true;
}

// Page indexes count from 0, so with the default start number 1 the third page gives 2 + 1 = 3.
QString CPagenoInterfacialExpressionObject::GetResult()
{
    const long page = GetPageIndex();
    // With a heading level the page index stands alone: per-heading
    // numbering is not carried.
    const long number = (m_byHeadingLevel & 0x80) ? page + m_nStartNumber : page;
    return GetNumberString(m_byNumberStyle, int(number));
}

void CPagenoInterfacialExpressionObject::Assign(CDrawObject *source)
{
    CExpressionObject::Assign(source);
    // A plain CExpressionObject as source has no numbering fields, so only the common part is
    // taken from it.
    auto *other = dynamic_cast<CPagenoInterfacialExpressionObject *>(source);
    if (!other || other == this)
        return;
    m_byNumberStyle = other->m_byNumberStyle;
    m_byHeadingLevel = other->m_byHeadingLevel;
    m_nStartNumber = other->m_nStartNumber;
}

bool CPagenoInterfacialExpressionObject::Write(QIODevice *device)
{
    if (!CExpressionObject::Write(device))
        return false;
    // These fields follow the complete base part, which has its own end mark, and are closed by a
    // second one.
    DxWrite<quint8>(device, m_byNumberStyle);
    DxWrite<quint8>(device, m_byHeadingLevel);
    DxWrite<qint32>(device, m_nStartNumber);
    DxWriteEndMark(device);
    return true;
}

bool CPagenoInterfacialExpressionObject::Read(QIODevice *device)
{
    if (!CExpressionObject::Read(device))
        return false;
    quint8 style = 0, level = 0;
    qint32 start = 0;
    // The fields and at least the end mark must be there.
    if (!DxHasBytes(device, 1 + 1 + 4 + 2, m_nRecordEnd) || !DxRead(device, style)
        || !DxRead(device, level) || !DxRead(device, start))
        return false;
    m_byNumberStyle = style;
    m_byHeadingLevel = level;
    m_nStartNumber = start;
    DxSkipTrailingBlocks(device, m_nRecordEnd);
    return true;
}

// Style 0 gives decimal digits; a field without a document reports one page.
QString CPagenumsInterfacialExpressionObject::GetResult()
{
    CDXDocumentRoot *root = GetDocumentRoot();
    return GetNumberString(0, root ? int(root->GetPageCount()) : 1);
}

// The makers hand over a new object with default members, owned by the caller; the table row is
// not needed for it.
CDrawObject *DXMakeExpressionObject(const DXClassIdRow &)
{
    return new CExpressionObject;
}

CDrawObject *DXMakePagenoExpressionObject(const DXClassIdRow &)
{
    return new CPagenoInterfacialExpressionObject;
}

CDrawObject *DXMakePagenumsExpressionObject(const DXClassIdRow &)
{
    return new CPagenumsInterfacialExpressionObject;
}
