/*
 * Turns a package entry into a picture: the subclass supplies the package name, entry name and
 * scale, and Init fetches, decodes and then resizes. The order matters, since the scale multiplies
 * the width and height that the load leaves behind.
 */
#include "solids/packagepicture.h"

#include "foundation/drawobjectfactory.h"
#include "foundation/geometryhelpers.h"
#include "solids/objectpackage.h"
#include "foundation/textresourcehook.h"

#include <cmath>

QByteArray CDrawObject_Geometry_Package_Picture::ReadPackageEntry()
{
    return DXReadPackageEntry(GetPackageName(), GetEntryName());
}

bool CDrawObject_Geometry_Package_Picture::Init(int)
{
    const QString entry = GetEntryName();
    const int dot = entry.lastIndexOf(QLatin1Char('.'));
    // The suffix keeps its dot, as in ".tif"; a name without a dot becomes the suffix whole.
    m_strSuffix = dot < 0 ? entry : entry.mid(dot);
    // Data and length are cleared together, so an empty fetch leaves no earlier image behind.
    m_pData.reset();
    m_nDataLen = 0;
    const QByteArray bytes = ReadPackageEntry();
    if (bytes.isEmpty() || !LoadFromBuffer(bytes.constData(), quint32(bytes.size())))
        return false;
    const double scale = GetDefaultScale();
    m_nWidth = DXTruncToInt(m_nWidth * scale);
    m_nHeight = DXTruncToInt(m_nHeight * scale);
    // P0 stays as it is; the other corners follow the scaled size.
    if (m_nPointCount >= 4) {
        m_ptPoints[1].setX(m_nWidth);
        m_ptPoints[2] = QPoint(m_nWidth, m_nHeight);
        m_ptPoints[3].setY(m_nHeight);
    }
    return true;
}

// The row's percentage becomes a factor: 50 gives 0.5, while 0 or less gives 1.0.
CDrawObject_Geometry_Physics_Apparatus_Picture::CDrawObject_Geometry_Physics_Apparatus_Picture(const DXClassIdRow& row)
    : CDrawObject_Geometry_Physics_Package_Picture(static_cast<unsigned short>(row.points), row.DefaultWidth(),
                                                    row.DefaultHeight()),
      m_nClassId(row.answeredId), m_dScale(row.value1 > 0 ? row.value1 / 100.0 : 1.0)
{
}

QString CDrawObject_Geometry_Physics_Apparatus_Picture::GetEntryName()
{
    return DxTextOfKey(QString::number(m_nClassId)) + QStringLiteral(".tif");
}

CDrawObject* DXMakePhysicsPackagePicture(const DXClassIdRow& row)
{
    return new CDrawObject_Geometry_Physics_Apparatus_Picture(row);
}
