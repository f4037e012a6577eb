// The native document file: head, global block (descriptor tables and page
// setup), the root area's own record as body, and the media block.

#include "document/dratypesetarea.h"

#include "document/commanddialogs.h"
#include "document/filemessage.h"
#include "foundation/filetag.h"
#include "foundation/fontdescr.h"
#include "foundation/geometrycombo.h"
#include "foundation/itemdescr.h"
#include "foundation/pageinfo.h"
#include "foundation/paradescr.h"
#include "layout/typesetarea.h"
#include "shapes/writinggrid.h"
#include "tables/table.h"
#include "tables/tabletypesetarea.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QSet>

#include <functional>
#include <memory>

const char _szDravixMark[] = "Norlith Document";
const char _szNorlithDocMark[] = "Norlith Document";

QString VersionNumberToString(quint32 v)
{
    const quint32 a = v / 1000000u - 4u;
    return QStringLiteral("%1.%2.%3.%4%5")
        .arg(a)
        .arg((v / 100000u) % 10u)
        .arg((v / 10000u) % 10u)
        .arg((v / 100u) % 100u)
        .arg(v % 10u);
}

QString& GetExeDir()
{
    static QString s_dir;
    s_dir = QDir::currentPath() + QLatin1Char('/');
    return s_dir;
}

namespace {

constexpr quint32 kFileVersion = 16301100;
constexpr quint32 kOldestRefused = 5032500;

// The global block's own records are CDXDocumentRoot's.
enum Tag : quint16 { kHead = 1, kGlobal = 2, kBody = 10, kMedia = 20, kMark = 101, kVersion = 102 };

// Items no link uses any more go before anything is written: the body
// names the others by their place in the list, and that must be their
// place in the media block.
void dropUnusedMedia(CDXDraTypesetArea* root)
{
    auto& media = root->m_listEmbedHyperLinkMedia;
    for (int i = media.size() - 1; i >= 0; --i) {
        if (media[i].m_listLinks.isEmpty())
            media.removeAt(i);
    }
}

void writeMedia(CDXDraTypesetArea* root, QIODevice* dev)
{
    const auto& media = root->m_listEmbedHyperLinkMedia;
    DxWrite<quint32>(dev, quint32(media.size()));
    for (const tagEmbedHyperLinkMedia& item : media) {
        QByteArray name = item.m_strName.toLatin1();
        const int nul = name.indexOf('\0');
        if (nul >= 0)
            name.truncate(nul);
        if (name.size() > 0xFFFE)
            name.truncate(0xFFFE);
        DxWrite<quint16>(dev, quint16(name.size() + 1));
        dev->write(name);
        DxWrite<quint8>(dev, 0);
        DxWrite<quint32>(dev, item.GetDataLength());
        dev->write(item.m_Data);
    }
}

bool readMedia(CDXDraTypesetArea* root, QIODevice* dev, qint64 end)
{
    quint32 count = 0;
    if (!DxRead(dev, count))
        return false;
    auto& media = root->m_listEmbedHyperLinkMedia;
    for (quint32 i = 0; i < count; ++i) {
        quint16 length = 0;
        quint32 size = 0;
        if (DxBytesLeft(dev, end) < 2 || !DxRead(dev, length) || DxBytesLeft(dev, end) < length)
            return false;
        QByteArray name = dev->read(length);
        const int nul = name.indexOf('\0');
        if (nul >= 0)
            name.truncate(nul);
        if (DxBytesLeft(dev, end) < 4 || !DxRead(dev, size) || DxBytesLeft(dev, end) < qint64(size))
            return false;
        const QByteArray data = dev->read(size);
        if (data.size() != int(size))
            return false;
        if (int(i) >= media.size())
            media.append(tagEmbedHyperLinkMedia());
        media[int(i)].m_strName = QString::fromLatin1(name);
        media[int(i)].m_Data = data;
    }
    return true;
}

// Every typeset area of the document once: the root's own text, then the
// areas inside its objects (text boxes, formula slots, table cells), to any
// depth.
void visitObject(CDrawObject* object, const std::function<void(CDXTypesetArea*)>& fn,
                 QSet<CDrawObject*>& visited);

void visitArea(CDXTypesetArea* area, const std::function<void(CDXTypesetArea*)>& fn,
               QSet<CDrawObject*>& visited)
{
    fn(area);
    for (int list = 0; list < area->GetObjectListCount(); ++list) {
        if (QVector<CDrawObject*>* objects = area->GetObjectListAt(list)) {
            for (CDrawObject* object : *objects)
                visitObject(object, fn, visited);
        }
    }
}

void visitObject(CDrawObject* object, const std::function<void(CDXTypesetArea*)>& fn,
                 QSet<CDrawObject*>& visited)
{
    if (!object || visited.contains(object))
        return;
    visited.insert(object);
    if (CDXTypesetArea* area = object->AsTypesetArea()) {
        visitArea(area, fn, visited);
        return;
    }
    // A table row's cells are walked directly: the row's active-area answer
    // is a caret step and moves the caret of the text around it.
    if (auto* row = dynamic_cast<CTable*>(object)) {
        for (CTableCell* cell : qAsConst(row->m_ppCell))
            visitObject(cell, fn, visited);
        return;
    }
    // Areas inside an object (text boxes, formula entries), one after another.
    CDXTypesetArea* inner = nullptr;
    for (int guard = 0; guard < 100000; ++guard) {
        inner = object->GetActiveTypesetArea(1, inner);
        if (!inner || visited.contains(inner))
            break;
        visited.insert(inner);
        visitArea(inner, fn, visited);
    }
}

void forEachArea(CDXDraTypesetArea* root, const std::function<void(CDXTypesetArea*)>& fn)
{
    QSet<CDrawObject*> visited;
    visited.insert(root);
    if (CDXTypesetArea* area = root->AsTypesetArea())
        visitArea(area, fn, visited);
}

// Every drawing object of the document's areas once, group members
// included.
void forEachObject(CDXDraTypesetArea* root, const std::function<void(CDrawObject*)>& fn)
{
    QSet<CDrawObject*> seen;
    std::function<void(CDrawObject*)> visit = [&](CDrawObject* object) {
        if (!object || seen.contains(object))
            return;
        seen.insert(object);
        fn(object);
        if (auto* combo = dynamic_cast<CGeometryCombo*>(object)) {
            for (CGeometryObject* member : combo->Members())
                visit(member);
        }
    };
    forEachArea(root, [&](CDXTypesetArea* area) {
        for (int list = 0; list < area->GetObjectListCount(); ++list) {
            if (QVector<CDrawObject*>* objects = area->GetObjectListAt(list)) {
                for (CDrawObject* object : *objects)
                    visit(object);
            }
        }
    });
}

// The font table is complete only when every block is read: a body that
// names a font the table lacks gets font 0.
void repairFontIds(CDXDraTypesetArea* root)
{
    if (root->m_arrFontDescr.isEmpty())
        root->m_arrFontDescr.append(new CFontDescr);
    forEachArea(root, [](CDXTypesetArea* area) { area->ClampFontIds(); });
}

// Everything after the head. False unless the list ends cleanly and holds
// the body.
bool readBlocks(CDXDraTypesetArea* root, QIODevice* dev)
{
    bool body = false;
    for (;;) {
        quint16 tag = 0;
        quint32 length = 0;
        qint64 end = 0;
        const DxBlockStep step = DxNextBlock(dev, -1, tag, length, end);
        if (step == DxBlockStep::End) {
            if (body)
                repairFontIds(root);
            return body;
        }
        if (step == DxBlockStep::Broken)
            return false;
        bool ok = true;
        switch (tag) {
        case kGlobal:
            ok = root->LoadFileGlobal(dev, end);
            break;
        case kBody:
            root->SetRecordEnd(end);
            ok = root->Read(dev);
            root->SetRecordEnd(-1);
            body = body || ok;
            break;
        case kMedia:
            ok = readMedia(root, dev, end);
            break;
        default:
            g_bMissingHigherInfo = true;
            break;
        }
        if (!ok || !dev->seek(end))
            return false;
    }
}

bool readDocument(CDXDraTypesetArea* root, QIODevice* dev, QString& message)
{
    try {
        return root->LoadFileHead(dev, message) && readBlocks(root, dev);
    } catch (...) {
        return false;
    }
}

// Reads the bytes once into a scratch root, so that damaged data never
// reaches the open document, then into the root itself. A refused version
// leaves its message.
bool loadChecked(CDXDraTypesetArea* root, const QByteArray& bytes, QString& message)
{
    g_bMissingHigherInfo = false;
    {
        CDXDraTypesetArea staging(nullptr);
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        if (!readDocument(&staging, &buffer, message))
            return false;
        // The body's arrays of the scratch read, emptied, are those the
        // root's read fills: memory the first read has touched already.
        root->ClearForRead(staging);
    }
    const bool missing = g_bMissingHigherInfo;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QString unused;
    if (!readDocument(root, &buffer, unused))
        return false;
    g_bMissingHigherInfo = missing;
    return true;
}

bool endsWithNlf(const QString& path) { return path.toLower().endsWith(QLatin1String(".nlf")); }

void writeDocument(CDXDraTypesetArea* root, QIODevice* dev)
{
    dropUnusedMedia(root);
    root->SaveFileHead(dev);
    root->SaveFileGlobal(dev, false);
    CSaveFileBlockTag body;
    body.Begin(dev, kBody, 0);
    root->Write(dev);
    body.End();
    CSaveFileBlockTag media;
    media.Begin(dev, kMedia, 0);
    writeMedia(root, dev);
    media.End();
    DxWriteEndMark(dev);
}

bool writeFailed(QIODevice* dev)
{
    auto* file = qobject_cast<QFileDevice*>(dev);
    return file && file->error() != QFileDevice::NoError;
}

const QString kErrorTitleKey = QStringLiteral("CDrawObject_Geometry_LoadGroupLoadFromFile_3");

} // namespace

void CDXDraTypesetArea::SaveFileHead(QIODevice* device)
{
    CSaveFileBlockTag head;
    head.Begin(device, kHead, 0);
    const QByteArray mark(_szDravixMark);
    DxWrite<quint16>(device, kMark);
    DxWrite<quint32>(device, quint32(mark.size() + 1));
    device->write(mark);
    DxWrite<quint8>(device, 0);
    DxWrite<quint16>(device, kVersion);
    DxWrite<quint32>(device, 4);
    DxWrite<quint32>(device, kFileVersion);
    DxWriteEndMark(device);
    head.End();
}

bool CDXDraTypesetArea::LoadFileHead(QIODevice* device, QString& message)
{
    if (!device)
        return false;
    quint16 tag = 0;
    quint32 length = 0;
    qint64 headEnd = 0;
    if (DxNextBlock(device, -1, tag, length, headEnd) != DxBlockStep::Block || tag != kHead)
        return false;
    const QByteArray mark1 = QByteArray(_szDravixMark).toLower();
    const QByteArray mark2 = QByteArray(_szNorlithDocMark).toLower();
    qint64 recordEnd = 0;
    if (DxNextBlock(device, headEnd, tag, length, recordEnd) != DxBlockStep::Block || tag != kMark
        || (length != quint32(mark1.size() + 1) && length != quint32(mark2.size() + 1)))
        return false;
    QByteArray text = device->read(length);
    const int nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    text = text.toLower();
    if (text != mark1 && text != mark2)
        return false;
    quint32 version = 0;
    if (DxNextBlock(device, headEnd, tag, length, recordEnd) != DxBlockStep::Block || tag != kVersion || length != 4
        || !DxRead(device, version))
        return false;
    if (version <= kOldestRefused) {
        message = DXFileText("Typesetareadra_Command_FileLoadFileHead");
        message.replace(QLatin1String("%1"), VersionNumberToString(version));
        message.replace(QLatin1String("%2"), VersionNumberToString(kOldestRefused + 1));
        return false;
    }
    CLoadFileBlockTag rest(headEnd);
    while (rest.Next(device, tag, length))
        g_bMissingHigherInfo = true;
    return device->seek(headEnd);
}

bool CDXDraTypesetArea::SaveFile(QIODevice* device)
{
    if (!device)
        return false;
    if (!device->isOpen() && !device->open(QIODevice::WriteOnly))
        return false;
    bool ok = true;
    try {
        writeDocument(this, device);
    } catch (...) {
        ok = false;
    }
    ok = ok && !writeFailed(device);
    device->close();
    if (ok)
        SetModifiedFlag(false);
    return ok;
}

bool CDXDraTypesetArea::LoadFile(QIODevice* device)
{
    if (!device)
        return false;
    // The open document stays as it was when the file is refused: its lines
    // are placed before the page setup read may change.
    SettleLinePlaces();
    g_bMissingHigherInfo = false;
    if (!device->isOpen() && !device->open(QIODevice::ReadOnly))
        return false;
    // A buffer's bytes are shared, not copied, when reading them would give
    // them as they are.
    auto* buffer = qobject_cast<QBuffer*>(device);
    const bool shared = buffer && device->isReadable() && !device->isTextModeEnabled() && device->pos() == 0;
    const QByteArray bytes = shared ? buffer->data() : device->readAll();
    device->close();
    QString message;
    return loadChecked(this, bytes, message);
}

bool CDXDraTypesetArea::Load(QString& path)
{
    // The file's flavour for this load only: the document open afterwards
    // keeps what it copies in memory native (see CDXFlavourScope).
    const CDXFlavourScope flavour(endsWithNlf(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    file.close();
    QString message;
    if (!loadChecked(this, bytes, message)) {
        // Whatever made the reader refuse the file, the user learns that it
        // was not read.
        if (message.isEmpty())
            message = DXFileText("Typesetareadra_Command_FileLoad_2", path);
        DXFileMessage(DXFileMessageKind::Warning, QString(), message);
        return false;
    }
    m_bRedraw = true;
    if (m_pDocument)
        AdjustViewport();
    m_strPathName = path;
    return true;
}

bool CDXDraTypesetArea::Save(QString& path)
{
    const QString lower = path.toLower();
    if (lower.endsWith(QLatin1String(".jpg")) || lower.endsWith(QLatin1String(".jpeg")))
        return SaveAsImage(path);
    m_strFileName = path;
    if (m_strFileName.isEmpty()) {
        QString filter;
        const QString chosen = CDXCommandDialogs::Instance()->GetSaveFileName(
            QStringLiteral("SAVE_Title"), QStringLiteral("Typesetareadra_Command_FileSave_3"),
            DXFileText("SAVE_DefaultName"), &filter);
        m_strFileName = DXSavePathForFilter(chosen, filter);
        if (m_strFileName.isEmpty())
            return false;
    }
    const CDXFlavourScope flavour(endsWithNlf(m_strFileName));
    const QString errorTitle = DXFileText(kErrorTitleKey.toLatin1().constData());
    const QFileInfo target(m_strFileName);
    if (target.exists() && !target.isWritable()) {
        DXFileMessage(DXFileMessageKind::Warning, errorTitle,
                      DXFileText("Typesetareadra_Command_FileSave_5", m_strFileName));
        return false;
    }
    // A temporary name of an older version of this program may linger.
    const QString stale = m_strFileName + QStringLiteral(".~tmp");
    if (QFileInfo::exists(stale) && !QFile::remove(stale)) {
        const QString text = DXFileText("Typesetareadra_Command_FileFileRemoveMessageTitle");
        DXFileMessage(DXFileMessageKind::Information, text, text);
        return false;
    }
    // The new content goes to a temporary file that replaces the target in
    // one step, so a failed save never costs the old file.
    QSaveFile file(m_strFileName);
    if (!file.open(QIODevice::WriteOnly)) {
        DXFileMessage(DXFileMessageKind::Warning, errorTitle,
                      DXFileText("Typesetareadra_Command_FileSave_6", m_strFileName));
        return false;
    }
    bool ok = true;
    try {
        writeDocument(this, &file);
    } catch (...) {
        ok = false;
    }
    if (!ok) {
        file.cancelWriting();
        file.commit();
        DXFileMessage(DXFileMessageKind::Information, QString(), QString());
        return false;
    }
    if (!file.commit()) {
        DXFileMessage(DXFileMessageKind::Warning, errorTitle,
                      DXFileText("Typesetareadra_Command_FileSave_6", m_strFileName));
        return false;
    }
    m_strPathName = m_strFileName;
    SetModifiedFlag(false);
    return true;
}

namespace {

void collectUnstorable(const QString& text, QString& out, QSet<uint>& seen)
{
    for (int i = 0; i < text.size(); ++i) {
        QString one(text.at(i));
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            one += text.at(++i);
        const QChar c = one.at(0);
        if (c.unicode() < 0x80 && one.size() == 1)
            continue; // ASCII is stored as it is (paragraph ends included)
        if (DxStringToGbk(one) != "?")
            continue;
        const uint code = one.size() == 2 ? QChar::surrogateToUcs4(one.at(0), one.at(1)) : c.unicode();
        if (!seen.contains(code)) {
            seen.insert(code);
            out += one;
        }
    }
}

} // namespace

QString CDXDraTypesetArea::GetNlfUnstorableChars()
{
    QString out;
    QSet<uint> seen;
    forEachArea(this, [&](CDXTypesetArea* area) { collectUnstorable(area->m_strText, out, seen); });
    for (CFontDescr* font : m_arrFontDescr) {
        if (font)
            collectUnstorable(font->m_Font.family(), out, seen);
    }
    for (CParaDescr* para : m_arrParaDescr) {
        if (para)
            collectUnstorable(para->m_strText, out, seen);
    }
    for (CItemDescr* item : m_arrItemDescr) {
        if (item)
            collectUnstorable(item->m_strSymbol, out, seen);
    }
    for (const CItemDescr& item : m_arrListLevel) {
        if (item.m_nKind != CItemDescr::FreeEntry)
            collectUnstorable(item.m_strSymbol, out, seen);
    }
    forEachObject(this, [&](CDrawObject* object) {
        if (auto* grid = dynamic_cast<CDrawObject_Art_TianZiFrame*>(object))
            collectUnstorable(grid->m_strText, out, seen);
    });
    return out;
}

QStringList CDXDraTypesetArea::GetNlfOverlongTexts()
{
    QStringList texts;
    forEachObject(this, [&](CDrawObject* object) {
        auto* grid = dynamic_cast<CDrawObject_Art_TianZiFrame*>(object);
        if (grid && grid->m_strText.size() > kNlfMaxStringUnits)
            texts << grid->m_strText;
    });
    return texts;
}
