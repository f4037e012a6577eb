#ifndef OBJECTROOT_H
#define OBJECTROOT_H

// What drawing objects use of the document root beyond the conversions of
// typesetroot.h: the editing state they compare themselves with, the
// switches of their drags, and the descriptor tables a loaded object group
// is renumbered into. Objects outside a document get neutral answers.

#include <QtCore/QVector>
#include <QtGlobal>

#include <memory>

class CDrawObject;
class CGeometryObject;
class CDXDetachedRoot;
class QIODevice;

namespace DXObjectRoot {

// The object the root is dragging or editing (null without a root).
CDrawObject* CurrentObject(CDrawObject* pObject);
// Makes pNew the root's pending object (the one being inserted) and its
// current object; used by a placeholder that replaces itself.
void ReplaceInsertedObject(CDrawObject* pObject, CGeometryObject* pNew);
// Degrees to which Shift-drags of line ends snap.
int LineShiftStepAngle();

} // namespace DXObjectRoot

// The descriptor tables of an object-group file, read into a scratch root
// (one without a document) and renumbered into the tables of the document
// that holds an object.
class CDXGroupDescriptors
{
public:
    CDXGroupDescriptors();
    ~CDXGroupDescriptors();
    CDXGroupDescriptors(const CDXGroupDescriptors&) = delete;
    CDXGroupDescriptors& operator=(const CDXGroupDescriptors&) = delete;

    // Reads the file's global block (its payload up to end).
    bool ReadGlobal(QIODevice* pDevice, qint64 nEnd);
    // Maps every file id to the id of an equal descriptor of the document of
    // pObject, appending copies of those it lacks. Without a document the
    // maps keep the ids.
    void MapInto(CDrawObject* pObject, QVector<quint16>& fontMap, QVector<quint16>& paraMap,
                 QVector<quint16>& itemMap);

private:
    std::unique_ptr<CDXDetachedRoot> m_pScratch;
    int m_nFontBase = 0;
    int m_nParaBase = 0;
    int m_nItemBase = 0;
};

#endif // OBJECTROOT_H
