/*
 * Saves a group of drawing objects to a file of its own and brings group or picture files back in
 * as an object waiting to be placed. Saving runs from the focused object through the file dialog
 * to a temporary file, which DXWriteObjectGroup fills and which replaces the target only after
 * success. Inserting loads the chosen file into a new object and hands it over through
 * m_pInsertDrawObject.
 */
#include "document/objectgroupfile.h"

#include "document/dratypesetarea.h"
#include "document/commanddialogs.h"
#include "document/filemessage.h"
#include "foundation/filetag.h"
#include "foundation/geometrycombo.h"
#include "layout/chartypesetarea.h"
#include "layout/typesetarea.h"
#include "shapes/picture.h"
#include "solids/loadgroup.h"

#include <QtCore/QFileDevice>
#include <QtCore/QSaveFile>
#include <QtWidgets/QFileDialog>

#include <memory>

namespace {
constexpr quint16 kObjectList = 1031;
} // namespace

bool DXWriteObjectGroup(CDXDraTypesetArea* root, CGeometryCombo* group, QIODevice* device)
{
    if (!root || !group || !device)
        return false;
    // Native, as the group loader reads it, whatever file is open.
    const CDXNativeFlavour native;
    DXWriteObjectGroupHead(device);
    root->SaveFileGlobal(device, true);

    QVector<CDrawObject*> list;
    for (CGeometryObject* member : group->m_arrDeriveChild)
        list.append(member);
    list.append(group);
    // The objects are written by the area that holds them, which knows its
    // lines; a group outside any area is written by a scratch area.
    CDXTypesetArea* area = group->GetParentTypesetArea();
    if (!area)
        area = root->AsTypesetArea();
    // Declared outside the branch below so that the scratch area outlives SaveObjects, which uses
    // it through area.
    std::unique_ptr<CDXCharTypesetArea> scratch;
    if (!area) {
        scratch = std::make_unique<CDXCharTypesetArea>(root);
        area = scratch.get();
    }
    area->SaveObjects(device, list, kObjectList, false);
    DxWriteEndMark(device);
    // Only file devices can report a write error here. For another kind, such as a memory buffer,
    // the result is true once the objects are written.
    auto* file = qobject_cast<QFileDevice*>(device);
    return !file || file->error() == QFileDevice::NoError;
}

QString DXGroupFileName(const QString& chosen)
{
    return chosen.toUpper().endsWith(QLatin1String(".DGO")) ? chosen : chosen + QStringLiteral(".DGO");
}

// Returns false both when the focused object is not a group and when the dialog is cancelled,
// without a message in either case. Write failures are reported by the overload that does the
// saving.
bool CDXDraTypesetArea::SaveAsDrawObjectGroup()
{
    auto* group = dynamic_cast<CGeometryCombo*>(m_pFocusDrawObject);
    if (!group)
        return false;
    const QString chosen = QFileDialog::getSaveFileName(nullptr, QObject::tr("Save File"), QString(),
                                                        DXFileText("CDXDraTypesetAreaSaveAsDrawObjectGroupFileDialog"));
    if (chosen.isEmpty())
        return false;
    QString name = DXGroupFileName(chosen);
    return SaveAsDrawObjectGroup(group, name);
}

void CDXDraTypesetArea::InsertFileObject()
{
    CDXCommandDialogs* dialogs = CDXCommandDialogs::Instance();
    if (!dialogs->Provides(CDXCommandDialogs::SelectObjectFile))
        return;
    // A pending insertion gets Escape before the dialog opens, because m_pInsertDrawObject is
    // overwritten below.
    if (m_pInsertDrawObject)
        OnKey(Qt::Key_Escape);
    QString path;
    if (!dialogs->RunSelectObjectFile(path))
        return;
    // Stays null when the file type is unknown or loading fails. The branches delete an object
    // that did not load, so only a loaded one reaches the hand-over.
    CGeometryObject* object = nullptr;
    if (DXIsGroupFileName(path)) {
        auto* group = new CDrawObject_Geometry_LoadGroup(4, 4000, 2000);
        group->m_pParent = this;
        if (group->LoadFromFile(path))
            object = group;
        else
            delete group;
    } else if (DXIsPictureFileName(path)) {
        auto* picture = new CDrawObject_Geometry_Picture(4, 6000, 4000);
        picture->m_pParent = this;
        // A picture without a reader here (a metafile) has no size.
        if (picture->LoadFromFile(path) && picture->m_nWidth > 0 && picture->m_nHeight > 0)
            object = picture;
        else
            delete picture;
    }
    if (!object)
        return;
    object->SetTextRelation(0x40);
    m_pInsertDrawObject = object;
    OnSetCursor();
}

bool CDXDraTypesetArea::SaveAsDrawObjectGroup(CGeometryCombo* group, QString& fileName)
{
    if (!group)
        return false;
    // Written whole to a temporary file that replaces the old one, so no
    // tail of a longer old file survives and a failed write keeps it.
    QSaveFile file(fileName);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        // An exception becomes an ordinary failure, so the temporary file is still cancelled and
        // the user still gets the message.
        try {
            ok = DXWriteObjectGroup(this, group, &file);
        } catch (...) {
            ok = false;
        }
        // The target changes only in commit, whose own failure also counts as a failed save.
        if (ok)
            ok = file.commit();
        else
            file.cancelWriting();
    }
    if (!ok) {
        DXFileMessage(DXFileMessageKind::Information, DXFileText("CDXDraTypesetAreaShellLinkErrorTitle"),
                      DXFileText("CDXDraTypesetAreaSaveAsDrawObjectGroupFileDialogErrorMessage", fileName));
    }
    return ok;
}
