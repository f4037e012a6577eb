#ifndef OBJECTTESTUTIL_H
#define OBJECTTESTUTIL_H

#include "foundation/drawobject.h"
#include "foundation/filetag.h"

#include <QBuffer>
#include <QByteArray>
#include <QRect>
#include <QVector>
#include <QtEndian>

// Hand-written record bytes, little-endian, so fixtures read like layouts.
class Bytes
{
public:
    Bytes& u8(quint8 v) { m_data.append(char(v)); return *this; }
    // Low byte first on any host: 2000 is 0x07D0 and is stored as D0 07.
    Bytes& u16(quint16 v) { char b[2]; qToLittleEndian(v, b); m_data.append(b, 2); return *this; }
    Bytes& i16(qint16 v) { return u16(quint16(v)); }
    Bytes& u32(quint32 v) { char b[4]; qToLittleEndian(v, b); m_data.append(b, 4); return *this; }
    Bytes& i32(qint32 v) { return u32(quint32(v)); }
    Bytes& raw(const QByteArray& b) { m_data.append(b); return *this; }
    // A block with its length computed from the payload.
    Bytes& block(quint16 tag, const QByteArray& payload) { return u16(tag).u32(quint32(payload.size())).raw(payload); }
    // The end mark is a bare zero tag of two bytes, with no length after it.
    Bytes& end() { return u16(0); }
    operator QByteArray() const { return m_data; }
    // Needed in QTest rows, where the templated << would otherwise take the type as Bytes and not
    // as QByteArray.
    QByteArray data() const { return m_data; }

private:
    QByteArray m_data;
};

// The record of a drawing object without derived properties or physics item.
inline Bytes drawObjectRecord(qint32 anchor, qint32 x, qint32 y, qint32 w, qint32 h)
{
    // Gives 46 bytes: 20 for the five fields, 8 for block 2000 and 18 for block 1999. The end mark
    // is left to the caller, so another block can still be added before it.
    Bytes b;
    b.i32(anchor).i32(x).i32(y).i32(w).i32(h);
    b.block(2000, Bytes().end());
    b.block(1999, Bytes().u16(0).u16(0).u16(0).u16(0).i16(0).u8(0).u8(0));
    return b;
}

inline QByteArray writeObject(CDrawObject* object)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    object->Write(&buffer);
    return buffer.data();
}

inline bool readObject(CDrawObject* object, const QByteArray& bytes)
{
    QBuffer buffer;
    // The data must be set before open, because QBuffer ignores setData while it is open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return object->Read(&buffer);
}

// A plain drawing object with one derived sub-record (tag 7: i32 value).
class CTestDrawObject : public CDrawObject
{
public:
    CTestDrawObject(long w = 300, long h = 400, int id = 4242) : CDrawObject(w, h), m_nId(id) {}
    int GetClass() override { return m_nId; }
    unsigned char GetTextRelation() override { return m_byRelation; }
    void SetTextRelation(unsigned char relation) override { m_byRelation = relation; }
    void OnSaveDeriveProperty(QIODevice* device) override
    {
        // Without a value nothing is written, which leaves block 2000 with just its end mark.
        if (!m_bHasValue)
            return;
        CSaveFileBlockTag tag;
        tag.Begin(device, 7, 0);
        DxWrite<qint32>(device, m_nValue);
        tag.End();
    }
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32) override
    {
        // False tells the caller that the tag is unknown here; a test relies on this with tag 99.
        if (tag != 7)
            return false;
        m_bHasValue = DxRead(device, m_nValue);
        return true;
    }
    int m_nId;
    unsigned char m_byRelation = 1;
    bool m_bHasValue = false;
    qint32 m_nValue = 0;
};

// A typeset area as the objects see it: line rectangles, ascents, text
// font ids and object lists.
class CTestArea : public CDrawObject
{
public:
    CTestArea() : CDrawObject(10000, 10000) { m_nAnchorLine = -1; }
    int GetClass() override { return 9803; }
    bool IsTypesetAreaObject() override { return true; }
    QRect GetLineRect(long line) override { return line >= 0 && line < m_lines.size() ? m_lines[int(line)] : QRect(); }
    long GetLineAscent(long line) override { return line >= 0 && line < m_ascents.size() ? m_ascents[int(line)] : 0; }
    // Finds the first character with the 0x8000 bit whose low 15 bits index this object in
    // m_embed. With the object at index 0, ids {1, 0, 0x8000, 1} give 2. The index is checked
    // against the list size before it is used.
    long GetEmbedObjectPos(CDrawObject* object) override
    {
        for (int i = 0; i < m_fontIds.size(); ++i)
            if ((m_fontIds[i] & 0x8000) && (m_fontIds[i] & 0x7FFF) < m_embed.size()
                && m_embed[m_fontIds[i] & 0x7FFF] == object)
                return i;
        return -1;
    }
    long GetTextLength() override { return m_fontIds.size(); }
    // A position outside the text reads as 0, the default of value().
    quint16 GetCharFontID(long pos) override { return m_fontIds.value(int(pos)); }
    bool DeleteDrawObject(CDrawObject* object) override
    {
        for (QVector<CDrawObject*>* list : {&m_embed, &m_front, &m_behind, &m_around})
            if (list->removeOne(object))
                return true;
        return false;
    }
    QVector<CDrawObject*>* GetObjectList(unsigned char relation) override
    {
        // The low bit is tested first, so 3 counts as embedded. 0x80 and 0x40 must match exactly;
        // other values, such as 0x30, fall to m_around.
        if (relation & 0x01) return &m_embed;
        if (relation == 0x80) return &m_behind;
        if (relation == 0x40) return &m_front;
        return &m_around;
    }
    QVector<QRect> m_lines;
    QVector<long> m_ascents;
    QVector<quint16> m_fontIds;
    QVector<CDrawObject*> m_embed, m_front, m_behind, m_around;
};

#endif // OBJECTTESTUTIL_H
