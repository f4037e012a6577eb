#ifndef LOADGROUP_H
#define LOADGROUP_H

// The object-group placeholder (996): it reads an object-group file (the
// objects of a saved group and the descriptors their texts use), renumbers
// the descriptor references into the document's tables and, once the user
// has placed it, hands the objects to the document and removes itself.

#include "layout/paratypesetarea.h"
#include "shapes/basicrect.h"

class QIODevice;
struct DXClassIdRow;

class CDrawObject_Geometry_LoadGroup : public CDrawObject_Basic_RectShapeObject
{
public:
    CDrawObject_Geometry_LoadGroup(unsigned short nPoints, long width, long height);
    ~CDrawObject_Geometry_LoadGroup() override;

    int GetClass() override { return 996; }
    bool HasPropertyDialog() override { return false; }
    // Moves the loaded objects into the placeholder's area, the saved group
    // (the last of them) where the placeholder stands, makes it the root's
    // pending and current object, and deletes the placeholder.
    void Init2() override;
    bool IsCanBeRotated() override { return false; }

    // Reads a group from the device's position: false (nothing loaded) for
    // a head that is not a group's, a damaged object list or descriptor
    // table, or a group without objects.
    bool LoadFromFile(QIODevice& device);
    // The same from a file, with the messages of a file that cannot be
    // opened or is no group.
    bool LoadFromFile(QString& path);

    // The loaded objects, in file order, until Init2 hands them over.
    const QVector<CDrawObject*>& LoadedObjects() const { return m_areaGroup.m_arrFloatObject; }

    CDXParaTypesetArea m_areaGroup;

private:
    bool ReadGroup(QIODevice& device);
};

// A group that is an entry of an object package.
class CDrawObject_Geometry_Package_LoadGroup : public CDrawObject_Geometry_LoadGroup
{
public:
    using CDrawObject_Geometry_LoadGroup::CDrawObject_Geometry_LoadGroup;

    // Loads the entry; false (no object) when the package lacks it or it is
    // no group (with the invalid-file message naming the entry).
    bool Init(int nSize) override;
    virtual const char* GetPackageName() = 0;
    virtual QString GetEntryName() = 0;
};

CDrawObject* DXMakeLoadGroup(const DXClassIdRow& row);

// Whether a path names an object-group file (".DGO" in any case).
bool DXIsGroupFileName(const QString& path);

// The message box of the group loader: the title resource
// "CDrawObject_Geometry_LoadGroupLoadFromFile_3" and a text.
void DXGroupLoadMessage(const QString& text);

#endif // LOADGROUP_H
