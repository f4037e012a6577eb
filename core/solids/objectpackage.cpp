/*
 * Finds an entry by the start of its name in a bundled resource file and returns its bytes. The
 * lookup checks the head, walks the directory and leaves the file open at the entry's data. The
 * reader then takes exactly the answered number of bytes from that position and closes the file.
 * Every refusal closes the file before answering 0.
 */
#include "solids/objectpackage.h"

#include "document/filemessage.h"

#include <QtCore/QFile>
#include <QtCore/QtEndian>
#include <QtCore/QTextCodec>

namespace {

constexpr int kHeadSize = 18;
constexpr int kEntrySize = 50;
constexpr int kNameSize = 42;
constexpr quint32 kVersion = 0x01000000;

// codecForName gives null when Qt has no such codec; the null is kept as well, and names are then
// read as Latin-1.
QTextCodec* nameCodec()
{
    static QTextCodec* codec = QTextCodec::codecForName("GB2312");
    return codec;
}

long refuse(QFile& file, const QString& path, bool message)
{
    file.close();
    if (message)
        DXFileMessage(DXFileMessageKind::Information, DXFileText("DrawObjectPictureLocatePictureInPackageFileErrorTitle"),
                      DXFileText("DrawObjectPictureLocatePictureInPackageFile", path));
    return 0;
}

} // namespace

QString DXPackagePath(const char* package) { return QStringLiteral(":/DravixCore/") + QString::fromLatin1(package); }

long LocatePictureInPackageFile(QFile& file, QString path, QString wanted)
{
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(file, path, true);
    const QByteArray head = file.read(kHeadSize);
    if (head.size() != kHeadSize || !head.startsWith("NLOPKG") || qFromLittleEndian<quint32>(head.constData() + 6) != kVersion)
        return refuse(file, path, true);
    const quint32 count = qFromLittleEndian<quint32>(head.constData() + 10);
    const quint32 end = qFromLittleEndian<quint32>(head.constData() + 14);
    const qint64 fileSize = file.size();
    // Both start at 0, so a directory without a match fails the range test below, 0 being less
    // than the 18 head bytes. That test adds in 64 bits: offset 0xFFFFFFF0 plus size 0x20 would
    // wrap to 0x10 in 32 bits.
    quint32 offset = 0, size = 0;
    for (quint32 i = 0; i < count; ++i) {
        // Entries that do not stand whole in the file end the directory.
        const QByteArray entry = file.read(kEntrySize);
        if (entry.size() != kEntrySize)
            break;
        QByteArray name = entry.left(kNameSize);
        // A name that fills all 42 bytes has no NUL and is taken whole.
        const int nul = name.indexOf('\0');
        if (nul >= 0)
            name.truncate(nul);
        const QString text = nameCodec() ? nameCodec()->toUnicode(name) : QString::fromLatin1(name);
        if (text.startsWith(wanted)) {
            offset = qFromLittleEndian<quint32>(entry.constData() + kNameSize);
            size = qFromLittleEndian<quint32>(entry.constData() + kNameSize + 4);
            break;
        }
    }
    // The data must lie whole inside the package, and the package inside the file.
    if (offset < quint32(kHeadSize) || quint64(offset) + size > end || qint64(end) > fileSize || size == 0
        || !file.seek(offset))
        return refuse(file, path, false);
    return long(size);
}

QByteArray DXReadPackageEntry(const char* package, const QString& entry)
{
    QFile file;
    const long size = LocatePictureInPackageFile(file, DXPackagePath(package), entry);
    if (size <= 0)
        return QByteArray();
    QByteArray bytes = file.read(size);
    file.close();
    return bytes.size() == size ? bytes : QByteArray();
}
