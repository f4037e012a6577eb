/*
 * Holds an object's record as raw bytes and writes it back with its placement and text relation
 * replaced. Read takes the bytes from the device position to the record end, and ParseHead copies
 * the placement out of them and looks for the relation byte. Write patches a copy at the same
 * offsets, so the stored bytes stay as they were read.
 */
#include "foundation/rawrecordobject.h"

#include <QIODevice>
#include <QtEndian>

namespace {

// Head of every record: anchor line, x, y, width, height.
constexpr int kHeadSize = 20;

bool isTextRelation(unsigned char value)
{
    switch (value) {
    case 1: case 3: case 0x10: case 0x20: case 0x30: case 0x40: case 0x80:
        return true;
    default:
        return false;
    }
}

} // namespace

CRawRecordObject::CRawRecordObject(int classId, long width, long height)
    : CDrawObject(width, height), m_nClassId(classId)
{
}

void CRawRecordObject::SetTextRelation(unsigned char relation)
{
    // Only a relation the record can carry is taken: it is written back in
    // place of the stored byte.
    if (m_nRelationOffset >= 0)
        m_byTextRelation = relation;
}

void CRawRecordObject::Assign(CDrawObject* source)
{
    CDrawObject::Assign(source);
    if (auto* raw = dynamic_cast<CRawRecordObject*>(source)) {
        m_nClassId = raw->m_nClassId;
        m_baRecord = raw->m_baRecord;
        m_bHasRecord = raw->m_bHasRecord;
        m_byTextRelation = raw->m_byTextRelation;
        m_nRelationOffset = raw->m_nRelationOffset;
    }
}

bool CRawRecordObject::Read(QIODevice* device)
{
    if (!device)
        return false;
    // A negative m_nRecordEnd sets no limit; otherwise reading stops there or at the device's end,
    // whichever comes first.
    qint64 end = device->size();
    if (m_nRecordEnd >= 0 && m_nRecordEnd < end)
        end = m_nRecordEnd;
    const qint64 left = end - device->pos();
    if (left <= 0)
        return false;
    const QByteArray bytes = device->read(left);
    if (bytes.size() != left)
        return false;
    // The bytes are stored before the length is judged: a record under 20 bytes makes Read return
    // false, yet Write still puts it back whole.
    m_baRecord = bytes;
    m_bHasRecord = true;
    ParseHead();
    return m_baRecord.size() >= kHeadSize;
}

void CRawRecordObject::ParseHead()
{
    // Cleared first, so that each early return below leaves the relation marked as not found and
    // SetTextRelation then ignores new values.
    m_nRelationOffset = -1;
    const int size = m_baRecord.size();
    if (size < kHeadSize)
        return;
    const char* data = m_baRecord.constData();
    m_nAnchorLine = qFromLittleEndian<qint32>(data);
    m_nX = qFromLittleEndian<qint32>(data + 4);
    m_nY = qFromLittleEndian<qint32>(data + 8);
    m_nWidth = qFromLittleEndian<qint32>(data + 12);
    m_nHeight = qFromLittleEndian<qint32>(data + 16);
    // Walk the drawing-object block list; a geometry record keeps its text
    // relation in the byte after it.
    qint64 pos = kHeadSize;
    // Each block is a 2-byte tag, a 4-byte length and that many bytes; tag 0 ends the list and has
    // no length. With one block of 8 bytes the tag stands at 20, the data at 26, the end tag at
    // 34, and the relation is looked for at 36.
    for (;;) {
        if (pos + 2 > size)
            return;
        const quint16 tag = qFromLittleEndian<quint16>(data + pos);
        pos += 2;
        if (tag == 0)
            break;
        if (pos + 4 > size)
            return;
        const quint32 length = qFromLittleEndian<quint32>(data + pos);
        // Summed in 64 bits, so a huge length runs past size and ends the walk instead of wrapping
        // round.
        pos += 4 + qint64(length);
        if (pos > size)
            return;
    }
    if (pos < size && isTextRelation(static_cast<unsigned char>(data[pos]))) {
        m_nRelationOffset = int(pos);
        m_byTextRelation = static_cast<unsigned char>(data[pos]);
    }
}

bool CRawRecordObject::Write(QIODevice* device)
{
    if (!device)
        return false;
    if (!m_bHasRecord || m_baRecord.size() < kHeadSize)
        return m_bHasRecord ? device->write(m_baRecord) == m_baRecord.size() : CDrawObject::Write(device);
    QByteArray bytes = m_baRecord;
    char* data = bytes.data();
    qToLittleEndian<qint32>(m_nAnchorLine, data);
    qToLittleEndian<qint32>(m_nX, data + 4);
    qToLittleEndian<qint32>(m_nY, data + 8);
    qToLittleEndian<qint32>(m_nWidth, data + 12);
    qToLittleEndian<qint32>(m_nHeight, data + 16);
    if (m_nRelationOffset >= 0)
        data[m_nRelationOffset] = char(m_byTextRelation);
    return device->write(bytes) == bytes.size();
}
