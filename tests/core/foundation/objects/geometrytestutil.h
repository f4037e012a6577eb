#ifndef GEOMETRYTESTUTIL_H
#define GEOMETRYTESTUTIL_H

#include "objecttestutil.h"

#include "foundation/geometryobject.h"


// A point-defined shape for tests. Lines offer both points as contain and
// actor points and confirm them; triangles offer their corners as contain
// points only and confirm none; points offer their first point in both roles.
class CTestShape : public CGeometryObject
{
public:
    enum Role { Line, Triangle, Point, Plain };

    CTestShape(int id, unsigned short n, long w, long h, Role role = Plain)
        : CGeometryObject(n, w, h), m_nId(id), m_role(role)
    {
    }
    int GetClass() override { return m_nId; }
    bool IsRotateAngleStored() override { return m_bStoredRotation; }
    bool IsCanBeRotatedInCombo() override { return m_bTurnsInGroup; }
    bool IsInitMinSize() override { return m_bInitMinSize; }

    bool PickLine(QPoint*, unsigned short*, unsigned short*) override { return m_bPicks; }
    int GetPickPointCount() override { return m_nPickPoints; }

    int GetJoinContain(QPoint* out, int index, short* outIndex, QPoint* src) override
    {
        const int count = m_role == Line ? 2 : m_role == Triangle ? 3 : m_role == Point ? 1 : 0;
        return answer(count, m_role != Triangle, out, index, outIndex, src);
    }
    int GetJoinActor(QPoint* out, int index, short* outIndex, QPoint* src) override
    {
        const int count = m_role == Line ? 2 : m_role == Point ? 1 : 0;
        return answer(count, true, out, index, outIndex, src);
    }

    // Places the shape floating at (x, y) with the given defining points.
    void place(int x, int y, const QVector<QPoint>& points)
    {
        m_nAnchorLine = -1;
        m_nX = x;
        m_nY = y;
        SetPointCount(points.size());
        for (int i = 0; i < points.size(); ++i)
            m_ptPoints[i] = points[i];
        int w = 0, h = 0;
        for (const QPoint& p : points) {
            w = std::max(w, p.x());
            h = std::max(h, p.y());
        }
        m_nWidth = w + 1;
        m_nHeight = h + 1;
        InitPt1();
    }

    int m_nId;
    Role m_role;
    bool m_bStoredRotation = false;
    bool m_bTurnsInGroup = false;
    bool m_bInitMinSize = false;
    bool m_bPicks = false;
    int m_nPickPoints = 0;

private:
    int answer(int count, bool confirm, QPoint* out, int index, short* outIndex, QPoint* src)
    {
        if (index >= count || index >= m_nPointCount)
            return 0;
        QPoint* pts = src ? src : m_ptPoints;
        if (out) {
            if (index < 0)
                std::copy(pts, pts + std::min(count, int(m_nPointCount)), out);
            else
                out[0] = pts[index];
        }
        if (outIndex)
            *outIndex = confirm && index >= 0 ? short(index) : short(-1);
        return count;
    }
};

// The native line and fill records with their defaults.
inline QByteArray nativeLineRecord(quint32 colour = 0xff000000, quint16 width = 25)
{
    return Bytes().i32(1).u32(colour).u16(width).u8(0).u8(0).end().data();
}
inline QByteArray nativeFillRecord() { return Bytes().u32(0xff000000).u32(0xffffffff).u8(0).u8(0).end().data(); }

#endif // GEOMETRYTESTUTIL_H
