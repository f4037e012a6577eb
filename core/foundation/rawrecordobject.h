#ifndef RAWRECORDOBJECT_H
#define RAWRECORDOBJECT_H

#include "foundation/drawobject.h"

// An object of a class this build does not make (not built yet, or written by
// a newer version). It keeps its record bytes whole and writes them back,
// with its placement (the fixed fields at the head of every record) and its
// text relation brought up to date, so the text around it can move it.
class CRawRecordObject : public CDrawObject
{
public:
    CRawRecordObject(int classId, long width, long height);

    int GetClass() override { return m_nClassId; }
    unsigned char GetTextRelation() override { return m_byTextRelation; }
    void SetTextRelation(unsigned char relation) override;
    void Assign(CDrawObject* source) override;
    bool Read(QIODevice* device) override;
    bool Write(QIODevice* device) override;

    const QByteArray& Record() const { return m_baRecord; }
    bool HasRecord() const { return m_bHasRecord; }

private:
    void ParseHead();

    int m_nClassId;
    QByteArray m_baRecord;
    bool m_bHasRecord = false;
    unsigned char m_byTextRelation = 1;
    int m_nRelationOffset = -1; // where a geometry record keeps the relation
};

#endif // RAWRECORDOBJECT_H
