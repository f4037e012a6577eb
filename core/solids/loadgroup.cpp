/*
 * Loads a saved group of drawing objects from a tagged stream, keeps it in an area apart from the
 * document, and later moves it into the document at the chosen place. A path or a package entry is
 * first read into memory; both ways then meet in the QIODevice overload, which ends in ReadGroup.
 * The placeholder holds the objects from a successful load until Init2 passes their pointers to
 * the parent area's lists. Init2 therefore has to follow a load; with nothing loaded it changes
 * nothing.
 */
#include "solids/loadgroup.h"

#include "document/filemessage.h"
#include "document/objectgrouphead.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "layout/objectroot.h"
#include "solids/objectpackage.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>

namespace {

constexpr quint16 kGlobalBlock = 2;
constexpr quint16 kObjectList = 1031;

} // namespace

void DXGroupLoadMessage(const QString& text)
{
    DXFileMessage(DXFileMessageKind::Warning, DXFileText("CDrawObject_Geometry_LoadGroupLoadFromFile_3"), text);
}

CDrawObject_Geometry_LoadGroup::CDrawObject_Geometry_LoadGroup(unsigned short nPoints, long width, long height)
    : CDrawObject_Basic_RectShapeObject(nPoints, width, height), m_areaGroup(nullptr)
{
}

CDrawObject_Geometry_LoadGroup::~CDrawObject_Geometry_LoadGroup() = default;

bool CDrawObject_Geometry_LoadGroup::LoadFromFile(QIODevice& device)
{
    // Group files are of the native flavour, whatever the open document's.
    const CDXNativeFlavour native;
    return ReadGroup(device);
}

bool CDrawObject_Geometry_LoadGroup::ReadGroup(QIODevice& device)
{
    // The head is checked before the list is emptied, so a stream with a wrong head leaves the
    // objects of an earlier load in place.
    if (!DXReadObjectGroupHead(&device))
        return false;
    QVector<CDrawObject*>& list = m_areaGroup.m_arrFloatObject;
    qDeleteAll(list);
    list.clear();
    m_areaGroup.m_pParent = m_pParent;
    CDXGroupDescriptors descriptors;
    CLoadFileBlockTag cursor;
    quint16 tag = 0;
    quint32 length = 0;
    bool wellFormed = true;
    while (cursor.Next(&device, tag, length)) {
        // The load call stands left of && so that a block is still read after an earlier one
        // failed, while the result stays false.
        if (tag == kObjectList)
            wellFormed = m_areaGroup.LoadObjects(&device, list, cursor.GetBlockEnd()) && wellFormed;
        else if (tag == kGlobalBlock)
            wellFormed = descriptors.ReadGlobal(&device, cursor.GetBlockEnd()) && wellFormed;
        else
            g_bMissingHigherInfo = true;
    }
    // A damaged list or table is no group: nothing of it reaches the
    // document (the descriptors are mapped in only below).
    if (!wellFormed) {
        qDeleteAll(list);
        list.clear();
        return false;
    }
    // Placing needs the saved group, which the writer puts last.
    if (list.isEmpty())
        return false;
    // The maps take descriptor numbers of the file to those of the document. One pass per load: a
    // second would map numbers already mapped.
    QVector<quint16> fontMap, paraMap, itemMap;
    descriptors.MapInto(this, fontMap, paraMap, itemMap);
    for (CDrawObject* object : qAsConst(list)) {
        object->AlterFontDsr(fontMap);
        object->AlterParaDsr(paraMap, itemMap);
    }
    return true;
}

bool CDrawObject_Geometry_LoadGroup::LoadFromFile(QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        DXGroupLoadMessage(DXFileText("CDrawObject_Geometry_LoadGroupLoadFromFile_1") + path
                           + DXFileText("CDrawObject_Geometry_LoadGroupLoadFromFile_2"));
        return false;
    }
    // Read from memory: the block reader asks the device for its size and
    // seeks at every record, each a system call on a file (and a dropped
    // read buffer), which grew with the group's members.
    QByteArray bytes = file.readAll();
    // readAll cannot report a failure itself, so the error state is taken, and before close, which
    // can reset it. A partial read is then never parsed.
    const bool read = file.error() == QFileDevice::NoError;
    file.close();
    QBuffer buffer(&bytes);
    const bool loaded = read && buffer.open(QIODevice::ReadOnly) && LoadFromFile(static_cast<QIODevice&>(buffer));
    if (!loaded)
        DXGroupLoadMessage(path + DXFileText("CDrawObject_Geometry_LoadGroupLoadFromFile_4"));
    return loaded;
}

void CDrawObject_Geometry_LoadGroup::Init2()
{
    QVector<CDrawObject*>& loaded = m_areaGroup.m_arrFloatObject;
    CDXTypesetArea* area = GetParentTypesetArea();
    if (!area || loaded.isEmpty())
        return;
    if (m_nAnchorLine > 0) {
        m_nY += qint32(area->GetLineYPos(m_nAnchorLine) - area->GetLineYPos(0));
        m_nAnchorLine = 0;
    }
    CDrawObject* last = loaded.last();
    // Taken before the loop, which moves the last object too. Placeholder at (500, 300) and last
    // at (120, 80) give (380, 220) for the whole group.
    const qint32 dx = m_nX - last->m_nX, dy = m_nY - last->m_nY;
    for (CDrawObject* object : qAsConst(loaded)) {
        object->m_pParent = area;
        object->m_nAnchorLine = 0;
        object->m_nX += dx;
        object->m_nY += dy;
        // Has to precede the second loop, where the relation selects the list an object joins.
        if (object->GetTextRelation() & 0x01)
            object->SetTextRelation(0x40);
        object->ResetSubAreaPos();
    }
    DXObjectRoot::ReplaceInsertedObject(this, dynamic_cast<CGeometryObject*>(last));
    QVector<CDrawObject*>* holder = nullptr;
    // The area must not keep a pointer to the placeholder, which is deleted below.
    if (area->GetDrawObjectID(this, holder) >= 0 && holder)
        holder->removeAll(this);
    for (CDrawObject* object : qAsConst(loaded)) {
        if (QVector<CDrawObject*>* list = area->GetObjectList(object->GetTextRelation()))
            list->append(object);
    }
    // Drops the pointers without deleting the objects, which the document now holds. After the
    // delete no member may be touched.
    loaded.clear();
    delete this;
}

bool CDrawObject_Geometry_Package_LoadGroup::Init(int)
{
    const QString entry = GetEntryName();
    const QByteArray bytes = DXReadPackageEntry(GetPackageName(), entry);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // A missing entry ends the creation with the reader's message, as an
    // unreadable one does.
    if (!bytes.isEmpty() && LoadFromFile(static_cast<QIODevice&>(buffer)))
        return true;
    DXGroupLoadMessage(entry + DXFileText("CDrawObject_Geometry_LoadGroupLoadFromFile_4"));
    return false;
}

CDrawObject* DXMakeLoadGroup(const DXClassIdRow& row)
{
    return new CDrawObject_Geometry_LoadGroup(static_cast<unsigned short>(row.points), row.DefaultWidth(),
                                              row.DefaultHeight());
}

// Tests the name only: "a.dgo" passes, "a.dgo.bak" does not.
bool DXIsGroupFileName(const QString& path) { return path.endsWith(QLatin1String(".DGO"), Qt::CaseInsensitive); }
