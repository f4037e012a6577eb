#ifndef PARATESTUTIL_H
#define PARATESTUTIL_H

// Paragraph areas of a fixed width under the pinned fonts, and objects to
// put into their lists.

#include "../layouttestutil.h"
#include "../../../common/unbuilttableid.h"

#include "foundation/filetag.h"
#include "foundation/geometryobject.h"
#include "foundation/hyperlink.h"
#include "foundation/itemdescr.h"
#include "foundation/paradescr.h"
#include "layout/aroundblock.h"
#include "layout/paratypesetarea.h"

#include <QtCore/QtEndian>

class FixedPara : public CDXParaTypesetArea
{
public:
    explicit FixedPara(CDrawObject *owner) : CDXParaTypesetArea(owner) {}
    bool HasFixedWidth() override { return true; }
};

// A plain geometry shape; the class id is one the factory reads back as a
// kept record, so records written from it read back whole.
class TestShape : public CGeometryObject
{
public:
    // The default id is a table id whose class is not built, so a record
    // read back keeps its bytes.
    explicit TestShape(int nClass = UnbuiltTableId()) : CGeometryObject(2, 1000, 1000), m_nClass(nClass) {}
    int GetClass() override { return m_nClass; }
    // The placed rectangle itself, without the outline's margin.
    QRect GetRegionRect() override { return CDrawObject::GetRect(); }
    QRect GetRect() override { return CDrawObject::GetRect(); }
    int m_nClass;
};

inline std::unique_ptr<FixedPara> makePara(TestRoot &t, long pixels, const QString &text = QString())
{
    auto a = makeArea<FixedPara>(t, pixels, text);
    // One run over the whole text.
    a->m_arrdwEndCharOfPara = {qint32(a->m_strText.size())};
    return a;
}

// Files an object with the given relation, its top-left at the area point
// (x, y) (0.01 mm) and of size w x h.
template <typename T>
T *fileObject(CDXParaTypesetArea &a, T *s, unsigned char rel, int x, int y, int w, int h)
{
    s->m_pParent = &a;
    s->SetTextRelation(rel);
    s->m_nWidth = w;
    s->m_nHeight = h;
    a.GetObjectList(rel)->append(s);
    const QRect r = a.GetRect();
    a.SetDrawObjectPos(QPoint(r.left() + x, r.top() + y), s);
    if (s->IsAroundObject())
        a.ChangeAroundBlock(s, 0);
    return s;
}

inline TestShape *addShape(CDXParaTypesetArea &a, unsigned char rel, int x, int y, int w, int h)
{
    return fileObject(a, new TestShape, rel, x, y, w, h);
}

// Run ends of a text: one past each carriage return.
inline QVector<qint32> paraEnds(const QString &text)
{
    QVector<qint32> ends;
    for (int i = 0; i < text.size(); ++i)
        if (text.at(i).unicode() == 13)
            ends.append(i + 1);
    return ends;
}

inline int addParaFormat(TestRoot &t, int align, int left = 0, int right = 0, int first = 0, int hang = 0)
{
    auto *p = new CParaDescr;
    p->m_nAlign = quint8(align);
    p->m_nLeftIndent = qint16(left);
    p->m_nRightIndent = qint16(right);
    p->m_nFirstIndent = qint16(first);
    p->m_nHangIndent = qint16(hang);
    p->m_nLineSpace = 0;
    t.root.m_arrParaDescr.append(p);
    return t.root.m_arrParaDescr.size() - 1;
}

inline QVector<quint16> derivedTags(CDXTypesetArea &a)
{
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    a.OnSaveDeriveProperty(&b);
    QVector<quint16> tags;
    const QByteArray d = b.data();
    int i = 0;
    while (i + 6 <= d.size()) {
        const quint16 tag = qFromLittleEndian<quint16>(d.constData() + i);
        const quint32 len = qFromLittleEndian<quint32>(d.constData() + i + 2);
        tags.append(tag);
        i += 6 + int(len);
    }
    return tags;
}

#endif // PARATESTUTIL_H
