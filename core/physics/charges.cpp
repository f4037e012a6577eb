/*
 * Draws a circle with a plus, a minus or a diagonal cross inside, chosen by one type byte. That
 * byte can come from a class table row, the type page, a loaded block or another charge, and
 * DrawNormal alone gives it meaning. The sign has its own line style, which is edited, copied and
 * stored alongside the byte.
 */
#include "physics/charges.h"

#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "subjectpages/electricspages.h"

#include <QPainter>

// The derived classes set no type of their own and start as Plus, so it is the row's value that
// gives them another sign.
void DXPhysicsRowValues(CDrawObject_Physics_Electron_Positive* object, const DXClassIdRow& row)
{
    if (row.builtAs)
        object->m_byChargeType = quint8(row.value1);
}

namespace {

DX_OWN_PAGE(ChargeType, CDrawObject_Physics_Electron_Positive, CPropertyElectricsElectron,
            p->m_nElectronType = f->GetChargeType(), f->SetChargeType(p->m_nElectronType))

} // namespace

DXShapePages CDrawObject_Physics_Electron_Positive::Pages()
{
    return {ChargeTypePage("IDS_PROPERTY_TYPE"), DXLinePage("IDS_PROPERTY_CIRCLELINE", m_propLine), DXLinePage("IDS_PROPERTY_INNERLINE", m_lineInner),
            DXFillPage("IDS_PROPERTY_TITLE_FILL", m_propFill)};
}

// A source of another class passes on only what the base copies; the sign and its line stay as
// they were.
void CDrawObject_Physics_Electron_Positive::Assign(CDrawObject* source)
{
    CDXPhysicsPages::Assign(source);
    if (auto* charge = dynamic_cast<CDrawObject_Physics_Electron_Positive*>(source)) {
        m_byChargeType = charge->m_byChargeType;
        m_lineInner = charge->m_lineInner;
    }
}

bool CDrawObject_Physics_Electron_Positive::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length)
{
    if (tag != DX_TAG_CHARGE)
        return false;
    // Marks where the block ends, as the limit for reading the line style.
    const qint64 end = device->pos() + length;
    quint8 type = 0;
    tagPropertyLine inner = m_lineInner;
    // Both values are read into locals first, so a short or broken block changes neither. The tag
    // still counts as handled.
    if (DxRead(device, type) && inner.Read(device, end)) {
        m_byChargeType = type;
        m_lineInner = inner;
    }
    return true;
}

// The byte goes before the line style, the order in which OnLoadDeriveProperty reads them.
void CDrawObject_Physics_Electron_Positive::OnSaveDeriveProperty(QIODevice* device)
{
    CSaveFileBlockTag block;
    block.Begin(device, DX_TAG_CHARGE, 0);
    DxWrite<quint8>(device, m_byChargeType);
    m_lineInner.Write(device);
    block.End();
}

void CDrawObject_Physics_Electron_Positive::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 2)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The base draws the circle first, so its fill cannot cover the sign.
    CDXPhysicsPages::DrawNormal(painter, p);
    m_lineInner.Select(painter, GetDrawModes());
    painter.setBrush(Qt::NoBrush);
    // Arms half the radius long.
    const int k = DXClampToInt((qint64(p[1].x()) - p[0].x()) / 2);
    const QPoint c = p[0];
    switch (m_byChargeType) {
    case Plus:
        painter.drawLine(QPoint(c.x() - k, c.y()), QPoint(c.x() + k, c.y()));
        painter.drawLine(QPoint(c.x(), c.y() - k), QPoint(c.x(), c.y() + k));
        break;
    case Minus:
        painter.drawLine(QPoint(c.x() - k, c.y()), QPoint(c.x() + k, c.y()));
        break;
    case Cross:
        // Each arm goes k both ways, making it about 0.71 of the radius long, still inside the
        // circle.
        painter.drawLine(QPoint(c.x() - k, c.y() - k), QPoint(c.x() + k, c.y() + k));
        painter.drawLine(QPoint(c.x() - k, c.y() + k), QPoint(c.x() + k, c.y() - k));
        break;
    // Any other byte, which loading lets through, leaves the circle empty.
    default:
        break;
    }
}
