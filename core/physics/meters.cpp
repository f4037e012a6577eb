/*
 * Draws and stores the one or two letters inside a meter symbol's circle. Both bytes travel
 * together through the type page, copying and the tagged file block, and a zero byte marks an
 * unused place. Text enters as GBK through QStringToCharArray and comes back through GetLetters,
 * which takes its length from LetterCount, so the array needs no terminator. Drawing picks the
 * font size from that same count.
 */
#include "physics/meters.h"

#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "layout/fontmetricscache.h"
#include "subjectpages/electricspages.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace {

// The page takes the two letter bytes as they are kept and gives back as
// many whole characters as they hold.
void takeMeterType(CDrawObject_Physics_Electrics_Meter_Ampere& meter, const CPropertyElectricsMeter& page)
{
    const QByteArray bytes = page.ToSymbolBytes();
    // Both bytes are cleared first, so a shorter entry leaves no old letter behind: "V" over "mA"
    // gives 'V' and 0.
    std::memset(meter.m_szMeterLetters, 0, 2);
    std::memcpy(meter.m_szMeterLetters, bytes.constData(), size_t(std::min(int(bytes.size()), 2)));
}

DX_OWN_PAGE(MeterType, CDrawObject_Physics_Electrics_Meter_Ampere, CPropertyElectricsMeter,
            p->FromSymbolBytes(QByteArray(f->m_szMeterLetters, 2)), takeMeterType(*f, *p))

} // namespace

void QStringToCharArray(const QString& text, char* dst, int size)
{
    if (!dst || size <= 0)
        return;
    const QByteArray gbk = DxStringToGbk(text, size);
    std::memset(dst, 0, size_t(size));
    std::memcpy(dst, gbk.constData(), size_t(std::min(int(gbk.size()), size)));
}

void DXPhysicsRowValues(CDrawObject_Physics_Electrics_Meter_Ampere* object, const DXClassIdRow& row)
{
    // The cast picks the overload for the base class; without it this function would call itself
    // without end. A row with no text leaves the letters as they are.
    DXPhysicsRowValues(static_cast<CDrawObject_Physics_Electrics_Source*>(object), row);
    if (row.text)
        object->SetLetters(QString::fromLatin1(row.text));
}

void CDrawObject_Physics_Electrics_Meter_Ampere::Assign(CDrawObject* source)
{
    CDrawObject_Physics_Electrics_Light::Assign(source);
    if (auto* meter = dynamic_cast<CDrawObject_Physics_Electrics_Meter_Ampere*>(source))
        std::memcpy(m_szMeterLetters, meter->m_szMeterLetters, 2);
}

// A short read leaves the letters unchanged, yet the tag still counts as handled.
bool CDrawObject_Physics_Electrics_Meter_Ampere::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32)
{
    // A meter keeps its kind: a stored kind block is not its own.
    if (tag != DX_TAG_METER_LETTERS)
        return false;
    char letters[2] = {0, 0};
    if (device->read(letters, 2) == 2)
        std::memcpy(m_szMeterLetters, letters, 2);
    return true;
}

void CDrawObject_Physics_Electrics_Meter_Ampere::OnSaveDeriveProperty(QIODevice* device)
{
    DxWrite<quint16>(device, DX_TAG_METER_LETTERS);
    DxWrite<quint32>(device, 2);
    device->write(m_szMeterLetters, 2);
}

QString CDrawObject_Physics_Electrics_Meter_Ampere::GetLetters() const
{
    return DxGbkToString(QByteArray(m_szMeterLetters, LetterCount()));
}

DXShapePages CDrawObject_Physics_Electrics_Meter_Ampere::Pages()
{
    return {MeterTypePage("IDS_PROPERTY_TYPE"), DXLinePage("IDS_PROPERTY_TITLE_LINE", m_propLine)};
}

void CDrawObject_Physics_Electrics_Meter_Ampere::DrawLightInside(QPainter& painter, QPoint tl, QPoint bl, QPoint tr,
                                                                 QPoint br)
{
    const int n = LetterCount();
    if (m_bDrawDragShape || n == 0)
        return;
    // Letters half the square's diagonal high; two of them, or one double
    // byte character, somewhat smaller.
    int s = DXTruncToInt(Distance(tl, br)) / 2;
    // A diagonal of 80 gives 40, which becomes 28 for two single bytes and 36 for one character
    // whose first byte is 0x80 or more.
    if (n == 2)
        s = quint8(m_szMeterLetters[0]) >= 0x80 ? s * 9 / 10 : s * 7 / 10;
    if (s <= 0)
        return;
    // Cuts the size down to whole points, so a letter height below one point draws nothing.
    const long points = DXPhysicsRoot::PixelToTwips(this, s) / 20;
    const int pixels = int(DXPhysicsRoot::TwipsToPixel(this, points * 20));
    if (pixels <= 0)
        return;
    CDXScreenFont& font = DXPhysicsRoot::ScreenFont(this, QStringLiteral("Times New Roman"), pixels);
    const int d2 = DXTruncToInt(Distance(bl, tr));
    painter.save();
    painter.setFont(font.Font());
    painter.setPen(DXOpaque(GetPenColor()));
    painter.setBackgroundMode(Qt::TransparentMode);
    // QRect takes its second corner as inclusive, hence the -1. With d2 80 and s 40 the box runs
    // from -20 to 19 both ways, centred on the painter's origin.
    const QRect box(QPoint(-(d2 / 4), -(s / 2)), QPoint(d2 / 2 - d2 / 4 - 1, s - s / 2 - 1));
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, GetLetters());
    painter.restore();
}
